#pragma once
// frmTextToListview, the table grid editor: a table of a text as a grid of
// plain-text cells, one tick box a row, written back into the table on
// request; also .tbl table text files, copies to the clipboard and a
// column's total and mean.

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QToolButton;

namespace vh {
class Grid;
class TextControl;
}  // namespace vh

namespace vh::scribe {

class frmTextToListview : public QDialog, public ModalDriver<frmTextToListview> {
 public:
  // `table` of `source` (its identifier; 0 the one at its caret, -1 none:
  // the editor opens empty, without a source table).
  static void showModal(TextControl *source, int table, QWidget *parent = nullptr);
  frmTextToListview(TextControl *source, int table, QWidget *parent = nullptr);

  // The commands of the menus, buttons and keys.
  void LoadFromTable();
  void LoadTableFile();
  void SaveTableFile();
  void NewTable();
  void ToggleSeparator();
  void WriteBack();
  void ChooseFont();
  void TickAll(bool ticked);
  void InsertOrDuplicateRow(int insert);
  void CopyRow();
  void PasteRow();
  void DeleteGridRow();
  void AddColumn();
  void CopyColumn();
  void PasteColumn();
  void DeleteColumn();
  void MoveRow(int step);
  void CopyToClipboard();
  void TemporaryClipboard();
  // Ctrl+V in the grid: the clipboard viewer, whose paste goes in at the
  // cell box's caret.
  void PasteIntoCell();
  void CalculateTotal(bool mean);
  void FindNext();
  void EditCell();
  void ShowCurrentCell();
  void SortBy(int column);

  // The grid's cells, row by row, as shown.
  QList<QStringList> rows() const;
  int chosenColumn() const;  // 1-based, 0 none
  QChar separator() const;

  Grid *ListView1 = nullptr;
  QListWidget *lstColumns = nullptr;
  QLineEdit *txtCell = nullptr, *txtFind = nullptr, *txtResult = nullptr;
  QPlainTextEdit *txtColumnView = nullptr;
  QLabel *lblColumns = nullptr, *lblRowTotal = nullptr, *lblSeparator = nullptr;
  QToolButton *cmdFileOpen = nullptr, *cmdNew = nullptr, *cmdFileSave = nullptr, *cmdSeparator = nullptr,
              *cmdWriteBack = nullptr, *cmdWriteClip = nullptr, *cmdTmpClip = nullptr, *cmdTotal = nullptr,
              *cmdMean = nullptr, *cmdSelectAll = nullptr, *cmdDeselectAll = nullptr, *cmdInsert = nullptr,
              *cmdDelete = nullptr, *cmdExit = nullptr, *Image2 = nullptr, *Image1 = nullptr, *cmdEditCell = nullptr,
              *cmdFind = nullptr;
  QStringList rowBuffer;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  bool ownKey(QWidget *focus, QKeyCombination key);
  void addColumnHeader();
  void fitColumns();
  void showCounts();
  void setRows(const QList<QStringList> &rows, int columns);
  QString rowsText(bool tickedOnly) const;
  int currentRow() const;

  QPointer<TextControl> source_;
  int table_ = -1;
  int sortedColumn_ = 0;
  bool sortDescending_ = false;
  bool closing_ = false;
};

}  // namespace vh::scribe
