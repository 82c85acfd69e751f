// The directory lister's file commands as VH_Cabinet's users reach them
// from "&Directory lister": copy and move through the real copy and move
// window (with its overwrite question and the favourite locations), rename
// and duplicate through the name windows, and delete to the Recycle Bin.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QUrl>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/folder_tree.h"
#include "common/core/launcher.h"
#include "common/platform/system/units.h"
#include "common/core/name_dialogs.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/folder_op_notice.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/core/window_placement.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class ListerFileCommandsTest : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    savedData_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", path("data").toUtf8());
  }
  void TearDown() override {
    frmCopyMove::setRunner(nullptr);
    frmAskCopyMove::setRunner(nullptr);
    frmRenFile::setRunner(nullptr);
    frmDupFile::setRunner(nullptr);
    frmFavouriteLocations::setRunner(nullptr);
    frmFoldersToday::setRunner(nullptr);
    frmFolderOpNotify::setRunner(nullptr);
    qputenv("XDG_DATA_HOME", savedData_);
    CabinetTest::TearDown();
  }
  // The lister opened from its menu item in `folder`, `act` run in it.
  void inLister(const QString &folder, const std::function<void(frmGetFileFromTree &)> &act) {
    listerOn(path(folder), act);
  }
  static void selectNames(frmGetFileFromTree &w, const QStringList &names) {
    w.ListView1->clearSelection();
    for (int row = 0; row < w.ListItems->topLevelItemCount(); ++row) {
      QTreeWidgetItem *item = w.ListItems->topLevelItem(row);
      if (names.contains(item->text(0))) {
        item->setSelected(true);
        w.ListItems->setCurrentItem(item, 0, QItemSelectionModel::Select);
      }
    }
  }
  // The copy and move window aims at `target` and runs.
  void copyMoveInto(const QString &target) {
    frmCopyMove::setRunner([this, target](frmCopyMove &w) {
      w.SetTreePath(path(target));
      // As a click on the folder in the tree names it in the target box.
      w.txtFullPath->setText(path(target));
      ran = w.CopyOrMoveMarkedFiles();
    });
  }
  bool ran = false;

 private:
  QByteArray savedData_;
};

