#pragma once
// Three small settings windows of the text: frmSetLeftOffset ("Left
// margin", the distance of the text from the window's edge), frmCtrlRet
// (the four Return strings typed by Ctrl, Ctrl+Shift, Alt and Alt+Shift
// with Return, and the removal of every instance of one of them from the
// text) and frmCtrl_G (what (Shift+)Ctrl+G and Ctrl+PgUp/PgDn jump to).

#include <QDialog>
#include <QList>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/special_codes_dialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;

namespace line {
inline constexpr int ReturnKeyChoice = 102, AutoFindUsesSelection = 483, AutoFindCollects = 484, AutoFindText = 485;
}

// Enter (and "-" where `minusAccepts`) accept, Escape rejects: the keys
// of the small list windows.  True when the event was one of them.
bool listAcceptKeys(QEvent *event, const std::function<void()> &accept, QDialog *dialog, bool minusAccepts = true);

// The offsets of the left-margin list, in twips.
const QList<int> &leftOffsets();

// DialogResult 1 with the chosen offset, 0 when cancelled.
class frmSetLeftOffset : public QDialog, public ModalDriver<frmSetLeftOffset> {
 public:
  frmSetLeftOffset(int storedOffset, QWidget *parent);
  // The chosen offset, or -1 when cancelled.
  static int ask(int storedOffset, QWidget *parent);

  QListWidget *lstLeftOffset;
  QPushButton *cmdAccept, *cmdCancel;
  int chosen = -1;

  void Accept();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// Removes every instance of `s` from the box's text from the caret on;
// `confirm` asks each time (Cancel stops at once).  The number removed;
// an empty string removes nothing.
int removeEveryInstance(TextControl &box, const QString &s, bool confirm);

class frmCtrlRet : public QDialog, public ModalDriver<frmCtrlRet> {
 public:
  frmCtrlRet(Workbench &wb, QWidget *parent);
  static void showModal(Workbench &wb, QWidget *parent);

  QLineEdit *txtText[4];
  QRadioButton *optGoto[6];
  QRadioButton *optRemove[4];
  QCheckBox *chkOneLineEnd, *chkTwoLineEnds, *chkConfirm;
  QPushButton *cmdRemoveString, *cmdFinish;

  void cmdRemoveString_Click();
  void StoreReturnKeyChoice();
  void Finish();

 protected:
  void done(int result) override;

 private:
  Workbench &wb_;
};

class frmCtrl_G : public QDialog, public ModalDriver<frmCtrl_G> {
 public:
  frmCtrl_G(Workbench &wb, QWidget *parent);
  static void showModal(Workbench &wb, QWidget *parent);

  QRadioButton *optTarget[7];
  QLineEdit *txtJokerString;
  QPushButton *cmdClose;

  void StoreJumpTarget();

 protected:
  void done(int result) override;

 private:
  Workbench &wb_;
};

// The special characters the text tool's search boxes pick from: the five
// codes, then the comment marker and the two table-of-contents markers,
// each named.
SpecialCodeList workbenchSpecialCodes(const Workbench &wb);

// frmAutoFindText: the string of the text's auto find (Ctrl+Alt+F) and
// whether it takes the selection and collects every find in the held
// positions.  DialogResult 1 after "&Proceed".
class frmAutoFindText : public QDialog, public ModalDriver<frmAutoFindText> {
 public:
  frmAutoFindText(Workbench &wb, const QString &selection, QWidget *parent);
  // 1 when accepted, else 0.
  static int showModal(Workbench &wb, const QString &selection, QWidget *parent);

  QLineEdit *txtAutoSeeker;
  QCheckBox *chkAutoFindAcceptSelection, *chkSearchForAllInstances;
  QPushButton *cmdOk, *cmdClose, *cmdSpecial;
  int result = 0;

  void Proceed();
  void SpecialCharacters();
  void MoreSymbols();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Workbench &wb_;
};

}  // namespace vh::workbench
