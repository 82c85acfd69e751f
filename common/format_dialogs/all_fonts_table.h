#pragma once
// The character table of every installed font, shared by the programs
// whose texts take a character in a font of its own.

#include <QDialog>
#include <QString>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::allfonts {

// Where the table keeps the font's place in its list and the character
// size between showings (for the run unless a program keeps them in its
// settings), and what Esc does with them.
struct AllFontsMemory {
  int fontRow = 0;
  int size = 12;
};
struct AllFontsOptions {
  AllFontsMemory *memory = nullptr;  // none: the window's own, for the run
  // Esc in either list keeps the font's place and the size as "&Cancel"
  // does; else Esc forgets them.
  bool escapeKeeps = false;
  // Centred on the screen's work area rather than over the owner.
  bool centredOnScreen = false;
};

// frmASCIIBox, "All available fonts": every character of the code page
// (33 to 255) in a chosen font, to insert into a text.  Several may be
// picked; they come back in grid order.
class frmASCIIBox : public QDialog, public ModalDriver<frmASCIIBox> {
 public:
  struct Choice {
    QString symbols;  // ChosenSymbol: the selected characters in list order
    QString font;     // SymbolFontName
  };
  static constexpr int kSizes[] = {8, 10, 12, 14, 18, 24, 36};
  explicit frmASCIIBox(QWidget *parent = nullptr, AllFontsOptions options = {});
  // The characters chosen, nothing after "&Cancel" or Esc.
  static std::optional<Choice> choose(QWidget *parent = nullptr, AllFontsOptions options = {});

  QListWidget *WhichFont, *WhichChar;
  QPushButton *cmdChoose, *cmdInsert, *cmdValue, *cmdZoomOut, *cmdZoomIn, *cmdCancel;
  int characterSize() const { return size_; }
  void FillCharacterList();
  void ZoomIn();
  void ZoomOut();
  void ShowCharValue();
  void InsertIntoText();
  void Cancel();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void remember();
  void applySize();
  int size_ = 12;
  AllFontsOptions options_;
  std::optional<Choice> choice_;
};

// Characters inserted at the caret in their own font; the text's base
// font stays.
void InsertInFont(TextControl &text, const QString &characters, const QString &font);

}  // namespace vh::allfonts
