#pragma once
// frmWordsSoFar: the words and characters of the active text so far (or
// of its selection) and of the whole text, or of every open text, leaving
// out words of a chosen length or shorter.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;

// Words this long or shorter are not counted (0: all); kept for the run.
int &shortWordLength();

class frmWordsSoFar : public QDialog, public ModalDriver<frmWordsSoFar> {
  Q_OBJECT
 public:
  frmWordsSoFar(Workbench &wb, QWidget *parent = nullptr);
  void run() { runModal(*this); }

  TextControl *txtInfo = nullptr;
  QComboBox *cboSmallWords = nullptr;
  QPushButton *cmdWordsForAllTexts = nullptr, *cmdClose = nullptr;

  void CountWordsSoFar();
  void cmdWordsForAllTexts_Click();

 private:
  void boldLines(const QString &start);
  Workbench &wb_;
};

}  // namespace vh::workbench
