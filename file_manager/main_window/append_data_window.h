#pragma once
// frmAppendData "Append Windows clipboard contents to file" ("Append
// clipboard data to file", Ctrl+F2): the clipboard in an editable upper
// pane, the file selected in the main list in the lower one; "&Proceed"
// puts the upper text at the top or the end of the file's text, "&Save"
// and "Exit and &Autosave" write the file.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::shelver {

class frmFileManager;

namespace line {
inline constexpr int AppendTop = 357, AppendLeft = 358, AppendWidth = 359, AppendHeight = 360, AppendPlace = 361;
}

class frmAppendData : public QDialog, public ModalDriver<frmAppendData> {
 public:
  explicit frmAppendData(frmFileManager &main);
  static void showModal(frmFileManager &main);

  void LoadTargetFile();
  void cmdProceed_Click();
  void cmdSave_Click();
  void cmdExitAutosave_Click();
  // False when nothing was written (said in a box).
  bool SaveTargetFile();
  // The file the lower pane stands for: FileOpName in the main list's
  // folder when it is a bare name.
  QString targetPath() const;

  QLineEdit *txtCurrentFile = nullptr;
  QRadioButton *Option1 = nullptr, *Option2 = nullptr;
  QPushButton *cmdProceed = nullptr, *cmdSave = nullptr, *cmdExitAutosave = nullptr, *cmdExit = nullptr;
  QGroupBox *Frame1 = nullptr;
  TextControl *TXTextControl1 = nullptr, *TXTextControl2 = nullptr;
  int AppendPlace = 2;  // 1 top of file, 2 end of file

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void showClipboard();
  frmFileManager &main_;
  // The file whose whole text the lower pane holds; empty while it holds
  // none (a file that did not load is never written over).
  QString loadedPath_;
  bool lossless_ = false;
  bool damaged_ = false;
};

}  // namespace vh::shelver
