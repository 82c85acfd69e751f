// VH_Workbench's colour, marking, paragraph, symbol, Return-string and
// find commands, each from the program's own menu item or key in a text.

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/format_dialogs/paragraph_window.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/system/units.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "text_tool/document/html_colouring.h"
#include "text_tool/document/marking_windows.h"
#include "text_tool/document/small_settings_windows.h"
#include "text_tool/document/symbol_palette.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchFormattingTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmTrackChanges::setRunner({});
    frmMarking::setRunner({});
    paragraph::frmIndent::setRunner({});
    frmTabWidth::setRunner({});
    frmSetLeftOffset::setRunner({});
    frmCtrlRet::setRunner({});
    frmCtrl_G::setRunner({});
    frmElements::setRunner({});
    frmASCIIBox::setRunner({});
    frmFindString::setRunner({});
    frmSymbolTables::setRunner({});
    setColourDialog(nullptr);
    WorkbenchTest::TearDown();
  }
  TextControl *openText(const QByteArray &contents) {
    openEach({writeFile("a.txt", contents)});
    EXPECT_NE(active(), nullptr);
    return active()->rtfRichTextBox1;
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(active()->rtfRichTextBox1->editor(), k, mods);
    QApplication::processEvents();
  }
  // The colour of the character at a position of the document.
  static QColor colourAt(TextControl *box, int position) {
    QTextCursor c(box->document());
    c.setPosition(position + 1);
    const QBrush b = c.charFormat().foreground();
    return b.style() == Qt::NoBrush ? QColor() : b.color();
  }
};

