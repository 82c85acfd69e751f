#include "common/text_windows/make_table_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

QListWidget *countList(int last, QWidget *parent) {
  auto *list = new QListWidget(parent);
  // Two blanks before each count, as the lists always showed them.
  for (int n = 1; n <= last; ++n) list->addItem(QStringLiteral("  ") + QString::number(n));
  list->setCurrentRow(0);
  return list;
}

int chosenCount(const QListWidget *list) { return list->currentRow() < 0 ? 1 : list->currentRow() + 1; }

}  // namespace

frmMakeTable::frmMakeTable(TextControl &target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmMakeTable"));
  setWindowTitle(QStringLiteral("Make table"));
  setModal(true);
  lstRows = countList(24, this);
  lstRows->setObjectName(QStringLiteral("lstRows"));
  lstCols = countList(16, this);
  lstCols->setObjectName(QStringLiteral("lstCols"));
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdOk->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Rows"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Columns"), this), 0, 1);
  grid->addWidget(lstRows, 1, 0);
  grid->addWidget(lstCols, 1, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 2, 0, 1, 2);
  resize(300, 340);

  connect(cmdOk, &QPushButton::clicked, this, [this] { makeTable(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  // A double click on a count takes the choice as "&Ok" does.
  connect(lstRows, &QListWidget::itemDoubleClicked, this, [this] { makeTable(); });
  connect(lstCols, &QListWidget::itemDoubleClicked, this, [this] { makeTable(); });
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmMakeTable::makeTable() {
  inserted = target_.tableInsert(chosenCount(lstRows), chosenCount(lstCols));
  accept();
}

int frmMakeTable::showModal(TextControl &target, QWidget *parent) {
  frmMakeTable window(target, parent);
  runModal(window);
  return window.inserted;
}

}  // namespace vh
