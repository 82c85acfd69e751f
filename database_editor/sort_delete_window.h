#pragma once
// frmSortDel: sorts closed tables on disk by up to eight fields, and
// removes chosen records from one table or restores the marked ones.
// Three panels, one shown at a time: the choice, the sort and the purge.

#include <QDateTime>
#include <QDialog>
#include <functional>

#include <memory>

#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/modal_driver.h"

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vh::vault {

class frmSortDel : public QDialog, public ModalDriver<frmSortDel> {
 public:
  // chooseFiles asks the user for tables and gives their paths.
  explicit frmSortDel(std::function<QStringList()> chooseFiles, QWidget *parent = nullptr);
  static void showModal(std::function<QStringList()> chooseFiles, QWidget *parent = nullptr);

  QFrame *frmChoice, *frmSortRecords, *frmDeleteRecords;
  QPushButton *cmdDoSort, *cmdDoDelete, *cmdDoHelp, *cmdDoExit, *cmdClose;
  QPlainTextEdit *Text1;
  QListWidget *lstSortFields, *lstDbsToSort;
  QLabel *lblSortRecords;
  QPushButton *cmdSortRecsOk, *cmdSortRecsCancel, *cmdSaveParameters, *cmdInfo;
  QListWidget *lstDeletedRecords;
  QLabel *lblTagged, *lblTotal;
  QPushButton *cmdDelRecsCancel, *cmdDelRecsOk, *cmdRemoveTags, *cmdTagEmpties;

  void OpenSortPanel();
  void OpenDeletePanel();
  void SortRecords();
  void DeleteRecords();
  void SaveSortFields();
  void DatabaseInfo();
  void TagEmptyRecords();
  void RemoveTags();
  void ShowHelp();

 protected:
  // Esc during a sort stops it after the table in hand, rather than
  // closing the window under it.
  void reject() override;

 private:
  void showPanel(QFrame *panel);
  int taggedCount() const;
  // The table read for a panel, after the free space was checked; null
  // (after saying why, back on the choice) when it cannot be.
  std::unique_ptr<dbase::Table> openChosenTable(const QString &path, qint64 roomNeeded, bool sorting);
  std::function<QStringList()> chooseFiles_;
  QString deletePath_;
  // The listed file's size and time: a purge by record number is only
  // sound on the file as it was listed.
  qint64 listedSize_ = -1;
  QDateTime listedTime_;
  int initiallyTagged_ = 0;
  bool filling_ = false;
  bool sorting_ = false;
  bool stop_ = false;
};

}  // namespace vh::vault
