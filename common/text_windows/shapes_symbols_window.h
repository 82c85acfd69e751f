#pragma once
// frmElements, "Shapes & Symbols": one character into a text, a shape (a
// picture character of Wingdings) or a symbol (a typographic sign or an
// accented letter of the Windows code page, set in Cambria), each at a
// size of its own.  The caller names the text in the host value
// "SymbolInsertTarget" (a TextControl, QTextEdit, QPlainTextEdit or
// QLineEdit), shows the window and clears the value afterwards.  Settings
// roles "ShapeFontSize", "SymbolFontSize", "ShapeSizeIndex",
// "SymbolSizeIndex", "ElementsWindowTop", "ElementsWindowLeft" (twips).

#include <QDialog>
#include <QList>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh {

// The text pad's form of the window: captioned by its two list fonts,
// sizes 8 to 16, centred in the work area, Wingdings 113 (shadowed
// squares) in place of 251 among the shapes, and a frame "Style elements"
// whose buttons put the pad's markers in place of the target's selection
// ("#image: ??? #", "#bar", "#back: ??? #") or take its indents away.
// The find-text program's form: captioned "Shapes " and the shapes' font,
// "; Symbols " and the symbols' font; "Insert S&hape", "Insert Sy&mbol",
// "&Cancel".
struct ElementsEdition {
  bool styleElements = false;
  bool finderForm = false;
};

class frmElements : public QDialog, public ModalDriver<frmElements> {
 public:
  explicit frmElements(QWidget *parent = nullptr, ElementsEdition edition = {});
  static void showModal(QWidget *parent = nullptr, ElementsEdition edition = {});

  // The characters of the two lists, in list order.
  static QString shapeCharacter(int index);
  static QString symbolCharacter(int index);
  static const QList<int> &shapeCodes();   // Wingdings codes
  static const QList<int> &symbolCodes();  // Windows-1252 codes
  // The font the symbols are set in: Cambria, or its stand-in with the
  // same metrics where Cambria is missing.
  static QString symbolFontName();
  static QString shapeFontName();

  QMenuBar *menuBar;
  QListWidget *lstShapes, *lstSymbols, *lstShapeSize, *lstSymbolSize;
  QPushButton *cmdAccept1, *cmdAccept2, *cmdClose;
  // The style elements (null in the plain form).
  QPushButton *cmdPicture = nullptr, *cmdHorizontalLine = nullptr, *cmdBackground = nullptr,
              *cmdRemoveIndent = nullptr;

  void InsertChosenShape();
  void InsertChosenSymbol();

  // The lists' columns: each row of the shapes holds four, of the symbols five.
  static constexpr int kShapeColumns = 4, kSymbolColumns = 5;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  enum class Kind { Shape, Symbol };
  void insertCharacter(const QString &character, const QString &font, int size, Kind kind);
  void insertMarker(const QString &marker);
  void removeIndentation();
  QString shapeOf(int row) const;
  static void fitColumns(QListWidget *list, int columns);
  ElementsEdition edition_;
  bool textDatabaseForm_ = false;
};

// Puts a character in place of the target's selection in a font and size
// of its own, the target's font and size going on after it.  False when
// the object is no text this knows.
bool insertCharacterInFont(QObject *target, const QString &character, const QString &font, int size);

}  // namespace vh
