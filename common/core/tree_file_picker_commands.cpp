// The tree file picker's icon list: its bar, menus and keys, the listing
// with icons and a sort by column, and the file and folder commands that
// the programs' own forms of the picker share.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <climits>
#include <memory>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/rename_window.h"
#include "common/core/recycle_bin.h"
#include "common/core/text_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"

namespace vh {

QString deleteMarkedFilesQuestion(const QStringList &names) {
  const QString note = QStringLiteral(
      "\r\n\r\nNote: Deleted files can be retrieved from the Windows Recycle Bin as\r\n"
      "long as they stem from a fixed drive, i.e. the hard disk of your computer.");
  if (names.size() == 1) return QStringLiteral("Delete the following file ?\r\n\r\n") + names.first() + note;
  return QStringLiteral("Delete   >   ") + QString::number(names.size()) + QStringLiteral("   <   files ?") + note;
}

// --- Bar and menus ---

QPushButton *frmGetFileFromTree::barButton(const char *name, const char *text, const char *tip) {
  auto *b = objectNamed(new QPushButton(QString::fromLatin1(text), Picture1), name);
  b->setToolTip(QString::fromLatin1(tip));
  b->setAutoDefault(false);
  return b;
}

void frmGetFileFromTree::addFileCommandButtons(QHBoxLayout *bar) {
  cmdCentreOnScreen = barButton("cmdCentreOnScreen", "Centre", "Centre window on screen");
  cmdDuplicate = barButton("cmdDuplicate", "Duplicate", "Duplicate current file");
  cmdCopyFile = barButton("cmdCopyFile", "Copy", "Copy current file");
  cmdGetTarget = barButton("cmdGetTarget", "Target", "Get target from list of directories");
  cmdDirInfo = barButton("cmdDirInfo", "Dir info", "Directory info");
  cmdViewWith = barButton("cmdViewWith", "View with", "View file with user-selected program");
  // Left to right as the window shows them.
  for (QPushButton *b : {cmdCancel, cmdCentreOnScreen, cmdExplorer, cmdDelete, cmdRename, cmdDuplicate, cmdCopyFile,
                         cmdGetTarget, cmdFileInfo, cmdDirInfo, cmdViewFile, cmdViewWith, cmdOk}) {
    b->show();
    bar->addWidget(b);
  }
  const struct {
    QPushButton *button;
    std::function<void()> run;
  } wiring[] = {
      {cmdCancel, [this] { Cancel(); }},
      {cmdOk, [this] { Accept(); }},
      {cmdCentreOnScreen, [this] { CentreOnScreen(); }},
      {cmdDelete, [this] { DeleteFile(); }},
      {cmdRename, [this] { RenameFile(); }},
      {cmdDuplicate, [this] { DuplicateFile(); }},
      {cmdCopyFile, [this] { CopyOrMoveFiles(1); }},
      {cmdGetTarget, [this] { GoToFavouriteFolder(); }},
      {cmdFileInfo, [this] { FileInfo(); }},
      {cmdViewFile, [this] { ViewFile(); }},
      {cmdViewWith, [this] { ViewFileWith(); }},
  };
  for (const auto &w : wiring) connect(w.button, &QPushButton::clicked, this, w.run);
}

void frmGetFileFromTree::buildIconListControls(QHBoxLayout *bar) {
  addFileCommandButtons(bar);
  connect(cmdDirInfo, &QPushButton::clicked, this, [this] { ShowDirectoryInfoWindow(); });

  struct Item {
    const char *menu, *name, *caption, *shortcut;
    std::function<void()> run;
  };
  const QList<Item> items = {
      {"&File", "mnuAccept", "&Proceed", "F12", [this] { Accept(); }},
      {"&File", "mnuRefresh", "&Refresh", "Ctrl+F9", [this] { RefreshTreeAndList(); }},
      {"&File", nullptr, nullptr, nullptr, {}},
      {"&File", "mnuClose", "E&xit", "Ctrl+Q", [this] { Cancel(); }},
      {"&Edit", "mnuView", "&View file", "", [this] { ViewFile(); }},
      {"&Edit", "mnuViewWith", "View &with user program", "Alt+Backspace", [this] { ViewFileWith(); }},
      {"&Edit", "mnuInfo", "&File info", "Ctrl+I", [this] { FileInfo(); }},
      {"&Edit", nullptr, nullptr, nullptr, {}},
      {"&Edit", "mnuEdit_CopyFile", "&Copy file    ( Ctrl-C )", "", [this] { CopyOrMoveFiles(1); }},
      {"&Edit", "mnuEdit_MoveFile", "&Move file    ( Ctrl-X )", "", [this] { CopyOrMoveFiles(2); }},
      {"&Edit", nullptr, nullptr, nullptr, {}},
      {"&Edit", "mnuRename", "Re&name file", "", [this] { RenameFile(); }},
      {"&Edit", "mnuEdit_Duplicate", "&Duplicate file", "Ctrl+Ins", [this] { DuplicateFile(); }},
      {"&Edit", "mnuDelete", "&Delete file(x)", "Shift+Del", [this] { DeleteFile(); }},
      {"&Folders", "mnuNewDir", "&New folder", "F8", [this] { NewFolder(); }},
      {"&Folders", "mnuDeleteDir", "&Delete folder", "Shift+F8", [this] { DeleteFolder(); }},
      {"&Folders", "mnuRenameDir", "&Rename folder", "Ctrl+F8", [this] { RenameFolder(); }},
      {"&Folders", nullptr, nullptr, nullptr, {}},
      {"&Folders", "mnuDirInfo", "Directory &info", "F9", [this] { ShowDirectoryInfoWindow(); }},
      {"&Folders", nullptr, nullptr, nullptr, {}},
      {"&Folders", "mnuGetTargetFromList", "&Get target from list", "Ctrl+Shift+F12",
       [this] { GoToFavouriteFolder(); }},
      {"&Misc", "mnuExplorer", "&Explorer", "Ctrl+Shift+F9", [this] { cmdExplorer->click(); }},
      {"&Misc", nullptr, nullptr, nullptr, {}},
      {"&Misc", "mnuMisc_Colours", "&Background colour", "Ctrl+Shift+F8", [this] { ChooseBackColour(); }},
      {"&Misc", "mnuCentreOnScreen", "&Centre on screen", "Ctrl+Shift+F2", [this] { CentreOnScreen(); }},
  };
  QMenu *menu = nullptr;
  for (const Item &i : items) {
    if (!menu || menu->title() != QLatin1String(i.menu)) menu = menuBar->addMenu(QString::fromLatin1(i.menu));
    if (!i.name) {
      menu->addSeparator();
      continue;
    }
    addMenuCommand(menu, i.name, QString::fromLatin1(i.caption), QString::fromLatin1(i.shortcut), i.run);
  }
}

// --- Listing ---

void frmGetFileFromTree::iconListFolder(const QString &folder) {
  if (!folder.isEmpty()) currentFolder_ = folder;
  txtFullPath->setText(currentFolder_);
  // Rename, duplicate, copy and move work with bare names in the folder
  // listed last.
  const QFileInfo info(currentFolder_);
  if (info.isDir() && info.isReadable()) QDir::setCurrent(currentFolder_);
  ListItems->clear();
  ListingRequest request;
  request.folder = currentFolder_;
  request.pattern = txtSearchSpec->currentText();
  request.individualIcons = individualIcons_;
  request.yieldFrom = INT_MAX;
  ListingResult result = listFolder(request);
  rows_ = std::move(result.rows);
  fillListerRows();
  lblFileCount->setText(formatNumber(double(rows_.size()), QStringLiteral("###,###,###")));
  if (ListItems->topLevelItemCount() > 0) {
    // The first file is the current one; the name box keeps what it holds
    // until the user picks a file.
    const QSignalBlocker quiet(ListView1);
    ListItems->setCurrentItem(ListItems->topLevelItem(0));
    ListItems->topLevelItem(0)->setSelected(true);
  }
  // A name the code page cannot hold: the Unicode names are shown, where
  // the program carries that window.
  if (result.suspicious) offerUnicodeNames();
}

void frmGetFileFromTree::offerUnicodeNames() {
  if (unicodeShownFor_ == currentFolder_) return;
  unicodeShownFor_ = currentFolder_;
  const QString listed = currentFolder_;
  QTimer::singleShot(0, this, [this, listed] {
    if (!isVisible() || listed != currentFolder_) return;
    Host &h = Host::current();
    h.setValue(QStringLiteral("UnicodeNamesFolder"), listed);
    h.showSharedWindow(QStringLiteral("UnicodeFileNames"));
  });
}

QStringList frmGetFileFromTree::markedNames() const {
  QStringList names;
  if (!ListItems) {
    // In list order, whatever order they were marked in; without several
    // selectable the one mark is the current name's.
    const int count = listedCount();
    for (int row = 0; row < count; ++row)
      if (ListView1->selectionModel()->isRowSelected(row, QModelIndex())) names << listedName(row);
    return names;
  }
  for (int i = 0; i < ListItems->topLevelItemCount(); ++i)
    if (ListItems->topLevelItem(i)->isSelected()) names << ListItems->topLevelItem(i)->text(0);
  return names;
}

// --- File commands ---

void frmGetFileFromTree::ViewFileWith() {
  const QString name = currentName();
  if (name.isEmpty()) return;
  // The list's name in the folder listed, whatever the folder box holds.
  const QString path = joinFolder(currentFolder_, name);
  if (refusedUnreachableName(path)) return;
  const QString kept = QDir::currentPath();
  Host &h = Host::current();
  h.setValue(QStringLiteral("OpenWithFile"), path);
  h.DialogResult = 0;
  h.showOpenWithDialog();
  QCoreApplication::processEvents();
  // The file is the program's one argument: no shell reads its name.
  if (StartOpenWithChoice(path) && options_.openedWith) options_.openedWith(path);
  h.DialogResult = 0;
  QDir::setCurrent(kept);
  selectName(name);
}

void frmGetFileFromTree::CopyOrMoveFiles(int mode) {
  Host &h = Host::current();
  // The marked names are those of the folder listed: a folder typed into
  // the box (or reached by arrowing in the tree) holds other files.
  const QString folder = currentFolder_;
  // A folder gone meanwhile would leave the names to whatever folder the
  // program stands in.
  if (!QFileInfo(folder).isDir() || !QDir::setCurrent(folder)) return;
  h.setValue(QStringLiteral("CopyMoveFromTreePicker"), 1);
  h.setValue(QStringLiteral("CopyMoveSourceFolder"), QDir::currentPath());
  QStringList marked = markedNames();
  // Nothing marked: the current file is the one to copy or move.
  if (marked.isEmpty() && !currentName().isEmpty()) marked << currentName();
  if (marked.isEmpty()) return;
  for (const QString &name : std::as_const(marked))
    if (refusedUnreachableName(joinFolder(folder, name))) return;
  h.SelectedFileName = marked.first();
  h.setValue(QStringLiteral("MarkedFileNames"), marked);
  // Paths another window handed over last time are not these files.
  h.setValue(QStringLiteral("MarkedFilePaths"), QStringList());
  h.MarkedFileCount = int(marked.size());
  h.setValue(QStringLiteral("CopyMoveMode"), mode);
  h.setValue(QStringLiteral("CopyMovePathBox"), folder);
  if (!h.showSharedWindow(QStringLiteral("CopyMove"))) ShowOptionNotAvailable();
  h.setValue(QStringLiteral("CopyMoveFromTreePicker"), 0);
  if (mode == 2) RefreshFileList();
}

void frmGetFileFromTree::DeleteFile() {
  if (options_.deleteFiles) {
    options_.deleteFiles(*this);
    return;
  }
  if (!iconList() && !options_.directoryLister) {
    deleteCurrentFile();
    return;
  }
  const QStringList marked = markedNames();
  QApplication::beep();
  if (marked.isEmpty()) {
    if (options_.directoryLister)
      msgBox(QStringLiteral("No items checked."), mb::OkOnly | mb::Information, QString(), this);
    else
      WarnNoItemsSelected();
    return;
  }
  // A name of stand-in characters would send another file of the folder
  // to the trash, or none while the list claims it gone.
  for (const QString &name : marked)
    if (refusedUnreachableName(joinFolder(currentFolder_, name))) return;
  if (msgBox(deleteMarkedFilesQuestion(marked), mb::YesNo | mb::Exclamation | mb::DefaultButton2, QString(), this) !=
      mb::Yes) {
    ListView1->setFocus();
    return;
  }
  ListView1->clearSelection();
  recycleListedFiles(marked);
}

void frmGetFileFromTree::recycleListedFiles(const QStringList &names) {
  const int row = currentRow();
  // Thousands of files take a while to go: the deletion shows how far it
  // has got and stops between two files on Esc, leaving the rest listed.
  runTrashSteps(int(names.size()), kYieldingListSize, this, [&](int i) {
    const QString path = joinFolder(currentFolder_, names[i]);
    // A name that has gone meanwhile is passed over; a failed move is
    // reported, and nothing is deleted for good instead.
    if (QFileInfo::exists(path)) DeleteToRecycleBin(path, 0, -1);
  });
  RefreshFileList();
  {
    // Saving, the name box keeps the name to save under: the entry placed
    // after a deletion is no name the user picked.
    const QSignalBlocker keepName(saveMode_ ? ListView1 : nullptr);
    if (listedCount()) selectRow(std::clamp(row, 0, listedCount() - 1));
  }
  ListView1->setFocus();
}

void frmGetFileFromTree::deleteCurrentFile() {
  const QString path = selectedPath();
  if (path.isEmpty()) return;
  if (msgBox(QStringLiteral("Delete this file ?\r\n\r\n") + path, mb::YesNo | mb::Question | mb::DefaultButton2,
             QString(), this) == mb::Yes) {
    const int row = currentRow();
    // A failed move is reported; nothing is deleted for good instead.
    DeleteToRecycleBin(path, 0, -1);
    ListFolder(currentFolder_);
    if (listedCount()) selectRow(std::min(row, listedCount() - 1));
  }
  ListView1->setFocus();
}

void frmGetFileFromTree::DuplicateFile(DuplicateWindowSize size) {
  const QString name = currentName();
  if (name.isEmpty()) return;
  // The lister's duplicate window is at least as wide as its rename window,
  // whose kept width it shares.
  if (options_.directoryLister) size.minWidthTwips = std::max(size.minWidthTwips, kRenameWindowMinWidthTwips);
  Host &h = Host::current();
  h.SelectedFileName = name;
  h.setValue(QStringLiteral("DuplicateFolder"), currentFolder_);
  h.setValue(QStringLiteral("DuplicateName"), name);
  h.DialogResult = 0;
  frmDupFile::showModal(this, size);
  h.DialogResult = 0;
  RefreshFileList();
  // Saving, the source placed again is no name to save under.
  const QSignalBlocker keepName(saveMode_ ? ListView1 : nullptr);
  selectName(name);
}

// --- Folder commands ---

void frmGetFileFromTree::NewFolder() {
  Host &h = Host::current();
  const QString parent = txtFullPath->text();
  if (QFileInfo(parent).isDir()) QDir::setCurrent(parent);
  h.setValue(QStringLiteral("NewFolderBase"), parent);
  h.DialogResult = 0;
  frmNewDir::showModal(this);
  if (h.DialogResult == 1) SetTreePath(h.value(QStringLiteral("NewFolderPath")).toString());
  h.DialogResult = 0;
}

void frmGetFileFromTree::DeleteFolder() {
  Host &h = Host::current();
  h.DialogResult = 0;
  const QString folder = txtFullPath->text();
  // The root of any drive, not only of the first, stays where it is.
  if (folder.isEmpty() || QDir(folder).isRoot() || isDriveRoot(folder)) {
    if (options_.directoryLister)
      WarnCannotDeleteRoot();
    else
      msgBox(QStringLiteral("Cannot delete the root directory!"), mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  if (refusedAsNoFolder(folder)) return;
  // A whole folder is at stake: Enter alone must not send it away.
  if (msgBox(recycleBinQuestionText(folder), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  QDir parent(folder);
  parent.cdUp();
  // The process lets go of the folder before it goes.
  QDir::setCurrent(parent.path());
  if (!DeleteToRecycleBin(folder, 0)) {
    folderToShow_ = QFileInfo(folder).isDir() ? folder : parent.path();
    RefreshTreeAndList();
    return;
  }
  folderToShow_ = parent.path();
  RefreshTreeAndList();
  h.setValue(QStringLiteral("FolderOpCaption"), QStringLiteral(">  DELETE  <"));
  h.setValue(QStringLiteral("FolderOpSource"), folder);
  h.setValue(QStringLiteral("FolderOpTarget"), QString());
  // The folder itself is gone; the file manager opens where the lister now stands.
  h.setValue(QStringLiteral("FolderOpExplorer"), parent.path());
  h.showSharedWindow(QStringLiteral("FolderOpNotify"));
  TreeView1->setFocus();
}

bool frmGetFileFromTree::refusedAsNoFolder(const QString &folder) {
  if (QFileInfo(folder).isDir()) return false;
  msgBox(QStringLiteral("Cannot locate this directory:\r\n\r\n") + folder, mb::OkOnly | mb::Critical, QString(), this);
  return true;
}

void frmGetFileFromTree::RenameFolder() {
  Host &h = Host::current();
  if (refusedAsNoFolder(txtFullPath->text())) return;
  h.setValue(QStringLiteral("RenameFolderPath"), txtFullPath->text());
  h.setValue(QStringLiteral("PickerDialogOpen"), 1);
  h.DialogResult = 0;
  frmRenDir::showModal(this);
  h.setValue(QStringLiteral("PickerDialogOpen"), 0);
  if (h.DialogResult == 1) {
    folderToShow_ = h.value(QStringLiteral("RenamedFolderPath")).toString();
    RefreshTreeAndList();
  }
  h.DialogResult = 0;
}

void frmGetFileFromTree::ShowDirectoryInfoWindow() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("DirectoryInfoFolder"), currentFolder_);
  h.setValue(QStringLiteral("DirectoryInfoNames"), listedNames());
  h.setValue(QStringLiteral("DirectoryInfoPattern"), txtSearchSpec->currentText());
  h.setValue(QStringLiteral("PickerDialogOpen"), 1);
  frmDirectoryInfo::showModal(this);
  h.setValue(QStringLiteral("PickerDialogOpen"), 0);
}

void frmGetFileFromTree::GoToFavouriteFolder() {
  Host &h = Host::current();
  h.TargetFolder.clear();
  h.setValue(QStringLiteral("FavouritesPathBox"), txtFullPath->text());
  if (!h.showSharedWindow(QStringLiteral("FavouriteFolders"))) {
    ShowOptionNotAvailable();
    return;
  }
  const QString chosen = h.TargetFolder;
  h.TargetFolder.clear();
  if (!chosen.isEmpty() && QFileInfo(chosen).isDir()) SetTreePath(chosen);
  TreeView1->setFocus();
  h.setValue(options_.pathValue, QString());
  h.DialogResult = 0;
}

void frmGetFileFromTree::GoToTodaysFolder(bool addCurrent) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenTodaysFolder"), QString());
  h.setValue(QStringLiteral("TodaysFoldersPathBox"), txtFullPath->text());
  if (addCurrent && !lstTodaysFolders.contains(txtFullPath->text())) lstTodaysFolders.append(txtFullPath->text());
  h.setValue(QStringLiteral("TodaysFoldersVisited"), lstTodaysFolders);
  h.DialogResult = 0;
  if (!h.showSharedWindow(QStringLiteral("TodaysFolders"))) {
    ShowOptionNotAvailable();
    return;
  }
  const QString chosen = h.value(QStringLiteral("ChosenTodaysFolder")).toString();
  const int result = h.DialogResult;
  if (result == 1 && !chosen.trimmed().isEmpty()) {
    // A folder of a loaded list may stand in Windows form: the mapping of
    // the favourite locations finds it, or says it cannot.  A folder gone
    // since it was listed leaves the picker where it is, without a word.
    const bool gone = !QFileInfo(nativeFormPath(chosen)).isDir() && !hasWindowsDriveForm(chosen);
    if (!gone && TakeFavouriteFolder(chosen)) SetTreePath(h.value(QStringLiteral("ChosenFavouriteFolder")).toString());
  }
  h.DialogResult = 0;
  h.setValue(QStringLiteral("TodaysFoldersVisited"), QStringList());
  // The lister's today's folders hand over to its favourite locations.
  if (result == 99 && options_.directoryLister) return GoToFavouriteFolder();
  TreeView1->setFocus();
}

void frmGetFileFromTree::ShowUnicodeNames() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("UnicodeCheckOnRequest"), -1);
  h.setValue(QStringLiteral("UnicodeNamesFolder"), txtFullPath->text());
  if (!h.showSharedWindow(QStringLiteral("UnicodeFileNames"))) ShowOptionNotAvailable();
  h.setValue(QStringLiteral("UnicodeCheckOnRequest"), 0);
}

