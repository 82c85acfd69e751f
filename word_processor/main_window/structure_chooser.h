#pragma once
// frmStructureOpSelect: the structure operations behind Ctrl+F7 as a grid
// of fifteen rows.  A click on a row, or Space or Enter on the current one,
// leaves its number in DialogStatus and closes the window; Esc closes it
// and leaves DialogStatus as it was.  Its check box is the switch of
// settings line 1066 ("Ctrl-F7 = Select structure option"), stored at once.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QTableWidget;

namespace vh::scribe {

class frmStructureOpSelect : public QDialog, public ModalDriver<frmStructureOpSelect> {
 public:
  explicit frmStructureOpSelect(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QTableWidget *grdOperations = nullptr;
  QCheckBox *chkStructureOpSelect = nullptr;
  // Row n (1-based) chosen.
  void Choose(int row);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// The captions of the rows, from row 1.
const QStringList &structureOperationCaptions();

}  // namespace vh::scribe
