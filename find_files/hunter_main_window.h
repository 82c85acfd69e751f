#pragma once
// frmHunter ("VH Hunter"): the main window of the find-files program, open
// for as long as the program runs.  The criteria row takes a file template,
// a name fragment and the case option; the folder tree and the "All files"
// list choose the folder a search starts from; a search lists every fitting
// file below it in the "Files found" list.

#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <QStringList>

#include "find_files/file_search.h"
#include "find_files/hunter_layout.h"
#include "find_files/hunter_settings.h"

class QAction;
class QColor;
class QCheckBox;
class QKeyEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeView;

namespace vh {
struct FolderSearchOptions;
class FolderTree;
class QuickViewBox;
}

namespace vh::hunter {

class FoundFilesModel;
struct ListRow;

// The rows of the side bar, in order.
inline constexpr int kSideBarRows = 8;
const QStringList &sideBarEntries();

class frmHunter : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmHunter(QWidget *parent = nullptr);
  ~frmHunter() override;

  // Start-up: settings, the fragment history, placement, the start folder
  // (the command line's folder, else the stored one) and the tree.
  void startUp(const QStringList &arguments);
  HunterSettings &settings() { return settings_; }
  const HunterSettings &settings() const { return settings_; }

  // --- The search ---
  void cmdHunter_Click();
  void cmdStopSearch_Click();
  // One search for each fragment in order, the rows of all in one list.
  void searchFragmentList(const QStringList &fragments);
  void mnuUseListForSearch_Click();
  void cmdCustomTemplate_Click();
  // The fragments the list window chose (the hidden lstFileNameFragments).
  QStringList lstFileNameFragments;
  // g_DateLimit: the date filter's limit (yyyymmdd), from the stored list
  // positions at start-up and from the template window after it proceeds.
  qint64 DateLimit = 0;
  bool searching() const { return search_ != nullptr; }
  qint64 filesFound() const { return filesFound_; }
  const FileSearchOutcome &lastOutcome() const { return outcome_; }
  QStringList fragmentHistory() const;
  FoundFilesModel &foundFiles() { return *found_; }

  // --- Folders ---
  QString treeFolder() const { return treeFolder_; }  // g_TreeFolder
  QString searchFolder() const { return dirList_; }    // where a search starts
  void TreeView1_NodeClick(const QString &key);
  void ViewAllFilesFile();
  void ViewAllFilesFileFromMenu();
  void ViewFoundFile();
  // "&Open file with ...": the current file of the list that had the focus
  // last, with a program of the open-with list.
  void OpenFileWith();

  // --- The QuickView pane ---
  // Shows the current row of "Files found" in the pane (when it is shown).
  void ShowCurrentTextFile();
  // The pane's text of the shown file was edited.  An edit of a notice page
  // is none: there is no text of the file to save.
  bool paneTextEdited() const;
  // "&Quick file view" (Ctrl+Shift+F7): the pane on or off.
  void mnuQuickView_Click();
  // Ctrl+Shift+1 (digit 1, wider) or 2 (narrower) while the pane is shown.
  void StepPaneWidth(int digit);
  QuickViewBox *QuickViewFrame = nullptr;

  // --- Commands on found files ---
  // The selected rows in list order, with their full paths; none selected
  // says "No files have been selected !".
  QList<int> CollectSelectedFiles(QStringList *paths = nullptr);
  void mnuRename_Click();
  void mnuDeleteFiles_Click();
  void mnuDateStamp_Click();
  void mnuInfo_Click();
  void mnuYourProgram_Click();
  void mnuExitToDir_Click();
  void mnuPBDelete_Click();
  void cmdFindStringInList_Click();
  // "&Find item in list" (Ctrl+F): the find window on the "Files found"
  // list, then the list has the focus again.
  void mnuFindInList_Click();
  // GLOBAL.FindInFileList with g_FindInListCode 99 (the "Files found"
  // list, Alt+S there); the tree picker's list (97) has its own.
  void FindInFileList(int code);
  void mnuCopyFiles_Click();
  void mnuMoveFiles_Click();
  // The folder a command chose to leave the program in (F6).
  QString exitFolder() const { return exitFolder_; }

