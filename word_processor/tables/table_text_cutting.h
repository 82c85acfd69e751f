#pragma once
// What the text-to-table window and the table grid editor make of plain
// text, kept apart from the windows so that tests and the fuzz target reach
// it without a screen: lines cut into cells, the .tbl table text files, and
// the grid's numbers.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh::scribe {

// The most columns a table of the text control can have.
inline constexpr int kMostTableColumns = 63;

// A stretch [start, end) of the text a table is cut from.
struct TextSpan {
  int start = 0;
  int end = 0;
  bool operator==(const TextSpan &) const = default;
};

// A line ends at CR LF, CR, LF, or a document's paragraph or line
// separator (U+2029, U+2028).  The per mille sign is a character like any
// other.
bool isLineEnd(QChar c);
// The lines of the text, their ends left out.  A last line without a line
// end is a line; a text that ends with a line end has no empty line after
// it.
QList<TextSpan> textLines(const QString &text);

// The shape the first line with any character suggests: tabs in it mean
// one row per line, cells between runs of tabs (columns = runs + 1);
// no tab means one cell per line (columns 0).
struct TableTextShape {
  bool horizontal = false;
  int columns = 0;
};
TableTextShape analyseTableText(const QString &text);

// The cells of a table made from the text, row by row, every row holding
// `columns` spans (empty spans for the cells a line lacks).  A cut too wide
// for a table is only told, not cut down: a row may hold more.
struct TableCut {
  int columns = 0;
  QList<QList<TextSpan>> rows;
  // The widest line (1-based) and its cells: a table cannot hold more than
  // kMostTableColumns of them.
  int widestLine = 0;
  int widestCells = 0;
  bool tooWide() const { return widestCells > kMostTableColumns; }
};
// One row per line; a run of tabs separates two cells once.  The table is
// as wide as the widest line, and at least `columns`.
TableCut cutHorizontal(const QString &text, int columns = 0);
// One cell per line, filling rows of `columns` cells (at least one).
TableCut cutVertical(const QString &text, int columns);
// The message for a cut no table can hold.
QString tooWideMessage(const TableCut &cut);

// The grid's numbers: a cell's value is its leading number (blanks
// skipped, "." the decimal point, anything else ends it); a cell counts as
// a number when that value is above 0.
double cellValue(const QString &cell);
bool cellIsNumber(const QString &cell);
// Sorting by a column: numbers by value ahead of other texts, which sort by
// their text.  True when a goes before b (ascending).
bool cellSortsBefore(const QString &a, const QString &b);
// A total or mean as the grid editor shows it: thousands grouped with ",",
// at most four decimals, "." the decimal point.
QString gridNumberText(double value);

// A .tbl table text file: one line per row, cells apart by the separator
// (TAB or comma).  A cell holding the separator, a double quote or a line
// end is written between double quotes with its quotes doubled, as is an
// empty last cell (else the line would end in a separator).  Reading an
// unquoted line, its last character always belongs to the last cell, even
// a separator.  Lines without any character give no row.
QString tableTextFile(const QList<QStringList> &rows, QChar separator);
struct TableTextRead {
  QList<QStringList> rows;
  int columns = 0;      // of the widest row
  int unclosedLine = 0; // the first line (1-based) of a quote never closed; its text is kept
};
TableTextRead readTableTextFile(const QString &text, QChar separator);

}  // namespace vh::scribe
