#pragma once
// frmParameters, "Settings": the text tool's general options, each stored
// in its settings line the moment it changes; the right margin of the
// texts; the return password of the screen lock; the conversion of
// quotation marks in the active text (frmConvertQuotes).

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace vh::workbench {

class Workbench;

// The right margin of the texts (twips) kept within the text's width: at
// least nothing, at most the width less an inch of text.
int clampRightMargin(int twips, int textWidthTwips);

class frmConvertQuotes : public QDialog, public ModalDriver<frmConvertQuotes> {
  Q_OBJECT
 public:
  frmConvertQuotes(Workbench &wb, QWidget *parent);
  // 1 to 4: plain to smart, smart to plain, double to single, single to
  // double; 0 when closed without "&Proceed".
  static int showModal(Workbench &wb, QWidget *parent);

  QRadioButton *optPlainToSmart = nullptr, *optSmartToPlain = nullptr, *optDoubleToSingle = nullptr,
               *optSingleToDouble = nullptr;
  QCheckBox *chkSmartWhenTyping = nullptr;
  QPushButton *cmdProceed = nullptr, *cmdClose = nullptr;
  int Choice = 0;
};

class frmParameters : public QDialog, public ModalDriver<frmParameters> {
  Q_OBJECT
 public:
  frmParameters(Workbench &wb, QWidget *parent);
  static void showModal(Workbench &wb, QWidget *parent);

  QCheckBox *checkBox(int settingLine) const;
  QLineEdit *txtTextRightMargin = nullptr, *txtVideoViewer = nullptr, *txtWallpaper = nullptr,
            *txtReturnPassword = nullptr;
  QPushButton *cmdIncrease = nullptr, *cmdDecrease = nullptr, *cmdConvert = nullptr, *cmdClose = nullptr;
  QMenuBar *menuBar = nullptr;

  // "Handling &quotes": the conversion window, then its conversion from
  // the caret (or over the selection) of the active text.
  void cmdConvert_Click();
  void changeRightMargin(int by);

 protected:
  void done(int result) override;

 private:
  void storeRightMargin(const QString &text);
  Workbench &wb_;
  QList<QPair<QCheckBox *, int>> boxes_;
  QString maskShown_;
};

}  // namespace vh::workbench
