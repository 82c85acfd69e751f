#pragma once
// frmGetFileFromTree: the suite's small modal window for choosing a file to
// open or a name to save under.  The drives and folders stand as a tree on
// the left, the files of the shown folder that match the pattern box on the
// right, above them the folder box and below them the file name that is
// handed back.
//
// Programs differ in a handful of things, which TreePickerOptions carries:
// the names of the host values they talk through, the patterns offered, the
// list (a report with size and date and several files selectable, or a
// plain list of names) and whether the bar and menu of file commands (view,
// file information, rename, delete to the trash, file manager, window size,
// refresh) are there.
//
// Host values the caller sets before showing it (names by the options):
//   pattern value  a pattern, several separated by ";", or the index of an
//                  entry of the pattern box (reset to "*.*")
//   title value    the title; empty gives the options' default (reset)
//   path value     a proposed file; its folder, when it exists, is the start
//                  folder, and in save mode its name fills the name box
//   "PickerSaveMode"  1 for a save (reset to 0)
//   DialogResult   0
// and reads afterwards:
//   path value           the chosen full path, "" when cancelled
//   "PickerChosenPaths"  every selected file in list order (the chosen path
//                        alone when one file was chosen)
//   DialogResult         1 after a choice, else 0
//   "PickerFolder"       (keptValue) the folder of the choice; without a
//                        close-folder value, the folder last shown
//   close-folder value   when the options name one: the folder shown at the
//                        close, the start folder of the next opening
// With the directory lister's ways (options.directoryLister) the window is
// a program's one file window and browser: its request and result values
// are named by the options (a save mode value, a proposed name apart from
// the chosen path, a count of the chosen files, a folder a save starts
// in); it lists through the directory lister (progress and Stop from
// kYieldingListSize files on, sorting by name, size or date as numbers and
// times, an icon per file type), carries the lister's buttons, menus and
// keys, and proceeds by its rules: a name ending ".lnk", ".url" or ".pbk"
// goes to the desktop's opener and the window stays; a save name is checked
// for forbidden characters, and ".", ".." or blanks are no name; in open
// mode every selected file comes back in list order, unless one of them is
// a file of another program (isNonTextFile), which is opened with that
// program while the caller gets no path and DialogResult 0.  It starts in
// the chosen-folder value (saving), else the kept "PickerFolder" when it
// exists, else the current folder, and leaves the pattern value at "0".
// Settings by role: "Picker.Left", ".Top", ".Width", ".Height" (twips, 0
// when never saved), the splitter role (pixels, at least 40),
// "Picker.BackColour" (0 or -1 for none) and, when named, the pattern box's
// last text.

#include <QDialog>
#include <QSize>
#include <QStringList>
#include <functional>

#include "common/core/directory_lister.h"
#include "common/core/name_dialogs.h"
#include "common/platform/system/modal_driver.h"

class QComboBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QShowEvent;
class QSplitter;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace vh {

class FolderTree;
class PickerNames;

// A folder and a name joined with exactly one "/" (a root keeps its own).
QString joinFolder(const QString &folder, const QString &name);

// The files of a folder whose names match the ";"-separated patterns, by
// name ignoring case; hidden files left out.
QStringList listMatchingFiles(const QString &folder, const QString &patternList);

// The 18 patterns of the suite's pattern box, in their order.
QStringList treePickerPatterns();

// Whether the quick view shows a file, by its ending.
bool isViewableImage(const QString &path);

// Looks for the next entry after `start` that holds the text, ignoring
// case and whether an accented letter is stored composed or as a letter
// and its combining mark; -1 when there is none.
int findInList(const QStringList &entries, const QString &text, int start);

// --- The directory lister's rules ---
// A file the lister hands to its own program rather than to the caller,
// by its ending: pages of a web server, databases, spreadsheets,
// presentations, pictures, sounds, PDF.
bool isNonTextFile(const QString &path);
// F3 in tree and list: "*.*" -> "*.rtf" -> "*.docx" -> "*.rtf;*.doc;*.docx"
// -> "*.txt;*.lst" -> "*.*"; any other pattern stays.
QString cyclePattern(const QString &pattern);
// F3 in the name line: ".docx" -> ".txt" -> ".rtf" -> ".docx"; a name
// without "." gets ".txt"; any other stays.
QString cycleFileNameExtension(const QString &name);
// Ctrl+F3 in the name line: a title-cased file name ending ".docx" in
// place of everything from its first ".".
QString makeDocxName(const QString &name);
// "Only 1,234 of the 5,000 files in this directory were read."
QString listingStoppedText(int entries, int names);
// "Directory info": the folder, how many files the list holds under the
// pattern and their total size in bytes.
QString directoryInfoText(const QString &folder, const QString &pattern, int files, double bytes);
// What a name line names: a full path as it stands; any other line, one
// with folders in it too, in the folder shown.
QString namedPath(const QString &folder, const QString &nameLine);
// The save-mode check of a name line: "" when it may be used, else the
// message to show ("No file specified yet." for an empty line, "." or "..";
// the forbidden-character text for a name holding one).
QString saveNameProblem(const QString &nameLine);

struct TreePickerOptions {
  QString patternValue = QStringLiteral("PickerPattern");
  QString titleValue = QStringLiteral("PickerTitle");
  QString pathValue = QStringLiteral("PickerPath");
  // Empty: "PickerFolder" keeps the folder last shown, also after a cancel.
  QString closeFolderValue;
  QString defaultTitle = QStringLiteral("Save data to disk");
  QStringList patterns = treePickerPatterns();
  QString splitterRole = QStringLiteral("Picker.SplitterLeft");
  // Empty: the pattern box's text is not kept.
  QString patternBoxRole = QStringLiteral("Picker.PatternBox");
  // Name, size and date columns, a file count, several files selectable;
  // otherwise a plain list of names with one selectable.
  bool detailedList = true;
  // The plain list lets several names be marked at once (Shift and Ctrl
  // with a click or an arrow); the file commands act on the marked ones.
  bool multiSelect = false;
  // The bar and menu of file commands and the list's command keys.
  bool fileCommands = false;
  // Shows a file for "View file"; empty: the program for its type, else
  // the program's text window.
  std::function<void(const QString &)> viewer;
  // "View file" takes pictures only (by their ending).
  bool viewImagesOnly = false;
  // Shows the file-information window; the picker has set "FileInfoTexts"
  // (name, date and time, size, folder, time now, date now) and
  // "FileInfoPath" before.  Empty: the host's file-information window.
  std::function<void(QWidget *picker)> fileInfo;
  // Today's date in the file information, in the form of vb_format.h;
  // empty: "dddd, mmm d yyyy" beside a detailed list, "dddd, d mmmm yyyy"
  // beside a plain one.
  QString fileInfoDatePicture;
  // "Delete file(s)" (the button, the menu, Del): a program's own question
  // and deletion of the marked files; empty: the picker's own.
  std::function<void(class frmGetFileFromTree &picker)> deleteFiles;
  // The question before a save over an existing file: 6 overwrite, 7
  // another name (the picker stays), 2 cancel (it closes), anything else
  // keeps the picker; empty (and for what is no file): a Yes/No message.
  std::function<int(const QString &path, QWidget *picker)> overwritePrompt;

  // --- The directory lister's ways (see above) ---
  bool directoryLister = false;
  QString modeValue = QStringLiteral("PickerSaveMode");  // 1 for a save
  // The proposed file; empty: the path value proposes it.
  QString proposedValue;
  QString chosenPathsValue = QStringLiteral("PickerChosenPaths");
  QString chosenCountValue;   // empty: no count is handed back
  QString chosenFolderValue;  // empty: none
  // Icons of the desktop's theme per type, programs and launchers one each
  // (else the suite's own picture per kind).
  bool individualIcons = false;
  // Opens a file of another program; empty: the file-type dispatcher, then
  // the desktop's opener for a type it does not know.
  std::function<void(const QString &)> openForeignFile;
  // The lister's starts of the program's neighbours: "Find te&xt" (Ctrl+F),
  // "&Find file(s)" (F4), webmail (Ctrl+Alt+F5), the user's browser (Alt+B)
  // and the second family's launcher (F11).  One left empty says it is not
  // available.  The small explorer (Ctrl+Shift+F1) and the clock (F11 with
  // Shift, Ctrl or Alt) are the host's.
  struct ListerPrograms {
    std::function<void()> findText, findFiles, webmail, browser, launcher;
  };
  ListerPrograms programs;

