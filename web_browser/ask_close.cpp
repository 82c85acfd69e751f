#include "web_browser/ask_close.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"

namespace vh::roamer {

frmAskClose::frmAskClose(const QString &title, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAskClose"));
  setWindowTitle(QStringLiteral("Close this tab?"));
  txtWindow = new QLineEdit(title, this);
  txtWindow->setObjectName(QStringLiteral("txtWindow"));
  txtWindow->setFrame(false);
  txtWindow->setReadOnly(true);
  txtWindow->setCursorPosition(0);
  cmdYes = new QPushButton(QStringLiteral("&Yes"), this);
  cmdYes->setObjectName(QStringLiteral("cmdYes"));
  cmdYes->setDefault(true);
  cmdNo = new QPushButton(QStringLiteral("&No"), this);
  cmdNo->setObjectName(QStringLiteral("cmdNo"));
  cmdNo->setAutoDefault(false);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdYes);
  buttons->addWidget(cmdNo);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtWindow);
  layout->addLayout(buttons);
  connect(cmdYes, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 1;
    accept();
  });
  connect(cmdNo, &QPushButton::clicked, this, &QDialog::reject);
  ApplyUserFontToControls(this, 0, UserFontReach::KeepTextBoxes);
  resize(std::max(sizeHint().width(), 360), sizeHint().height());
  // Across the middle of the main window, in its upper quarter.
  if (parent) {
    const QRect inner = parent->geometry();
    move(inner.left() + (inner.width() - width()) / 2, std::max(inner.top() + inner.height() / 4 - height(), 0));
  }
  Host::current().DialogResult = 0;
}

void frmAskClose::showModal(const QString &title, QWidget *parent) {
  frmAskClose window(title, parent);
  runModal(window);
}

}  // namespace vh::roamer
