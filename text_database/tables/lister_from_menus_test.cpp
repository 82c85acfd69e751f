// The directory lister as VH_Cabinet's users reach it: from the menu items
// that open and save tables, from "&Directory lister" and from the list of
// loaded tables, with the real window answering.

#include <QDialog>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cerrno>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/dispatcher.h"
#include "common/core/folder_tree.h"
#include "common/core/load_list_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

const char kNotAvailable[] = "This option is not available in the Varnholt suite.";

class ListerFromMenusTest : public CabinetTest {
 protected:
  void trigger(const char *item) {
    QAction *action = frame->findChild<QAction *>(item);
    ASSERT_TRUE(action) << item;
    action->trigger();
  }
  // The window on screen and active, so that focus and mouse act on it.
  static void showActive(frmGetFileFromTree &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
  }
  static QByteArray bytesOf(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A point on the entry's picture and text, within the view even where
  // the column is wider than the view.
  static QPoint centreOf(QTreeWidget *tree, QTreeWidgetItem *item) {
    const QRect r = tree->visualItemRect(item);
    return {r.left() + 12, r.center().y()};
  }
};

// Ctrl+O with three of four tables selected opens those three, after the
// question; the name line's table alone does not decide.
TEST_F(ListerFromMenusTest, OpenWithThreeSelectedTables) {
  QDir(folder()).mkpath("t");
  for (const char *name : {"t/a.tbx", "t/b.tbx", "t/c.tbx", "t/d.tbx"}) copyOfSample(name);
  start();
  Host::current().keepValue("PickerFolder", path("t"));
  chooser = [](frmGetFileFromTree &w) {
    EXPECT_EQ(w.listedNames(), (QStringList{"a.tbx", "b.tbx", "c.tbx", "d.tbx"}));
    w.ListView1->clearSelection();
    for (int row : {1, 3, 0}) w.ListItems->topLevelItem(row)->setSelected(true);
    w.txtFileName->setText("b.tbx");
    w.cmdOk->click();
  };
  prompts().queueAnswer(mb::Yes);
  trigger("mnuFile_Open");
  EXPECT_EQ(chooserTitles, QStringList{"Select a text database to edit"});
  EXPECT_EQ(messageTexts(), QStringList{"Load  >   3   <  text databases?"});
  ASSERT_EQ(openWindows(), 3);
  QStringList opened;
  for (int slot = 1; slot <= 3; ++slot)
    opened << qobject_cast<TableWindow *>(frame->tableWindowInSlot(slot))->TxtDbFile;
  EXPECT_EQ(opened, (QStringList{path("t/a.tbx"), path("t/b.tbx"), path("t/d.tbx")}));
}

// Save As from the menu onto a table that exists: No keeps the lister open
// with nothing chosen, Yes saves there.
TEST_F(ListerFromMenusTest, SaveAsOntoAnExistingTableAnsweredNoThenYes) {
  const QString target = copyOfSample("other.tbx");
  QFile::resize(target, 10);
  start({sample()});
  bool stayedOpen = false;
  chooser = [&](frmGetFileFromTree &w) {
    EXPECT_EQ(w.txtFileName->text(), "Glossary.tbx");  // the table's own name is proposed
    w.SetTreePath(folder());
    w.txtFileName->setText("other.tbx");
    prompts().queueAnswer(mb::No);
    w.cmdOk->click();
    stayedOpen = w.result() == QDialog::Rejected && Host::current().value("ChosenPath").toString().isEmpty() &&
                 Host::current().DialogResult == 0;
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
  };
  trigger("mnuFile_SaveAs");
  EXPECT_TRUE(stayedOpen);
  const QString question = "Overwrite disk version of this file ?\r\n\r\n\"" + target + "\"";
  EXPECT_EQ(messageTexts(), (QStringList{question, question}));
  EXPECT_EQ(active()->TxtDbFile, target);
  EXPECT_GT(QFileInfo(target).size(), 10);
}

// Save As onto a table that exists, the question answered by Enter alone:
// the disk version stays as it was and the lister stays open with nothing
// chosen.
TEST_F(ListerFromMenusTest, SaveAsOntoAnExistingTableAnsweredByItsDefaultKeepsTheFile) {
  const QString target = copyOfSample("other.tbx");
  QFile::resize(target, 10);
  const QByteArray before = bytesOf(target);
  start({sample()});
  bool stayedOpen = false;
  int defaultAnswer = 0;
  chooser = [&](frmGetFileFromTree &w) {
    w.SetTreePath(folder());
    w.txtFileName->setText("other.tbx");
    w.cmdOk->click();
    stayedOpen = w.result() != QDialog::Accepted && Host::current().value("ChosenPath").toString().isEmpty() &&
                 Host::current().DialogResult == 0;
    if (!prompts().messages.isEmpty()) defaultAnswer = prompts().messages.last().defaultCode();
    if (w.result() != QDialog::Accepted) w.cmdCancel->click();
  };
  trigger("mnuFile_SaveAs");
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(defaultAnswer, mb::No);
  EXPECT_EQ(messageTexts(), QStringList{"Overwrite disk version of this file ?\r\n\r\n\"" + target + "\""});
  EXPECT_EQ(bytesOf(target), before);
  EXPECT_EQ(active()->TxtDbFile, sample());
}

// The lister's "Recent &files" (F5): the recent file loaded there is the
// choice.  Saving onto it asks the overwrite question first (No keeps the
// lister open), and opening takes it alone, not the tables selected in the
// lister's own list.
TEST_F(ListerFromMenusTest, ARecentFileLoadedInTheListerIsTheChoice) {
  QDir(folder()).mkpath("t");
  for (const char *name : {"t/a.tbx", "t/b.tbx"}) copyOfSample(name);
  const QString recent = copyOfSample("recent.tbx");
  start({recent});
  ASSERT_EQ(openWindows(), 1);
  QFile::resize(recent, 10);
  frmFileList::setRunner([&](frmFileList &w) {
    for (int row = 0; row < w.rows().size(); ++row)
      if (w.rows()[row].fullPath() == recent) w.ListView1->setCurrentItem(w.ListView1->topLevelItem(row));
    w.LoadItem();
  });
  bool stayedOpen = false;
  chooser = [&](frmGetFileFromTree &w) {
    showActive(w);
    w.SetTreePath(path("t"));
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.ListView1, Qt::Key_F5);
    stayedOpen = w.isVisible() && w.result() != QDialog::Accepted && Host::current().DialogResult == 0;
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.ListView1, Qt::Key_F5);
  };
  trigger("mnuFile_SaveAs");
  EXPECT_TRUE(stayedOpen);
  const QString question = "Overwrite disk version of this file ?\r\n\r\n\"" + recent + "\"";
  EXPECT_EQ(messageTexts(), (QStringList{question, question}));
  EXPECT_EQ(active()->TxtDbFile, recent);
  EXPECT_GT(QFileInfo(recent).size(), 10);

  // Opening: the recent table alone, with two others selected in the list.
  trigger("mnuFile_Close");
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ASSERT_EQ(openWindows(), 0);
  prompts().clear();
  QStringList chosenPaths;
  chooser = [&](frmGetFileFromTree &w) {
    showActive(w);
    w.SetTreePath(path("t"));
    for (int row = 0; row < w.ListItems->topLevelItemCount(); ++row) w.ListItems->topLevelItem(row)->setSelected(true);
    QTest::keyClick(w.ListView1, Qt::Key_F5);
    chosenPaths = Host::current().value("ChosenPaths").toStringList();
  };
  trigger("mnuFile_Open");
  frmFileList::setRunner(nullptr);
  EXPECT_EQ(chosenPaths, QStringList{recent});
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->TxtDbFile, recent);
}

