#include "common/text_windows/interrupt_notice.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

frmInterrupt::frmInterrupt(QWidget *parent, const QString &text) : QDialog(parent) {
  setObjectName(QStringLiteral("frmInterrupt"));
  setWindowTitle(QStringLiteral("Notification"));
  setFixedSize(twipsToPixels(kInterruptWidthTwips), twipsToPixels(kInterruptHeightTwips));
  // The stopped work may have left the hourglass on; its stop request is
  // answered.
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  Host::current().setValue(QStringLiteral("BreakKey"), 0);

  auto *icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  lblMessage = objectNamed(new QLabel(text, this), "lblMessage");
  QFont font(QStringLiteral("Segoe UI"));
  font.setPointSize(12);
  lblMessage->setFont(font);
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdOk->setDefault(true);

  lblFinds = objectNamed(new QLabel(this), "lblFinds");
  lblFinds->hide();
  auto *texts = new QVBoxLayout;
  texts->addWidget(lblMessage);
  texts->addWidget(lblFinds);
  auto *row = new QHBoxLayout;
  row->addWidget(icon);
  row->addLayout(texts, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  ApplyWindowStyle(this);
}

void frmInterrupt::showNotice(QWidget *parent, const QString &text) {
  frmInterrupt window(parent ? parent : Host::current().mainWindow(), text);
  runModal(window);
}

}  // namespace vh

#include "moc_interrupt_notice.cpp"
