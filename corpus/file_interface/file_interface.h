#pragma once
// frmMyGetFile: the corpus program's own file dialog and directory lister.
// A caller fills the request part of FileDialogState, runs the window and
// reads the results from the same state once it has closed.  The rules of
// each purpose (patterns, start folder, captions, questions) are free
// functions so that they are checked without a screen.

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/datasets/dataset.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_settings.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QSplitter;
class QToolBar;
class QTreeView;

namespace vh {
class FolderTree;
class FileListModel;
}  // namespace vh

namespace vh::corpus {

// FileDialogMode values with a behaviour of their own.
namespace fimode {
inline constexpr int Dataset = 0, DirectLoad = 8, Lister = 99, OutputFolder = 100, ConfigFolder = 101;
}

// Lines of the settings file this window reads or writes.
namespace fiu {
inline constexpr int SortColumn = 16, SortDescending = 17, DateStyle = 18, TimeStyle = 19;
inline constexpr int QuickFileDisplay = 154, Maximised = 162, FontSize = 212, FontName = 213, Splitter = 217;
inline constexpr int MaximiseAtStartup = 253, OutputFolder = 343;
inline constexpr int Width = 383, Height = 384, Top = 385, Left = 386;
inline constexpr int IndividualFileIcons = 424, ConfigFolder = 478;
inline constexpr int ListerProgram = 201, ListerExtension = 202, PdfViewerProgram = 256;
}  // namespace fiu

struct FileInterfaceMode {
  QStringList patterns;           // the first one is applied on opening
  bool startsAtOutputFolder = false;
  bool loadSelectedItem = true;   // "&Load selected item" (F12)
};
FileInterfaceMode fileInterfaceMode(int mode);

// The window caption after a listing of fileCount files.
QString fileInterfaceCaption(int mode, bool saving, int fileCount, double totalBytes);

// The folder the window opens at: the mode's start folder (the caller's
// start folder or the output folder) when it is set and exists, the output
// folder in every save, else the current folder.
QString fileInterfaceStartFolder(int mode, bool saving, const QString &startFolder, const QString &outputFolder,
                                 const QString &currentFolder);

// The bare name typed or proposed for a save: whatever follows the last
// separator of either kind, so a name never points outside the listed folder.
QString saveNameFromInput(const QString &input);

QString overwriteQuestion(const QString &name, qint64 size, const QDateTime &modified, const QString &folder);
QString notADatasetMessage(const QString &file);
// List files this long or longer are only loaded after a question.
inline constexpr qint64 kLargeListBytes = 100001;
QString largeListQuestion(const QString &name);
// Files longer than this are only viewed after a question.
inline constexpr qint64 kBigFileBytes = 1000000;
QString bigFileQuestion(const QString &path, qint64 size);
// True when the file may be viewed: small enough, or the user said Yes.
bool LoadBigFile(const QString &path);

class frmMyGetFile : public QDialog {
  Q_OBJECT
 public:
  // `owner` is the window that asks; the program's main window above it
  // (or the one the program shows) is the one the commands reach.
  frmMyGetFile(FileDialogState &state, CorpusSettings &settings, QWidget *owner = nullptr);
  ~frmMyGetFile() override;

  // --- Navigation and listing ---
  void SetTreePath(const QString &path);
  // Lists the path box's folder unless it is listed already.
  void ListFolder();
  void ApplyDisplayMode();
  void ArrangePanes();
  void BuildListBar();
  // Runs side-bar row 1 to 13; the row current before stays current.
  void RunListBarEntry(int row);
  // The lists' pop-up menu (mnuDirLevel) and its choice.
  void popupDirLevel();
  // The tree, the folder commands: lists another folder.
  void goToFolder(const QString &folder);
  void GotoParentFolder();
  // "Goto "My Documents" folder" (Ctrl+D) and side-bar row 9: the tree and
  // the list go there, or "Cannot change to:" when there is no such folder.
  void GotoDocumentsFolder();
  void RefreshFileList();
  void ToggleQuickDisplay();
  void ColumnClick(int column);
  void ResetSplitter();
  void CentreOnScreen();

  // --- Quick make (Ctrl+Q, "&Quick make", side-bar row 5) ---
  void QuickMake();
  // "Open with": the current entry handed to a program chosen from the
  // open-with list.
  void OpenWith();
  void MakeDatasetFromFiles(const QStringList &names);
  void MakeDatasetFromBranch(const QString &pattern);
  // Asks for the name (the same folder as the texts for a flat dataset)
  // and writes the dataset `make` gives for it with the comment indicator.
  void SaveDatasetFile(int how, qint64 fileCount,
                       const std::function<DatasetDocument(const QString &path, const QString &comment)> &make);

