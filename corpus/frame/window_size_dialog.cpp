#include "corpus/frame/window_size_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "corpus/frame/main_window_layout.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
}  // namespace

WindowSizeDialog::WindowSizeDialog(int chosen, QWidget *parent) : QDialog(parent), chosen_(chosen) {
  setObjectName(QStringLiteral("frmWindowSize"));
  setWindowTitle(QStringLiteral("Set screen size"));
  setModal(true);
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->addItems(windowSizeEntries());
  List1->setCurrentRow(std::clamp(chosen, 0, List1->count() - 1));
  List1->installEventFilter(this);
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  connect(cmdOk, &QPushButton::clicked, this, &WindowSizeDialog::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    dialogResult_ = 0;
    reject();
  });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Accept(); });
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(List1);
  auto *row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(cmdOk);
  row->addWidget(cmdCancel);
  layout->addLayout(row);
  SharedWindowKeys::install(this, false);
}

void WindowSizeDialog::Accept() {
  chosen_ = List1->currentRow();
  dialogResult_ = 1;
  accept();
}

bool WindowSizeDialog::eventFilter(QObject *watched, QEvent *event) {
  if (watched == List1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void WindowSizeDialog::run() {
  dialogResult_ = 0;
  runModal(*this);
}

}  // namespace vh::corpus
