#include "html_editor/frame/pagewright_picker.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>

#include "common/core/backup_window.h"
#include "common/core/control_helpers.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/directory_lister.h"
#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_calls_window.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/file_dialogs/stamp_format_chooser.h"
#include "html_editor/frame/file_names_window.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

namespace {

constexpr char kHtmlOnlyPattern[] = "*.htm;*.html;*.xhtml";

struct KindTexts {
  int kind;
  const char *first;
  const char *second;
};

const KindTexts kKindTexts[] = {
    {1, "Get history file  ( ", " files matching *.HST, etc."},
    {2, "Get search profile file  ( ", " files matching *.SPR, etc."},
    {3, "Retrieve a text array  ( ", " files matching *.TAR"},
    {4, "Retrieve an email/homepage/template list  ( ", " files matching *.LST"},
    {5, "Specify `Your Program'  ( ", " files matching *.EXE"},
    {6, "Get wallpaper file  ( ", " files matching *.JPG"},
    {7, "Get database  ( ", " files matching *.DBF"},
    {8, "Directory lister  ( ", " files matching *.*"},
    {11, "Set folder for backup files  ( ", " files matching *.*"},
    {20, "Insert a file into the text pad  ( ", " files matching *.*"},
    {44, "Find the file named in the text  ( ", " files matching *.*"},
};

// The dialog's mode for a kind of use: the lister views and takes files
// only by Enter; the backup folder is chosen as a folder.
int dialogModeOf(int kind) {
  if (kind == 8) return fdmode::ViewOnly;
  if (kind == 11) return fdmode::SetFolder;
  return fdmode::Ordinary;
}

Pagewright *&program() {
  static Pagewright *g = nullptr;
  return g;
}

void unavailable() { Host::current().showOptionUnavailable(); }

// The finders start on the folder the path box shows.
void runFinderOnFolder(frmMyGetFile &dialog, const char *program) {
  RunSuiteProgram(suiteProgramPath(QLatin1String(program)), dialog.txtFullPath->text(), QStringLiteral("IsDir"));
}

// "F&ile calls in texts": the calls that the files selected in the list make.
void ShowFileCallsOfSelectedFiles(frmMyGetFile &dialog) {
  const QDir folder(dialog.listedFolder());
  QList<FileCallSource> files;
  for (const QString &name : dialog.selectedNames()) files.append({folder.filePath(name), name});
  frmFileCalls::showCallsInFiles(files, &dialog);
}

QString folderOf(frmMyGetFile &dialog) { return dialog.listedFolder(); }

void goToFolder(frmMyGetFile &dialog, const QString &folder) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    msgBox(QStringLiteral("Cannot change to:\r\n\r\n") + QDir::toNativeSeparators(folder), mb::OkOnly | mb::Critical);
    return;
  }
  dialog.SetTreePath(folder);
  dialog.GoToFolder(folder);
  dialog.dirTree->setFocus();
}

QString standardFolder(QStandardPaths::StandardLocation where) { return QStandardPaths::writableLocation(where); }

void GotoMyDocuments(frmMyGetFile &dialog) {
  QString folder = Host::current().value(QStringLiteral("DocumentsFolder")).toString();
  if (folder.isEmpty()) folder = standardFolder(QStandardPaths::DocumentsLocation);
  goToFolder(dialog, folder);
}

void SetDefaultDirectory(frmMyGetFile &dialog) {
  Pagewright *g = program();
  if (!g) return;
  const QString current = QDir::toNativeSeparators(folderOf(dialog));
  const QString kept = g->settings.text(line::DefaultDirectory);
  if (msgBox(QStringLiteral("Set default directory to the following: \r\n\r\n") + current +
                 QStringLiteral("\t\r\n\r\nCurrent setting: \r\n\r\n") + kept + QStringLiteral("\t"),
             mb::YesNo | mb::Question) == mb::Yes)
    g->settings.setValue(line::DefaultDirectory, current);
}

void SetDefaultColumnWidths(frmMyGetFile &dialog) {
  const double w = dialog.ListView1->viewport()->width();
  dialog.ListView1->setColumnWidth(ColName, int(w * 27 / 48));
  dialog.ListView1->setColumnWidth(ColSize, int(w / 10));
  dialog.ListView1->setColumnWidth(ColType, int(w / 5));
}

// The text pane on or off, the list laid out again.
void ToggleTextPane(frmMyGetFile &dialog) {
  dialog.ToggleTextPane();
  SetDefaultColumnWidths(dialog);
}

void ToggleHtmlPattern(frmMyGetFile &dialog) {
  dialog.txtSearchSpec->setCurrentText(toggledHtmlPattern(dialog.txtSearchSpec->currentText()));
}

// Each sort key turns the order round and reads the folder again.
void sortList(frmMyGetFile &dialog, int column) {
  if (dialog.listModel->rowCount() == 0) return;
  Host &h = Host::current();
  const bool descending = !h.value(QStringLiteral("FileDialogSortDescending"), false).toBool();
  h.setValue(QStringLiteral("FileDialogSortColumn"), column);
  h.setValue(QStringLiteral("FileDialogSortDescending"), descending);
  dialog.listModel->sortBy({column, descending});
  dialog.ListView1->header()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
  dialog.clearLastListedPath();
  dialog.ListFiles();
}

bool checkBoxesShown() {
  Pagewright *g = program();
  return g && g->settings.number(line::ListCheckBoxes) == 1;
}

