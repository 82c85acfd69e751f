#pragma once
// frmMyGetFile: the suite's own open, save, append and folder dialog and
// directory lister.  The caller sets the host's request values, shows the
// window and reads the host's result values after it has closed.  Host
// value "FileDialogStartFolder", when it names a folder, is where this one
// opening starts (it is emptied at once).

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/core/directory_lister.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_dialog_keys.h"
#include "common/file_dialogs/file_dialog_layout.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QKeyEvent;
class QComboBox;
class QFrame;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace vh {

class FolderTree;
class TextControl;

// The question asked before saving over an existing file: 6 overwrite, 7
// choose another name, 2 cancel.  Programs with the disk-version prompt set
// their own; an empty function restores the plain question.
void setOverwritePrompt(std::function<int(const QString &path)> prompt);
// Asks that question for the path: 6, 7 or 2 as above.
int AskOverwrite(const QString &path);
// The custom-template window: takes the pattern box text, gives the chosen
// pattern or nothing.  Unset, the command says it is not available.
void setTemplatePatternChooser(std::function<std::optional<QString>(const QString &pattern)> chooser);
// The name-entry window behind "F1" when saving: takes the name box's text
// and gives the name to save under, or nothing when the user went back.
// Unset, the button says the option is not available.
void setFileNameEntry(std::function<std::optional<QString>(const QString &name)> entry);
// The quick font chooser of "Font name and size": the chosen font or
// nothing.  An empty function restores the standard font dialog.
struct QuickFont {
  QString name;
  int size = 0;
  bool bold = false;
};
using QuickFontChooser = std::function<std::optional<QuickFont>(const QuickFont &current)>;
void setQuickFontChooser(QuickFontChooser chooser);

class frmMyGetFile;
// Commands a program adds to the dialog's menus (its recent files, its
// topical list): the menu by its caption (made when the dialog has none of
// that name), the item, its shortcut and what it does.  A command without
// a menu is a key of the window alone.
struct FileDialogProgramCommand {
  QString menu;
  QString name;
  QString caption;
  QString keys;
  std::function<void(frmMyGetFile &dialog)> run;
};
void setFileDialogProgramCommands(QList<FileDialogProgramCommand> commands);

class frmMyGetFile : public QDialog, public ModalDriver<frmMyGetFile> {
  Q_OBJECT
 public:
  explicit frmMyGetFile(QWidget *parent = nullptr);
  ~frmMyGetFile() override;

  // Shows the window modally (or hands it to a test's driver).
  static void showModal(frmMyGetFile &window) { runModal(window); }

  // Lists the folder of the path box under the pattern box's pattern; does
  // nothing when that folder is listed already or a listing is running.
  void ListFiles();
  void ApplyTypeFilters();
  void ShowAllFiles();
  void Template();
  bool SetTreePath(const QString &path);
  // Lists another folder (the tree, the navigation commands).
  void GoToFolder(const QString &folder);
  // Forces the next ListFiles to read the folder again.
  void clearLastListedPath() { lastListedPath_.clear(); }

  void AcceptChoice();
  void TakeSelectedFiles();
  void Cancel();
  void ColumnClick(int column);
  void requestStop() { stopRequested_ = true; }

  // Layout: the bars in twips, the panes side by side in pixels; the
  // splitter place is kept in FileDialogSplitterLeft.
  void Form_Resize();
  void ArrangePanes();
  // Widens a splitter the user never placed to the tree's names.
  void fitSplitterToTree();
  void ResizeButtons();
  // A drag of the splitter to client x; false when too near an edge.
  bool imgSplitV_MouseMove(int x);
  const LayoutResult &lastLayout() const { return lastLayout_; }
  const LayoutInput &lastLayoutInput() const { return layoutInput_; }
  int splitterLeft() const { return splitterLeft_; }

  // View commands.
  void ToggleScreen();
  void CentreScreen();
  void MoveToLeft();
  void MoveToRight();
  void ApplyButtonColour();
  void ButtonColour();
  void FontNameAndSize();