TEST_F(WorkbenchFormattingTest, TrackChangesFromItsMenuItemAndKeyTracksTypingAndRemovesTheMarking) {
  start();
  TextControl *box = openText("plain text");
  int windows = 0;
  frmTrackChanges::setRunner([&windows](frmTrackChanges &w) {
    ++windows;
    EXPECT_FALSE(w.chkTrackChanges->isChecked());
    w.chkTrackChanges->setChecked(true);
    w.btnOk->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_TrackChanges")));
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(frame->GLOBAL.TrackChanges, 1);
  box->setSelStart(0);
  type(QStringLiteral("X"));
  box->setSelStart(0);
  box->setSelLength(1);
  EXPECT_EQ(box->fontUnderline(), 1) << "a tracked insertion is underlined";

  // Ctrl+Alt+C: the removal asked and answered Yes keeps every character.
  frmTrackChanges::setRunner([&windows](frmTrackChanges &w) {
    ++windows;
    EXPECT_TRUE(w.chkTrackChanges->isChecked());
    w.btnRemoveMarking->click();
    w.chkTrackChanges->setChecked(false);
    w.btnOk->click();
  });
  prompts().queueAnswer(mb::Yes);
  key(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(windows, 2);
  EXPECT_EQ(frame->GLOBAL.TrackChanges, 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith(
      QStringLiteral("Remove all marking for changes you tracked in this text ?\r\n\r\nN.B.:")));
  EXPECT_EQ(box->text(), QStringLiteral("Xplain text"));
  box->setSelStart(0);
  box->setSelLength(1);
  EXPECT_EQ(box->fontUnderline(), 0);
}

TEST_F(WorkbenchFormattingTest, TrackChangesColourButtonsKeepAChosenColourButNeverBlack) {
  start();
  openText("text");
  const qint64 before = frame->GLOBAL.settings.number(line::InsertionColour);
  std::deque<QColor> colours = {QColor(0, 0, 0), QColor(10, 20, 30)};
  setColourDialog([&colours](QWidget *, const QColor &, bool) -> std::optional<QColor> {
    QColor c = colours.front();
    colours.pop_front();
    return c;
  });
  frmTrackChanges::setRunner([](frmTrackChanges &w) {
    w.cmdInsertionColour->click();
    w.cmdDeletionColour->click();
    w.btnOk->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_TrackChanges")));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::InsertionColour), before) << "black changes nothing";
  EXPECT_EQ(frame->GLOBAL.settings.number(line::DeletionColour), colourValue(10, 20, 30));
}

TEST_F(WorkbenchFormattingTest, RedMarkingPlacesTheSymbolAndNormalTakesItAway) {
  start();
  TextControl *box = openText("one two three");
  frmMarking::setRunner([](frmMarking &w) {
    EXPECT_EQ(w.txtMarkingSymbol->text(), QStringLiteral("##"));
    w.chkMarkingSymbol->setChecked(true);
    w.Option1->setChecked(true);
    w.cmdOk->click();
  });
  box->setSelStart(4);
  box->setSelLength(3);
  key(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box->text(), QStringLiteral("one ##two three"));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::UseMarkingSymbol), 1);

  frmMarking::setRunner([](frmMarking &w) {
    w.Option3->setChecked(true);
    w.cmdOk->click();
  });
  box->setSelStart(4);
  box->setSelLength(5);
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_RedMarking")));
  EXPECT_EQ(box->text(), QStringLiteral("one two three"));

  // Cancel changes nothing, but the strike-through choice stays.
  frmMarking::setRunner([](frmMarking &w) {
    w.chkStrikethru->setChecked(true);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_RedMarking")));
  EXPECT_EQ(frame->GLOBAL.MarkingStrikeThrough, 1);
  EXPECT_EQ(box->text(), QStringLiteral("one two three"));
}

TEST_F(WorkbenchFormattingTest, FlippingAnEmptyTextAsksNothingAndAFullOneAsks) {
  start();
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_NewFile")));
  ASSERT_NE(active(), nullptr);
  key(Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ColoursFlipped), 1);
  EXPECT_EQ(active()->rtfRichTextBox1->editor()->palette().color(QPalette::Base), QColor(0, 0, 0));

  // A text opened while flipped is asked about; Yes makes it white.
  prompts().queueAnswer(mb::Yes);
  TextControl *box = openText("words");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages.back().text, QStringLiteral("Set all text to this single colour?\r\n\r\nWHITE"));
  EXPECT_EQ(colourAt(box, 2), QColor(255, 255, 255));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger(QStringLiteral("mnuView_FlipColours")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages.back().text, QStringLiteral("Set all text to this single colour?\r\n\r\nBLACK"));
  EXPECT_EQ(box->editor()->palette().color(QPalette::Base), QColor(255, 255, 255));
  EXPECT_EQ(colourAt(box, 2), QColor(0, 0, 0));
}

// Ctrl+Num+ and Ctrl+Num- zoom the whole text a point at a time: a plain
// text only shows larger, a rich text keeps its larger and smaller parts.
TEST_F(WorkbenchFormattingTest, CtrlNumPlusAndMinusZoomTheWholeTextAPointAtATime) {
  start();
  TextControl *box = openText("alpha beta\r\ngamma\r\n");
  box->setSelStart(2);
  const auto sizeAt = [](TextControl *b, int position) {
    QTextCursor c(b->document());
    c.setPosition(position + 1);
    const double stored = c.charFormat().fontPointSize();
    return stored > 0 ? stored : QFontInfo(c.charFormat().font()).pointSizeF();
  };
  const double before = sizeAt(box, 13);
  key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_NEAR(sizeAt(box, 13), before + 2, 0.5);
  EXPECT_NEAR(sizeAt(box, 1), before + 2, 0.5);
  EXPECT_FALSE(box->dataChanged());
  EXPECT_EQ(box->selStart(), 2);
  key(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_NEAR(sizeAt(box, 13), before + 1, 0.5);

  openEach({writeFile("b.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 small {\\fs40 big}\\par}")});
  TextControl *rich = active()->rtfRichTextBox1;
  ASSERT_NE(rich, box);
  rich->setSelStart(1);
  key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_NEAR(sizeAt(rich, 1), 11, 0.01);
  EXPECT_NEAR(sizeAt(rich, 7), 21, 0.01);
  EXPECT_TRUE(rich->dataChanged());
  // At 6 points the smaller part goes no further.
  rich->selectAll();
  rich->setFontSize(6);
  rich->setSelStart(1);
  key(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_NEAR(sizeAt(rich, 1), 6, 0.01);
}

// The flipped colours are kept to the next start: a new text opens white
// on black there.
TEST_F(WorkbenchFormattingTest, FlippedColoursLastToTheNextStart) {
  start();
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_NewFile")));
  ASSERT_NE(active(), nullptr);
  key(Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(frame->GLOBAL.settings.number(line::ColoursFlipped), 1);
  restart();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ColoursFlipped), 1);
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_NewFile")));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->rtfRichTextBox1->editor()->palette().color(QPalette::Base), QColor(0, 0, 0));
}

// White on black is the text's: the ruler's scale above it and the outline
// pane's caption beside it stay readable on their own ground.
TEST_F(WorkbenchFormattingTest, FlippedColoursLeaveTheRulerAndTheOutlineCaptionReadable) {
  start();
  openText("\xA7" "1Intro\r\ntext");
  mdiDocForm *w = active();
  const auto darkShare = [](QWidget *widget) {
    const QImage image = widget->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
    return double(dark) / std::max(1, image.width() * image.height());
  };
  const double before = darkShare(w->picRuler);
  ASSERT_LT(before, 0.5);
  prompts().queueAnswer(mb::No);
  key(Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(w->rtfRichTextBox1->editor()->palette().color(QPalette::Base), QColor(0, 0, 0));
  EXPECT_LT(darkShare(w->picRuler), 0.5) << "the scale is not drawn black on black";
  EXPECT_NEAR(darkShare(w->picRuler), before, 0.01);
  key(Qt::Key_F7, Qt::AltModifier);
  ASSERT_TRUE(w->frameOutline->isVisible());
  EXPECT_LT(darkShare(w->lblOutlineCaption), 0.5);
}

TEST_F(WorkbenchFormattingTest, HtmlColouringFromTheViewMenuColoursByCharacterFormatAndASecondRunAgrees) {
  start();
  TextControl *box = openText("<a href=\"x\">b</a> &nbsp; z");
  box->setSelStart(5);
  ASSERT_TRUE(trigger(QStringLiteral("mnuView_HTMLHighlight")));
  const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 160, 0);
  EXPECT_EQ(colourAt(box, 0), red);
  EXPECT_EQ(colourAt(box, 7), red);    // the equals sign
  EXPECT_EQ(colourAt(box, 8), blue);   // the opening quote
  EXPECT_EQ(colourAt(box, 10), blue);  // the closing quote
  EXPECT_EQ(colourAt(box, 11), QColor()) << "the \">\" after a value is in the automatic colour";
  EXPECT_EQ(colourAt(box, 12), QColor());  // b
  EXPECT_EQ(colourAt(box, 13), red);
  EXPECT_EQ(colourAt(box, 18), green);
  EXPECT_EQ(colourAt(box, 23), green);  // ;
  EXPECT_EQ(colourAt(box, 25), QColor());
  EXPECT_EQ(box->selStart(), 5);
  EXPECT_EQ(box->text(), QStringLiteral("<a href=\"x\">b</a> &nbsp; z"));
  ASSERT_TRUE(trigger(QStringLiteral("mnuView_HTMLHighlight")));
  EXPECT_EQ(colourAt(box, 8), blue);
  EXPECT_EQ(colourAt(box, 12), QColor());
}

TEST(HtmlColourRuns, TagsEntitiesAndQuotesTakeTheirColours) {
  using namespace htmlcolour;
  const struct {
    const char *text;
    QList<HtmlColourRun> runs;
  } cases[] = {
      {"", {}},
      {"ab", {{0, 2, Automatic}}},
      {"<b>x", {{0, 3, Tag}, {3, 1, Automatic}}},
      {"a;b", {{0, 3, Automatic}}},
      {"&amp;x", {{0, 5, Entity}, {5, 1, Automatic}}},
      {"\"q\"r", {{0, 3, Value}, {3, 1, Automatic}}},
      {"<p", {{0, 2, Tag}}},  // no ">": the rest stays a tag
  };
  for (const auto &c : cases) EXPECT_EQ(htmlColourRuns(QString::fromLatin1(c.text)), c.runs) << c.text;
}

TEST_F(WorkbenchFormattingTest, AlignIndentTabWidthAndLeftMarginFromTheirKeysAndMenuItems) {
  start();
  TextControl *box = openText("a paragraph");
  int aligns = 0;
  paragraph::frmIndent::setRunner([&aligns](paragraph::frmIndent &w) {
    ++aligns;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ctrl-5=Increase line spacing; Ctrl-Shift-L=Toggle numbering format"));
    EXPECT_FALSE(w.cmdIndent->isEnabled()) << "Ctrl+2 opens for alignment";
    w.lstClient->setCurrentRow(1);  // " Center text"
    w.cmdAlign->click();
  });
  key(Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(aligns, 1);
  EXPECT_EQ(box->alignment(), 2);
  // " Justify text" leaves the window's work to the text: 44, justified.
  paragraph::frmIndent::setRunner([&aligns](paragraph::frmIndent &w) {
    ++aligns;
    w.lstClient->setCurrentRow(3);
    w.cmdAlign->click();
    EXPECT_EQ(w.result(), 44);
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuEdit_Align")));
  EXPECT_EQ(box->alignment(), int(TextControl::AlignJustify));

  paragraph::frmIndent::setRunner([&aligns](paragraph::frmIndent &w) {
    ++aligns;
    EXPECT_TRUE(w.cmdIndent->isEnabled()) << "Ctrl+7 opens for indenting";
    w.Option[1]->setChecked(true);  // "2 tabs"
    w.cmdIndent->click();
  });
  frame->GLOBAL.settings.set(line::TabWidth, 720);
  key(Qt::Key_7, Qt::ControlModifier);
  EXPECT_EQ(aligns, 3);
  EXPECT_EQ(box->indentL(), 1440);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ParagraphTabCount), 2);
  // Hanging and the right side too; "&Plain text" without a selection says so.
  paragraph::frmIndent::setRunner([this](paragraph::frmIndent &w) {
    w.cmdPlainText->click();
    EXPECT_EQ(prompts().messages.back().text, QStringLiteral("Please select text for this operation!"));
    w.chkHangingIndent->setChecked(true);
    w.chkRightIndent->setChecked(true);
    w.Option[1]->setChecked(true);
    w.cmdIndent->click();
  });
  box->setSelLength(0);
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_Indent")));
  EXPECT_EQ(box->indentL(), 1440);
  EXPECT_EQ(box->indentFL(), -1440);
  EXPECT_EQ(box->indentR(), 2880);

  // Ctrl+T: a width of 0 is refused, 567 gives fourteen stops.
  frmTabWidth::setRunner([](frmTabWidth &w) {
    w.txtTabWidth->setText(QStringLiteral("0"));
    w.cmdApply->click();
    w.txtTabWidth->setText(QStringLiteral("567"));
    w.cmdApply->click();
  });
  box->selectAll();
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_SetTabs")));
  const QList<int> stops = box->tabPos();
  ASSERT_EQ(stops.size(), 14);
  EXPECT_EQ(stops.front(), 567);
  EXPECT_EQ(stops.back(), 7938);

  // The left margin: the chosen offset is kept and laid out.
  frmSetLeftOffset::setRunner([](frmSetLeftOffset &w) {
    EXPECT_EQ(w.lstLeftOffset->count(), 15);
    w.lstLeftOffset->setCurrentRow(3);  // 500
    w.cmdAccept->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuLeftMargin")));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::LeftOffsetPlain), 500);
  EXPECT_EQ(active()->LeftOffsetPlain, 500);
}

// Opened and left by "Exit" (or Esc), the tab-width window leaves the text
// as it was: unaltered, with nothing to undo.
TEST_F(WorkbenchFormattingTest, TheTabWidthWindowLeftUnusedAltersNothing) {
  start();
  for (const bool byEscape : {false, true}) {
    SCOPED_TRACE(byEscape);
    TextControl *box = openText("a\tb\r\nsecond");
    box->setDataChanged(false);
    const bool couldUndo = box->document()->isUndoAvailable();
    frmTabWidth::setRunner([byEscape](frmTabWidth &w) {
      w.txtTabWidth->setText(QStringLiteral("1000"));
      if (byEscape) QTest::keyClick(w.txtTabWidth, Qt::Key_Escape);
      else w.cmdExit->click();
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_SetTabs")));
    EXPECT_FALSE(box->dataChanged());
    EXPECT_EQ(box->document()->isUndoAvailable(), couldUndo);
    EXPECT_TRUE(box->tabPos().isEmpty());
  }
}

// The text tool's form of the tab-width window: "&Units" switches the
// ruler's unit (1440 and 567) at once and sets the result 1; Enter in the
// width box applies and closes; "Use this value as default" keeps the width.
TEST_F(WorkbenchFormattingTest, TheTabWidthWindowSwitchesUnitsAndEnterAppliesAndCloses) {
  start();
  TextControl *box = openText("a\tb");
  int shown = 0;
  frmTabWidth::setRunner([&](frmTabWidth &w) {
    ++shown;
    ASSERT_NE(w.lblUnits, nullptr);
    EXPECT_EQ(w.cmdUnits->objectName(), QStringLiteral("cmdToggle"));
    EXPECT_EQ(w.lblNote->text(), QStringLiteral("Setting only applies to selected text"));
    for (QWidget *hidden : std::initializer_list<QWidget *>{w.lstTabType, w.chkDeleteTabs, w.chkUndoIndents, w.cmdShow})
      EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(w.lblUnits->text(), QStringLiteral("Imperial"));
    w.cmdUnits->click();
    EXPECT_EQ(w.lblUnits->text(), QStringLiteral("Metric"));
    EXPECT_EQ(frame->GLOBAL.settings.number(line::RulerUnit), 567);
    EXPECT_EQ(Host::current().DialogResult, 1);
    w.cmdUnits->click();
    EXPECT_EQ(frame->GLOBAL.settings.number(line::RulerUnit), 1440);
    w.chkDefault->setChecked(true);
    w.txtTabWidth->setText(QStringLiteral("360"));
    QTest::keyClick(w.txtTabWidth, Qt::Key_Return);
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
  });
  box->selectAll();
  key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(shown, 1);
  const QList<int> stops = box->tabPos();
  ASSERT_EQ(stops.size(), 14);
  EXPECT_EQ(stops.front(), 360);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::TabWidth), 360);
  EXPECT_EQ(Host::current().DialogResult, 1);
}

// Closed any way with "Use this value as default" ticked, the tab-width
// window leaves the width in its box as the program's tab width; the text's
// stops change only by "&Apply".
TEST_F(WorkbenchFormattingTest, TheTabWidthWindowClosedWithTheDefaultTickedKeepsTheBoxsWidth) {
  frame->GLOBAL.settings.set(line::TabWidth, 720);
  start();
  TextControl *box = openText("a\tb");
  const QList<int> before = box->tabPos();
  const struct {
    const char *typed;
    bool tick;
    int expected;
  } cases[] = {{"500", true, 500}, {"abc", true, 500}, {"900", false, 500}};
  for (const auto &c : cases) {
    frmTabWidth::setRunner([&c](frmTabWidth &w) {
      w.chkDefault->setChecked(c.tick);
      w.txtTabWidth->setText(QLatin1String(c.typed));
      QTest::keyClick(w.txtTabWidth, Qt::Key_Escape);
    });
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(frame->GLOBAL.settings.number(line::TabWidth), c.expected) << c.typed;
  }
  EXPECT_EQ(box->tabPos(), before);
}

TEST_F(WorkbenchFormattingTest, LeftMarginWithAStoredOffsetNotInTheListSelectsNoRow) {
  frame->GLOBAL.settings.set(line::LeftOffsetPlain, 1250);
  start();
  openText("x");
  bool none = false;
  frmSetLeftOffset::setRunner([&none](frmSetLeftOffset &w) {
    none = w.lstLeftOffset->selectedItems().isEmpty();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuLeftMargin")));
  EXPECT_TRUE(none);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::LeftOffsetPlain), 1250);
}

TEST_F(WorkbenchFormattingTest, TheLeftMarginWindowTakesTheProgramsColours) {
  frame->GLOBAL.settings.set(line::WindowsTenStyle, 1);
  start();
  openText("x");
  QColor ground, cancel;
  frmSetLeftOffset::setRunner([&](frmSetLeftOffset &w) {
    ground = w.palette().color(QPalette::Window);
    cancel = w.cmdCancel->palette().color(QPalette::Button);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuLeftMargin")));
  EXPECT_EQ(ground, QColor(Qt::white));
  EXPECT_EQ(cancel, QColor(Qt::white));
}

TEST_F(WorkbenchFormattingTest, ShapesAndTheCharacterTableInsertIntoTheText) {
  start();
  TextControl *box = openText("ab");
  box->setSelStart(1);
  frmElements::setRunner([](frmElements &w) {
    auto *symbols = w.findChild<QListWidget *>(QStringLiteral("lstSymbols"));
    ASSERT_NE(symbols, nullptr);
    symbols->setCurrentRow(0);
    w.findChild<QPushButton *>(QStringLiteral("cmdAccept2"))->click();
  });
  key(Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(box->text().size(), 3) << box->text().toStdString();

  QString keystrokeAtOpening, keystrokeAfterInsert;
  frmASCIIBox::setRunner([&](frmASCIIBox &w) {
    keystrokeAtOpening = w.lblKeyStroke->text();
    w.Grid1->setCurrentCell(3, 3);  // code 65
    w.cmdInsert->click();
    keystrokeAfterInsert = w.lblKeyStroke->text();
    w.cmdClose->click();
  });
  box->setSelStart(0);
  key(Qt::Key_F6, Qt::ShiftModifier);
  // No keystroke is shown before a character is chosen.
  EXPECT_EQ(keystrokeAtOpening.trimmed(), QString());
  EXPECT_EQ(keystrokeAfterInsert, QStringLiteral(" Alt+65 "));
  EXPECT_TRUE(box->text().startsWith(u'A')) << box->text().toStdString();
}

// The character table's place and size and the cell chosen last are the
// program's settings: the next start opens it where it was left.
// The two keys the paragraph window's caption names work in the text:
// Ctrl+5 spaces the lines one and a half, Ctrl+Shift+L steps the numbering
// format of the paragraphs round to none.
TEST_F(WorkbenchFormattingTest, CtrlFiveSpacesTheLinesAndCtrlShiftLStepsTheNumbering) {
  start();
  TextControl *box = openText("one\r\ntwo\r\n");
  ASSERT_EQ(box->lineSpacing(), 100);
  key(Qt::Key_5, Qt::ControlModifier);
  EXPECT_EQ(box->lineSpacing(), 150);
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, -1);
  EXPECT_EQ(box->text(), QStringLiteral("one\r\ntwo\r\n")) << "the key types nothing";
  box->setSelStart(0);
  const int formats[] = {TextControl::ListBullet,       TextControl::ListNumbers,    TextControl::ListLowerLetters,
                         TextControl::ListUpperLetters, TextControl::ListLowerRoman, TextControl::ListUpperRoman,
                         TextControl::ListNone,         TextControl::ListBullet};
  for (int expected : formats) {
    key(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->listStyle(), expected);
  }
  EXPECT_EQ(box->text().count(QStringLiteral("one")), 1);
}

TEST_F(WorkbenchFormattingTest, TheCharacterTableKeepsItsPlaceAndCellToTheNextStart) {
  start();
  openText("ab");
  QSize left;
  frmASCIIBox::setRunner([&left](frmASCIIBox &w) {
    w.resize(720, 560);
    left = w.size();
    w.Grid1->setCurrentCell(4, 5);  // code 77
    w.cmdInsert->click();
    w.cmdClose->click();
  });
  key(Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_TRUE(active()->rtfRichTextBox1->text().startsWith(u'M')) << active()->rtfRichTextBox1->text().toStdString();
  closingAnswer = 0;  // the altered text goes unsaved
  restart();
  const WorkbenchSettings &s = frame->GLOBAL.settings;
  EXPECT_EQ(s.number(line::CharacterTableRow), 4);
  EXPECT_EQ(s.number(line::CharacterTableColumn), 5);
  // The place as the window keeps it (its frame included).
  EXPECT_GE(s.number(line::CharacterTableWidth), pixelsToTwips(720));
  EXPECT_GE(s.number(line::CharacterTableHeight), pixelsToTwips(560));
  openText("cd");
  QSize size;
  frmASCIIBox::setRunner([&size](frmASCIIBox &w) {
    size = w.size();
    w.cmdClose->click();
  });
  key(Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(size, left);
}

TEST_F(WorkbenchFormattingTest, ReturnStringsWindowStoresTheStringsAndRemovesOnlyInstancesWithTwoLineEnds) {
  start();
  TextControl *box = openText("--\r\n\r\nA--\r\nB--");
  frame->GLOBAL.settings.set(line::ReturnString1, QStringLiteral("--"));
  box->setSelStart(0);
  frmCtrlRet::setRunner([](frmCtrlRet &w) {
    EXPECT_EQ(w.txtText[0]->text(), QStringLiteral("--"));
    w.chkTwoLineEnds->setChecked(true);
    w.optRemove[0]->setChecked(true);
    w.optGoto[4]->setChecked(true);
    w.cmdRemoveString->click();
    w.txtText[1]->setText(QStringLiteral("Regards"));
    w.cmdFinish->click();
  });
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger(QStringLiteral("mnuInsert_CtrlRet")));
  EXPECT_EQ(box->text(), QStringLiteral("A--\r\nB--"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::ReturnString1 + 1), QStringLiteral("Regards"));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ReturnKeyChoice), 4);

  // Declining every removal ends with the no-find warning.
  frmCtrlRet::setRunner([](frmCtrlRet &w) {
    w.chkConfirm->setChecked(true);
    w.cmdRemoveString->click();
    w.cmdFinish->click();
  });
  box->setSelStart(0);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger(QStringLiteral("mnuInsert_CtrlRet")));
  EXPECT_EQ(box->text(), QStringLiteral("A--\r\nB--"));
  ASSERT_EQ(prompts().messages.size(), 3);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Remove this string ?\r\n\r\n--"));
  EXPECT_EQ(prompts().messages[2].text, QStringLiteral("No find for this string\r\n\r\n--"));
}

// Asked about each instance, the user sees which one it is: the instance
// shows selected in the text while the question is open.
TEST_F(WorkbenchFormattingTest, EachRemovalAskedAboutShowsItsInstanceSelected) {
  start();
  TextControl *box = openText("a--b--c");
  frame->GLOBAL.settings.set(line::ReturnString1, QStringLiteral("--"));
  box->setSelStart(0);
  // Answers Yes to each question, noting what the text shows meanwhile.
  struct Watching : PromptInterceptor {
    TextControl *box = nullptr;
    QList<int> selectedAt;
    QList<bool> shown;
    int message(const MessageRequest &) override {
      selectedAt << box->selStart();
      shown << box->selectionShownWhileInactive();
      return mb::Yes;
    }
    std::optional<QString> input(const InputRequest &) override { return std::nullopt; }
  } watching;
  watching.box = box;
  PromptInterceptor *recorder = promptInterceptor();
  setPromptInterceptor(&watching);
  frmCtrlRet::setRunner([](frmCtrlRet &w) {
    w.optRemove[0]->setChecked(true);
    w.chkConfirm->setChecked(true);
    w.cmdRemoveString->click();
    w.cmdFinish->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuInsert_CtrlRet")));
  setPromptInterceptor(recorder);
  EXPECT_EQ(box->text(), QStringLiteral("abc"));
  EXPECT_EQ(watching.selectedAt, (QList<int>{1, 2}));
  EXPECT_EQ(watching.shown, (QList<bool>{true, true}));
  EXPECT_FALSE(box->selectionShownWhileInactive());
}

// Enter in a string box of the Return strings window removes nothing: the
// removal runs only from its own button.
TEST_F(WorkbenchFormattingTest, EnterInAReturnStringBoxStartsNoRemoval) {
  start();
  TextControl *box = openText("a--b--c");
  frame->GLOBAL.settings.set(line::ReturnString1, QStringLiteral("--"));
  box->setSelStart(0);
  frmCtrlRet::setRunner([](frmCtrlRet &w) {
    w.show();
    w.activateWindow();
    w.txtText[0]->setFocus();
    QApplication::processEvents();
    QTest::keyClick(w.txtText[0], Qt::Key_Return);
    if (w.isVisible()) w.cmdFinish->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuInsert_CtrlRet")));
  EXPECT_EQ(box->text(), QStringLiteral("a--b--c"));
  for (const QString &said : messageTexts()) ADD_FAILURE() << said.toStdString();
}

TEST_F(WorkbenchFormattingTest, CtrlGTargetAndTheCommentMarkerJumps) {
  start();
  TextControl *box = openText("a // b // c");
  frmCtrl_G::setRunner([](frmCtrl_G &w) {
    w.optTarget[6]->setChecked(true);
    w.txtJokerString->clear();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuInsert_Ctrl_G")));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::CtrlGKind), 6);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::JokerString), QString());

  frame->GLOBAL.settings.set(line::CommentMarker, QStringLiteral("//"));
  box->setSelStart(0);
  key(Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(box->selStart(), 2);
  EXPECT_EQ(box->selLength(), 2);
  key(Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(box->selStart(), 7);
  key(Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(messageTexts().back(), QStringLiteral("No (further) find for this marker :\r\n\r\n//"));
  box->setSelStart(11);
  key(Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(box->selStart(), 7);
}

// Alt+C and Alt+Shift+C show the marker they go to with four lines of the
// text beyond it in the direction of the jump.
TEST_F(WorkbenchFormattingTest, TheCommentMarkerJumpsShowFourLinesBeyondTheMarker) {
  frame->GLOBAL.settings.set(line::CommentMarker, QStringLiteral("@@@"));
  start();
  QByteArray text;
  for (int i = 0; i < 200; ++i) text += (i == 100 ? QByteArray("@@@ ") : QByteArray()) + "line " + QByteArray::number(i) + "\r\n";
  TextControl *box = openText(text);
  QTextEdit *editor = box->editor();
  const auto shown = [&](int line) {
    QTextCursor c(editor->document()->findBlockByNumber(line));
    return editor->viewport()->rect().contains(editor->cursorRect(c).center());
  };
  box->setSelStart(0);
  key(Qt::Key_C, Qt::AltModifier);
  ASSERT_EQ(box->selText(), QStringLiteral("@@@"));
  EXPECT_TRUE(shown(100));
  EXPECT_TRUE(shown(104));
  box->setSelStart(box->textLength());
  editor->ensureCursorVisible();
  key(Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
  ASSERT_EQ(box->selText(), QStringLiteral("@@@"));
  EXPECT_TRUE(shown(100));
  EXPECT_TRUE(shown(96));
}

TEST_F(WorkbenchFormattingTest, FastFindOpensTheFindDialogOnTheText) {
  start();
  TextControl *box = openText("alpha beta alpha");
  int shown = 0;
  frmFindString::setRunner([&shown](frmFindString &w) {
    ++shown;
    w.cboFindString->setEditText(QStringLiteral("beta"));
    w.cmdFind_Click();
  });
  box->setSelStart(0);
  key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(box->selStart(), 6);
  EXPECT_EQ(box->selLength(), 4);

  // "Out&set" after a find puts the caret back where the search began.
  frmFindString::setRunner([&shown](frmFindString &w) {
    ++shown;
    ASSERT_NE(w.cmdGotoOutset, nullptr);
    ASSERT_NE(w.cmdChar, nullptr);
    w.cboFindString->setEditText(QStringLiteral("alpha"));
    w.cmdFind_Click();
    w.cmdGotoOutset->click();
  });
  box->setSelStart(2);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_FastFind")));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(box->selStart(), 2);
  EXPECT_EQ(box->selLength(), 3);
}

// "C&hars." of the fast find puts the chosen character into the search box
// in the font it was chosen in.
TEST_F(WorkbenchFormattingTest, TheFastFindsCharacterTableGivesTheSearchBoxItsFont) {
  start();
  openText("alpha beta");
  const QString font = QFontDatabase::families().value(1);
  ASSERT_FALSE(font.isEmpty());
  QString boxText, boxFont;
  frmASCIIBox::setRunner([&font](frmASCIIBox &w) {
    w.cboFont->setCurrentText(font);
    w.Grid1->setCurrentCell(3, 3);  // code 65
    w.cmdInsert->click();
    w.cmdClose->click();
  });
  frmFindString::setRunner([&](frmFindString &w) {
    w.cboFindString->setEditText(QStringLiteral("x"));
    ASSERT_NE(w.cmdChar, nullptr);
    w.cmdChar->click();
    boxText = w.cboFindString->currentText();
    boxFont = w.cboFindString->font().family();
    w.close();
  });
  key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(boxText, QStringLiteral("xA"));
  EXPECT_EQ(boxFont, font);
}

// The fast find's dialog keeps its top and left in settings lines 138 and
// 139: the next run opens it where it was left.
TEST_F(WorkbenchFormattingTest, TheFastFindDialogOpensWhereTheLastRunLeftIt) {
  start();
  openText("alpha beta");
  frmFindString::setRunner([](frmFindString &w) {
    w.show();
    QApplication::processEvents();
    w.move(twipsToPixels(2880), twipsToPixels(1440));
    QApplication::processEvents();
    w.close();
  });
  key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  restart();
  const WorkbenchSettings &s = frame->GLOBAL.settings;
  EXPECT_NEAR(double(s.number(line::FindStringTop)), 1440, 30);
  EXPECT_NEAR(double(s.number(line::FindStringLeft)), 2880, 30);
  openText("alpha beta");
  QPoint opened;
  frmFindString::setRunner([&opened](frmFindString &w) {
    opened = w.pos();
    w.close();
  });
  key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NEAR(opened.x(), twipsToPixels(2880), 3);
  EXPECT_NEAR(opened.y(), twipsToPixels(1440), 3);
}

// The find dialog keeps the focus; what it finds shows in the text as long
// as the dialog is open, and the text hides its selection again after.
TEST_F(WorkbenchFormattingTest, TheFastFindsFindShowsWhileTheDialogIsOpen) {
  start();
  TextControl *box = openText("alpha beta alpha");
  bool shownInDialog = false;
  frmFindString::setRunner([&](frmFindString &w) {
    w.cboFindString->setEditText(QStringLiteral("beta"));
    w.cmdFind_Click();
    shownInDialog = box->selectionShownWhileInactive();
  });
  box->setSelStart(0);
  key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box->selStart(), 6);
  EXPECT_TRUE(shownInDialog);
  EXPECT_FALSE(box->selectionShownWhileInactive());
}

// Ctrl+Shift+F2 in the fast find's search box centres the dialog on the
// main window.
TEST_F(WorkbenchFormattingTest, CtrlShiftF2CentresTheFastFindOnTheMainWindow) {
  start();
  openText("alpha beta");
  frame->setGeometry(100, 80, 900, 600);
  QPoint before, after;
  // The dialog is the active window, as when it runs: the key is not the
  // main window's "Program window si&ze".
  frmWindowSize::setRunner([](frmWindowSize &) { ADD_FAILURE() << "the window size chooser opened"; });
  frmFindString::setRunner([&](frmFindString &w) {
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.move(0, 0);
    before = w.geometry().center();
    QTest::keyClick(w.cboFindString->lineEdit(), Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
    after = w.geometry().center();
  });
  key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  frmWindowSize::setRunner({});
  const QPoint centre = frame->geometry().center();
  EXPECT_NE(before, after);
  EXPECT_LE(std::abs(after.x() - centre.x()), 20);
}

TEST_F(WorkbenchFormattingTest, F6ShowsThePaletteOfTheSymbolListsWhichInsertsAndImportsATable) {
  frame->GLOBAL.settings.set(line::PaletteFontName, QStringLiteral("Serif"));
  start();
  TextControl *box = openText("ab");
  writeFile("SYMB_1.LST", ";; comment\r\n\xC2\xA7 section\r\n\xC2\xB6\r\n");
  writeFile("SYMB_2.LST", "x\r\ny\r\n");
  box->setSelStart(1);
  key(Qt::Key_F6, {});
  frmCustFont *p = frmCustFont::current();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->lstPhon->count(), 2);
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Serif  ( SYMB_1.LST; 2 symbols )"));
  p->lstPhon->item(0)->setSelected(true);
  p->lstPhon->item(1)->setSelected(true);
  p->cmdCopy->click();
  EXPECT_EQ(box->text(), QStringLiteral("a\u00a7\u00b6b"));
  EXPECT_TRUE(p->isVisible()) << "the palette stays open";
  QTest::keyClick(p->lstPhon, Qt::Key_F12);
  EXPECT_EQ(p->cmdSecondTable->text(), QStringLiteral("&First table (F12)"));
  EXPECT_EQ(p->lstPhon->count(), 2);
  p->cmdImportTable->click();
  QApplication::processEvents();
  EXPECT_TRUE(box->text().contains(QStringLiteral("x\ty\t")));
  EXPECT_EQ(frmCustFont::current(), nullptr) << "Import table closes the palette";
}

TEST_F(WorkbenchFormattingTest, CtrlUOpensTheSymbolTablesOnTheTextsFile) {
  const QString table = writeFile("symbols.rtf", "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\f0 \\'a7 and more\\par}");
  frame->GLOBAL.settings.set(432, table);
  start();
  openText("ab");
  int shown = 0;
  QString caption;
  frmSymbolTables::setRunner([&](frmSymbolTables &w) {
    ++shown;
    caption = w.windowTitle();
    w.reject();
  });
  key(Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(caption, QStringLiteral("symbols.rtf"));
}

TEST_F(WorkbenchFormattingTest, TheCustomAndDefaultFontWindowKeepsTheChosenFonts) {
  frame->GLOBAL.settings.set(line::CustomFontName, QStringLiteral("Serif"));
  frame->GLOBAL.settings.set(line::CustomFontSize, 12);
  start();
  openText("x");
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> { return QFont(QStringLiteral("Monospace"), 14); });
  QString before;
  frmFontsCustomDefault::setRunner([&before](frmFontsCustomDefault &w) {
    before = w.lblColour1->text();
    w.cmdDefault->click();
    w.chkDefaultResetFormatting->setChecked(true);
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_GetCustFont")));
  frmFontsCustomDefault::setRunner({});
  setFontDialog(nullptr);
  EXPECT_EQ(before, QStringLiteral("Serif -- 12"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::DefaultTextFontName), QStringLiteral("Monospace"));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::DefaultTextFontSize), 14);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::DefaultFontResetsFormatting), 1);
}

TEST(SymbolPalette, ListsTablesAndZoomSteps) {
  EXPECT_EQ(readSymbolList(";;c\r\n\xC2\xA7 word\r\n\xC2\xB6\r\n"), (QStringList{QStringLiteral("\u00a7"), QStringLiteral("\u00b6")}));
  EXPECT_EQ(readSymbolList("a\r\n\r\nb"), (QStringList{"a", "", "b"}));
  EXPECT_EQ(symbolTableText({"1", "2", "3", "4", "5", "6", "7", "8"}), QStringLiteral("1\t2\t3\t4\t5\t6\r\n7\t8\t"));
  EXPECT_EQ(zoomedPaletteSize(40, true), 40);
  EXPECT_EQ(zoomedPaletteSize(8, false), 8);
  EXPECT_EQ(zoomedPaletteSize(12, true), 14);
  EXPECT_EQ(zoomedPaletteSize(13, true), 13);
}

TEST_F(WorkbenchFormattingTest, APaletteWithoutItsListNamesTheFile) {
  frame->GLOBAL.settings.set(line::PaletteFontName, QStringLiteral("Serif"));
  start();
  openText("ab");
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_CustFont")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("SYMB_1.LST")));
  if (frmCustFont *p = frmCustFont::current()) p->close();
}

}  // namespace
}  // namespace vh::workbench::test