  // --- Accepting and closing ---
  void MenuFile_Retrieve_Click();
  void AcceptChosenFiles();
  void DirectLoad();
  // "&Word list": the word list of the selected files (full paths in
  // ChosenFiles); nothing when the list is empty.
  void WordListForChosenFiles();
  // "&Text statistics" of the files chosen.
  void TextStatisticsForChosenFiles();
  // "Compos&ite file": joins the selected files (at least two) into one.
  void BuildCompositeFile();
  // The dataset the main window has open (none without one).
  QStringList openDatasetFiles() const;
  // "Co&nvert files": the conversion window on the listed files; the
  // files it writes are marked afterwards.
  void ConvertFiles();
  void Exit();
  void Cancel();

  // --- File operations ---
  // The entries commands act on: the selected ones, and in the full list
  // the ticked ones too (which are selected first).
  QStringList markedNames();
  // "&Delete file(s)", Delete: to the trash after the question of
  // ConfirmDelete; files that stay are named.
  void DeleteMarkedFiles();
  // "&Find file in list" (Ctrl+F, Alt+S).
  void FindInFileWindow();
  // "&Select all": ticks every entry of the full list, selects every name
  // of the quick list.
  void SelectAll();
  // "&Remove ticks in check boxes".
  void RemoveTicks();
  // "Deco&nstruct composite file" (Shift+F11) on the current entry.
  void DeconstructCompositeFile();
  // "&Remove folder" (Shift+F8): the listed folder, when it is empty and
  // not a root, after a question; the parent is listed afterwards.
  void RemoveFolder();
  // "Output &file directory" (Ctrl+Shift+F2): the listed folder becomes
  // the output folder.
  void SetOutputFolder();
  // "&View file" (F5, Space, "Vie&w"; mode 1: a new text): the current
  // entry in the program for its type.
  void ViewSelectedFile(int mode);
  // "&Font for name && size": the font of the lists, the tree and the
  // boxes, kept in the settings.
  void ChooseListFont();
  // "&Which PDF viewer": the program that views PDF files, kept in the
  // settings.
  void WhichPdfViewer();
  // "&Which file icons": one icon per file type from the desktop, or one
  // per group of files.
  void ChooseFileIcons();
  // "&Buffer file names": the selected names, with size and type when
  // asked, to the clipboard.
  void BufferFileNames();
  // "Date st&amp for files": only with the full list; the marked files
  // take the day chosen in the file-date window.
  void StampFileDates();
  // "&Copy file(s)" (Ctrl+C, F10) and "Mo&ve file(s)" (Ctrl+X, Shift+F10):
  // the marked names to the copy and move window (operation 1 copy, 2
  // move); the folder is read again after a move.
  void CopyOrMoveMarkedFiles(int operation);
  // "&Rename file" (F2) and "D&uplicate file" (Ctrl+Ins) on the current
  // entry.
  void RenameSelectedFile();
  void DuplicateSelectedFile();
  // "&Make folder" (F8) in the listed folder and "Re&name folder"
  // (Ctrl+Shift+F8) of the listed folder.
  void MakeFolder();
  void RenameFolder();
  // "&Information" (Shift+F9) and its tool button: the listed folder's facts.
  void ShowDirectoryInfo();
  // "&Date/time": the style of the date and time column.
  void ChooseDateTimeStyle();
  // "File te&mplate" (Ctrl+Shift+F12): the pattern from the stored templates.
  void EditFileTemplate();
  // "&Set your viewer program": the lister program and its extension.
  void SetListerProgram();
  // F1 in the input line and the "F1" button: the file-name window.
  void EnterFileName();
  // Ctrl+Alt+U in the full list: the Unicode names of the listed folder.
  void ShowUnicodeFileNames();
  // "Switc&h tree <> list" (Alt+X, Ctrl+Alt+S): list, input line, tree,
  // side bar in turn.
  void CycleFocus();
  int FocusStep = 0;
  bool LoadBigFile(const QString &path) { return corpus::LoadBigFile(path); }

  // Selects the entries with these names in the visible list (and no others).
  void selectNames(const QStringList &names);
  QStringList listedNames() const;
  QString listedFolder() const { return listedFolder_; }
  bool quickListShown() const;

  // --- Window state ---
  QString ListedPath;
  bool ListingSuppressed = true;
  bool LoadComplete = false;
  bool StopListing = false;
  double ListedTotalBytes = 0;
  int RememberedIndex = 0;

