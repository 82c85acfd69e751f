// The two-drive display's opening of files and its starts of other windows
// and programs: Enter, double click, Space and the open-with commands on the
// active pane's highlighted file, the list bar, and the keys the panes'
// lists, trees and type boxes handle themselves.

#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeView>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_endings.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/sound_window/sound_window.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/two_drive/double_window.h"

namespace vh::shelver {
namespace {

ShelverSettings *settings() { return dispatchContext().settings; }
QString settingText(int line) { return settings() ? settings()->text(line) : QString(); }
qint64 settingNumber(int line) { return settings() ? settings()->number(line) : 0; }

void recordOpened(const QString &path) {
  if (dispatchContext().recordOpened) dispatchContext().recordOpened(path);
}

// The folder a command keeps while it runs and goes back to afterwards.
struct KeptFolder {
  QString folder = QDir::currentPath();
  ~KeptFolder() { QDir::setCurrent(folder); }
};

// A row whose name the system's encoding cannot give back leads to another
// file by that name, or to none: it is named and left alone.
bool reachableOrTold(const FileRow &row, QWidget *owner) {
  if (row.nameReachable()) return true;
  msgBox(unreachableNameText(row.name), mb::OkOnly | mb::Exclamation, QString(), owner);
  return false;
}

// A file removed or renamed since the list was read is said, not handed
// on: a program given a path that leads nowhere may take another file for
// it (a file of that name on another drive) or make a new one there.
bool presentOrTold(const QString &path) {
  if (QFileInfo::exists(path)) return true;
  ShowCannotLocate(QDir::toNativeSeparators(path));
  return false;
}

bool ends(const QString &name, std::initializer_list<const char *> endings) {
  return endsWithAnyOf(name.toUpper(), endings, Qt::CaseSensitive);
}

}  // namespace

QString frmDouble::highlightedPath(int number) {
  Pane &p = pane(number);
  const int row = highlightedRow(number);
  if (row < 0 || row >= p.model->rowCount()) return QString();
  if (!reachableOrTold(p.model->row(row), this)) return QString();
  return QDir(p.folder).filePath(p.model->row(row).name);
}

void frmDouble::OpenSelectedFile(int flag, int mode) {
  const int number = ActivePane() == 2 ? 2 : 1;
  Pane &p = pane(number);
  const int row = highlightedRow(number);
  if (row < 0) return;
  if (!reachableOrTold(p.model->row(row), this)) return;
  p.SelectedIndex = row + 1;
  const QString name = p.model->row(row).name;
  const QString path = QDir(p.folder).filePath(name);
  if (QFileInfo(path).isDir() || !presentOrTold(path)) return;
  Host::current().setValue(QStringLiteral("CurrentFile"), name);
  Host::current().setValue(QStringLiteral("CurrentFolder"), p.folder);
  if (ends(name, {".LNK", ".URL", ".PBK"})) {
    openWithDesktop(QUrl::fromLocalFile(path));
    return;
  }
  if (ends(name, {".DOC", ".DOCX", ".PPT", ".PPTX", ".PPS", ".PUB", ".MDB", ".ACCDB", ".XLS", ".XLSX"})) {
    LoadSelectedByType(number, mode);
    return;
  }
  const KeptFolder kept;
  if (ends(name, {".EXE", ".COM", ".BAT"})) {
    // By its full path in the pane's folder: a bare name would be looked
    // up on the search path and could start another program.
    startProgramOrTell({path, {}, p.folder});
    return;
  }
  // The user's program for the file's whole extension first: the dispatcher's
  // list, its missing programs told and passed over.
  if (OpenWithExtensionProgram(path) == 1) {
    LogExtensionProgramFile(path);
    return;
  }
  if (ends(name, {".WAV", ".MP3"})) {
    ShowSoundWindow(path, true);
  } else if (ends(name, {".DBF"})) {
    RunDatabaseProgram(path);
  } else if (ends(name, {".JPG", ".JPEG", ".BMP", ".JPE", ".PNG", ".GIF", ".TIF"})) {
    RunImageViewer(path);
  } else if (ends(name, {".RTF"}) && flag != 0) {
    RunSuiteProgram(settingText(line::RtfEditor), path);
  } else if (ends(name, {".TXT", ".LST", ".ASC"})) {
    RunTextEditor(path);
  } else if (ends(name, {".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"})) {
    if (mode == 1) {
      ShowInOwnOrUserBrowser(path);
    } else if (settingNumber(line::EditHtmlOnClick) == 1) {
      RunHtmlEditor(path);
    } else {
      RunBrowser(path);
    }
  } else {
    LoadSelectedByType(number, mode);
  }
}

void frmDouble::LoadSelectedFile1(int, int mode) { LoadSelectedByType(1, mode); }
void frmDouble::LoadSelectedFile2(int, int mode) { LoadSelectedByType(2, mode); }

void frmDouble::LoadSelectedByType(int number, int mode) {
  Pane &p = pane(number);
  const int row = highlightedRow(number);
  if (row < 0) return;
  if (!reachableOrTold(p.model->row(row), this)) return;
  const QString name = p.model->row(row).name;
  const QString path = QDir(p.folder).filePath(name);
  if (QFileInfo(path).isDir() || !presentOrTold(path)) return;
  const KeptFolder kept;
  p.SelectedIndex = row + 1;
  Host::current().setValue(QStringLiteral("CurrentFileIndex"), row);
  FileOps *ops = dispatchContext().ops;
  if (!ops) return;
  ops->FileOpName = name;
  ops->FileOpFolder = p.folder;
  LoadFileByType(number == 1 ? 6 : 7, 0, mode);
}

void frmDouble::ViewSelectedFile(bool askProgram) {
  FileOps *ops = dispatchContext().ops;
  if (askProgram && ops) ops->SelectProgramMode = 1;
  if (ActivePane() == 2)
    LoadSelectedFile2(0, 1);
  else
    LoadSelectedFile1(0, 1);
  if (askProgram && ops) ops->SelectProgramMode = 0;
}

void frmDouble::OpenWithChosenProgram() {
  const QString path = highlightedPath(ActivePane());
  if (path.isEmpty() || QFileInfo(path).isDir() || !presentOrTold(path)) return;
  const KeptFolder kept;
  // The program and the file are separate arguments whatever the answer;
  // no shell reads either.
  if (OpenFileWithChosenProgram(path)) recordOpened(path);
}

void frmDouble::OpenWithFromPopup() { OpenWithChosenProgram(); }

void frmDouble::RunDosShell() {
  const int kept1 = pane1.SelectedIndex, kept2 = pane2.SelectedIndex;
  OpenCommandPrompt(activePane().folder);
  pane1.SelectedIndex = kept1;
  pane2.SelectedIndex = kept2;
  RereadList(1);
}

void frmDouble::NewFile() {
  // An editor already open is said and refused by the opening itself.
  // The editor works beside the display, which does not wait for it: the
  // pane is read again once the editor has closed, so that a file saved
  // there is listed.
  const int number = ActivePane();
  if (QDialog *editor = OpenNewInInternalEditor())
    connect(editor, &QObject::destroyed, this, [this, number] { RereadList(number); });
}

void frmDouble::ShowSelectedFileInfo() {
  const QString path = highlightedPath(ActivePane());
  if (path.isEmpty()) return;
  ShowFileInformation(path, this);
}

void frmDouble::ShowDirectoryLister() {
  const KeptFolder kept;
  if (options_.directoryLister)
    options_.directoryLister(activePane().folder);
  else
    ShowOptionNotAvailable();
}

void frmDouble::ShowTopicalList() { ShowTopicalListFor(this); }

void frmDouble::ShowCurrentFiles() {
  const CurrentFilesAnswer answer = askShelverCurrentFiles(this);
  if (!answer.gotoFolder.isEmpty()) {
    GotoThisLocation(answer.gotoFolder, ActivePane());
    return;
  }
  if (answer.file.isEmpty()) return;
  const QFileInfo info(answer.file);
  if (!info.isFile()) {
    ShowCannotLocate(answer.file);
    return;
  }
  LoadFileOfActivePane(info);
}

void frmDouble::LoadFileOfActivePane(const QFileInfo &info) {
  FileOps *ops = dispatchContext().ops;
  if (!ops) return;
  const KeptFolder kept;
  ops->FileOpName = info.fileName();
  ops->FileOpFolder = info.absolutePath();
  LoadFileByType(ActivePane() == 2 ? 7 : 6, 0, 2);
}

void frmDouble::ShowUnicodeFiles(const QString &folder) {
  // "&Edit file" in its text window closed the window for the file, which
  // opens as the pane's own files do.
  const QString edit = frmUnicodeFiles::showModalForEdit(folder, this);
  if (!edit.isEmpty() && QFileInfo(edit).isFile()) LoadFileOfActivePane(QFileInfo(edit));
}

void frmDouble::AddToTopicalList() {
  if (highlightedRow(ActivePane()) < 0) {
    msgBox(QStringLiteral("No file selected!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString path = highlightedPath(ActivePane());
  if (path.isEmpty()) return;
  ShowTopicalListFor(this, {path});
}

void frmDouble::ShowBriefHelp() {
  if (options_.briefHelp)
    options_.briefHelp(this);
  else
    ShowOptionNotAvailable();
}

void frmDouble::RunMainCommand(const QString &command) {
  if (options_.runMainCommand)
    options_.runMainCommand(command);
  else
    ShowOptionNotAvailable();
}

QString frmDouble::SetListBarCaption(int row) {
  static const char *const captions[] = {"Favourite Locations", "Short term folder", "Small Explorer", "Word Processor",
                                         "My Documents",        "Downloads folder",  "Desktop folder", "Find Text",
                                         "Find Files",          "Windows Explorer",  "Show Desktop",   "Exit this level"};
  return row >= 1 && row <= int(std::size(captions)) ? QString::fromLatin1(captions[row - 1]) : QString();
}

void frmDouble::SetUpListBar() {
  iGridListBar->clear();
  for (int row = 1; !SetListBarCaption(row).isEmpty(); ++row) iGridListBar->addItem(SetListBarCaption(row));
  QFont f = iGridListBar->font();
  if (settings()) {
    if (const QString name = settingText(739).trimmed(); !name.isEmpty()) f.setFamily(name);
    if (const qint64 size = settingNumber(740); size > 0 && size < 100) f.setPointSize(int(size));
    f.setBold(settingNumber(741) == 1);
  }
  iGridListBar->setFont(f);
  iGridListBar->setCurrentRow(0);
}

namespace {
QColor windowsColour(long c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
}  // namespace

void frmDouble::HoverListBarRow(int row) {
  // The hovered row light with black text, the others in the bar's colour
  // with white text: the back colour where line 832 asks for it.
  const long back = Host::current().setting(QStringLiteral("BackColour"), -1).toLongLong();
  const bool coloured = Host::current().setting(QStringLiteral("Dockstrip.UsesButtonColour"), 0).toInt() == 1;
  const QColor rest = coloured && back >= 0 ? windowsColour(back) : windowsColour(10327187);
  for (int i = 0; i < iGridListBar->count(); ++i) {
    QListWidgetItem *item = iGridListBar->item(i);
    item->setBackground(i == row ? windowsColour(16252927) : rest);
    item->setForeground(i == row ? QColor(Qt::black) : QColor(Qt::white));
  }
  if (row < 0) {
    iGridListBar->viewport()->unsetCursor();
    return;
  }
  const QString hand = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("HandOpen.ico"));
  const QPixmap picture(hand);
  iGridListBar->viewport()->setCursor(picture.isNull() ? QCursor(Qt::OpenHandCursor) : QCursor(picture));
}

void frmDouble::RunListBarEntry(int row) {
  const int before = iGridListBar->currentRow();
  const QString top = pane1.txtFullPath->text();
  switch (row) {
    case 1: GotoFavouriteLocation(); break;
    case 2: GotoShortTermFolder(); break;
    case 3: RunSmallExplorerOnFolder(top); break;
    case 4: RunWordProcessor(QString()); break;
    case 5: GotoDocumentsFolder(); break;
    case 6: GotoDocumentsSibling(1); break;
    case 7: GotoDocumentsSibling(0); break;
    case 8: RunTextFinder(top); break;
    case 9: RunFileFinder(top); break;
    case 10: ExploreFolder(top, this); break;
    case 11: ToggleDesktop(); break;
    case 12: close(); return;
    default: return;
  }
  if (before >= 0 && before < iGridListBar->count()) iGridListBar->setCurrentRow(before);
}

void frmDouble::CycleFocusInPane() {
  Pane &p = activePane();
  QWidget *order[] = {p.ListView, p.txtSearchSpec, p.txtFullPath, p.dirTree};
  QWidget *now = QApplication::focusWidget();
  int at = -1;
  for (int i = 0; i < 4; ++i)
    if (now && (now == order[i] || order[i]->isAncestorOf(now))) at = i;
  order[(at + 1) % 4]->setFocus();
}

void frmDouble::FindInList(int number) {
  vh::SelectFoundRow(pane(number).ListView, vh::FindInFileList(listedNames(number), highlightedRow(number), this));
}

void frmDouble::ToggleTypeBoxAndList() {
  Pane &p = activePane();
  QWidget *now = QApplication::focusWidget();
  if (now && (now == p.txtSearchSpec || p.txtSearchSpec->isAncestorOf(now)))
    p.ListView->setFocus();
  else
    p.txtSearchSpec->setFocus();
}

bool frmDouble::paneKey(int number, int where, QKeyEvent *event) {
  constexpr int L = 1, T = 2, B = 4;
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  const int k = event->key();
  const bool ctrl = mods == Qt::ControlModifier, alt = mods == Qt::AltModifier, none = mods == Qt::NoModifier;
  const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
  const bool ctrlAlt = mods == (Qt::ControlModifier | Qt::AltModifier);
  const bool shiftAlt = mods == (Qt::ShiftModifier | Qt::AltModifier);
  const auto at = [where](int places) { return (where & places) != 0; };
  const QString folder = pane(number).folder;

  if (k == Qt::Key_F1 && at(L | T | B)) {
    // The notes store where the settings say so (Shift gives the help
    // then), and always with Alt.
    if ((mods & Qt::AltModifier) || (settingNumber(line::F1TopicalNotes) == 1 && !(mods & Qt::ShiftModifier)))
      Host::current().showTopicalNotes();
    else if (options_.helpWindow)
      options_.helpWindow();
    else
      ShowOptionNotAvailable();
    return true;
  }
  if (keypad && k == Qt::Key_Minus && number == 2 && at(L) && none) {
    const int row = highlightedRow(2);
    if (row >= 0) pane2.model->setChecked(row, false);
    pane1.dirTree->setFocus();
    return true;
  }
  if (keypad && k == Qt::Key_Minus && !none && !(mods & Qt::ControlModifier) &&
      ((number == 2 && at(L)) || (number == 1 && at(T)))) {
    pane1.dirTree->setFocus();
    return true;
  }
  if ((k == Qt::Key_S && ctrlAlt) || (k == Qt::Key_X && alt)) {
    CycleFocusInPane();
    return true;
  }
  if ((k == Qt::Key_S || k == Qt::Key_X) && shiftAlt) {
    ToggleTypeBoxAndList();
    return true;
  }
  if (k == Qt::Key_S && alt && at(L)) return FindInList(number), true;
  // No search by these letters in the lists and trees: the type boxes take
  // them as part of a pattern.
  if ((k == Qt::Key_S || k == Qt::Key_X) && at(L | T)) return true;
  if (k == Qt::Key_W && ctrl) return Host::current().showWebsiteList(), true;
  if (k == Qt::Key_I && ctrlAlt && at(L)) return RunImageViewer(QString()), true;
  if (k == Qt::Key_F10 && alt && at(L | T)) return Host::current().showCustomPrograms(), true;
  if (k == Qt::Key_G && shiftAlt && at(L | T)) return RunMainCommand(QString::fromLatin1(kDoubleRestoreMainRect)), true;
  if (k == Qt::Key_H && ctrl && at(L) && number == 1) return ShowBriefHelp(), true;
  if (k == Qt::Key_Q) {
    if (alt && at(B)) return close(), true;
    if (at(L | T) && (ctrlShift || alt || shiftAlt || ctrlAlt ||
                      mods == (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)))
      return TellOptionNotAvailable(), true;
  }
  if (k == Qt::Key_Space && none && at(L | B)) return ViewSelectedFile(false), true;
  if ((k == Qt::Key_Return || k == Qt::Key_Enter) && none && at(L)) return OpenSelectedFile(1, 2), true;
  if (k == Qt::Key_Backspace && alt && at(L)) return OpenWithChosenProgram(), true;
  if (k == Qt::Key_Backspace && ctrl && at(L)) return ViewSelectedFile(true), true;
  if (k == Qt::Key_N && alt) return NewFile(), true;
  if ((k == Qt::Key_5 || k == Qt::Key_Percent) && ctrlShift) return RunCalculator(), true;
  if (k == Qt::Key_F9 && alt) return Host::current().showDateFormatChooser(), true;
  if (k == Qt::Key_E && ctrl) return RunTextEditor(QString()), true;
  if (k == Qt::Key_E && ctrlShift) return OpenNewInInternalEditor(), true;
  if (k == Qt::Key_D && ctrlShift && at(L)) {
    QList<int> rows;
    for (const QModelIndex &r : pane(number).ListView->selectionModel()->selectedRows()) rows << r.row();
    if (rows.isEmpty() && highlightedRow(number) >= 0) rows << highlightedRow(number);
    // The deleter is handed paths: none of a name that leads elsewhere.
    QStringList names;
    for (int r : rows)
      if (reachableOrTold(pane(number).model->row(r), this)) names << pane(number).model->row(r).name;
    RunDeleteProgramOnSelection(folder, names);
    return true;
  }
  if (k == Qt::Key_U && ctrlAlt && at(L | T)) return ShowUnicodeFiles(folder), true;
  if (k == Qt::Key_U && alt && at(L | T)) return RunUnicodeFileExplorer(folder + QLatin1Char('/')), true;
  if ((k == Qt::Key_L || k == Qt::Key_R) && at(L | T) && (ctrl || ctrlAlt || ctrlShift)) {
    QWidget *main = Host::current().mainWindow();
    if (k == Qt::Key_L)
      DockFormLeftOfMain(main, this, ctrlShift ? 0 : 1);
    else
      DockFormRightOfMain(main, this, ctrlShift ? 0 : 1);
    return true;
  }
  if (k == Qt::Key_K && ctrlAlt) return NewRichTextDocument(), true;
  if (k == Qt::Key_D && ctrlAlt) return ToggleDesktop(), true;
  if (k == Qt::Key_F5 && ctrlAlt && at(L | T)) return OpenWebmail(), true;
  if (k == Qt::Key_B && alt && at(L | T)) return RunMainCommand(QStringLiteral("Internet &browser    ( Alt-B )")), true;
  if (k == Qt::Key_F11 && mods == Qt::ShiftModifier && at(L | T)) return Host::current().showClock(), true;
  return false;
}

}  // namespace vh::shelver