// "&Goto file folder" in the lister's recent files lists that folder and
// keeps the lister open; "Start a new text" closes it with no choice.
TEST_F(ListerFromMenusTest, TheListersRecentFilesGoToAFolderOrCloseIt) {
  QDir(folder()).mkpath("t");
  copyOfSample("t/a.tbx");
  const QString recent = copyOfSample("recent.tbx");
  start({recent});
  Host::current().keepValue("PickerFolder", path("t"));
  const auto pickRecent = [recent](frmFileList &w) {
    for (int row = 0; row < w.rows().size(); ++row)
      if (w.rows()[row].fullPath() == recent) w.ListView1->setCurrentItem(w.ListView1->topLevelItem(row));
  };
  QString before, after;
  bool openAfterGoto = false, closedByNewText = false;
  chooser = [&](frmGetFileFromTree &w) {
    showActive(w);
    before = w.currentFolder();
    frmFileList::setRunner([&](frmFileList &l) {
      pickRecent(l);
      l.GotoFileFolder();
    });
    QTest::keyClick(w.ListView1, Qt::Key_F5);
    after = w.currentFolder();
    openAfterGoto = w.isVisible();
    frmFileList::setRunner([](frmFileList &l) { l.StartNewText(); });
    QTest::keyClick(w.ListView1, Qt::Key_F5);
    closedByNewText = !w.isVisible() && w.result() == QDialog::Rejected;
  };
  trigger("mnuFile_DirLister");
  frmFileList::setRunner(nullptr);
  EXPECT_EQ(before, path("t"));
  EXPECT_EQ(QDir(after).canonicalPath(), QDir(folder()).canonicalPath());
  EXPECT_TRUE(openAfterGoto);
  EXPECT_TRUE(closedByNewText);
  EXPECT_EQ(openWindows(), 1);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
}

