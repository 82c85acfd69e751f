// The side bar through the main window's own entries: F7 shows it beside
// the boxes, Shift+F7 and Shift+Alt+F7 step its width, its rows run their
// commands on a double click, Enter or Space, and its keys move the focus.

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSet>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

#include "clip_viewer/test_snipwatch_window.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh::snipwatch {
namespace {

class SideBarTest : public SnipwatchWindowTest {
 protected:
  void TearDown() override {
    frm_RTF_HTM::setRunner({});
    SnipwatchWindowTest::TearDown();
  }
};

TEST_F(SideBarTest, F7ShowsThirteenRowsBesideTheBoxesAndHidesThemAgain) {
  frmSnipwatch &w = start();
  EXPECT_FALSE(w.iGridListBar->isVisible());
  const int boxLeft = w.rtfBox(1)->x();
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F7);
  ASSERT_TRUE(w.iGridListBar->isVisible());
  EXPECT_EQ(w.settings.number(line::ShowListBar), 1);
  ASSERT_EQ(w.iGridListBar->rowCount(), 13);
  QStringList captions;
  for (int r = 0; r < 13; ++r) captions << w.iGridListBar->item(r, 0)->text();
  EXPECT_EQ(captions, (QStringList{"Load text boxes", "Boxes/full screen", "Cumulative clipb.", "Save all boxes",
                                   "Save text box", "Clipboard", "Small Explorer", "Windows Explorer", "Your browser",
                                   "Topical notes", "Settings", "Goto desktop", "Exit program"}));
  // The boxes start right of the bar: L = bar width + 200.
  EXPECT_NEAR(pixelsToTwips(w.rtfBox(1)->x()), pixelsToTwips(w.iGridListBar->width()) + 200, 30);
  EXPECT_GT(w.rtfBox(1)->x(), boxLeft);
  EXPECT_EQ(w.lblListBar->width(), w.iGridListBar->width());
  w.toolButton("cmdToggleDockstrip")->click();
  EXPECT_FALSE(w.iGridListBar->isVisible());
  EXPECT_EQ(w.rtfBox(1)->x(), boxLeft);
}

TEST_F(SideBarTest, EveryRowIsInSightWithItsIconAtOneSize) {
  frmSnipwatch &w = start();
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F7);
  ASSERT_TRUE(w.iGridListBar->isVisible());
  for (const int height : {900, 620}) {  // roomy, and a small screen's work area
    SCOPED_TRACE(height);
    w.resize(w.width(), height);
    QCoreApplication::processEvents();
    QTableWidget *bar = w.iGridListBar;
    int rows = 0;
    for (int r = 0; r < bar->rowCount(); ++r) rows += bar->rowHeight(r);
    EXPECT_LE(rows, bar->viewport()->height());
    const QFontMetrics metrics(bar->font());
    EXPECT_GE(bar->rowHeight(0), bar->iconSize().height() + metrics.height());
    QSet<QSize> sizes;
    for (int r = 0; r < bar->rowCount(); ++r)
      for (const QSize &s : bar->item(r, 0)->icon().availableSizes()) sizes.insert(s);
    EXPECT_EQ(sizes.size(), 1);
  }
}

TEST_F(SideBarTest, EightWidthStepsReturnToTheStandardWidthWithItsMessage) {
  frmSnipwatch &w = start();
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F7);
  QList<int> widths;
  for (int i = 0; i < 7; ++i) {
    QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F7, Qt::ShiftModifier);
    widths << int(w.settings.number(line::ListBarWidthState));
  }
  EXPECT_EQ(widths, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_NEAR(pixelsToTwips(w.iGridListBar->width()), 2900, 15);
  // Shift+Alt+F7 in a box steps too; the eighth step is the standard width.
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(w.settings.number(line::ListBarWidthState), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QString::number(w.standardListBarWidth()) +
                                            " is the standard width of the Dockstrip.\r\n\r\n"
                                            "However, you may need to widen it if a vertical scroll bar is visible.");
  // A state out of range from an edited settings file is left alone.
  w.settings.set(line::ListBarWidthState, 9);
  w.ToggleDockstripWidth(1);
  EXPECT_EQ(w.settings.number(line::ListBarWidthState), 9);
}

