#include "web_browser/drop_down_editor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/units.h"
#include "web_browser/address_list.h"

namespace vh::roamer {

frmDropDown::frmDropDown(QComboBox &target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmDropDown"));
  auto *grid = new QGridLayout(this);
  auto *label = new QLabel(
      QStringLiteral("Check items which are to remain in the drop down list (unchecked items are deleted)"), this);
  QFont labelFont(QStringLiteral("Tahoma"));
  labelFont.setPointSizeF(10.5);
  label->setFont(labelFont);
  label->setWordWrap(true);
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
  cmdProceed->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdSelectAll = new QPushButton(this);
  cmdSelectAll->setObjectName(QStringLiteral("cmdSelectAll"));
  cmdSelectAll->setToolTip(QStringLiteral("Select all items"));
  cmdSelectAll->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  cmdDeselectAll = new QPushButton(this);
  cmdDeselectAll->setObjectName(QStringLiteral("cmdDeselectAll"));
  cmdDeselectAll->setToolTip(QStringLiteral("Deselect all items"));
  cmdDeselectAll->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
  grid->addWidget(label, 0, 0, 1, 5);
  grid->addWidget(List1, 1, 0, 1, 5);
  grid->addWidget(cmdProceed, 2, 0);
  grid->addWidget(cmdCancel, 2, 1);
  grid->setColumnStretch(2, 1);
  grid->addWidget(cmdSelectAll, 2, 3);
  grid->addWidget(cmdDeselectAll, 2, 4);
  connect(cmdProceed, &QPushButton::clicked, this, &frmDropDown::Proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] { tickAll(true); });
  connect(cmdDeselectAll, &QPushButton::clicked, this, [this] { tickAll(false); });
  ApplyUserFontToControls(this, 0, UserFontReach::KeepTextBoxes);
  for (int i = 0; i < target.count(); ++i) {
    auto *item = new QListWidgetItem(QStringLiteral("    ") + target.itemText(i), List1);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  if (List1->count() > 0) List1->setCurrentRow(0);
  setWindowTitle(QString::number(target.count()) + QStringLiteral(" items in drop down list"));
  // A dialog of fixed size: at least the designed 10260 x 6195 twips, more
  // where the user's control font needs it.
  setFixedSize(sizeHint().expandedTo(QSize(twipsToPixels(10260), twipsToPixels(6195))));
  Host::current().DialogResult = 0;
}

void frmDropDown::showModal(QComboBox &target, QWidget *parent) {
  frmDropDown window(target, parent);
  runModal(window);
}

void frmDropDown::tickAll(bool ticked) {
  for (int i = 0; i < List1->count(); ++i) List1->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void frmDropDown::Proceed() {
  const QString shown = target_.currentText();
  target_.clear();
  for (int i = 0; i < List1->count(); ++i) {
    if (List1->item(i)->checkState() != Qt::Checked) continue;
    // Trimmed, an entry may no longer be one the list file gives back.
    const QString entry = List1->item(i)->text().trimmed();
    if (listableAddress(entry)) target_.addItem(entry);
  }
  target_.setEditText(shown);
  accept();
}

void frmDropDown::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  List1->setFocus();
}

}  // namespace vh::roamer