// --- Keys ---

bool frmGetFileFromTree::iconListKey(QObject *watched, QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  const int ctrlAlt = shift::Ctrl | shift::Alt, shiftAlt = shift::Shift | shift::Alt;
  const bool inTree = watched == TreeView1, inList = watched == ListView1, inName = watched == txtFileName,
             inPattern = watched == txtSearchSpec;
  if (!inTree && !inList && !inName && !inPattern) return false;
  if ((k.key == 'X' && k.shift == shift::Alt) || (k.key == 'S' && k.shift == ctrlAlt)) return CycleFocus(), true;
  if ((k.key == 'X' || k.key == 'S') && k.shift == shiftAlt) return ToggleTemplateFocus(), true;
  if (inPattern) return false;
  if (k.key == 'E' && k.shift == shift::Ctrl) return RunWordProcessor(QString()), true;
  if (inName) {
    if (k.key == vk::Enter) return Accept(), true;
    if (k.key == vk::Escape) return Cancel(), true;
    if (k.key == vk::F3 && k.shift == 0) return txtFileName->setText(cycleFileNameExtension(txtFileName->text())), true;
    if (k.key == 'T' && k.shift == shift::Ctrl) return DateStamp(), true;
    if (k.key == 'U' && (k.shift == shift::Ctrl || k.shift == (shift::Ctrl | shift::Shift))) {
      QString name = txtFileName->text();
      txtFileName->setText(UnderscoreAndTitleCase(name, k.shift == shift::Ctrl ? 0 : 1));
      return true;
    }
    return false;
  }
  // Q with Ctrl and Shift or more stood for a program outside the suite.
  if (k.key == 'Q' && k.shift >= 3) return RunUnavailableProgram(), true;
  if (inTree) {
    if (k.key == vk::Delete && k.shift == 0) return DeleteFolder(), true;
    if (k.key == vk::Enter) return true;
    return false;
  }
  // The list.
  if (k.key == vk::Enter) {
    // An empty list names no file, whatever name the box held before.
    if (currentRow() < 0) txtFileName->clear();
    return File1_Click(), Accept(), true;
  }
  if (k.key == vk::Space && k.shift == 0) return ViewFile(), true;
  if (k.key == 'U' && k.shift == ctrlAlt) return ShowUnicodeNames(), true;
  if (k.key == 'U' && k.shift == shift::Alt) return RunUnicodeFileExplorer(txtFullPath->text()), true;
  if (k.key == 'S' && k.shift == shift::Alt) return FindInFileList(), true;
  if (k.key == vk::F1 && k.shift == (shift::Ctrl | shift::Shift))
    return Host::current().runSmallExplorer(txtFullPath->text()), true;
  if (k.key == vk::F2 && k.shift == 0) return RenameFile(), true;
  if (k.key == vk::Delete) return DeleteFile(), true;
  if (k.key == 'D' && k.shift == ctrlAlt) return ToggleDesktop(), true;
  if (k.key == 'X' && k.shift == ctrlAlt) return ExploreFolder(txtFullPath->text()), true;
  if (k.key == 'C' && k.shift == shift::Ctrl) return CopyOrMoveFiles(1), true;
  if (k.key == 'X' && k.shift == shift::Ctrl) return CopyOrMoveFiles(2), true;
  if (k.key == 'A' && k.shift == shift::Ctrl) return SelectAllFiles(), true;
  return false;
}


