#pragma once
// What the table windows' commands make of their grids (the text database
// program's and the word processor's), kept apart from the windows so that
// tests reach it without a screen: the rows a range takes,
// the copies as text, the column total, and tables made from tabbed text.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/table_files/table_file.h"

namespace vh {
class Grid;
}

namespace vh {

// The row's tick (the check box of its first cell).
bool rowTicked(const Grid &grid, int row);
// The deletion mark alone in the first cell: the row is left out when the
// table is saved.  The word processor's window marks with three em dashes.
bool rowMarkedForDeletion(const Grid &grid, int row, const QString &mark = kTableFileDeletedRow);
// The ticked rows, hidden ones too; or only those the filter shows.
qint64 tickedRowCount(const Grid &grid, bool visibleOnly = false);
qint64 visibleRowCount(const Grid &grid);
// Range choice 0 takes every row, 1 the ticked ones.
bool rowInRange(const Grid &grid, int row, int rangeChoice);

// The current column of the rows in range, marked rows left out, each
// value followed by CR LF.
QString columnAsText(const Grid &grid, int col, int rangeChoice);
// The rows as delimited text: an empty line first, then each row's chosen
// fields, each followed by the delimiter, the last column by CR LF, and an
// empty line after every row.  `columnFlags` entry k - 1 is 1 for a column
// copied.
QString rowsAsText(const Grid &grid, bool tickedOnly, const QList<int> &columnFlags, const QString &delimiter);
// One row's cells joined by TABs, then CR LF.
QString rowAsTabbedText(const Grid &grid, int row);

// The total of a column over the rows in range (marked rows left out), each
// cell read as a number (blanks anywhere, "." the decimal point, "&H",
// "&O"; no number counts 0).
struct ColumnTotal {
  double sum = 0;
  bool finite = true;  // false when a cell or the sum lies beyond a number's range
};
ColumnTotal columnTotal(const Grid &grid, int col, int rangeChoice, const QString &deletedMark = kTableFileDeletedRow);
// The sum as it is written into the totals row: up to 15 significant
// digits, "." whatever the system's settings, no trailing zeros.
QString totalText(double sum);
// The message for a total that is not `finite`: no totals row is added.
QString totalBeyondRangeText();

// The rows in range as a spreadsheet of one sheet: the column titles on a
// fill of palette colour 35 in columns 32 wide, then each row's cells, a
// number as a number, any other text as a text (never a formula).  Written
// whole or not at all; false with the reason.  `sheetRows` receives the
// rows written, the title row included.  What the sheet could not hold is
// told in `report`: rows past its last row, and cell texts cut to a
// cell's length.
struct TableSheetReport {
  bool rowLimitReached = false;
  int cutTexts = 0;
};
bool writeTableSheet(const Grid &grid, int rangeChoice, const QString &path, QString *error, int *sheetRows,
                     QString *writtenPath = nullptr, TableSheetReport *report = nullptr);

// A table made from tab-separated text: LF or CR LF ends a row (a CR
// alone stays in its field as a line break), TAB a
// field.  The columns are those of the widest line, up to `maxColumns`;
// the lines that held more fields are named (1-based) and their extra
// fields cut.
struct TabbedTable {
  int columns = 1;
  QList<QStringList> rows;
  QList<qint64> cutLines;
  qint64 nulCount = 0;  // NUL characters left out (no cell can hold one)
};
// How a field that begins with a double quote is read.  A spreadsheet
// copies a cell that holds a TAB, a line break or a quote in double quotes,
// its quotes doubled (`"a<TAB>b"`, `"say ""hi"""`); with SpreadsheetCells
// such a field is its cell's text, TABs and line breaks included.  A field
// whose quotes hide nothing of that kind (`"Zitat"` as typed), or that is
// not closed right before its TAB or line end, stays as it stands.
enum class TabbedQuotes { AsText, SpreadsheetCells };
TabbedTable parseTabbedText(const QString &text, int maxColumns, TabbedQuotes quotes = TabbedQuotes::AsText);
// A new table of these columns (240 wide) and rows, each row unticked
// with its tick box, in the program's standard look: white, Calibri 12,
// rows 24 high.
TableFile newTableFile(const QStringList &columns, const QList<QStringList> &rows);

// The message naming the lines cut (at most 20 of them, then how many more).
QString tabbedTextCutMessage(const TabbedTable &table, int maxColumns);
// What an import of the text left out or will not save, said before the
// new table is shown: the lines cut, the NULs dropped, and the rows that
// begin with the deletion mark `deletedMark`; "" when the table is whole.
QString tabbedTextLossMessage(const TabbedTable &table, int maxColumns, const QString &deletedMark);

}  // namespace vh
