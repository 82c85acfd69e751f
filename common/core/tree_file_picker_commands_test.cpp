#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/recycle_bin.h"
#include "common/core/rename_window.h"
#include "common/core/test_host_settings.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class IconListPickerTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The trash of the test's own folder.
    savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", path("data").toUtf8());
    settings = std::make_unique<test::ScopedRecordingHost>(
        QStringList{"Picker.Left", "Picker.Top", "Picker.Width", "Picker.Height", "Picker.SplitterLeft",
                    "Picker.BackColour", "Picker.PatternBox", "PickerFolder", "FileListSortColumn",
                    "FileListSortDescending"});
    QDir(folder()).mkpath("files/sub");
    writeFile("files/big.txt", QByteArray(300, 'x'));
    writeFile("files/small.txt", "x");
    writeFile("files/middle.txt", QByteArray(20, 'x'));
    writeFile("files/readme.abc", "plain text");
    host().setValue("PickerPattern", "*.*");
    host().setValue("PickerTitle", "t");
    host().setValue("PickerPath", path("files/readme.abc"));
    host().setValue("PickerSaveMode", 0);
  }
  void TearDown() override {
    setUrlOpener(nullptr);
    frmRenFile::setRunner(nullptr);
    frmDupFile::setRunner(nullptr);
    picker.reset();
    settings.reset();
    qputenv("XDG_DATA_HOME", savedData);
    ProgramFolderTest::TearDown();
  }
  test::RecordingHost &host() { return settings->host(); }
  frmGetFileFromTree &open() {
    picker = std::make_unique<frmGetFileFromTree>();
    return *picker;
  }
  QAction *menuItem(const char *name) { return picker->menuBar->findChild<QAction *>(QLatin1String(name)); }
  void mark(const QStringList &names) {
    picker->ListView1->clearSelection();
    for (const QString &n : names) picker->ListItems->findItems(n, Qt::MatchExactly).first()->setSelected(true);
  }
  std::unique_ptr<test::ScopedRecordingHost> settings;
  std::unique_ptr<frmGetFileFromTree> picker;
  QByteArray savedData;
};

TEST_F(IconListPickerTest, TheIconListCarriesItsMenusAndThirteenButtons) {
  frmGetFileFromTree &w = open();
  ASSERT_NE(w.menuBar, nullptr);
  QStringList menus;
  for (QAction *a : w.menuBar->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Folders", "&Misc"}));
  const struct {
    const char *name, *caption, *keys;
  } items[] = {{"mnuAccept", "&Proceed", "F12"},
               {"mnuRefresh", "&Refresh", "Ctrl+F9"},
               {"mnuClose", "E&xit", "Ctrl+Q"},
               {"mnuView", "&View file", ""},
               {"mnuViewWith", "View &with user program", "Alt+Backspace"},
               {"mnuInfo", "&File info", "Ctrl+I"},
               {"mnuEdit_CopyFile", "&Copy file    ( Ctrl-C )", ""},
               {"mnuEdit_MoveFile", "&Move file    ( Ctrl-X )", ""},
               {"mnuRename", "Re&name file", ""},
               {"mnuEdit_Duplicate", "&Duplicate file", "Ctrl+Ins"},
               {"mnuDelete", "&Delete file(x)", "Shift+Del"},
               {"mnuNewDir", "&New folder", "F8"},
               {"mnuDeleteDir", "&Delete folder", "Shift+F8"},
               {"mnuRenameDir", "&Rename folder", "Ctrl+F8"},
               {"mnuDirInfo", "Directory &info", "F9"},
               {"mnuGetTargetFromList", "&Get target from list", "Ctrl+Shift+F12"},
               {"mnuExplorer", "&Explorer", "Ctrl+Shift+F9"},
               {"mnuMisc_Colours", "&Background colour", "Ctrl+Shift+F8"},
               {"mnuCentreOnScreen", "&Centre on screen", "Ctrl+Shift+F2"}};
  for (const auto &i : items) {
    QAction *a = menuItem(i.name);
    ASSERT_NE(a, nullptr) << i.name;
    EXPECT_EQ(a->text(), QString::fromLatin1(i.caption));
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(i.keys))) << i.name;
  }
  const struct {
    QPushButton *button;
    const char *tip;
  } buttons[] = {{w.cmdOk, "Proceed with operation"},
                 {w.cmdCancel, "Close window"},
                 {w.cmdViewFile, "View current file"},
                 {w.cmdViewWith, "View file with user-selected program"},
                 {w.cmdFileInfo, "File info"},
                 {w.cmdCopyFile, "Copy current file"},
                 {w.cmdRename, "Rename current file"},
                 {w.cmdDuplicate, "Duplicate current file"},
                 {w.cmdDelete, "Delete current file"},
                 {w.cmdDirInfo, "Directory info"},
                 {w.cmdGetTarget, "Get target from list of directories"},
                 {w.cmdExplorer, "Windows Explorer"},
                 {w.cmdCentreOnScreen, "Centre window on screen"}};
  for (const auto &b : buttons) {
    ASSERT_NE(b.button, nullptr) << b.tip;
    EXPECT_TRUE(b.button->isVisibleTo(&w)) << b.tip;
    EXPECT_EQ(b.button->toolTip(), QString::fromLatin1(b.tip));
  }
  // The bar's thirteen buttons leave the window small enough for a small
  // screen.
  EXPECT_LE(w.minimumSize().width(), 1280);
  EXPECT_LE(w.minimumSize().height(), 720);
  // The first file is current after a listing; the count stands beside.
  ASSERT_NE(w.ListItems->currentItem(), nullptr);
  EXPECT_EQ(w.ListItems->indexOfTopLevelItem(w.ListItems->currentItem()), 0);
  EXPECT_EQ(w.lblFileCount->text(), "4");
  EXPECT_FALSE(w.ListItems->topLevelItem(0)->icon(0).isNull());
}

