#pragma once
// frmFormFields "Form fields": inserts a form field (text field, check
// box, combo box, drop-down list, date field) at the caret of the active
// text, or, on a form field, hands it back for editing (DialogStatus 2).
// DialogStatus 1 after an insert, 0 when nothing was done.

#include <QDialog>
#include <QPointer>

#include "common/platform/system/modal_driver.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class frmFormFields : public QDialog, public ModalDriver<frmFormFields> {
  Q_OBJECT
 public:
  explicit frmFormFields(TextControl *target, QWidget *parent = nullptr);
  static void showModal(TextControl *target, QWidget *parent = nullptr);
  // The word for a form field's kind, empty for other kinds.
  static QString typeWord(int type);

  void cmdProceed_Click();
  void cmdEditField_Click();
  void cmdCancel_Click();

  QRadioButton *optFormField[5] = {};
  QLabel *lblCurrentField = nullptr, *lblCurrentType = nullptr;
  QPushButton *cmdProceed = nullptr, *cmdEditField = nullptr, *cmdCancel = nullptr;

 private:
  QPointer<TextControl> target_;
  QButtonGroup *options_ = nullptr;
};

}  // namespace vh::scribe
