#pragma once
// frmQuickNameSize, VH_Roamer's quick font window ("Set font name and
// size"): a font name, a size and one attribute for the selection of the
// rich-text editor, which applies the choice itself.  Its lines under a
// paragraph act on the editor's text at once.  A colour can be picked and
// the last one used taken again; the editor does not apply it.
//
// What the window chose, its list positions, "&Only this" and the two
// colours are kept for the program's run; the superscript offset is the
// setting "SubSuperOffset" (line 115), which the editor's super- and
// subscript use.

#include <QDialog>
#include <QString>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::roamer {

// The attribute list's entries, by position.
enum QuickAttribute {
  kAttrNone = 0,  // "--------"
  kAttrNormal,
  kAttrBold,
  kAttrItalic,
  kAttrUnderline,
  kAttrUppercase,
  kAttrLowercase,
  kAttrStrikethru,
  kAttrSuperscript,
  kAttrSubscript,
};

struct QuickFontResult {
  bool applied = false;
  QString fontName;  // empty: the selection keeps its font
  int size = 0;      // 0: the selection keeps its size
  int attribute = kAttrNone;
  QString attributeText;
  bool onlyThis = false;
  // The font dialog ("All &fonts") chose the font: its styles are taken as
  // they came, together, rather than as one attribute.
  bool fromFontDialog = false;
  bool bold = false, italic = false, underline = false, strikethru = false;
  // A line button changed the editor's paragraphs (whatever else).
  bool lineSet = false;
};

// What the window keeps between its openings in one run.
struct QuickFontKept {
  int nameIndex = 0, sizeIndex = 0, attrIndex = 0;
  bool onlyThis = false;
  long currentColour = 0, lastUsedColour = 0;  // 0x00BBGGRR
  QuickFontResult result;
};
QuickFontKept &quickFontKept();

// The offset box's text as an offset in twips: a whole number from 0 to
// 32767 (a decimal rounds); nullopt for anything else.
std::optional<int> superscriptOffsetFrom(const QString &text);

class frmQuickNameSize : public QDialog, public ModalDriver<frmQuickNameSize> {
 public:
  // `target`: the editor's text, whose paragraphs the line buttons change.
  frmQuickNameSize(TextControl &target, QWidget *parent = nullptr);
  // Shows the window modally; the choice is in quickFontKept().result.
  static void showModal(TextControl &target, QWidget *parent = nullptr);

  QListWidget *lstName, *lstSize, *lstAttr;
  QCheckBox *chkOnlyThis;
  QComboBox *cboSubSuper;
  QPushButton *Picture2;
  QLabel *lblForeColour, *lblLastUsed;
  QPushButton *cmdApply, *cmdCancel, *cmdAllFonts, *cmdNoLine, *cmdSingleLine, *cmdDouble;

  void ApplyChoice();
  void cmdAllFonts_Click();
  void Picture2_Click();
  void lblLastUsed_Click();
  // 0 no line, 1 single, 2 double.
  void BottomLine(int kind);
  // The offset box's text into the setting; false, with a message and the
  // kept offset shown again, when it is no offset.
  bool TakeSubSuperOffset();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  void showColours();
  TextControl &target_;
  bool closing_ = false;
};

}  // namespace vh::roamer
