#pragma once
// frmGetPassword, "Enter  password": asks for the password of a protected
// file that a viewer is about to open.  The file's name and folder stand
// above the masked password box, which starts as "(password)", all of it
// selected, so that typing replaces it.  "&Proceed" (Enter) takes the box
// as it is; "&Cancel" takes nothing.  The password lives only in memory:
// it is handed to the caller and never written anywhere.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {

// "(password)", what the box holds before the user types.
inline const QString kPasswordPlaceholder = QStringLiteral("(password)");

// The name after the path's last separator ("\" or "/"), and the folder up
// to, not including, it.
QString passwordFileName(const QString &path);
QString passwordFileFolder(const QString &path);

class frmGetPassword : public QDialog, public ModalDriver<frmGetPassword> {
 public:
  explicit frmGetPassword(const QString &file, QWidget *parent = nullptr);
  // The password typed, empty when the window was cancelled.
  static QString ask(const QString &file, QWidget *parent = nullptr);

  QLineEdit *txtFileName, *txtPath, *txtGetPassword;
  QLabel *lblGetSet;
  QPushButton *cmdProceed, *cmdExit;

  void Proceed();
  void Cancel();
  const QString &typedPassword() const { return typed_; }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QString typed_;
};

}  // namespace vh
