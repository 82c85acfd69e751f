#pragma once
// The HTML the insertion tools build, as functions of their inputs: the
// text pad's body and markers, the tag and snippet lists, font tags, links
// and anchors, the anchor list, pictures, body, division, rule, banner and
// tables.  The windows only gather the inputs.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh::pagewright {

// --- The text pad as HTML ---------------------------------------------------------------

// The body of the HTML the text control wrote: after the first ">" behind
// "<body" up to "</body>", a line end added.  No "<body": from the first
// ">" of the text; no "</body>": to the end.
QString cutHtmlBody(const QString &html);
// "#bar" as a rule, "#back: name#" as a body background, "#image: name#" as
// an image, and with `hardSpace` the middle dot as a hard space.  A marker
// without its closing "#" stays as typed, and a "#" inside a tag (a link's
// anchor, a colour) is none; a name is its text without the tags of its
// formatting, a double quote, "<" or "&" in it written as its entity.
QString expandPadMarkers(const QString &body, bool hardSpace);
// The text control writes the middle dot as the character itself; the
// markers see it as "&middot;".
QString middleDotAsEntity(const QString &html);
// The text control keeps a paragraph's blanks and tabs by a rule in the
// page's head, which the cut leaves behind: each styled paragraph and list
// item of the body carries that rule itself.
QString blanksKeptInParagraphs(const QString &body);
// The whole way from the text control's HTML to what goes on the clipboard.
QString padHtmlForClipboard(const QString &html, bool hardSpace);
// "Current text saved ..." or "Current selection saved ...".
QString padHtmlSavedText(bool wholeText);

// --- Tag and snippet lists --------------------------------------------------------------

struct ListPair {
  QString description;
  QString code;
  friend bool operator==(const ListPair &, const ListPair &) = default;
};
// Comment lines (";") and empty lines are skipped; the others pair up in
// file order, description then code (a last lone description has no code).
QList<ListPair> readPairList(const QByteArray &bytes);
// Two lines an entry (a last entry without code: its description alone),
// so that reading them gives the same list.
QStringList pairListLines(const QList<ListPair> &entries);
// Why a list of pairs cannot be written so that it reads back the same
// ("" when it can): an empty line or one beginning with ";" would be
// skipped, a line break would split it; only the last entry may lack code.
QString pairListProblem(const QList<ListPair> &entries);

// A tag split at its first ">": the opening text up to and including it,
// the closing text after it.  Without ">" both are empty.
struct TagPair {
  QString open, close;
};
TagPair splitTagPair(const QString &code);

// --- Font tags --------------------------------------------------------------------------

// The colour 0x00BBGGRR as "RRGGBB", upper case.
QString hexRgb(long colour);
// "#" and the three parts as two upper-case digits each.
QString htmlColour(int red, int green, int blue);
// The quick font choice as tags (attribute codes 1-12 of the quick font
// window; 2, 3, 4, 8 and 9 have tags).
TagPair fontTags(const QString &name, int size, bool useColour, long colour, int attribute);
// The simple font window's choice (attribute 1 bold, 2 italic, 3 underline,
// 4 subscript, 5 superscript; size as heading level).
TagPair simpleFontTags(const QString &name, int size, int attribute);

// --- Links and anchors ------------------------------------------------------------------

// A double quote in an attribute value as "&quot;".
QString quoteAttribute(const QString &value);
// The address of an e-mail list entry: the part in angle brackets of
// "Name" <address>, else the entry trimmed.
QString mailAddressOf(const QString &entry);
QString webLink(const QString &address, const QString &text);
QString emailLink(const QString &address, const QString &text);
QString anchorPair(const QString &name, const QString &linkLabel, const QString &targetLabel);

// The anchor list's entry for a selection of a document: the name between
// the first two double quotes of its first 128 characters (after a lone
// one, the rest; without any, the 128 characters).
QString anchorListEntry(const QString &documentFile, const QString &selection);
// The list's entries from its text: every piece ended by CR, each once.
QStringList anchorListEntries(const QString &anchorListText);
// What "&Insert" hands back for the chosen entries.
QString anchorListInsertion(const QStringList &chosen);

// --- Pictures, body, division, rule, banner ---------------------------------------------

QString imageElement(const QString &fileName, const QString &height);
struct BodyColours {
  QString image, background = QStringLiteral("White"), text = QStringLiteral("Black"),
                 link = QStringLiteral("Blue"), visited = QStringLiteral("Navy"),
                 active = QStringLiteral("DodgeBlue");
};
// A value as it stands when it can stand bare in a tag; else in double
// quotes, its own '"' as "&quot;" (a value typed in quotes stays).
QString bareOrQuotedValue(const QString &value);
QString bodyTag(const BodyColours &c);
// The background image's body pair with an empty line between its tags;
// the file's name with its '"', "<", ">" and "&" as references.
QString backgroundImageBody(const QString &fileName);
TagPair divisionTags(const QString &alignment);
QString ruleTag(const QString &width, const QString &size, const QString &colour, bool noShade,
                const QString &alignment);
// The banner's font size forced into 1 to 9 (no number counts as 0).
QString bannerFontSize(const QString &text);

// --- HTML tables ------------------------------------------------------------------------

// A tab-separated selection read as a table: columns from the first line
// (a run of tabs separates once), one row a line; a last line without its
// line end is a row too.  Cells outside it are empty.
struct SelectionTable {
  int rows = 0, columns = 0;
  QList<QStringList> cells;
  QString cell(int row, int column) const;  // from 1
};
SelectionTable readSelectionTable(const QString &selection);
struct TableLayout {
  int rows = 1, columns = 1;
  QString fontName = QStringLiteral("Arial");
  QString fontSize = QStringLiteral("10");
  QString padding = QStringLiteral("1"), border = QStringLiteral("1");
};
// The table; with `cells` the cells hold its text, else "&mdash;".
QString htmlTable(const TableLayout &layout, const SelectionTable *cells);

}  // namespace vh::pagewright
