#pragma once
// The text pad's tables: frmTableDlg ("Create a table") makes a new table
// at the pad's caret, frmTablePosition ("Alter table parameters") changes
// the column widths, left margin, text offset, border width and background
// colour of the table at the caret, centres it on the page or deletes rows
// from it.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::pagewright {

class Pagewright;

// What the table at the caret holds, read cell by cell.
struct PadTableFacts {
  int leftMargin = 0, width = 0, textOffset = 0, borderWidth = 0;
  QString columnList;  // "1: 1800; 2: 1800; "
};
PadTableFacts readPadTable(const TextControl &pad, int table);

// The changes "&Ok" applies, by option.
struct PadTableChange {
  bool allWidths = false, thisColumnWidth = false, leftMargin = false, textOffset = false, borderWidth = false;
  bool colour = false, entireRow = false, entireColumn = false;
  int margin = 0, width = 0, offset = 0, border = 0;
  long background = 0;
  int caretColumn = 0, caretRow = 0;
};
void applyPadTableChange(TextControl &pad, int table, const PadTableChange &change);
// Centres the table between the page margins, never left of the left edge.
void centrePadTable(TextControl &pad, int table);
// The offset centring gives: at least 0.
int centredTableOffset(int pageWidth, int marginLeft, int marginRight, int tableWidth);

// A box's whole number; false for an empty box, letters or a sign.
bool wholeNumberIn(const QString &text, int *value);

class frmTableDlg : public QDialog, public ModalDriver<frmTableDlg> {
 public:
  frmTableDlg(Pagewright &g, TextControl *pad, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, TextControl *pad, QWidget *parent = nullptr);

  QComboBox *cboRows, *cboColumns, *cboCellWidth, *cboCellBorderWidth, *cboCellTextGap;
  QLineEdit *TableLeftMarginText;
  QCheckBox *chkTDB_FirstLineDark, *chkTDB_AlternateLinesGrey;
  QPushButton *cmdGetFirstLineBackColour, *cmdGetFirstLineForeColour, *cmdGetAlternateLinesColour;
  QLabel *lblFirstLineBackColour, *lblFirstLineForeColour, *lblAlternateLinesColour;
  QPushButton *btnOk, *btnCancel;

  // Makes the table; false (after saying why) when none was made.
  bool InsertTable();
  void btnOk_Click();

 private:
  void chooseColour(int line, QLabel *label);
  Pagewright &g_;
  TextControl *pad_;
};

class frmTablePosition : public QDialog, public ModalDriver<frmTablePosition> {
 public:
  frmTablePosition(Pagewright &g, TextControl *pad, int table, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, TextControl *pad, int table, QWidget *parent = nullptr);

  QCheckBox *Option1, *Option5, *Option2, *Option3, *Option4, *chkAlterColour, *chkForEntireRow, *chkForEntireCol;
  QComboBox *cboCellWidth, *cboCellTextGap, *cboCellBorderWidth;
  QLineEdit *TableLeftMarginText;
  QLabel *lblCurrentColumn, *lblAllColumns, *lblBackgroundColour;
  QPushButton *btnOk, *btnCancel, *cmdCentre, *cmdTableDelLines, *cmdBackgroundColour;
  int CaretColumn = 0, CaretRow = 0;
  long ColourToApply = 0;

  // Applies the ticked changes; false (after saying why) for a box that
  // holds no usable number.
  bool ApplyTableParameters();
  void cmdCentre_Click();
  void cmdTableDelLines_Click();
  void cmdBackgroundColour_Click();

 protected:
  void done(int r) override;

 private:
  Pagewright &g_;
  TextControl *pad_;
  int table_;
};

// The text pad's two table commands of the document window.
void EnterTextPadTable(Pagewright &g, TextControl *pad);
void AlterTextPadTable(Pagewright &g, TextControl *pad);

}  // namespace vh::pagewright
