#include "common/platform/widgets/text_control_bars.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace vh {
namespace {

// A control with its three bars, laid out as the editors' frames lay them.
class TextBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<QWidget>();
    auto *column = new QVBoxLayout(host.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buttons = new TextButtonBar(host.get());
    ruler = new TextRuler(host.get());
    control = new TextControl(host.get());
    status = new TextStatusBar(host.get());
    column->addWidget(buttons);
    column->addWidget(ruler);
    column->addWidget(control, 1);
    column->addWidget(status);
    buttons->setTextControl(control);
    ruler->setTextControl(control);
    status->setTextControl(control);
    host->resize(640, 400);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  }

  // Where the caret at a position is drawn, in the ruler's pixels.
  double caretX(int position) {
    control->setSelStart(position);
    const QRect r = control->editor()->cursorRect();
    return ruler->mapFromGlobal(control->editor()->viewport()->mapToGlobal(r.topLeft())).x();
  }

  void mouse(QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, ruler->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(ruler, &event);
  }
  void dragRuler(QPointF from, QPointF to) {
    mouse(QEvent::MouseButtonPress, from);
    mouse(QEvent::MouseMove, to);
    mouse(QEvent::MouseButtonRelease, to);
  }
  double lower() const { return ruler->height() - 4; }

  std::unique_ptr<QWidget> host;
  TextButtonBar *buttons = nullptr;
  TextRuler *ruler = nullptr;
  TextControl *control = nullptr;
  TextStatusBar *status = nullptr;
};

TEST_F(TextBarsTest, TheButtonBarShowsTheFormatAtTheCaretAndOfTheSelection) {
  control->setText("plain bold plain");
  control->setSelStart(6);
  control->setSelLength(4);
  control->setFontBold(1);
  control->setFontSize(18);
  control->setFontName("Liberation Serif");
  control->setSelStart(8);  // inside the bold word
  EXPECT_TRUE(buttons->cmdBold->isChecked());
  EXPECT_FALSE(buttons->cmdItalic->isChecked());
  EXPECT_EQ(buttons->cboFontSize->currentText(), "18");
  EXPECT_EQ(buttons->cboFontName->currentText(), "Liberation Serif");

  // A selection that mixes formats: nothing is shown as set.
  control->setSelStart(2);
  control->setSelLength(8);
  EXPECT_FALSE(buttons->cmdBold->isChecked());
  EXPECT_EQ(buttons->cboFontSize->currentText(), "");
  EXPECT_EQ(buttons->cboFontName->currentText(), "");

  control->setSelStart(0);
  control->setAlignment(TextControl::AlignCentre);
  EXPECT_TRUE(buttons->cmdAlignCentre->isChecked());
  EXPECT_FALSE(buttons->cmdAlignLeft->isChecked());
}

TEST_F(TextBarsTest, TheButtonBarFormatsTheSelection) {
  control->setText("one two\r\nthree");
  control->setSelStart(4);
  control->setSelLength(3);
  buttons->cmdItalic->click();
  EXPECT_EQ(control->fontItalic(), 1);
  EXPECT_TRUE(buttons->cmdItalic->isChecked());
  EXPECT_EQ(control->selText(), "two");  // the selection stays
  buttons->cmdItalic->click();
  EXPECT_EQ(control->fontItalic(), 0);
  buttons->cmdUnderline->click();
  EXPECT_EQ(control->fontUnderline(), 1);
  buttons->cmdBold->click();
  EXPECT_EQ(control->fontBold(), 1);
  control->setSelStart(0);
  EXPECT_EQ(control->fontBold(), 0);  // only the selection

  control->setSelStart(4);
  control->setSelLength(3);
  Q_EMIT buttons->cboFontSize->textActivated("14");
  EXPECT_EQ(control->fontSize(), 14);
  // What is no size changes nothing and shows the size again.
  for (const char *junk : {"abc", "0", "-3", "99999", ""}) {
    buttons->cboFontSize->setEditText(junk);
    Q_EMIT buttons->cboFontSize->textActivated(junk);
    EXPECT_EQ(control->fontSize(), 14) << junk;
    EXPECT_EQ(buttons->cboFontSize->currentText(), "14") << junk;
  }

  QFontComboBox *names = buttons->cboFontName;
  ASSERT_GT(names->count(), 1);
  const QString family = names->itemText(names->count() - 1);
  names->setCurrentIndex(names->count() - 1);
  EXPECT_EQ(control->fontName(), family);
  EXPECT_EQ(control->selText(), "two");

  // Alignment goes to every paragraph the selection touches.
  control->selectAll();
  buttons->cmdAlignRight->click();
  control->setSelStart(0);
  EXPECT_EQ(control->alignment(), TextControl::AlignRight);
  control->setSelStart(control->textLength());
  EXPECT_EQ(control->alignment(), TextControl::AlignRight);
  EXPECT_TRUE(buttons->cmdAlignRight->isChecked());
}