  // Further menu commands of a program's picker (caption, shortcut text,
  // what it does); shown with the file commands only.
  struct ExtraCommand {
    QString caption;
    QString shortcut;
    std::function<void(class frmGetFileFromTree &picker)> run;
  };
  QList<ExtraCommand> extraCommands;
  // When named: the host value that asks for a folder (89); Proceed then
  // hands back the folder shown, whatever file is selected, and the value
  // is cleared at the close.
  QString folderModeValue;
  // A program's own keys, asked before the picker's in the list, tree,
  // name and pattern boxes; true when the key was used.
  std::function<bool(class frmGetFileFromTree &picker, QObject *watched, QKeyEvent *event)> extraKeys;
  // Run once the window is built (menu shortcuts of a program's picker).
  std::function<void(class frmGetFileFromTree &picker)> onCreated;
  // With the requested pattern exactly "*.pdf", a taken or typed name that
  // does not end in ".pdf" gets that ending.
  bool pdfNameRule = false;
  // The name box takes a name only when saving; choosing a file to open,
  // it shows the entry taken from the list and cannot be typed into.
  bool nameBoxOnlyForSaving = false;
  // Saving, the name of a folder is refused at once (as the file dialog
  // refuses it) instead of being handed to the caller, whose save fails on it.
  bool refuseFolderAsSaveName = false;
  // In save mode, the path a chosen name is written under (the writer adds
  // an ending, say): the overwrite question asks about that path and it is
  // the path handed back.  Empty: the name as typed or taken.
  std::function<QString(const QString &path)> saveNameRule;

  // --- A program's own form of the lister or of the plain list with the
  // file commands ---
  // Its menu bar in place of the picker's: entries in menu order, each
  // with its object name; an entry without a caption is a command of the
  // menu bar itself (the menu's title).
  struct MenuCommand {
    QString menu;
    const char *name;
    QString caption;
    QString shortcut;
    std::function<void(class frmGetFileFromTree &picker)> run;
  };
  QList<MenuCommand> menuCommands;
  // The lister hands a file of another program to that program rather
  // than to the caller (isNonTextFile); false: every file is the choice.
  bool foreignFilesToTheirProgram = true;
  // When named and the value is 99 at the load, the window only browses:
  // the bar's Proceed and the menu entry mnuAccept are disabled (the
  // "&Proceed" button, Enter and a double click still choose).
  QString browseOnlyValue;
  // A column of commands left of the tree (iGridListBar): Space, Enter or
  // a double click runs a row; the row current before stays current.
  struct SideBarRow {
    QString caption;
    std::function<void(class frmGetFileFromTree &picker)> run;
    QString toolTip;  // shown while the mouse is over the row
  };
  QList<SideBarRow> sideBar;
  // A "&Proceed" button (cmdProceed, "&Save" when saving) at the end of the
  // name line.
  bool proceedButton = false;
  // The lister starts in the folder of the proposed path when it exists
  // (else only the name line takes the proposal's name).
  bool proposedFolderStarts = false;
  // The lister's size column shows "0" for an empty file (else nothing).
  bool zeroSizeShown = false;
  // The lister lists links whose file is gone too (no size), as the
  // program's own file list shows the folder.
  bool danglingLinksListed = false;
  // While a picker of the program is open (the modeless lister), one more
  // file is asked for in the system's dialog, never in a second picker.
  bool systemDialogWhileOpen = false;
  // Whether the window takes its background colour ("Picker.BackColour")
  // at all; empty: whenever one is chosen.
  std::function<bool()> backColourShown;
  // Told of a file that "View &with user program" started a program on.
  std::function<void(const QString &path)> openedWith;
  // Whether the close writes the window's place back ("Picker.Left" ...);
  // false: the place is only read.
  bool placeKept = true;
  // A "&Reread" button (cmdReread): the drive level built anew, the open
  // folder opened again in it and listed afresh.
  bool rereadButton = false;
  // The lister's warning for an empty name line; empty: "No file specified
  // yet.".
  QString emptyNameWarning;
  // Without a proposed name, the lister's name line starts with the name of
  // the file selected by the first listing.
  bool nameFromFirstListing = false;
  // Asked after a lister's listing found a name the code page cannot hold:
  // true opens the Unicode-names window on the folder.  Empty: never.
  std::function<bool()> unicodeNamesAfterListing;
};

class frmGetFileFromTree;

// The finders' form of the picker: "&Accept", "&View file", "&File info",
// "&Explorer" and "&Cancel" (and "&Reread" when there is one) at the foot,
// the other commands hidden, and the window at least `least` twips.
void layOutFinderPicker(frmGetFileFromTree &picker, QSize leastTwips);
// Alt+X and Ctrl+Alt+S in the finders' picker: the first use takes the
// current file and goes to the files, the next goes to the tree.
void toggleFileTreeFocus(frmGetFileFromTree &picker);

// The two questions of "Delete file(x)" for the marked names.
QString deleteMarkedFilesQuestion(const QStringList &names);

class frmGetFileFromTree : public QDialog, public ModalDriver<frmGetFileFromTree> {
 public:
  explicit frmGetFileFromTree(QWidget *parent = nullptr, TreePickerOptions options = {});
  static void showModal(QWidget *parent = nullptr, TreePickerOptions options = {});

