#pragma once
// Small text routines the search, concordance and word-list windows call
// for every returned line: find delimiters taken out, colours as HTML,
// doubled path separators, and the markup of a text coloured.

#include <QString>

class QTextDocument;

namespace vh::corpus {

// The line without any occurrence of either delimiter (ignoring case); an
// empty delimiter is never looked for.  "a [find] b" -> "a find b".
QString stripFindDelimiters(const QString &text, const QString &left, const QString &right);
// A colour value (red in the low byte) as "#RRGGBB".
QString colourToHtmlHex(long colour);
// Every "\" that directly follows another dropped, also at the start.
QString collapseDoubleBackslashes(const QString &path);

// Colours the markup of a document through its own characters: a tag
// ("<" to ">") red, a quoted value inside it blue, an entity ("&" to ";")
// green; the rest keeps its colour.  The document's font and colour
// tables are never touched, so no text changes.
void colourMarkup(QTextDocument &document);

}  // namespace vh::corpus
