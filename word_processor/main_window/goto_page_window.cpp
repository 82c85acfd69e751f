#include "word_processor/main_window/goto_page_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
// The text entered last, offered again for the rest of the run.
QString &lastEntry() {
  static QString text;
  return text;
}
}  // namespace

frmGotoPage::frmGotoPage(int currentPage, int pages, QWidget *parent)
    : QDialog(parent), pages_(std::max(1, pages)), chosen_(currentPage) {
  setObjectName(QStringLiteral("frmGotoPage"));
  setWindowTitle(QStringLiteral("Goto page"));
  lblRange = new QLabel(QStringLiteral("Enter a value between 1 and %1").arg(pages_), this);
  lblCurrent = new QLabel(QStringLiteral("Current page: %1").arg(currentPage), this);
  txtNumber = new QLineEdit(lastEntry(), this);
  txtNumber->setObjectName(QStringLiteral("txtNumber"));
  cmdGoto = new QPushButton(QStringLiteral("&Goto page"), this);
  cmdGoto->setObjectName(QStringLiteral("cmdGoto"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdPageList = new QPushButton(QStringLiteral("Show page list on right"), this);
  cmdPageList->setObjectName(QStringLiteral("cmdPageList"));
  auto *grid = new QGridLayout(this);
  grid->addWidget(lblRange, 0, 0, 1, 2);
  grid->addWidget(lblCurrent, 1, 0, 1, 2);
  grid->addWidget(txtNumber, 2, 0, 1, 2);
  grid->addWidget(cmdGoto, 3, 0);
  grid->addWidget(cmdCancel, 3, 1);
  grid->addWidget(cmdPageList, 4, 0, 1, 2);
  connect(cmdGoto, &QPushButton::clicked, this, [this] { cmdGoto_Click(); });
  // Enter in the box is "&Goto page" once: the box passes the key on to
  // the window, whose default button would take it a second time.
  connect(txtNumber, &QLineEdit::returnPressed, this, [this] { cmdGoto_Click(); });
  for (QPushButton *b : {cmdGoto, cmdCancel, cmdPageList}) b->setAutoDefault(false);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    SetDialogStatus(0);
    reject();
  });
  connect(cmdPageList, &QPushButton::clicked, this, [this] {
    SetDialogStatus(99);
    accept();
  });
  txtNumber->selectAll();
  txtNumber->setFocus();
  ApplyWindowStyle(this);
}

void frmGotoPage::cmdGoto_Click() {
  bool ok = false;
  const double v = txtNumber->text().trimmed().toDouble(&ok);
  if (!ok || !(v >= 1) || v > pages_) {
    msgBox(QStringLiteral("Enter a valid number between 1 and ") + QString::number(pages_), mb::OkOnly | mb::Exclamation);
    txtNumber->setFocus();
    return;
  }
  chosen_ = std::clamp(int(std::lround(v)), 1, pages_);
  lastEntry() = txtNumber->text();
  SetDialogStatus(1);
  accept();
}

int frmGotoPage::showModal(int currentPage, int pages, QWidget *parent) {
  SetDialogStatus(0);
  frmGotoPage window(currentPage, pages, parent);
  runModal(window);
  return window.chosenPage();
}

}  // namespace vh::scribe
