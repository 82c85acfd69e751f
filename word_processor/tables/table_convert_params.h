#pragma once
// frmTableConvertParams, "Table to text conversion": all tables or only
// the one at the caret, and whether a Tab or a line break separates the
// columns (settings line 917).  DialogStatus 1 all tables, 2 the current
// table, 0 cancel.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class frmTableConvertParams : public QDialog, public ModalDriver<frmTableConvertParams> {
 public:
  explicit frmTableConvertParams(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QCheckBox *chkTabOrNewLine;
  QPushButton *cmdAllTables, *cmdCurrentTable, *cmdCancel;

 private:
  void finish(int status);
};

// Asks this dialog, then shows the text of the chosen tables of `text` (all,
// or the one at its caret) in the text viewer; the tables stay as they are.
void ConvertTablesToText(TextControl &text, QWidget *owner);

}  // namespace vh::scribe