// The focus keys' round: list, name box, text pane, path box, pattern
// box, tree, command bar.  The step is the window's own.
void cycleFocus(frmMyGetFile &dialog) {
  const int step = dialog.property("FocusStep").toInt();
  int next = step + 1;
  switch (step) {
    case 0: dialog.ListView1->setFocus(); break;
    case 1:
      if (dialog.txtFileName->isEnabled()) dialog.txtFileName->setFocus();
      break;
    case 2:
      // The pane's text, where typing goes; the frame around it takes no keys.
      if (dialog.QuickViewFrame->isVisible() && dialog.TXTextControl1) dialog.TXTextControl1->setFocus();
      break;
    case 3: dialog.txtFullPath->setFocus(); break;
    case 4: dialog.txtSearchSpec->setFocus(); break;
    case 5: dialog.dirTree->setFocus(); break;
    default:
      if (dialog.iGridListBar->isVisible()) {
        dialog.iGridListBar->setFocus();
        if (QListWidgetItem *row = dialog.iGridListBar->currentItem()) row->setSelected(true);
      }
      next = 0;
      break;
  }
  dialog.setProperty("FocusStep", next);
}

// The four focus keys work alike in every control of the window.
class FocusKeys : public QObject {
 public:
  explicit FocusKeys(frmMyGetFile &dialog) : QObject(&dialog), dialog_(dialog) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress || dialog_.isListing()) return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int k = key->key();
    if ((mods == Qt::AltModifier && k == Qt::Key_X) ||
        (mods == (Qt::ControlModifier | Qt::AltModifier) && k == Qt::Key_S)) {
      cycleFocus(dialog_);
      return true;
    }
    if (mods == (Qt::AltModifier | Qt::ShiftModifier) && (k == Qt::Key_X || k == Qt::Key_S)) {
      dialog_.ToggleSpecListFocus();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  frmMyGetFile &dialog_;
};

// Ctrl+F in the name box offers the list of ready names; the window's
// own Ctrl+F ("Find te&xt") is for the rest of the window.
class NameBoxKeys : public QObject {
 public:
  explicit NameBoxKeys(frmMyGetFile &dialog) : QObject(&dialog), dialog_(dialog) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || dialog_.isListing())
      return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods != Qt::ControlModifier || key->key() != Qt::Key_F) return QObject::eventFilter(watched, event);
    key->accept();
    if (type == QEvent::KeyPress) {
      if (Pagewright *g = program()) {
        const QString name = frmFilenames::choose(*g, &dialog_);
        if (!name.isEmpty()) dialog_.txtFileName->setText(name);
      }
      dialog_.txtFileName->setFocus();
    }
    return true;
  }

 private:
  frmMyGetFile &dialog_;
};

bool pickerKey(frmMyGetFile &dialog, QWidget *where, QKeyEvent *key) {
  const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int k = key->key();
  const bool inList = where == dialog.ListView1;
  if (k == Qt::Key_F3 && mods == Qt::NoModifier) {
    ToggleHtmlPattern(dialog);
    return true;
  }
  if (!inList) return false;
  const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
  if (mods == ctrlAlt) {
    switch (k) {
      case Qt::Key_N: sortList(dialog, ColName); return true;
      case Qt::Key_Z: sortList(dialog, ColSize); return true;
      case Qt::Key_T: sortList(dialog, ColType); return true;
      case Qt::Key_M: sortList(dialog, ColModified); return true;
      case Qt::Key_X: ExploreFolder(dialog.txtFullPath->text()); return true;
      case Qt::Key_D: ToggleDesktop(); return true;
      default: break;
    }
  }
  if (mods == Qt::AltModifier && k == Qt::Key_S) {
    FindNameInFileList(dialog);
    return true;
  }
  if (mods == Qt::AltModifier && k == Qt::Key_U) {
    dialog.runCommand(FdCommand::UnicodeExplorer);
    return true;
  }
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && k == Qt::Key_W) {
    SetDefaultColumnWidths(dialog);
    return true;
  }
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && (k == Qt::Key_L || k == Qt::Key_R)) {
    dialog.runCommand(k == Qt::Key_L ? FdCommand::DockLeft : FdCommand::DockRight);
    return true;
  }
  if (mods == ctrlAlt && (k == Qt::Key_L || k == Qt::Key_R)) {
    dialog.runCommand(k == Qt::Key_L ? FdCommand::DockLeftFill : FdCommand::DockRightFill);
    return true;
  }
  if ((key->modifiers() & Qt::KeypadModifier) && mods == Qt::NoModifier && (k == Qt::Key_Plus || k == Qt::Key_Minus)) {
    const QModelIndex current = dialog.ListView1->currentIndex();
    if (checkBoxesShown() && current.isValid()) dialog.listModel->setChecked(current.row(), k == Qt::Key_Plus);
    return true;
  }
  if (mods == Qt::NoModifier) {
    switch (k) {
      case Qt::Key_F1: dialog.FileNames(); return true;
      case Qt::Key_Backspace: {
        QDir up(folderOf(dialog));
        if (up.cdUp()) goToFolder(dialog, up.absolutePath());
        dialog.ListView1->setFocus();
        return true;
      }
      case Qt::Key_Insert:
        dialog.clearLastListedPath();
        dialog.ListFiles();
        return true;
      case Qt::Key_Space: dialog.ViewSelectedFile(); return true;
      case Qt::Key_Delete: dialog.DeleteSelectedFiles(); return true;
      case Qt::Key_F2: dialog.RenameSelectedFile(); return true;
      case Qt::Key_F10: dialog.CopyOrMoveSelectedFiles(1); return true;
      default: break;
    }
  }
  // Copy and move take the marked files to the copy-move window.
  if (mods == Qt::ControlModifier && (k == Qt::Key_C || k == Qt::Key_X)) {
    dialog.CopyOrMoveSelectedFiles(k == Qt::Key_C ? 1 : 2);
    return true;
  }
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && k == Qt::Key_F) {
    BufferShortForm(dialog);
    return true;
  }
  // The pane's width in 24ths, while it is shown (the shifted digits as
  // some layouts give them too).
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) &&
      (k == Qt::Key_1 || k == Qt::Key_Exclam || k == Qt::Key_2 || k == Qt::Key_At || k == Qt::Key_QuoteDbl)) {
    dialog.ChangePaneWidth(k == Qt::Key_1 || k == Qt::Key_Exclam ? 1 : -1);
    return true;
  }
  if (mods == Qt::ShiftModifier && k == Qt::Key_F10) {
    dialog.CopyOrMoveSelectedFiles(2);
    return true;
  }
  return false;
}

