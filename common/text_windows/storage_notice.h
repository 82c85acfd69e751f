#pragma once
// frmNotifyTmpClip: the notice the storage area shows before it stores a
// selection handed to it.  It previews the selection and asks where and
// how to store it: at the beginning or the end of the collection, with a
// tree marker and its label, with a separator line.  DialogResult 1 when
// the user chose "&Ok" (the options and the label are then kept), -1
// otherwise.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vh {

class TextControl;

class frmNotifyTmpClip : public QDialog, public ModalDriver<frmNotifyTmpClip> {
 public:
  explicit frmNotifyTmpClip(QWidget *parent = nullptr);
  // Counts the notice and shows it modally; DialogResult holds the answer.
  // Without `extras` the notice has no preview of the selection and no
  // "&Cancel": "&Ok" takes the options, closing it any other way keeps them
  // as they were.
  static void showModal(QWidget *parent = nullptr, bool extras = true);

  TextControl *TXTextControl1;
  QCheckBox *chkTmpClipboardTextAtStart, *chkAddToCMarker, *chkUseSeparator;
  QLineEdit *Text1, *Text2;
  QPushButton *cmdUseThis, *cmdOk, *cmdCancel;

  void UseSuggestion();
  void Accept();
  void Cancel();
};

}  // namespace vh
