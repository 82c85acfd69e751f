#pragma once
// frmStartupOptions: which list window VH_Shelver opens by itself at its
// start (settings line 735).  A choice takes effect at once; Cancel puts
// back the value the window opened with, closing by the title bar keeps
// the last one clicked.

#include <QDialog>
#include <array>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace vh::shelver {

class ShelverSettings;

class frmStartupOptions : public QDialog, public ModalDriver<frmStartupOptions> {
 public:
  frmStartupOptions(ShelverSettings &settings, QWidget *parent = nullptr);
  static void showModal(ShelverSettings &settings, QWidget *parent = nullptr);

  QLabel *Label1;
  std::array<QRadioButton *, 5> Option1{};
  QPushButton *cmdAccept, *cmdCancel;

  void Accept();
  void Cancel();

 private:
  ShelverSettings &settings_;
  qint64 opened_ = 0;
};

}  // namespace vh::shelver
