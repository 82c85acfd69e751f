#pragma once
// frmSourceFolder: the files of one source folder against the names in the
// "Files found" list.  A source file whose name holds a listed name, or is
// held by one (case counts), is ticked; ticked files can go to the trash.
// A listed row that is the source file itself is no match: the source
// folder may lie inside the searched tree.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh::hunter {

class frmHunter;

// The template presets of the window, in order.
QStringList compareTemplates();
// "1 of 2 cycles, checking 5 files on the main level for each cycle."
QString compareProgressText(int entry, int entries, int rows);
// The source folder and a name with one separator between them.
QString sourcePath(const QString &folder, const QString &name);

class frmSourceFolder : public QDialog {
 public:
  explicit frmSourceFolder(frmHunter &main);
  static frmSourceFolder *open(frmHunter &main);

  QLineEdit *txtSourceFolder;
  QComboBox *txtSearchSpec;
  QPushButton *cmdCheckFiles, *cmdSource, *cmdFileInfo, *cmdDeleteFiles, *cmdFind, *cmdClose, *cmdStopSearch;
  QLabel *lblNoOfFiles, *lblFiles;
  QCheckBox *chkConfirmDeletion;
  QGroupBox *Frame2;
  QListWidget *lstSourceFiles;
  QMenuBar *menuBar;

  void FillSourceList();
  void mnuCheckFiles_Click();
  void cmdSource_Click();
  void mnuFileInfo_Click();
  void mnuDeleteFiles_Click();
  void mnuFind_Click();
  int CountTicks() const;
  void ShowTickCount(int count);
  bool busy() const { return busy_; }
  void stop() { stop_ = true; }

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  frmHunter &main_;
  bool loading_ = true, busy_ = false, stop_ = false;
  // The folder the list was filled from: a path typed since then names
  // other files until the list is filled again.
  QString listedFolder_;
};

}  // namespace vh::hunter