TEST_F(IconListPickerTest, DeleteAsksForTheMarkedFilesAndMovesThemToTheTrash) {
  frmGetFileFromTree &w = open();
  const QString note = QStringLiteral(
      "\r\n\r\nNote: Deleted files can be retrieved from the Windows Recycle Bin as\r\n"
      "long as they stem from a fixed drive, i.e. the hard disk of your computer.");
  mark({"big.txt", "small.txt"});
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w.ListView1, Qt::Key_Delete);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Delete   >   2   <   files ?" + note);
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_TRUE(QFile::exists(path("files/big.txt")));
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_Delete);
  EXPECT_FALSE(QFile::exists(path("files/big.txt")));
  EXPECT_FALSE(QFile::exists(path("files/small.txt")));
  EXPECT_TRUE(QFile::exists(path("data/Trash/files/small.txt")));
  EXPECT_EQ(w.listedNames(), (QStringList{"middle.txt", "readme.abc"}));
  // One file names it; none only warns.
  prompts().clear();
  mark({"middle.txt"});
  prompts().queueAnswer(mb::No);
  menuItem("mnuDelete")->trigger();
  EXPECT_EQ(prompts().messages[0].text, "Delete the following file ?\r\n\r\nmiddle.txt" + note);
  prompts().clear();
  w.ListView1->clearSelection();
  w.cmdDelete->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No items selected!");
}

TEST_F(IconListPickerTest, AColumnClickSortsAndTurnsTheOrderRoundKeepingTheMarks) {
  host().setValue("PickerPattern", "*.txt");
  frmGetFileFromTree &w = open();
  EXPECT_EQ(w.listedNames(), (QStringList{"big.txt", "middle.txt", "small.txt"}));
  mark({"small.txt"});
  w.ListView1->header()->sectionClicked(1);  // size, turned round: largest first
  EXPECT_EQ(host().setting("FileListSortColumn").toInt(), 1);
  const bool first = host().setting("FileListSortDescending").toBool();
  EXPECT_EQ(w.listedNames(), first ? (QStringList{"big.txt", "middle.txt", "small.txt"})
                                   : (QStringList{"small.txt", "middle.txt", "big.txt"}));
  EXPECT_EQ(w.markedNames(), QStringList{"small.txt"});
  w.ListView1->header()->sectionClicked(1);
  EXPECT_NE(host().setting("FileListSortDescending").toBool(), first);
  EXPECT_EQ(w.listedNames(), !first ? (QStringList{"big.txt", "middle.txt", "small.txt"})
                                    : (QStringList{"small.txt", "middle.txt", "big.txt"}));
  // The next opening lists in the kept order.
  picker.reset();
  frmGetFileFromTree &again = open();
  EXPECT_EQ(again.sortColumn(), 1);
  EXPECT_EQ(again.listedNames().first(), !first ? "big.txt" : "small.txt");
}

