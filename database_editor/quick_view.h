#pragma once
// frmQuickViewDb: one table shown read-only in a grid at a given record
// and field, so a find of the contents search can be looked at in place;
// a text search through it and a card of one record at a time.  The file
// dialog's table viewer is the same window over a table it edits, with the
// program's grid settings and its information, cell size and font buttons.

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

class VaultSettings;

struct QuickViewRequest {
  QString folder;
  QString table;
  int row = 0;     // from 0
  int column = 0;  // from 0
  int *valuesOnly = nullptr;  // the record text's names switch, shared
  // The file dialog's table viewer: the table edited, its grid's colour,
  // font and cell sizes from these settings, which keep its left, width and
  // window state when it closes; placed inside `over`.
  VaultSettings *viewerSettings = nullptr;
  QWidget *over = nullptr;
};

// Where a find's view opens on a screen of this size: 240 twips from its
// left edge, a twelfth of its height from the top, 480 twips narrower than
// it and ten twelfths of its height tall.
QRect quickViewPlace(const QRect &screen);

class frmQuickViewDb : public QDialog, public ModalDriver<frmQuickViewDb> {
 public:
  frmQuickViewDb(const QuickViewRequest &request, QWidget *parent = nullptr);
  ~frmQuickViewDb() override;
  // False after the message that says why the table cannot be shown.
  static bool showModal(const QuickViewRequest &request, QWidget *parent = nullptr);
  bool opened() const { return source_ != nullptr; }

  vh::Grid *grdDataGrid;
  QPushButton *cmdClose, *cmdFind, *cmdWinSize, *cmdCard;
  // The viewer's: "&Info", "&Cell", "F&ont".
  QPushButton *cmdInfo = nullptr, *cmdCell = nullptr, *cmdFont = nullptr;
  // The record arrows of the data control: first, previous, next, last.
  QPushButton *cmdMoveFirst = nullptr, *cmdMovePrevious = nullptr, *cmdMoveNext = nullptr, *cmdMoveLast = nullptr;
  QFrame *frameRecord;
  QPlainTextEdit *txtRecord;
  QPushButton *cmdExit, *cmdNames, *cmdPrevious, *cmdNext, *cmdFirst, *cmdLast;

  void FindInTable();
  // The viewer's commands.
  void ShowViewerInfo();
  void ChooseCellSize();
  void ChooseCellFont();
  // Each column as wide as its field's share of all field sizes.
  void FitColumnsToFieldSizes();
  void done(int result) override;
  void ShowCard();
  // 0 first, 1 previous, 2 next, 3 last.
  void StepCard(int step);
  QString QuickFindText;
  QString QuickRecordText;

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void showRecordText();
  void buildViewer();
  // Once, at opening: the window inside `over`, where a later change of the
  // grid's settings leaves it where the user put it.
  void placeInsideOwner();
  // The grid's colour, font and cell sizes from the settings.
  void applyViewerSettings();
  void applyViewerFont();
  void moveRecord(int step);
  QuickViewRequest request_;
  std::unique_ptr<TableSource> source_;
  int localValuesOnly_ = 0;
  // A search that found nothing leaves the table after its last record:
  // no further search starts there, and one step back is the last record.
  bool pastLastRecord_ = false;
};

}  // namespace vh::vault