QAction *actionNamed(frmMyGetFile &dialog, const char *name) {
  for (QAction *a : dialog.findChildren<QAction *>())
    if (a->objectName() == QLatin1String(name)) return a;
  return nullptr;
}

QMenu *menuTitled(frmMyGetFile &dialog, const QString &title) {
  for (QAction *top : dialog.menuBar->actions())
    if (top->menu() && top->text() == title) return top->menu();
  return nullptr;
}

// The suite's menus hold items this window has elsewhere or not at all.
void arrangeMenus(frmMyGetFile &dialog) {
  dialog.mnuLoad->setText(QStringLiteral("&Load"));
  // The suite's "Directory &info" gives way to this window's own (one item
  // and one Shift+F9, which two actions would make ambiguous).
  // Shift+F12 is the list's second Enter here, not the suite's preview.
  for (const char *name :
       {"mnuCancel", "mnuView_ColumnWidths", "MenuView_Tile", "mnuPreview", "mnuButtonColour", "mnuFile_Info"})
    if (QAction *a = actionNamed(dialog, name)) a->setVisible(false);
  if (QAction *a = actionNamed(dialog, "mnuView_ToggleScreen")) a->setText(QStringLiteral("To&ggle full / split screen"));
  // "Reread &drive" stands above "E&xit", after the window's own file commands.
  if (QMenu *file = menuTitled(dialog, QStringLiteral("&File"))) {
    QAction *reread = actionNamed(dialog, "MenuFile_RereadDrive");
    QAction *exit = actionNamed(dialog, "mnuExit");
    if (reread && exit && file->actions().contains(exit)) {
      file->removeAction(reread);
      file->insertAction(exit, reread);
    }
  }
  QMenu *edit = menuTitled(dialog, QStringLiteral("&Edit"));
  QMenu *view = menuTitled(dialog, QStringLiteral("&View"));
  if (edit && view) {
    for (const char *name : {"mnuView_ListViewChecking", "mnuView_RemoveChecking", "mnuView_SelectCheckedItems"}) {
      QAction *a = actionNamed(dialog, name);
      if (!a) continue;
      view->removeAction(a);
      edit->addAction(a);
    }
    for (QAction *a : view->actions())
      if (a->isSeparator()) view->removeAction(a);
    // The viewing commands first, then the window's place.
    for (const char *name : {"mnuViewFile", "mnuNewFile", "mnuYourProgram", "mnuPdfViewer", "mnuView_ToggleScreen",
                             "mnuView_CentreScreen", "mnuQuickView", "mnuMoveToLeft", "mnuMoveToRight"}) {
      QAction *a = actionNamed(dialog, name);
      if (!a || !view->actions().contains(a)) continue;
      view->removeAction(a);
      view->addAction(a);
    }
  }
  if (QMenu *misc = menuTitled(dialog, QStringLiteral("&Misc"))) {
    misc->setTitle(QStringLiteral("&Miscellaneous"));
    // The font item closes the menu.
    if (QAction *font = actionNamed(dialog, "MenuMisc_FontSize")) {
      misc->removeAction(font);
      misc->addAction(font);
    }
  }
}

void triggerItem(frmMyGetFile &dialog, const char *name) {
  if (QAction *a = actionNamed(dialog, name)) a->trigger();
}