  // Choosing.
  void FileNames();  // "F1"
  void ToggleListChecking();
  void SelectCheckedItems();
  void RemoveChecking();
  void SelectAll();
  void HoldColumnWidths();
  void RereadDrive();
  void CycleFocus();
  void ToggleSpecListFocus();
  void runCommand(FdCommand command);
  // Every activation after the first: the user's control font again, and
  // the window closes while the screen lock is up.
  void Activate();
  bool isListing() const { return listing_; }

  // "&Tile view files": the listed files as tiles; the ones chosen there
  // become the dialog's files and it closes.
  void TileView();
  // "Directory &info": the listed folder's facts in the directory
  // information window.
  void DirectoryInfo();
  // Ends a loading dialog with these full paths as the chosen files; false
  // (and the dialog stays) in the other modes.
  bool TakeFiles(const QStringList &paths);
  // The listed names in list order.
  QStringList listedNames() const;
  // Runs the command bar's row (from 0) and makes it current again.
  void RunListBarCommand(int row);
  // The suite's command bar, row by row (a program's form builds its own
  // from these).
  static QList<FileDialogBarRow> suiteCommandBar();

  // Selects the rows with these real names (and no others).
  void selectNames(const QStringList &names);
  QStringList selectedNames() const;
  QString listedFolder() const { return folder_; }
  // The folders visited in this run of the program, first visited first.
  QStringList visitedFolders() const;

  // --- Command dispatch ---
  // The listed folder read again under the pattern, and the remembered
  // row selected again.
  void RefreshFileList();
  void ReselectListItem();
  // F3: "*.*" -> "*.rtf" -> "*.docx" -> "*.rtf;*.doc;*.docx" ->
  // "*.txt;*.lst" -> "*.*"; the folder is not read again.
  void CyclePattern();
  // "&Time && date": the date and time forms of the list's Modified
  // column, chosen in the stamp format window; the list is read again in
  // them.
  void ChooseStampFormat();
  // The popup menu's item by index (0 to 18).
  void mnuPopup_Click(int index);
  int rememberedItem() const { return rememberedItem_; }

  // --- Navigation aids ---
  void ShowTodaysFolders(int addFlag);
  void RememberVisitedFolder(const QString &path) { rememberVisited(path); }
  void SetShortTermFolder();
  void GotoShortTermFolder();
  void GotoDocumentsFolder();
  void GotoDesktopOrDownloads(int flag);  // 1 Downloads, 0 Desktop
  void ShowFavouriteLocations();
  void AddToTodaysFolders();
  // Lists a folder the navigation chose and shows it in the tree.
  void GoToChosenFolder(const QString &folder);

  // --- File and folder operations ---
  void DeleteSelectedFiles();
  // The delete button of some programs' forms: the one-file question "Delete
  // this file ?", and not refused while the text pane is shown.
  void DeleteMarkedFiles();
  void CopyOrMoveSelectedFiles(int mode);
  void RenameSelectedFile();
  void DuplicateSelectedFile();
  void CreateNewFile();
  void NewFolder();
  void RenameFolder();
  void DeleteFolder();
  void GotoParentFolder();
  void DateStampFiles();
  // The names the last command handed on (lstMarkedFiles).
  QStringList markedFiles() const { return lstMarkedFiles_; }

  // --- Text pane ---
  void ShowCurrentTextFile();
  // The altered-text question: 6 Yes, 7 No.
  int TextBoxChange(const QString &file);
  void ToggleTextPane();  // "Show te&xt pane"
  void ShowPaneNotice(const QString &text, const QString &path);
  void TextPaneSaveAs();  // cmdTXSaveAs
  void TextPaneFind();    // cmdTXFind
  void TextPaneCumClip();
  void TextPaneViewAndPaste();
  void ToggleTextPaneViewMode();
  // Ctrl+Alt+1/2 and the pane's own: the width factor one step up or down.
  void ChangePaneWidth(int step);
  QString paneFile() const { return paneFile_; }
  bool paneAltered() const;

