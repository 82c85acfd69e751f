#pragma once
// Collating two texts line by line: line 1 of text 1, line 1 of text 2,
// line 2 of each, and so on, each pair a set, optionally numbered ("A1: ",
// "B1: ") and followed by an empty line; a set whose two lines differ
// (letter case counts) is marked by a line "!!!" before it and may be
// coloured red.  Where one text is longer, its remaining lines are sets
// with an empty partner, marked as differing.  A line ends at a paragraph
// end or a line break, whatever its characters were in the file.

#include <QList>
#include <QString>
#include <functional>

class QTextDocument;

namespace vh::workbench {

struct CollationOptions {
  bool numbering = false;
  bool emptyLine = false;
  bool highlight = false;
};

struct CollationResult {
  int sets = 0;
  int differing = 0;
  bool stopped = false;
};

// The lines of a document as [start, end) positions, line ends left out.
QList<std::pair<int, int>> documentLines(const QTextDocument &document);

// Writes the collation into `out` (which it empties first).  keepGoing is
// asked after each set with the number of sets written; false stops there
// and what was written stays.
CollationResult collateTexts(const QTextDocument &one, const QTextDocument &two, QTextDocument &out,
                             const CollationOptions &options, const std::function<bool(int)> &keepGoing = {});

}  // namespace vh::workbench
