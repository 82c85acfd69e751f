#pragma once
// frmFormatTable "Format parameters": how a table turned into a text table
// looks (a title row, the first line and alternate lines in colours of
// their own, the left margin, the cells' border width and text offset).

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {

struct TableFormatValues {
  // "&Trim fields when creating  table": 0 or 1; -1 where the program's
  // table maker offers no trimming (the box is not shown).
  int trimFields = -1;
  int firstLineDark = 0;   // 0 or 1
  int alternateLines = 0;  // 0 or 1
  int titlesRow = 0;       // 0 or 1
  long firstLineFore = 0, firstLineBack = 0, alternateColour = 0;  // Windows colour values
  int leftMargin = 0;
  int borderWidth = 0;  // 1 to 128, 0 none chosen
  int textGap = 0;      // 1 to 160, 0 none chosen
};

class frmFormatTable : public QDialog, public ModalDriver<frmFormatTable> {
 public:
  frmFormatTable(TableFormatValues &values, QWidget *parent = nullptr);
  // 1 "&Proceed", 0 cancelled; the values the user changed are kept either way.
  static int ask(TableFormatValues &values, QWidget *parent = nullptr);

  QCheckBox *chkTDB_TrimFields, *chkTDB_FirstLineDark, *chkTDB_AlternateLinesGrey, *chkColumnToFirstRow;
  QLabel *lblFirstLineForeColour, *lblFirstLineBackColour, *lblAlternateLinesColour;
  QPushButton *cmdGetFirstLineForeColour, *cmdGetFirstLineBackColour, *cmdGetAlternateLinesColour;
  QLineEdit *TableLeftMarginText;
  QComboBox *cboCellBorderWidth, *cboCellTextGap;
  QPushButton *cmdProceed, *cmdCancel;
  int status = 0;

 protected:
  void done(int result) override;
  // The margin, border width and offset in their ranges; else a message.
  bool numbersInRange();

 private:
  void pickColour(QLabel *sample, long &colour);
  TableFormatValues &values_;
};

}  // namespace vh
