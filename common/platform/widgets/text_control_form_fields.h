#pragma once
// The text control's small editor of a form field: its name and, by its
// kind, its text, its state, its list items and chosen item, or its date
// and the date's pattern.

#include <QDialog>
#include <optional>

#include "common/platform/documents/rtf_form_fields.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vh {

class FormFieldEditor : public QDialog, public ModalDriver<FormFieldEditor> {
  Q_OBJECT
 public:
  explicit FormFieldEditor(const rtf::FormField &field, QWidget *parent = nullptr);
  // The field as edited, or nullopt when the editor was left without OK.
  static std::optional<rtf::FormField> edit(const rtf::FormField &field, QWidget *parent = nullptr);
  rtf::FormField field() const;

  QLineEdit *txtName = nullptr, *txtText = nullptr, *txtDateFormat = nullptr;
  QCheckBox *chkChecked = nullptr;
  QPlainTextEdit *txtItems = nullptr;
  QComboBox *cboSelected = nullptr;
  QDateEdit *dateValue = nullptr;
  QPushButton *cmdOk = nullptr, *cmdCancel = nullptr;

 private:
  void refreshItems();
  rtf::FormField field_;
};

}  // namespace vh