TEST_F(ListerFileCommandsTest, CopyAndMoveGoThroughTheCopyAndMoveWindow) {
  writeFile("src/a.txt", "alpha");
  writeFile("src/b.txt", "beta");
  writeFile("src/c.txt", "gamma");
  QDir(folder()).mkpath("dst");
  QDir(folder()).mkpath("moved");
  start();
  copyMoveInto("dst");
  inLister("src", [](frmGetFileFromTree &w) {
    selectNames(w, {"a.txt", "b.txt"});
    QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(readFile("dst/a.txt"), "alpha");
  EXPECT_EQ(readFile("dst/b.txt"), "beta");
  EXPECT_TRUE(QFile::exists(path("src/a.txt")));

  ran = false;
  copyMoveInto("moved");
  inLister("src", [](frmGetFileFromTree &w) {
    selectNames(w, {"c.txt"});
    QTest::keyClick(w.ListView1, Qt::Key_X, Qt::ControlModifier);
    // The lister shows its folder again after a move.
    EXPECT_EQ(w.listedNames(), (QStringList{"a.txt", "b.txt"}));
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(readFile("moved/c.txt"), "gamma");
  EXPECT_FALSE(QFile::exists(path("src/c.txt")));
}

// The copy and move window in the lister's form: its menu bar, its
// picture buttons, the folders alone; "&Source" explores the folder the
// files come from, "&Target" the folder the tree shows.
TEST_F(ListerFileCommandsTest, TheCopyAndMoveWindowInTheListersForm) {
  writeFile("src/a.txt", "alpha");
  QDir(folder()).mkpath("dst");
  start();
  QList<QUrl> opened;
  setUrlOpener([&opened](const QUrl &u) {
    opened << u;
    return true;
  });
  QStringList menu, tips;
  bool filePane = true, todays = true;
  int width = 0, height = 0;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    ASSERT_TRUE(w.menuBar);
    // The whole window, frame included, whether or not an earlier window
    // made the frame known.
    const TwipsRect place = placementOf(&w);
    width = place.width;
    height = place.height;
    for (QAction *a : w.menuBar->actions()) menu << a->text();
    tips << w.cmdExploreSource->toolTip() << w.cmdExploreTarget->toolTip() << w.cmdFavLocs->toolTip();
    filePane = w.filList->isVisibleTo(&w);
    todays = w.cmdTodaysFolders->isVisibleTo(&w);
    w.SetTreePath(path("dst"));
    w.menuBar->actions()[3]->trigger();  // "&Source"
    w.menuBar->actions()[4]->trigger();  // "&Target"
  });
  inLister("src", [](frmGetFileFromTree &w) {
    selectNames(w, {"a.txt"});
    QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  });
  setUrlOpener({});
  EXPECT_EQ(menu, (QStringList{"E&xit", "&Delete", "&New folder", "&Source", "&Target", "&Get from target list",
                               "&Proceed"}));
  EXPECT_EQ(tips, (QStringList{"Explore source folder", "Explore target folder", "Get target folder from list"}));
  EXPECT_FALSE(filePane);
  EXPECT_FALSE(todays);
  // Never placed before: its least size on opening (the test screen holds it).
  EXPECT_GE(width, 6600);
  EXPECT_GE(height, 8130);
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(QDir::cleanPath(opened[0].toLocalFile()), path("src"));
  EXPECT_EQ(QDir::cleanPath(opened[1].toLocalFile()), path("dst"));
}

// At its opening size the lister's form shows its whole menu bar, with no
// overflow button hiding "&Proceed"; its buttons are pictures told by
// their tips, and Ok is the default button: Enter in a typed path line
// copies, Enter on another button runs that button.
TEST_F(ListerFileCommandsTest, TheCopyWindowShowsItsWholeMenuAndEnterInThePathLineCopies) {
  writeFile("src/a.txt", "alpha");
  QDir(folder()).mkpath("dst");
  start();
  bool overflow = true, okIsDefault = false, copiedEarly = true;
  QStringList captions, tips;
  QList<QUrl> opened, explored;
  setUrlOpener([&opened](const QUrl &u) {
    opened << u;
    return true;
  });
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    const QWidget *more = w.menuBar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button"));
    overflow = more && more->isVisible();
    for (QPushButton *b : {w.cmdOk, w.cmdCancel, w.cmdNewDir, w.cmdDelDir, w.cmdFavLocs}) {
      captions << b->text();
      tips << b->toolTip();
    }
    okIsDefault = w.cmdOk->isDefault();
    w.txtFullPath->setText(path("dst"));
    w.SetTreePath(path("dst"));
    // Enter on another button runs that button, not the pass.
    w.cmdExploreTarget->setFocus();
    QTest::keyClick(w.cmdExploreTarget, Qt::Key_Return);
    copiedEarly = QFile::exists(path("dst/a.txt"));
    explored = opened;
    // Back in the path line, Enter is Ok's again.
    w.txtFullPath->setFocus();
    QTest::keyClick(w.txtFullPath, Qt::Key_Return);
  });
  inLister("src", [](frmGetFileFromTree &w) {
    selectNames(w, {"a.txt"});
    QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  });
  EXPECT_FALSE(overflow);
  EXPECT_EQ(captions, QStringList(5, QString()));
  EXPECT_EQ(tips, (QStringList{"Proceed", "Exit", "New folder", "Delete folder", "Get target folder from list"}));
  setUrlOpener({});
  EXPECT_TRUE(okIsDefault);
  EXPECT_FALSE(copiedEarly);
  ASSERT_EQ(explored.size(), 1);
  EXPECT_EQ(QDir::cleanPath(explored[0].toLocalFile()), path("dst"));
  EXPECT_EQ(readFile("dst/a.txt"), "alpha");
}

