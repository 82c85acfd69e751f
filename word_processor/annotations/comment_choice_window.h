#pragma once
// frmCommentChoice, "Compose MS Word compatible comment": which of the
// comment tools to run.  It leaves DialogStatus 1 and the choice (0 a new
// Word comment, 1 the list of Word comments, 2 the custom comment editor,
// 3 the program's own comment markers), or DialogStatus 0 on Cancel.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QPushButton;
class QRadioButton;

namespace vh::scribe {

class frmCommentChoice : public QDialog, public ModalDriver<frmCommentChoice> {
 public:
  explicit frmCommentChoice(QWidget *parent = nullptr);
  // The choice (0 to 3), or -1 when cancelled.
  static int ask(QWidget *parent = nullptr);

  QRadioButton *optChoice[4] = {};
  QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
  void cmdOK_Click();
  int choice() const;
};

}  // namespace vh::scribe