TEST_F(TextBarsTest, TheRulerScaleLiesUnderTheText) {
  control->setText("first\r\nsecond\r\nthird");
  const int second = 7;  // start of "second"
  control->setSelStart(second);
  control->setIndentL(1440);
  for (int zoom : {100, 200, 50}) {
    SCOPED_TRACE(zoom);
    control->setZoomFactor(zoom);
    QCoreApplication::processEvents();
    control->setSelStart(second);
    const TextRuler::Geometry g = ruler->geometryNow();
    EXPECT_EQ(g.indentL, 1440);
    EXPECT_NEAR(g.atIndent(1440), caretX(second), 1.5);
    // The paragraphs without an indent start at the scale's 0.
    control->setSelStart(0);
    EXPECT_NEAR(ruler->geometryNow().atIndent(0), caretX(0), 1.5);
    EXPECT_NEAR(ruler->geometryNow().origin, g.origin, 0.5);
  }
  // Tab stops lie where the text after them starts.
  control->setText("a\tb");
  control->setTabPos({2880});
  for (int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    control->setZoomFactor(zoom);
    QCoreApplication::processEvents();
    EXPECT_NEAR(ruler->geometryNow().at(2880), caretX(2), 1.5);
  }
  control->setZoomFactor(100);
  // The right edge is the editor's text area's right edge.
  const TextRuler::Geometry g = ruler->geometryNow();
  const double viewportRight =
      ruler->mapFromGlobal(control->editor()->viewport()->mapToGlobal(QPoint(control->editor()->viewport()->width(), 0))).x();
  EXPECT_LT(g.rightEdge, viewportRight);
  EXPECT_GT(g.rightEdge, viewportRight - 20);
}

TEST_F(TextBarsTest, DraggingTheRulerMarkersSetsTheIndents) {
  control->setText("a paragraph long enough to wrap in the editor when its indents grow "
                   "and grow and grow\r\nnext");
  control->setSelStart(3);
  const int step = ruler->snapStep();
  TextRuler::Geometry g = ruler->geometryNow();

  // The left indent marker, below; the first line follows it.
  dragRuler({g.atIndent(0), lower()}, {g.atIndent(4 * step), lower()});
  EXPECT_EQ(control->indentL(), 4 * step);
  EXPECT_EQ(control->indentFL(), 0);
  g = ruler->geometryNow();
  EXPECT_NEAR(g.atIndent(4 * step), caretX(0), 1.5);

  // The first-line marker, above: a hanging paragraph.
  control->setSelStart(3);
  dragRuler({g.atIndent(4 * step), 3}, {g.atIndent(step), 3});
  EXPECT_EQ(control->indentL(), 4 * step);
  EXPECT_EQ(control->indentFL(), -3 * step);
  // Never left of the text area.
  dragRuler({g.atIndent(step), 3}, {g.atIndent(-10 * step), 3});
  EXPECT_EQ(control->indentFL(), -4 * step);

  // The right indent marker.
  g = ruler->geometryNow();
  const double right = g.rightEdge;
  dragRuler({right, lower()}, {g.rightIndentAt(2 * step), lower()});
  EXPECT_EQ(control->indentR(), 2 * step);
  // At twice the zoom the indents keep their places on the screen.
  control->setZoomFactor(200);
  QCoreApplication::processEvents();
  g = ruler->geometryNow();
  dragRuler({g.rightIndentAt(2 * step), lower()}, {g.rightIndentAt(3 * step), lower()});
  EXPECT_EQ(control->indentR(), 3 * step);
  control->setZoomFactor(100);

  // The next paragraph kept its own format.
  control->setSelStart(control->textLength());
  EXPECT_EQ(control->indentL(), 0);
  EXPECT_EQ(control->indentR(), 0);
}

