#pragma once
// frmMacroSettings, the options of a macro run: "Confirm start of macro",
// "Autosave macro on exiting processor", "Confirm each step of macro"
// (host roles "MacroConfirmStart", "AutoSaveMacro",
// "MacroConfirmEachStep"), each kept as it is clicked; in the word
// processor's form also what Alt+D starts ("Cleaning.AltDChoice").

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QRadioButton;

namespace vh {

class frmMacroSettings : public QDialog, public ModalDriver<frmMacroSettings> {
 public:
  // `altDChoices`: the group of what Alt+D starts.
  explicit frmMacroSettings(QWidget *parent = nullptr, bool altDChoices = true);
  static void showModal(QWidget *parent = nullptr, bool altDChoices = true);

  QCheckBox *chkConfirmMacroBegin, *chkAutoSaveMacro, *chkMacroVerbose;
  QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
};

}  // namespace vh
