#pragma once
// frmEnterAnchorTarget, the templates and look of a new anchor/target pair,
// and frmFieldDelete, the options of deleting anchors.  Both report through
// the dialog status: 1 accepted (entry dialog); 6 proceed, 7 cancel
// (delete dialog); 0 closed otherwise.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::scribe {

class frmEnterAnchorTarget : public QDialog, public ModalDriver<frmEnterAnchorTarget> {
 public:
  explicit frmEnterAnchorTarget(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLineEdit *txtAnchor, *txtTarget, *txtHardNoteLeft, *txtHardNoteRight, *txtNoteSectionHeading;
  QCheckBox *chkFieldSuperscript, *chkFieldTSuperscript, *chkFieldAutoRenumberLater, *chkHardNoteEnterNumber;
  QLabel *lblAnchor, *lblTarget;
  QPushButton *cmdAFont, *cmdTFont, *cmdFore, *cmdBack, *cmdTFore, *cmdTBAck, *cmdReformat, *cmdHelp, *cmdReject,
      *cmdAccept;

  void PaintSamples();
  void TakeDialogValues();

 private:
  void chooseFont(bool target);
  void chooseColour(int line);
};

class frmFieldDelete : public QDialog, public ModalDriver<frmFieldDelete> {
 public:
  explicit frmFieldDelete(int count, QWidget *parent = nullptr);
  static void showModal(int count, QWidget *parent = nullptr);

  QLabel *lblHowMany, *lblTips;
  QCheckBox *chkRemoveFieldLabel, *chkInsertAsterisks;
  QPushButton *cmdProceed, *cmdCancel;
};

}  // namespace vh::scribe
