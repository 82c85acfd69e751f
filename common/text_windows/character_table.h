#pragma once
// frmASCIIBox, "Insert symbols / characters": the characters of the codes
// 32 to 255 of the Windows code page in a grid of 23 rows by 10 columns, in
// a chosen font, with the Alt-key sequence that types the chosen one.
// "&Insert", a double click or Enter hands the character to the window's
// insertion routine and the window stays open, so the last pick counts.
// Settings roles "CharTableFont" (the default font, Arial when empty) and
// "CharTableWindow" (.Left, .Top, .Width, .Height, twips); the cell chosen
// last is kept for the run, and in "CharTableCell.Row" and ".Column" where a
// program binds them.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace vh {

struct CharacterTableOptions {
  // The font box and "&Make default" (the corpus program's table has
  // neither and shows the program's font).
  bool fontChoice = true;
  // "&Make default" beside "&Insert" and "&Close" (with the font box).
  bool makeDefault = true;
  // The font shown at opening when no default is kept (the target's).
  QString targetFont;
  // The program's insertion routine; none: the character is only kept in
  // ChosenCharacter.
  std::function<void(const QString &character)> insert;
  // Where set, the insertion routine that also takes the font box's font,
  // in place of `insert`.
  std::function<void(const QString &character, const QString &font)> insertInFont;
  // The program's own additions to the window (its window keys).
  std::function<void(QWidget *window)> decorate;
};

class frmASCIIBox : public QDialog, public ModalDriver<frmASCIIBox> {
 public:
  explicit frmASCIIBox(CharacterTableOptions options = {}, QWidget *parent = nullptr);
  // The character picked last, "" when none was.
  static QString ask(CharacterTableOptions options = {}, QWidget *parent = nullptr);

  QTableWidget *Grid1 = nullptr;
  QComboBox *cboFont = nullptr;
  QLabel *lblKeyStroke = nullptr;
  QPushButton *cmdInsert = nullptr, *cmdMakeDefault = nullptr, *cmdClose = nullptr;
  QString ChosenCharacter;

  // "&Insert": the current cell's character to the insertion routine.
  void pick();
  void ShowAltKeyStroke();
  void showInFont(const QString &family);

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  CharacterTableOptions options_;
};

// The key sequence that types a character of the code page: " Alt+65 ",
// " Alt+0233 ".
QString altKeySequence(int code);

// The character in place of the text's selection, in the text's own font
// (a TextControl, QTextEdit, QPlainTextEdit or QLineEdit); false for any
// other object.
bool insertPlainCharacter(QObject *target, const QString &character);

}  // namespace vh
