#pragma once
// The format of the date and time stamps on files: host values
// "DateStampFormat" (0 "mm/dd/yy", 1 "dd.mm.yy") and "TimeStampFormat"
// (0 "AM/PM", 1 "24 hour").  Ok, or Esc on it, stores the choice; the close
// box does not.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;

namespace vh {

class frmSetType : public QDialog, public ModalDriver<frmSetType> {
 public:
  explicit frmSetType(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QListWidget *lstDateType, *lstTimeType;
  QPushButton *cmdOk;

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void store();
};

}  // namespace vh
