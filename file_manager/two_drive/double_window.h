#pragma once
// frmDouble, the two-drive display: two panes, each a folder tree beside
// the file list of the folder chosen, one above the other or side by side,
// and a narrow command bar at the left edge.  One pane is active at a time
// (GLOBAL.ActivePane: 1 top/left, 2 bottom/right); commands that work on
// "the" pane read it, and a copy runs from the active pane into the other.
// Only the user's acts change the active pane: a layout never does.
//
// Settings by role (the program binds them to its lines): "Double.TopFolder",
// "Double.BottomFolder", "Double.Left", ".Top", ".Width", ".Height",
// "Double.ColWidth1" to "Double.ColWidth6", "Double.SideBySide",
// "Double.TreeWidthMode", "ListBarWidthMode", "BackColour",
// "UseButtonColours", "Windows10Style", "Dockstrip.UsesButtonColour",
// "TreeListFont.Name", ".Size", ".Bold", ".Italic", "DayFirst",
// "TwentyFourHour", "IndividualIcons", "ShortTermFolder", "UpdateOnly",
// "DoubleCopy.Width".

#include <QDialog>
#include <QFileInfo>
#include <QRect>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "file_manager/core/ext_prog_window.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTreeView;
class QWidget;

namespace vh {
class FolderTree;
class FileListModel;
}

namespace vh::shelver {

// The pane that commands act on.
int &ActivePane();
// Set while the window is open: a second opening does nothing.
int &TwoDriveDisplayOpen();
// Each pane's sort (0 name, 1 size, 2 modified) and order, kept while the
// program runs.
struct PaneSort {
  int key = 0;
  bool descending = false;
};
PaneSort &paneSort(int number);
PaneSort &TopSort();
PaneSort &BottomSort();

// The layout of the window in twips, worked out from its sizes.
struct DoubleLayoutInput {
  int windowHeight = 0;  // the window's height
  int innerWidth = 0;    // S
  int innerHeight = 0;
  int stripHeight = 0;   // P0, the button strip
  int sideBySide = 0;
  int treeWidthMode = 0;
  int listBarWidthMode = 0;
  int listBarColumn = 0;  // the bar's first column, for mode 0
};
struct DoublePaneLayout {
  QRect pane, typeBox, pathBox, tree, list;
};
struct DoubleLayout {
  QRect listBar;
  int treeWidth = 0;
  DoublePaneLayout top, bottom;
};
DoubleLayout arrangeDoublePanes(const DoubleLayoutInput &in);
// The next tree width step (0..5, then 0 again).
int nextTreeWidthMode(int mode);
// The eleven patterns of both file type boxes, in order.
QStringList doublePatterns();

// "TOP/LEFT" or "BOTTOM/RIGHT".
QString paneName(int number);
// What a comparison of the panes takes a file's name for: the name, or
// for a name whose bytes the system's encoding cannot give back ("a\xff"
// and "a\xfe" both show as "a\uFFFD") a "/" and those bytes, one
// character a byte.  No name holds a "/", so no real name meets it.
QString comparedName(const QString &name, const QByteArray &rawName);
// The rows (0-based) of `names` that `others` does not hold, the names
// compared without regard to case (the bytes of a compared name held as
// bytes only in their ASCII letters).
QList<int> namesNotIn(const QStringList &names, const QStringList &others);
// The rows (0-based) of `top` that `bottom` holds exactly (case kept), in
// top's order.
QList<int> sameNameRows(const QStringList &top, const QStringList &bottom);
// The names of `top` that `bottom` holds exactly (case kept), in top's order.
QStringList sameNames(const QStringList &top, const QStringList &bottom);
// The compare result box.
QString compareResultText(int pane, int count, int topTotal, int bottomTotal);
// The list of same files for the text window.
QString sameFilesText(const QString &topFolder, const QString &bottomFolder, const QStringList &names);
// "Target is full !" and the drive's sizes, the source it halted at.
QString targetFullText(const QString &targetFolder, qint64 total, qint64 free, const QString &source, qint64 size);

struct DoubleOptions {
  QWidget *mainWindow = nullptr;
  // The main window's "&File", "&Copy", "&Options" and "Bac&kup" menus
  // off while the window is open (false) and on again after it.
  std::function<void(bool enabled)> enableMainMenus;
  // The program's brief help over this window (the bar's "Brief help").
  std::function<void(QWidget *window)> briefHelp;
  // A command of the main window by its caption or one of the ids below
  // (empty: the not-available box).
  std::function<void(const QString &command)> runMainCommand;
  // The tree file picker as a directory lister on a folder, modally.
  std::function<void(const QString &folder)> directoryLister;
  // The program's help window (F1 in a pane).
  std::function<void()> helpWindow;
  // "&Programs for files": the window chooses its files through the
  // program's tree file picker and edits its list in the program's text
  // editor (unset: the system's dialog and the common editor start).
  ExtProgOptions programTypes;
};
// Ids of main-window services that no menu caption names.
inline constexpr char kDoubleRestoreMainRect[] = "RestoreMainWindowRect";


class frmDouble : public QDialog, public ModalDriver<frmDouble> {
 public:
  explicit frmDouble(DoubleOptions options, QWidget *parent = nullptr);
  ~frmDouble() override;
  // The window, modally; nothing while it is open already.  The current
  // folder is that of before afterwards.
  static void open(const DoubleOptions &options, QWidget *parent = nullptr);

