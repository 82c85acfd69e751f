#pragma once
// frmFileManager, the main window of VH_Shelver: the drive tree, the file
// list of the current folder with its pattern, path and search boxes, the
// long listing's Stop button and progress bar, and the commands that open
// the selected files.

#include <QHash>
#include <array>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "common/core/command_table.h"
#include "common/core/directory_lister.h"
#include "file_manager/core/access_log.h"
#include "file_manager/core/command_line.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/recent_files.h"
#include "file_manager/core/shelver_settings.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QFrame;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableView;
class QTimer;
class QTreeWidgetItem;

namespace vh {
class QuickViewBox;
class CommandAvailability;
class DriveChangeMonitor;
}

class QGridLayout;

namespace vh::shelver {

// The backup commands the backup library provides.
inline constexpr char kBackupOneDrive[] = "&Backup one drive", kArchiveFiles[] = "&Archive files";
// Ctrl+Shift+O: the file preview on a list of current files, which the
// previews library provides.
inline constexpr char kPreviewCurrentFiles[] = "Preview list of current files";
// A window beside the main window with this property set is closed, and
// so asked about its altered text, before the program ends; one that stays
// open keeps the program running.
inline constexpr char kAsksBeforeProgramEnds[] = "asksBeforeProgramEnds";

class DriveTree;
using vh::QuickViewBox;

// The side bar's captions, row 1 first, and its width by width state
// (0: the column's own, 1..7: 2000 to 2900 twips).
QStringList dockstripCaptions();
int dockstripWidthTwips(int state);

class frmFileManager : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmFileManager(QWidget *parent = nullptr);
  ~frmFileManager() override;

  struct StartOptions {
    QString settingsPath;   // empty: the program folder's VH_Shelver.ini
    bool watchDrives = true;
  };
  // The load: settings, place, command line, drive tree, first listing.
  void startUp(const QStringList &arguments, const StartOptions &options);
  void startUp(const QStringList &arguments) { startUp(arguments, StartOptions{}); }
  // The first activation's work (also run by the first show).
  void finishStart();

  // --- Controls ---
  DriveTree *treeAllDrives;
  QTableView *dirListView;
  FileListModel *listModel;
  QLineEdit *txtFullPath;
  QComboBox *txtSearchSpec;
  QComboBox *drvList;
  QLineEdit *txtSearchString;
  QPushButton *cmdSearchString, *cmdEscape, *cmdRefresh, *cmdViewFile, *cmdEditFile, *cmdExit;
  // "Remove USB drive": disabled while a removal runs.
  QPushButton *cmdRemoveUSB;
  // The device notice: shown centred for two seconds while input goes on.
  QFrame *Frame1;
  QLabel *lblUSBMessage;
  QTimer *usbNoticeTimer;
  QProgressBar *ProgressBar1;
  QLabel *lblSearchStr;
  QWidget *filToolbar1, *typeToolbar1;
  QSplitter *splitter;
  // The box beside the list that shows the selected file.
  QuickViewBox *QuickViewFrame;
  // The quick view's find text: kept in the settings and shown in the box,
  // whose text the program's end writes back to the settings.
  void setQuickViewFind(const QString &text);
  // The side bar (settings line 318 shows it) and its title.
  QListWidget *igDockstrip = nullptr;
  QLabel *lblListBar = nullptr;

