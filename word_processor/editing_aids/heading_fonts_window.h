#pragma once
// frmFontsForAltDigit: the fonts of headings 1 to 4 (Alt+1 to Alt+4) and
// of the plain heading (Alt+0) with their colours, the heading options,
// the default and custom fonts, and the heading-font file they are kept
// in (settings line 898), loaded and saved under other names and written
// again as the window closes.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "word_processor/core/headings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace vh::scribe {

// The folder of a path as the window shows it: in full when the path has
// fewer than three separators, else its first three characters, "..." and
// its last two levels.
QString shortHeadingFileFolder(const QString &path);

class frmFontsForAltDigit : public QDialog, public ModalDriver<frmFontsForAltDigit> {
 public:
  explicit frmFontsForAltDigit(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  // The structure menu's "&Heading fonts": the window beside the text.
  static frmFontsForAltDigit *showModeless(QWidget *parent = nullptr);

  QLabel *lblAltDigit[4] = {}, *lblAltX = nullptr, *lblColour1 = nullptr, *lblColour2 = nullptr;
  QLabel *lblSettingsFile = nullptr, *lblSettingsPath = nullptr;
  QLabel *lblParaBefore = nullptr, *lblParaAfter = nullptr, *lblParaBeforeAlt = nullptr, *lblParaAfterAlt = nullptr;
  QPushButton *cmdAltDigit[4] = {}, *cmdAltColour[4] = {}, *cmdAltX = nullptr, *cmdPlainColour = nullptr;
  QPushButton *cmdDefault = nullptr, *cmdCustom = nullptr, *cmdEnterAlt[4] = {};
  QPushButton *cmdSpacingAltHeadings = nullptr, *cmdParaSpacing = nullptr, *cmdEndnoteCharLeft = nullptr;
  QPushButton *cmdLoad = nullptr, *cmdSave = nullptr, *cmdClose = nullptr;
  QCheckBox *chkDefaultResetFormatting = nullptr, *chkHeaderWithToCMarker = nullptr, *chkCentreHeading = nullptr,
            *chkUseClosingMarker = nullptr, *chkMakeHeadingSmartUpper = nullptr, *chkPlainEntryCentre = nullptr;
  QLineEdit *txtPlainMarker = nullptr;
  QMenuBar *menuBar = nullptr;

  void cmdLoad_Click();
  void cmdSave_Click();

 protected:
  void done(int result) override;

 private:
  void showValues();
  void ShowDefaultCustomFonts();
  void ShowSettingsFileName();
  void chooseHeadingFont(HeadingFont &font);
  void chooseFontSetting(const int lines[4]);
  // "Paragraph spacing" (the plain heading) or "Spacing for Alt+1-4".
  void chooseSpacing(bool plainHeading);
  HeadingFontSet set_;
  bool readSettingsFile();
  void cmdEndnoteCharLeft_Click();
  bool fileUnreadable_ = false;
};

}  // namespace vh::scribe
