#pragma once
// frmTablePosition, "Alter table parameters": the current table aligned,
// its column widths, left margin, text offset and borders applied, its
// colourings, font size, rows and columns changed, the table deleted or
// handed to the converters (dialog status 10, 20, 30).

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class frmTablePosition : public QDialog, public ModalDriver<frmTablePosition> {
 public:
  explicit frmTablePosition(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QComboBox *cboColumnWidths, *cboCellWidth, *cboCellTextGap, *cboCellBorderWidth, *cboAutoSpacingValue;
  QLineEdit *TableLeftMarginText;
  QCheckBox *Option1, *Option5, *Option2, *Option3, *Option4;
  QCheckBox *chkAlterColour, *chkForEntireRow, *chkForEntireCol, *chkEntireTable;
  QCheckBox *chkTDB_FirstLineDark, *chkTDB_AlternateLinesGrey;
  QPushButton *cmdApplyColumns, *cmdApplyCells, *cmdAutoSpacing, *cmdApplyEntire, *cmdApplyAlternating;
  QPushButton *cmdGetEntireColour, *cmdGetFirstLineBackColour, *cmdGetFirstLineForeColour, *cmdGetAlternateLinesColour;
  QLabel *lblBackgroundColour, *lblFirstLineBackColour, *lblFirstLineForeColour, *lblAlternateLinesColour, *lblFontSize;
  QToolButton *cmdLeft, *cmdCentre, *cmdRight, *cmdOtherParams, *cmdAlterColumns, *cmdLines, *cmdAddRow, *cmdAddColumn,
      *cmdTableDelLines, *cmdTableDelCols, *cmdZoomIn, *cmdZoomOut, *cmdWiden, *cmdNarrow, *cmdTableToPageWidth,
      *cmdTableToText, *cmdTableToGrid, *cmdTableToDb, *cmdExit;

  // The caret's column and row in the table, read at load.
  int CaretColumn = 0, CaretRow = 0;

  QAction *action(const QString &name) const;
  void AlignTable(int mode);
  void ApplyCellSettings(int mode);
  void StepColumnWidths(int mode);
  void StepFontSize(int mode);
  void TableToPageWidth();
  void AutoSetCellSpacing();
  void ApplyEntireColouring();
  void ApplyAlternatingColouring();
  void AddColumn();
  void DeleteTable();
  void TableFrame();
  void ToggleGridlines();
  void Convert(int status);

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  TextControl *control() const;
  int table() const;
  int usableWidth() const;
  void caretToFirstCell();
  void showColour(QLabel *label, long colour);
  void chooseColour(int settingLine, QLabel *label);
  QList<QAction *> actions_;
};

// Deletes the caret's column of the active text's table after asking;
// "Cursor not in table." outside one.
void DeleteTableColumn();

}  // namespace vh::scribe