  QMenuBar *menuBar = nullptr;  // only with the file commands or as the lister
  QWidget *Picture1;
  QPushButton *cmdOk, *cmdCancel, *cmdRebuild, *cmdExplorer, *cmdDelete, *cmdRename, *cmdFileInfo, *cmdWindowSize,
      *cmdViewFile;
  QPushButton *cmdReread = nullptr;  // with options.rereadButton only
  // The lister's own controls (null otherwise).
  QPushButton *cmdCentreOnScreen = nullptr, *cmdDuplicate = nullptr, *cmdCopyFile = nullptr,
              *cmdGetTarget = nullptr, *cmdDirInfo = nullptr, *cmdViewWith = nullptr, *cmdEscape = nullptr,
              *cmdEnterFileName = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  // The side bar and its title (null without one), and the lister's own
  // "&Proceed" button beside the name line.
  QListWidget *iGridListBar = nullptr;
  QLabel *lblListBar = nullptr;
  QPushButton *cmdProceed = nullptr;
  QComboBox *txtSearchSpec;
  QLabel *lblFileCount;
  FolderTree *TreeView1;
  QSplitter *imgSplitV;
  QLineEdit *txtFullPath, *txtFileName;
  // The file list.  The report (name, size and date) and the lister's
  // list are a tree widget of items, ListItems; the plain list of names is
  // a view over the names alone (ListItems null), as a folder of many
  // thousand files needs no item a name.
  QTreeView *ListView1;
  QTreeWidget *ListItems = nullptr;
  // The folders that "&Todays folders" with the folder shown gathered
  // while the window is open, in the order added, each once; handed to
  // today's folders at every opening.
  QStringList lstTodaysFolders;

  const TreePickerOptions &options() const { return options_; }
  bool saveMode() const { return saveMode_; }
  QString currentFolder() const { return currentFolder_; }
  // The names listed, in list order.
  QStringList listedNames() const;
  // Makes the named entry (or the row) current; false when there is none.
  bool selectName(const QString &name);
  void selectRow(int row);
  QString currentName() const;
  // The current entry's row, -1 for none; how many entries are listed.
  int currentRow() const;
  int listedCount() const;

  // Shows the folder in the tree and lists its files.
  void SetTreePath(const QString &folder);
  void RefreshPicker();
  // "&Reread": the drives read anew, the open folder kept.
  void Reread();
  void ListFolder(const QString &folder);
  // Lists the shown folder's files that match the pattern box anew.
  void RefreshFileList() {
    lastListed_.clear();
    ListFolder(currentFolder_);
  }
  // The folder and name boxes take the list's current file.
  void File1_Click();
  void TakeCurrentItem() { File1_Click(); }

  void Accept();  // cmdOk: "Proceed with operation"
  void Cancel();  // cmdCancel: "Close window"
  void Proceed() { Accept(); }
  void Close() { Cancel(); }
  void ViewFile();
  void FileInfo();
  // Moves the marked files (a program's own form: the current file) to
  // the trash after the question.
  void DeleteFile();
  void RenameFile();
  void WindowSize();
  // --- The file and folder commands of the icon list (also offered to a
  // program's own form) ---
  bool iconList() const { return options_.detailedList && !options_.directoryLister; }
  // The open-with choice for the current file, then its program.
  void ViewFileWith();
  // 1 copy, 2 move of the marked files.
  void CopyOrMoveFiles(int mode);
  void DuplicateFile(DuplicateWindowSize size = {});
  void NewFolder();
  void DeleteFolder();
  // "Recent &files": the program's recent files (the host's "RecentFiles"
  // window); a file loaded there is the choice, a folder is listed.
  void RecentFiles();
  void RenameFolder();
  // The directory-information window on the listed folder.
  void ShowDirectoryInfoWindow();
  void GoToFavouriteFolder();
  // "&Todays folders": the folders of today's work (with `addCurrent` the
  // folder shown joins them); the one chosen there is listed.
  void GoToTodaysFolder(bool addCurrent = false);
  void ShowUnicodeNames();
  // The names whose selection mark is set, in list order.
  QStringList markedNames() const;
  // The named files of the folder shown to the trash, each without a
  // question of its own; the list is read anew, its row kept.
  void recycleListedFiles(const QStringList &names);
  // A button of the window's bar, named, with its tip, never the default.
  QPushButton *barButton(const char *name, const char *text, const char *tip);
  void ToggleTemplateFocus();
  void CycleFocus();
  void FindInPickerList();
  void DateStamp();

