#include "common/viewer_dialogs/find_string_in_list.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/platform/system/object_names.h"

namespace vh {

frmFindStingInList::frmFindStingInList(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFindStingInList"));
  setWindowTitle(QStringLiteral("Find string in list"));
  txtStrToFind = objectNamed(new QLineEdit(this), "txtStrToFind");
  cmdSearch = objectNamed(new QPushButton(QStringLiteral("&Search"), this), "cmdSearch");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdSearch->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSearch);
  buttons->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtStrToFind);
  layout->addLayout(buttons);
  Host &h = Host::current();
  txtStrToFind->setText(h.value(QStringLiteral("ListSearchText")).toString());
  txtStrToFind->selectAll();
  h.DialogResult = 0;
  connect(cmdSearch, &QPushButton::clicked, this, &frmFindStingInList::Search);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  resize(360, sizeHint().height());
}

void frmFindStingInList::Search() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ListSearchText"), txtStrToFind->text());
  h.DialogResult = 1;
  accept();
}

void frmFindStingInList::showModal(QWidget *parent, const QString &title) {
  frmFindStingInList window(parent);
  if (!title.isEmpty()) window.setWindowTitle(title);
  runModal(window);
}

}  // namespace vh
