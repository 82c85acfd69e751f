// The file dialog's commands as the user reaches them: its menus, keys,
// tool buttons, popup menu and command bar, and the windows they open.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/date_stamp_window.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/rename_window.h"
#include "common/core/text_receivers.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/stamp_format_chooser.h"
#include "common/file_dialogs/test_file_dialog.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/widgets/text_control.h"

namespace vh {
namespace {

class FileDialogSessionTest : public test::FileDialogFixture {
 protected:
  void TearDown() override {
    frmFoldersToday::setRunner({});
    frmFavouriteLocations::setRunner({});
    frmCopyMove::setRunner({});
    frmFileDate::setRunner({});
    frmRenFile::setRunner({});
    frmNewDir::setRunner({});
    frmCreateNewFile::setRunner({});
    frmDefaultFolder::setRunner({});
    frmEnterFileName::setRunner({});
    frmUnicodeFiles::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmSetType::setRunner({});
    frmDateType::setRunner({});
    setProgramStarter({});
    // A key with Ctrl that closed its window leaves Ctrl held for the
    // application; a Ctrl pressed and let go in a window on show ends it.
    QWidget keys;
    keys.show();
    QTest::keyClick(&keys, Qt::Key_Control);
    setUrlOpener({});
    FileDialogFixture::TearDown();
  }
  static void select(frmMyGetFile &d, const QStringList &names) {
    d.selectNames(names);
    for (int i = 0; i < d.listModel->rowCount(); ++i)
      if (names.contains(d.listModel->row(i).name))
        d.ListView1->selectionModel()->setCurrentIndex(d.listModel->index(i, 0), QItemSelectionModel::NoUpdate);
  }
  // The dialog opened with the text pane shown, the pane on the named file.
  frmMyGetFile &openOnPaneFile(const QString &name) {
    host().setSetting("TextPaneShown", 1);
    frmMyGetFile &d = open();
    select(d, {name});
    d.ShowCurrentTextFile();
    EXPECT_EQ(d.paneFile(), docs_ + "/" + name);
    return d;
  }
  QStringList messages() const {
    QStringList out;
    for (const MessageRequest &m : prompts().messages) out << m.text;
    return out;
  }
};

TEST_F(FileDialogSessionTest, MenusCarryTheirCaptionsAndShortcuts) {
  frmMyGetFile &d = open();
  const struct {
    const char *name, *caption, *keys;
  } items[] = {
      {"mnuMyDocuments", "Goto \"My Documents\" folder", "Ctrl+D"},
      {"mnuFile_TopicalList", "&Topical list", "F12"},
      {"mnuFile_AddToTopicalList", "&Add file to topical list", "Shift+Ins"},
      {"MenuFile_RecentFiles", "&Recent files", "F5"},
      {"MenuMisc_Seeker", "Find te&xt", "Ctrl+F"},
      {"MenuMisc_Find", "&Find file(s)", "F4"},
      {"mnuFile_Info", "Directory &info", "Shift+F9"},
      {"mnuFile_New", "Start &new text", "Ctrl+N"},
      {"mnuCreateNewFile", "Crea&te new file    ( Ctrl-Shift-N )", ""},
      {"mnuEdit_Copy", "&Copy file(s)    ( Ctrl-C )", ""},
      {"mnuEdit_Duplicate", "D&uplicate file", "Ctrl+Ins"},
      {"mnuOpenFileWith", "&Open file with...", "Alt+Backspace"},
      {"mnuFile_View", "&View file", "F6"},
      {"mnuFile_CustomViewer", "&Set custom viewer", "Ctrl+F2"},
      {"mnuQuickView", "Show te&xt pane", "Ctrl+Shift+F7"},
      {"mnuPreview", "&Preview files  ( Alt-V )", "Shift+F12"},
      {"MenuView_Tile", "&Tile view files", "Ctrl+F9"},
      {"mnuView_Unicode", "Check for &Unicode files", "Ctrl+U"},
      {"mnuView_CustomLoad", "&Load file with custom program", "Ctrl+Shift+F8"},
      {"MnuFile_YourProg", "&Your program", "F9"},
      {"mnuWallpaper", "&Wallpaper", "F7"},
      {"mnuFolder_New", "&New folder", "F8"},
      {"mnuFolder_Delete", "&Delete folder", "Shift+F8"},
      {"mnuFolders_FavLocs", "&Favourite locations", "Ctrl+Shift+F12"},
      {"mnuNavigate_TodaysFolders", "&Todays Folders    ( Alt-Y )", ""},
      {"mnuFolders_GotoShortTerm", "&Goto short term folder", "Ctrl+Shift+F11"},
      {"mnuFile_SetDefaultDir", "Set default director&y", "Ctrl+Shift+F1"},
      {"mnuSettings", "&User settings", "F3"},
      {"MenuMisc_DOS", "&DOS shell", "Ctrl+F1"},
      {"mnuFile_Time", "&Clock", "Shift+F11"},
      {"MenuMisc_FileStamp", "Date st&amp for files", "Ctrl+Shift+F6"},
  };
  for (const auto &i : items) {
    QAction *a = action(d, i.name);
    ASSERT_NE(a, nullptr) << i.name;
    EXPECT_EQ(a->text(), QString::fromUtf8(i.caption)) << i.name;
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(i.keys))) << i.name;
  }
}

TEST_F(FileDialogSessionTest, ThePopupMenuNamesTheAcceptAndRunsItsItems) {
  frmMyGetFile &d = open(0, 1);
  Q_EMIT d.ListView1->customContextMenuRequested(QPoint(5, 5));
  ASSERT_NE(d.mnuPopupMenu, nullptr);
  EXPECT_EQ(d.mnuPopupMenu->actions().first()->text(), "&Save file");
  EXPECT_EQ(d.mnuPopupMenu->actions().size(), 19);
  d.mnuPopupMenu->hide();
  // "Your program" (17) opens the program's window on the selected file.
  select(d, {"a.txt"});
  d.mnuPopup_Click(17);
  EXPECT_EQ(host().calls.last(), "your program a.txt");
}

