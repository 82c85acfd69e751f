#include "common/table_files/table_grid_dialogs.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"

namespace vh {

frmTxtDbColName::frmTxtDbColName(const QString &oldName, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTxtDbColName"));
  setWindowTitle(QStringLiteral("Name of column"));
  auto *frame = new QGroupBox(QStringLiteral(" Alter name of current column "), this);
  lblOldName = objectNamed(new QLabel(oldName, frame), "lblOldName");
  lblOldName->setStyleSheet(QStringLiteral("background: #d4d4d4; padding: 2px"));
  lblOldName->setMinimumWidth(220);
  txtNewColumnName = objectNamed(new QLineEdit(oldName, frame), "txtNewColumnName");
  auto *grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QStringLiteral("Old name"), frame), 0, 0);
  grid->addWidget(lblOldName, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("New name"), frame), 1, 0);
  grid->addWidget(txtNewColumnName, 1, 1);
  cmdColAccept = objectNamed(new QPushButton(QStringLiteral("A&ccept"), this), "cmdColAccept");
  cmdColReject = objectNamed(new QPushButton(QStringLiteral("Re&ject"), this), "cmdColReject");
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdColAccept);
  buttons->addWidget(cmdColReject);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  connect(cmdColAccept, &QPushButton::clicked, this, [this] { cmdColAccept_Click(); });
  connect(cmdColReject, &QPushButton::clicked, this, [this] { cmdColReject_Click(); });
  txtNewColumnName->installEventFilter(this);
  txtNewColumnName->selectAll();
}

frmTxtDbColName::Result frmTxtDbColName::ask(const QString &oldName, QWidget *parent) {
  frmTxtDbColName window(oldName, parent);
  runModal(window);
  return window.result;
}

void frmTxtDbColName::cmdColAccept_Click() {
  result = {1, txtNewColumnName->text(), txtNewColumnName->cursorPosition() + 1};
  accept();
}

void frmTxtDbColName::cmdColReject_Click() { reject(); }

bool frmTxtDbColName::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtNewColumnName && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
      cmdColReject_Click();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cmdColAccept_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

QString addRowsEntry(int count) { return QString::number(count).rightJustified(3, QLatin1Char(' ')); }

frmTxtDbAddRows::frmTxtDbAddRows(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTxtDbAddRows"));
  setWindowTitle(QStringLiteral("Add rows"));
  auto *frame = new QGroupBox(QStringLiteral(" Add rows to text database "), this);
  List1 = objectNamed(new QListWidget(frame), "List1");
  for (int n = 1; n <= 12; ++n) List1->addItem(addRowsEntry(n));
  List1->setCurrentRow(1);
  auto *inner = new QVBoxLayout(frame);
  inner->addWidget(new QLabel(QStringLiteral("Rows to add"), frame));
  inner->addWidget(List1);
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdProceed->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { cmdProceed_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

int frmTxtDbAddRows::ask(QWidget *parent) {
  frmTxtDbAddRows window(parent);
  runModal(window);
  return window.status;
}

void frmTxtDbAddRows::cmdProceed_Click() {
  const QListWidgetItem *item = List1->currentItem();
  status = item ? item->text().trimmed().toInt() : 0;
  accept();
}

}  // namespace vh
