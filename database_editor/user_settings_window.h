#pragma once
// frmClickOptions: the user settings of VH_Vault.  Every choice goes into
// the settings at once and, where the frame shows it, onto the frame; a
// cancelled dialog changes nothing.  frmCustomBrowser names the user's web
// browser.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vh::vault {

class VaultFrame;

class frmClickOptions : public QDialog, public ModalDriver<frmClickOptions> {
 public:
  explicit frmClickOptions(VaultFrame &frame);
  static void showModal(VaultFrame &frame);

  QRadioButton *optIndexCard, *optFullView;
  QPushButton *cmdLFColour, *cmdLFFont, *cmdMenuFont, *cmdButtonColour, *cmdDockstripFont, *cmdWallpaper,
      *cmdYourBrowser, *cmdClose;
  QLineEdit *txtWallpaper, *txtReturnPassword;
  QCheckBox *chkStretch;

  void SetListColour();
  void SetMenuFont();
  void SetButtonColour();
  void SetDockstripFont();
  void ChooseWallpaper();

 protected:
  void done(int result) override;

 private:
  VaultFrame &frame_;
  // The password is hashed once, when the window closes: a strong hash a
  // keystroke would hold the typing up.
  bool passwordEdited_ = false;
};

class frmCustomBrowser : public QDialog, public ModalDriver<frmCustomBrowser> {
 public:
  explicit frmCustomBrowser(VaultFrame &frame, QWidget *parent = nullptr);
  static void showModal(VaultFrame &frame, QWidget *parent = nullptr);

  QLabel *lblCustomBrowser;
  QPushButton *cmdGetBrowser, *cmdLoad, *cmdAccept, *cmdCancel;

  void GetBrowser();
  void Load();

 private:
  VaultFrame &frame_;
};

}  // namespace vh::vault
