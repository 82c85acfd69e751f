#pragma once
// frmCtrlRet, "Strings for various key presses": the three texts a word
// processor types for Ctrl-Shift+Return, Alt+Return and Alt-Shift+Return,
// each with its font and text colour.  Settings roles "ReturnText1" to
// "ReturnText3", "ReturnFontName1".., "ReturnFontSize1".. (points) and
// "ReturnColour1".. (Windows colour values); a program that keeps a
// background for each string too binds "ReturnBackColour1".. and the rows
// get their background buttons.  A font or colour is kept as soon as it is
// chosen; the texts only through "&Ok".

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QPushButton;

namespace vh {

class TextControl;

// One of the three strings (1 Ctrl+Shift+Return, 2 Alt+Return,
// 3 Alt+Shift+Return) with its look.
struct KeyString {
  QString text;
  long fore = -1, back = -1;  // -1: none of its own
  QString fontName;
  double fontSize = 0;
};
// String `which` (1 to 3) from the settings roles above.
KeyString keyStringFromSettings(int which);
// Types the string in its look over the selection, then a line break in
// the look that stood at the caret before.
void TypeKeyString(TextControl &text, const KeyString &string);

// A program's form of the window: how many of the strings it offers (from
// the first), whether each has its font and colour, and the caption of the
// button that keeps the texts.
struct KeyStringsForm {
  int strings = 3;
  bool styles = true;
  QString keepCaption = QStringLiteral("&Ok");
};

class frmCtrlRet : public QDialog, public ModalDriver<frmCtrlRet> {
 public:
  explicit frmCtrlRet(QWidget *parent = nullptr, const KeyStringsForm &form = {});
  static void showModal(QWidget *parent = nullptr, const KeyStringsForm &form = {});

  // Null beyond the form's strings, and the style buttons without styles.
  QLineEdit *txtText[3] = {nullptr, nullptr, nullptr};
  QPushButton *cmdFontSize[3] = {nullptr, nullptr, nullptr}, *cmdFore[3] = {nullptr, nullptr, nullptr}, *cmdOK;
  // Only where the program keeps backgrounds (otherwise null).
  QPushButton *cmdBack[3] = {nullptr, nullptr, nullptr};

  // The font and colour dialogs of string n (0 to 2).
  void ChooseFont(int n);
  void ChooseColour(int n);
  void ChooseBackColour(int n);
  // Keeps the form's texts and closes.
  void Ok();

 private:
  int strings_ = 3;
  void showStyle(int n);
  void chooseRowColour(const char *roleName, int n);
};

}  // namespace vh
