#pragma once
// frmSettings: the program's options, each control one settings line, each
// change kept at once (the settings file is written at the end of the
// program).  The return password is shown masked, never filled from the
// settings, and kept only in its protected form.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vh::cabinet {

class CabinetFrame;

class frmSettings : public QDialog, public ModalDriver<frmSettings> {
 public:
  explicit frmSettings(CabinetFrame &frame);
  static void showModal(CabinetFrame &frame);

  QCheckBox *chkUseSmartQuotes, *chkShowFileInfoAfterSave, *chkAllowSorting, *chkYesShowFullPath,
      *chkUseCustomBrowser;
  QLineEdit *txtWallpaper, *txtReturnPassword, *txtFolio_LensLocation, *txtBrowserLocation;
  QPushButton *cmdGetWallpaperFile, *cmdFolio_LensLocation, *cmdCustomBrowser, *cmdOffice, *cmdStringsForKeys,
      *cmdMenuFont, *cmdDockstripFont, *cmdExit;

  void ChooseProgram(bool pdfViewer);
  void ChooseWallpaper();
  // Menus (line 7 on) or the side list bar (line 167 on).
  void ChooseFont(bool menus);

 protected:
  void done(int result) override;

 private:
  void showFullPathCaption();
  CabinetFrame &frame_;
};

}  // namespace vh::cabinet
