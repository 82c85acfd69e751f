#pragma once
// frmQuickViewDb: one table shown read-only in a grid at a given record
// and field, so a find of the contents search can be looked at in place;
// a text search through it and a card of one record at a time.

#include <QDialog>
#include <memory>

#include "common/platform/system/modal_driver.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace vh {
class Grid;
class TableSource;
}

namespace vh::vault {

struct QuickViewRequest {
  QString folder;
  QString table;
  int row = 0;     // from 0
  int column = 0;  // from 0
  int *valuesOnly = nullptr;  // the record text's names switch, shared
};

class frmQuickViewDb : public QDialog, public ModalDriver<frmQuickViewDb> {
 public:
  frmQuickViewDb(const QuickViewRequest &request, QWidget *parent = nullptr);
  ~frmQuickViewDb() override;
  // False after the message that says why the table cannot be shown.
  static bool showModal(const QuickViewRequest &request, QWidget *parent = nullptr);
  bool opened() const { return source_ != nullptr; }

  vh::Grid *grdDataGrid;
  QPushButton *cmdClose, *cmdFind, *cmdWinSize, *cmdCard;
  QFrame *frameRecord;
  QPlainTextEdit *txtRecord;
  QPushButton *cmdExit, *cmdNames, *cmdPrevious, *cmdNext, *cmdFirst, *cmdLast;

  void FindInTable();
  void ShowCard();
  // 0 first, 1 previous, 2 next, 3 last.
  void StepCard(int step);
  QString QuickFindText;
  QString QuickRecordText;

 private:
  void showRecordText();
  QuickViewRequest request_;
  std::unique_ptr<TableSource> source_;
  int localValuesOnly_ = 0;
  // A search that found nothing leaves the table after its last record:
  // no further search starts there, and one step back is the last record.
  bool pastLastRecord_ = false;
};

}  // namespace vh::vault