  // --- Controls ---
  QMenuBar *menuBar = nullptr;
  QAction *mnuLoadSelectedItem = nullptr, *mnuQuickMake = nullptr, *mnuDirectLoad = nullptr, *mnuExit = nullptr;
  QAction *mnuResetSplitter = nullptr, *mnuCentreScreen = nullptr, *mnuToggleQuick = nullptr;
  QAction *mnuRereadDirectory = nullptr, *mnuRereadDrives = nullptr;
  QAction *mnuFileFindFile = nullptr, *MenuEdit_MarkAll = nullptr, *MenuEdit_Delete = nullptr,
          *mnuEdit_CombineFiles = nullptr, *mnuEdit_Deconstruct = nullptr, *MenuEdit_HTML_Convert = nullptr,
          *mnuView_RemoveChecking = nullptr;
  QToolBar *filToolbar = nullptr;
  QAction *cmdResetSplitter = nullptr, *btnOpenWith = nullptr, *cmdMakeDataSet = nullptr, *cmdCentreOnScreen = nullptr,
          *btnExitProg = nullptr, *btnLoad = nullptr, *btnDirectLoad = nullptr, *btnDirInfo = nullptr,
          *btnToggleMode = nullptr, *btnFindFile = nullptr, *btnViewFile = nullptr, *btnNewView = nullptr,
          *btnDateTime = nullptr, *btnHelp = nullptr;
  QComboBox *txtSearchSpec = nullptr;
  QPushButton *cmdEscape = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  QLabel *lblListBar = nullptr;
  QListWidget *iGridListBar = nullptr;
  FolderTree *dirTree = nullptr;
  QLineEdit *txtInputLine = nullptr;
  QPushButton *cmdEnterFileName = nullptr;
  QLabel *lblCheckingDirectory = nullptr;
  QLineEdit *txtFullPath = nullptr;
  QTreeView *ListView1 = nullptr;
  FileListModel *listModel = nullptr;
  QListWidget *filList = nullptr;
  QSplitter *imgSplitV = nullptr;
  QPushButton *cmdQuickMake = nullptr, *cmdSettings = nullptr, *cmdWordList = nullptr, *cmdCompositeFile = nullptr,
              *cmdHTMLConvert = nullptr, *cmdMkDataset = nullptr, *cmdView = nullptr, *cmdCancel = nullptr,
              *cmdOk = nullptr;

  void reject() override;

 protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  // The chosen files go into the file-dialog state for the command.
  void handChosenFilesTo(const char *command);
  void buildWindow();
  // The Stop button and the progress bar, shown only while a long listing runs.
  void showListingProgress(bool shown);
  QAction *escapeAction_ = nullptr, *progressAction_ = nullptr;
  void buildEditMenu(QMenu *file);
  // The File menu's further items and the View, Statistics, Folders and
  // Miscellaneous menus.
  void buildMoreMenus(QMenu *file, QMenu *view);
  // The current entry of the visible list, -1 none.
  int currentEntry() const;
  // Its name, "" when there is none.
  QString currentEntryName() const;
  // The current entry's name for a command on it (remembered for the
  // listing after it), or "" after "No items selected.".
  QString takeCurrentEntry();
  void focusList();
  // Colours every side-bar row, the pointed one (-1: none) set off.
  void paintListBarRows(int pointedRow);
  int listBarRow_ = 0;
  void loadWindow();
  void firstActivation();
  void applyFonts();
  // Column 4 in the stored date and time style.
  void applyDateStyle();
  // The commands that need the full list say so in the quick list.
  void showFullDisplayOnly();
  void setColumnWidths();
  void patternChosen();
  void fullListClicked();
  void listActivated();
  QStringList selectedNames() const;
  QString chosenPath(const QString &name) const;
  void acceptAndClose();
  void finishWindow(bool accepted);
  void writeBack();
  int intLine(int line) const { return int(settings_.number(line)); }

  FileDialogState &state_;
  CorpusSettings &settings_;
  QWidget *main_ = nullptr;
  QString listedFolder_;  // the folder the lists show (the hidden folder box's path)
  bool listing_ = false;
  bool finished_ = false;
};

// Runs the window modally for the request in state and leaves the results
// there; returns DialogResult.  The current folder is the same afterwards.
int runFileInterface(FileDialogState &state, CorpusSettings &settings, QWidget *mainWindow = nullptr);

// Tests drive the window instead of the modal loop: the driver gets the
// shown window and must close it.  An empty driver restores the loop.
using FileInterfaceDriver = std::function<void(frmMyGetFile &)>;
void setFileInterfaceDriver(FileInterfaceDriver driver);

// Puts the program's own file interface behind every file request; the
// standard dialog still answers while "Don't use program's own file/folder
// interface ?" is on.  Once at start-up.
void installOwnFileInterface();

// "Quick make tree" of the help tips: the file interface with its quick-make
// hint while it is open.
class CorpusMainWindow;
void installQuickMakeCommand(CorpusMainWindow &window);

}  // namespace vh::corpus
