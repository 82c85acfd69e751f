#pragma once
// The month calendar that the programs show from their menus: a month with
// lists of months and years to go to; it returns nothing.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCalendarWidget;
class QComboBox;
class QSpinBox;
class QPushButton;

namespace vh {

class frmMonthCalendar : public QDialog, public ModalDriver<frmMonthCalendar> {
 public:
  explicit frmMonthCalendar(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QCalendarWidget *calendar = nullptr;
  QComboBox *cboMonth = nullptr;
  QSpinBox *spnYear = nullptr;
  QPushButton *cmdClose = nullptr;
};

}  // namespace vh
