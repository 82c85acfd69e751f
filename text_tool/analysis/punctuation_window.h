#pragma once
// frmPunctuation, "Punctuation": the two punctuation strings of the lexical
// clusters, and, when the document window opened it, the removal of that
// punctuation from the active text.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::workbench {

class Workbench;

// The first characters of the two table-of-contents markers the user set:
// punctuation removal blanks them, and a level digit after them.
QString tocMarkersOf(const Workbench &wb);

class frmPunctuation : public QDialog, public ModalDriver<frmPunctuation> {
  Q_OBJECT
 public:
  // fromDocument: "&Remove now" acts on the active text.
  frmPunctuation(Workbench &wb, bool fromDocument, QWidget *parent = nullptr);

  void run() { runModal(*this); }

  QLineEdit *txtPunctuationToSpaces, *txtPunctuationToUnderScores;
  QLabel *lblStopRemoval;
  QPushButton *cmdRemoveNow, *cmdExit;

  void cmdRemoveNow_Click();
  void cmdExit_Click();
  // True while "&Remove now" runs; Escape then asks it to stop.
  bool isRemoving() const { return removing_; }

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void reject() override;

 private:
  void storeStrings();
  Workbench &wb_;
  bool removing_ = false, escape_ = false;
};

}  // namespace vh::workbench
