// The side bar and the arrangement of the main window's panes, driven
// through the window's own menu items, keys and mouse.

#include <QAction>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/ask_to_leave.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/units.h"
#include "common/testing/program_folder_fixture.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_main_window.h"
#include "find_files/test_hunter.h"

namespace vh::hunter {
namespace {

class SideBarTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ASSERT_TRUE(test::makeFile(path("tree/notes.txt"), 5, QDateTime::currentDateTime()));
    frmAskToLeave::setRunner([](frmAskToLeave &a) { a.cmdNo->click(); });
    setRunningCopyActivator([](const QString &) { return false; });
    setProgramStarter([this](const ProgramStart &s) {
      started << QFileInfo(s.program).fileName();
      return true;
    });
  }
  void TearDown() override {
    frmAskToLeave::setRunner({});
    setRunningCopyActivator({});
    setProgramStarter({});
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  void start(frmHunter &w, const QMap<int, QString> &lines) {
    writeFile("VH_Hunter.ini", test::settingsFileBytes(lines));
    host = std::make_unique<HunterHost>(w);
    Host::install(host.get());
    w.startUp({path("tree")});
    w.resize(1200, 760);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(20);
  }
  std::unique_ptr<HunterHost> host;
  QStringList started;
};

TEST_F(SideBarTest, EveryRowHasAPictureOfThirtyTwoPixelsAboveItsText) {
  frmHunter w;
  start(w, {{line::SideBarShown, "1"}});
  ASSERT_EQ(w.iGridListBar->count(), kSideBarRows);
  for (int r = 0; r < kSideBarRows; ++r) {
    const QListWidgetItem *item = w.iGridListBar->item(r);
    EXPECT_EQ(item->text(), sideBarEntries()[r]);
    EXPECT_EQ(item->icon().pixmap(QSize(32, 32)).size(), QSize(32, 32)) << r;
    EXPECT_EQ(item->sizeHint().height(), 64);
  }
  EXPECT_EQ(w.iGridListBar->currentRow(), 0) << "row 1 current";
}

TEST_F(SideBarTest, TheWidthStepsThroughItsTableFromTheMenuAndTheKeys) {
  frmHunter w;
  start(w, {{line::SideBarShown, "1"}, {line::SideBarStep, "6"}});
  EXPECT_EQ(w.iGridListBar->width(), twipsToPixels(2750));
  w.action("mnuSideBarWidth")->trigger();
  EXPECT_EQ(w.settings().number(line::SideBarStep), 7);
  EXPECT_EQ(w.iGridListBar->width(), twipsToPixels(2900));
  EXPECT_EQ(w.lblListBar->width(), w.iGridListBar->width());
  // From 7 back to the grid's own column.
  w.TreeView1->setFocus();
  QTest::keyClick(w.TreeView1, Qt::Key_F7, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.settings().number(line::SideBarStep), 0);
  EXPECT_EQ(w.iGridListBar->width(), kSideBarColumnPixels);
  EXPECT_GT(w.TreeView1->x(), w.iGridListBar->width());
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.settings().number(line::SideBarStep), 1);
  EXPECT_EQ(w.iGridListBar->width(), twipsToPixels(2000));
}