// Ctrl+A and a column click over a big folder mark and keep the marks in
// one selection, not file by file: that took minutes on 20,000 files.
TEST_F(IconListPickerTest, CtrlAAndASortMarkEveryFileOfABigFolderAtOnce) {
  constexpr int kFiles = 3000;
  QDir(folder()).mkpath("big");
  for (int i = 0; i < kFiles; ++i) writeFile(QStringLiteral("big/f%1.txt").arg(i), QByteArray(i % 7, 'x'));
  host().setValue("PickerPath", path("big/f0.txt"));
  frmGetFileFromTree &w = open();
  ASSERT_EQ(w.listedCount(), kFiles);
  int changes = 0;
  QObject::connect(w.ListItems->selectionModel(), &QItemSelectionModel::selectionChanged, &w,
                   [&changes] { ++changes; });
  QTest::keyClick(w.ListView1, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(w.markedNames().size(), kFiles);
  EXPECT_LE(changes, 2);
  changes = 0;
  w.ListView1->header()->sectionClicked(1);
  EXPECT_EQ(w.markedNames().size(), kFiles);
  EXPECT_LE(changes, 2);
  // A part marked stays that part after the sort.
  w.ListView1->clearSelection();
  mark({"f5.txt", "f12.txt", "f2999.txt"});
  w.ListView1->header()->sectionClicked(0);
  const QStringList kept = w.markedNames();
  EXPECT_EQ(QSet<QString>(kept.begin(), kept.end()), (QSet<QString>{"f5.txt", "f12.txt", "f2999.txt"}));
}

// Deleting thousands of marked files shows how far it has got; Esc stops
// it between two files and the files not reached stay listed.
TEST_F(IconListPickerTest, DeletingThousandsOfFilesShowsProgressAndStopsOnEsc) {
  constexpr int kFiles = 1100;
  QDir(folder()).mkpath("many");
  for (int i = 0; i < kFiles; ++i) writeFile(QStringLiteral("many/f%1.txt").arg(i), "x");
  host().setValue("PickerPath", path("many/f0.txt"));
  frmGetFileFromTree &w = open();
  QTest::keyClick(w.ListView1, Qt::Key_A, Qt::ControlModifier);
  QString shownText;
  bool finished = false;
  std::function<void()> stopWhenUnderWay = [&] {
    if (finished) return;
    for (QWidget *top : QApplication::topLevelWidgets()) {
      auto *progress = qobject_cast<QProgressDialog *>(top);
      if (!progress || progress->value() < 64) continue;
      shownText = progress->labelText();
      QTest::keyClick(progress, Qt::Key_Escape);
      return;
    }
    QTimer::singleShot(0, stopWhenUnderWay);
  };
  QTimer::singleShot(0, stopWhenUnderWay);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_Delete);
  finished = true;
  EXPECT_EQ(shownText, "Moving the files to the Recycle Bin (Esc stops) ...");
  const int left = int(QDir(path("many")).entryList(QDir::Files).size());
  EXPECT_GT(left, 0);
  EXPECT_LT(left, kFiles - 60);
  EXPECT_EQ(w.listedCount(), left);
  EXPECT_EQ(int(QDir(path("data/Trash/files")).entryList(QDir::Files).size()), kFiles - left);
}

