#pragma once
// frmCalculator, "Calculator": a four-function pad whose results carry on
// from one operator to the next; "&Copy to text" hands the readout to the
// document and closes.  Esc closes, Enter copies.

#include <QDialog>
#include <QList>
#include <functional>

#include "common/format_dialogs/calculation.h"
#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh::pagewright {

class frmCalculator : public QDialog, public ModalDriver<frmCalculator> {
 public:
  using CopyTarget = std::function<void(const QString &readout)>;
  explicit frmCalculator(CopyTarget copyToText, QWidget *parent = nullptr);
  static void showModal(CopyTarget copyToText, QWidget *parent = nullptr);

  QLabel *Readout;
  QList<QPushButton *> Number, Operator;  // "0".."9"; "+", "-", "x", "/", "="
  QPushButton *Decimal, *Percent, *Cancel, *CancelEntry, *cmdCopy, *cmdLeave;

  void CopyReadoutToText();
  const CalcPad &pad() const { return pad_; }

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void show_();
  void centre();
  CalcPad pad_{2, CalcPad::Flavour::Chain};
  CopyTarget copyToText_;
};

}  // namespace vh::pagewright
