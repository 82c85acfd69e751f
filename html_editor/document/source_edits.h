#pragma once
// The source box's edits as functions of its text and selection, so that
// they can be tried without a window: stripping tags, tabbed text to a
// table, the link clean-up, the comment block and the banner, the format
// tag pairs, the paste rule, the held location and the caret's facts.
// Positions count characters of the box's text (CR LF ends a line).

#include <QString>

namespace vh::pagewright {

// Characters [start, start + length) of a text replaced by `insert`; the
// caret (and selection length) after the change.
struct SourceEdit {
  int start = 0;
  int length = 0;
  QString insert;
  int caret = 0;
  int selLength = 0;
  // False for an edit that leaves the text as it was.
  bool changes(const QString &text) const;
};
QString applyEdit(const QString &text, const SourceEdit &edit);

// The text without every run from a "<" to the next ">"; a "<" that no ">"
// follows stays, with all after it.
QString stripTags(const QString &selection);

// The HTML table of tab-separated text (tabs or "&#9;" between cells, CR LF
// between rows); false when the text holds no line end before its last two
// characters (one line is no table).
bool tabbedTextToTable(const QString &selection, QString *table);

// "<COMMENT>", a line of 32 "# - " and a "#", "</COMMENT>", a blank line.
QString commentBlock();

// The banner's one-cell table.
QString bannerTable(const QString &alignment, const QString &background, const QString &fontSize,
                    const QString &textColour);

// The link clean-up from `from` on: in a tag, the blanks after a "#T_" up
// to a double quote that ends the tag (the quote before its ">") become
// "_"; a "#T_" whose tag does not end that way is left alone.  One edit
// spanning the changed characters (nothing when none change); the caret
// stays at `from`.
SourceEdit linkCleanup(const QString &text, int from);

// The format tag codes of the source box: 1 bold, 2 italic, 3 underline,
// 6 superscript, 7 subscript, 8 single and 9 double typographic quotes (4
// and 5, capitals and small letters, change the case of the selection).
struct FormatTagPair {
  QString opening, closing;
  int caretStep = 0;  // the caret after an empty pair: past the opening half
};
// Empty for a code without a pair.
FormatTagPair formatTagPair(int code);
// The edit of a format tag on the selection: the pair around it, or the
// empty pair with the caret between its halves; nothing for a code without
// a pair (4 and 5 change the case, which the menu's conversion does).
SourceEdit formatTagEdit(const QString &text, int selStart, int selLength, int code);

// "<Hn></Hn>" for the digit n.
QString headingPair(int level);

// Pasting `clip` over the selection.  At the very end of the text a line
// end follows the pasted text, which goes in before it.
SourceEdit pasteEdit(const QString &text, int selStart, int selLength, const QString &clip);

// The selection for the clipboard with every "_" a blank.
QString withoutUnderscores(const QString &selection);

// A held location: the index the entry starts at and the held-positions
// list's line for it (which names the box's position).  The line start is
// looked for over at most the 96 characters before the caret (else the
// entry starts at the caret with "..."); the entry holds the next 96
// characters, lines counted from 0.  A character of two halves counts one.
struct HeldLocation {
  int position = 0;
  QString line;
};
HeldLocation holdLocation(const QString &text, int caret, int lineFromZero);

// "Line", "Total", "Byte", "Total" of the position information box; every
// number with thousands separators, 0 written as "0".
QString positionInformation(int line, int lines, int caret, int length);

// The load format of an inserted file by its extension: 4 HTML (".htm",
// ".html"), 5 rich text (".rtf"), 9 word-processor document (".doc",
// ".docx", ...), 1 plain text.
int insertFormatOf(const QString &path);

// Two characters around the caret swapped; nothing at either end.
SourceEdit swapAtCaret(const QString &text, int caret);

// The control counts a character outside the basic plane as one position,
// the text as two units: a text index as the control's position, and back.
int positionOfIndex(const QString &text, int index);
int indexOfPosition(const QString &text, int position);

}  // namespace vh::pagewright