// "&Goto file folder" takes the tree along: the folder shown is the one
// "Refres&h" reads again, not the one the lister showed before.
TEST_F(ListerFromMenusTest, AfterGotoFileFolderRefreshKeepsThatFolder) {
  QDir(folder()).mkpath("t");
  copyOfSample("t/a.tbx");
  QDir(folder()).mkpath("r");
  const QString recent = copyOfSample("r/recent.tbx");
  start({recent});
  Host::current().keepValue("PickerFolder", path("t"));
  QString treeAfterGoto, afterRefresh;
  QStringList listedAfterRefresh;
  chooser = [&](frmGetFileFromTree &w) {
    showActive(w);
    frmFileList::setRunner([&](frmFileList &l) {
      for (int row = 0; row < l.rows().size(); ++row)
        if (l.rows()[row].fullPath() == recent) l.ListView1->setCurrentItem(l.ListView1->topLevelItem(row));
      l.GotoFileFolder();
    });
    w.findChild<QAction *>("mnuRecent")->trigger();
    treeAfterGoto = w.TreeView1->currentKey();
    w.findChild<QAction *>("mnuRefresh")->trigger();
    afterRefresh = w.currentFolder();
    listedAfterRefresh = w.listedNames();
  };
  trigger("mnuFile_DirLister");
  frmFileList::setRunner(nullptr);
  EXPECT_EQ(QDir(treeAfterGoto).canonicalPath(), QDir(path("r")).canonicalPath());
  EXPECT_EQ(QDir(afterRefresh).canonicalPath(), QDir(path("r")).canonicalPath());
  EXPECT_EQ(listedAfterRefresh, QStringList{"recent.tbx"});
}

