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
class QLabel;
class QPushButton;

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

class frmFormattingMacro : public QDialog, public ModalDriver<frmFormattingMacro> {
 public:
  // `pickTabWidth`: the tab-width dialog from the kept tab width; the width
  // it leaves (the text itself is never touched from here).
  frmFormattingMacro(std::function<int(QWidget *over)> pickTabWidth, QWidget *parent = nullptr);
  // True when the user chose "&Proceed"; the options are then kept.
  static bool ask(std::function<int(QWidget *over)> pickTabWidth, QWidget *parent = nullptr);

  QCheckBox *chkRemoveFields, *chkOneToTwo, *chkLineSpacing, *chkSetTabs, *chkIndent, *chkJustify,
      *chkRemoveFormatting, *chkHanging, *chkNoFont;
  QLabel *lblFontName, *lblFontSize, *lblTabValue;
  QPushButton *cmdFont, *cmdTabs, *cmdProceed, *cmdCancel;
  bool proceed = false;

  void Proceed();
  void ChooseFontClick();
  void TabsClick();

 private:
  std::function<int(QWidget *)> pickTabWidth_;
};

// A label's whole number ("1440", " 12"); 0 when it holds none.
int cleaningNumber(const QString &label);

}  // namespace vh