  // --- State ---
  ShelverSettings settings;
  // VH_Shelver.rec beside the settings file: read at the load, each file
  // the dispatcher opens noted, written whole at the close.
  RecentFiles recentFiles;
  // The log of opened files (settings lines 416 to 418).
  AccessLog accessLog;
  void ShowAccessLog();
  QString recentFilesPath() const;
  // "&Recent files / folders" (F5): the record in the topical list window,
  // then the file or folder chosen there; "&Add file to this group"
  // (Shift+F5) records the selected file first.
  void mnuEdit_RecentFiles_Click();
  // The recent files, `addPath` recorded first when given.
  void openRecentFiles(const QString &addPath);
  // The recent file chosen in the recent-files chooser over `owner`
  // (a folder is left out); none on Escape.
  QStringList PickRecentFiles(QWidget *owner);
  void mnuEdit_AddToRecentFiles_Click();
  // VH_Shelver_Errors.log beside the settings file: the file errors of a
  // run while their messages are off, added at the close.
  QString errorLogPath() const;
  FileOps ops;
  int StartupPending = 1;
  int FirstListingDone = 0;
  int ScreenMode = 0;
  QString CurrentFolder;
  QString StartFolder;
  QString ListedFolder;
  // The folder whose files are listed.  The commands on the list's files
  // take their folder from here: the path box already shows a folder walked
  // to in the tree (arrow keys, right click) that is not listed yet.
  QString dirList;
  // The folder the path box shows, else the listed one: where a small
  // explorer or a picker of another window starts.
  QString pathBoxFolder() const { return txtFullPath ? txtFullPath->text() : dirList; }
  int FocusInTree = 0;
  int TreeBusy = 0;
  int EscapeRequest = 0;
  int StopRequested = 0;
  int BatchMode = 0;
  QString BatchFile;
  QString SelectAfterListing;
  int SelectedIndex = 0;
  int RereadPending = 0;
  double ListedTotalBytes = 0;
  int ListedNames = 0;     // names of the last listing, before the date filter
  int FilterDate = 0;      // yyyymmdd; 0 no date filter
  // The date filter window's switch and day ("yyyymmdd", empty: off).
  int DateFilterOn = 0;
  QString DateFilterText;
  // "Set date filter for listing" (Ctrl+Shift+F5): the filter window,
  // modeless, once.
  void ShowDateFilter();
  QPointer<QDialog> dateFilter_;
  // "Bro&wse files and folders" (Ctrl+F5): the tree file picker shown
  // beside the window, browsing only.
  QPointer<QDialog> browser_;
  // "S&orting options for file display": the sorting dialog, then the
  // listing read again whatever it answered.
  void mnuOptions_Sorting_Click();
  // "File attributes for di&sk / display": the attributes dialog, then the
  // listing or the selected files' attributes.
  void SetSelectedAttributes();
  std::array<bool, 4> AttributeSetFlags{};
  // Ctrl+Alt+Backspace in the list: the selected list file handed to the
  // word processor or the text tool.
  void ShowAutoLoadListFiles();
  int AttributeMode = 0;
  int UnicodeSuspects = 0;
  bool listingRunning() const { return listing_; }

  // The window's commands by their menu captions: the menus, keys, pop-up
  // entries and buttons run them here, the main window's own handlers
  // stand behind them, and a library that brings a window provides its
  // commands (installBackupCommands); a caption nothing handles answers
  // the not-available box.
  CommandTable commands;

  // The menu entry of that caption (as the menus show it, with "&").
  QAction *action(const QString &caption) const;
  // The main tool bar's button of that name (cmdWord, cmdRecycle, ...).
  QPushButton *toolButton(const QString &name) const { return toolButtons_.value(name); }