  // --- Window commands ---
  void CycleFocus();
  void cmdCentreOnScreen_Click();
  void cmdDesktop_Click();
  void ProgramWindowSize();
  void ShowClock();
  void ShowUserSettings();
  void ShowColoursAndFonts();
  void SelectAllRows();
  void DeselectAllRows();
  // A click on a column header of "Files found" (0 to 3 from the left).
  void ListView1_ColumnClick(int column);
  void mnuView_SelectCheckedItems_Click();
  void mnuView_RemoveChecking_Click();
  void mnuView_RemoveFromList_Click();
  void ExploreFolderLine();
  // "&Windows Explorer" of the menu, its tool button and the list's menu:
  // the current row's folder.
  void mnuFile_Explorer_Click();
  void mnuFile_RecycleBin_Click();
  void RunBrowser();
  // "Detailed view of "All &files" list" (Ctrl+Shift+F5).
  void mnuDetailedView_Click();
  void mnuFavouriteLocations_Click();
  // "&Locate file folder in tree" (Ctrl+L): the current find's folder in
  // the tree, then its files in the detailed view with the find selected.
  void mnuLocateFolder_Click();
  QString locatedFile() const { return locatedFile_; }  // g_LocatedFile
  // A node opened in the tree, by its key.
  void TreeView1_Expand(const QString &key);
  // The drive level of the tree, built with the hourglass while the tree
  // is hidden.
  void FillDriveTree();
  // GLOBAL.ShowFolderInTree: the tree opened down to the folder, which
  // becomes the tree's folder and the one the "All files" list shows.
  void ShowFolderInTree(const QString &folder);
  // GLOBAL.ExpandTreeToFolder: the tree opened down to the folder, which
  // becomes the tree's folder and the folder line's; a folder the tree
  // cannot reach leaves everything as it was.
  void ExpandTreeToFolder(const QString &folder);

  // --- Layout and appearance ---
  void Form_Resize();
  void ArrangePanes();
  void SetColumnWidths(bool reset);
  void ApplyDisplayFont();
  void SetTreeBackColour(const QColor &colour);
  // Axis 1 the horizontal twips a pixel, any other the vertical ones.
  static int PixelsToTwips(int pixels, int axis);
  void ApplyMenuFont();
  void ApplySideBarFont();
  void ApplyButtonColour();
  void mnuView_FullScreen_Click();
  bool fullScreen() const { return fullScreen_; }
  void SetListBarWidth(bool step);
  void mnuDockstrip_Click();
  void RunListBarEntry(int row);
  int splitterPixels() const { return splitterPixels_; }
  // A drag of the splitter to x pixels of the inner area.
  void dragSplitterTo(int xPixels);

  // --- The list's ways out and back, and its windows ---
  QString csvPath;  // g_CsvPath: the list file last saved or opened
  QList<int> selectedFoundRows() const;
  // The list's tick boxes on or off, and settings line 91 with them.
  void showTickBoxes(bool on);
  // Mode 1 "Clip file &names" (asks), mode 0 the full paths alone (the
  // hand-over to VH_Eraser: no removed row, no path with a line break).
  // The number of rows put into the clipboard.
  int ClipFileNames(int mode);
  // The file dialog of the list files; the choice goes into csvPath.
  bool chooseCsvPath(bool save);
  bool SaveListAsCsv(const QString &path, const QList<ListRow> &rows);
  bool ReadCsvFile(const QString &path, QList<ListRow> *rows);
  void mnuSaveAsCSVFile_Click();
  void mnuOpenCSVFile_Click();
  void mnuListInfo_Click();
  void mnuCloneList_Click();
  void mnuHighlightDuplicates_Click();
  void mnuCompareSource_Click();
  void mnuFindFolder_Click();
  // What the folder search window is given: its branch, its text, where
  // its commands lead and how a stop is told.
  FolderSearchOptions folderSearchOptions();
  void OpenFoldersWindow();
  // The folders gathered today in this run (lstTodaysFolders).
  QStringList todaysFolders;
  // From 1: the current find's folder, else the folder line; a folder new
  // to the list is added and the folders of today are shown.
  void AddToTodaysFolders(int from);

