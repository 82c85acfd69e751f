#pragma once
// The list windows of the find-files program: the CSV settings window
// `frmCSVParams`, the clone of the "Files found" list `frmCloneList` and
// the duplicates window `frmFilterDuplicates`.

#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_csv.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTreeView;

namespace vh::hunter {

class frmHunter;

// The field delimiter and separator of the list files.  The boxes edit a
// copy: only "&Proceed" changes the settings, a cancelled window leaves
// them as they were.
class frmCSVParams : public QDialog, public ModalDriver<frmCSVParams> {
 public:
  explicit frmCSVParams(frmHunter &main, QWidget *parent = nullptr);
  // True after "&Proceed" (g_DialogResult 1); the settings hold the
  // chosen form then.
  static bool showModal(frmHunter &main, QWidget *parent);

  QLineEdit *txtDelimiter, *txtSeparator;
  QPushButton *cmdUseTab, *cmdContinue, *cmdCancel;

  void cmdUseTab_Click();
  void cmdContinue_Click();
  CsvFormat chosen() const;
  bool proceeded() const { return proceeded_; }

 private:
  frmHunter &main_;
  bool proceeded_ = false;
};

// "Copy full information for each file?" ... of "Clip file &names".
QString clipNamesQuestionText();
// The clipboard text of "Clip file &names": mode 1 with `full` the four
// texts tab-separated and the path block after "+ + + + + + + +"; without
// `full` the names; mode 0 the full paths alone.
QString clipNamesText(const QList<ListRow> &rows, int mode, bool full);
// The report of "Info on &list of files" (without the question).
QString listInfoText(qint64 marked, qint64 rows, qint64 markedBytes, qint64 totalBytes, bool ticked);
// "###,###,###", "0" for zero.
QString countOrZero(qint64 n);

// The clone list's clipboard text: each row's name, " | ", then its folder,
// size and date; a tab between the fields and a line per row.
QString cloneClipText(const QList<ListRow> &rows);

class frmCloneList : public QDialog {
 public:
  explicit frmCloneList(frmHunter &main);
  // Opens it, not modally (a second opening raises the one open).
  static frmCloneList *open(frmHunter &main);

  FoundFilesModel *clone;
  QTreeView *ListView1;
  QLineEdit *txtSourceFolder;
  QMenuBar *menuBar;

  void mnuOpenCSVFile_Click();
  void mnuSaveAsCSVFile_Click();
  void mnuListInfo_Click();
  void mnuViewFile_Click();
  void mnuSelectAll_Click();
  void ListToClipboard(bool selectionOnly);
  void mnuRemoveSelected_Click();
  void mnuCheckBoxes_Click();
  void mnuSelectChecked_Click();
  void mnuRemoveTicks_Click();
  // "also": the main rows also in the clone; otherwise those not in it.
  void SelectMainRows(bool matching);
  void sortByColumn(int column);
  void SetColumnWidths();
  QList<int> selectedRows() const;

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  frmHunter &main_;
  bool descending_ = false;
  int sortedColumn_ = -1;
};

// "name | folder" of a duplicates entry.
QString entryText(const QString &name, const QString &folder);
inline constexpr char kTrashedEntry[] = "- - - -";

class frmFilterDuplicates : public QDialog {
 public:
  explicit frmFilterDuplicates(frmHunter &main);
  static frmFilterDuplicates *open(frmHunter &main);

  QPushButton *cmdCheckFiles, *cmdDeleteFiles, *cmdFileInfo, *cmdClose, *cmdStopSearch;
  QCheckBox *chkConfirmDeletion;
  QLabel *lblNoOfFiles;
  QGroupBox *Frame2;
  QListWidget *lstSourceFiles;
  QMenuBar *menuBar;
  // The main list's rows behind the entries, -1 for none.
  QList<int> entryRows;

  void mnuCheckFiles_Click();
  void mnuDeleteFiles_Click();
  void mnuFileInfo_Click();
  void UpdateSelectedCount();
  int checkedCount() const;
  bool busy() const { return busy_; }

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  frmHunter &main_;
  bool busy_ = false, stop_ = false, deletedAlready_ = false;
};

}  // namespace vh::hunter
