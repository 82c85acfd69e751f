#pragma once
// The companion windows of VH_Shelver's internal editor: what the editor
// hands each of them before it is shown and what it does with the result
// (the topical notes, the word list, the small strings, the calculator,
// the shapes and symbols, the Unicode symbol tables, the character
// table).  Each ends with the
// text focused.

namespace vh {
class frm_RTF_HTM;
}

namespace vh::shelver {

// The notes window over the editor's text: it stores from its selection
// and transfers into it; with the host value "TopicalNotesMove" 1 (Alt+F1)
// the selection moves into the notes.
void ShowTopicalNotesFor(frm_RTF_HTM &w);
// A selection hands the word list its lines from the first 128 characters;
// without one the list's pick goes in at the caret.
void WordListFromEditor(frm_RTF_HTM &w);
// The small strings with the editor as their target ("DialogResult" 28
// while they are shown, 0 afterwards).
void ShowSmallStringsFor(frm_RTF_HTM &w);
// The calculator on the selection; a transferred result goes in after it
// between line breaks.
void CalculatorFromEditor(frm_RTF_HTM &w);
// The shapes and symbols into the editor's text.
void ShowShapesAndSymbols(frm_RTF_HTM &w);
// The Unicode symbol tables into the editor's text.
void ShowUnicodeTableFor(frm_RTF_HTM &w);
// The character table into the editor's text; a character taken marks it
// altered.
void ShowCharacterTableFor(frm_RTF_HTM &w);

}  // namespace vh::shelver