// "Refres&h" on a folder removed meanwhile goes where the tree stops, the
// nearest folder still there: folder line, list and tree agree.
TEST_F(ListerFromMenusTest, RefreshOnAFolderRemovedMeanwhileShowsTheNearestOne) {
  QDir(folder()).mkpath("keep/gone");
  writeFile("keep/k.txt", "k");
  start();
  Host::current().keepValue("PickerFolder", path("keep/gone"));
  QString line, listedFolder, tree;
  QStringList listed;
  chooser = [&](frmGetFileFromTree &w) {
    showActive(w);
    ASSERT_TRUE(QDir(path("keep")).rmdir("gone"));
    w.findChild<QAction *>("mnuRefresh")->trigger();
    line = w.txtFullPath->text();
    listedFolder = w.currentFolder();
    tree = w.TreeView1->currentKey();
    listed = w.listedNames();
  };
  trigger("mnuFile_DirLister");
  EXPECT_EQ(line, path("keep"));
  EXPECT_EQ(listedFolder, path("keep"));
  EXPECT_EQ(tree, path("keep"));
  EXPECT_EQ(listed, QStringList{"k.txt"});
}

// A folder removed since the tree read it, clicked in the tree: the tree
// is read again and the lister shows the nearest folder still there.
TEST_F(ListerFromMenusTest, ClickingAFolderRemovedMeanwhileShowsTheNearestOne) {
  QDir(folder()).mkpath("up/gone");
  writeFile("up/u.txt", "u");
  start();
  Host::current().keepValue("PickerFolder", path("up"));
  QString line, tree;
  QStringList listed;
  bool nodeLeft = true;
  chooser = [&](frmGetFileFromTree &w) {
    showActive(w);
    QTreeWidgetItem *up = w.TreeView1->itemForKey(path("up"));
    ASSERT_TRUE(up);
    up->setExpanded(true);
    QTreeWidgetItem *gone = w.TreeView1->itemForKey(path("up/gone"));
    ASSERT_TRUE(gone);
    ASSERT_TRUE(QDir(path("up")).rmdir("gone"));
    w.TreeView1->scrollToItem(gone);
    QCoreApplication::processEvents();
    QTest::mouseClick(w.TreeView1->viewport(), Qt::LeftButton, {}, centreOf(w.TreeView1, gone));
    line = w.txtFullPath->text();
    tree = w.TreeView1->currentKey();
    listed = w.listedNames();
    nodeLeft = w.TreeView1->itemForKey(path("up/gone")) != nullptr;
  };
  trigger("mnuFile_DirLister");
  EXPECT_EQ(line, path("up"));
  EXPECT_EQ(tree, path("up"));
  EXPECT_EQ(listed, QStringList{"u.txt"});
  EXPECT_FALSE(nodeLeft);
}

// In "&Directory lister" the tree keeps the focus when a folder is clicked
// or reached with the arrow keys, so the keyboard can walk on.
TEST_F(ListerFromMenusTest, TheTreeKeepsTheFocusWhileItLists) {
  QDir(folder()).mkpath("walk/one");
  QDir(folder()).mkpath("walk/two");
  writeFile("walk/one/x.txt", "x");
  writeFile("walk/two/y.txt", "y");
  start();
  Host::current().keepValue("PickerFolder", path("walk"));
  QStringList listedAfterClick, listedAfterDown;
  bool treeFocusAfterClick = false, treeFocusAfterDown = false;
  chooser = [&](frmGetFileFromTree &w) {
    showActive(w);
    QTreeWidgetItem *walk = w.TreeView1->itemForKey(path("walk"));
    ASSERT_TRUE(walk);
    walk->setExpanded(true);
    QTreeWidgetItem *one = w.TreeView1->itemForKey(path("walk/one"));
    ASSERT_TRUE(one);
    w.TreeView1->scrollToItem(one);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.TreeView1->viewport()->rect().contains(centreOf(w.TreeView1, one)));
    QTest::mouseClick(w.TreeView1->viewport(), Qt::LeftButton, {}, centreOf(w.TreeView1, one));
    listedAfterClick = w.listedNames();
    treeFocusAfterClick = QApplication::focusWidget() == w.TreeView1;
    QTest::keyClick(w.TreeView1, Qt::Key_Down);
    listedAfterDown = w.listedNames();
    treeFocusAfterDown = QApplication::focusWidget() == w.TreeView1;
    w.Cancel();
  };
  trigger("mnuFile_DirLister");
  EXPECT_EQ(listedAfterClick, QStringList{"x.txt"});
  EXPECT_TRUE(treeFocusAfterClick);
  EXPECT_EQ(listedAfterDown, QStringList{"y.txt"});
  EXPECT_TRUE(treeFocusAfterDown);
}

