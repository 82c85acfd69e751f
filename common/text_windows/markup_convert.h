#pragma once
// The markup codes "<I>" .. "</H4>" in a text turned into character
// formatting, for any text control (documents, the secondary text window,
// the storage area, the show-text window).  The scans work on a copy of
// the text and hand every step to a sink, in order, with positions in the
// text as it stands at that step; the sink for a text control carries the
// steps out on it.  Codes match exactly and case-sensitively.

#include <QString>
#include <functional>

class QWidget;

namespace vh {

class TextControl;

// The kinds are the rows of the HTML-codes window: 0 italic, 1 bold,
// 2 underline, 3 strike-through, 4 superscript, 5 subscript, 6 to 9
// headings 1 to 4.
inline constexpr int kMarkupKinds = 10;
QString markupOpeningCode(int kind);  // "" for another value
QString markupClosingCode(int kind);

struct MarkupStep {
  enum What {
    RemoveOpening,  // the opening code at [position, +length) goes
    RemoveClosing,  // the closing code at [position, +length) goes
    Format,         // [position, +length) takes the kind's formatting
  };
  What what = Format;
  int position = 0;
  int length = 0;
  int kind = 0;
};
using MarkupSink = std::function<void(const MarkupStep &)>;

// The one-pass conversion: every code in the text goes; a closing code
// formats the text from the most recent opening code's place (codes do not
// nest) with the closing code's own kind.  A closing code before any
// opening code, and an opening code never closed, stay as text.
void scanMarkupOnePass(const QString &text, const MarkupSink &sink);

// The pair-by-pair conversion of kinds first..last: for each kind the first
// opening code and the first closing code after it make an instance, which
// `ask` (given the instance's start and length, opening code included)
// answers 1 convert, 0 leave and go on after it, -1 leave the rest of this
// kind and go on with the next.  Each converted instance is formatted
// (opening code and content), then its closing and opening codes go.  The
// number converted; *stopped tells that a kind was left early.
int scanMarkupPairByPair(const QString &text, int firstKind, int lastKind, const std::function<int(int, int)> &ask,
                         const MarkupSink &sink, bool *stopped = nullptr);

// The values the formatting takes from the program's settings.
struct MarkupOptions {
  int superscriptOffset = 0;  // twips; subscript its negative
  QString headerFont;         // pair by pair, headings: empty keeps the font
  int headerBold = 0;         // pair by pair, headings
};

// Kinds 0 to 5 on the control's selection: italic, bold, underline,
// strike-through on; superscript and subscript by the offset (twips).
void applyMarkupAttribute(TextControl &text, int kind, int superscriptOffset);

// The one pass on a text control, whole text: true when anything changed.
// It works in the control's document, every code removed and every range
// formatted by one cursor in one edit, so a text of 100,000 codes
// converts at once and characters beyond the basic plane keep their
// place.  The formats are merged into what the text has; superscript and
// subscript with an offset of 0 take the normal baseline.  The caret goes
// back where the selection began.
bool ConvertMarkupOnePass(TextControl &text, const MarkupOptions &options);
// The command around the one pass: with nothing selected `noSelection`
// tells the user and nothing changes; else the question "Convert HTML
// codes to formatting attributes?" (No: the caret to the start) and the
// pass under the hourglass.  The text has the focus afterwards.
bool ConvertMarkupOnePassCommand(TextControl &text, const MarkupOptions &options, QWidget *parent,
                                 const std::function<void()> &noSelection);
// Pair by pair on a text control.  askEach: "Convert this instance?" for
// each; the count of conversions (*stopped: the user left a kind early).
int ConvertMarkupPairByPair(TextControl &text, int firstKind, int lastKind, bool askEach,
                            const MarkupOptions &options, QWidget *parent = nullptr, bool *stopped = nullptr);
// The HTML-codes window's "Con&vert codes to formatting": asks whether all
// kinds or only `chosenKind` (Cancel: nothing), converts pair by pair and
// reports the number of conversions.  -1 when nothing ran.
int ConvertMarkupToFormatting(TextControl &text, bool askEach, int chosenKind, const MarkupOptions &options,
                              QWidget *parent = nullptr);

}  // namespace vh