// The window's own tool row, left to right; the last button is the wide one.
void setUpToolRow(frmMyGetFile &dialog) {
  struct Tool {
    const char *name, *tip;
    QStyle::StandardPixmap picture;
    std::function<void(frmMyGetFile &)> run;
  };
  const auto item = [](const char *name) { return [name](frmMyGetFile &d) { triggerItem(d, name); }; };
  const QList<Tool> tools = {
      {"btnExitProg", "Exit, no load", QStyle::SP_DialogCloseButton, [](frmMyGetFile &d) { d.Cancel(); }},
      {"cmdCentreOnScreen", "Centre window on screen", QStyle::SP_TitleBarNormalButton,
       [](frmMyGetFile &d) { d.CentreScreen(); }},
      {"cmdToggleScreen", "Toggle full/split screen", QStyle::SP_FileDialogListView,
       [](frmMyGetFile &d) { d.ToggleScreen(); }},
      {"btnFavLocs", "Show favourite locations", QStyle::SP_DirLinkIcon, item("mnuFavLocs")},
      {"btnDirInfo", "Directory info", QStyle::SP_FileDialogInfoView, item("mnuDirInfo")},
      {"btnDrive", "Reread drive tree", QStyle::SP_DriveHDIcon,
       [](frmMyGetFile &d) {
         d.RereadDrive();
         d.txtFullPath->setText(d.listedFolder());
       }},
      {"btnFindFile", "Find file(s)", QStyle::SP_FileDialogContentsView, item("mnuFindFiles")},
      {"btnFileCopy", "Copy file(s)", QStyle::SP_FileLinkIcon, item("mnuCopyFiles")},
      {"btnFileMove", "Move file(s)", QStyle::SP_ArrowForward, item("mnuMoveFiles")},
      // The button deletes also while the text pane is shown.
      {"btnFileDel", "Delete file(s)", QStyle::SP_TrashIcon, [](frmMyGetFile &d) { d.DeleteMarkedFiles(); }},
      {"btnFileDupl", "Duplicate file", QStyle::SP_FileIcon, item("mnuDuplicateFile")},
      {"btnFileRename", "Rename file", QStyle::SP_FileDialogDetailedView, item("mnuRenameFile")},
      {"btnViewFile", "View file", QStyle::SP_FileDialogStart, item("mnuViewFile")},
      {"btnNewView", "New view file", QStyle::SP_FileDialogNewFolder, [](frmMyGetFile &) {}},
      {"btnDateTime", "Show time & date", QStyle::SP_BrowserReload,
       [](frmMyGetFile &d) { d.runCommand(FdCommand::Clock); }},
      {"cmdUseQuickView", "Show QuickView text pane  ( Ctrl-Shift-F7 )", QStyle::SP_FileDialogBack,
       item("mnuQuickView")},
      {"btnLoad", "Load file", QStyle::SP_DialogOkButton, [](frmMyGetFile &d) { d.AcceptChoice(); }},
  };
  // The suite's buttons are taken over in order; the wide last one stays last.
  QList<QPushButton *> buttons = dialog.toolButtons;
  QPushButton *last = buttons.takeLast();
  while (buttons.size() > tools.size() - 1) {
    QPushButton *spare = buttons.takeLast();
    spare->hide();
    spare->setEnabled(false);
  }
  buttons.append(last);
  for (qsizetype i = 0; i < buttons.size() && i < tools.size(); ++i) {
    QPushButton *b = buttons[i];
    const Tool &t = tools[i];
    QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    b->setObjectName(QString::fromLatin1(t.name));
    b->setToolTip(QString::fromLatin1(t.tip));
    b->setIcon(dialog.style()->standardIcon(t.picture));
    QObject::connect(b, &QPushButton::clicked, &dialog, [&dialog, run = t.run] { run(dialog); });
  }
  dialog.toolButtons = buttons;
  dialog.ResizeButtons();
}

void AskAboutUnreadableNames(frmMyGetFile &dialog, const QStringList &names) {
  QString text = QStringLiteral("Errors reading file(s) - possibly due to Unicode symbols.\r\n\r\n");
  for (const QString &name : names) text += name + QStringLiteral("\r\n");
  text += QStringLiteral("\r\nLoad Windows Explorer to check?\r\n\r\n( Press Insert key afterwards to reread directory. )\r\n");
  if (msgBox(text, mb::YesNo | mb::Exclamation) == mb::Yes) ExploreFolder(dialog.listedFolder());
}

FileDialogProgramCommand command(const char *menu, const char *name, const char *caption, const char *keys,
                                 std::function<void(frmMyGetFile &)> run) {
  return {QString::fromUtf8(menu), QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromLatin1(keys),
          std::move(run)};
}

// "&Time && date": the stamp formats of settings lines 9 and 10, the list
// read again in them.
void ChooseStampFormat(frmMyGetFile &dialog) {
  Pagewright *p = program();
  if (!p) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("DateStampFormat"), p->settings.number(line::FileDateFormat));
  h.setValue(QStringLiteral("TimeStampFormat"), p->settings.number(line::FileTimeFormat));
  frmSetType::showModal(&dialog);
  p->settings.setValue(line::FileDateFormat, h.value(QStringLiteral("DateStampFormat")).toInt());
  p->settings.setValue(line::FileTimeFormat, h.value(QStringLiteral("TimeStampFormat")).toInt());
  dialog.listModel->setDateFormat(pickerDateFormat(p->settings.number(line::FileDateFormat) == 1,
                                                   p->settings.number(line::FileTimeFormat) == 1));
  dialog.clearLastListedPath();
  dialog.ListFiles();
}

// Takes the dialog's answer back into the request fields.
void takeAnswer(Pagewright &g, int mode) {
  Host &h = Host::current();
  const int saveMode = g.FileDialogSaveMode;
  g.FileDialogSaveMode = 0;
  if (h.DialogResult != 1) {
    h.DialogResult = 0;
    g.FileToOpen.clear();
    g.ChosenFiles = QStringList{QString()};
    g.ChosenFileCount = 0;
    return;
  }
  if (saveMode == 1) {
    g.FileDialogName = QDir::toNativeSeparators(h.value(QStringLiteral("FileDialogSaveName")).toString());
    return;
  }
  // A folder chosen for the caller only (the backup folder): the
  // picker's own starting folder stays as it was.
  if (mode == fdmode::SetFolder) return;
  g.ChosenFiles = QStringList{QString()};
  for (const QString &path : std::as_const(h.ChosenFiles)) g.ChosenFiles.append(QDir::toNativeSeparators(path));
  g.ChosenFileCount = h.MarkedFileCount;
  if (g.ChosenFileCount > 0) {
    g.FileToOpen = QDir::toNativeSeparators(h.ChosenFile);
    g.ChosenFileName = h.value(QStringLiteral("ChosenFileName")).toString();
    if (!g.AnyTextLoaded())
      g.settings.setValue(line::DefaultDirectory, QDir::toNativeSeparators(QFileInfo(h.ChosenFile).absolutePath()));
  }
  g.LastFilePattern = h.value(QStringLiteral("LastLoadPattern")).toString();
  if (g.FileDialogKind == 0) g.KeptFilePattern = g.LastFilePattern;
}

}  // namespace