// "Directory info" names the folder, its files under the pattern and their
// size; the right mouse button over the list is File info, which is not
// available here, like its button.
TEST_F(ListerFromMenusTest, DirectoryInfoAndTheRightMouseButton) {
  writeFile("info/a.txt", QByteArray(1500, 'a'));
  writeFile("info/b.txt", QByteArray(1000, 'b'));
  writeFile("info/c.rtf", QByteArray(7, 'c'));
  start();
  Host::current().keepValue("PickerFolder", path("info"));
  chooser = [&](frmGetFileFromTree &w) {
    w.txtSearchSpec->setCurrentText("*.txt");
    w.ReadFolderAnew();
    w.cmdDirInfo->click();
    w.txtSearchSpec->setCurrentText("*.pdf");
    w.ReadFolderAnew();
    w.cmdDirInfo->click();
    w.txtSearchSpec->setCurrentText("*.*");
    w.ReadFolderAnew();
    showActive(w);
    QTest::mouseClick(w.ListItems->viewport(), Qt::RightButton, {}, centreOf(w.ListItems, w.ListItems->topLevelItem(0)));
    w.Cancel();
  };
  // The right button shows the suite's file information on the file.
  QString informedOn;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) { informedOn = w.Text1->text(); });
  trigger("mnuFile_DirLister");
  frmTxtInfo::setRunner(nullptr);
  EXPECT_EQ(messageTexts(),
            (QStringList{"Directory:   " + path("info") + "\r\n\r\nFiles matching *.txt:   2\r\nTotal size:   2,500 bytes",
                         "Directory:   " + path("info") + "\r\n\r\nFiles matching *.pdf:   0\r\nTotal size:   0 bytes"}));
  EXPECT_EQ(prompts().messages[0].icon, mb::Information);
  EXPECT_EQ(informedOn, "a.txt");
}

// The lister's file commands reach the suite's windows: copy and move the
// selected files, delete them to the trash after the question.
TEST_F(ListerFromMenusTest, TheFileCommandsReachTheirWindows) {
  writeFile("ops/a.txt", "a");
  writeFile("ops/b.txt", "b");
  writeFile("ops/c.txt", "c");
  start();
  const QByteArray savedData = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", path("data").toUtf8());
  Host::current().keepValue("PickerFolder", path("ops"));
  QList<int> copyModes;
  QStringList copied;
  frmCopyMove::setRunner([&](frmCopyMove &) {
    copyModes << Host::current().value("CopyMoveMode").toInt();
    copied = Host::current().value("MarkedFileNames").toStringList();
  });
  chooser = [&](frmGetFileFromTree &w) {
    w.ListView1->clearSelection();
    w.ListItems->topLevelItem(0)->setSelected(true);
    w.ListItems->topLevelItem(2)->setSelected(true);
    QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(w.ListView1, Qt::Key_X, Qt::ControlModifier);
    w.ListView1->clearSelection();
    w.ListItems->topLevelItem(1)->setSelected(true);
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.ListView1, Qt::Key_Delete);
    EXPECT_EQ(w.listedNames(), (QStringList{"a.txt", "c.txt"}));
    w.Cancel();
  };
  trigger("mnuFile_DirLister");
  frmCopyMove::setRunner(nullptr);
  qputenv("XDG_DATA_HOME", savedData);
  EXPECT_EQ(copyModes, (QList<int>{1, 2}));
  EXPECT_EQ(copied, (QStringList{"a.txt", "c.txt"}));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Delete the following file ?\r\n\r\nb.txt"));
  EXPECT_FALSE(QFile::exists(path("ops/b.txt")));
  EXPECT_TRUE(QFile::exists(path("data/Trash/files/b.txt")));
}