TEST_F(SideBarTest, TheHoveredRowIsLitUntilTheMouseLeavesTheRows) {
  frmHunter w;
  start(w, {{line::SideBarShown, "1"}});
  QWidget *grid = w.iGridListBar->viewport();
  const QRect second = w.iGridListBar->visualItemRect(w.iGridListBar->item(1));
  QTest::mouseMove(grid, second.center());
  QMouseEvent move(QEvent::MouseMove, second.center(), grid->mapToGlobal(second.center()), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(grid, &move);
  Q_EMIT w.iGridListBar->itemEntered(w.iGridListBar->item(1));
  EXPECT_EQ(w.iGridListBar->item(1)->background().color(), QColor(255, 255, 247));
  EXPECT_EQ(w.iGridListBar->item(1)->foreground().color(), QColor(Qt::black));
  // Below the last row the bar is empty: no row stays lit.
  const QRect last = w.iGridListBar->visualItemRect(w.iGridListBar->item(kSideBarRows - 1));
  const QPoint below(last.center().x(), std::min(grid->height() - 2, last.bottom() + 10));
  ASSERT_EQ(w.iGridListBar->itemAt(below), nullptr);
  QMouseEvent off(QEvent::MouseMove, below, grid->mapToGlobal(below), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(grid, &off);
  EXPECT_EQ(w.iGridListBar->item(1)->foreground().color(), QColor(Qt::white));
  EXPECT_EQ(w.iGridListBar->item(1)->background().style(), Qt::NoBrush);
}

TEST_F(SideBarTest, EnterAndSpaceRunTheCurrentRowAndTheRowStaysCurrent) {
  writeFile("VH_Seeker/VH_Seeker", "");
  writeFile("VH_Workbench/VH_Workbench", "");
  frmHunter w;
  start(w, {{line::SideBarShown, "1"}});
  w.iGridListBar->setFocus();
  w.iGridListBar->setCurrentRow(3);  // "Find Text"
  QTest::keyClick(w.iGridListBar, Qt::Key_Return);
  EXPECT_EQ(started, QStringList({"VH_Seeker"}));
  EXPECT_EQ(w.iGridListBar->currentRow(), 3);
  QTest::keyClick(w.iGridListBar, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(started, QStringList({"VH_Seeker", "VH_Workbench"}));
  // The last row leaves the program after the question ("No" here).
  w.iGridListBar->setCurrentRow(7);
  QTest::keyClick(w.iGridListBar, Qt::Key_Space);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(SideBarTest, DockstripHidesTheBarAndThePanesMoveLeft) {
  frmHunter w;
  start(w, {{line::SideBarShown, "1"}});
  const int treeLeftWithBar = w.TreeView1->x();
  w.action("mnuDockstrip")->trigger();
  EXPECT_EQ(w.settings().number(line::SideBarShown), 0);
  EXPECT_FALSE(w.iGridListBar->isVisible());
  EXPECT_FALSE(w.lblListBar->isVisible());
  EXPECT_EQ(w.TreeView1->x(), twipsToPixels(120));
  EXPECT_LT(w.TreeView1->x(), treeLeftWithBar);
}

// The width of a hidden bar would change nothing to be seen: the command
// is greyed and its key leaves the width alone until the bar shows again.
TEST_F(SideBarTest, TheWidthCommandIsGreyedWhileTheBarIsHidden) {
  frmHunter w;
  start(w, {{line::SideBarShown, "0"}, {line::SideBarStep, "2"}});
  EXPECT_FALSE(w.action("mnuSideBarWidth")->isEnabled());
  w.TreeView1->setFocus();
  QTest::keyClick(w.TreeView1, Qt::Key_F7, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.settings().number(line::SideBarStep), 2);
  w.action("mnuDockstrip")->trigger();
  EXPECT_TRUE(w.action("mnuSideBarWidth")->isEnabled());
  w.action("mnuSideBarWidth")->trigger();
  EXPECT_EQ(w.settings().number(line::SideBarStep), 3);
  w.action("mnuDockstrip")->trigger();
  EXPECT_FALSE(w.action("mnuSideBarWidth")->isEnabled());
}

TEST_F(SideBarTest, TheTreeTakesTheDisplayColourThroughItsOwnRoutine) {
  frmHunter w;
  start(w, {{line::DisplayBackColour, QString::number(0xE0F0FF)}});
  const QColor expected = colourFromValue(0xE0F0FF);
  EXPECT_EQ(w.TreeView1->palette().color(QPalette::Base), expected);
  EXPECT_EQ(w.ListView1->palette().color(QPalette::Base), expected);
  w.SetTreeBackColour(QColor(10, 20, 30));
  EXPECT_EQ(w.TreeView1->palette().color(QPalette::Base), QColor(10, 20, 30));
}

}  // namespace
}  // namespace vh::hunter