  struct Pane {
    QWidget *Picture = nullptr;
    QComboBox *txtSearchSpec = nullptr;
    QLineEdit *txtFullPath = nullptr;
    FolderTree *dirTree = nullptr;
    QTreeView *ListView = nullptr;
    FileListModel *model = nullptr;
    QLabel *lblWindow = nullptr;
    QString folder;       // the pane's current folder (its folder list's path)
    int SelectedIndex = 0;  // 1-based row highlighted before an operation
    double ListTotal = 0;   // bytes of the listed files
  };
  Pane pane1, pane2;
  Pane &pane(int number) { return number == 1 ? pane1 : pane2; }
  Pane &activePane() { return pane(ActivePane() == 2 ? 2 : 1); }
  QListWidget *iGridListBar = nullptr;
  QLabel *lblListBar = nullptr;
  QWidget *Picture0 = nullptr;
  QPushButton *cmdScreenSplitMode, *cmdTreeWidth, *cmdCentreOnScreen, *cmdTopWindow, *cmdBottomWindow, *cmdExit;
  QPushButton *cmdCopy, *cmdMove, *cmdDelete, *cmdRename, *cmdDuplicate, *cmdCompareWindows, *cmdDirInfo;
  QPushButton *cmdViewFile, *cmdDirLister, *cmdHunter, *cmdSeeker, *cmdEditFile, *cmdOpenFileWith, *cmdFileInfo,
      *cmdRecycle, *cmdNewFile, *cmdExplorer, *cmdTopicalList, *cmdTimeAndDate;
  QMenu *mnuPopup = nullptr;

  // The copy frame over the window.
  QFrame *frameCopy = nullptr;
  QListWidget *FC_SourceFiles = nullptr;
  QLabel *lblFilesMarked, *FC_MarkedTotal, *lblWhichTypeOfOp, *lblFilesAffected, *FC_RunningCount;
  QPushButton *cmdCopyList, *cmdStop, *cmdOk;

  int FirstActivation = 1;

  void ActivateTopPane();
  void ActivateBottomPane();
  void ArrangePanes();
  void ToggleScreenSplit();
  void ToggleTreeWidth();
  void ApplyColourScheme();
  void ApplyListFont();
  void ChooseBackColour();
  // The pane's folder: its tree, path box and file list, and the pane
  // made active.
  void SetTreePath1(const QString &path);
  void SetTreePath2(const QString &path);
  void SetTreePath(int number, const QString &path);
  const DoubleLayout &layoutShown() const { return layout_; }

  // Navigation.
  void GotoThisLocation(const QString &location, int number);
  void GotoFolderInActivePane(const QString &folder);
  void GotoFavouriteLocation();
  // The folder chosen in the favourite locations window, or nothing.
  QString askFavouriteFolder();
  void GotoShortTermFolder();
  void GotoDocumentsFolder();
  void GotoDocumentsSibling(int downloads);
  void ShowTodaysFolders();