QStringList pickerPatterns() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.lst;*.txt;*.asc;*.tar"),
          QStringLiteral("*.pdf"),
          QString::fromLatin1(kDocumentPattern),
          QStringLiteral("*.exe"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
          QStringLiteral("*.xls;*.xlsx"),
          QStringLiteral("*.ppt;*.pptx"),
          QStringLiteral("*.dbf;*.mdb;*.accdb"),
          QStringLiteral("*.wav;*.mp3"),
          QStringLiteral("*.mp4;*.flv;*.mpg;*.mpeg")};
}

QString pickerCaption(int kind, int saveMode, int fileCount, double totalBytes) {
  QString first = (saveMode == 1 ? QStringLiteral("Save") : QStringLiteral("Retrieve")) + QStringLiteral(" a file  ( ");
  QString second = QStringLiteral(" files matching *.*");
  for (const KindTexts &t : kKindTexts) {
    if (t.kind != kind) continue;
    first = QString::fromLatin1(t.first);
    second = QString::fromLatin1(t.second);
  }
  return first + QString::number(fileCount) + second + QStringLiteral("  |  Total size: ") +
         formatNumber(totalBytes, QStringLiteral("###,###,###"));
}

QString pickerDateFormat(bool dayFirst, bool twentyFourHour) {
  QString format = dayFirst ? QStringLiteral("dd.mm.yyyy  hh:mm") : QStringLiteral("mm/dd/yyyy  hh:mm");
  if (!twentyFourHour) format += QStringLiteral(" AM/PM");
  return format;
}

QString toggledHtmlPattern(const QString &pattern) {
  if (pattern == QLatin1String("*.*")) return QString::fromLatin1(kHtmlOnlyPattern);
  if (pattern.toLower() == QLatin1String(kHtmlOnlyPattern)) return QStringLiteral("*.*");
  return pattern;
}

void FindNameInFileList(frmMyGetFile &dialog) {
  const QModelIndex current = dialog.ListView1->currentIndex();
  const int found = FindInFileList(dialog.listedNames(), current.isValid() ? current.row() : -1, &dialog);
  if (found < 0) return;
  // The rows passed over lose their selection: only the find stays marked.
  const QModelIndex at = dialog.listModel->index(found, 0);
  dialog.ListView1->selectionModel()->select(
      at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  dialog.ListView1->setCurrentIndex(at);
  dialog.ListView1->scrollTo(at);
}

void FindNearestMatch(frmMyGetFile &dialog, const QString &name) {
  const QStringList names = dialog.listedNames();
  dialog.ListView1->clearSelection();
  const auto select = [&dialog](int row) {
    const QModelIndex at = dialog.listModel->index(row, 0);
    dialog.ListView1->selectionModel()->select(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    dialog.ListView1->setCurrentIndex(at);
    dialog.ListView1->scrollTo(at);
  };
  const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
  if (const qsizetype exact = names.indexOf(name); exact >= 0) {
    select(int(exact));
    return;
  }
  if (msgBox(QStringLiteral("This file not in current directory:\r\n\r\n") + quoted +
                 QStringLiteral("\r\n\r\nSearch for nearest match?"),
             mb::YesNo | mb::Exclamation) != mb::Yes)
    return;
  const qsizetype dot = name.lastIndexOf(u'.');
  const QString stem = dot >= 0 ? name.left(dot) : name;
  // An empty stem would match every name.
  for (int row = 0; !stem.isEmpty() && row < names.size(); ++row)
    if (names[row].contains(stem)) {
      select(row);
      return;
    }
  msgBox(QStringLiteral("No close match for this file:\r\n\r\n") + quoted, mb::OkOnly | mb::Information);
}

void CloseShownPicker() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QLatin1String("frmMyGetFile")) w->close();
}

void Pagewright::ShowOwnFileDialog() {
  // The lister's own closing runs before this request's fields are set.
  CloseShownPicker();
  Host &h = Host::current();
  const int mode = dialogModeOf(FileDialogKind);
  h.FileDialogMode = mode;
  h.FileDialogSaveMode = FileDialogSaveMode == 1 ? fdsave::Save : fdsave::Load;
  h.FileDialogPattern = FileDialogPattern;
  h.setValue(QStringLiteral("FileDialogSaveName"), FileDialogName);
  h.setValue(QStringLiteral("ChosenFileName"), ChosenFileName);
  h.TargetFolder = QDir::currentPath();
  const qint64 index = settings.number(line::FilePatternIndex);
  if (index < 0 || index >= pickerPatterns().size()) settings.setValue(line::FilePatternIndex, 0);
  if (FileDialogKind == 8) {
    // The directory lister stays beside the program.
    auto *lister = new frmMyGetFile(&main_);
    lister->setAttribute(Qt::WA_DeleteOnClose);
    // Asked for from a modal window (the list of loaded texts), it takes
    // the keys over that window until it closes.
    if (QApplication::activeModalWidget()) lister->setWindowModality(Qt::ApplicationModal);
    lister->show();
    PickerPattern.clear();
    FileDialogSaveMode = 0;
    return;
  }
  runOwnFileDialog(&main_);
  PickerPattern.clear();
  takeAnswer(*this, mode);
}

