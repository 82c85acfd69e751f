#include "word_processor/file_choosers/scribe_picker.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/text_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "word_processor/core/launch_by_type.h"

namespace vh::scribe {

bool pickerKey(frmGetFileFromTree &picker, QObject *watched, QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  const int ctrlShift = shift::Ctrl | shift::Shift, shiftAlt = shift::Shift | shift::Alt;
  if (watched == picker.txtFileName) {
    if (k.key == vk::F3 && k.shift == 0) {
      // The pattern first: listing anew may take the list's entry into
      // the name box.
      const NameAndEnding next = cyclePickerFileName(picker.txtFileName->text());
      if (!next.pattern.isEmpty()) picker.txtSearchSpec->setCurrentText(next.pattern);
      picker.txtFileName->setText(next.name);
      return true;
    }
    if (k.key == vk::F3 && k.shift == shift::Ctrl) {
      const QString name = makeDocxName(picker.txtFileName->text());
      picker.txtSearchSpec->setCurrentText(QStringLiteral("*.docx"));
      picker.txtFileName->setText(name);
      return true;
    }
    if (k.key == vk::F1 && k.shift == ctrlShift) return Host::current().runSmallExplorer(picker.currentFolder()), true;
    // Ctrl+U as Ctrl+Shift+U: the name title-cased with "_" for blanks.
    if (k.key == 'U' && (k.shift == shift::Ctrl || k.shift == ctrlShift)) {
      QString name = picker.txtFileName->text();
      picker.txtFileName->setText(UnderscoreAndTitleCase(name, 1));
      return true;
    }
  }
  if (watched != picker.ListView1 && watched != picker.TreeView1 && watched != picker.txtFileName &&
      watched != picker.txtSearchSpec)
    return false;
  if (k.key == 'X' && k.shift == shift::Alt) return picker.CycleFocus(), true;
  if (k.key == 'X' && k.shift == shiftAlt) return picker.ToggleTemplateFocus(), true;
  if (watched != picker.ListView1 && watched != picker.TreeView1) return false;
  if (k.key == vk::F10 && k.shift == shift::Alt) return Host::current().showCustomPrograms(), true;
  if (k.key == vk::F12 && k.shift == ctrlShift) return picker.GoToFavouriteFolder(), true;
  // Q with Ctrl+Shift, Alt or more stood for a program outside the suite.
  if (k.key == 'Q' && (k.shift == ctrlShift || (k.shift & shift::Alt))) return vh::RunUnavailableProgram(), true;
  if (watched == picker.ListView1) {
    if (k.key == vk::Insert && k.shift == 0) return picker.RefreshPicker(), true;
    if (k.key == 'C' && k.shift == shift::Ctrl) return picker.CopyOrMoveFiles(1), true;
    if (k.key == 'X' && k.shift == shift::Ctrl) return picker.CopyOrMoveFiles(2), true;
    if (k.key == 'S' && k.shift == shift::Alt) {
      const int found = FindInFileList(picker.listedNames(), picker.currentRow(), &picker);
      if (found >= 0) picker.selectRow(found);
      picker.ListView1->setFocus();
      return true;
    }
  }
  return false;
}

NameAndEnding cyclePickerFileName(const QString &name) {
  const QString next = cycleFileNameExtension(name);
  if (next == name) return {name, QString()};
  return {next, QStringLiteral("*") + next.mid(next.lastIndexOf(QLatin1Char('.')))};
}

namespace {

QStringList scribePickerPatterns() {
  // The suite's list, with the word processor's own text and list files.
  QStringList patterns = treePickerPatterns();
  patterns[4] = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
  return patterns;
}

void CentrePicker(frmGetFileFromTree &picker) { CentreFormOnMain(&picker, 1); }

}  // namespace

QString deletePickerFilesQuestion(int count) {
  return QStringLiteral("Delete [ ") + QString::number(count) + QStringLiteral(" ] file(s) ?");
}

void DeletePickerFiles(frmGetFileFromTree &picker) {
  const QStringList marked = picker.markedNames();
  const int answer = msgBox(deletePickerFilesQuestion(int(marked.size())),
                            mb::YesNo | mb::Question | mb::DefaultButton2, QString(), &picker);
  if (answer == mb::Yes) {
    picker.recycleListedFiles(marked);
    return;
  }
  picker.ListView1->setFocus();
}

TreePickerOptions scribePickerOptions() {
  TreePickerOptions o;
  o.patternValue = QStringLiteral("PickerPattern");
  o.titleValue = QStringLiteral("PickerTitle");
  o.pathValue = QStringLiteral("PickerFilePath");
  o.closeFolderValue = QStringLiteral("PickerStartFolder");
  o.defaultTitle = QStringLiteral("Select a file to load");
  o.patterns = scribePickerPatterns();
  o.splitterRole = QStringLiteral("Picker.Splitter");
  o.patternBoxRole = QString();
  o.detailedList = false;
  o.multiSelect = true;
  o.fileCommands = true;
  o.folderModeValue = QStringLiteral("PickerFolderMode");
  o.pdfNameRule = true;
  o.nameBoxOnlyForSaving = true;
  o.refuseFolderAsSaveName = true;
  // "&View file" (Space) hands the file to the program for its type (a
  // text to the text tool), "&File info" shows the file-information window.
  o.viewer = [](const QString &path) { ViewFileByType(path); };
  o.fileInfo = [](QWidget *picker) { frmTxtInfo::showShortForm(picker); };
  o.deleteFiles = DeletePickerFiles;
  o.extraKeys = pickerKey;
  using P = frmGetFileFromTree;
  const QString file = QStringLiteral("&File"), edit = QStringLiteral("&Edit"), folders = QStringLiteral("&Folders"),
                misc = QStringLiteral("&Misc");
  o.menuCommands = {
      {file, "mnuAccept", QStringLiteral("&Proceed"), QStringLiteral("F12"), [](P &p) { p.cmdOk->click(); }},
      {file, "mnuRefresh", QStringLiteral("&Refresh"), QStringLiteral("Ctrl+F9"), [](P &p) { p.cmdRebuild->click(); }},
      {file, "mnuClose", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [](P &p) { p.Cancel(); }},
      {edit, "mnuView", QStringLiteral("&View file"), QString(), [](P &p) { p.cmdViewFile->click(); }},
      {edit, "mnuViewWith", QStringLiteral("View &with user program"), QStringLiteral("Alt+Backspace"),
       [](P &p) { p.ViewFileWith(); }},
      {edit, "mnuInfo", QStringLiteral("&File info"), QStringLiteral("Ctrl+I"), [](P &p) { p.cmdFileInfo->click(); }},
      {edit, "mnuEdit_CopyFile", QStringLiteral("&Copy file(s)    ( Ctrl-C )"), QString(),
       [](P &p) { p.CopyOrMoveFiles(1); }},
      {edit, "mnuEdit_MoveFile", QStringLiteral("&Move file(s)    ( Ctrl-X )"), QString(),
       [](P &p) { p.CopyOrMoveFiles(2); }},
      {edit, "mnuRename", QStringLiteral("Re&name file"), QString(), [](P &p) { p.cmdRename->click(); }},
      // The word processor's duplicate window is a little larger than the
      // suite's.
      {edit, "mnuEdit_Duplicate", QStringLiteral("&Duplicate file"), QStringLiteral("Ctrl+Ins"),
       [](P &p) { p.DuplicateFile(DuplicateWindowSize{8565, 3300}); }},
      {edit, "mnuDelete", QStringLiteral("&Delete file(s)"), QStringLiteral("Shift+Del"),
       [](P &p) { p.cmdDelete->click(); }},
      {folders, "mnuNewDir", QStringLiteral("&New folder"), QStringLiteral("F8"), [](P &p) { p.NewFolder(); }},
      {folders, "mnuDeleteDir", QStringLiteral("&Delete folder"), QStringLiteral("Shift+F8"), DeletePickerFolder},
      {folders, "mnuRenameDir", QStringLiteral("&Rename folder"), QStringLiteral("Ctrl+F8"),
       [](P &p) { p.RenameFolder(); }},
      {folders, "mnuDirInfo", QStringLiteral("Directory &info"), QStringLiteral("F9"),
       [](P &p) { p.ShowDirectoryInfoWindow(); }},
      {folders, "mnuGetTargetFromList", QStringLiteral("&Favourite locations"), QStringLiteral("Ctrl+Shift+F12"),
       [](P &p) { p.GoToFavouriteFolder(); }},
      {misc, "mnuExplorer", QStringLiteral("&Explorer"), QStringLiteral("Ctrl+Shift+F9"),
       [](P &p) { p.cmdExplorer->click(); }},
      {misc, "mnuCentreOnScreen", QStringLiteral("&Centre on screen"), QStringLiteral("Ctrl+Shift+F2"), CentrePicker},
  };
  o.onCreated = [](frmGetFileFromTree &picker) {
    // The word processor's bar: Proceed, Close, Move, Copy, favourite
    // locations and Centre, then the views and the file commands.
    auto *bar = qobject_cast<QHBoxLayout *>(picker.Picture1->layout());
    if (!bar) return;
    picker.cmdWindowSize->hide();
    bar->removeWidget(picker.cmdWindowSize);
    auto button = [&](const char *name, const char *text, const char *tip, std::function<void()> run) {
      QPushButton *b = picker.barButton(name, text, tip);
      QObject::connect(b, &QPushButton::clicked, &picker, std::move(run));
      return b;
    };
    QPushButton *move = button("cmdMove", "Move", "Move file(s)", [&picker] { picker.CopyOrMoveFiles(2); });
    picker.cmdCopyFile = button("cmdCopy", "Copy", "Copy file(s)", [&picker] { picker.CopyOrMoveFiles(1); });
    picker.cmdGetTarget = button("cmdFavLocs", "Favourites", "Show window with favourite locations",
                                 [&picker] { picker.GoToFavouriteFolder(); });
    picker.cmdCentreOnScreen =
        button("cmdCentreOnScreen", "Centre", "Centre window on screen", [&picker] { CentrePicker(picker); });
    picker.cmdOk->setToolTip(QStringLiteral("Proceed (load/save file)"));
    picker.cmdDelete->setText(QStringLiteral("Delete"));
    picker.cmdDelete->setToolTip(QStringLiteral("Delete file(s)"));
    const QList<QPushButton *> order = {picker.cmdOk,       picker.cmdCancel,    move,
                                        picker.cmdCopyFile, picker.cmdGetTarget, picker.cmdCentreOnScreen,
                                        picker.cmdViewFile, picker.cmdFileInfo,  picker.cmdExplorer,
                                        picker.cmdRebuild,  picker.cmdDelete,    picker.cmdRename};
    for (QPushButton *b : order) bar->removeWidget(b);
    int at = 0;
    for (QPushButton *b : order) bar->insertWidget(at++, b);
  };
  return o;
}

QString PickFileFromTree(QWidget *owner, const QString &title, const QString &pattern, const QString &start,
                         bool save) {
  const TreePickerOptions options = scribePickerOptions();
  // A save says so in the caption.
  const QString caption = title.isEmpty() ? options.defaultTitle : title;
  return pickOneFile(owner, options, save ? caption + QStringLiteral("   |   SAVING FILE") : title, pattern, start, save);
}

std::optional<QString> PickToolFile(QWidget *owner, const TextWindowPick &pick) {
  return pickTextWindowFile(pick, [owner](const TextWindowPick &p) -> std::optional<QString> {
    const QString chosen = PickFileFromTree(owner, p.title, p.pattern, p.proposed, p.save);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  });
}

QString PickFolderFromTree(QWidget *owner, const QString &title, const QString &start) {
  Host::current().setValue(QStringLiteral("PickerFolderMode"), 89);
  return PickFileFromTree(owner, title, QStringLiteral("*.*"), start, false);
}

QString folderDeleteRefusal(const QString &folder) {
  const QDir dir(folder);
  // Any drive's root, not only the system's: a mounted drive's is refused too.
  if (folder.isEmpty() || dir.isRoot() || isDriveRoot(folder)) return QStringLiteral("Can't delete the root folder!");
  if (!dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
    return QStringLiteral("Folder not empty!");
  return QString();
}

void DeletePickerFolder(frmGetFileFromTree &picker) {
  const QString folder = picker.currentFolder();
  if (const QString why = folderDeleteRefusal(folder); !why.isEmpty()) {
    msgBox(why, mb::OkOnly | mb::Exclamation);
    return;
  }
  const int answer = msgBox(QStringLiteral("Delete this folder ?\r\n\r\n") + QDir::toNativeSeparators(folder) +
                                QStringLiteral("\r\n"),
                            mb::YesNo | mb::Exclamation | mb::DefaultButton2, QStringLiteral("Please confirm"));
  if (answer != mb::Yes) return;
  QDir parent(folder);
  parent.cdUp();
  if (!QDir().rmdir(folder)) {
    msgBox(QStringLiteral("Error removing folder:\r\n\r\n") + QDir::toNativeSeparators(folder) +
               QStringLiteral("\r\n\r\nMaybe not a terminal node in tree ?\r\n"),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  picker.SetTreePath(parent.path());
  picker.RefreshPicker();
}

}  // namespace vh::scribe
