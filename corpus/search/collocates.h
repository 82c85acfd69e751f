#pragma once
// Collocates of finds: each return cut into the words at each position
// left and right of its find, and the words of each position counted.

#include <QList>
#include <QString>
#include <QStringList>

namespace vh::corpus {

struct CollocateOptions {
  int span = 3;             // positions on each flank
  int flanks = 0;           // 0 both, 1 left, 2 right
  bool fileColumn = false;
  bool percentages = false;
  QString wordDelimiters;   // every character of these is no part of a word
  QString delimiterLeft = QStringLiteral("[");
  QString delimiterRight = QStringLiteral("]");
};

// A return as the collocates take it.
struct CollocateSource {
  QString left, find, right, file;
};

// The text without the word delimiters; blanks are dropped too with
// dropBlanks.
QString stripWordDelimiters(const QString &text, const QString &delimiters, bool dropBlanks);

// An advanced-search returns row (cells 1, 2, 3 and 5) or a quick-search
// row's parts (numbering, find delimiters and tail already apart).
CollocateSource collocateSourceOfCells(const QString &left, const QString &find, const QString &right,
                                       const QString &file, const CollocateOptions &o);

struct CollocateRow {
  QStringList left;   // L(1 .. S), position S nearest the find
  QString find;
  QStringList right;  // R(1 .. S), position 1 nearest the find
  QString file;
};
CollocateRow restructureReturn(const CollocateSource &source, const CollocateOptions &o);

// The grid's headers and a row's cells in the same order.
QStringList collocateHeaders(const CollocateOptions &o);
QStringList collocateCells(const CollocateRow &row, const CollocateOptions &o);

// Per position the entries "02. Run [2]" (or "[2;66.67%]"), counted
// without regard to case under the first spelling met, highest count first
// (first met first among equals).
struct CollocateCounts {
  QList<QStringList> left, right;  // [position - 1]
};
CollocateCounts countCollocates(const QList<CollocateRow> &rows, const CollocateOptions &o);

// The report: the head lines and one line per return with the counted
// words of each position beside the find.
QString collocateReport(const CollocateCounts &counts, const QString &nodeWord, int rowCount, int span);

// Ticked rows, each cell trimmed and followed by the separator, and the
// count line.
QString collocateRowsText(const QList<QStringList> &rows, const QList<bool> &ticked, const QString &separator);

}  // namespace vh::corpus
