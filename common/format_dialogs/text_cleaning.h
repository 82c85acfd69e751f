#pragma once
// Text cleaning for text that came from web pages: field and link markers
// removed, characters plain-formatted, paragraph spacing, tabs and indents
// set, soft line breaks made paragraph ends.  frmFormattingMacro chooses
// the options, kept by the roles "Cleaning.*"; CleanText does the work on
// a rich-text control.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vh {

class TextControl;

struct TextCleaningOptions {
  bool removeFields = false;
  bool oneLineEndToTwo = false;
  bool lineSpacing = false;
  bool setTabs = false;
  bool indent = false;
  bool justify = false;
  bool removeFormatting = false;
  bool hangingFirstLine = false;  // kept with the others; no step reads it
  QString fontName;               // empty: the font stays
  int fontSize = 0;               // 0: the size stays
  int tabValue = 0;               // twips
  // The word processor's formatting macro only (kept by its own roles,
  // see keptFormattingMacroOptions).
  bool blackOnWhite = false;
  bool selectWholeText = false;  // without a selection the macro takes the whole text
  QString lineSpacingName;       // "Single line spacing", "One and a half", "Double line spacing", "12 (exact pts.)"
  int spaceBefore = 0, spaceAfter = 0;  // in units of 50 twips
};

// The options as the program keeps them (Host roles "Cleaning.RemoveFields"
// ... "Cleaning.HangingFirstLine").
TextCleaningOptions keptCleaningOptions();
void keepCleaningOptions(const TextCleaningOptions &options);

// Cleans the selection, or the whole text when nothing is selected.  Field
// and link markers go, and (with setTabs) soft line breaks become paragraph
// ends, in the whole text; the paragraph and character formats change in
// the range only.  The caret ends at the range's start.  The cleaning is
// one step to undo.  A long text shows its progress and Esc stops it: the
// text is then put back as it was, the user told, and the result is false.
bool CleanText(TextControl &text, const TextCleaningOptions &options);

// The word processor's formatting macro keeps, besides the roles above,
// "Cleaning.BlackOnWhite", "Cleaning.SelectWholeText",
// "Cleaning.LineSpacingName", "Cleaning.SpaceBefore", "Cleaning.SpaceAfter"
// and its Alt+D choice "Cleaning.AltDChoice" (0 to 4).
TextCleaningOptions keptFormattingMacroOptions();
void keepFormattingMacroOptions(const TextCleaningOptions &options);

// The word processor's formatting macro on a text: the selection, or the
// whole text when nothing is selected and selectWholeText is set, or else
// the caret's place (its fields from the caret on).  Indent (with a
// hanging first line), black on white, justify, spacing and line spacing,
// font, bold and underline off, 14 tab stops, and fields removed keeping
// their words in plain black on white; the caret ends at the range's start.
void RunFormattingMacro(TextControl &text, const TextCleaningOptions &options);

// The dialog's forms: the text cleaning, or the word processor's formatting
// macro ("Macro hotkey:   < Alt-D >") with its spacing, black-on-white and
// whole-text boxes, its "&Line spacing" and "&Paragraph" buttons and the
// five Alt+D choices.
enum class FormattingMacroForm { Cleaning, WordProcessor };

class frmFormattingMacro : public QDialog, public ModalDriver<frmFormattingMacro> {
 public:
  // `pickTabWidth`: the tab-width dialog from the kept tab width; the width
  // it leaves (the text itself is never touched from here).
  frmFormattingMacro(std::function<int(QWidget *over)> pickTabWidth, QWidget *parent = nullptr,
                     FormattingMacroForm form = FormattingMacroForm::Cleaning);
  // True when the user chose "&Proceed"; the options are then kept.
  static bool ask(std::function<int(QWidget *over)> pickTabWidth, QWidget *parent = nullptr);
  static bool ask(std::function<int(QWidget *over)> pickTabWidth, QWidget *parent, FormattingMacroForm form);

  QCheckBox *chkRemoveFields, *chkOneToTwo, *chkLineSpacing, *chkSetTabs, *chkIndent, *chkJustify,
      *chkRemoveFormatting, *chkHanging, *chkNoFont;
  QLabel *lblFontName, *lblFontSize, *lblTabValue;
  QPushButton *cmdFont, *cmdTabs, *cmdProceed, *cmdCancel;
  bool proceed = false;
  // The word processor's form only (else nullptr).
  QCheckBox *chkBlackOnWhite = nullptr, *chkSelectWholeText = nullptr;
  QLabel *lblLineSpacing = nullptr, *lblParaBefore = nullptr, *lblParaAfter = nullptr;
  QPushButton *cmdLineSpacing = nullptr, *cmdParagraph = nullptr;
  QRadioButton *optAltD[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};

  void Proceed();
  void ChooseFontClick();
  void TabsClick();
  // The word processor's form: the line spacing from the align-and-indent
  // window, the paragraph spacing from the spacing window, each handed back
  // without touching a text and kept at once.
  void LineSpacingClick();
  void ParagraphClick();
  bool wordProcessorForm() const { return form_ == FormattingMacroForm::WordProcessor; }
  // The options as the dialog shows them.
  TextCleaningOptions shownOptions() const;

 private:
  int addWordProcessorParts(QGridLayout *grid, int row);
  std::function<int(QWidget *)> pickTabWidth_;
  FormattingMacroForm form_ = FormattingMacroForm::Cleaning;
};

// A label's whole number ("1440", " 12"); 0 when it holds none.
int cleaningNumber(const QString &label);

}  // namespace vh
