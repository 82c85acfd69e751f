#pragma once
// The headings of a text, for the structure windows of VH_Scribe and
// VH_Shelver: a ToC marker followed by a level character ("1"
// to "6" or "a" to "f") starts a heading that runs to the end of its line
// (or over the next line when that one ends with "§").  One pass over the
// text; every heading becomes one node with its marker position, level
// character, level, display text and parent.

#include <QList>
#include <QString>

namespace vh {

struct Heading {
  int position = 0;  // 1-based position of the marker
  int start = 0;     // index of the title's first character (after the
                     // marker, of two units beyond the basic plane, and
                     // the level character)
  QChar levelChar;
  int level = 1;
  QString text;      // tabs as four blanks, line ends as one blank
  int parent = -1;   // index of the parent node, -1 at the top
  int end = 0;       // index just after the label in the text: a heading
                     // covers [position - 1, end)
};

// How a program reads its headings.  VH_Scribe's form: a title may go on
// over the next line when that one ends with "§", a marker matches in
// either letter case, and the caret's heading is never taken from the
// first line nor from a line the caret stands at the end of.  VH_Shelver's
// form: one line a title, the marker exactly, the caret's line as it
// stands (the first one too, and with the caret before its line end);
// and a subheading joins the latest heading one level above it anywhere
// before, a new chapter forgetting none of the earlier subheadings.
struct HeadingRules {
  bool continuedTitles = true;
  bool markerAnyCase = true;
  bool caretLineAsWritten = false;
  bool keepsEarlierLevels = false;
  // VH_Shelver's titles leave out the object mark (U+FFFC) that a comment's
  // hidden parts, a picture or an object stand for in the text: no title
  // shows or writes out a box for a commented word.
  bool objectMarksInTitles = true;
};
inline HeadingRules shelverHeadingRules() { return {false, false, true, true, false}; }
// VH_Scribe's outline beside a text: one line a heading, the marker exactly.
inline HeadingRules outlineHeadingRules() { return {false, false, false, false}; }

struct HeadingScan {
  QList<Heading> nodes;
  int counts[7] = {0, 0, 0, 0, 0, 0, 0};  // per level 1 to 6
  int deepest = 1;
};

// `selection` 1 marker 1, 2 marker 2, 3 both.  Only the first character of
// a marker counts (one beyond the basic plane whole); an empty marker
// finds nothing.
HeadingScan scanHeadings(const QString &text, const QString &marker1, const QString &marker2, int selection,
                         const HeadingRules &rules = {});

// The heading text of the line holding the 1-based position `caret` when
// that line is a heading of marker 1 with a digit; a null string when not,
// and (unless the rules take it) on the first line of the text.
QString headingAtCaret(const QString &text, int caret, const QString &marker1, const HeadingRules &rules = {});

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

}  // namespace vh
