#pragma once
// frmBranchFiles "Files in tree branch" (Ctrl+T in the main window): every
// file of the top folder's branch that matches the template, one checkable
// row a file, with the scan (F8), the template (Ctrl+F8), a list file to
// load (Ctrl+O) and to save (Ctrl+S, whole or not at all).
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

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void buildMenus();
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
