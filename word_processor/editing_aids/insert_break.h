#pragma once
// frmInsertBreak, "Insert Break": a page break, a line break within the
// paragraph, or a section beginning on a new page or a new line, at the
// caret of the active text; and frmSectionOption, which asks what to do
// with a section of text the find window has found.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// What each option inserts: 0 page break, 1 line break, 2 section on a new
// page, 3 section on a new line; false when nothing was inserted.
bool InsertBreakOfKind(TextControl *target, int option);

class frmInsertBreak : public QDialog, public ModalDriver<frmInsertBreak> {
 public:
  explicit frmInsertBreak(TextControl *target, QWidget *parent = nullptr);
  static void showModal(TextControl *target, QWidget *parent = nullptr);

  // One group over both frames: "Break types" and "Section break types".
  QRadioButton *OptionBreaks[4];
  void SelectBreakOption(int index);
  void OKButton_Click();
  void CancelButton_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  TextControl *target_;
};

// SectionDialogAnswer: 0 proceed, -1 skip this section, -2 cancel.
inline constexpr int kSectionProceed = 0, kSectionSkip = -1, kSectionCancel = -2;

class frmSectionOption : public QDialog, public ModalDriver<frmSectionOption> {
 public:
  // `replaceText` the find window's replace text, `allInstances` whether it
  // replaces all instances; the mode is SectionReplaceMode (0 to 4).
  frmSectionOption(const QString &replaceText, bool allInstances, int mode, QWidget *parent = nullptr);
  // The answer; `mode` takes the option chosen on Proceed.
  static int ask(const QString &replaceText, bool allInstances, int &mode, QWidget *parent = nullptr);

  QRadioButton *Option1[5];
  QLabel *lblReplaceStr, *lblType;
  int SectionDialogAnswer = kSectionCancel;
  int SectionReplaceMode = 0;
  void cmdProceed_Click();
  void cmdSkip_Click();
  void cmdCancel_Click();
};

}  // namespace vh::scribe
