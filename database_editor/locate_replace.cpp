#include "database_editor/locate_replace.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh::vault {

ReplaceParameters &replaceParameters() {
  static ReplaceParameters p;
  return p;
}

frmGlobalReplace::frmGlobalReplace(const QStringList &fieldNames, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGlobalReplace"));
  setWindowTitle(QStringLiteral("Find and replace"));
  const ReplaceParameters &p = replaceParameters();
  auto *frame = new QGroupBox(QStringLiteral("Specify info for find && replace"), this);
  lstSearchFields = objectNamed(new QListWidget(frame), "lstSearchFields");
  lstSearchFields->addItems(fieldNames);
  txtFieldForSearch = objectNamed(new QLineEdit(p.fieldForSearch, frame), "txtFieldForSearch");
  txtSearchString = objectNamed(new QLineEdit(p.searchString, frame), "txtSearchString");
  txtReplace = objectNamed(new QLineEdit(p.replaceString, frame), "txtReplace");
  chkSearchAllFields = objectNamed(new QCheckBox(QStringLiteral("Search all fields of database"), frame), "chkSearchAllFields");
  chkCaseSensitive = objectNamed(new QCheckBox(QStringLiteral("Case sensitive search"), frame), "chkCaseSensitive");
  chkConfirmReplace = objectNamed(new QCheckBox(QStringLiteral("Confirm replacements"), frame), "chkConfirmReplace");
  chkAlwaysReplace = objectNamed(new QCheckBox(QStringLiteral("Always insert replace string"), frame), "chkAlwaysReplace");
  chkSearchAllFields->setChecked(p.allFields);
  chkCaseSensitive->setChecked(p.caseSensitive);
  chkConfirmReplace->setChecked(p.confirm);
  chkAlwaysReplace->setChecked(p.alwaysInsert);
  cmdStartSearch = objectNamed(new QPushButton(QStringLiteral("&Start replace procedure"), this), "cmdStartSearch");
  cmdCancelSearch = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancelSearch");
  auto *inner = new QHBoxLayout(frame);
  auto *fields = new QVBoxLayout;
  fields->addWidget(new QLabel(QStringLiteral("Fields of database"), frame));
  fields->addWidget(lstSearchFields, 1);
  inner->addLayout(fields, 1);
  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("Field for search"), txtFieldForSearch);
  form->addRow(QStringLiteral("Enter string for search"), txtSearchString);
  form->addRow(QStringLiteral("Enter string to replace with"), txtReplace);
  for (QCheckBox *c : {chkSearchAllFields, chkCaseSensitive, chkConfirmReplace, chkAlwaysReplace}) form->addRow(c);
  inner->addLayout(form, 2);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdStartSearch);
  buttons->addWidget(cmdCancelSearch);
  layout->addLayout(buttons);
  resize(std::max(sizeHint().width(), twipsToPixels(8000)), std::max(sizeHint().height(), twipsToPixels(4200)));
  connect(lstSearchFields, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { txtFieldForSearch->setText(item->text()); });
  connect(cmdStartSearch, &QPushButton::clicked, this, &frmGlobalReplace::StartSearch);
  connect(cmdCancelSearch, &QPushButton::clicked, this, [this] {
    replaceParameters().DialogResult = 0;
    reject();
  });
}

void frmGlobalReplace::showModal(const QStringList &fieldNames, QWidget *parent) {
  frmGlobalReplace dialog(fieldNames, parent);
  runModal(dialog);
}

void frmGlobalReplace::StartSearch() {
  const bool always = chkAlwaysReplace->isChecked();
  if (always && chkSearchAllFields->isChecked()) {
    QApplication::beep();
    msgBox(QStringLiteral("Automatic insertion cannot be applied to all fields !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  // An empty search string would be found everywhere and nowhere.
  if (!always && txtSearchString->text().isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("Please enter a string for search."), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (always) {
    QApplication::beep();
    if (msgBox(QStringLiteral("Are you sure you wish to use automatic insertion of new field contents ?"),
               mb::YesNo | mb::Information | mb::DefaultButton2) != mb::Yes)
      return;
  }
  ReplaceParameters &p = replaceParameters();
  p.fieldForSearch = txtFieldForSearch->text();
  p.searchString = txtSearchString->text();
  p.replaceString = txtReplace->text();
  p.allFields = chkSearchAllFields->isChecked();
  p.caseSensitive = chkCaseSensitive->isChecked();
  p.confirm = chkConfirmReplace->isChecked();
  p.alwaysInsert = always;
  p.DialogResult = 1;
  accept();
}

}  // namespace vh::vault
