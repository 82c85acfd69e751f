#pragma once
// frmTableDlg, "Create a table": a new table at the caret of the text
// control the current table reference names, of chosen rows and columns
// (from two lists or a 12 x 12 picker), column width or a share of the
// page width, left margin or alignment, cell border, cell text offset and
// two colourings.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vh::scribe {

class frmTableDlg : public QDialog, public ModalDriver<frmTableDlg> {
 public:
  explicit frmTableDlg(QWidget *parent = nullptr);
  // The document window's table command: the dialog on the current
  // table reference's control.
  static void showModal(QWidget *parent = nullptr);

  QComboBox *cboRows, *cboColumns, *cboCellWidth, *cboCellBorderWidth, *cboCellTextGap, *cboTableWidth;
  QLineEdit *TableLeftMarginText;
  QRadioButton *optNone, *optLeft, *optCentre, *optRight;
  QToolButton *pic_array[144];
  QLabel *lblRows, *lblCols;
  QCheckBox *chkTDB_FirstLineDark, *chkTDB_AlternateLinesGrey;
  QPushButton *cmdGetFirstLineForeColour, *cmdGetFirstLineBackColour, *cmdGetAlternateLinesColour;
  QLabel *lblFirstLineForeColour, *lblFirstLineBackColour, *lblAlternateLinesColour;
  QPushButton *cmdProceed, *cmdCancel, *btnTwoColumns;

  int CellWidth = 0;       // twips
  int AlignmentType = 0;   // 0 none, 1 left, 2 centre, 3 right

  void CleanUp();
  void PickBox(int k);
  // Makes the table; false when none was made.
  bool InsertNewTable();
  void btnTwoColumns_Click();
  void cmdProceed_Click();

 protected:
  void done(int result) override;

 private:
  void showColour(QLabel *label, long colour);
  void chooseColour(int settingLine, QLabel *label);
};

}  // namespace vh::scribe
