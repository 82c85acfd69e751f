#pragma once
// The suite's plain-text markup turned into a word processor's formatting,
// in a text that is a copy made for the export: text between "«" and the
// next "»" becomes a footnote at that place; "<I>", "<B>", "<U>", "<SUP>",
// "<SUB>" pairs (and "<S>" in the word processor's form) become italic,
// bold, underline, superscript and subscript (and struck-through type), in
// footnotes too; "<H1>" to "<H4>" pairs make the main text 2, 4, 6 or 8
// points larger; the tags of each pair are removed.  The pairs are found
// as the HTML-codes window's pair-by-pair conversion finds them
// (markup_convert.h).  Only balanced markup is converted: an opening
// without its closing (and any lone closing) stays in the text as it is,
// so no character outside balanced markup is lost.  Optionally the ToC
// markers are removed first, each with the character after it (in the
// word processor's form only before a level digit 1 to 6, which may make
// the paragraph's outline level).

#include <QString>
#include <functional>

class QTextDocument;

namespace vh {

struct WordMarkupOptions {
  bool removeTocMarkers = false;
  QString tocMarker1 = QStringLiteral("§"), tocMarker2 = QStringLiteral("#");
  // The word processor's form: a marker counts only before a level digit
  // 1..6 (a "#" elsewhere, an issue number, stays), and with
  // toOutlineLevels the first marker's level becomes its paragraph's
  // outline level.
  bool markersBeforeLevelsOnly = false;
  bool toOutlineLevels = false;
  // "<S>" pairs become struck-through type.
  bool strikeThrough = false;
  // A heading's runs each grow from their own size (a heading of mixed
  // sizes keeps its proportions); otherwise the heading takes the size of
  // its first character, as a whole number, plus the step.
  bool headingRunsKeepProportions = false;
};

// Replaces the characters from `from` to `to` (the guillemets included) by
// a footnote holding the text between them; returns the position just
// after the note, or -1 when no note could be made (the text stays).
using FootnoteMaker = std::function<int(int from, int to)>;

struct MarkupCounts {
  int footnotes = 0, formatted = 0, headings = 0, markersRemoved = 0;
  // Guillemet pairs whose footnote could not be made (left in the text).
  int footnotesRefused = 0;
};

MarkupCounts convertMarkup(QTextDocument &doc, const WordMarkupOptions &options, const FootnoteMaker &makeFootnote);

// The footnotes of a document without a text control: the note's text
// stays in place marked as a footnote (the RTF codec writes it as one),
// its paragraphs become lines, behind an automatic reference mark; the
// notes are numbered on from those the document has.
FootnoteMaker documentFootnotes(QTextDocument &doc);

// Whether the character at `position` belongs to a footnote's text (or
// mark) of a document the RTF codec read or TextControl made.
bool inFootnote(const QTextDocument &doc, int position);

}  // namespace vh
