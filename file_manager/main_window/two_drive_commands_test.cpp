// The two-drive display as the main window opens it: its panes on the
// saved folders or the main window's, the main menus off meanwhile, and a
// layout that never moves the active pane.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/brief_help.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/platform/system/drives.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/main_window/two_drive_commands.h"
#include "file_manager/two_drive/double_window.h"

namespace vh::shelver {
namespace {

TEST(DoubleLayout, TheBarWidthSplitAndTreeStepsFollowTheSettings) {
  DoubleLayoutInput in;
  in.windowHeight = 9000;
  in.innerWidth = 14000;
  in.innerHeight = 8400;
  in.stripHeight = 450;
  in.listBarWidthMode = 7;
  EXPECT_EQ(arrangeDoublePanes(in).listBar.width(), 2900 + 120);
  in.listBarWidthMode = 0;
  in.listBarColumn = 1500;
  EXPECT_EQ(arrangeDoublePanes(in).listBar.width(), 1620);
  in.listBarWidthMode = 1;
  const DoubleLayout stacked = arrangeDoublePanes(in);
  EXPECT_EQ(stacked.top.pane.left(), stacked.bottom.pane.left());
  EXPECT_LT(stacked.top.pane.top(), stacked.bottom.pane.top());
  in.sideBySide = 1;
  const DoubleLayout beside = arrangeDoublePanes(in);
  EXPECT_EQ(beside.top.pane.top(), beside.bottom.pane.top());
  EXPECT_LT(beside.top.pane.left(), beside.bottom.pane.left());
  in.sideBySide = 0;
  EXPECT_EQ(arrangeDoublePanes(in).top.pane, stacked.top.pane);
  // Six steps of the tree width give the first back.
  int mode = 0;
  for (int i = 0; i < 6; ++i) mode = nextTreeWidthMode(mode);
  EXPECT_EQ(mode, 0);
  in.treeWidthMode = 0;
  EXPECT_EQ(arrangeDoublePanes(in).treeWidth, stacked.top.pane.width() / 2);
  in.treeWidthMode = 3;
  EXPECT_EQ(arrangeDoublePanes(in).treeWidth, stacked.top.pane.width() / 4);
  EXPECT_EQ(doublePatterns().size(), 11);
}

class TwoDriveTest : public ShelverFixture {
 protected:
  void TearDown() override {
    frmDouble::setRunner({});
    frmFoldersToday::setRunner({});
    ShelverFixture::TearDown();
  }
  void startWithTwoDrives() {
    start({root});
    installTwoDriveCommands(*window);
  }
  bool menuEnabled(const char *caption) const {
    for (QAction *a : window->menuBar()->actions())
      if (a->text() == QLatin1String(caption)) return a->isEnabled();
    return false;
  }
};

TEST_F(TwoDriveTest, F6OpensBothPanesAndTheMenusComeBackWhenItCloses) {
  startWithTwoDrives();
  QDir().mkpath(path("other"));
  window->settings.set(133, path("gone away"));
  window->settings.set(126, path("other"));
  QDir::setCurrent(root);
  QString top, bottom, topBox;
  int open = -1;
  bool fileMenu = true, copyMenu = true, helpMenu = false;
  QStringList bottomNames;
  frmDouble::setRunner([&](frmDouble &w) {
    w.show();
    QApplication::processEvents();
    open = TwoDriveDisplayOpen();
    fileMenu = menuEnabled("&File");
    copyMenu = menuEnabled("&Copy");
    helpMenu = menuEnabled("&Help");
    top = w.pane1.folder;
    topBox = w.pane1.txtFullPath->text();
    bottom = w.pane2.folder;
    writeFile("other/a.txt", "a");
    w.SetTreePath2(path("other"));
    bottomNames = w.listedNames(2);
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F6);
  EXPECT_EQ(open, 1);
  EXPECT_FALSE(fileMenu);
  EXPECT_FALSE(copyMenu);
  EXPECT_TRUE(helpMenu);
  // A saved folder that is gone gives way to the current one, written back.
  EXPECT_EQ(top, root);
  EXPECT_EQ(topBox, root);
  EXPECT_EQ(bottom, path("other"));
  EXPECT_EQ(bottomNames, QStringList{"a.txt"});
  EXPECT_EQ(TwoDriveDisplayOpen(), 0);
  EXPECT_TRUE(menuEnabled("&File"));
  EXPECT_TRUE(menuEnabled("Bac&kup"));
  EXPECT_EQ(window->settings.text(133), root);
  EXPECT_EQ(window->settings.text(126), path("other"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(TwoDriveTest, AResizeKeepsTheActivePaneAndSplitStepsComeBack) {
  startWithTwoDrives();
  int afterResize = 0;
  QRect first, again;
  frmDouble::setRunner([&](frmDouble &w) {
    w.show();
    QApplication::processEvents();
    w.ActivateBottomPane();
    w.resize(w.width() + 40, w.height() + 30);
    QApplication::processEvents();
    afterResize = ActivePane();
    first = w.layoutShown().bottom.pane;
    w.ToggleScreenSplit();
    w.ToggleScreenSplit();
    again = w.layoutShown().bottom.pane;
    w.close();
  });
  window->action(QStringLiteral("Two drive display"))->trigger();
  EXPECT_EQ(afterResize, 2) << "the next copy must run from the pane the labels show";
  EXPECT_EQ(first, again);
}

TEST_F(TwoDriveTest, ShiftAltF6StartsTheTopPaneOnTheMainWindowsFolderAndASecondOpeningDoesNothing) {
  startWithTwoDrives();
  QDir().mkpath(path("other"));
  window->settings.set(133, path("other"));
  QString top;
  int runs = 0;
  frmDouble::setRunner([&](frmDouble &w) {
    ++runs;
    top = w.pane1.folder;
    // Asked again while open: nothing.
    OpenTwoDriveDisplay(*window, false);
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F6, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(top, root);
}


TEST_F(TwoDriveTest, TheHelpMenuOpensTheBriefHelpOverTheWindowAndTheBarHasNoRowForIt) {
  startWithTwoDrives();
  QStringList rows;
  QWidget *briefParent = nullptr;
  frmBriefHelp::setRunner([&](frmBriefHelp &b) {
    rows << QString::number(b.List1->count());
    briefParent = b.parentWidget();
    b.Exit();
  });
  QWidget *shown = nullptr;
  frmDouble::setRunner([&](frmDouble &w) {
    w.show();
    QApplication::processEvents();
    shown = &w;
    EXPECT_TRUE(w.iGridListBar->findItems("Brief help", Qt::MatchExactly).isEmpty());
    QAction *help = w.findChild<QAction *>("mnuHelp");
    ASSERT_NE(help, nullptr);
    help->trigger();
    w.close();
  });
  window->action(QStringLiteral("Two drive display"))->trigger();
  frmBriefHelp::setRunner({});
  EXPECT_EQ(rows, QStringList{"10"}) << "the file manager's ten entries";
  EXPECT_EQ(briefParent, shown);
  EXPECT_TRUE(prompts().messages.isEmpty()) << "no not-available text";
}

// Ctrl+Alt+U in a pane opens the Unicode file names window; a text its
// text window hands on for editing ("&Edit file" closes the window) opens.
TEST_F(TwoDriveTest, CtrlAltUInAPaneOpensTheTextTheUnicodeWindowHandsOnForEditing) {
  startWithTwoDrives();
  writeFile("notes.txt", "words");
  int shown = 0;
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &) {
    ++shown;
    Host::current().setValue("EditFileRequest", 2);
    Host::current().setValue("TextWindowFile", path("notes.txt"));
  });
  frmDouble::setRunner([&](frmDouble &w) {
    w.show();
    QApplication::processEvents();
    w.pane1.ListView->setFocus();
    QTest::keyClick(w.pane1.ListView, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F6);
  frmUnicodeFiles::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(viewed, QStringList{path("notes.txt")});
  EXPECT_EQ(Host::current().value("EditFileRequest").toInt(), 0);
}

// A line of today's folders kept in Windows form is the folder the drive
// table puts there, and a folder removed while the window was open is said
// so, as from the main window.
TEST_F(TwoDriveTest, TodaysFoldersTakeTheActivePaneToTheFolderTheLineNames) {
  QList<Drive> drives = fakeDrives("C");
  setDriveTableOverride(drives);
  const QString c = drives[0].root;
  QDir().mkpath(c + "/Arbeit Jörg");
  QDir().mkpath(path("soon gone"));
  startWithTwoDrives();
  window->settings.set(133, root);
  window->settings.set(126, root);
  writeFile("today.lst", QStringLiteral("C:\\Arbeit Jörg\r\n%1\r\n").arg(path("soon gone")).toUtf8());
  window->settings.lines().setValue(831, path("today.lst"));
  int line = 0;
  frmFoldersToday::setRunner([&](frmFoldersToday &t) {
    t.show();
    t.lstFoldersToday->setCurrentRow(line);
    if (line == 1) QDir(path("soon gone")).removeRecursively();
    t.GotoFolder();
  });
  QStringList reached;
  frmDouble::setRunner([&](frmDouble &w) {
    w.show();
    for (line = 0; line < 2; ++line) {
      QAction *today = nullptr;
      for (QAction *a : w.findChildren<QAction *>())
        if (a->objectName() == QLatin1String("mnuTodaysFolders")) today = a;
      ASSERT_NE(today, nullptr);
      today->trigger();
      reached << w.activePane().folder;
    }
    w.close();
  });
  window->action(QStringLiteral("Two drive display"))->trigger();
  ASSERT_EQ(reached.size(), 2);
  EXPECT_EQ(reached[0], c + "/Arbeit Jörg");
  EXPECT_EQ(reached[1], c + "/Arbeit Jörg") << "the pane stays where it was";
  ASSERT_EQ(prompts().messages.size(), 1U);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("soon gone"))) << qPrintable(prompts().messages[0].text);
}

}  // namespace
}  // namespace vh::shelver
