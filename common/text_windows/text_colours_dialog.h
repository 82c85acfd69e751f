#pragma once
// frmSetForegroundColour ("Set colours"): colours for text.  It changes no
// text: it leaves its choice in host values and DialogResult, and the
// window that opened it applies them.  The compact variant ("Colours for
// selected text", host value "ColoursCompact" 1) has the list, "&Apply",
// "&Close", "&Foreground" and "Dark background for page view"; the file
// manager's form of it (host value "ColoursFileManagerForm" 1) also "Other
// fore" and "Other back", whose choice alone "&Apply" keeps over the list's.
//
// Host values: DialogResult (-1 nothing chosen, 1 a choice), "ColourApplyMode"
// (1 list, custom or cream; 2 default background; 3 both defaults; 4 default
// text colour), "TextForeColour", "TextBackColour", "FieldEditorOpen".  Kept
// values (written with keepValue): "LastForeColour", "LastBackColour",
// "ColourTarget" (0 both, 1 text, 2 background), "ColourListIndex",
// "DefaultForeColour", "DefaultBackColour", "UseBackgroundAlways",
// "AllTextsBackColour", "DarkPageViewBackground", "AltYForeColour",
// "AltYBackColour", "AltYStrikethru", "AltGForeColour", "AltGBackColour",
// "AltGMarkerBefore", "AltGMarkerAfter"; the place "TextColours".

#include <QDialog>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vh {

struct ColourPair {
  long fore = 0;
  long back = 0xFFFFFF;
};
// The pair of a position of the colour list (0 to 12).
ColourPair colourListPair(int position, bool compact, bool fileManagerForm = false);
// A typed colour number: 0 to 0xFFFFFF in decimal; nullopt for anything
// else (no digits, a sign, more than a colour holds).
std::optional<long> typedColourNumber(const QString &text);

class frmSetForegroundColour : public QDialog, public ModalDriver<frmSetForegroundColour> {
 public:
  explicit frmSetForegroundColour(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  void cmdApply_Click();
  void cmdCancel_Click();
  void cmdOtherFore_Click();
  void cmdOtherBack_Click();
  void cmdForeground_Click();
  void cmdBackground_Click();
  void cmdApplyForegroundValue_Click();
  void cmdSetBothValues_Click();
  void cmdApplyCustomValues_Click();
  void cmdGetCurrentColours_Click();
  void cmdColourAsNumber_Click();
  void cmdCreamBackground_Click();
  void cmdAltY_Click(bool fore);
  void cmdAltG_Click(bool fore);
  void cmdAltGMarker_Click(bool before);
  void typedAltY(bool fore);
  // The eight-colour chooser for one of the dialog's colours.
  enum class ChooserTarget { TextFore, TextBack, DefaultFore, DefaultBack, AltYFore, AltYBack, AltGFore, AltGBack };
  void chooseColour_Click(ChooserTarget target);

  bool compact = false;
  bool fileManagerForm = false;
  bool customColours = false;
  QListWidget *lstColourOptions = nullptr;
  QPushButton *cmdApply = nullptr, *cmdCancel = nullptr, *cmdOtherFore = nullptr, *cmdOtherBack = nullptr,
              *cmdForeground = nullptr, *cmdBackground = nullptr, *cmdApplyForegroundValue = nullptr,
              *cmdSetBothValues = nullptr, *cmdApplyCustomValues = nullptr, *cmdGetCurrentColours = nullptr,
              *cmdColourAsNumber = nullptr, *cmdCreamBackground = nullptr, *cmdAltY_Fore = nullptr,
              *cmdAltY_Back = nullptr, *cmdAltG_Fore = nullptr, *cmdAltG_Back = nullptr, *cmdAltGLeft = nullptr,
              *cmdAltGRight = nullptr, *cmdCloseWindow = nullptr;
  // The picture buttons of the eight-colour chooser (the full dialog only).
  QPushButton *btnColourFore3 = nullptr, *btnColourBack3 = nullptr, *btnColourFore2 = nullptr,
              *btnColourBack2 = nullptr, *btnColourFore = nullptr, *btnColourBack = nullptr, *btnColourFore4 = nullptr,
              *btnColourBack4 = nullptr;
  QLabel *lblOtherFore = nullptr, *lblOtherBack = nullptr, *lblForeground = nullptr, *lblBackground = nullptr,
         *lblAltY = nullptr, *lblAltG = nullptr, *lblNumberColour = nullptr;
  QLineEdit *txtColourFore = nullptr, *txtColourBack = nullptr, *txtColourAsNumber = nullptr,
            *txtAltG_MarkerSymbol = nullptr, *txtAltG_MarkerAfterSymbol = nullptr;
  QCheckBox *chkUseBackgroundAlways = nullptr, *chkPrintViewBackColour = nullptr, *chkAltY_Strikethru = nullptr;
  // The compact form's marker text of the Alt-Y marking (kept
  // "AltYMarkerSymbols") and its thirteen fixed samples.
  QLineEdit *txtAltY_Marker = nullptr;
  // The compact form's footnote-marker characters, where the program keeps
  // them ("FootnoteMarkerLeft", "FootnoteMarkerRight" bound).
  QLineEdit *txtEndnoteCharLeft = nullptr, *txtEndnoteCharRight = nullptr;
  QList<QLabel *> lblSamples;
  // The compact form's two custom colours, shown on the samples under
  // "&Foreground" and "Backgroun&d" (kept "CustomTextColour",
  // "CustomBackColour" for the run).
  long CustomTextColour = 0, CustomBackColour = 0;
  QRadioButton *Option1[3] = {nullptr, nullptr, nullptr};
  long TextForeColour = 0, TextBackColour = 0xFFFFFF, DefaultForeColour = 0, DefaultBackColour = 0xFFFFFF;
  long AltYForeColour = 0, AltYBackColour = 0x00FFFF, AltGForeColour = 0, AltGBackColour = 0x00FF00;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  // The colour dialog on a colour: the choice, nullopt for Cancel.  Black
  // can be chosen.
  std::optional<long> askColour(long start);
  void showColours();
  void finish(int result);
  // Set while a button closes the window with its result: any other close
  // (the title bar's close box) gives up, whatever a colour dialog left.
  bool finishing_ = false;
};

}  // namespace vh
