#pragma once
// frmWordsSoFar: the words and characters of the active text's selection
// or of the text up to the caret and of the whole text, with its file's
// name, folder, date and size; optionally leaving out words written in a
// chosen pair of colours, or summed over every open text.  Words of the
// chosen length or shorter are left out of every count.

#include <QDialog>
#include <QPointer>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace vh {
class TextControl;
}

namespace vh::scribe {

namespace wordsline {
inline constexpr int ShortWordLength = 494, ExclusionFore = 996, ExclusionBack = 997, ExcludeWithColour = 998;
}

class frmWordsSoFar : public QDialog, public ModalDriver<frmWordsSoFar> {
  Q_OBJECT
 public:
  // `document` the active text, `caption` its window's caption (its path).
  frmWordsSoFar(TextControl *document, const QString &caption, QWidget *parent = nullptr);
  static void showModal(TextControl *document, const QString &caption, QWidget *parent = nullptr);

  QTextEdit *txtInfo;
  QPushButton *cmdRecalc, *cmdGetColour, *cmdWordsForAllTexts, *cmdStopOp, *cmdExit, *cmdExplorer, *cmdTextEditor;
  QCheckBox *chkWordsExcludeWithColour;
  QComboBox *cboSmallWords;
  QProgressBar *ProgressBar1;
  QLabel *lblRunningCount, *lblExclusionColours;
  bool stopRequested = false;

  void FirstActivation();
  void cmdRecalc_Click();
  void cmdGetColour_Click();
  void cmdWordsForAllTexts_Click();
  void cmdStopOp_Click() { stopRequested = true; }
  void chkWordsExcludeWithColour_Click();
  void cboSmallWords_Change();
  void mnuExplorer_Click();
  void mnuTextEditor_Click();
  void PlainReport();
  // False when stopped.
  bool ColourReport();

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void showSample();
  QPointer<TextControl> document_;
  QString caption_;
  bool running_ = false;
};

}  // namespace vh::scribe