// The name windows' width is settings line 136: a kept 8000 twips opens
// the duplicate window at its least 8565 and the rename-folder window at
// 8000; a wider window is kept for the next one.
TEST_F(ListerFileCommandsTest, TheNameWindowsShareTheWidthOfLine136) {
  writeFile("ops/sub/a.txt", "alpha");
  startWith({{line::NameDialogWidth, "8000"}});
  int dupWidth = 0, dirWidth = 0;
  frmDupFile::setRunner([&](frmDupFile &w) {
    dupWidth = pixelsToTwips(w.width());
    w.show();  // as the user drags it wider
    w.resize(twipsToPixels(10500), w.height());
    QCoreApplication::processEvents();
    w.reject();
  });
  frmRenDir::setRunner([&](frmRenDir &w) {
    dirWidth = pixelsToTwips(w.width());
    w.reject();
  });
  inLister("ops/sub", [](frmGetFileFromTree &w) {
    selectNames(w, {"a.txt"});
    w.findChild<QAction *>("mnuEdit_Duplicate")->trigger();
  });
  EXPECT_NEAR(dupWidth, 8565, 30);
  EXPECT_NEAR(frame->settings.number(line::NameDialogWidth), 10500, 30);
  startWith({{line::NameDialogWidth, "8000"}});
  inLister("ops/sub", [](frmGetFileFromTree &w) { w.findChild<QAction *>("mnuRenameDir")->trigger(); });
  EXPECT_NEAR(dirWidth, 8000, 30);
  frmRenDir::setRunner(nullptr);
}

