#pragma once
// frmRowHeight: the height of the field list's rows.  The box List1 offers
// the usual heights and takes a typed one; "&Proceed", Enter or a double
// click in the box,
// keeps it in "FieldList.RowHeight" (a whole number, rounded) and sets
// DialogResult 1; "&Cancel" and Escape set 0 and keep nothing.  A text that
// is not a positive number of 1 to 32767 is refused with a message, the
// window stays and the height kept before stays.  "Use Auto Row Height"
// keeps its tick in "FieldList.AutoRowHeight" at each click (1: rows fit
// their contents, read when the list is built again).

#include <QDialog>
#include <QString>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace vh {

// The heights the box offers, in this order.
inline constexpr int kOfferedRowHeights[] = {12, 16, 18, 24, 32, 40, 48, 56, 64, 72, 84,
                                             96, 108, 120, 132, 144, 160, 180, 200, 240, 280, 360};
// A typed row height, rounded to a whole number; nullopt for anything but a
// number that rounds to 1 to 32767.
std::optional<int> typedRowHeight(const QString &typed);

class frmRowHeight : public QDialog, public ModalDriver<frmRowHeight> {
 public:
  explicit frmRowHeight(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  void cmdProceed_Click();
  void cmdCancel_Click();
  void chkUseAutoRowHeight_Click();

  QComboBox *List1 = nullptr;
  QCheckBox *chkUseAutoRowHeight = nullptr;
  QPushButton *cmdProceed = nullptr, *cmdCancel = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
};

}  // namespace vh
