#pragma once
// frmSettings, "Settings": the deadlines, addresses and website list files
// and the webmail address.  The three picture buttons and the webmail box
// change the settings at once; "&Ok" also takes what was typed into the
// three file boxes.  Nothing is written to disk here.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "common/platform/system/positional_settings.h"

class QLineEdit;
class QPushButton;

namespace vh::dockstrip {

class frmSettings : public QDialog, public ModalDriver<frmSettings> {
 public:
  frmSettings(PositionalSettings &settings, QWidget *parent = nullptr);
  static void showModal(PositionalSettings &settings, QWidget *parent = nullptr);

  QLineEdit *txtAddressFile, *txtDeadlinesFile, *txtWebLinksList, *txtWebInterfaceURL;
  QPushButton *cmdAddress, *cmdDeadlines, *cmdWebList, *cmdOk;

  void cmdOk_Click();

 private:
  void choose(int line, QLineEdit *box, const QString &title, const QString &filter);
  PositionalSettings &settings_;
};

}  // namespace vh::dockstrip
