#pragma once
// Rich text as HTML source: the text tool's "Convert RTF to HTML" and its
// HTML copy of a selection.  The RTF is read by the suite's RTF codec, so
// every character it holds comes through (accented letters in either case
// of their hexadecimal escape, non-breaking spaces, typographic quotes and
// dashes, \u characters; the Latin-1 letters and signs and the euro sign as
// named entities), fonts are taken by their numbers, pictures and
// unknown groups leave nothing, and "<", ">" and "&" of the text are
// escaped.  Character formatting becomes inline markup, paragraphs
// "<br>" and a line end, list paragraphs "<li>", centred and right-aligned
// paragraphs a one-cell table.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace vh {

struct HtmlConversionOptions {
  bool addHeader = false;     // a whole HTML 3.2 page around the text
  bool spanNotFont = true;    // <span style=...> rather than <font style=...>
  bool lineEnds = true;       // a CR LF after each "<br>" and "</li>"
  bool fontNames = true;      // font-family in the style
  int defaultSize = 0;        // a size in points that is not written
};

QString rtfToHtml(const QByteArray &rtf, const HtmlConversionOptions &options = {});
QString documentToHtml(const QTextDocument &document, const HtmlConversionOptions &options = {});

// The converter's post-processing: each "<br>", CR LF, "<br>" becomes
// CR LF "<p>"; straight quotes outside markup become typographic entities.
QString doubleBreaksToParagraphs(const QString &html);
QString straightToSmartQuotes(const QString &html);

}  // namespace vh