// A marked file that vanishes before the pass reaches it (another program
// deleted it, a drive went away) is named in the summary; the others are
// copied and the move keeps nothing it did not copy.
TEST_F(ListerFileCommandsTest, AFileGoneBeforeItsCopyIsNamedAndTheRestCopied) {
  writeFile("src/a.txt", "alpha");
  writeFile("src/b.txt", "beta");
  writeFile("src/c.txt", "gamma");
  QDir(folder()).mkpath("dst");
  start();
  frmCopyMove::setRunner([this](frmCopyMove &w) {
    w.SetTreePath(path("dst"));
    w.txtFullPath->setText(path("dst"));
    QFile::remove(path("src/b.txt"));
    prompts().queueAnswer(mb::No);  // the summary's "View folder" question
    ran = w.CopyOrMoveMarkedFiles();
  });
  inLister("src", [](frmGetFileFromTree &w) {
    selectNames(w, {"a.txt", "b.txt", "c.txt"});
    QTest::keyClick(w.ListView1, Qt::Key_X, Qt::ControlModifier);
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(readFile("dst/a.txt"), "alpha");
  EXPECT_EQ(readFile("dst/c.txt"), "gamma");
  EXPECT_FALSE(QFile::exists(path("dst/b.txt")));
  EXPECT_FALSE(QFile::exists(path("src/a.txt")));
  const QStringList texts = [this] {
    QStringList l;
    for (const MessageRequest &m : prompts().messages) l << m.text;
    return l;
  }();
  ASSERT_EQ(texts.size(), 1);
  EXPECT_TRUE(texts.last().startsWith("2 file(s) copied to this folder:")) << texts.last().toStdString();
  EXPECT_TRUE(texts.last().contains("b.txt")) << texts.last().toStdString();
}

// The source folder reached through a link is the source folder: nothing
// is copied onto itself.
TEST_F(ListerFileCommandsTest, TheSourceFolderByAnotherPathIsRefused) {
  writeFile("src/a.txt", "alpha");
  ASSERT_TRUE(QFile::link(path("src"), path("alias")));
  start();
  copyMoveInto("alias");
  inLister("src", [](frmGetFileFromTree &w) {
    selectNames(w, {"a.txt"});
    QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  });
  EXPECT_FALSE(ran);
  EXPECT_EQ(readFile("src/a.txt"), "alpha");
  EXPECT_FALSE(messageTexts().isEmpty());
}

// A hidden file in the target exists: a file copied under its name gets
// the overwrite question, and "No" keeps it.
TEST_F(ListerFileCommandsTest, AHiddenTargetIsAskedAbout) {
  writeFile("src/a.txt", "new");
  writeFile("dst/.notes", "kept");
  start();
  int asked = 0;
  frmAskCopyMove::setRunner([&asked](frmAskCopyMove &w) {
    ++asked;
    w.cmdNo->click();
  });
  frmCopyMove::setRunner([this](frmCopyMove &w) {
    w.SetTreePath(path("dst"));
    w.txtFullPath->setText(path("dst"));
    w.txtTargetName->setText(".notes");
    ran = w.CopyOrMoveMarkedFiles();
  });
  inLister("src", [](frmGetFileFromTree &w) {
    w.selectName("a.txt");
    QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(readFile("dst/.notes"), "kept");
}

// A folder made in the copy and move window is shown in the tree while
// the path line keeps the target chosen before; "&Delete" removes the
// folder the tree shows, never the target in the path line, and the pass
// copies into that target.
TEST_F(ListerFileCommandsTest, ANewFolderLeavesThePathLineAndDeleteTakesTheTreesFolder) {
  writeFile("src/a.txt", "alpha");
  QDir(folder()).mkpath("dst");
  QDir(folder()).mkpath("other");
  start();
  frmNewDir::setRunner([](frmNewDir &d) {
    d.Text2->setText(QStringLiteral("fresh"));
    d.AcceptName();
  });
  QString lineAfterNew, treeAfterNew, lineAfterDelete, treeAfterDelete;
  bool freshAfterDelete = true, dstAfterOtherDelete = false, otherAfterDelete = true;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    QAction *newFolder = nullptr, *deleteFolder = nullptr;
    for (QAction *a : w.menuBar->actions()) {
      if (a->text() == QLatin1String("&New folder")) newFolder = a;
      if (a->text() == QLatin1String("&Delete")) deleteFolder = a;
    }
    ASSERT_TRUE(newFolder && deleteFolder);
    // The target chosen: a click on "dst" in the tree names it in the line.
    w.SetTreePath(path("dst"));
    w.txtFullPath->setText(path("dst"));
    newFolder->trigger();
    lineAfterNew = w.txtFullPath->text();
    treeAfterNew = w.treeFolder();
    prompts().queueAnswer(mb::Yes);  // "Do you wish to delete this directory ?"
    deleteFolder->trigger();
    freshAfterDelete = QFileInfo::exists(path("dst/fresh"));
    lineAfterDelete = w.txtFullPath->text();
    treeAfterDelete = w.treeFolder();
    // The tree on another empty folder while the line names the target:
    // the tree's folder goes.
    w.SetTreePath(path("other"));
    prompts().queueAnswer(mb::Yes);
    deleteFolder->trigger();
    otherAfterDelete = QFileInfo::exists(path("other"));
    dstAfterOtherDelete = QFileInfo(path("dst")).isDir();
    prompts().queueAnswer(mb::No);  // the summary's "View folder" question
    ran = w.CopyOrMoveMarkedFiles();
  });
  inLister("src", [](frmGetFileFromTree &w) {
    selectNames(w, {"a.txt"});
    QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  });
  frmNewDir::setRunner(nullptr);
  EXPECT_EQ(treeAfterNew, path("dst/fresh"));
  EXPECT_EQ(lineAfterNew, path("dst"));
  EXPECT_FALSE(freshAfterDelete);
  EXPECT_EQ(treeAfterDelete, path("dst"));
  EXPECT_EQ(lineAfterDelete, path("dst"));
  EXPECT_FALSE(otherAfterDelete);
  EXPECT_TRUE(dstAfterOtherDelete);
  EXPECT_TRUE(ran);
  EXPECT_EQ(readFile("dst/a.txt"), "alpha");
}

// A new name typed for the one marked file is refused with the forbidden
// character named, and nothing is written; the file's own name goes as it
// stands, whatever it holds.
TEST_F(ListerFileCommandsTest, ANewNameForTheCopyKeepsToTheAllowedCharacters) {
  writeFile("src/a.txt", "alpha");
  writeFile("src/x:y.txt", "own");
  QDir(folder()).mkpath("dst");
  start();
  bool refused = false;
  QStringList refusals;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    w.SetTreePath(path("dst"));
    w.txtFullPath->setText(path("dst"));
    w.txtTargetName->setText(QStringLiteral("a?b.txt"));
    refused = !w.CopyOrMoveMarkedFiles();
    refusals = messageTexts();
    prompts().clear();
    w.txtTargetName->setText(QStringLiteral("b.txt"));
    prompts().queueAnswer(mb::No);  // the summary's "View folder" question
    ran = w.CopyOrMoveMarkedFiles();
  });
  inLister("src", [](frmGetFileFromTree &w) {
    w.selectName("a.txt");
    QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  });
  EXPECT_TRUE(refused);
  ASSERT_EQ(refusals.size(), 1);
  EXPECT_TRUE(refusals.first().contains("forbidden character")) << refusals.first().toStdString();
  EXPECT_FALSE(QFile::exists(path("dst/a?b.txt")));
  EXPECT_TRUE(ran);
  EXPECT_EQ(readFile("dst/b.txt"), "alpha");

  ran = false;
  copyMoveInto("dst");
  prompts().queueAnswer(mb::No);
  inLister("src", [](frmGetFileFromTree &w) {
    w.selectName("x:y.txt");
    QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(readFile("dst/x:y.txt"), "own");
}

TEST_F(ListerFileCommandsTest, RenameDuplicateAndDeleteThroughTheirWindows) {
  writeFile("ops/a.txt", "alpha");
  writeFile("ops/b.txt", "beta");
  start();
  QStringList refusedNames;
  frmRenFile::setRunner([&](frmRenFile &w) {
    // Names that would leave the folder or are too long are refused, and
    // the file keeps its name until one is taken.
    for (const QString &bad : {QStringLiteral("x/y.txt"), QStringLiteral(".."), QString(300, QLatin1Char('n'))}) {
      prompts().clear();
      w.Text2->setText(bad);
      if (!w.AcceptNewName() && !prompts().messages.isEmpty()) refusedNames << bad.left(10);
    }
    w.Text2->setText("renamed.txt");
    w.cmdAccept->click();
  });
  frmDupFile::setRunner([](frmDupFile &w) {
    w.Text2->setText("b copy.txt");
    w.cmdAccept->click();
  });
  inLister("ops", [this](frmGetFileFromTree &w) {
    w.selectName("a.txt");
    QTest::keyClick(w.ListView1, Qt::Key_F2);
    w.selectName("b.txt");
    QAction *duplicate = w.findChild<QAction *>("mnuEdit_Duplicate");
    ASSERT_TRUE(duplicate);
    duplicate->trigger();
    EXPECT_EQ(w.listedNames(), (QStringList{"b copy.txt", "b.txt", "renamed.txt"}));
    w.selectName("b.txt");
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.ListView1, Qt::Key_Delete);
  });
  EXPECT_EQ(refusedNames.size(), 3) << refusedNames.join(", ").toStdString();
  EXPECT_EQ(readFile("ops/renamed.txt"), "alpha");
  EXPECT_FALSE(QFile::exists(path("ops/a.txt")));
  EXPECT_EQ(readFile("ops/b copy.txt"), "beta");
  EXPECT_FALSE(QFile::exists(path("ops/b.txt")));
  EXPECT_TRUE(QFile::exists(path("data/Trash/files/b.txt")));
}

// Delete with no file marked says so and deletes nothing.
TEST_F(ListerFileCommandsTest, DeleteWithNoFileMarkedSaysNoItemsChecked) {
  writeFile("ops/a.txt", "alpha");
  start();
  inLister("ops", [](frmGetFileFromTree &w) {
    w.ListView1->clearSelection();
    QTest::keyClick(w.ListView1, Qt::Key_Delete);
  });
  ASSERT_EQ(prompts().messages.size(), 1) << messageTexts().join(" | ").toStdString();
  EXPECT_EQ(prompts().messages[0].text, "No items checked.");
  EXPECT_EQ(readFile("ops/a.txt"), "alpha");
}

// The favourite locations take the lister to the folder chosen there.
TEST_F(ListerFileCommandsTest, AFavouriteLocationTakesTheListerThere) {
  writeFile("ops/a.txt", "alpha");
  writeFile("far/z.txt", "zeta");
  start();
  int shown = 0;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    ++shown;
    EXPECT_TRUE(w.ReturnChosenFolder(path("far")));
  });
  QStringList listed;
  inLister("ops", [&](frmGetFileFromTree &w) {
    w.GoToFavouriteFolder();
    listed = w.listedNames();
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(listed, QStringList{"z.txt"});
}

// "&Todays folders" takes the lister to the folder chosen there.
TEST_F(ListerFileCommandsTest, ATodaysFolderTakesTheListerThere) {
  writeFile("ops/a.txt", "alpha");
  writeFile("today/t.txt", "tau");
  start();
  int shown = 0;
  frmFoldersToday::setRunner([&](frmFoldersToday &) {
    ++shown;
    Host::current().setValue("ChosenTodaysFolder", path("today"));
    Host::current().DialogResult = 1;
  });
  QStringList listed;
  inLister("ops", [&](frmGetFileFromTree &w) {
    QAction *item = w.findChild<QAction *>("mnuTodaysFolders");
    ASSERT_TRUE(item);
    prompts().clear();
    item->trigger();
    EXPECT_TRUE(messageTexts().isEmpty());
    listed = w.listedNames();
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(listed, QStringList{"t.txt"});

  // Ctrl+Alt+Y in the list hands the folder shown to the list of today.
  QStringList offered;
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();  // the list joins the folders handed in as it is shown
    offered = w.entries();
    w.hide();
  });
  inLister("ops", [](frmGetFileFromTree &w) {
    QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  });
  EXPECT_TRUE(offered.contains(path("ops"))) << offered.join(", ").toStdString();
}

// "&Delete folder" sends the folder shown to the Recycle Bin and then names
// it in the folder-operation notice; a folder kept gets no notice.
TEST_F(ListerFileCommandsTest, ADeletedFolderIsNamedInTheFolderNotice) {
  writeFile("ops/gone/g.txt", "gamma");
  writeFile("ops/kept/k.txt", "kappa");
  start();
  struct Notice {
    QString frame, source;
    bool targetShown = true;
    QString exitText;
    bool exitDefault = false;
  };
  QList<Notice> notices;
  frmFolderOpNotify::setRunner([&](frmFolderOpNotify &w) {
    w.show();
    notices.append({w.Frame1->title(), w.lblSource->text(), w.lblTarget->isVisible(), w.cmdExit->text(),
                    w.cmdExit->isDefault()});
    w.cmdExit->click();
  });
  QString shownAfter;
  inLister("ops", [&](frmGetFileFromTree &w) {
    // Answered No: the folder stays and nothing is reported.
    w.SetTreePath(path("ops/kept"));
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.TreeView1, Qt::Key_Delete);
    EXPECT_TRUE(notices.isEmpty());
    w.SetTreePath(path("ops/gone"));
    prompts().queueAnswer(mb::Yes);
    // Shift+F8 is the menu item's key; it reaches the window as shown.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.TreeView1, Qt::Key_F8, Qt::ShiftModifier);
    shownAfter = w.currentFolder();
    // The root is refused with its message and no notice.
    w.SetTreePath(QStringLiteral("/"));
    QTest::keyClick(w.TreeView1, Qt::Key_Delete);
  });
  EXPECT_TRUE(QFile::exists(path("ops/kept/k.txt")));
  EXPECT_FALSE(QFile::exists(path("ops/gone")));
  EXPECT_TRUE(QFile::exists(path("data/Trash/files/gone/g.txt")));
  EXPECT_EQ(shownAfter, path("ops"));
  ASSERT_EQ(notices.size(), 1);
  EXPECT_EQ(notices[0].frame, ">  DELETE  <");
  EXPECT_EQ(notices[0].source, QDir::toNativeSeparators(path("ops/gone")));
  EXPECT_FALSE(notices[0].targetShown);
  EXPECT_EQ(notices[0].exitText, "E&xit");
  EXPECT_TRUE(notices[0].exitDefault);
  EXPECT_TRUE(messageTexts().contains("You cannot delete the root directory!")) << messageTexts().join(", ").toStdString();
}

}  // namespace
}  // namespace vh::cabinet::test