void toggleFileTreeFocus(frmGetFileFromTree &picker) {
  const char *const kFocusToggle = "finderFileTreeToggle";
  const bool toFiles = !picker.property(kFocusToggle).toBool();
  picker.setProperty(kFocusToggle, toFiles);
  if (toFiles) {
    picker.TakeCurrentItem();
    picker.ListView1->setFocus();
  } else {
    picker.TreeView1->setFocus();
  }
}

void layOutFinderPicker(frmGetFileFromTree &picker, QSize leastTwips) {
  if (picker.menuBar) picker.menuBar->hide();
  for (QPushButton *b : {picker.cmdRebuild, picker.cmdDelete, picker.cmdRename, picker.cmdWindowSize}) b->hide();
  struct Placed {
    QPushButton *button;
    const char *caption;
  };
  QList<Placed> order = {{picker.cmdOk, "&Accept"},
                         {picker.cmdViewFile, "&View file"},
                         {picker.cmdFileInfo, "&File info"},
                         {picker.cmdExplorer, "&Explorer"}};
  if (picker.cmdReread) order.push_back({picker.cmdReread, "&Reread"});
  order.push_back({picker.cmdCancel, "&Cancel"});
  if (auto *bar = qobject_cast<QHBoxLayout *>(picker.Picture1->layout())) {
    for (const Placed &o : order) bar->removeWidget(o.button);
    int at = 0;
    for (const Placed &o : order) bar->insertWidget(at++, o.button);
  }
  for (const Placed &o : order) {
    o.button->setText(QString::fromLatin1(o.caption));
    o.button->setIcon({});
    o.button->show();
  }
  if (auto *outer = qobject_cast<QVBoxLayout *>(picker.layout())) {
    outer->removeWidget(picker.Picture1);
    outer->addWidget(picker.Picture1);
  }
  picker.setMinimumSize(QSize(twipsToPixels(leastTwips.width()), twipsToPixels(leastTwips.height()))
                            .expandedTo(picker.layout()->minimumSize()));
}

}  // namespace vh
