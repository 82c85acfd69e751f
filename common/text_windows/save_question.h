#pragma once
// frmWarn, "Please confirm ...": the question whether to save an altered
// file before it is left, with "&Yes Save", "&No Save" and "&Cancel"
// (answers 1, 0 and -1).  The using program gives the caption and the
// label's text; the dataset maker, the report-form generator and the
// new-table program ask it.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh {

class frmWarn : public QDialog, public ModalDriver<frmWarn> {
 public:
  // answer: the value the caller holds, kept when the window is closed by
  // its close box.  With focusOnNoSave the focus starts on "&No Save".
  frmWarn(const QString &caption, const QString &label, bool focusOnNoSave, int answer, QWidget *parent = nullptr);
  // Shows the question and returns the answer; with beep the question
  // opens with the warning sound.
  static int ask(const QString &caption, const QString &label, bool focusOnNoSave, int answer,
                 QWidget *parent = nullptr, bool beep = true);

  QLabel *lblWarn;
  QPushButton *cmdYesSave, *cmdNoSave, *cmdCancel;
  int answer;
};

}  // namespace vh