  // --- Viewing, lists and programs ---
  void ViewSelectedFile();
  void StartNewText();
  void RecentFiles();
  void TopicalList(int addMode);
  void OpenFileWith();
  void WhichPdfViewer();
  void RunDosShell();
  void BufferFileNames();
  void SetDefaultDirectory();
  void CheckForUnicodeFiles();
  void FindInFileList();

  // The controls, for the program's commands and for tests.
  QMenuBar *menuBar = nullptr;
  QAction *mnuLoad = nullptr;
  QWidget *Picture1 = nullptr;  // tool buttons and the pattern box
  QWidget *Picture2 = nullptr;  // type filters
  QList<QPushButton *> toolButtons;
  QPushButton *cmdExit = nullptr;
  QPushButton *cmdCentreOnScreen = nullptr;
  QPushButton *cmdFonts = nullptr;
  QPushButton *cmdToggleScreen = nullptr;
  QPushButton *cmdProceed = nullptr;
  QLabel *lblListBar = nullptr;
  QListWidget *iGridListBar = nullptr;
  QFrame *imgSplitV = nullptr;
  QFrame *QuickViewFrame = nullptr;
  QLabel *lblleftMargin = nullptr;
  FolderTree *dirTree = nullptr;
  QTreeView *ListView1 = nullptr;
  FileListModel *listModel = nullptr;
  QComboBox *txtSearchSpec = nullptr;
  QLineEdit *txtFullPath = nullptr;
  QLineEdit *txtFileName = nullptr;
  QLabel *lblNoOfChars = nullptr;
  QPushButton *cmdFileNames = nullptr;
  QPushButton *cmdRetrieve = nullptr;
  QPushButton *cmdNoLoad = nullptr;
  QCheckBox *chkShowHTMLfiles = nullptr;
  QCheckBox *chkShowPDFs = nullptr;
  QCheckBox *chkShowTextFiles = nullptr;
  QCheckBox *chkShowOfficeFiles = nullptr;
  QCheckBox *chkShowImageFiles = nullptr;
  QPushButton *cmdTemplate = nullptr;
  QPushButton *cmdShowAllFiles = nullptr;
  QPushButton *cmdEscape = nullptr;
  QProgressBar *progressBar = nullptr;
  QMenu *mnuPopupMenu = nullptr;
  // The text pane.
  TextControl *TXTextControl1 = nullptr;
  QWidget *Picture3 = nullptr;
  QLineEdit *cmdTXFindString = nullptr;
  QPushButton *cmdTXFind = nullptr, *cmdTXSaveAs = nullptr, *cmdTXCumClip = nullptr, *cmdTXViewAndPaste = nullptr;
  QLabel *lblLeftMargin2 = nullptr;

  void done(int result) override;
  void reject() override;

 protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildWindow();
  void buildMenus();
  void leaveOutUnusedItems();
  void addProgramCommands();
  void arrangeProgramMenus();
  void addViewItems(QMenu *view);
  void buildPopupMenu();
  void buildTextPane();
  void connectToolButtons();
  void setUpListBar();
  // The suite's command bar rows (Part of the dialog when no program form
  // names its own).
  bool listKeyPress(QKeyEvent *key);
  bool paneKeyPress(QKeyEvent *key);
  // A key with Ctrl or Alt that one of the window's menu items has as its
  // shortcut.
  bool menuItemHasKey(const QKeyEvent &key) const;
  void sortBy(int column);
  // The remembered row is the selected one (1-based; 0 none).
  void rememberSelectedRow();
  // The selected row's name, also in SelectedFileName, remembered; none
  // (after "No items selected!") when no row is selected.
  std::optional<QString> takeSelectedRow();
  // Refused with the QuickView message while the text pane is shown.
  bool refusedWithPane();
  bool deletingMarked_ = false;
  // A row whose name is not valid in the system's encoding would lead a
  // command to another file: the command says so and does nothing.  Looks
  // at the selected rows, or only at the current one.
  bool refusedUnreachableName(bool currentOnly);
  // The name box's text as the name to save or append under.
  QString typedSaveName() const;
  // Asks about altered pane text before the window closes; false keeps
  // it open.
  bool paneMayClose();
  void layoutTextPane();
  // The pane's margin label: grey beside the page view, white otherwise.
  void paintPaneMargin(bool pageView);