  // --- Tree ---
  void BuildDriveTree();
  void ExpandTreeToPath(const QString &path);
  void OpenTreeNodeFolder();
  void GoToFolder(QString &folderLine);
  void GoToParentFolder();
  void GoToDocumentsFolder();
  void ExpandOrCollapseBranch(int expand);
  void mnuFile_RefreshDriveList_Click();
  // The side bar: row 1..16 run as Enter on it does, the row current
  // before kept; "_Dockstrip [Alt-R]" shows or hides it; Shift+Alt+F7
  // steps its width (change 1), 0 applies the kept width.
  void RunDockstripCommand(int row);
  void ToggleDockstrip();
  void ToggleDockstripWidth(int change);
  // The button colour (line 498) on the window, its tool bars and their
  // buttons and labels, when "Display buttons in colour" is on and the
  // Windows 10/11 style off.
  void ColourMainWindow();
  // "Remove USB drive    ( Ctrl-Shift-R )": the selected drive node's USB
  // drive unmounted and powered off over UDisks2, after the program has
  // left it.
  void cmdRemoveUSB_Click();
  // 0 removed, 1 connected: the notice, then the drive list read again and
  // the folder shown before opened again.
  void ShowUsbNotice(int kind);
  // The notice's end (its timer runs it).
  void finishUsbNotice();
  void buildUsbNotice(QWidget *central);
  // "Program window si&ze" (Ctrl+Shift+F2): the chooser, then the window
  // placed; Shift+Alt+G: the place and size of the settings.
  void mnuOptions_ScreenSize_Click();
  void RestoreMainWindowRect();
  // The text editor program of the settings (the suite's text tool when
  // none is set), with the file or none.
  void RunSettingsTextEditor(const QString &file);
  // "Toggle full / split screen" (Ctrl+Shift+F3): split, list only, tree
  // only.
  void mnuView_ToggleScreen_Click();
  void ApplyScreenMode();
  // "_ToolBar [Alt-T]": both tool bars shown or hidden.
  void ToggleToolBars();
  // The buttons of the two tool rows sized by the size step of settings
  // line 481 (0 to 4, each step 80 twips wider and 40 taller); change 1
  // (Ctrl+Shift+Y) takes the next step first, after 4 the smallest again.
  void ArrangeToolButtons(int change);
  // "Start&up options": the list window opened at the start.
  void ShowStartupOptions();
  // "Favou&rite locations" (Ctrl+Shift+F12): the list, then the folder
  // chosen there; only while the tree is shown.
  // With `holdFolder` ("Hold current folder location") the list adds the
  // shown folder as it opens.
  void ShowFavouriteLocations(bool holdFolder = false);
  // The folders listed in this run, each once, in order.
  QStringList TodaysFolders;
  void NoteFolderVisited(const QString &folder);
  // "Folders visited in work session" (Alt+Y; Shift+Alt+Y notes the shown
  // folder first): the folder chosen there, or the favourite locations.
  void ShowFoldersVisited(int noteFirst);
  // "&Your current files" (Shift+F12, Ctrl+Shift+P): the file chosen there
  // is opened by its type.
  void ShowCurrentFiles();
  // Ctrl+Alt+U: the names of the shown folder's files in the Unicode-files
  // window; a text chosen there for editing opens by its type.
  void ShowUnicodeFiles();
  // "&Help text": the help file of the settings in the help window.
  // F1 shows the help file modally; "&Help text" (`beside`) beside the
  // window.
  void ShowHelpText(bool beside = false);
  QPointer<QDialog> helpBeside_;
  // F1: the help window, or the topical notes where the settings say so.
  void HelpKey(bool alt);
  // Ctrl+Alt+N, Z, M in the list: that column, the order turned round.
  void SortListBy(int column);
  // Ctrl+Alt+S, Alt+X: list, QuickView text, path box, pattern box, tree.
  void CycleFocus();
  // Shift+Alt+S, Shift+Alt+X: the pattern box, then the list.
  void SwapFocusPatternList();
  // The tree's right-click menu "&Dirs", its entries wired; shown at the
  // mouse without holding the window.
  std::unique_ptr<QMenu> folderPopup();
  // The commands of the "&Dirs" and "&List" menus by their numbers.
  void RunFolderChoice(int number);
  void RunListChoice(int number);
  void ShowFolderPopup(const QPoint &globalPos);
  // A drive came or went: the drive list anew, back to the folder shown.
  void driveListChanged();
  // A drive chosen in the drive list: its root becomes the current folder,
  // or the drive is told as not available and the list goes back.
  void drvList_Change();
  QString LastDrive;

