#pragma once
// Two small dialogs of the text conversions: frmCleanLineEnds ("Remove
// excess line-ends"), the options of the line-end removal and of the
// formatting after it, (frmCaseAlteration, which alters the case of words
// in a copy of the selection, is one of the shared text windows).

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/case_alteration_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextDocument;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// "E&xecute now": the opener removes the line ends with the stored options.
inline constexpr int kExecuteLineEndsNow = 99;

class frmCleanLineEnds : public QDialog, public ModalDriver<frmCleanLineEnds> {
 public:
  // `target` the active text's control.
  explicit frmCleanLineEnds(TextControl *target, QWidget *parent = nullptr);
  // The window's answer: kExecuteLineEndsNow or 0.
  static int ask(TextControl *target, QWidget *parent = nullptr);

  QCheckBox *chkTwoLineFeeds, *chkLineFeedTab, *chkAltD, *chkAllLineends, *chkAddTab, *chkJustify, *chkLineSpacing;
  QPushButton *cmdExecuteNow, *cmdLineSpacing, *cmdParaSpacing, *cmdAccept, *cmdClose;
  QLabel *lblLineSpacing, *lblParaBefore, *lblParaAfter;
  int Result = 0;

  void cmdLineSpacing_Click();
  void cmdParaSpacing_Click();
  void cmdAccept_Click();
  void cmdExecuteNow_Click();

 private:
  // Justify, remove-all, alter-spacing and the three spacing labels into
  // their settings.
  void storeFormatting();
  TextControl *target_;
};

}  // namespace vh::scribe
