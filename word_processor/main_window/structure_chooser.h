#pragma once
// frmStructureOpSelect: the structure operations behind Ctrl+F7 as a grid
// of fifteen rows, one of the operation choosers.  A click on a row, or
// Space or Enter on the current one, leaves its number in DialogStatus and
// closes the window; Esc closes it and runs nothing.  Its check box is the
// switch of settings line 1066 ("Ctrl-F7 = Select structure option"),
// stored at once.

#include "common/platform/system/modal_driver.h"
#include "word_processor/main_window/choosers.h"

class QCheckBox;

namespace vh::scribe {

class frmStructureOpSelect : public OperationChooser, public ModalDriver<frmStructureOpSelect> {
 public:
  explicit frmStructureOpSelect(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QCheckBox *chkStructureOpSelect = nullptr;
};

// The captions of the rows, from row 1.
const QStringList &structureOperationCaptions();

}  // namespace vh::scribe