  void loadRequest();
  void firstActivation();
  void writeSettings();
  void setBusy(bool busy);
  void patternChosen();
  void typeFilterClicked();
  int tickedFilters() const;
  void listClicked();
  void listDoubleClicked();
  void rememberVisited(const QString &folder);
  void applyStartColumnWidths();
  void applyProportionalColumnWidths();
  void applyListFont();
  void reselectCurrentRow();
  int innerTop() const;
  int commandBarRight() const;
  void finish(int result);
  // The window title, in the installed form's words when there is one.
  QString listingTitle(int fileCount, double totalBytes, bool listed) const;
  // A program's own directory lister closes by its accept button.
  bool listerCloses() const;
  // The directory lister of a form that greys its accept button; and
  // whether the accept button takes anything at all.
  bool listerGreysAccept() const;
  bool acceptButtonWorks() const;
  // The list in that order, and the header's indicator showing it.
  void sortListBy(const SortState &sort);
  // One step of a long loop over the list's files: the first shows the
  // progress bar and Stop in place of the list, later ones move the bar and
  // let the window answer a few dozen times a second; false once Stop or
  // Esc asked to end.  endProgress puts the list back.
  struct ProgressRun {
    bool shown = false;
    QElapsedTimer sinceYield;
  };
  bool progressStep(ProgressRun &run, int i, int count);
  void endProgress(const ProgressRun &run);
  // Enter or Shift+F12 in the list; false when the suite's form leaves it to the list.
  bool listEnter();

  int mode_ = 0;
  int saveMode_ = 0;
  FileDialogContract contract_;
  QString folder_;          // the listed folder
  QString lastListedPath_;  // the path box at the last listing
  bool firstActivationPending_ = true;
  bool firstListing_ = true;
  bool listing_ = false;
  bool stopRequested_ = false;
  bool closePending_ = false;
  bool settingsWritten_ = false;
  int splitterLeft_ = 0;
  bool splitterNeverPlaced_ = false;
  int splitterWidth_ = kSplitterWidth;
  int progressLeft_ = 0;  // twips
  int focusCycle_ = 0;
  bool specListToggle_ = false;
  QPointer<QWidget> focusBeforeBusy_;
  ToolBarPlaces toolBar_;
  int rememberedItem_ = 0;
  QList<FileDialogBarRow> barRows_;
  QStringList lstMarkedFiles_;
  QString paneFile_;
  // Whether the pane's text, saved unchanged, gives its file back byte for
  // byte; a notice or a failed load is no reading of the file at all.
  bool paneReadWhole_ = false;
  bool paneLoading_ = false;
  bool paneStopped_ = false;
  LayoutInput layoutInput_;
  LayoutResult lastLayout_;
};

// "&Buffer file names": the question about full
// information (unless `ask` is false, which takes it as No), then a line
// for each selected row in list order: its name alone, or with full
// information its name (after the folder's path where
// `folderInFullInformation`), its size and the text of `thirdColumn`, each
// followed by a TAB; every line ends in CR LF.  No line: "No files
// selected !"; else the lines replace the clipboard and `hint` runs.
struct BufferNamesWay {
  bool ask = true;
  int thirdColumn = ColType;
  bool folderInFullInformation = false;
  bool beepFirst = false;
  std::function<void()> hint;
};
void BufferSelectedFileNames(frmMyGetFile &dialog, const BufferNamesWay &way);
// The lines of those rows (name, size, third text each), as above.
QStringList bufferFileNameLines(const QList<QStringList> &rows, bool fullInformation);

}  // namespace vh
