#pragma once
// frmMyGetFile: the suite's own open, save, append and folder dialog and
// directory lister.  The caller sets the host's request values, shows the
// window and reads the host's result values after it has closed.  Host
// value "FileDialogStartFolder", when it names a folder, is where this one
// opening starts (it is emptied at once).

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/core/directory_lister.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/file_dialog_keys.h"
#include "common/file_dialogs/file_dialog_layout.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QListWidget;
class QMenuBar;
class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace vh {

class FolderTree;

// The question asked before saving over an existing file: 6 overwrite, 7
// choose another name, 2 cancel.  Programs with the disk-version prompt set
// their own; an empty function restores the plain question.
void setOverwritePrompt(std::function<int(const QString &path)> prompt);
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

  // Selects the rows with these real names (and no others).
  void selectNames(const QStringList &names);
  QStringList selectedNames() const;
  QString listedFolder() const { return folder_; }
  QStringList visitedFolders() const { return visited_; }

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
  // Enter or Shift+F12 in the list; false when the suite's form leaves it to the list.
  bool listEnter();

  int mode_ = 0;
  int saveMode_ = 0;
  FileDialogContract contract_;
  QString folder_;          // the listed folder
  QString lastListedPath_;  // the path box at the last listing
  QStringList visited_;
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
  LayoutInput layoutInput_;
  LayoutResult lastLayout_;
};

}  // namespace vh