  // --- The lister's commands ---
  // Reads the shown folder again, also when it is the one listed last.
  void ReadFolderAnew();
  // The drive tree built anew, the shown folder listed afresh.
  void RefreshTreeAndList();
  bool isListing() const { return listing_; }
  // A header click: the column (0 name, 1 size, 2 date) becomes the sort
  // column and the order turns round; the selection stays with its files.
  void SortByColumn(int column);
  void SelectAllFiles();
  void CentreOnScreen();
  void MoveToLeft(int mode);
  void MoveToRight(int mode);
  void ChooseBackColour();
  // The window, and with the lister's ways its buttons but Close, Proceed
  // and "F1", in a Windows colour value.
  void applyBackColour(long long value);
  // F1 in save mode: the name window of the host's "EnterFileName" on the
  // name line and pattern; its "Accept and save" proceeds at once.
  void EnterFileName();
  // The lister's clock (F11 with Shift, Ctrl or Alt) and small explorer on
  // the listed folder (Ctrl+Shift+F1).
  void ShowClock();
  void RunSmallExplorerHere();
  // "Directory info": an information box on the listed folder.
  void DirectoryInfo();
  // Finds a text in the names of the list ("Find file in list"), from the
  // entry after the selected one, and selects and shows the match.
  void FindInFileList();
  // The sort as it stands: 0 name, 1 size, 2 date.
  int sortColumn() const;
  bool sortDescending() const;
  // Runs the side bar's row (0-based) as Enter on it does.
  void RunListBarCommand(int row);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int r) override;
  void showEvent(QShowEvent *event) override;

 private:
  void finish();
  bool sharedKey(QKeyEvent *event);
  void buildListerControls(QHBoxLayout *bar);
  QWidget *buildSideBar();
  void buildIconListControls(QHBoxLayout *bar);
  // The program's own menu bar of options.menuCommands.
  void buildProgramMenu();
  // The thirteen buttons of the lister and the icon list, the commands
  // they share wired (not "Directory info").
  void addFileCommandButtons(QHBoxLayout *bar);
  bool iconListKey(QObject *watched, QKeyEvent *event);
  void iconListFolder(const QString &folder);
  // The Unicode-names window on the folder just listed, once a folder while
  // the picker is open and never before the picker itself is on show.
  void offerUnicodeNames();
  // Says so and is true when the file's name shows stand-in characters
  // for bytes the system's encoding cannot give back: the name then
  // addresses another file, or none.
  bool refusedUnreachableName(const QString &path);
  // Says so and is true when the path box's text names no folder (a file
  // typed there, a folder removed meanwhile): no folder command or folder
  // choice may take it.
  bool refusedAsNoFolder(const QString &folder);
  // The programs' own forms delete the current file alone.
  void deleteCurrentFile();
  bool listerKey(QObject *watched, QKeyEvent *event);
  void runListerProgram(const std::function<void()> &run);
  void listerListFolder(const QString &folder);
  void fillListerRows();
  void setListerColumnWidths();
  void listerProceed();
  // In save mode, the question before an existing file is overwritten;
  // No leaves nothing chosen.
  bool overwriteAgreed(const QString &path);
  QString savedUnder(const QString &path) const;
  QString selectedPath() const;
  QString withPdfEnding(const QString &name) const;
  QString listedName(int row) const;
  TreePickerOptions options_;
  PickerNames *names_ = nullptr;  // the plain list's names
  QString currentFolder_;
  QString folderToShow_;
  QString requestedPattern_;
  bool saveMode_ = false;
  bool finished_ = false;
  int templateFocus_ = 0;
  int cycleState_ = 0;
  // The lister's listing.
  QList<FileRow> rows_;
  QString lastListed_;
  QString unreadableSaid_;
  QString unicodeShownFor_;
  bool listing_ = false;
  bool stopRequested_ = false;
  bool individualIcons_ = false;
  int keptSplitter_ = -1;  // the lister's splitter, placed when first shown
  int pendingClose_ = -1;  // a close asked for while a listing ran
};

// One file through the picker: its pattern, caption and start path, and
// whether for saving; the chosen path, or "" when given up.
QString pickOneFile(QWidget *owner, const TreePickerOptions &options, const QString &title, const QString &pattern,
                    const QString &start, bool save);

}  // namespace vh
