#pragma once
// VH_Scribe's text array: the shared list window (frmListBox) in the word
// processor's form, on the program's settings lines, its file dialogs and
// tools; the picked entries go in at the active text's caret.

class QWidget;

namespace vh {
struct TextArrayEdition;
class frmListBox;
}  // namespace vh

namespace vh::scribe {

TextArrayEdition ScribeTextArrayEdition();
// Modal while a modal window of the program is open, else beside the
// text; the window beside the text, else nullptr.
frmListBox *ShowTextArray(QWidget *parent);

}  // namespace vh::scribe