// Space shows a text file in the suite's text window; after that window
// and after a question close, the lister goes on taking the keys typed.
TEST_F(ListerFromMenusTest, SpaceViewsATextFileAndTheKeysWorkAfterAModalWindowCloses) {
  writeFile("view/a.txt", "alpha");
  writeFile("view/b.txt", "beta");
  start();
  Host::current().keepValue("PickerFolder", path("view"));
  QStringList viewed;
  // The real window runs modally and is closed as a user would.
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&viewed] {
    if (auto *t = qobject_cast<frm_RTF_HTM *>(QApplication::activeModalWidget())) {
      viewed << t->FilePath;
      t->close();
    }
  });
  closer.start();
  int copies = 0;
  frmCopyMove::setRunner([&](frmCopyMove &) { ++copies; });
  // The widget holding the keyboard after each window closed.
  QString focusAfterView, focusAfterQuestion;
  chooser = [&](frmGetFileFromTree &w) {
    // Modal, as the lister runs for the user.
    w.setWindowModality(Qt::ApplicationModal);
    showActive(w);
    w.selectName("a.txt");
    w.ListView1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    focusAfterView = QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    prompts().queueAnswer(mb::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    focusAfterQuestion = QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
    w.Cancel();
  };
  trigger("mnuFile_DirLister");
  closer.stop();
  frmCopyMove::setRunner(nullptr);
  EXPECT_EQ(viewed, QStringList{path("view/a.txt")});
  EXPECT_FALSE(messageTexts().contains(kNotAvailable));
  EXPECT_EQ(focusAfterView, "ListView1");
  EXPECT_EQ(focusAfterQuestion, "ListView1");
  EXPECT_EQ(copies, 2);
  EXPECT_TRUE(QFile::exists(path("view/a.txt")));
}

// The list of loaded tables opens the lister for browsing, as the menu does.
TEST_F(ListerFromMenusTest, TheListOfLoadedTablesOpensTheDirectoryLister) {
  start({sample()});
  frmLoadList::setRunner([](frmLoadList &w) { w.cmdDirLister->click(); });
  trigger("mnuFile_AreLoaded");
  EXPECT_EQ(chooserTitles, QStringList{"Directory lister"});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(openWindows(), 1);
}

// A folder that may not be read is listed empty and said once, however
// often the user comes back to it.
TEST_F(ListerFromMenusTest, AnUnreadableFolderIsListedEmptyAndSaidOnce) {
  writeFile("locked/secret.txt", "s");
  writeFile("open/a.txt", "a");
  start();
  Host::current().keepValue("PickerFolder", path("open"));
  // The system refuses the folder's reading, as it does a folder the user
  // may not read.
  const QString locked = QDir::cleanPath(path("locked"));
  setFolderOpenAnswer([locked](const QString &f) { return QDir::cleanPath(f) == locked ? EACCES : 0; });
  struct Restore {
    ~Restore() { setFolderOpenAnswer({}); }
  } restore;
  QStringList listed{"not listed"};
  chooser = [&](frmGetFileFromTree &w) {
    w.SetTreePath(path("locked"));
    listed = w.listedNames();
    w.SetTreePath(path("open"));
    w.SetTreePath(path("locked"));
    w.ReadFolderAnew();
    w.Cancel();
  };
  trigger("mnuFile_DirLister");
  EXPECT_TRUE(listed.isEmpty());
  EXPECT_EQ(messageTexts(), QStringList{"This folder cannot be read:\r\n\r\n" + path("locked")});
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
}