  // --- List ---
  void ListFolderFiles();
  void RereadDir();
  void sortByColumn(int column);
  // The order the settings keep (the keys, the sorting dialog, a header
  // click), and the list put in an order with its header showing it.
  SortState keptSort() const;
  void applySort(const SortState &order);
  void FindInList();
  void SelectAllFiles();
  QStringList selectedNames() const;
  // "&Open file with ...": the selected file with a program of the
  // open-with list.
  void OpenSelectedFileWith();
  // "Websites with your browser", "Set of custom programs".
  void ShowWebsites();
  void ShowCustomPrograms();
  // "&Topical list of files" (F12) and "Add file/folder to topical &list"
  // (Shift+Ins).
  void ShowTopicalList();
  // The topical list from over a modal window (the brief help): modal, as
  // a list beside this window would wait behind it; one already open is
  // said rather than opened twice.
  void ShowTopicalListOverModal();
  void AddToTopicalList();
  // The topical list beside the window is asked to close before the
  // program ends.
  void keepTopicalListToTheEnd(QWidget *list);
  void selectNames(const QStringList &names);
  // The selected rows by what tells each file apart (a name that is no
  // text by its bytes, not by the name it shows, its namesake's), and the
  // rows so named selected again after a listing.
  QStringList selectedRowKeys() const;
  void selectRowKeys(const QStringList &keys);
  // The rows `wanted` picks selected, the first of them current and in view;
  // none: the selection stays as it was.
  void selectRowsWhere(const std::function<bool(int row)> &wanted);
  void AssignColumns(int reset);
  void FitColumnsToList();
  void KeepColumnWidths();
  void ApplyListView();
  void showListPopup(const QPoint &globalPos);
  // The list's right-click menu "&List", its entries wired.
  std::unique_ptr<QMenu> listPopup();
  void wireClickMenu(QMenu &menu, std::function<void(int)> run);

  // --- Opening ---
  void mnuFile_View_Click();
  void mnuFile_Edit_Click();
  void LoadSelectedFile(int edit, int flag);
  // Space (0, 1), Ctrl+Backspace (1, 2) and "&Select custom program" (1, 1):
  // the selected file to the dispatcher with that flag, group 1 offering
  // the program-choice window in place of opening it.
  void RunSpaceBarAction(int group, int mode);
  void OpenSelectedItems(int group, int callerCode);
  // Ctrl+Shift+D in the list: the selected files' paths to the clipboard
  // and the file deleter started to take them.
  void HandSelectionToEraser();

  // --- Operations on the selected files ---
  // 1 while the QuickView box is shown: moving, renaming and deleting
  // files are refused then.
  int QuickViewShown = 0;
  // --- QuickView box ---
  // The selected file into the box (while it is shown), after the question
  // when the text there was edited.
  void ShowCurrentTextFile();
  // "Show QuickView box" (Ctrl+Shift+F7).
  void mnuQuickView_Click();
  // Digit 1 widens, 2 narrows the box by a step.
  void QuickViewWidthStep(int digit);
  void SetTextControlCoordinates();
  QStringList lstMarkedFiles;
  void CopyOrMoveSelected(int kind);  // 1 copy, 2 move
  // To the trash after the question; the files that stayed are named.
  void DeleteSelectedFiles();
  void RenameSelectedFile();
  void DuplicateSelectedFile();
  void StampSelectedFiles();
  // "Make &list of selected files": the paths, one a line, written whole.
  void mnuSelectedFilesToList_Click();
  void mnuCopy_DeleteOnDrives_Click();
  // "File information" (Ctrl+I): the short form on the selected file.
  void mnuFile_FileInfo_Click();
  void mnuEdit_CombineFiles_Click();
  void mnuFile_DirInfo_Click();
  void mnuHelp_MoreCommands_Click();
  // "Settings" (F3): the dialog, then its bars and sorting.
  void ShowSettings();
  // "File information" for a file, with the program's own buttons; a size
  // from before an operation (above 0) is compared with the size now.
  void ShowShelverFileInformation(const QString &path, int previousSize = 0);
  // "&New file via edit" (Ctrl+N): the internal editor on a new text
  // beside the window; the listing is read again when it closes.
  void mnuFile_NewFile_Click();
  void mnuFile_NewFileNoEdit_Click();
  void mnuEdit_Template_Click();
  // The file-type bar's cmdCustomTemplate: a pattern built or chosen there.
  void ChooseCustomTemplate();
  // Runs what the main-commands list handed back: DialogResult 1 a menu
  // code "m.i", 100 a key code.
  void RunMainCommandChoice(int result, const QString &code);
  // Alt+S in the list: the next item holding a typed string.
  void FindInMainList();
  void mnuEdit_Deconstruct_Click();
  // The names of the selected files: mode 0 to the clipboard ("&Quick copy
  // file names", Ctrl+Shift+F), 1 in a text window (Ctrl+Alt+F).
  void ListSelectedNames(int mode);