  // The lists.
  void FillList(int number);
  void RereadList(int number);
  // After files changed in pane `number`: the other pane read again first
  // when it shows the same folder (by any path: a link, a second mount),
  // its highlighted file kept by name; then pane `number` as RereadList.
  void RereadAfterChange(int number);
  // After the folder `was` of pane `number` was renamed to `now` (empty:
  // deleted): the other pane, when it showed that folder or one inside it,
  // follows to the new path, or to the nearest folder above it that is
  // still there; its tree is drawn again so that it holds no node of the
  // old path.
  void FollowFolderChange(int number, const QString &was, const QString &now);
  // The other pane's tree drawn anew when it holds a node of `folder`,
  // whose subfolders changed; it shows its own folder again.
  void RedrawOtherTree(int number, const QString &folder);
  void CheckAll(int number, int mode);
  void SortByColumn(int number, int column);
  void SortByKey(int number, int key);
  void HoldColumnWidths();
  void ShowDirectoryInfo();
  // The names of the checked rows, in list order.
  QStringList checkedNames(int number) const;
  // The checked rows' names, in list order, parted by whether the system's
  // encoding can reach a file by them.
  void checkedRows(int number, QStringList &reachable, QStringList &unreachable) const;
  // The names of the listed rows, in list order.
  QStringList listedNames(int number) const;
  // The pane's names as a comparison of the panes takes them (comparedName).
  QStringList comparedNames(int number) const;

  // Copy and move between the panes (1 copy, 2 move).
  void CopyOrMoveMarkedFiles(int mode);
  bool stopRequested() const { return StopCode == 27; }
  int StopCode = 0;

  // The operations on the active pane.
  void DeleteCheckedFiles();
  void RenameSelected();
  void DuplicateSelected();
  void MakeFolder();
  void RenameFolder();
  void DeleteFolder();
  void CopyFileNames();

  // Opening the highlighted file and starting programs.
  // By its type: links to the desktop, programs by their full path, the
  // user's programs for file types (the whole extension), then the suite's.
  void OpenSelectedFile(int flag, int mode);
  void LoadSelectedFile1(int flag, int mode);
  void LoadSelectedFile2(int flag, int mode);
  void LoadSelectedByType(int number, int mode);
  // Space: the file dispatcher's view; `askProgram` offers the choice of
  // program first (Ctrl+Backspace).
  void ViewSelectedFile(bool askProgram);
  // Opens `info` as a file of the active pane is opened.
  void LoadFileOfActivePane(const QFileInfo &info);
  // The Unicode file names of `folder`; a file its text window's "&Edit
  // file" asked for opens.
  void ShowUnicodeFiles(const QString &folder);
  void OpenWithChosenProgram();
  void OpenWithFromPopup();
  // The user's terminal in the active pane's folder.
  void RunDosShell();
  void NewFile();
  void ShowSelectedFileInfo();
  void ShowDirectoryLister();
  void ShowTopicalList();
  void AddToTopicalList();
  // The program's current files ("&Select a program"): the file chosen
  // opened by its type, the folder asked for shown in the active pane.
  void ShowCurrentFiles();
  void ShowBriefHelp();
  void RunMainCommand(const QString &command);
  // The list bar: rows from 1.
  void SetUpListBar();
  static QString SetListBarCaption(int row);
  void RunListBarEntry(int row);
  // The mouse over row (from 0; -1 when it left the bar).
  void HoverListBarRow(int row);
  // Focus round the active pane (list, type box, path box, tree) and
  // between its type box and list.
  void CycleFocusInPane();
  // Alt+S in a pane's list: the next file whose name holds a typed text.
  void FindInList(int number);
  void ToggleTypeBoxAndList();
  // The active pane's highlighted file with its folder ("" when none).
  QString highlightedPath(int number);
  // The keys the lists (1), trees (2) and type boxes (4) take themselves.
  bool paneKey(int number, int where, QKeyEvent *event);

  // Comparing the panes.
  void CompareWindows();
  void MarkFilesNotInOther(int number);
  void ListSameFiles();

 protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildMenus();
  void buildCopyFrame();
  void buildPane(Pane &p, int number);
  void setPaneFolder(int number, const QString &folder);
  // One wording for a folder that is not there, whichever command met it.
  static void SayCannotChangeTo(const QString &folder);
  void activate(int number);
  void applyLayout();
  void saveOnClose();
  void keepColumnWidths();
  bool listKey(int number, QKeyEvent *event);
  int highlightedRow(int number) const;
  // The highlighted row for rename and duplicate (kept for the re-read),
  // or -1 after saying why there is none.
  int rowForNameCommand(int number);
  void restoreSelection(int number);
  // While a copy runs only its frame takes commands: the others would
  // change the files or folders the run works on.
  void setCommandsEnabled(bool enabled);
  DoubleOptions options_;
  DoubleLayout layout_;
  bool saved_ = false;
  bool running_ = false;
  bool settingPath_ = false;
};

}  // namespace vh::shelver
