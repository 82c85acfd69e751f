// The main window's three screen modes as Ctrl+Shift+F3 steps through
// them: split, list only, tree only, and back to the split the user left.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>
#include <QTest>

#include "common/core/date_stamp_window.h"
#include "file_manager/main_window/drive_tree.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ScreenModesTest : public ShelverFixture {
 protected:
  void toggle(QWidget *from) {
    QTest::keyClick(from, Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
  }
};

TEST_F(ScreenModesTest, EachPressGoesToTheNextModeAndTheSplitComesBackAsItWasLeft) {
  start({root});
  window->splitter->setSizes({300, 600});
  QApplication::processEvents();
  const int splitTree = window->treeAllDrives->width();
  window->selectNames({"Jan3.rtf"});

  toggle(window->dirListView);  // list only
  EXPECT_EQ(window->ScreenMode, 1);
  EXPECT_FALSE(window->treeAllDrives->isVisible());
  EXPECT_TRUE(window->dirListView->isVisible());
  EXPECT_TRUE(window->dirListView->hasFocus());
  EXPECT_EQ(window->selectedNames(), QStringList{"Jan3.rtf"}) << "the selection stays";

  // A file made while the tree alone shows is in the list when it comes back.
  toggle(window->dirListView);  // tree only
  EXPECT_EQ(window->ScreenMode, 2);
  EXPECT_FALSE(window->dirListView->isVisible());
  EXPECT_TRUE(window->treeAllDrives->isVisible());
  EXPECT_TRUE(window->treeAllDrives->hasFocus());
  EXPECT_EQ(window->txtFullPath->text(), window->CurrentFolder);
  EXPECT_GT(window->treeAllDrives->width(), splitTree);
  run("&View file    ( SpaceBar )");
  EXPECT_EQ(messages(), QStringList{"Option only available when a list of files is visible."});
  QFile made(root + "/made_meanwhile.txt");
  ASSERT_TRUE(made.open(QIODevice::WriteOnly));
  made.close();

  toggle(window->treeAllDrives);  // split again
  EXPECT_EQ(window->ScreenMode, 0);
  EXPECT_TRUE(window->treeAllDrives->isVisible());
  EXPECT_TRUE(window->dirListView->isVisible());
  EXPECT_TRUE(window->dirListView->hasFocus());
  EXPECT_EQ(window->treeAllDrives->width(), splitTree);
  EXPECT_TRUE(names().contains("made_meanwhile.txt"));
}

// The list alone is as wide as the window: its columns take the new width
// (as Ctrl+Alt+W fits them), and the split's narrower width back.
TEST_F(ScreenModesTest, TheColumnsFollowTheListsWidthInEachMode) {
  start({root});
  window->splitter->setSizes({300, 600});
  QApplication::processEvents();
  // The name takes half the list's width (the other columns never less
  // than they need to be read).
  const auto name = [this] { return window->dirListView->columnWidth(0); };
  const auto half = [this] { return window->dirListView->viewport()->width() / 2.0; };
  toggle(window->dirListView);  // list only
  ASSERT_EQ(window->ScreenMode, 1);
  EXPECT_NEAR(name(), half(), 3);
  const int wide = name();
  toggle(window->dirListView);  // tree only
  toggle(window->treeAllDrives);  // split again
  ASSERT_EQ(window->ScreenMode, 0);
  EXPECT_NEAR(name(), half(), 3);
  EXPECT_LT(name(), wide);
}

// Alt+F9 shows the quick calendar with the tree alone on show too, from
// the tree, the path box and the drive list; the pattern box does nothing
// then, as it does with all its keys that need a list.  The menu entry
// needs the list.
TEST_F(ScreenModesTest, AltF9ShowsTheCalendarWithTheTreeAloneButNotFromThePatternBox) {
  start({root});
  int shown = 0;
  frmDateType::setRunner([&](frmDateType &) { ++shown; });
  toggle(window->dirListView);
  toggle(window->dirListView);  // tree only
  ASSERT_EQ(window->ScreenMode, 2);
  if (!window->filToolbar1->isVisible()) run("_ToolBar [Alt-T]");
  for (QWidget *control : {static_cast<QWidget *>(window->treeAllDrives), static_cast<QWidget *>(window->txtFullPath),
                           static_cast<QWidget *>(window->drvList)}) {
    shown = 0;
    prompts().messages.clear();
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F9, Qt::AltModifier);
    EXPECT_EQ(shown, 1) << control->metaObject()->className();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  }
  shown = 0;
  window->txtSearchSpec->setFocus();
  QTest::keyClick(window->txtSearchSpec, Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(shown, 0);
  prompts().messages.clear();
  run("&Quick calendar   ( Alt-F9 )");
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(messages(), QStringList{"Option only available when a list of files is visible."});
  // With the list on show every control has it.
  toggle(window->treeAllDrives);
  ASSERT_EQ(window->ScreenMode, 0);
  window->txtSearchSpec->setFocus();
  QTest::keyClick(window->txtSearchSpec, Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  frmDateType::setRunner({});
}

// The split the user left is the one the next start shows, also when the
// program ends with the list or the tree alone on show.
TEST_F(ScreenModesTest, TheSplitIsKeptAcrossARestartInEveryMode) {
  for (const int presses : {0, 1, 2}) {
    start({root});
    window->splitter->setSizes({300, 600});
    QApplication::processEvents();
    for (int i = 0; i < presses; ++i) toggle(window->dirListView);
    ASSERT_EQ(window->ScreenMode, presses);
    window->close();
    QApplication::processEvents();
    EXPECT_EQ(window->settings.number(line::SplitterLeft), 300) << presses;
    window.reset();
    Host::install(nullptr);
    host.reset();
    start({root});
    EXPECT_EQ(window->splitter->sizes().value(0), 300) << presses;
    window->close();
    QApplication::processEvents();
  }
}

// With the tree alone on show Backspace in the tree does nothing: no list
// would show the folder it went to.
TEST_F(ScreenModesTest, BackspaceInTheTreeGoesUpOnlyWhileAListIsShown) {
  start({root});
  toggle(window->dirListView);
  toggle(window->dirListView);
  ASSERT_EQ(window->ScreenMode, 2);
  window->treeAllDrives->setFocus();
  QTest::keyClick(window->treeAllDrives, Qt::Key_Backspace);
  EXPECT_EQ(window->txtFullPath->text(), root);
  EXPECT_EQ(window->CurrentFolder, root);
  toggle(window->treeAllDrives);
  ASSERT_EQ(window->ScreenMode, 0);
  window->treeAllDrives->setFocus();
  QTest::keyClick(window->treeAllDrives, Qt::Key_Backspace);
  EXPECT_EQ(window->txtFullPath->text(), QFileInfo(root).path());
}

}  // namespace
}  // namespace vh::shelver
