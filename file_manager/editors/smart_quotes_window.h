#pragma once
// frmParameters, the editor's smart quotes window: smart quotes while
// typing on or off (role "SmartQuotesWhenTyping", kept when the window
// closes), and "&Convert plain to smart quotes" from the caret on, with
// "Convert double to single quotes" turning the typographic doubles into
// singles afterwards.  A conversion marks the text altered, puts the caret
// back where it started and closes the window.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QPushButton;

namespace vh {
class frm_RTF_HTM;
}

namespace vh::shelver {

class frmParameters : public QDialog, public ModalDriver<frmParameters> {
 public:
  explicit frmParameters(frm_RTF_HTM &editor, QWidget *parent = nullptr);
  static void showModal(frm_RTF_HTM &editor);

  QPushButton *cmdConvert = nullptr, *cmdOk = nullptr;
  QCheckBox *chkDoubleToSingle = nullptr, *chkQuotes = nullptr;

  void Convert();

 protected:
  void done(int result) override;

 private:
  frm_RTF_HTM &editor_;
};

}  // namespace vh::shelver
