#pragma once
// frmToC_Word, "Make Table of Contents": the text control's own table of
// contents at the top or the bottom of the text (settings line 1167), or
// the program's table of contents window.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QPushButton;
class QRadioButton;

namespace vh::scribe {

class frmToC_Word : public QDialog, public ModalDriver<frmToC_Word> {
 public:
  explicit frmToC_Word(QWidget *parent = nullptr);
  // DialogStatus afterwards: 0 cancelled, 1 the text control's table, 999
  // the program's own.
  static void showModal(QWidget *parent = nullptr);

  QRadioButton *Option1, *Option2;
  QPushButton *cmdProceed, *cmdScribeToC, *cmdCancel, *cmdHelp;
};

}  // namespace vh::scribe
