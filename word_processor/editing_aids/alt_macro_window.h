#pragma once
// frmAltMacro: the ten short texts that Alt+0 to Alt+9 type into a text
// while the Alt+digit keys are set to macros, with their simple mark-up
// (<I>, <B>, <U>, <S> and their closing tags, <NL> a line feed), the
// colours they are typed in, and the list file that keeps them (lines 1
// to 9 Alt+1 to Alt+9, line 10 Alt+0).

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// What the program keeps for the run.
struct AltMacroState {
  QStringList texts = QStringList(10);  // index 0 to 9 for Alt+0 to Alt+9
  bool loaded = false;
  int current = -1;
  // The file last read when it held more than the ten macros or no list at
  // all: written over, it would be lost; and what the refusal says.
  QString keepOffFile, keepOffReason;
};
AltMacroState &altMacroState();

// The ten texts of a list file: at most ten lines, later ones ignored,
// missing ones empty; index 0 is the tenth line.  `whole` says whether the
// file held no more than the ten.
QStringList readAltMacroList(const QByteArray &bytes, bool *whole = nullptr);
// The file of ten texts: Alt+1 .. Alt+9, then Alt+0, each ended by CR LF;
// a line break inside a text is written as "<NL>", so that a box never
// splits into two lines and the later keys keep their texts.
QByteArray altMacroListBytes(const QStringList &texts);
// Types a marked-up text at the caret; the colours (Windows values) only
// when neither is negative, the text's colours as they were afterwards.
void InsertMarkedUpText(TextControl &t, const QString &text, long foreColour, long backColour);
// Alt+digit in macro mode: the digit's kept text typed into the text.
void TypeAltMacro(TextControl &t, int digit);

class frmAltMacro : public QDialog, public ModalDriver<frmAltMacro> {
 public:
  explicit frmAltMacro(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLineEdit *AltMacro[10];
  QRadioButton *optMacro, *optHeading;
  QLabel *lblColours;
  bool altered = false;

  void ReadAltMacroFile();
  // False when the file could not be written (said).
  bool WriteAltMacroFile();
  void StoreAltMacros();
  void ShowAltMacros();
  void HighlightCurrentAltMacro();
  void mnuOpen_Click();
  void mnuNew_Click();
  void mnuSave_Click();
  void mnuInsert_Click();
  void mnuChars_Click();
  void chooseColour(bool fore);
  QString filePath() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  void showEvent(QShowEvent *event) override;

 private:
  // False when the file could not be read (said); the boxes then stay.
  bool readAltMacroFile(const QString &path);
  void wrapSelection(QLineEdit *box, const QString &open, const QString &close);
  void showColours();
  bool keep();
  bool closing_ = false;
};

}  // namespace vh::scribe
