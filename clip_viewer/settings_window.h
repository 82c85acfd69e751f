#pragma once
// frmSettings: the clipboard viewer's settings window, in which the user
// chooses the browser and the topical notes file, the start view, the
// button colour and the control and side-bar fonts.  The choices take
// effect at once and reach the settings file when the program ends.

#include <QDialog>

#include "common/core/file_helpers.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vh::snipwatch {

class frmSnipwatch;

class frmSettings : public QDialog, public ModalDriver<frmSettings> {
  Q_OBJECT
 public:
  explicit frmSettings(frmSnipwatch &main);

  // Loads the window and shows it modally over the main window.
  static void showModal(frmSnipwatch &main);

  void chkStartWithCumulativeBox_Click();
  void chkAutoLoadLastFile_Click();
  void chkUseControlFonts_Click();
  void cmdButtonColour_Click();
  void cmdControlFont_Click();
  void cmdDockstripFont_Click();
  void cmdCustomBrowser_Click();
  void cmdTopicalNotes_Click();
  void cmdClose_Click();

  QLabel *Label5 = nullptr, *Label1 = nullptr;
  QLineEdit *txtCustomBrowser = nullptr, *txtTopicalNotesFile = nullptr;
  QToolButton *cmdCustomBrowser = nullptr, *cmdTopicalNotes = nullptr;
  QCheckBox *chkStartWithCumulativeBox = nullptr, *chkAutoLoadLastFile = nullptr, *chkUseControlFonts = nullptr;
  QPushButton *cmdButtonColour = nullptr, *cmdDockstripFont = nullptr, *cmdControlFont = nullptr,
              *cmdClose = nullptr;

 private:
  void buildWindow();
  void load();
  bool chooseFont(int nameLine, int sizeLine, int boldLine);
  void choosePath(int settingsLine, QLineEdit *shown, FileDialogRequest request);
  frmSnipwatch &main_;
};

}  // namespace vh::snipwatch
