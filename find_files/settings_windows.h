#pragma once
// The two windows in which the user changes the find-files program's
// display settings: frmSettings ("Settings": viewer programs, the menu and
// side-bar fonts, the button colour, the template window at start-up) and
// frmColourAndFonts ("Colours and fonts": the panes' background colour and
// font).  Choices take effect at once and reach the settings file at exit.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::hunter {

class frmHunter;

inline constexpr int kSettingsWindowHeightTwips = 3900;
inline constexpr int kSettingsWindowMinWidthTwips = 7000;

class frmSettings : public QDialog, public ModalDriver<frmSettings> {
  Q_OBJECT
 public:
  explicit frmSettings(frmHunter &main);
  static void showModal(frmHunter &main);

  void cmdVideos_Click();
  void cmdFolioLens_Click();
  void cmdCustomBrowser_Click();
  void cmdMenuFont_Click();
  void cmdDockstripFont_Click();
  void cmdButtonColour_Click();
  void chkAskForParamsOnStart_Click();

  QGroupBox *Frame3 = nullptr;
  QLineEdit *txtVideoviewer = nullptr, *txtPDFViewer = nullptr, *txtCustomBrowser = nullptr;
  QPushButton *cmdVideos = nullptr, *cmdFolioLens = nullptr, *cmdCustomBrowser = nullptr;
  QPushButton *cmdMenuFont = nullptr, *cmdDockstripFont = nullptr, *cmdButtonColour = nullptr, *cmdClose = nullptr;
  QCheckBox *chkAskForParamsOnStart = nullptr;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;

 private:
  frmHunter &main_;
};

class frmColourAndFonts : public QDialog, public ModalDriver<frmColourAndFonts> {
  Q_OBJECT
 public:
  explicit frmColourAndFonts(frmHunter &main);
  static void showModal(frmHunter &main);

  void cmdColour1_Click();
  void cmdFont1_Click();

  QGroupBox *Frame1 = nullptr;
  QPushButton *cmdColour1 = nullptr, *cmdFont1 = nullptr, *cmdClose = nullptr;
  QLabel *lblColour1 = nullptr;

 private:
  void showSample();
  frmHunter &main_;
};

}  // namespace vh::hunter
