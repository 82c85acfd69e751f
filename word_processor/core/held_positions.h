#pragma once
// The held positions of the "Locations in text" window: the entries the
// hold command hands over, the list kept for the run and the list files
// "&Save" writes and "&Load" reads (three lines an entry: description,
// offset, raw string).  No widgets here, so the rules are tested and fuzzed
// without a screen.

#include <array>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh::scribe {

struct HeldEntry {
  QString description;  // the text at the location
  QString offset;       // the character offset as text
  QString raw;          // the string "&Find" looks for
  bool ticked = false;
  friend bool operator==(const HeldEntry &, const HeldEntry &) = default;
};

// " " + offset, padded with blanks to seven characters.
QString paddedOffset(int offset);

// One entry of the held-positions text: the part before the first "|" is
// the offset, the part after the last "|" the raw string, everything
// between the description (each trimmed), so a "|" inside the description
// does not split it.  An entry without "|" is all offset.
HeldEntry splitHeldEntry(const QString &entry);
// The CR-ended entries of a held-positions text.
QList<HeldEntry> parseHeldText(const QString &text);

// The hand-over of the hold command: offset + "| " + label and excerpt.
// Split at the first "|": the offset before it, the description after it.
HeldEntry handedOverEntry(const QString &entry, const QString &raw);

// The display entry of a hold: " " + p padded to seven + "| " + label +
// excerpt; the label is "Line b:  " in draft view, "Page n; Line b:  " in
// page view.
QString holdDisplayEntry(int position, int page, int line, bool pageView, const QString &excerpt);
// The 96 characters (at most) from `from`, tabs and line ends as blanks,
// and the part before the first of them (the raw string).  Positions and
// counts are the text control's: a character beyond the basic plane is
// one, though two units of the string.
struct HoldExcerpt {
  QString shown;
  QString firstLine;
};
HoldExcerpt holdExcerpt(const QString &text, int from);
// Where a hold goes: the caret, or when it stands 97 or more characters
// into the text and a line feed lies within the 96 characters that end two
// before it, the character after that line feed (positions as above).
int holdPosition(const QString &text, int caret);

// A list file read: the entries and what was wrong with it (nothing is
// dropped: an entry cut short keeps empty cells, an offset that is no
// number stays as text and is named).  A file of three lines an entry is
// taken line by line, so an empty cell keeps its place; in any other file
// blank lines are skipped.
struct HeldListRead {
  QList<HeldEntry> entries;
  QStringList problems;
};
HeldListRead readHeldList(const QByteArray &bytes);
// The list file of the ticked entries.
QByteArray heldListFile(const QList<HeldEntry> &entries);
int tickedCount(const QList<HeldEntry> &entries);

// The widths of the grid's three columns (text at location, offset, raw
// string) for a grid `width` wide: in the ratio 1/18 : 1/120 : 1/420,
// together the whole width.
std::array<int, 3> heldColumnWidths(int width);

// The offset of an entry for a jump in a text of `length` characters:
// -1 when it is no number; `clamped` says it lay beyond the text.
int entryOffset(const HeldEntry &entry, int length, bool *clamped);

}  // namespace vh::scribe
