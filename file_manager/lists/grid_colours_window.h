#pragma once
// frmColoursForGrid: the even and odd row colours of the sets-of-files
// grid (settings lines 430, 431) and whether both rows take the even one
// (line 432).  A choice is kept in the settings at once; "&Apply" asks the
// grid to take them (DialogResult 1), "&Close" puts back the colours and
// the flag the dialog opened with.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace vh::shelver {

class ShelverSettings;

namespace grid_colours_line {
inline constexpr int Even = 430, Odd = 431, Same = 432;
}

class frmColoursForGrid : public QDialog, public ModalDriver<frmColoursForGrid> {
 public:
  explicit frmColoursForGrid(ShelverSettings &settings, QWidget *parent = nullptr);
  // Modally; true after "&Apply".
  static bool ask(ShelverSettings &settings, QWidget *parent);

  void ChooseEven();
  void ChooseOdd();

  QPushButton *cmdColourEven, *cmdColourOdd, *cmdApply, *cmdClose;
  QLabel *lblGridColourEven, *lblGridColourOdd;
  QCheckBox *chkEvenOddColourSame;

 protected:
  void done(int r) override;

 private:
  void showColours();
  void choose(int line);
  ShelverSettings &settings_;
  qint64 openedEven_, openedOdd_, openedSame_;
};

}  // namespace vh::shelver