TEST_F(TextBarsTest, ClickingTheRulerSetsTabStopsAndDraggingThemOffRemovesThem) {
  control->setText("a\tb\tc");
  const int step = ruler->snapStep();
  TextRuler::Geometry g = ruler->geometryNow();
  dragRuler({g.at(6 * step) + 1, lower()}, {g.at(6 * step) + 1, lower()});
  dragRuler({g.at(3 * step) - 1, lower()}, {g.at(3 * step) - 1, lower()});
  EXPECT_EQ(control->tabPos(), (QList<int>{3 * step, 6 * step}));
  // A tab stop moved along the ruler.
  g = ruler->geometryNow();
  dragRuler({g.at(6 * step), lower()}, {g.at(8 * step), lower()});
  EXPECT_EQ(control->tabPos(), (QList<int>{3 * step, 8 * step}));
  // And dragged off it.
  dragRuler({g.at(3 * step), lower()}, {g.at(3 * step), ruler->height() + 40.0});
  EXPECT_EQ(control->tabPos(), QList<int>{8 * step});
  // A click beside the text area sets nothing.
  dragRuler({g.origin - 8, lower()}, {g.origin - 8, lower()});
  EXPECT_EQ(control->tabPos(), QList<int>{8 * step});
}

TEST_F(TextBarsTest, TheStatusBarFollowsTheCaretAndTheZoom) {
  control->setText("first line\r\nsecond");
  control->setSelStart(3);
  EXPECT_EQ(status->lblLine->text(), "Line: 1");
  EXPECT_EQ(status->lblColumn->text(), "Column: 4");
  control->setSelStart(12 + 2);  // "se|cond"
  EXPECT_EQ(status->line(), 2);
  EXPECT_EQ(status->column(), 3);
  // A character beyond the basic plane is one column, as it is one place.
  control->setText(QString::fromUtf8("a\U0001F600b"));
  control->setSelStart(2);  // "a😀|b"
  EXPECT_EQ(status->column(), 3);
  EXPECT_EQ(status->lblZoom->text(), "Zoom: 100%");
  control->setZoomFactor(150);
  QCoreApplication::processEvents();
  EXPECT_EQ(status->lblZoom->text(), "Zoom: 150%");
  control->setZoomFactor(100);

  // A paragraph that wraps counts its lines.
  QString words;
  for (int i = 0; i < 200; ++i) words += "word ";
  control->setText(words + "\r\nlast");
  QCoreApplication::processEvents();
  control->setSelStart(control->textLength());
  EXPECT_GT(status->line(), 2);
  EXPECT_EQ(status->column(), 5);
}

