#include "web_browser/login_dialog.h"

#include <QAuthenticator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"

namespace vh::roamer {

frmLogin::frmLogin(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmLogin"));
  setWindowTitle(QStringLiteral("Login"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  txtUserName = new QLineEdit(this);
  txtUserName->setObjectName(QStringLiteral("txtUserName"));
  txtPassword = new QLineEdit(this);
  txtPassword->setObjectName(QStringLiteral("txtPassword"));
  // A star for every typed character, whatever the style would draw; the
  // sheet must be in place before the echo mode reads the character.
  txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  txtPassword->setEchoMode(QLineEdit::Password);
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto *userLabel = new QLabel(QStringLiteral("&User Name:"), this);
  userLabel->setBuddy(txtUserName);
  auto *passwordLabel = new QLabel(QStringLiteral("&Password:"), this);
  passwordLabel->setBuddy(txtPassword);
  auto *form = new QFormLayout;
  form->addRow(userLabel, txtUserName);
  form->addRow(passwordLabel, txtPassword);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  txtUserName->setMinimumWidth(260);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    LoginSucceeded = true;
    accept();
  });
  // Esc and the close box come here too.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(this, &QDialog::rejected, this, [this] { LoginSucceeded = false; });
  ApplyUserFontToControls(this, 0, UserFontReach::KeepTextBoxes);
  setFixedSize(sizeHint());
}

void AnswerAuthentication(QAuthenticator *authenticator, QWidget *parent) {
  frmLogin dialog(parent);
  frmLogin::run(dialog);
  if (!dialog.LoginSucceeded) {
    *authenticator = QAuthenticator();
    return;
  }
  authenticator->setUser(dialog.txtUserName->text());
  authenticator->setPassword(dialog.txtPassword->text());
}

}  // namespace vh::roamer
