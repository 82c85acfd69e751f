#include "word_processor/annotations/form_fields_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_form_fields.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

QString frmFormFields::typeWord(int type) {
  switch (type) {
    case rtf::kFormCheckBox: return QStringLiteral("check box");
    case rtf::kFormDropDown: return QStringLiteral("dropdown list");
    case rtf::kFormText: return QStringLiteral("text field");
    case rtf::kFormDate: return QStringLiteral("date field");
    default: return QString();
  }
}

frmFormFields::frmFormFields(TextControl *target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmFormFields"));
  setWindowTitle(QStringLiteral("Form fields"));
  auto *layout = new QVBoxLayout(this);
  auto *kinds = objectNamed(new QGroupBox(this), "fraFormField");
  auto *kindsBox = new QVBoxLayout(kinds);
  options_ = new QButtonGroup(this);
  static const char *const captions[] = {"Text field", "Check box", "Combo box", "Drop down list", "Date field"};
  for (int i = 0; i < 5; ++i) {
    optFormField[i] = new QRadioButton(QLatin1String(captions[i]), kinds);
    optFormField[i]->setObjectName(QStringLiteral("optFormField_%1").arg(i));
    options_->addButton(optFormField[i], i);
    kindsBox->addWidget(optFormField[i]);
  }
  layout->addWidget(kinds);
  auto *current = new QGridLayout;
  current->addWidget(new QLabel(QStringLiteral("Current field:"), this), 0, 0);
  lblCurrentField = objectNamed(new QLabel(this), "lblCurrentField");
  current->addWidget(lblCurrentField, 0, 1);
  current->addWidget(new QLabel(QStringLiteral("Type:"), this), 1, 0);
  lblCurrentType = objectNamed(new QLabel(this), "lblCurrentType");
  lblCurrentType->setMinimumWidth(110);
  current->addWidget(lblCurrentType, 1, 1);
  layout->addLayout(current);
  auto *buttons = new QHBoxLayout;
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Insert field"), this), "cmdProceed");
  cmdEditField = objectNamed(new QPushButton(QStringLiteral("&Edit field"), this), "cmdEditField");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdCancel");
  for (QPushButton *b : {cmdProceed, cmdEditField, cmdCancel}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, &frmFormFields::cmdProceed_Click);
  connect(cmdEditField, &QPushButton::clicked, this, &frmFormFields::cmdEditField_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmFormFields::cmdCancel_Click);

  SetDialogStatus(0);
  optFormField[0]->setChecked(true);
  // The field under the caret decides what may be done.
  const int field = target_ ? target_->fieldAtInputPos() : 0;
  if (field > 0) {
    target_->setFieldCurrent(field);
    lblCurrentField->setText(QString::number(field));
    if (target_->fieldType() >= rtf::kFormCheckBox) {
      lblCurrentType->setText(typeWord(target_->fieldType()));
      cmdProceed->setEnabled(false);
    } else {
      cmdEditField->setEnabled(false);
      lblCurrentType->setText(QStringLiteral("(no edit)"));
      cmdProceed->setEnabled(false);
    }
  }
  if (QWidget *main = Host::current().mainWindow()) CentreFormOnScreen(this, main);
  ApplyWindowStyle(this);
}

void frmFormFields::showModal(TextControl *target, QWidget *parent) {
  frmFormFields w(target, parent);
  runModal(w);
}

void frmFormFields::cmdProceed_Click() {
  if (!target_) return;
  // The combo box is a drop-down list here: the text of one's own that a
  // combo box takes has no form in the files the text is kept in.
  static const int types[] = {rtf::kFormText, rtf::kFormCheckBox, rtf::kFormDropDown, rtf::kFormDropDown,
                              rtf::kFormDate};
  const int chosen = std::max(options_->checkedId(), 0);
  // The field, its kind and its data go back with one undo: a single undo
  // would otherwise leave a field of the form kind without its form.
  UndoStepRun undo(*target_);
  // The field goes in at the caret; selected words stay in the text.
  if (target_->selLength() > 0) target_->setSelLength(0);
  int id = 0;
  undo.edit([&] { id = target_->formFieldInsert(types[chosen]); });
  if (id) {
    target_->setDataChanged(true);
    SetDialogStatus(1);
  }
  accept();
}

void frmFormFields::cmdEditField_Click() {
  SetDialogStatus(2);
  accept();
}

void frmFormFields::cmdCancel_Click() { reject(); }

}  // namespace vh::scribe

#include "moc_form_fields_window.cpp"
