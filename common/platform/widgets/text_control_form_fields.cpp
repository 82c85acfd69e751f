// Form fields of TextControl: fields of kinds 14 to 17 whose data is the
// form field (rtf_form_fields.h), inserted at the caret and edited by the
// control's own small editor.

#include "common/platform/widgets/text_control_form_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextCursor>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

constexpr const char *kFormDefaultDate = "dd.MM.yyyy";

// The shown text of a text or date field without the blanks that stand in
// for an empty one.
QString formShownText(const QString &shown) {
  QString text = shown;
  text.remove(QChar(0x2002));
  text.remove(QChar(0x200B));
  return text.trimmed().isEmpty() ? QString() : text;
}

}  // namespace

FormFieldEditor::FormFieldEditor(const rtf::FormField &field, QWidget *parent) : QDialog(parent), field_(field) {
  setObjectName(QStringLiteral("FormFieldEditor"));
  static const char *const kinds[] = {"Check box", "Drop down list", "Text field", "Date field"};
  setWindowTitle(QStringLiteral("Form field: %1").arg(QLatin1String(kinds[std::clamp(field.type, 14, 17) - 14])));
  auto *layout = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  layout->addLayout(form);
  txtName = objectNamed(new QLineEdit(field.name, this), "txtName");
  form->addRow(QStringLiteral("&Name:"), txtName);
  switch (field.type) {
    case rtf::kFormCheckBox:
      chkChecked = objectNamed(new QCheckBox(QStringLiteral("&Checked"), this), "chkChecked");
      chkChecked->setChecked(field.checked);
      form->addRow(QString(), chkChecked);
      break;
    case rtf::kFormDropDown:
      txtItems = objectNamed(new QPlainTextEdit(field.items.join(QLatin1Char('\n')), this), "txtItems");
      txtItems->setMinimumSize(260, 120);
      form->addRow(QStringLiteral("&Items (one a line):"), txtItems);
      cboSelected = objectNamed(new QComboBox(this), "cboSelected");
      form->addRow(QStringLiteral("C&hosen item:"), cboSelected);
      refreshItems();
      cboSelected->setCurrentIndex(field.selected);
      connect(txtItems, &QPlainTextEdit::textChanged, this, &FormFieldEditor::refreshItems);
      break;
    case rtf::kFormDate: {
      const QString pattern = field.dateFormat.isEmpty() ? QLatin1String(kFormDefaultDate) : field.dateFormat;
      txtDateFormat = objectNamed(new QLineEdit(pattern, this), "txtDateFormat");
      form->addRow(QStringLiteral("Date &pattern:"), txtDateFormat);
      dateValue = objectNamed(new QDateEdit(this), "dateValue");
      dateValue->setCalendarPopup(true);
      dateValue->setDisplayFormat(pattern);
      const QDate given = QDate::fromString(field.text, pattern);
      dateValue->setDate(given.isValid() ? given : QDate::currentDate());
      form->addRow(QStringLiteral("&Date:"), dateValue);
      connect(txtDateFormat, &QLineEdit::textChanged, this, [this](const QString &p) {
        if (!p.trimmed().isEmpty()) dateValue->setDisplayFormat(p);
      });
      break;
    }
    default:
      txtText = objectNamed(new QLineEdit(field.text, this), "txtText");
      txtText->setMinimumWidth(260);
      form->addRow(QStringLiteral("&Text:"), txtText);
      break;
  }
  auto *buttons = new QDialogButtonBox(this);
  cmdOk = objectNamed(buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole), "cmdOk");
  cmdCancel = objectNamed(buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole), "cmdCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void FormFieldEditor::refreshItems() {
  const int kept = cboSelected->currentIndex();
  cboSelected->clear();
  cboSelected->addItems(txtItems->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts));
  cboSelected->setCurrentIndex(std::min(std::max(kept, 0), cboSelected->count() - 1));
}

rtf::FormField FormFieldEditor::field() const {
  rtf::FormField f = field_;
  f.name = txtName->text().trimmed();
  if (chkChecked) f.checked = chkChecked->isChecked();
  if (txtItems) {
    f.items = txtItems->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    f.selected = f.items.isEmpty() ? -1 : std::max(cboSelected->currentIndex(), 0);
  }
  if (txtText) f.text = txtText->text();
  if (dateValue) {
    f.dateFormat = txtDateFormat->text().trimmed().isEmpty() ? QLatin1String(kFormDefaultDate) : txtDateFormat->text().trimmed();
    f.text = dateValue->date().toString(f.dateFormat);
  }
  return f;
}

std::optional<rtf::FormField> FormFieldEditor::edit(const rtf::FormField &field, QWidget *parent) {
  FormFieldEditor editor(field, parent);
  runModal(editor);
  if (editor.result() != QDialog::Accepted) return std::nullopt;
  return editor.field();
}

int TextControl::formFieldInsert(int type) {
  if (!rtf::isFormFieldType(type)) return 0;
  rtf::FormField f;
  f.type = type;
  // Named as Word names them, the first number no form field of its kind has.
  static const char *const prefixes[] = {"Check", "Dropdown", "Text", "Date"};
  QSet<QString> taken;
  const int kept = fieldCurrent();
  for (int id = fieldNext(0); id; id = fieldNext(id)) {
    setFieldCurrent(id);
    if (rtf::isFormFieldType(fieldType())) taken.insert(rtf::formFieldFromData(fieldType(), fieldData()).name);
  }
  setFieldCurrent(kept);
  for (int n = 1; f.name.isEmpty() || taken.contains(f.name); ++n)
    f.name = QLatin1String(prefixes[type - rtf::kFormCheckBox]) + QString::number(n);
  if (type == rtf::kFormDate) f.dateFormat = QLatin1String(kFormDefaultDate);
  const int id = fieldInsert(rtf::formFieldResult(f));
  if (!id) return 0;
  setFieldType(type);
  setFieldData(rtf::formFieldData(f));
  return id;
}

bool TextControl::formFieldEdit() {
  if (fieldCurrent() <= 0 || !rtf::isFormFieldType(fieldType())) return false;
  rtf::FormField f = rtf::formFieldFromData(fieldType(), fieldData());
  // A text field's text is what it shows; its data keeps the name.
  if (f.type == rtf::kFormText || f.type == rtf::kFormDate) f.text = formShownText(fieldText());
  const std::optional<rtf::FormField> edited = FormFieldEditor::edit(f, this);
  if (!edited || *edited == f) return false;
  // What the field holds and what it shows go back with one undo.
  QTextCursor step(document());
  step.beginEditBlock();
  setFieldData(rtf::formFieldData(*edited));
  setFieldText(rtf::formFieldResult(*edited));
  step.endEditBlock();
  setDataChanged(true);
  return true;
}

}  // namespace vh

#include "moc_text_control_form_fields.cpp"
