#pragma once
// frmMyGetFile: the dataset maker's file picker and directory lister.  The
// caller sets GetFileMode (and, to save, GetFileResult and SaveFlag), shows
// the window modally and reads DialogState with GetFileResult,
// ChosenFolder or DirectLoadNames.  Here a dataset is also made from the
// files of one folder (flat) or of a folder branch (hierarchical), and a
// dataset tried in the corpus program.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace vh {
class FolderTree;
class FileListModel;
}  // namespace vh

namespace vh::grower {

// The patterns of a mode, the first one applied on opening.
QStringList pickerPatterns(int mode);
// The caption while the window opens and the listing's prefix.
QString pickerOpeningCaption(int mode, int saveFlag);
QString pickerListingPrefix(int mode, int saveFlag);
// A folder and a name joined ("/" is never doubled).
QString joinFolder(const QString &folder, const QString &name);
// The folder tree's opening width: the width its names need, held to half
// the window and to the splitter's limits.
int pickerTreeWidth(int namesWidth, int innerWidth);

class frmMyGetFile : public QDialog, public ModalDriver<frmMyGetFile> {
  Q_OBJECT
 public:
  explicit frmMyGetFile(QWidget *mainWindow = nullptr);
  ~frmMyGetFile() override;
  static void showModal(QWidget *mainWindow = nullptr);

  // The first activation: lists the start folder.
  void firstActivation();
  // Lists the path box's folder unless it is listed already.
  void ListFolderFiles();
  void GoToFolder(const QString &folder);
  void Reread();
  void ColumnClick(int column);

  void Proceed();
  void MakeDataset();
  void TestInCorpusProgram();
  void FileInformation();
  void ViewFile();
  void WindowsExplorer();
  void CentreOnScreen();
  void SelectAll();
  void DeselectAll();
  void FindInList();
  void Exit();
  void requestStop() { stopRequested_ = true; }

  QString listedFolder() const { return folder_; }
  QStringList selectedNames() const;
  void selectNames(const QStringList &names);
  int currentRow() const;

  QMenuBar *menuBar = nullptr;
  QAction *mnuProceed = nullptr, *mnuMakeDataset = nullptr, *mnuFileInfo = nullptr, *mnuExplorer = nullptr,
          *mnuExit = nullptr, *mnuSelectAll = nullptr, *mnuDeselectAll = nullptr, *mnuTest = nullptr,
          *mnuViewFile = nullptr, *mnuCentre = nullptr;
  QPushButton *btnExitProg = nullptr, *cmdCentreOnScreen = nullptr, *btnViewFile = nullptr, *cmdSelectAll = nullptr,
              *cmdDeselectAll = nullptr, *btnExplorer = nullptr, *cmdFileInfo = nullptr, *cmdMkDataset = nullptr,
              *cmdLoadCP = nullptr, *btnDirectLoad = nullptr, *cmdEscape = nullptr;
  QComboBox *txtSearchSpec = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  QLabel *lblMakingDataset = nullptr, *lblCheckingDirectory = nullptr;
  FolderTree *dirTree = nullptr;
  QLineEdit *txtFullPath = nullptr, *txtInputLine = nullptr, *txtTmpPath = nullptr;
  QTreeView *ListView1 = nullptr;
  FileListModel *listModel = nullptr;

 protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void reject() override;

 private:
  void buildWindow();
  bool handleKey(QObject *watched, int key, int shift);
  void showCurrentName();
  void showMakeDatasetHint();
  void setColumnWidths();
  void fitTreeToNames();
  void finish(bool accepted);
  // False, after saying so, when one of the rows has a name the system
  // cannot spell: taken as shown it would name another file or none.
  bool rowsReachable(const QList<int> &rows);
  QList<int> selectedRows() const;
  void makeFlat();
  void makeBranch();
  // The save dialog of a new dataset; empty when cancelled.
  QString chooseNewDatasetPath(int fileCount, bool flat);
  void afterNewDataset(const QString &path, bool flat);

  QWidget *main_ = nullptr;
  int mode_ = 0;
  QString folder_;
  QString lastListed_;
  bool opening_ = true;
  bool listing_ = false;
  bool stopRequested_ = false;
  bool finished_ = false;
};

}  // namespace vh::grower
