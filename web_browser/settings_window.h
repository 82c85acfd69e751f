#pragma once
// frmSettings: the browser's everyday settings, edited in memory (the file
// is written at exit).  "&Ok" stores the boxes; the close box drops them.
// The control font, the menu font and the button colour take effect at
// once.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vh::roamer {

class frmMDIParent;

class frmSettings : public QDialog, public ModalDriver<frmSettings> {
 public:
  explicit frmSettings(frmMDIParent &frame);
  static void showModal(frmMDIParent &frame);

  QLineEdit *txtAutoStartPage, *txtYourHomepage, *txtYourFAvourite, *txtDefaultNewPage, *txtDefaultCacheFolder;
  QCheckBox *chkAutoStart, *chkMaximiseWindowAtStartup, *chkConfirmWindowClose, *chkAskAboutNewPage,
      *chkConfirmExit, *chkAlwaysConfirmDeletion, *chkLoadFavouriteSiteOnStart, *chkUseControlFonts;
  QButtonGroup *optVideos, *optPopups;
  QPushButton *cmdButtonColour, *cmdControlFont, *cmdMenuFont, *cmdOk;

  void Ok();
  void ButtonColour();
  void ControlFont();
  void MenuFont();

 protected:
  void changeEvent(QEvent *event) override;

 private:
  // The user's control font, and a size that holds the captions in it.
  void applyControlFont();

  frmMDIParent &frame_;
};

}  // namespace vh::roamer