TEST_F(TextBarsTest, TheButtonBarSetsListsAndIndentsAndSaysSo) {
  control->setText("one\r\ntwo\r\nthree");
  QSignalSpy changed(buttons, &TextButtonBar::formatChanged);
  control->setSelStart(0);
  control->setSelLength(6);  // "one" and part of "two"
  buttons->cmdBullets->click();
  EXPECT_EQ(control->listStyle(), TextControl::ListBullet);
  EXPECT_TRUE(buttons->cmdBullets->isChecked());
  EXPECT_FALSE(buttons->cmdNumbering->isChecked());
  control->setSelStart(6);
  EXPECT_EQ(control->listStyle(), TextControl::ListBullet);  // every paragraph the selection touched
  control->setSelStart(control->textLength());
  EXPECT_EQ(control->listStyle(), TextControl::ListNone);
  EXPECT_FALSE(buttons->cmdBullets->isChecked());

  // Numbering turns the bullets into numbers; the same button again ends the list.
  control->setSelStart(0);
  buttons->cmdNumbering->click();
  EXPECT_EQ(control->listStyle(), TextControl::ListNumbers);
  EXPECT_TRUE(buttons->cmdNumbering->isChecked());
  EXPECT_FALSE(buttons->cmdBullets->isChecked());
  control->setSelStart(0);
  control->setSelLength(6);
  buttons->cmdNumbering->click();
  EXPECT_EQ(control->listStyle(), TextControl::ListNone);
  control->setSelStart(6);
  EXPECT_EQ(control->listStyle(), TextControl::ListNone);
  EXPECT_EQ(control->indentL(), 0);

  control->setSelStart(0);
  buttons->cmdIndentMore->click();
  buttons->cmdIndentMore->click();
  EXPECT_EQ(control->indentL(), 1440);
  buttons->cmdIndentLess->click();
  EXPECT_EQ(control->indentL(), 720);
  buttons->cmdIndentLess->click();
  buttons->cmdIndentLess->click();
  EXPECT_EQ(control->indentL(), 0);  // never below the text's edge
  EXPECT_EQ(changed.count(), 8);

  // A size typed and ended with Enter, not on the list.
  control->setSelStart(0);
  control->setSelLength(3);
  changed.clear();
  buttons->cboFontSize->setEditText("13");
  QTest::keyClick(buttons->cboFontSize->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(control->fontSize(), 13);
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(TextBarsTest, TheRulerReportsTabDragsForTheHairlineAndItsChanges) {
  control->setText("a\tb\r\nnext");
  control->setSelStart(0);
  const int step = ruler->snapStep();
  QSignalSpy dragged(ruler, &TextRuler::tabDragged);
  QSignalSpy tabs(ruler, &TextRuler::tabsChanged);
  QSignalSpy indents(ruler, &TextRuler::indentsChanged);
  TextRuler::Geometry g = ruler->geometryNow();

  // A new tab stop: the hairline goes where the stop goes, in the text
  // control's coordinates, and away when the button is let go.
  dragRuler({g.at(4 * step), lower()}, {g.at(4 * step), lower()});
  ASSERT_GE(dragged.size(), 2);
  const int controlX = dragged.first().at(0).toInt();
  const double expected = ruler->mapTo(host.get(), QPoint(int(std::lround(g.at(4 * step))), 0)).x() -
                          control->mapTo(host.get(), QPoint(0, 0)).x();
  EXPECT_NEAR(controlX, expected, 1);
  EXPECT_EQ(dragged.last().at(0).toInt(), -1);
  EXPECT_EQ(tabs.size(), 1);
  EXPECT_EQ(control->tabPos(), QList<int>{4 * step});

  // Moving it: the hairline follows; pulled off the ruler it goes.
  dragged.clear();
  g = ruler->geometryNow();
  mouse(QEvent::MouseButtonPress, {g.at(4 * step), lower()});
  mouse(QEvent::MouseMove, {g.at(7 * step), lower()});
  ASSERT_FALSE(dragged.isEmpty());
  EXPECT_NEAR(dragged.last().at(0).toInt(), expected + (g.at(7 * step) - g.at(4 * step)), 1);
  mouse(QEvent::MouseMove, {g.at(7 * step), ruler->height() + 40.0});
  EXPECT_EQ(dragged.last().at(0).toInt(), -1);
  mouse(QEvent::MouseMove, {g.at(7 * step), lower()});
  mouse(QEvent::MouseButtonRelease, {g.at(7 * step), lower()});
  EXPECT_EQ(control->tabPos(), QList<int>{7 * step});
  EXPECT_EQ(tabs.size(), 2);

  // A tab stop off the snapping grid, only clicked, stays where it was.
  control->setTabPos({7 * step + 37});
  g = ruler->geometryNow();
  tabs.clear();
  dragRuler({g.at(7 * step + 37), lower()}, {g.at(7 * step + 37), lower()});
  EXPECT_EQ(control->tabPos(), QList<int>{7 * step + 37});
  EXPECT_EQ(tabs.size(), 0);
  EXPECT_EQ(indents.size(), 0);

  // An indent marker moved: the indents changed, the tab stops did not.
  dragRuler({g.atIndent(0), lower()}, {g.atIndent(2 * step), lower()});
  EXPECT_EQ(control->indentL(), 2 * step);
  EXPECT_EQ(indents.size(), 1);
  EXPECT_EQ(tabs.size(), 0);
}

TEST_F(TextBarsTest, TheStatusBarShowsTheLengthAndThePageInPageView) {
  control->setText("12345\r\n6789");
  EXPECT_EQ(status->lblLength->text(), "Characters: 11");  // a paragraph end counts 2
  EXPECT_EQ(status->lblPage->text(), "");
  EXPECT_FALSE(status->lblPage->isVisibleTo(status));
  QString many;
  for (int i = 0; i < 400; ++i) many += "line\r\n";
  control->setText(many);
  EXPECT_EQ(status->lblLength->text(), "Characters: 2,400");

  control->setViewMode(TextControl::PageView);
  QCoreApplication::processEvents();
  control->setSelStart(0);
  const QString first = status->lblPage->text();
  ASSERT_TRUE(first.startsWith("Page: 1 of ")) << first.toStdString();
  const int pages = first.mid(QStringLiteral("Page: 1 of ").size()).toInt();
  EXPECT_GE(pages, 2);
  control->setSelStart(control->textLength());
  EXPECT_EQ(status->lblPage->text(), QStringLiteral("Page: %1 of %1").arg(pages));
  EXPECT_TRUE(status->lblPage->isVisibleTo(status));
  control->setViewMode(TextControl::NormalView);
  QCoreApplication::processEvents();
  EXPECT_EQ(status->lblPage->text(), "");
}

TEST_F(TextBarsTest, HiddenBarsCatchUpWhenShown) {
  control->setText("one\r\ntwo\r\nthree");
  control->setSelStart(0);
  ASSERT_EQ(status->line(), 1);
  status->hide();
  buttons->hide();
  control->setSelStart(control->textLength());
  control->setFontBold(1);
  EXPECT_EQ(status->line(), 1);  // nothing laid out for a hidden bar
  status->show();
  buttons->show();
  EXPECT_EQ(status->line(), 3);
  EXPECT_EQ(status->column(), 6);
  EXPECT_TRUE(buttons->cmdBold->isChecked());
}

// Bars held for a command of many steps wait, paints too, and catch up
// once the last hold ends; a release without a hold does nothing.
TEST_F(TextBarsTest, HeldBarsCatchUpWhenTheLastHoldEnds) {
  control->setText("one\r\ntwo\r\nthree");
  control->setSelStart(0);
  ASSERT_EQ(status->line(), 1);
  control->holdBars();
  control->holdBars();
  control->setSelStart(control->textLength());
  control->setFontBold(1);
  control->editor()->viewport()->repaint();
  EXPECT_EQ(status->line(), 1);
  EXPECT_FALSE(buttons->cmdBold->isChecked());
  control->releaseBars();
  EXPECT_EQ(status->line(), 1);  // one hold still stands
  EXPECT_TRUE(control->barsHeld());
  control->releaseBars();
  EXPECT_FALSE(control->barsHeld());
  EXPECT_EQ(status->line(), 3);
  EXPECT_EQ(status->column(), 6);
  EXPECT_TRUE(buttons->cmdBold->isChecked());
  control->releaseBars();
  EXPECT_FALSE(control->barsHeld());
  control->setSelStart(0);
  EXPECT_EQ(status->line(), 1);
}

TEST_F(TextBarsTest, BarsOutliveTheirControl) {
  delete control;
  control = nullptr;
  QCoreApplication::processEvents();
  EXPECT_EQ(buttons->textControl(), nullptr);
  EXPECT_FALSE(buttons->isEnabled());
  EXPECT_EQ(ruler->textControl(), nullptr);
  EXPECT_EQ(status->line(), 1);
  ruler->repaint();
  buttons->cmdBold->click();
}

}  // namespace
}  // namespace vh
