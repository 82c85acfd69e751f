#include "common/text_windows/item_editor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/widgets/elided_label.h"

namespace vh {

frmEnterText::frmEnterText(QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Edit item content"));
  // A long entry (a deep folder) gives way in its middle rather than
  // widening the window past the screen.
  lblEditOld = new ElidedLabel(QString(), this);
  lblEditOld->setTextInteractionFlags(Qt::TextSelectableByMouse);
  txtEditNew = new QLineEdit(this);
  cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
  cmdReject = new QPushButton(QStringLiteral("&Reject"), this);
  cmdAccept->setAutoDefault(false);
  cmdReject->setAutoDefault(false);

  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Old"), this), 0, 0);
  grid->addWidget(lblEditOld, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("New"), this), 1, 0);
  grid->addWidget(txtEditNew, 1, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdReject);
  grid->addLayout(buttons, 2, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  connect(cmdAccept, &QPushButton::clicked, this, [this] { acceptItem(); });
  connect(cmdReject, &QPushButton::clicked, this, &QDialog::reject);
  txtEditNew->installEventFilter(this);

  Host &host = Host::current();
  txtEditNew->setText(host.value(QStringLiteral("EditItemText")).toString());
  lblEditOld->setText(host.value(QStringLiteral("EditItemOld")).toString());
  host.setValue(QStringLiteral("EditItemAccepted"), 0);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  txtEditNew->setFocus();
}

void frmEnterText::showModal(QWidget *parent) {
  frmEnterText box(parent);
  runModal(box);
}

bool frmEnterText::eventFilter(QObject *watched, QEvent *event) {
  // Enter and Esc belong to the field: they reach no other control.
  if (watched == txtEditNew && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      acceptItem();
      return true;
    }
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmEnterText::acceptItem() {
  Host::current().setValue(QStringLiteral("EditItemText"), txtEditNew->text());
  Host::current().setValue(QStringLiteral("EditItemAccepted"), 1);
  accept();
}

}  // namespace vh
