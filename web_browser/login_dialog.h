#pragma once
// frmLogin, "Login": a site's request for a user name and a password while
// a tab loads a page.  The texts go to the page engine as typed and are
// neither kept nor logged: each request makes a fresh dialog.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QAuthenticator;
class QLineEdit;
class QPushButton;

namespace vh::roamer {

class frmLogin : public QDialog, public ModalDriver<frmLogin> {
 public:
  explicit frmLogin(QWidget *parent = nullptr);
  static void run(frmLogin &dialog) { runModal(dialog); }

  QLineEdit *txtUserName, *txtPassword;
  QPushButton *cmdOK, *cmdCancel;
  // True after OK only; a close in any other way refuses the request.
  bool LoginSucceeded = false;
};

// Asks for the sign-in of a request; a refusal leaves the authenticator
// null, which the engine takes as cancelled.
void AnswerAuthentication(QAuthenticator *authenticator, QWidget *parent);

}  // namespace vh::roamer
