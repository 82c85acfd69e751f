#pragma once
// frmNewPage, "Starting a new page": asks for the address "&Blank page"
// opens, the start-up website proposed.  The caller reads DialogResult (1
// for "&Proceed") and then NewPageAddress: "about:blank" for blanks alone,
// else the text as typed.

#include <QDialog>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QPushButton;

namespace vh::roamer {

class frmNewPage : public QDialog, public ModalDriver<frmNewPage> {
public:
  frmNewPage(const QString &proposed, QWidget *parent = nullptr);
  // The address to open, or nothing when the user cancelled.
  static std::optional<QString> ask(const QString &proposed,
                                    QWidget *parent = nullptr);

  QLineEdit *txtAutoStartPage;
  QPushButton *cmdProceed, *cmdCancel;

  void Proceed();
};

} // namespace vh::roamer