TEST_F(IconListPickerTest, TheListKeysReachTheFileCommandsAndTheSharedWindows) {
  frmGetFileFromTree &w = open();
  // Without the file dialogs' windows the commands say so.
  mark({"big.txt"});
  QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This option is not available in the Varnholt suite.");
  QStringList shown;
  for (const char *name : {"CopyMove", "FavouriteFolders", "UnicodeFileNames", "FileInformation"})
    host().setSharedWindow(QLatin1String(name), [&shown, name] { shown << QLatin1String(name); });
  mark({"big.txt", "middle.txt"});
  QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(shown, QStringList{"CopyMove"});
  EXPECT_EQ(host().value("CopyMoveMode").toInt(), 1);
  EXPECT_EQ(host().value("MarkedFileNames").toStringList(), (QStringList{"big.txt", "middle.txt"}));
  EXPECT_EQ(host().MarkedFileCount, 2);
  EXPECT_EQ(host().value("CopyMoveSourceFolder").toString(), path("files"));
  EXPECT_EQ(host().value("CopyMoveFromTreePicker").toInt(), 0);  // cleared once the window closed
  QTest::keyClick(w.ListView1, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(host().value("CopyMoveMode").toInt(), 2);
  QTest::keyClick(w.ListView1, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(shown.last(), "UnicodeFileNames");
  EXPECT_EQ(host().value("UnicodeNamesFolder").toString(), path("files"));
  // Information on the current file, by key and by the right button.
  w.selectName("small.txt");
  QTest::keyClick(w.ListView1, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(shown.count("FileInformation"), 1);
  w.cmdFileInfo->click();
  EXPECT_EQ(shown.count("FileInformation"), 2);
  EXPECT_EQ(host().value("FileInfoTexts").toStringList().value(0), "small.txt");
  // Space views a file no program takes in the text window.
  w.selectName("readme.abc");
  QTest::keyClick(w.ListView1, Qt::Key_Space);
  EXPECT_EQ(host().calls.last(), "text window " + path("files/readme.abc"));
  // Ctrl+Alt+X opens the listed folder, not the root.
  QUrl explored;
  setUrlOpener([&](const QUrl &url) {
    explored = url;
    return true;
  });
  QTest::keyClick(w.ListView1, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(explored.toLocalFile(), path("files"));
  // A favourite folder is shown and listed.
  host().setSharedWindow("FavouriteFolders", [this] { host().TargetFolder = path("files/sub"); });
  menuItem("mnuGetTargetFromList")->trigger();
  EXPECT_EQ(w.currentFolder(), path("files/sub"));
  EXPECT_TRUE(w.listedNames().isEmpty());
  EXPECT_EQ(w.lblFileCount->text(), "");
}

TEST_F(IconListPickerTest, RenameDuplicateAndTheFolderCommandsWorkOnTheListedFolder) {
  frmGetFileFromTree &w = open();
  int renames = 0, duplicates = 0;
  frmRenFile::setRunner([&](frmRenFile &) { ++renames; });
  frmDupFile::setRunner([&](frmDupFile &) { ++duplicates; });
  w.selectName("small.txt");
  QTest::keyClick(w.ListView1, Qt::Key_F2);
  EXPECT_EQ(renames, 1);
  EXPECT_EQ(host().value("RenameOldName").toString(), "small.txt");
  menuItem("mnuEdit_Duplicate")->trigger();
  EXPECT_EQ(duplicates, 1);
  EXPECT_EQ(host().value("DuplicateName").toString(), "small.txt");
  EXPECT_EQ(QDir::currentPath(), path("files"));  // bare names act in the listed folder
  // Delete in the tree sends the shown folder to the trash after asking.
  w.SetTreePath(path("files/sub"));
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.TreeView1, Qt::Key_Delete);
  EXPECT_FALSE(QFileInfo::exists(path("files/sub")));
  EXPECT_TRUE(QFileInfo::exists(path("data/Trash/files/sub")));
  EXPECT_EQ(w.currentFolder(), path("files"));
  // The root is refused.
  prompts().clear();
  w.SetTreePath(QStringLiteral("/"));
  menuItem("mnuDeleteDir")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cannot delete the root directory!");
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
}

// Every drive is refused, not only the first: a mounted drive's root
// stays where it is.
TEST_F(IconListPickerTest, DeleteFolderRefusesTheRootOfAnyDrive) {
  Drive system{QChar('C'), QStringLiteral("/")};
  Drive mounted{QChar('D'), path("files/sub")};
  setDriveTableOverride({system, mounted});
  frmGetFileFromTree &w = open();
  w.SetTreePath(path("files/sub"));
  prompts().queueAnswer(mb::Yes);
  menuItem("mnuDeleteDir")->trigger();
  clearDriveTableOverride();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cannot delete the root directory!");
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_TRUE(QFileInfo(path("files/sub")).isDir());
}

// "&Background colour" colours the window and its command buttons, all
// but Close, which keeps its own; the colour is kept as a Windows value.
TEST_F(IconListPickerTest, TheBackgroundColourReachesTheButtonsButClose) {
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0x10, 0x20, 0x30)); });
  frmGetFileFromTree &w = open();
  const QColor closeBefore = w.cmdCancel->palette().color(QPalette::Button);
  QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+Shift+F8")));
  setColourDialog(nullptr);
  EXPECT_EQ(host().setting("Picker.BackColour").toLongLong(), 0x302010);
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
  for (QPushButton *b : {w.cmdOk, w.cmdViewFile, w.cmdDelete, w.cmdCentreOnScreen, w.cmdDirInfo})
    EXPECT_EQ(b->palette().color(QPalette::Button), QColor(0x10, 0x20, 0x30)) << b->objectName().toStdString();
  EXPECT_EQ(w.cmdCancel->palette().color(QPalette::Button), closeBefore);
  // The next opening wears it from the start.
  picker.reset();
  frmGetFileFromTree &again = open();
  EXPECT_EQ(again.cmdOk->palette().color(QPalette::Button), QColor(0x10, 0x20, 0x30));
}

