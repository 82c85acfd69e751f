#pragma once
// frmCodeCheck ("Check text for correct coding"): the code check and the
// character check of the active text, on a copy in which the codes met are
// marked; the first error is what the document selects afterwards.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "text_tool/analysis/code_check.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;

class frmCodeCheck : public QDialog, public ModalDriver<frmCodeCheck> {
 public:
  // `text` the active document's box.
  frmCodeCheck(Workbench &wb, TextControl *text, QWidget *parent = nullptr);
  void run() { runModal(*this); }

  QListWidget *lstCodes, *lstOtherChars;
  QLabel *thisCodesFile, *thisCharsFile, *lblStart, *lblEnd;
  QComboBox *cboStart, *cboEnd;
  QCheckBox *chkCodeCheck, *chkCharCheck;
  QPushButton *cmdStart, *cmdStop, *cmdGetCodeList, *cmdGetOtherChars, *cmdHelp, *cmdExit;
  TextControl *rtfCodeTrack;

  // The error of the last check (-1 for none) for the document to select.
  int ErrorPosition = -1;
  int ErrorLength = 0;

  void cmdStart_Click();
  void cmdStop_Click();
  void cmdGetCodeList_Click();
  void cmdGetOtherChars_Click();
  void cmdHelp_Click();
  void cmdExit_Click();
  bool LoadCodes(const QString &path);
  bool LoadOtherChars(const QString &path);
  // Escape and the close box: a running check stops, else the window closes.
  void reject() override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QString chooseList(const QString &title);
  void markCode(int offset, int length);
  void keepSettings();
  Workbench &wb_;
  TextControl *text_;
  QList<CodeEntry> codes_;
  QStringList others_;
  bool stopFlag_ = false;
  bool running_ = false;
};

}  // namespace vh::workbench
