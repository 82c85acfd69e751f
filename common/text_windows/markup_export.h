#pragma once
// The suite's plain-text markup turned into a word processor's formatting,
// in a text that is a copy made for the export: text between "«" and the
// next "»" becomes a footnote at that place; "<I>", "<B>", "<U>", "<SUP>",
// "<SUB>" pairs become italic, bold, underline, superscript and subscript
// (in footnotes too); "<H1>" to "<H4>" pairs make the main text 2, 4, 6 or
// 8 points larger; the tags of each pair are removed.  The pairs are found
// as the HTML-codes window's pair-by-pair conversion finds them
// (markup_convert.h).  Only balanced
// markup is converted: an opening without its closing (and any lone
// closing) stays in the text as it is, so no character outside balanced
// markup is lost.  Optionally each ToC marker is removed first together
// with the one character after it.

#include <QString>
#include <functional>

class QTextDocument;

namespace vh {

struct WordMarkupOptions {
  bool removeTocMarkers = false;
  QString tocMarker1 = QStringLiteral("§"), tocMarker2 = QStringLiteral("#");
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

// Whether the character at `position` belongs to a footnote's text (or
// mark) of a document the RTF codec read or TextControl made.
bool inFootnote(const QTextDocument &doc, int position);

}  // namespace vh
