#pragma once
// "Help text": the program's help file VH_Roster_Help.txt, read-only.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QPlainTextEdit;
class QPushButton;

namespace vh::roster {

class frmShowHelp : public QDialog, public ModalDriver<frmShowHelp> {
 public:
  // A missing help file is named in the cannot-locate box and the window
  // opens empty.
  frmShowHelp(const QString &helpPath, QWidget *parent = nullptr);
  static void showModal(const QString &helpPath, QWidget *parent = nullptr);

  QPlainTextEdit *hlpRTF_Text;
  QPushButton *cmdOK;
};

}  // namespace vh::roster
