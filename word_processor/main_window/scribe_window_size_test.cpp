// The main window's "Program window size" and the document window's image
// at the caret, driven through the program's own menu and keys.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/file_load.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {

class ScribeWindowSizeTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmWindowSize::setRunner({});
    frmGetFileFromTree::setRunner({});
    ScribeTest::TearDown();
  }
  QAction *command(const char *name) const {
    for (QAction *a : main->findChildren<QAction *>())
      if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
  }
};

TEST_F(ScribeWindowSizeTest, APercentageWithMaxHeightSizesTheFrameAndCentresTheText) {
  start();
  LoadTextFiles(writeFile(QStringLiteral("page.txt"), "a page of text"));
  ASSERT_NE(active(), nullptr);
  TextControl *tx = active()->TXTextControl1;
  tx->setViewMode(TextControl::NormalView);
  tx->setZoomFactor(100);
  // A narrow page (two inches of text), so that it fits a small screen.
  tx->setPageWidth(4320);
  tx->setPageMarginL(720);
  tx->setPageMarginR(720);
  QAction *size = command("mnuWindow_ScreenSize");
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->text(), QStringLiteral("Program window si&ze"));
  EXPECT_EQ(size->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F2")));

  int placements = 0, percents = 0;
  frmWindowSize::setRunner([&](frmWindowSize &w) {
    placements = w.lstPosition->count();
    percents = w.lstSize->count();
    ASSERT_NE(w.chkMaxHeight, nullptr);
    EXPECT_EQ(w.chkMaxHeight->text(), QStringLiteral("Always use max. height"));
    EXPECT_EQ(w.chkCentreText->text(), QStringLiteral("Also centre text"));
    EXPECT_EQ(w.lstSize->item(6)->text(), QStringLiteral("  85%"));
    w.lstSize->setCurrentRow(6);
    w.chkMaxHeight->setChecked(true);
    w.chkCentreText->setChecked(true);
    w.cmdSize->click();
  });
  size->trigger();
  EXPECT_EQ(placements, 7);
  EXPECT_EQ(percents, 9);
  const std::optional<TwipsRect> area = workAreaOf(main.get());
  ASSERT_TRUE(area);
  const TwipsRect now = placementOf(main.get());
  EXPECT_NEAR(now.width, area->width * 85 / 100, 30);
  EXPECT_NEAR(now.height, area->height, 30);
  // The column (page less its margins) stands in the middle of the window.
  const int column = twipsToPixels(tx->pageWidth() - tx->pageMarginL() - tx->pageMarginR());
  EXPECT_NEAR(tx->x(), (active()->width() - column) / 2, 2);
  EXPECT_EQ(G().settings.number(line::TextLeftOffset), pixelsToTwips(tx->x()));

  // The next opening shows the choices made; a placement ignores the boxes'
  // percentage and keeps the frame's size when centring it.
  frmWindowSize::setRunner([&](frmWindowSize &w) {
    EXPECT_EQ(w.lstSize->currentRow(), 6);
    EXPECT_TRUE(w.chkMaxHeight->isChecked());
    w.lstPosition->setCurrentRow(5);  // " Centre on screen"
    w.cmdPosition->click();
  });
  size->trigger();
  EXPECT_NEAR(placementOf(main.get()).width, now.width, 30);
}

// The size step and the two text boxes are the user's settings: the
// chooser opens with the values read at start-up and leaves its choice in
// them for the exit to write.
TEST_F(ScribeWindowSizeTest, TheChoicesOfTheSizeChooserAreKeptInTheSettings) {
  start();
  LoadTextFiles(writeFile(QStringLiteral("page.txt"), "a page of text"));
  ScribeSettings &s = G().settings;
  s.set(597, 3);
  s.set(879, 1);
  s.set(880, 0);
  int row = -1;
  bool maxHeight = false, centre = true;
  frmWindowSize::setRunner([&](frmWindowSize &w) {
    row = w.lstSize->currentRow();
    maxHeight = w.chkMaxHeight->isChecked();
    centre = w.chkCentreText->isChecked();
    w.lstSize->setCurrentRow(5);
    w.chkMaxHeight->setChecked(false);
    w.chkCentreText->setChecked(true);
    w.cmdSize->click();
  });
  QAction *size = command("mnuWindow_ScreenSize");
  ASSERT_NE(size, nullptr);
  size->trigger();
  EXPECT_EQ(row, 3);
  EXPECT_TRUE(maxHeight);
  EXPECT_FALSE(centre);
  EXPECT_EQ(s.number(597), 5);
  EXPECT_EQ(s.number(879), 0);
  EXPECT_EQ(s.number(880), 1);
}

// A placement sizes and places the whole window, its frame and title bar
// included, inside the work area.
TEST_F(ScribeWindowSizeTest, AHalfOfTheScreenHoldsTheWholeWindowTitleBarIncluded) {
  start();
  main->show();
  QApplication::processEvents();
  ASSERT_NE(main->frameGeometry(), main->geometry()) << "the window has a frame";
  const QRect area = main->screen()->availableGeometry();
  const struct {
    int row;  // of the chooser's placements
    QRect wanted;
  } cases[] = {
      {0, area},
      {2, QRect(area.left(), area.top(), area.width(), area.height() / 2)},
      {4, QRect(area.left(), area.top() + area.height() / 2, area.width(), area.height() - area.height() / 2)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.row);
    frmWindowSize::setRunner([&](frmWindowSize &w) {
      w.lstPosition->setCurrentRow(c.row);
      w.cmdPosition->click();
    });
    QTest::keyClick(main.get(), Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    const QRect frame = main->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_NEAR(frame.left(), c.wanted.left(), 1);
    EXPECT_NEAR(frame.top(), c.wanted.top(), 1);
    EXPECT_NEAR(frame.width(), c.wanted.width(), 2);
    EXPECT_NEAR(frame.height(), c.wanted.height(), 2);
  }
}

TEST_F(ScribeWindowSizeTest, CtrlAltIPutsAnImageFileAtTheCaretAndKeepsItsFolder) {
  start();
  LoadTextFiles(writeFile(QStringLiteral("page.txt"), "ab"));
  ASSERT_NE(active(), nullptr);
  QDir().mkpath(path(QStringLiteral("pictures")));
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QString picture = path(QStringLiteral("pictures/p.png"));
  ASSERT_TRUE(image.save(picture));
  QString title;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    title = p.windowTitle();
    Host::current().setValue(QStringLiteral("PickerFilePath"), picture);
    Host::current().DialogResult = 1;
  });
  TextControl *tx = active()->TXTextControl1;
  tx->setSelStart(1);
  QTest::keyClick(tx->editor(), Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(title, QStringLiteral("Select image to insert"));
  EXPECT_EQ(tx->textLength(), 3);
  EXPECT_EQ(tx->text().at(0), QChar('a'));
  EXPECT_EQ(tx->text().at(2), QChar('b'));
  EXPECT_EQ(G().settings.text(line::ImageFolder), path(QStringLiteral("pictures")));

  // Nothing chosen: nothing inserted.
  frmGetFileFromTree::setRunner([](frmGetFileFromTree &p) { p.Cancel(); });
  QTest::keyClick(tx->editor(), Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(tx->textLength(), 3);
}

}  // namespace
}  // namespace vh::scribe::test