  // --- Folder operations on the current folder ---
  void mnuFile_DirOps_Click();  // "Folder operations" (F8)
  // "Set short term folder" keeps the shown folder (settings line 698);
  // "Goto short term folder" (Ctrl+Shift+F11) goes there.
  void SetShortTermFolder();
  void GoToShortTermFolder();
  void NewFolderInTree();
  void RenameCurrentFolder();
  void CopyOrMoveCurrentFolder(int kind);  // 1 copy, 2 move
  // kind 1 asks and shows the notice, 0 neither.
  void DeleteCurrentFolder(int kind);

  // With only the folder tree on show, warns and returns true.
  bool warnTreeOnly();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  // A window made wider than its screen leaves the tool buttons more room.
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildControls();
  void buildMenus();
  QAction *addCommand(QWidget *menu, const QString &caption, const QKeySequence &key, void (frmFileManager::*handler)());
  QAction *addCommand(QWidget *menu, const QString &caption, const QKeySequence &key, std::function<void()> handler);
  QAction *addUnavailable(QWidget *menu, const QString &caption);
  void installWindowKeys();
  void quickViewWidthKey(const QKeyEvent *k);
  bool refusedWithQuickView();
  QStringList markSelectedFiles(QList<bool> *reaches = nullptr);
  // The same without the names whose bytes the system's encoding cannot
  // give back (said in a message): such a name leads to its namesake of
  // valid bytes, or to nothing.
  QStringList markReachableFiles();
  void showFolderAfterChange(const QString &folder);
  void showTopicalListAdding(const QStringList &paths);
  // A file chosen in the topical list shown selected in its folder; a
  // folder listed.
  void goToChosen(const QString &chosen);
  friend class frmColours;
  void applyListingFont();
  // The side bar's font from its lines.
  void applyDockstripFont();
  // The side bar's ground and its title label in one colour; the rows
  // keep their white text and their hover colours.
  void paintDockstrip(const QColor &ground);
  void applyMenuFont();
  // "Appearance    ( Alt-A )": the appearance window with the tree and
  // list font; an accepted window shows the tool bars anew.
  void ShowAppearance();
  void applyColours();
  void fillDriveList();
  void showFolderInPath(const QString &path);
  void treeFolderChosen(const QString &path);
  void longModeVisible(bool on);
  int currentRow() const;
  // True (after saying why) when the row's name is one whose bytes the
  // system's encoding cannot give back: that name leads to another file,
  // or none, so no command opens it.
  bool refusedUnreachable(int row);
  int readableColumnWidth(int column) const;
  void setColumnPixels(const std::array<int, 4> &twips);
  bool saveOnClose();

  void toggleGridItems();
  void toggleCheckBoxes();
  void removeTicks();
  void selectTickedItems();
  void holdColumnWidths();

  QWidget *buildDockstrip(QWidget *parent);
  bool dockstripKey(QKeyEvent *event);
  QWidget *dockstrip_ = nullptr;
  // The side bar's list area, and its current row when the mouse was last
  // pressed on it: the first press of a double click moves the row.
  QPointer<QWidget> dockstripArea_;
  int dockstripRowBeforePress_ = -1;
  QHash<QString, QAction *> actions_;
  // The main tool bar's buttons by their names.
  QHash<QString, QPushButton *> toolButtons_;
  // The buttons of the two tool rows in row order, each with its least
  // size at step 0.
  QList<QPushButton *> rowButtons_;
  QList<QSize> rowButtonBase_;
  // The first row's buttons (the first of rowButtons_) stand in this grid,
  // as many to a line as the screen's width lets them at their size.
  QGridLayout *firstRowGrid_ = nullptr;
  int firstRowCount_ = 0;
  void placeFirstRowButtons();
  // The splitter's sizes as the split mode left them.
  QList<int> splitTreeSizes_;
  void wireToolButtons();
  // Greys the list commands that have no file to act on.
  CommandAvailability *availability_ = nullptr;
  DriveChangeMonitor *driveMonitor_ = nullptr;
  QString usbNoticeFolder_;
  QString settingsPath_;
  bool listing_ = false;
  bool closePending_ = false;
  // While the Unicode-files window opened by a listing is up.
  bool unicodeWindowShown_ = false;
  bool started_ = false;
  int cycleStep_ = 0;
  bool patternNext_ = false;
};

}  // namespace vh::shelver