// Enter in an empty list names no file: a name picked in another folder
// is not handed back as if it stood in this one.
TEST_F(IconListPickerTest, EnterInAnEmptyListNamesNoFile) {
  frmGetFileFromTree &w = open();
  host().DialogResult = 0;
  w.selectName("small.txt");
  ASSERT_EQ(w.txtFileName->text(), "small.txt");
  w.SetTreePath(path("files/sub"));
  ASSERT_EQ(w.ListItems->topLevelItemCount(), 0);
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_Return);
  EXPECT_TRUE(w.txtFileName->text().isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No file selected yet.");
  EXPECT_NE(w.result(), QDialog::Accepted);
  EXPECT_EQ(host().DialogResult, 0);
  EXPECT_TRUE(host().value("PickerPath").toString().isEmpty());
  // A file of the folder is taken as before.
  writeFile("files/sub/here.txt", "x");
  w.SetTreePath(path("files/sub"));
  QTest::keyClick(w.ListView1, Qt::Key_Return);
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().value("PickerPath").toString(), path("files/sub/here.txt"));
}

// The columns take their shares of the list when the window first shows
// and whenever it is resized, so the names are readable from the start.
TEST_F(IconListPickerTest, TheColumnsKeepTheirSharesFromTheFirstShowingOn) {
  frmGetFileFromTree &w = open();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const auto expectShares = [&w] {
    const int width = w.ListView1->viewport()->width();
    EXPECT_GT(width, 200);
    EXPECT_EQ(w.ListView1->columnWidth(0), width / 48 * 27);
    // The date column, the last, also takes what is left over.
    EXPECT_GE(w.ListView1->columnWidth(2), width / 5);
  };
  expectShares();
  w.resize(w.width() + 300, w.height() + 50);
  QCoreApplication::processEvents();
  expectShares();
}

// A click on a column head moves the sort arrow to that column and turns
// it round at the second click.
TEST_F(IconListPickerTest, TheSortArrowFollowsTheClickedColumn) {
  frmGetFileFromTree &w = open();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QHeaderView *head = w.ListView1->header();
  const auto clickHead = [head](int column) {
    const QPoint at(head->sectionViewportPosition(column) + head->sectionSize(column) / 2, head->height() / 2);
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, at);
  };
  clickHead(1);
  EXPECT_EQ(host().setting("FileListSortColumn").toInt(), 1);
  EXPECT_EQ(head->sortIndicatorSection(), 1);
  const Qt::SortOrder first = head->sortIndicatorOrder();
  EXPECT_EQ(first == Qt::DescendingOrder, host().setting("FileListSortDescending").toBool());
  clickHead(1);
  EXPECT_EQ(head->sortIndicatorSection(), 1);
  EXPECT_NE(head->sortIndicatorOrder(), first);
  clickHead(2);
  EXPECT_EQ(head->sortIndicatorSection(), 2);
}

// Deleting the listed folder asks with No as the default, so that Enter
// alone keeps it; No leaves it where it is.
TEST_F(IconListPickerTest, TheFolderQuestionDefaultsToNo) {
  frmGetFileFromTree &w = open();
  w.SetTreePath(path("files/sub"));
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w.TreeView1, Qt::Key_Delete);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, recycleBinQuestionText(path("files/sub")));
  EXPECT_EQ(prompts().messages[0].defaultCode(), mb::No);
  EXPECT_TRUE(QFileInfo(path("files/sub")).isDir());
  EXPECT_EQ(w.currentFolder(), path("files/sub"));
}

// Alt+S in the list asks in the find-string window and selects the next
// name holding the text.
TEST_F(IconListPickerTest, AltSFindsTheNextNameThroughTheFindStringWindow) {
  frmGetFileFromTree &w = open();
  int asked = 0;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    ++asked;
    EXPECT_EQ(f.windowTitle(), "Find file in list");
    f.txtStrToFind->setText("MIDDLE");
    f.cmdSearch->click();
  });
  w.selectName("big.txt");
  QTest::keyClick(w.ListView1, Qt::Key_S, Qt::AltModifier);
  frmFindStingInList::setRunner(nullptr);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(w.markedNames(), QStringList{"middle.txt"});
}

}  // namespace
}  // namespace vh
