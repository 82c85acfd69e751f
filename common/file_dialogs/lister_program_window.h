#pragma once
// frmListerProgram, "Set program and extension": the program that views
// the files of one extension from a file window ("&Set your viewer
// program").  The caller sets the host values "ListerProgram" and
// "ListerExtension" and reads them back after the window has closed: the
// program changes only through "&Set program" (the open dialog for
// programs; a cancel leaves it), the extension is kept upper-cased as it is
// typed.  The text tool's form is "Set customised program and extension",
// with "Only enter the letters" beside the extension; the browser's keeps
// the plain caption but shows the extension in capitals as the text tool's
// does and names it in the open dialog's title the same way.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QPushButton;

namespace vh {

enum class ListerForm { Plain, TextTool, Browser };

class frmListerProgram : public QDialog, public ModalDriver<frmListerProgram> {
 public:
  explicit frmListerProgram(QWidget *parent = nullptr, bool textTool = false);
  frmListerProgram(QWidget *parent, ListerForm form);
  static void showModal(QWidget *parent = nullptr, bool textTool = false);
  static void showModal(QWidget *parent, ListerForm form);

  QLineEdit *txtProgram = nullptr, *txtExtension = nullptr;
  QPushButton *cmdSetProgram = nullptr, *cmdOk = nullptr;

  void SetProgram();

 private:
  ListerForm form_ = ListerForm::Plain;
};

}  // namespace vh
