#pragma once
// frmBranchFiles "Files in tree branch" (Ctrl+T in the main window): every
// file of the top folder's branch that matches the template, one checkable
// row a file, with the scan (F8), the template (Ctrl+F8), a list file to
// load (Ctrl+O) and to save (Ctrl+S, whole or not at all).
//
// The commands on the listed files work on the current row (view, open
// with, information, rename), the checked rows (copy, move, the clipboard,
// the file deleter) or the selected rows (delete); a deleted or moved file
// keeps its row, marked.
//
// Settings by role: "BranchFiles.Left", ".Top", ".Width", ".Height"
// (twips), "BranchFiles.Column1" to ".Column6" (pixels), "BranchFiles.Template",
// "BranchFiles.SearchString"; the host value "BranchListFile" keeps the
// last list for the run.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "file_manager/two_drive/branch_files.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QLayout;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTableView;

namespace vh::shelver {

// What the window asks of the main window that opens it.
struct BranchFilesServices {
  QString topFolder;  // the main window's current path
  // The program's tree picker: a file ("" when given up).
  std::function<QString(const QString &title, const QString &pattern, const QString &proposed, bool save)> pickFile;
  // "&Info on branch of files" (Ctrl+B) on a folder.
  std::function<void(const QString &folder)> branchInfo;
  // The main window's windows: "Recycle &Bin", "&Load your program" (F9)
  // and the user folders (Ctrl+D in a build where the grid's key wins).
  std::function<void(QWidget *window)> recycleBin, programGroups;
};

class frmBranchFiles : public QDialog, public ModalDriver<frmBranchFiles> {
 public:
  explicit frmBranchFiles(BranchFilesServices services, QWidget *parent = nullptr);
  static void showModal(const BranchFilesServices &services, QWidget *parent = nullptr);

  QMenuBar *menuBar = nullptr;
  QPushButton *GetStartFolder = nullptr, *cmdTemplate = nullptr, *cmdRereadBranch = nullptr, *cmdStop = nullptr,
              *cmdOpenList = nullptr, *cmdSaveList = nullptr, *cmdExit = nullptr;
  QLineEdit *txtTopFolder = nullptr, *txtScanInfo = nullptr, *txtSearchString = nullptr;
  QLabel *lblStart = nullptr, *lblRunningCount = nullptr;
  QComboBox *txtSearchSpec = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  QTableView *igFiles = nullptr;
  BranchFilesModel *model = nullptr;

  QString topFolder() const { return top_; }
  void ChooseStartFolder();
  void EditTemplate();
  void ScanBranch();
  void StopScan();
  bool scanning() const { return scanning_; }
  void OpenListFile();
  void LoadListFile(const QString &path);
  void SaveListFile();
  // False when nothing was written (the old file is then as it was).
  bool WriteListFile(const QString &path);

  // The window's command of that menu caption.
  QAction *action(const QString &caption) const;

  // -- Commands on the listed files --
  int currentRow() const;
  // The current row's file; "" without rows or on a marked row.
  QString currentPath() const;
  // The same, "" after saying so when another file has taken its name
  // since it was listed.
  QString currentListedPath() const;
  QList<int> checkedRows() const;
  QList<int> selectedRows() const;
  void ViewCurrentFile();
  void OpenCurrentWith();
  void InfoOnCurrentFile();
  void RenameCurrentFile();
  void DeleteSelectedFiles();
  // mode 1 copy, 2 move.
  void CopyOrMoveCheckedFiles(int mode);
  // mode 1 names (and paths) after a question, told; mode 0 full paths
  // for the file deleter, which is started.
  void CopyNamesToClipboard(int mode);
  void InfoToClipboard();
  void FindItemInList();
  void ToggleCheck();
  void CheckAll(bool checked);
  void HoldColumnWidths();
  void DirectoryLister();
  void ShowTopicalList();
  void AddToTopicalList();
  QMenu *mnuPopupMenu = nullptr;
  QPushButton *cmdDirLister = nullptr, *cmdInfo = nullptr, *cmdFind = nullptr, *cmdFindFile = nullptr,
              *cmdMyExplorer = nullptr, *cmdExplorer = nullptr, *cmdRenameItem = nullptr, *cmdRemoveItem = nullptr,
              *cmdCustomEdit = nullptr, *cmdYourProgram = nullptr, *cmdTopicalList = nullptr,
              *cmdAddToTopicalList = nullptr, *cmdClipOne = nullptr, *cmdClipList = nullptr, *cmdView = nullptr,
              *cmdClock = nullptr, *cmdCalendar = nullptr;

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildMenus();
  void buildCommandStrip(QLayout *into);
  void buildPopupMenu();
  bool gridKey(QKeyEvent *event);
  void applyColumnWidths();
  BranchFilesServices services_;
  QString top_;
  bool scanning_ = false;
  bool stopRequested_ = false;
  bool closeAfterScan_ = false;
  bool firstActivation_ = true;

 protected:
  void showEvent(QShowEvent *event) override;
};

}  // namespace vh::shelver