// Over a row the pointer is the open hand: the program's own picture
// "HandOpen.ico" where it lies beside the program and can be read, else the
// style's hand, never an empty pointer drawn from a picture that is not one.
TEST_F(SideBarTest, ThePointerOverARowIsAnOpenHandWhateverLiesInTheProgramFolder) {
  frmSnipwatch &w = start();
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F7);
  ASSERT_TRUE(w.iGridListBar->isVisible());
  QImage hand(32, 32, QImage::Format_ARGB32);
  hand.fill(Qt::darkGreen);
  struct Case {
    const char *what;
    QByteArray file;  // empty: no file
    Qt::CursorShape shape;
  };
  QByteArray ico;
  {
    QBuffer buffer(&ico);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(hand.save(&buffer, "ICO"));
  }
  const QList<Case> cases = {
      {"no picture", {}, Qt::OpenHandCursor},
      {"a picture that is not one", "not an icon at all", Qt::OpenHandCursor},
      {"the program's own picture", ico, Qt::BitmapCursor},
  };
  int row = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(path("HandOpen.ico"));
    if (!c.file.isEmpty()) writeFile("HandOpen.ico", c.file);
    // Onto another row than last time, so that the mouse enters a cell.
    row = (row + 3) % kListBarRows;
    QTest::mouseMove(w.iGridListBar->viewport(), w.iGridListBar->visualItemRect(w.iGridListBar->item(row, 0)).center());
    QCoreApplication::processEvents();
    const QCursor cursor = w.iGridListBar->viewport()->cursor();
    EXPECT_EQ(cursor.shape(), c.shape);
    if (c.shape == Qt::BitmapCursor) EXPECT_FALSE(cursor.pixmap().isNull());
    EXPECT_EQ(w.iGridListBar->item(row, 0)->background().color(), QColor(255, 255, 247));
  }
}

TEST_F(SideBarTest, RowsRunTheirCommandsFromTheMouseAndTheKeys) {
  frmSnipwatch &w = start();
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F7);
  // Row 2 by Enter: the current box large.
  w.iGridListBar->setFocus();
  w.iGridListBar->setCurrentCell(1, 0);
  QTest::keyClick(w.iGridListBar, Qt::Key_Return);
  EXPECT_TRUE(w.LargeEditorFrame->isVisible());
  EXPECT_EQ(w.iGridListBar->currentRow(), 1);
  QTest::keyClick(w.iGridListBar, Qt::Key_Space);
  EXPECT_FALSE(w.LargeEditorFrame->isVisible());
  // Row 3 by a double click: the cumulative clipboard.
  const QRect row3 = w.iGridListBar->visualItemRect(w.iGridListBar->item(2, 0));
  QTest::mouseClick(w.iGridListBar->viewport(), Qt::LeftButton, {}, row3.center());
  QTest::mouseDClick(w.iGridListBar->viewport(), Qt::LeftButton, {}, row3.center());
  EXPECT_TRUE(w.CumulativeBoxFrame->isVisible());
  // Row 9 without a browser set names the setting.
  prompts().clear();
  w.RunListBarCommand(9);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Your browser"));
  // Row 10: the topical notes in the text window.
  int opened = 0;
  frm_RTF_HTM::setRunner([&opened](frm_RTF_HTM &) { ++opened; });
  w.RunListBarCommand(10);
  EXPECT_EQ(opened, 1);
  w.RunListBarCommand(0);  // below the last row: nothing
  // Row 13 ends the program through its exit; a cancel keeps it.
  w.BoxesAltered = 1;
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  w.iGridListBar->setCurrentCell(12, 0);
  QTest::keyClick(w.iGridListBar, Qt::Key_Return);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.iGridListBar->currentRow(), 12);
  prompts().queueAnswer(mb::No);
  w.RunListBarCommand(13);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(SideBarTest, AltXMovesTheFocusBetweenTheTextAndTheBar) {
  frmSnipwatch &w = start();
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F7);
  w.rtfBox(4)->setFocus();
  w.ListBarHasFocus = 1;
  QTest::keyClick(w.rtfBox(4)->editor(), Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(w.iGridListBar->hasFocus());
  QTest::keyClick(w.iGridListBar, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(w.rtfBox(4)->editor()->hasFocus());
}

}  // namespace
}  // namespace vh::snipwatch
