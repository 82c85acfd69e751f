#include "common/file_dialogs/stamp_format_chooser.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"

namespace vh {
namespace {
const QString kDate = QStringLiteral("DateStampFormat");
const QString kTime = QStringLiteral("TimeStampFormat");

void selectRow(QListWidget *list, int row) {
  if (row >= 0 && row < list->count()) list->setCurrentRow(row);
}
}  // namespace

frmSetType::frmSetType(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSetType"));
  setWindowTitle(QStringLiteral("Format for Date/Time stamp on files"));
  lstDateType = new QListWidget(this);
  lstDateType->addItems({QStringLiteral("mm/dd/yy"), QStringLiteral("dd.mm.yy")});
  lstTimeType = new QListWidget(this);
  lstTimeType->addItems({QStringLiteral("AM/PM"), QStringLiteral("24 hour")});
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);

  auto *lists = new QHBoxLayout;
  lists->addWidget(lstDateType);
  lists->addWidget(lstTimeType);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addWidget(cmdOk, 0, Qt::AlignRight);
  connect(cmdOk, &QPushButton::clicked, this, [this] { store(); });

  const Host &host = Host::current();
  selectRow(lstDateType, host.value(kDate, 0).toInt());
  selectRow(lstTimeType, host.value(kTime, 0).toInt());
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmSetType::showModal(QWidget *parent) {
  frmSetType box(parent);
  runModal(box);
}

void frmSetType::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && focusWidget() == cmdOk) {
    store();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmSetType::store() {
  Host &host = Host::current();
  if (lstDateType->currentRow() >= 0) host.setValue(kDate, lstDateType->currentRow());
  if (lstTimeType->currentRow() >= 0) host.setValue(kTime, lstTimeType->currentRow());
  accept();
}

}  // namespace vh