TEST_F(FileDialogSessionTest, DeleteWithAnyModifierAsksThenTrashes) {
  frmMyGetFile &d = open();
  d.ListView1->clearSelection();
  listKey(d, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(messages(), QStringList{"No items selected!"});
  prompts().clear();
  select(d, {"a.txt", "b.rtf"});
  prompts().queueAnswer(mb::Yes);
  listKey(d, Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Delete   >   2   <   files ?"));
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_FALSE(QFileInfo::exists(docs_ + "/a.txt"));
  EXPECT_FALSE(QFileInfo::exists(docs_ + "/b.rtf"));
  EXPECT_EQ(d.listedNames(), QStringList{"c.pdf"});
  // In the trash, not gone.
  EXPECT_TRUE(QFileInfo::exists(path("home-data/Trash/files/a.txt")));
}

TEST_F(FileDialogSessionTest, AFileThatCannotBeDeletedByItsListedNameIsNamed) {
  // A name whose bytes are not UTF-8 is listed with a stand-in character,
  // and no file has that listed name.
  const QByteArray raw = QFile::encodeName(docs_) + "/odd\xff.txt";
  const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  frmMyGetFile &d = open();
  QString listed;
  for (const QString &n : d.listedNames())
    if (n.startsWith("odd")) listed = n;
  ASSERT_FALSE(listed.isEmpty());
  select(d, {listed, "a.txt"});
  prompts().queueAnswer(mb::Yes);
  listKey(d, Qt::Key_Delete);
  EXPECT_FALSE(QFileInfo::exists(docs_ + "/a.txt"));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("These files were not deleted:")) << prompts().messages[1].text.toStdString();
  EXPECT_TRUE(prompts().messages[1].text.contains(listed));
  // Nothing else happened to it.
  struct stat st {};
  EXPECT_EQ(::stat(raw.constData(), &st), 0);
}

TEST_F(FileDialogSessionTest, FilesTheTrashCannotTakeAreToldInOneBoxAndStay) {
  // The trash lies under a regular file, so it cannot be made.
  put(path("plain"), "not a folder");
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", path("home").toUtf8());
  QDir().mkpath(path("home"));
  qputenv("XDG_DATA_HOME", path("plain/data").toUtf8());
  frmMyGetFile &d = open();
  select(d, {"a.txt", "b.rtf", "c.pdf"});
  prompts().queueAnswer(mb::Yes);
  listKey(d, Qt::Key_Delete);
  qputenv("HOME", savedHome);
  ASSERT_EQ(prompts().messages.size(), 2) << messages().join("\n---\n").toStdString();
  const QString told = prompts().messages[1].text;
  EXPECT_TRUE(told.startsWith("These files were not deleted:")) << told.toStdString();
  for (const char *name : {"a.txt", "b.rtf", "c.pdf"}) {
    EXPECT_TRUE(told.contains(QString(name) + ": ")) << name;
    EXPECT_TRUE(QFileInfo::exists(docs_ + "/" + name)) << name;
  }
  EXPECT_EQ(d.listedNames().size(), 3);
}

TEST_F(FileDialogSessionTest, DeletingManyFilesShowsProgressAndStopsOnEsc) {
  for (int i = 0; i < kYieldingListSize; ++i) put(docs_ + QString("/m%1.txt").arg(i, 4, 10, QChar('0')), "m");
  const int all = kYieldingListSize + 3;
  frmMyGetFile &d = open();
  ASSERT_EQ(d.listModel->rowCount(), all);
  bool stopShown = false, listHidden = false;
  listKey(d, Qt::Key_A, Qt::ControlModifier);
  prompts().queueAnswer(mb::Yes);
  QTimer::singleShot(0, &d, [&] {
    stopShown = d.cmdEscape->isVisible();
    listHidden = d.ListView1->isHidden();
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  listKey(d, Qt::Key_Delete);
  QCoreApplication::processEvents();
  EXPECT_TRUE(stopShown);
  EXPECT_TRUE(listHidden);
  // Esc ended the run before its first file and left the window open.
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(QDir(docs_).entryList(QDir::Files).size(), all);
  EXPECT_EQ(d.listModel->rowCount(), all);
  EXPECT_TRUE(d.ListView1->isVisible());
  EXPECT_TRUE(d.cmdEscape->isHidden());
  // Unstopped, the run takes them all.
  listKey(d, Qt::Key_A, Qt::ControlModifier);
  prompts().queueAnswer(mb::Yes);
  listKey(d, Qt::Key_Delete);
  EXPECT_TRUE(QDir(docs_).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(d.listModel->rowCount(), 0);
  EXPECT_TRUE(d.ListView1->isVisible());
  EXPECT_TRUE(d.cmdEscape->isHidden());
}

TEST_F(FileDialogSessionTest, WithTheTextPaneShownFilesAreNotMovedRenamedOrDeleted) {
  host().setSetting("TextPaneShown", 1);
  frmMyGetFile &d = open();
  select(d, {"a.txt"});
  bool renamed = false;
  frmRenFile::setRunner([&](frmRenFile &) { renamed = true; });
  int copyWindows = 0;
  frmCopyMove::setRunner([&](frmCopyMove &) { ++copyWindows; });
  for (Qt::Key key : {Qt::Key_Delete, Qt::Key_F2, Qt::Key_X}) {
    prompts().clear();
    listKey(d, key, key == Qt::Key_X ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_EQ(messages(), QStringList{"Files cannot be moved, renamed or deleted with QuickView active."});
  }
  EXPECT_FALSE(renamed);
  EXPECT_EQ(copyWindows, 0);
  listKey(d, Qt::Key_C, Qt::ControlModifier);  // copying goes on
  EXPECT_EQ(copyWindows, 1);
  EXPECT_TRUE(QFileInfo::exists(docs_ + "/a.txt"));
}

TEST_F(FileDialogSessionTest, F10CopiesAndShiftF10MovesTheSelectedFiles) {
  frmMyGetFile &d = open();
  select(d, {"b.rtf", "a.txt"});
  QList<int> modes;
  QStringList names;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    modes << Host::current().value("CopyMoveMode").toInt();
    names = w.markedNames();
    EXPECT_EQ(Host::current().value("CopyMoveSourceFolder").toString(), docs_);
  });
  listKey(d, Qt::Key_F10);
  listKey(d, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(modes, (QList<int>{1, 2}));
  EXPECT_EQ(names, (QStringList{"a.txt", "b.rtf"}));
}

TEST_F(FileDialogSessionTest, SortKeysFlipTheDirectionAndAnEmptyFolderStaysAsItIs) {
  frmMyGetFile &d = open();
  listKey(d, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(d.listedNames(), (QStringList{"c.pdf", "b.rtf", "a.txt"}));
  listKey(d, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(d.listedNames(), (QStringList{"a.txt", "b.rtf", "c.pdf"}));
  d.GoToChosenFolder(docs_ + "/sub");
  const bool before = host().value("FileDialogSortDescending").toBool();
  listKey(d, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(host().value("FileDialogSortDescending").toBool(), before);
}

TEST_F(FileDialogSessionTest, TheHeaderShowsTheOrderTheSortKeysChose) {
  frmMyGetFile &d = open();
  const QHeaderView *header = d.ListView1->header();
  const struct {
    Qt::Key key;
    int column;
  } keys[] = {{Qt::Key_Z, 1}, {Qt::Key_T, 2}, {Qt::Key_M, 3}, {Qt::Key_N, 0}};
  for (const auto &k : keys) {
    listKey(d, k.key, Qt::ControlModifier | Qt::AltModifier);
    const Qt::SortOrder order =
        host().value("FileDialogSortDescending").toBool() ? Qt::DescendingOrder : Qt::AscendingOrder;
    EXPECT_EQ(header->sortIndicatorSection(), k.column) << k.column;
    EXPECT_EQ(header->sortIndicatorOrder(), order) << k.column;
  }
}

TEST_F(FileDialogSessionTest, CyclePatternStepsThroughTheCommonPatterns) {
  frmMyGetFile &d = open();
  const struct {
    QString from, to;
  } steps[] = {{"*.*", "*.rtf"},          {"*.rtf", "*.docx"}, {"*.docx", "*.rtf;*.doc;*.docx"},
               {"*.TXT;*.LST", "*.*"},   {"*.pdf", "*.pdf"}};
  for (const auto &s : steps) {
    d.txtSearchSpec->setCurrentText(s.from);
    d.CyclePattern();
    EXPECT_EQ(d.txtSearchSpec->currentText(), s.to);
  }
  // F3 is the menu's "&User settings" in this window.
  listKey(d, Qt::Key_F3);
  EXPECT_EQ(host().calls.last(), "user settings");
}

TEST_F(FileDialogSessionTest, TodaysFoldersListTheVisitedFoldersOnceAndGoToTheChosenOne) {
  frmMyGetFile &d = open();
  listKey(d, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
  listKey(d, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
  QStringList shown;
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();
    shown = w.entries();
    w.lstFoldersToday->setCurrentRow(0);
    QTest::keyClick(w.lstFoldersToday, Qt::Key_Return);
  });
  d.GoToChosenFolder(docs_ + "/sub");
  listKey(d, Qt::Key_Y, Qt::AltModifier);
  EXPECT_EQ(shown, QStringList{docs_});
  EXPECT_EQ(d.listedFolder(), docs_);
  EXPECT_EQ(d.txtFullPath->text(), docs_);
}

// Enter ("&Goto folder") with no entry selected closes the folders of
// today all the same, and the dialog stays in its folder.
TEST_F(FileDialogSessionTest, GotoWithNoEntrySelectedClosesTheTodaysFolders) {
  frmMyGetFile &d = open();
  d.GoToChosenFolder(docs_ + "/sub");
  listKey(d, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
  bool stayedOpen = true;
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();
    w.lstFoldersToday->setCurrentRow(-1);
    QTest::keyClick(w.lstFoldersToday, Qt::Key_Return);
    stayedOpen = w.isVisible();
    w.close();
  });
  listKey(d, Qt::Key_Y, Qt::AltModifier);
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(d.listedFolder(), docs_ + "/sub");
  EXPECT_EQ(host().DialogResult, 0);
}

TEST_F(FileDialogSessionTest, TheTodaysFoldersWindowCanAskForTheFavourites) {
  frmMyGetFile &d = open();
  frmFoldersToday::setRunner([](frmFoldersToday &w) { w.RunListBarCommand(5); });
  int favourites = 0;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &) { ++favourites; });
  d.ShowTodaysFolders(0);
  EXPECT_EQ(favourites, 1);
}

TEST_F(FileDialogSessionTest, ShortTermFolderSetAndGoneTo) {
  frmMyGetFile &d = open();
  d.GoToChosenFolder(docs_ + "/sub");
  d.SetShortTermFolder();
  EXPECT_EQ(host().setting("ShortTermFolder").toString(), docs_ + "/sub");
  EXPECT_EQ(prompts().messages.last().text, "Short term folder set to:\r\n\r\n" + docs_ + "/sub");
  d.GoToChosenFolder(docs_);
  QTest::keyClick(d.ListView1, Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(d.listedFolder(), docs_ + "/sub");
  host().setSetting("ShortTermFolder", QString(root_ + "/gone"));
  d.GotoShortTermFolder();
  EXPECT_EQ(prompts().messages.last().text,
            "Cannot change to: \r\n\r\n" + root_ + "/gone\r\n\r\nGoto Folder menu to set folder.");
  EXPECT_EQ(d.listedFolder(), docs_ + "/sub");
}

TEST_F(FileDialogSessionTest, GoingToTheShortTermFolderReadsItAgainWhereItIsListed) {
  frmMyGetFile &d = open();
  d.SetShortTermFolder();
  put(docs_ + "/new since.txt", "written after the listing");
  // "Goto this folder" of the command bar, and the menu's key.
  d.RunListBarCommand(4);
  EXPECT_TRUE(d.listedNames().contains("new since.txt"));
  put(docs_ + "/newer still.txt", "written after that");
  QTest::keyClick(d.ListView1, Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(d.listedNames().contains("newer still.txt"));
}

TEST_F(FileDialogSessionTest, TheFocusKeysReachTheTextOfTheTextPane) {
  host().setSetting("TextPaneShown", 1);
  frmMyGetFile &d = open();
  ASSERT_TRUE(d.QuickViewFrame->isVisible());
  // List, name box, the pane's text, the tree.
  for (QWidget *expected : std::initializer_list<QWidget *>{d.ListView1, d.txtFileName, d.TXTextControl1, d.dirTree}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == expected || expected->isAncestorOf(focus)) << focus->metaObject()->className();
  }
  // Typed keys land in the pane's text.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
  QTest::keyClicks(QApplication::focusWidget(), "typed");
  EXPECT_TRUE(d.TXTextControl1->text().contains("typed"));
}

TEST_F(FileDialogSessionTest, DocumentsDownloadsAndDesktopAreTheDesktopsOwnFolders) {
  // The downloads folder lies elsewhere than beside the documents.
  QDir().mkpath(root_ + "/My Documents");
  QDir().mkpath(root_ + "/elsewhere/Incoming");
  host().setValue("DocumentsFolder", QString(root_ + "/My Documents/"));
  host().setValue("DownloadsFolder", QString(root_ + "/elsewhere/Incoming/"));
  host().setValue("DesktopFolder", QString(root_ + "/no desktop/"));
  frmMyGetFile &d = open();
  action(d, "mnuMyDocuments")->trigger();
  EXPECT_EQ(d.listedFolder(), root_ + "/My Documents");
  d.RunListBarCommand(8);  // "Downloads folder"
  EXPECT_EQ(d.listedFolder(), root_ + "/elsewhere/Incoming");
  EXPECT_EQ(d.iGridListBar->currentRow(), 8);
  d.GotoDesktopOrDownloads(0);
  EXPECT_EQ(prompts().messages.last().text, "Cannot change to:\r\n\r\n" + root_ + "/no desktop/");
  EXPECT_EQ(d.listedFolder(), root_ + "/elsewhere/Incoming");
}

TEST_F(FileDialogSessionTest, TheCommandBarHasItsFifteenRows) {
  frmMyGetFile &d = open();
  ASSERT_TRUE(d.iGridListBar->isVisible());
  QStringList rows;
  for (int i = 0; i < d.iGridListBar->count(); ++i) rows << d.iGridListBar->item(i)->text();
  EXPECT_EQ(rows, (QStringList{"Preview files", "Show text pane", "Recent file list", "Short term folder",
                               "Goto this folder", "Favourite Locations", "Visited folders", "My Documents",
                               "Downloads folder", "Desktop folder", "Find Text", "Find Files", "Windows Explorer",
                               "Show Desktop", "Exit this level"}));
  host().setSetting("ShortTermFolder", "/short/term");
  Q_EMIT d.iGridListBar->itemEntered(d.iGridListBar->item(4));
  EXPECT_EQ(d.iGridListBar->item(4)->toolTip(), "/short/term");
  Q_EMIT d.iGridListBar->itemEntered(d.iGridListBar->item(7));
  EXPECT_TRUE(d.iGridListBar->item(7)->toolTip().isEmpty());
}

TEST_F(FileDialogSessionTest, AFavouriteChosenThereIsListed) {
  writeFile("FavouriteLocations.lst", ("; mine\r\n" + docs_ + "/sub\r\n").toUtf8());
  frmMyGetFile &d = open();
  frmFavouriteLocations::setRunner([](frmFavouriteLocations &w) {
    w.show();
    w.selectIndex(0);
    w.GotoFolder();
  });
  QTest::keyClick(d.ListView1, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(d.listedFolder(), docs_ + "/sub");
  EXPECT_EQ(readFile("FavouriteLocations.lst"), "; mine\r\n" + (docs_ + "/sub").toUtf8() + "\r\n");
}

TEST_F(FileDialogSessionTest, RenameNewFolderAndParent) {
  frmMyGetFile &d = open();
  select(d, {"b.rtf"});
  frmRenFile::setRunner([](frmRenFile &w) {
    w.Text2->setText("renamed.rtf");
    w.AcceptNewName();
  });
  listKey(d, Qt::Key_F2);
  EXPECT_TRUE(QFileInfo::exists(docs_ + "/renamed.rtf"));
  EXPECT_EQ(d.listedNames(), (QStringList{"a.txt", "c.pdf", "renamed.rtf"}));
  frmNewDir::setRunner([](frmNewDir &w) {
    w.Text2->setText("fresh");
    w.AcceptName();
  });
  QTest::keyClick(d.ListView1, Qt::Key_F8);
  EXPECT_EQ(d.listedFolder(), docs_ + "/fresh");
  EXPECT_EQ(d.dirTree->currentKey(), docs_ + "/fresh");
  listKey(d, Qt::Key_Backspace);
  EXPECT_EQ(d.listedFolder(), docs_);
}

TEST_F(FileDialogSessionTest, ANewFolderOfAnExistingNameIsRefusedByName) {
  frmMyGetFile &d = open();
  bool stayedOpen = false;
  frmNewDir::setRunner([&](frmNewDir &w) {
    w.Text2->setText("sub");
    w.cmdAccept->click();
    stayedOpen = w.result() == 0;
    w.reject();
  });
  listKey(d, Qt::Key_F8);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(messages(), QStringList{"This directory already exists!\r\n\r\nsub"});
  EXPECT_EQ(d.listedFolder(), docs_);
}

TEST_F(FileDialogSessionTest, OnlyAnEmptyFolderIsDeletedAndNeverARoot) {
  frmMyGetFile &d = open();
  d.GoToChosenFolder(root_);
  action(d, "mnuFolder_Delete")->trigger();
  EXPECT_EQ(messages().last(), "Can't delete the root folder!");
  put(docs_ + "/sub/.hidden", "x");
  d.GoToChosenFolder(docs_ + "/sub");
  action(d, "mnuFolder_Delete")->trigger();
  EXPECT_EQ(messages().last(), "Folder not empty!");
  QFile::remove(docs_ + "/sub/.hidden");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  action(d, "mnuFolder_Delete")->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, "Delete this folder ?\r\n\r\n" + docs_ + "/sub\r\n");
  EXPECT_EQ(prompts().messages[0].title, "Please confirm");
  EXPECT_FALSE(QFileInfo::exists(docs_ + "/sub"));
  EXPECT_EQ(d.listedFolder(), docs_);
}

TEST_F(FileDialogSessionTest, DateStampSetsFileTimesAndRefusesImpossibleDays) {
  frmMyGetFile &d = open();
  select(d, {"a.txt", "c.pdf"});
  QString title;
  frmFileDate::setRunner([&](frmFileDate &w) {
    title = w.windowTitle();
    w.lstMonths->setCurrentIndex(1);
    w.lstDays->setCurrentIndex(30);
    w.lstYears->setCurrentText("2021");
    w.Proceed();  // 31 February: refused, the window stays
    EXPECT_EQ(w.result(), 0);
    w.lstMonths->setCurrentIndex(4);
    w.lstDays->setCurrentIndex(16);
    w.Proceed();
  });
  const QDateTime before = QDateTime::currentDateTime();
  QTest::keyClick(d.ListView1, Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(title, "Set date stamp for 2 selected files");
  EXPECT_TRUE(messages().first().startsWith("There is no 31 February 2021."));
  for (const char *name : {"/a.txt", "/c.pdf"}) {
    const QDateTime stamped = QFileInfo(docs_ + name).lastModified();
    EXPECT_EQ(stamped.date(), QDate(2021, 5, 17)) << name;
    EXPECT_LE(qAbs(stamped.time().secsTo(before.time())), 5) << name;
  }
  EXPECT_EQ(QFileInfo(docs_ + "/b.rtf").lastModified().date(), QDate::currentDate());
  EXPECT_LE(qAbs(QDateTime::currentDateTime().secsTo(before)), 5);  // the clock itself is untouched
}

TEST_F(FileDialogSessionTest, ANewPlainTextIsMadeAndSelectedAlone) {
  frmMyGetFile &d = open();
  frmCreateNewFile::setRunner([](frmCreateNewFile &w) {
    w.txtNewFile->setText("Notes/x");
    EXPECT_FALSE(w.Proceed());  // a name cannot name another folder
    w.txtNewFile->setText("a.txt");
    EXPECT_FALSE(w.Proceed());  // taken
    w.txtNewFile->setText("Notes");
    w.optPlainText->setChecked(true);
    EXPECT_TRUE(w.Proceed());
  });
  listKey(d, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(d.selectedNames(), QStringList{"Notes.txt"});
  EXPECT_EQ(readFile(docs_ + "/Notes.txt"), "\r\n\r\n");
  EXPECT_TRUE(messages().contains("File already exists!\r\n\r\na.txt"));
}

TEST_F(FileDialogSessionTest, TheTextPaneShowsAsksAndKeepsTheListUsable) {
  put(docs_ + "/d.txt", QByteArray("ab\0cd", 5));  // a binary file named like a text
  frmMyGetFile &d = open();
  d.ListView1->setCurrentIndex(d.listModel->index(0, 0));
  QTest::keyClick(d.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(d.QuickViewFrame->isVisible());
  EXPECT_EQ(d.paneFile(), docs_ + "/a.txt");
  EXPECT_TRUE(d.TXTextControl1->text().startsWith("text of a.txt"));
  // The PDF and the binary file show a notice, not their bytes.
  d.ListView1->setCurrentIndex(d.listModel->index(2, 0));
  d.ShowCurrentTextFile();
  EXPECT_TRUE(d.TXTextControl1->text().contains("Not a text file:"));
  d.ListView1->setCurrentIndex(d.listModel->index(3, 0));
  d.ShowCurrentTextFile();
  EXPECT_TRUE(d.TXTextControl1->text().contains("Not a text file:"));
  // Typing, then another row: the question; No shows the new row.
  d.ListView1->setCurrentIndex(d.listModel->index(0, 0));
  d.ShowCurrentTextFile();
  d.TXTextControl1->setSelStart(0);
  d.TXTextControl1->setSelText("changed ");
  ASSERT_TRUE(d.paneAltered());
  prompts().clear();
  prompts().queueAnswer(mb::No);
  d.ListView1->setCurrentIndex(d.listModel->index(1, 0));
  d.ShowCurrentTextFile();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Text in box was changed.\r\n\r\n\"a.txt\"\r\n\r\nTo save to disk choose \"YES\".");
  EXPECT_EQ(d.paneFile(), docs_ + "/b.rtf");
  // However wide the pane, the list keeps its room.
  for (int i = 0; i < 60; ++i) QTest::keyClick(d.ListView1, Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(host().setting("TextPaneWidthFactor").toInt(), 48);
  EXPECT_GE(d.ListView1->width(), kLeastListBesidePane);
  // Closing the dialog over changed text asks first; No closes.
  d.TXTextControl1->setSelText("more ");
  prompts().clear();
  prompts().queueAnswer(mb::No);
  d.close();
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(readFile(docs_ + "/b.rtf"), "text of b.rtf");
}

// Alt+F in the pane finds the find box's text there; the "&File" menu's
// mnemonic does not take the key first.
TEST_F(FileDialogSessionTest, AltFInThePaneFindsTheFindBoxText) {
  put(docs_ + "/a.txt", "one two one two");
  frmMyGetFile &d = openOnPaneFile("a.txt");
  d.cmdTXFindString->setText("two");
  d.TXTextControl1->setFocus();
  d.TXTextControl1->setSelStart(0);
  QTest::keyClick(d.TXTextControl1->editor(), Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(d.TXTextControl1->selText(), "two");
  EXPECT_EQ(d.TXTextControl1->selStart(), 4);
  EXPECT_EQ(fd::textSetting("TextPaneFindText"), "two");
  QTest::keyClick(d.TXTextControl1->editor(), Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(d.TXTextControl1->selStart(), 12);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The pane's width keys change the pane's width and leave its text as it
// is: no digit goes into the text, which stays unaltered.
TEST_F(FileDialogSessionTest, ThePaneWidthKeysTypeNothingIntoThePane) {
  put(docs_ + "/a.txt", "unchanged");
  frmMyGetFile &d = openOnPaneFile("a.txt");
  host().setSetting("TextPaneWidthFactor", 10);
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
  for (const Qt::KeyboardModifiers mods : {ctrl | shift, alt, shift | alt, ctrl | alt, ctrl | shift | alt}) {
    SCOPED_TRACE(int(mods));
    d.TXTextControl1->setFocus();
    QTest::keyClick(d.TXTextControl1->editor(), Qt::Key_1, mods);
    EXPECT_EQ(host().setting("TextPaneWidthFactor").toInt(), 11);
    QTest::keyClick(d.TXTextControl1->editor(), Qt::Key_2, mods);
    EXPECT_EQ(host().setting("TextPaneWidthFactor").toInt(), 10);
    EXPECT_EQ(d.TXTextControl1->text(), "unchanged");
    EXPECT_FALSE(d.paneAltered());
  }
}

// The pane's notices stand in Cambria, 12 points, upright and not bold,
// whatever the file shown before them held.
TEST_F(FileDialogSessionTest, ThePaneNoticesStandInTwelvePointCambria) {
  put(docs_ + "/b.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs40\\b\\i big bold\\par}");
  put(docs_ + "/z.txt", QByteArray(2000001, 'z'));
  host().setSetting("TextPaneShown", 1);
  frmMyGetFile &d = open();
  for (const char *file : {"c.pdf", "z.txt"}) {
    SCOPED_TRACE(file);
    select(d, {"b.rtf"});
    d.ShowCurrentTextFile();
    ASSERT_TRUE(d.TXTextControl1->text().startsWith("big bold"));
    if (QString(file) == "z.txt") prompts().queueAnswer(mb::No);  // the large text is not loaded
    select(d, {file});
    d.ShowCurrentTextFile();
    TextControl &t = *d.TXTextControl1;
    ASSERT_TRUE(t.text().contains(file));
    t.setSelStart(0);
    t.setSelLength(t.textLength());
    EXPECT_EQ(t.fontName(), "Cambria");
    EXPECT_EQ(t.fontSize(), 12);
    EXPECT_EQ(t.fontBold(), 0);
    EXPECT_EQ(t.fontItalic(), 0);
    EXPECT_FALSE(d.paneAltered());
  }
}

TEST_F(FileDialogSessionTest, AFailedPaneSaveKeepsTheTextAndTheDialog) {
  host().setSetting("TextPaneShown", 1);
  frmMyGetFile &d = open();
  d.ListView1->setCurrentIndex(d.listModel->index(0, 0));
  d.ShowCurrentTextFile();
  d.TXTextControl1->setSelStart(0);
  d.TXTextControl1->setSelText(QString(5000, 'x'));
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host::current().setValue("PickerPath", QString(docs_ + "/saved.txt"));
    Host::current().DialogResult = 1;
  });
  prompts().queueAnswer(mb::Yes);  // save the changed text
  {
    test::WriteLimit limit(100);
    ASSERT_TRUE(limit.active());
    d.close();
  }
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(d.paneAltered());
  EXPECT_FALSE(QFileInfo::exists(docs_ + "/saved.txt"));
  EXPECT_TRUE(messages().last().startsWith("Cannot save this file :"));
  prompts().queueAnswer(mb::Yes);
  d.close();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(readFile(docs_ + "/saved.txt").left(6), "xxxxxx");
}

// The pane never writes over its file what it could not read whole: a page
// whose script the pane drops, and a notice shown in place of a file.  A
// plain text, whatever its line ends, is saved over its file as asked.
TEST_F(FileDialogSessionTest, ThePaneSavesOverItsFileOnlyWhatItReadWhole) {
  const QByteArray page = "<html><head><script>start();</script></head><body><p>hello</p></body></html>";
  put(docs_ + "/page.htm", page);
  put(docs_ + "/plain.txt", "one line\r\nanother line\r\n");
  struct Case {
    const char *file;
    bool savedOver;
  };
  put(docs_ + "/unix.txt", "one line\nanother line\n");
  for (const Case c : {Case{"page.htm", false}, Case{"c.pdf", false}, Case{"plain.txt", true}, Case{"unix.txt", true}}) {
    SCOPED_TRACE(c.file);
    const QString path = docs_ + "/" + c.file;
    const QByteArray before = readFile(path);
    host().setSetting("TextPaneShown", 0);
    frmMyGetFile &d = open();
    select(d, {c.file});
    // Shown through the dialog's own key, saved through the pane's.
    QTest::keyClick(d.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(d.QuickViewFrame->isVisible());
    ASSERT_EQ(d.paneFile(), path);
    d.TXTextControl1->setSelStart(0);
    d.TXTextControl1->setSelText("changed ");
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
      Host::current().setValue("PickerPath", path);
      Host::current().DialogResult = 1;
    });
    prompts().clear();
    d.TXTextControl1->setFocus();
    QTest::keyClick(d.TXTextControl1->editor(), Qt::Key_S, Qt::ControlModifier);
    frmGetFileFromTree::setRunner({});
    if (c.savedOver) {
      EXPECT_TRUE(prompts().messages.isEmpty());
      EXPECT_FALSE(d.paneAltered());
      EXPECT_TRUE(readFile(path).startsWith("changed one line"));
    } else {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages[0].text, "This text is not saved over its file, which was not read whole :\r\n\r\n" +
                                                path + "\r\n\r\nChoose a name to save the text under.");
      EXPECT_TRUE(d.paneAltered());
      EXPECT_EQ(readFile(path), before);
      prompts().queueAnswer(mb::No);  // the changed text is let go at closing
    }
    d.close();
    ASSERT_FALSE(d.isVisible());
  }
}

TEST_F(FileDialogSessionTest, AfterAPaneSaveTheListAndThePaneStayOnTheSavedFile) {
  put(docs_ + "/plain.txt", "one line\r\n");
  frmMyGetFile &d = open();
  select(d, {"plain.txt"});
  QTest::keyClick(d.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(d.paneFile(), docs_ + "/plain.txt");
  d.TXTextControl1->setSelStart(0);
  d.TXTextControl1->setSelText("changed ");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host::current().setValue("PickerPath", QString(docs_ + "/plain.txt"));
    Host::current().DialogResult = 1;
  });
  d.TXTextControl1->setFocus();
  QTest::keyClick(d.TXTextControl1->editor(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(readFile(docs_ + "/plain.txt").startsWith("changed one line"));
  // The row, the pane's file and the pane's text are the saved file's.
  const QModelIndex current = d.ListView1->currentIndex();
  ASSERT_TRUE(current.isValid());
  EXPECT_EQ(d.listModel->row(current.row()).name, "plain.txt");
  EXPECT_EQ(d.selectedNames(), QStringList{"plain.txt"});
  EXPECT_EQ(d.paneFile(), docs_ + "/plain.txt");
  EXPECT_TRUE(d.TXTextControl1->text().startsWith("changed one line"));
  EXPECT_FALSE(d.paneAltered());
  // Saved when a command reads the folder again ("D&uplicate file"), the
  // text goes to disk and the list still ends on the command's row.
  d.TXTextControl1->setSelStart(0);
  d.TXTextControl1->setSelText("again ");
  frmDupFile::setRunner([](frmDupFile &) {});
  prompts().queueAnswer(mb::Yes);  // "Text in box was changed."
  d.ListView1->setFocus();
  QTest::keyClick(d.ListView1, Qt::Key_Insert, Qt::ControlModifier);
  frmDupFile::setRunner(nullptr);
  EXPECT_TRUE(readFile(docs_ + "/plain.txt").startsWith("again changed one line"));
  EXPECT_EQ(d.selectedNames(), QStringList{"plain.txt"});
  EXPECT_EQ(d.paneFile(), docs_ + "/plain.txt");
  EXPECT_FALSE(d.paneAltered());
}

TEST_F(FileDialogSessionTest, ViewingShortcutsAndTheCustomViewerStartWithArgumentLists) {
  put(docs_ + "/site.url", "[InternetShortcut]\r\nURL=http://example.org/\r\n");
  put(docs_ + "/notes.txt", "notes");
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return true;
  });
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  const QString viewer = root_ + "/my viewer";
  put(viewer, "#!/bin/sh\n");
  host().setSetting("UseCustomViewer", 1);
  host().setSetting("CustomViewerPath", viewer);
  frmMyGetFile &d = open();
  select(d, {"site.url"});
  listKey(d, Qt::Key_Space);
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(docs_ + "/site.url")});
  select(d, {"notes.txt"});
  listKey(d, Qt::Key_Space);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, viewer);
  EXPECT_EQ(started[0].arguments, QStringList{docs_ + "/notes.txt"});
  EXPECT_TRUE(d.isVisible());
}

// The listed folder is the current one: a viewer named without a folder is
// the one on PATH, never a namesake among the files listed.
TEST_F(FileDialogSessionTest, TheCustomViewerIsNeverTheListedFoldersNamesake) {
  put(docs_ + "/notes.txt", "notes");
  put(docs_ + "/myviewer", "#!/bin/sh\n");
  QFile::setPermissions(docs_ + "/myviewer", QFile::permissions(docs_ + "/myviewer") | QFile::ExeOwner);
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  host().setSetting("UseCustomViewer", 1);
  frmMyGetFile &d = open();
  ASSERT_TRUE(QDir::setCurrent(docs_));
  for (const QString &named : {QStringLiteral("myviewer"), QStringLiteral("./myviewer")}) {
    SCOPED_TRACE(named.toStdString());
    started.clear();
    host().setSetting("CustomViewerPath", named);
    select(d, {"notes.txt"});
    listKey(d, Qt::Key_Space);
    for (const ProgramStart &s : started) EXPECT_FALSE(s.program.contains("myviewer")) << s.program.toStdString();
  }
}

TEST_F(FileDialogSessionTest, RecentFilesTakeWhatStillExistsOrStayAndSayWhy) {
  frmMyGetFile &d = open();
  host().answers["recent files"] = [this] {
    host().DialogResult = 1;
    host().setValue("RecentFilePicks", QStringList{root_ + "/gone1.txt", root_ + "/gone2.txt"});
  };
  listKey(d, Qt::Key_F5);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(messages().last(), "None of the chosen files exists any more:\r\n\r\n" + root_ + "/gone1.txt\r\n" + root_ +
                                   "/gone2.txt");
  host().answers["recent files"] = [this] {
    host().DialogResult = 99;
    host().TargetFolder = docs_ + "/sub";
  };
  listKey(d, Qt::Key_F5);
  EXPECT_EQ(d.listedFolder(), docs_ + "/sub");
  EXPECT_TRUE(d.isVisible());
  host().answers["recent files"] = [this] {
    host().DialogResult = 1;
    host().setValue("RecentFilePicks", QStringList{docs_ + "/a.txt", root_ + "/gone.txt", docs_ + "/c.pdf"});
  };
  listKey(d, Qt::Key_F5);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().ChosenFiles, (QStringList{docs_ + "/a.txt", docs_ + "/c.pdf"}));
}

TEST_F(FileDialogSessionTest, RecentFilesOnlyWhenLoading) {
  frmMyGetFile &d = open(0, 1);
  d.RecentFiles();
  EXPECT_EQ(messages().last(), "Option only available when loading a file.");
  EXPECT_FALSE(host().calls.contains("recent files"));
}

TEST_F(FileDialogSessionTest, OpenWithStartsTheProgramWithTheFileAsOneArgument) {
  const QString odd = "it's \"odd\" name; $(x).txt";
  put(docs_ + "/" + odd, "x");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  frmMyGetFile &d = open();
  select(d, {odd});
  // The host's open-with window answers with the full path of a program,
  // which may hold blanks: that path is the program, the file its one
  // argument.
  host().answers["unavailable"] = [this] {
    host().DialogResult = 1;
    host().setValue("OpenWithCommand", "/opt/My Viewer/viewer --new-window");
  };
  QTest::keyClick(d.ListView1, Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(host().value("OpenWithFile").toString(), docs_ + "/" + odd);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, "/opt/My Viewer/viewer --new-window");
  EXPECT_EQ(started[0].arguments, (QStringList{docs_ + "/" + odd}));
  // A command entry (result 2) starts nothing from the file dialog.
  host().answers["unavailable"] = [this] {
    host().DialogResult = 2;
    host().setValue("OpenWithCommand", "rundll32.exe shell32.dll,OpenAs_RunDLL");
  };
  QTest::keyClick(d.ListView1, Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(started.size(), 1);
  host().answers["unavailable"] = [this] {
    host().DialogResult = 1;
    host().setValue("OpenWithCommand", "/usr/bin/viewer");
  };
  // A program the system refuses is named with the reason.
  setProgramStarter([](const ProgramStart &) { return false; });
  prompts().clear();
  d.OpenFileWith();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The program could not be started:"));
}

TEST_F(FileDialogSessionTest, BufferFileNamesInFullOrBare) {
  frmMyGetFile &d = open();
  select(d, {"a.txt", "c.pdf"});
  prompts().queueAnswer(mb::Yes);
  listKey(d, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  const QString full = QApplication::clipboard()->text();
  const QStringList lines = full.split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith(docs_ + "/a.txt\t"));
  EXPECT_TRUE(lines[0].endsWith("\t"));
  EXPECT_EQ(host().calls.last(), "clipboard viewer");
  prompts().queueAnswer(mb::No);
  d.BufferFileNames();
  EXPECT_EQ(QApplication::clipboard()->text(), "a.txt\r\nc.pdf\r\n");
  d.ListView1->clearSelection();
  prompts().queueAnswer(mb::No);
  d.BufferFileNames();
  EXPECT_EQ(messages().last(), "No files selected !\r\n");
}

TEST_F(FileDialogSessionTest, TheTextPaneReceivesTheStorageAreaAndTheClipboardViewer) {
  frmMyGetFile &d = open();
  d.TXTextControl1->setText("pane");
  d.TXTextControl1->setSelStart(0);
  d.TXTextControl1->setSelLength(4);
  QVariant target, kind, hostMode;
  host().answers["storage area"] = [&] {
    target = host().value("ClipInsertTarget");
    kind = host().value("ClipDepositKind");
    // The storage area inserts at the pane's caret.
    insertIntoReceiver(target.toInt(), QByteArray(), "stored ");
  };
  d.TextPaneCumClip();
  EXPECT_EQ(target.toInt(), 63);
  EXPECT_EQ(kind.toInt(), 0);
  host().answers["clipboard viewer"] = [&] { hostMode = host().value("ViewerHostMode"); };
  d.TextPaneViewAndPaste();
  EXPECT_EQ(hostMode.toInt(), -9);
  EXPECT_EQ(host().value("ViewerHostMode").toInt(), 0);
  EXPECT_EQ(d.TXTextControl1->text(), "stored ");
}

TEST_F(FileDialogSessionTest, DefaultFolderSetClearedOrLeft) {
  frmMyGetFile &d = open();
  const struct {
    QPushButton *frmDefaultFolder::*button;
    QString expected;
  } cases[] = {{&frmDefaultFolder::cmdYes, docs_}, {&frmDefaultFolder::cmdCancel, docs_}, {&frmDefaultFolder::cmdNo, ""}};
  for (const auto &c : cases) {
    frmDefaultFolder::setRunner([&](frmDefaultFolder &w) {
      EXPECT_EQ(w.lblCurrPath->text(), docs_);
      (w.*(c.button))->click();
    });
    QTest::keyClick(d.ListView1, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(host().setting("DefaultFolder").toString(), c.expected);
  }
}

TEST_F(FileDialogSessionTest, TheUnicodeCheckCountsTheListedFolder) {
  put(docs_ + "/\u03b1\u03b2.txt", "greek");
  put(docs_ + "/what?.txt", "a question mark of its own");
  frmMyGetFile &d = open();
  QString count;
  QStringList unicode;
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &w) {
    w.show();
    count = w.lblCount->text();
    unicode = w.unicodeNames();
    EXPECT_TRUE(w.igFiles2->isVisible());
    w.ScanFolder();  // a refresh turns to the full list
    EXPECT_TRUE(w.igFiles->isVisible());
  });
  QTest::keyClick(d.ListView1, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(count, "5 / 1");
  EXPECT_EQ(unicode, QStringList{"\u03b1\u03b2.txt"});
}

TEST_F(FileDialogSessionTest, TheUnicodeWindowViewsTextsButNoPdfOrSpreadsheet) {
  put(docs_ + "/\u03a9mega.pdf", "%PDF-1.4\n");
  put(docs_ + "/\u03a9mega.xlsx", "PK");
  put(docs_ + "/\u03a9mega.txt", "a text");
  frmMyGetFile &d = open();
  QStringList viewed;
  host().answers["text window"] = [&] { viewed << host().value("TextWindowFile").toString(); };
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &w) {
    w.show();
    for (const char *name : {"\u03a9mega.pdf", "\u03a9mega.xlsx", "\u03a9mega.txt"}) {
      const int row = int(w.unicodeNames().indexOf(QString::fromUtf8(name)));
      ASSERT_GE(row, 0) << name;
      w.igFiles2->setCurrentIndex(w.igFiles2->model()->index(row, 0));
      w.cmdView->click();
    }
  });
  prompts().clear();
  QTest::keyClick(d.ListView1, Qt::Key_U, Qt::ControlModifier);
  // Only the text reaches the text window; the others are told not a text.
  EXPECT_EQ(viewed, QStringList{docs_ + "/\u03a9mega.txt"});
  EXPECT_EQ(messages(), QStringList({"File type not a text. No edit possible.", "File type not a text. No edit possible."}));
}

TEST_F(FileDialogSessionTest, TheNameEntryWindowWritesThroughAndRejectsOnClose) {
  frmMyGetFile &d = open(0, 1);
  d.txtFileName->setText("Report");
  int fontAfter = 0;
  frmEnterFileName::setRunner([&](frmEnterFileName &w) {
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    w.txtFileName->setText("Other");
    EXPECT_EQ(d.txtFileName->text(), "Other");
    for (int i = 0; i < 100; ++i) QTest::keyClick(w.txtFileName, Qt::Key_F5);
    fontAfter = w.fontSize();
    w.close();  // the close box rejects
  });
  d.cmdFileNames->click();
  EXPECT_EQ(fontAfter, kNameEntryMaxFont);
  EXPECT_EQ(d.txtFileName->text(), "Report");
  EXPECT_TRUE(d.isVisible());
  frmEnterFileName::setRunner([&](frmEnterFileName &w) {
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    w.txtFileName->setText("sub/escape.txt");
    w.AcceptSave();  // refused: a name with "/"
    EXPECT_FALSE(w.isHidden() && w.result() != 0);
    w.txtFileName->setText("Final.txt");
    QTest::keyClick(w.txtFileName, Qt::Key_S, Qt::ControlModifier);
  });
  d.cmdFileNames->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(host().ChosenFile, docs_ + "/Final.txt");
}

TEST_F(FileDialogSessionTest, ATextOverTwoMillionBytesIsShownOnlyWhenWanted) {
  // Lines of 100 bytes, as a text has them.
  const QByteArray line = QByteArray(98, 'x') + "\r\n";
  put(docs_ + "/exact.txt", line.repeated(20000));
  put(docs_ + "/large.txt", line.repeated(20000) + "y");
  host().setSetting("TextPaneShown", 1);
  frmMyGetFile &d = open();
  select(d, {"exact.txt"});
  prompts().clear();
  d.ShowCurrentTextFile();
  EXPECT_TRUE(prompts().messages.isEmpty());  // exactly 2,000,000 bytes: no question
  select(d, {"large.txt"});
  prompts().queueAnswer(mb::No);
  d.ShowCurrentTextFile();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This text file is over 2MB in size.  [  "));
  EXPECT_TRUE(d.TXTextControl1->text().contains("Very large text file  [  "));
  EXPECT_TRUE(d.TXTextControl1->text().contains("large.txt"));
  EXPECT_FALSE(d.paneAltered());
}

TEST_F(FileDialogSessionTest, ALongSingleLineLoadsInStepsAndEscStopsIt) {
  put(docs_ + "/one line.txt", QByteArray(1500000, 'z'));
  host().setSetting("TextPaneShown", 1);
  frmMyGetFile &d = open();
  select(d, {"one line.txt"});
  // Esc pressed while the text goes in: the pane says it stopped.
  QTimer::singleShot(0, &d, [&d] { QTest::keyClick(d.ListView1, Qt::Key_Escape); });
  d.ShowCurrentTextFile();
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(d.TXTextControl1->text().contains("Stopped with Esc."));
  EXPECT_FALSE(d.paneAltered());
}

// A text of one long unbroken line, then the next row's short text: the
// pane once hung for good in laying the long line out again as it let it go.
TEST_F(FileDialogSessionTest, AfterATextOfOneLongUnbrokenLineThePaneShowsTheNextRow) {
  put(docs_ + "/long.txt", QByteArray(1999990, 'x') + QByteArray("\r\n\r\n\r\n"));
  put(docs_ + "/next.txt", "the next text\r\n");
  frmMyGetFile &d = openOnPaneFile("long.txt");
  ASSERT_EQ(d.TXTextControl1->textLength(), 1999990 + 6);
  QApplication::processEvents();
  d.ListView1->setFocus();
  QTest::keyClick(d.ListView1, Qt::Key_Down);
  EXPECT_EQ(d.paneFile(), docs_ + "/next.txt");
  EXPECT_TRUE(d.TXTextControl1->text().startsWith("the next text"));
  EXPECT_FALSE(d.paneAltered());
}

// The menu bar's "&View" has the letter V too: Alt+V in the list and in
// the name box is theirs, while Alt+F still opens "&File".
TEST_F(FileDialogSessionTest, AltVInTheListAndTheNameBoxOpensThePreview) {
  frmMyGetFile &d = open();
  d.GoToChosenFolder(docs_);
  host().calls.clear();
  listKey(d, Qt::Key_V, Qt::AltModifier);
  EXPECT_EQ(host().calls.count("preview"), 1);
  d.txtFileName->setFocus();
  QTest::keyClick(d.txtFileName, Qt::Key_V, Qt::AltModifier);
  EXPECT_EQ(host().calls.count("preview"), 2);
  QKeyEvent altF(QEvent::ShortcutOverride, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
  altF.setAccepted(false);
  QApplication::sendEvent(d.ListView1, &altF);
  EXPECT_FALSE(altF.isAccepted());
}

TEST_F(FileDialogSessionTest, TimeAndDateChoosesTheStampFormatTheListShows) {
  QFile a(docs_ + "/a.txt");
  ASSERT_TRUE(a.open(QIODevice::ReadWrite));
  ASSERT_TRUE(a.setFileTime(QDateTime(QDate(2021, 5, 17), QTime(15, 4)), QFileDevice::FileModificationTime));
  a.close();
  const auto modified = [](const frmMyGetFile &d) {
    for (int i = 0; i < d.listModel->rowCount(); ++i)
      if (d.listModel->row(i).name == "a.txt") return d.listModel->index(i, ColModified).data().toString();
    return QString();
  };
  frmMyGetFile &d = open();
  EXPECT_EQ(modified(d), "17.05.21  15:04");
  // The text stamp picker is another window: it must not be the one shown.
  bool stampPicker = false;
  frmDateType::setRunner([&stampPicker](frmDateType &w) {
    stampPicker = true;
    w.reject();
  });
  int shown = 0;
  frmSetType::setRunner([&shown](frmSetType &w) {
    ++shown;
    EXPECT_EQ(w.lstDateType->currentRow(), 1);
    EXPECT_EQ(w.lstTimeType->currentRow(), 1);
    w.lstDateType->setCurrentRow(0);
    w.lstTimeType->setCurrentRow(0);
    QTest::mouseClick(w.cmdOk, Qt::LeftButton);
  });
  action(d, "mnuFile_TimeDate")->trigger();
  EXPECT_FALSE(stampPicker);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(modified(d), "05/17/21  03:04 PM");
  // The choice holds for the next opening of the dialog.
  dialog_.reset();
  EXPECT_EQ(modified(open()), "05/17/21  03:04 PM");
}

}  // namespace
}  // namespace vh
