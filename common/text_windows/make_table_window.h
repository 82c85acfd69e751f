#pragma once
// frmMakeTable "Make table": a table of the chosen rows ("  1" to "  24")
// and columns ("  1" to "  16") at the caret of the calling window's text.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;

namespace vh {

class TextControl;

class frmMakeTable : public QDialog, public ModalDriver<frmMakeTable> {
 public:
  explicit frmMakeTable(TextControl &target, QWidget *parent = nullptr);
  // The inserted table's identifier, 0 when cancelled or refused.
  static int showModal(TextControl &target, QWidget *parent = nullptr);

  QListWidget *lstRows, *lstCols;
  QPushButton *cmdOk, *cmdCancel;
  int inserted = 0;

 private:
  void makeTable();
  TextControl &target_;
};

}  // namespace vh
