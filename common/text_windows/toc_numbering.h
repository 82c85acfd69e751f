#pragma once
// Table-of-contents entries typed into a text (a marker character, a level
// character "1" to "6" or "a" to "f", an optional number block and the
// heading, on one line) numbered in layers: 1, 1.1, 1.1.1 ...  The scan
// lists the entries and, when asked, says how each line is rewritten with
// its number or without it.
//
// A number block is digits and dots followed by two blanks ("2.3.1  "),
// as numbering writes it; a heading whose own text begins with digits
// ("2024 Budget") is not numbered and keeps them.

#include <QList>
#include <QString>

namespace vh {

// The level of a level character: 1 to 6, 0 for none.
int tocLevelOf(QChar c);

struct TocScanOptions {
  QString marker1, marker2;
  int markerChoice = 1;  // 1 marker 1, 2 marker 2, 3 both
  int startValue = 1;    // the first level-1 number
  int levelFilter = 0;   // rows listed: 0 all, 1 to 4 levels 1 to N
  enum class Mode { List, Remove, Redo } mode = Mode::List;
};

struct TocRewrite {
  int from = 0, length = 0;  // the part after the level character, to the line end
  QString text;              // what takes its place
};

struct TocScan {
  QStringList rows;          // as the list shows them (each cut to 256 characters)
  QList<int> locations;      // the marker's offset of each row, in the text as rewritten
  QList<TocRewrite> rewrites;  // in text order, offsets in the text as it was
};

TocScan scanTocEntries(const QString &text, const TocScanOptions &options);
// The outline of a text's headings: each heading line of the marker (one
// character) as its display text, indented three blanks a level below the
// first, up to the closing marker, tabs as four blanks; with the offset of
// the heading's first character and its length in the text (string
// indices; tabs one each, trailing blanks and tabs left out).  Letters "a"
// to "f" are levels 1 to 6 as the digits are.
struct OutlineEntry {
  QString display;
  int location = 0;
  int level = 0;
  int length = 0;
};
QList<OutlineEntry> outlineEntries(const QString &text, const QString &marker);
// The text with the rewrites made (for tests and plain texts).
QString applyTocRewrites(const QString &text, const QList<TocRewrite> &rewrites);

}  // namespace vh
