#pragma once
// Rich Text Format in and out of a QTextDocument.
//
// Units: RTF gives lengths in twips (1/1440 inch).  Indents, paragraph
// spacing, tab positions and table cell widths become Qt pixel values at
// 96 dpi, that is twips / 15; font sizes (half-points in RTF) become
// points.  Page size and margins stay in twips in PageSetup.
//
// Lists: a paragraph of a bullet or numbered list is written, and read, in
// the rich-edit box's form ({\pntext ...} with {\*\pn ...}), so that any
// reader keeps it a list item of its kind.

#include <QByteArray>
#include <QDateTime>
#include <QString>
class QFont; class QTextDocument; class QTextCursor; class QTextDocumentFragment;
namespace vh::rtf {
// Page size and margins in twips, as \paperw \paperh \margl \margr \margt \margb give them.
struct PageSetup { int paperWidth = 12240; int paperHeight = 15840; int marginLeft = 1800; int marginRight = 1800; int marginTop = 1440; int marginBottom = 1440; bool present = false; };
// ok false: nothing usable was read (not rich text, binary data), error
// says why.  A file that is cut off or ends before all of its groups are
// closed is read as far as it goes; ok stays true and warning says so.
// The document's own properties (\info): read() leaves them on the
// document (the title as its DocumentTitle, the others as the dynamic
// properties documentInfoPropertyName names, dates as ISO text) and
// write() writes them back.
struct DocumentInfo { QString title, subject, author, keywords; QDateTime created, modified; };
DocumentInfo documentInfo(const QTextDocument &doc);
void setDocumentInfo(QTextDocument &doc, const DocumentInfo &info);
// droppedContent: the file holds content the document cannot hold (a
// picture other than PNG or JPEG, or one whose data is no picture, an
// embedded object, of which only its shown result is read): written back,
// the file would lose it.
struct ReadResult {
  bool ok = true;
  QString error;
  QString warning;
  PageSetup page;
  DocumentInfo info;
  bool droppedContent = false;
};
bool looksLikeRtf(const QByteArray &bytes);                 // begins with {\rtf (after blanks)
// Rich text kept in a string (a field's note) as the bytes the reader
// takes: ASCII as it stands, every other character as \u, so that it reads
// back as itself whatever code page the text names.
QByteArray heldRtfBytes(const QString &rtf);
ReadResult read(const QByteArray &rtf, QTextDocument *into);  // replaces the document's content
ReadResult insert(const QByteArray &rtf, QTextCursor &at);    // inserts at the cursor (paste, replacing a selection as RTF)
QByteArray write(const QTextDocument &doc, const PageSetup &page = PageSetup());
QByteArray writeFragment(const QTextDocumentFragment &fragment);
// A piece of a document in the font its unformatted characters are shown
// in there (a fragment alone knows no document font).
QByteArray writeFragment(const QTextDocumentFragment &fragment, const QFont &documentFont);
// A piece of `source` in its font, with the pictures `source` holds: a
// fragment names its pictures but carries none of their data.
QByteArray writeFragment(const QTextDocumentFragment &fragment, const QTextDocument &source);
// The same rich text on one line: a line break in RTF is no text (it only
// ends a control word, where a blank does the same), so a text that has
// to stay on one line (a field's instruction) keeps every character.
QByteArray onOneLine(const QByteArray &rtf);
}
