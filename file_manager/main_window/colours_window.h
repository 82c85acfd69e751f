#pragma once
// frmColours, "Set colours and font" of VH_Shelver's settings dialog: the
// background colours of the drive tree, the file list and the path and
// pattern boxes, the button colour of the main window, the button-colour
// and control-font switches, and the listing, menu, control, side-bar and
// input-line fonts.  Each choice is a setting at once and shows on the
// main window where it belongs.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace vh::shelver {

class frmFileManager;

class frmColours : public QDialog, public ModalDriver<frmColours> {
 public:
  explicit frmColours(frmFileManager &main);
  static void showModal(frmFileManager &main);

  QPushButton *cmdColour1, *cmdColour2, *cmdColour3, *cmdButtonColour, *cmdListingFont, *cmdMenuFont,
      *cmdControlFont, *cmdDockstripFont, *cmdTextBoxFont, *cmdClose;
  QLabel *lblColour1, *lblColour2, *lblColour3;
  QCheckBox *chkYesButtonColours, *chkUseControlFonts, *chkDockstripButtonColour;

  // The colour dialog for a background line: a cancel or black changes
  // nothing.
  void ChooseLineColour(int line, QLabel *sample);
  void ChooseButtonColour();
  // The font dialog for a font of name, size and bold lines (and italic
  // where `italicLine` is not 0): a cancel, or an empty name where
  // `emptyNameKeeps`, changes nothing.  True when the lines took a font.
  bool ChooseFontLines(int nameLine, int sizeLine, int boldLine, int italicLine, bool emptyNameKeeps);

 private:
  frmFileManager &main_;
};

}  // namespace vh::shelver
