#pragma once
// The headings of a text: a ToC marker followed by a level character ("1"
// to "6" or "a" to "f") starts a heading that runs to the end of its line
// (or over the next line when that one ends with "§").  One pass over the
// text; every heading becomes one node with its marker position, level
// character, level, display text and parent.

#include <QList>
#include <QString>

namespace vh::scribe {

struct Heading {
  int position = 0;  // 1-based position of the marker
  QChar levelChar;
  int level = 1;
  QString text;      // tabs as four blanks, line ends as one blank
  int parent = -1;   // index of the parent node, -1 at the top
};

struct HeadingScan {
  QList<Heading> nodes;
  int counts[7] = {0, 0, 0, 0, 0, 0, 0};  // per level 1 to 6
  int deepest = 1;
};

// `selection` 1 marker 1, 2 marker 2, 3 both.  Only the first character of
// a marker counts; an empty marker finds nothing.
HeadingScan scanHeadings(const QString &text, const QString &marker1, const QString &marker2, int selection);

// The heading text of the line holding the 1-based position `caret` when
// that line is a heading of marker 1 with a digit; a null string when not,
// and on the first line of the text.
QString headingAtCaret(const QString &text, int caret, const QString &marker1);

// The level of a level character, 0 when it is none.
int headingLevel(QChar c);

// The table of contents reads every occurrence of one marker (exact case,
// also inside a word) as an entry: the level of the character after it (0
// when it is no level character), and the text from the character after
// that to the line's end (a closing marker included, the CR of a CR LF
// not).  The next marker is sought after the entry's line, so an empty
// heading or a marker inside a heading is no entry of its own.
struct TocEntry {
  int position = 0;  // 1-based position of the marker
  int level = 0;
  QString text;
};
QList<TocEntry> scanTocEntries(const QString &text, const QString &marker);

}  // namespace vh::scribe

namespace vh::scribe {

// "§" dropped with one digit right after it, line feeds dropped, every
// other character kept.
QString StripSectionMarkers(const QString &text);
// Case-sensitive; an empty prefix matches every text.
bool TextStartsWith(const QString &text, const QString &prefix);

// The sections of a text for the section manager: one row per heading, each
// section running from its marker up to the next marker 1 (or the end of the
// text), with layered numbers written in or taken out on request.
enum class Numbering { None, Redo, Remove };

struct SectionScanOptions {
  QString marker1 = QStringLiteral("\u00A7"), marker2 = QStringLiteral("#");
  int selection = 1;       // 1 marker 1, 2 marker 2, 3 both
  Numbering numbering = Numbering::None;
  int startValue = 1;      // the first level-1 heading's number
  int depth = 0;           // ToC-entry numbering depth, 0 every heading
  int maxRows = 1025;
};

struct SectionRow {
  int offset = 0;          // 0-based position of the marker in the scanned (rewritten) text
  int length = 0;          // up to the next marker 1, or to the end of the text
  QChar levelChar;
  int rowLevel = 0;        // heading level - 1; 0 for a heading without level
  bool hasLevel = false;
  QString number, title, entry;
  QString tocEntry;        // what the grid shows: the entry (by depth), or the indented title on remove
  QString firstLine, lastLine;
};

// One heading rewrite: at the 0-based `position` of the text as rewritten so
// far, `length` characters become `replacement`.
struct SectionEdit {
  int position = 0, length = 0;
  QString replacement;
};

struct SectionScan {
  QList<SectionRow> rows;
  QList<SectionEdit> edits;  // in text order; apply one after another
  QString text;              // the text after the edits
};

SectionScan scanSections(const QString &text, const SectionScanOptions &options);

}  // namespace vh::scribe
