#include "web_browser/new_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"

namespace vh::roamer {

frmNewPage::frmNewPage(const QString &proposed, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmNewPage"));
  setWindowTitle(QStringLiteral("Starting a new page"));
  txtAutoStartPage = new QLineEdit(proposed, this);
  txtAutoStartPage->setObjectName(QStringLiteral("txtAutoStartPage"));
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
  cmdProceed->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setAutoDefault(false);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QStringLiteral("Navigate to this website"), this));
  layout->addWidget(txtAutoStartPage);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, &frmNewPage::Proceed);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 0;
    reject();
  });
  ApplyUserFontToControls(this, 0, UserFontReach::KeepTextBoxes);
  resize(std::max(sizeHint().width(), 480), sizeHint().height());
  CentreFormOnScreen(this, parent);
  Host::current().DialogResult = 0;
}

void frmNewPage::Proceed() {
  // Blanks alone give the empty page; an address keeps its blanks.
  const QString typed = txtAutoStartPage->text();
  Host::current().setValue(
      QStringLiteral("NewPageAddress"),
      typed.trimmed().isEmpty() ? QStringLiteral("about:blank") : typed);
  Host::current().DialogResult = 1;
  accept();
}

std::optional<QString> frmNewPage::ask(const QString &proposed,
                                       QWidget *parent) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("NewPageAddress"), QString());
  frmNewPage window(proposed, parent);
  runModal(window);
  if (host.DialogResult != 1)
    return std::nullopt;
  return host.value(QStringLiteral("NewPageAddress")).toString();
}

} // namespace vh::roamer