  QAction *action(const QString &name) const { return actions_.value(name); }
  QToolButton *toolButton(const QString &tip) const;

  // --- Controls ---
  QWidget *picToolbar = nullptr;
  QLabel *lblListBar = nullptr;
  QListWidget *iGridListBar = nullptr;
  QPushButton *cmdHunter = nullptr, *cmdStopSearch = nullptr, *cmdCustomTemplate = nullptr;
  QLabel *lblCriteria = nullptr;
  QCheckBox *chkCase = nullptr;
  QComboBox *txtFilePattern = nullptr, *txtSearchSpec = nullptr;
  FolderTree *TreeView1 = nullptr;
  QListWidget *filListAll = nullptr;
  QLabel *Label1 = nullptr;
  QLineEdit *txtTreeDirectory = nullptr;
  QWidget *imgSplitV = nullptr;
  QLabel *lblFiles = nullptr, *lblCount = nullptr, *lblFindStringInList = nullptr;
  QPushButton *cmdFindStringInList = nullptr;
  QLineEdit *txtFindStringInList = nullptr;
  QTreeView *ListView1 = nullptr;
  QMenu *mnuPopupFound = nullptr, *mnuPopupTree = nullptr, *mnuPopupList = nullptr;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildWindow();
  void buildToolbar();
  void buildMenus();
  void buildPopupMenus();
  void buildSideBar();
  void wireControls();
  void firstActivation();
  void clientResized();
  HunterLayoutInput layoutInput() const;
  void applyLayout(const HunterLayout &l);
  void FillListBar();
  // Points the "All files" list at a folder with a pattern, which it keeps
  // when it is later pointed at another folder.
  void fillAllFiles(const QString &folder, const QString &pattern);
  void viewAllFilesSelection();
  void setFolderLineColour(bool running);
  void addToHistory(const QString &fragment);
  void fragmentTyped(const QString &text);
  void fragmentChosen();
  bool fragmentKey(int key, int shift);
  bool paneKey(QObject *pane, int key, int shift);
  bool paneTextKey(const QKeyEvent &k);
  bool saveAtExit();
  void copyOrMove(int mode);
  // The current file of the list that had the focus last ("" for none).
  QString currentFileOfFocusedList() const;
  void openFile(const QString &path);
  // The QuickView pane is shown: files are not moved, renamed or deleted.
  bool quickViewActive() const;
  void showNotices(const FileSearchOutcome &outcome);

  HunterSettings settings_;
  FoundFilesModel *found_ = nullptr;
  QHash<QString, QAction *> actions_;
  QList<QWidget *> focusCycle_;

  int loading_ = 1;  // m_Loading
  bool firstActivation_ = true;
  bool foundListHasFocus_ = true;
  int focusStep_ = 0;
  bool noIcons_ = false;
  bool fullScreen_ = false;
  int splitterPixels_ = 0;
  int hoverRow_ = -1;

  QString treeFolder_;  // g_TreeFolder
  QString dirList_;     // the hidden folder list: the start of a search
  QString dir1_;        // the hidden folder list that follows the tree
  QString allFilesPattern_ = QStringLiteral("*.*");  // what the "All files" list shows
  // The folder whose files the "All files" list shows: a new pattern lists
  // that folder again, not the tree's folder, which a click on an old
  // Windows bin moves alone.
  QString allFilesFolder_;
  QString exitFolder_;
  QString locatedFile_;
  // The tree is opened down to a folder by the program: the nodes opened
  // on the way do not each become the folder.
  bool treeMoving_ = false;

  // The search.
  FileSearch *search_ = nullptr;
  FileSearchOutcome outcome_;
  qint64 filesFound_ = 0;
  bool listSearchMode_ = false;
  bool abortListSearch_ = false;
  bool closeAfterSearch_ = false;
  // The program agreed to close: a list of fragments being searched ends.
  bool leaving_ = false;

  // The fragment box's completion.
  bool suppressCompletion_ = false;
  bool updatingFragment_ = false;
};

}  // namespace vh::hunter
