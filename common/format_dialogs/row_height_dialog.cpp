#include "common/format_dialogs/row_height_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"

namespace vh {

namespace {
constexpr int kDefaultRowHeight = 24;
constexpr int kLowestRow = 8, kHighestRow = 400;
}  // namespace

frmRowHeight::frmRowHeight(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmRowHeight"));
  setWindowTitle(QStringLiteral("Row height"));
  Host &host = Host::current();
  auto *layout = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  txtRowHeight = objectNamed(new QSpinBox(this), "txtRowHeight");
  txtRowHeight->setRange(kLowestRow, kHighestRow);
  const int kept = host.keptValue(QStringLiteral("FieldList.RowHeight"), 0).toInt();
  // A height never chosen (or one out of reach) starts at the usual rows.
  txtRowHeight->setValue(kept >= kLowestRow && kept <= kHighestRow ? kept : kDefaultRowHeight);
  form->addRow(QStringLiteral("Row height"), txtRowHeight);
  layout->addLayout(form);
  chkUseAutoRowHeight = objectNamed(new QCheckBox(QStringLiteral("Use Auto Row Height"), this), "chkUseAutoRowHeight");
  chkUseAutoRowHeight->setChecked(host.keptValue(QStringLiteral("FieldList.AutoRowHeight"), 0).toInt() == 1);
  layout->addWidget(chkUseAutoRowHeight);
  auto *buttons = new QHBoxLayout;
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdProceed->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(this, &QDialog::rejected, this, [] { Host::current().DialogResult = 0; });
  host.DialogResult = 0;
  ApplyWindowStyle(this);
}

void frmRowHeight::showModal(QWidget *parent) {
  frmRowHeight w(parent);
  runModal(w);
}

void frmRowHeight::cmdProceed_Click() {
  Host &host = Host::current();
  txtRowHeight->interpretText();
  host.keepValue(QStringLiteral("FieldList.RowHeight"), txtRowHeight->value());
  host.keepValue(QStringLiteral("FieldList.AutoRowHeight"), chkUseAutoRowHeight->isChecked() ? 1 : 0);
  host.DialogResult = 1;
  accept();
}

void frmRowHeight::cmdCancel_Click() {
  Host::current().DialogResult = 0;
  reject();
}

}  // namespace vh