void installPagewrightPicker(Pagewright &g) {
  program() = &g;
  FileDialogForm form;
  form.patterns = [](int) { return pickerPatterns(); };
  // The favourite folders in the directory lister's form: the ten commands
  // side by side, the folders alone.
  form.favourites = [](FavouritesOptions &options) {
    options.listerForm = true;
    options.infoOfListInUse = true;
  };
  form.startPattern = [](int) {
    Pagewright *p = program();
    if (p && !p->PickerPattern.isEmpty()) return p->PickerPattern;
    return p && !p->FileDialogPattern.isEmpty() ? p->FileDialogPattern : QStringLiteral("*.*");
  };
  form.listingTitle = [](int, int saveMode, int fileCount, double totalBytes) {
    Pagewright *p = program();
    return pickerCaption(p ? p->FileDialogKind : 0, saveMode == fdsave::Save ? 1 : 0, fileCount, totalBytes);
  };
  form.acceptCaption = [](int, int saveMode) {
    Pagewright *p = program();
    if (saveMode == fdsave::Save) return QStringLiteral("&Save");
    if (p && p->FileDialogKind == 11) return QStringLiteral("Set &folder");
    return QStringLiteral("&Retrieve");
  };
  form.cancelAllowed = [] {
    Pagewright *p = program();
    return !(p && p->FileDialogKind >= 1 && p->FileDialogKind <= 6);
  };
  form.typeColumn = true;
  form.typeFilters = true;
  // The command bar's rows with their pictures, lit under a hand pointer.
  form.suiteBarLook = true;
  form.copyMoveDeleteCaption = "&Delete folder";
  form.hiddenFile = [](const QString &name) { return name == QLatin1String(kPreviewFileName); };
  form.htmlFilterGroup = QStringLiteral("*.xml;*.htm;*.html;*.xhtml;*.asp;*.php;*.cgi;*.css;*.js");
  form.focusListAtStart = true;
  // The folder is read again after a rename and the file keeps its place
  // under its new name: a list left on the old name hands back a file
  // that is gone.
  form.renameSelectsNewName = true;
  form.viewsEmptyList = true;
  form.enterFileNameFrame = kEnterFileNameFrameTight;
  form.enterFileNameSave = kAcceptAndSaveCapital;
  form.viewFile = [](frmMyGetFile &, const QString &path) {
    if (Pagewright *g = program()) ViewFileByType(*g, path, 0);
    return true;
  };
  form.firstListed = [](frmMyGetFile &dialog) {
    Pagewright *p = program();
    if (!p || p->FileDialogKind != 44) return false;
    FindNearestMatch(dialog, p->FileToFind);
    return true;
  };
  form.nameShare = 27.0 / 48;
  form.sizeShare = 1.0 / 10;
  form.modifiedShare = 1.0 / 5;
  form.centreShare = 0.95;
  form.keyPress = pickerKey;
  form.afterLayout = [](frmMyGetFile &dialog) {
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("cmdDefaultDir"));
    if (!button) return;
    // "&Default directory" ends 120 twips from the right edge, "&Cancel"
    // 120 before it, and the name box 160 before "&Cancel".
    const QRect cancel = dialog.cmdNoLoad->geometry();
    const int gap = twipsToPixels(120);
    const int width = std::max(cancel.width(), button->sizeHint().width());
    button->setGeometry(dialog.width() - gap - width, cancel.top(), width, cancel.height());
    dialog.cmdNoLoad->move(button->x() - gap - cancel.width(), cancel.top());
    QRect name = dialog.txtFileName->geometry();
    name.setRight(std::max(name.left(), dialog.cmdNoLoad->x() - twipsToPixels(160)));
    dialog.txtFileName->setGeometry(name);
  };
  form.prepare = [](frmMyGetFile &dialog) {
    Pagewright *p = program();
    if (!p) return;
    dialog.cmdRetrieve->setEnabled(p->FileDialogKind != 8);
    dialog.mnuLoad->setEnabled(p->FileDialogKind != 8);
    arrangeMenus(dialog);
    setUpToolRow(dialog);
    auto *defaultDir = new QPushButton(QStringLiteral("&Default directory"), &dialog);
    defaultDir->setObjectName(QStringLiteral("cmdDefaultDir"));
    defaultDir->setAutoDefault(false);
    QObject::connect(defaultDir, &QPushButton::clicked, &dialog, [&dialog] { SetDefaultDirectory(dialog); });
    defaultDir->show();
    dialog.Form_Resize();
    dialog.setProperty("FocusStep", 0);
    auto *keys = new FocusKeys(dialog);
    for (QWidget *w : std::initializer_list<QWidget *>{dialog.ListView1, dialog.dirTree, dialog.txtFileName,
                                                       dialog.txtFullPath, dialog.txtSearchSpec,
                                                       dialog.txtSearchSpec->lineEdit(), dialog.iGridListBar,
                                                       dialog.QuickViewFrame})
      w->installEventFilter(keys);
    dialog.txtFileName->installEventFilter(new NameBoxKeys(dialog));
    dialog.txtFileName->setProperty("ClaimedKeys", QStringList{QStringLiteral("Ctrl+F")});
    // Names the system could not decode cannot be opened by the name the
    // list shows: they are named once the listing is done.
    QObject::connect(dialog.listModel, &QAbstractItemModel::modelReset, &dialog, [&dialog] {
      QStringList broken;
      for (int i = 0; i < dialog.listModel->rowCount(); ++i)
        if (dialog.listModel->row(i).name.contains(QChar::ReplacementCharacter)) broken << dialog.listModel->row(i).name;
      if (broken.isEmpty()) return;
      QMetaObject::invokeMethod(&dialog, [&dialog, broken] { AskAboutUnreadableNames(dialog, broken); },
                                Qt::QueuedConnection);
    });
    // Outside saving, each listing offers its first file's name.
    if (p->FileDialogSaveMode != 1) {
      QObject::connect(dialog.listModel, &QAbstractItemModel::modelReset, &dialog, [&dialog] {
        if (dialog.listModel->rowCount() > 0) dialog.txtFileName->setText(dialog.listModel->row(0).name);
      });
    }
    dialog.listModel->setDateFormat(pickerDateFormat(p->settings.number(line::FileDateFormat) == 1,
                                                     p->settings.number(line::FileTimeFormat) == 1));
    // The text pane's keys of this program beside the suite's: F1 the help
    // window; F11 would start another suite's launcher.
    // Ctrl+F3 in the pane shows its control characters; the window's "F&ile
    // calls in texts" on the same key would take it first.
    if (dialog.TXTextControl1)
      dialog.TXTextControl1->editor()->setProperty("ClaimedKeys", QStringList{QStringLiteral("Ctrl+F3")});
    if (dialog.TXTextControl1)
      QObject::connect(dialog.TXTextControl1, &TextControl::KeyDown, &dialog, [](int &code, int &shiftState) {
        if (shiftState != 0 || (code != vk::F1 && code != vk::F11)) return;
        const int key = code;
        code = 0;
        if (key == vk::F1) {
          if (Pagewright *g = program()) g->ShowHelpTree();
        } else {
          unavailable();
        }
      });
  };
  const auto goStandard = [](QStandardPaths::StandardLocation where) {
    return [where](frmMyGetFile &dialog) { goToFolder(dialog, standardFolder(where)); };
  };
  form.commandBar = {
      {QStringLiteral("Favourite Locations"), [](frmMyGetFile &dialog) { dialog.ShowFavouriteLocations(); }},
      {QStringLiteral("Recent files"), [](frmMyGetFile &dialog) { dialog.RecentFiles(); }},
      {QStringLiteral("Text pane"), ToggleTextPane},
      {QStringLiteral("Small Explorer"), [](frmMyGetFile &dialog) { dialog.runCommand(FdCommand::SmallExplorer); }},
      {QStringLiteral("Short term folder"),
       [](frmMyGetFile &dialog) {
         dialog.GotoShortTermFolder();
         dialog.dirTree->setFocus();
       }},
      {QStringLiteral("My Documents"), GotoMyDocuments},
      {QStringLiteral("Downloads folder"), goStandard(QStandardPaths::DownloadLocation)},
      {QStringLiteral("Desktop folder"), goStandard(QStandardPaths::DesktopLocation)},
      {QStringLiteral("Your Browser"),
       [](frmMyGetFile &dialog) {
         if (Pagewright *g = program()) AskOpenInBrowser(*g, dialog);
       }},
      {QStringLiteral("Windows Explorer"), [](frmMyGetFile &dialog) { dialog.runCommand(FdCommand::ExploreFolder); }},
      {QStringLiteral("Show Desktop"), [](frmMyGetFile &dialog) { dialog.runCommand(FdCommand::ToggleDesktop); }},
      {QStringLiteral("Exit this level"), [](frmMyGetFile &dialog) { dialog.Cancel(); }},
  };
  setFileDialogForm(form);
  // The backup window's folder button asks through this program's picker,
  // as a folder choice, or through the system's folder chooser with the
  // standard dialogs; a cancelled choice keeps the folder as it was.
  setBackupFolderPicker([](QWidget *) -> QString {
    Pagewright *p = program();
    if (!p) return QString();
    if (p->UseWindowsDialogs() == 1) return BrowseForFolderPath(QStringLiteral("Set folder for backup files"));
    Host &h = Host::current();
    p->FileDialogKind = 11;
    p->FileDialogPattern = QStringLiteral("*.*");
    p->FileDialogSaveMode = 0;
    h.ChosenFolder.clear();
    p->ShowOwnFileDialog();
    p->FileDialogKind = 0;
    return h.DialogResult == 1 ? QDir::toNativeSeparators(QDir::cleanPath(h.ChosenFolder)) : QString();
  });
  // Saving over a file shows its disk version first, a web page as its
  // source; the HTML editor's copy offers no append.
  setOverwritePrompt([](const QString &path) {
    OverwritePromptForm form;
    form.htmlAsSource = true;
    form.append = false;
    return frmAskOverwrite::ask(path, Host::current().mainWindow(), form);
  });
  setFileDialogProgramCommands({
      command("&File", "MenuFile_RecentFiles", "&Recent files", "F5", [](frmMyGetFile &dialog) { dialog.RecentFiles(); }),
      command("&File", "mnuMyDocuments", "Goto \"My Documents\" folder", "Ctrl+D", GotoMyDocuments),
      command("&File", "mnuFileCalls", "F&ile calls in texts", "Ctrl+F3", ShowFileCallsOfSelectedFiles),
      command("&File", "mnuFindText", "Find te&xt", "Ctrl+F",
              [](frmMyGetFile &dialog) { runFinderOnFolder(dialog, "VH_Seeker"); }),
      command("&File", "mnuFindFiles", "&Find file(s)", "F4",
              [](frmMyGetFile &dialog) { runFinderOnFolder(dialog, "VH_Hunter"); }),
      command("&File", "mnuDirInfo", "Directory &info", "Shift+F9", [](frmMyGetFile &dialog) { dialog.DirectoryInfo(); }),
      command("&File", "mnuExit", "E&xit", "", [](frmMyGetFile &dialog) { dialog.Cancel(); }),
      command("&Edit", "mnuCopyFiles", "&Copy file(s)    ( Ctrl-C )", "",
              [](frmMyGetFile &dialog) { dialog.CopyOrMoveSelectedFiles(1); }),
      command("&Edit", "mnuMoveFiles", "&Move file(s)    ( Ctrl-X )", "",
              [](frmMyGetFile &dialog) { dialog.CopyOrMoveSelectedFiles(2); }),
      command("&Edit", "mnuDeleteFiles", "&Delete file(s)    ( Delete )", "",
              [](frmMyGetFile &dialog) { dialog.DeleteSelectedFiles(); }),
      command("&Edit", "mnuRenameFile", "&Rename file    ( F2 )", "",
              [](frmMyGetFile &dialog) { dialog.RenameSelectedFile(); }),
      command("&Edit", "mnuDuplicateFile", "D&uplicate file", "Ctrl+Ins",
              [](frmMyGetFile &dialog) { dialog.DuplicateSelectedFile(); }),
      command("&View", "mnuViewFile", "&View file", "F6", [](frmMyGetFile &dialog) { dialog.ViewSelectedFile(); }),
      command("&View", "mnuNewFile", "&New file", "Shift+F2",
              [](frmMyGetFile &dialog) {
                ShowPlainViewer(QString(), true, program());
                dialog.RefreshFileList();
                dialog.ReselectListItem();
              }),
      command("&View", "mnuYourProgram", "&Your program", "F9",
              [](frmMyGetFile &dialog) {
                // The window shows the file selected in the list.
                Pagewright *g = program();
                if (!g) return;
                const QStringList names = dialog.selectedNames();
                if (!names.isEmpty()) g->SelectedFileName = QDir(dialog.listedFolder()).filePath(names.first());
                g->ShowYourProgramWindow();
              }),
      command("&View", "mnuPdfViewer", "&Which PDF viewer", "",
              [](frmMyGetFile &) {
                if (Pagewright *g = program()) ChoosePdfViewer(*g);
              }),
      command("&View", "mnuQuickView", "Show &QuickView text pane", "Ctrl+Shift+F7", ToggleTextPane),
      command("F&olders", "mnuNewFolder", "&New folder", "F8", [](frmMyGetFile &dialog) { dialog.NewFolder(); }),
      command("F&olders", "mnuDeleteFolder", "&Delete folder", "Shift+F8",
              [](frmMyGetFile &dialog) { dialog.DeleteFolder(); }),
      command("F&olders", "mnuRenameFolder", "&Rename folder    ( F2 )", "",
              [](frmMyGetFile &dialog) { dialog.RenameFolder(); }),
      command("F&olders", "mnuFavLocs", "&Favourite locations", "Ctrl+Shift+F12",
              [](frmMyGetFile &dialog) { dialog.ShowFavouriteLocations(); }),
      command("F&olders", "mnuSetShortTerm", "Set s&hort term folder", "",
              [](frmMyGetFile &dialog) { dialog.SetShortTermFolder(); }),
      command("F&olders", "mnuGotoShortTerm", "&Goto short term folder", "Ctrl+Shift+F11",
              [](frmMyGetFile &dialog) { dialog.GotoShortTermFolder(); }),
      command("F&olders", "mnuSetDefaultDir", "&Set default directory", "Ctrl+F11", SetDefaultDirectory),
      command("&Misc", "mnuExplorer", "E&xplorer", "",
              [](frmMyGetFile &dialog) { dialog.runCommand(FdCommand::ExploreFolder); }),
      command("&Misc", "mnuDosShell", "&DOS shell", "Ctrl+F1", [](frmMyGetFile &dialog) { dialog.RunDosShell(); }),
      command("&Misc", "mnuBufferNames", "&Buffer file names", "Ctrl+B", BufferFileNames),
      command("&Misc", "mnuBufferShort", "&Buffer short form    ( Shift-Ctrl-F)", "", BufferShortForm),
      command("&Misc", "mnuClock", "&Clock", "F12", [](frmMyGetFile &dialog) { dialog.runCommand(FdCommand::Clock); }),
      command("&Misc", "mnuTimeDate", "&Time && date", "", ChooseStampFormat),
      command("&Misc", "mnuDateStamp", "Date st&amp for files", "Ctrl+Shift+F6",
              [](frmMyGetFile &dialog) { dialog.DateStampFiles(); }),
  });
}

void uninstallPagewrightPicker() {
  setBackupFolderPicker(nullptr);
  program() = nullptr;
  setFileDialogForm(std::nullopt);
  setFileDialogProgramCommands({});
}

}  // namespace vh::pagewright