// The lister shows the desktop theme's icon of a file's type, and a
// program the icon of its own name.
TEST_F(ListerFromMenusTest, IconsComeFromTheDesktopTheme) {
  // A small theme of two icons: one for PDF files, one for the program.
  writeFile("theme/probe/index.theme",
            "[Icon Theme]\nName=probe\nDirectories=16\n\n[16]\nSize=16\nType=Fixed\n");
  auto icon = [&](const QString &name, QRgb colour) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(path("theme/probe/16/" + name + ".png"));
  };
  QDir(folder()).mkpath("theme/probe/16");
  icon("application-pdf", qRgb(200, 0, 0));
  icon("vhprobeprogram", qRgb(0, 0, 200));
  const QStringList searchPaths = QIcon::themeSearchPaths();
  const QString themeName = QIcon::themeName();
  QIcon::setThemeSearchPaths({path("theme")});
  QIcon::setThemeName("probe");
  writeFile("files/report.pdf", "%PDF-1.4");
  writeFile("files/notes.rtf", "{\\rtf1 }");
  const QString program = writeFile("files/vhprobeprogram", "#!/bin/sh\n");
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  start();
  Host::current().keepValue("PickerFolder", path("files"));
  QHash<QString, QRgb> centres;
  QImage rtf;
  chooser = [&](frmGetFileFromTree &w) {
    for (int i = 0; i < w.ListItems->topLevelItemCount(); ++i) {
      const QTreeWidgetItem *item = w.ListItems->topLevelItem(i);
      centres.insert(item->text(0), item->icon(0).pixmap(16, 16).toImage().pixel(8, 8));
      if (item->text(0) == "notes.rtf") rtf = item->icon(0).pixmap(16, 16).toImage();
    }
    w.Cancel();
  };
  trigger("mnuFile_DirLister");
  QIcon::setThemeName(themeName);
  QIcon::setThemeSearchPaths(searchPaths);
  EXPECT_EQ(centres.value("report.pdf"), qRgb(200, 0, 0));
  EXPECT_EQ(centres.value("vhprobeprogram"), qRgb(0, 0, 200));
  // A type the theme has no icon for shows the suite's picture of its kind.
  EXPECT_EQ(rtf, fileKindIcon(FileKindFromExtension(".rtf").code).pixmap(16, 16).toImage());
}

// "&Background colour" (Ctrl+Shift+F8) colours the lister and its command
// buttons, all but Close, Proceed and "F1"; the next showing takes the
// colour kept in the settings the same way.
TEST_F(ListerFromMenusTest, TheBackgroundColourReachesTheCommandButtons) {
  QDir().mkpath(path("here"));
  start();
  const QColor chosen(0x10, 0x20, 0x30);
  setColourDialog([chosen](QWidget *, const QColor &, bool) { return std::optional<QColor>(chosen); });
  auto buttonColours = [](frmGetFileFromTree &w) {
    QList<QColor> colours;
    for (QPushButton *b : {w.cmdDelete, w.cmdRename, w.cmdViewFile, w.cmdCancel, w.cmdOk, w.cmdEnterFileName})
      colours << b->palette().color(QPalette::Button);
    return colours;
  };
  QList<QColor> picked, shownAgain;
  QColor untouched, ofADialog;
  listerOn(path("here"), [&](frmGetFileFromTree &w) {
    untouched = w.cmdOk->palette().color(QPalette::Button);
    // A window the lister keeps (a find box, a name prompt) is not the lister.
    QDialog kept(&w);
    auto *own = new QPushButton(QStringLiteral("&Find"), &kept);
    w.findChild<QAction *>("mnuMisc_Colours")->trigger();
    picked = buttonColours(w);
    ofADialog = own->palette().color(QPalette::Button);
  });
  setColourDialog(nullptr);
  listerOn(path("here"), [&](frmGetFileFromTree &w) { shownAgain = buttonColours(w); });
  const QList<QColor> expected{chosen, chosen, chosen, untouched, untouched, untouched};
  EXPECT_EQ(picked, expected);
  EXPECT_EQ(shownAgain, expected);
  EXPECT_EQ(ofADialog, untouched);
}

}  // namespace
}  // namespace vh::cabinet::test
