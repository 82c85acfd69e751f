#pragma once
// The advanced search's returns on their way out of the grid: the text
// file and the reloadable table of a disk save, the search summary a text
// file ends with, the HTML table and the clipboard text.  The grid hands
// its rows over as plain cells; nothing here touches a widget.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "common/table_files/table_file.h"

namespace vh::corpus {

// One row of the grid as the exports see it.
struct ReturnsRow {
  QStringList cells;  // the six cells as the grid shows them
  bool ticked = false;
};

// The most rows a reload takes.
inline constexpr int kMaxReloadedReturns = 256000;

struct ReturnsCellOptions {
  std::array<qint16, 7> columns{1, 1, 1, 1, 1, 1, 0};  // ExportColumns
  bool removeDelimiters = false;
  bool trim = false;
  QString delimiterLeft = QStringLiteral("[");
  QString delimiterRight = QStringLiteral("]");
};

// A cell as it is written: delimiters removed and trimmed as asked.
QString exportedCell(const QString &cell, const ReturnsCellOptions &options);

// The cells of the rich-text table: the rows to export (every row, or the
// ticked ones), the flagged columns, each cell as exported and on one line.
QList<QStringList> returnsTableCells(const QList<ReturnsRow> &rows, const ReturnsCellOptions &options,
                                     bool onlyTicked);

// The separator strings of a text file, 0 "New line" to 4 "No separator".
QString returnsSeparator(int index);

struct ReturnsTextOptions {
  ReturnsCellOptions cells;
  bool columnTitles = false;
  int separator = 4;
};
// The text file: per row and column (title and " :" with titles) the cell
// and CR LF, the separator after each row, the summary at the end.
QString returnsTextFile(const QList<ReturnsRow> &rows, const ReturnsTextOptions &options, const QString &summary);

// The reloadable table of the rows.
ReturnsTable returnsTable(const QList<ReturnsRow> &rows, const ReturnsCellOptions &options, const QList<int> &widths);

struct SearchSummaryInputs {
  qint64 inputItems = 0;
  qint64 totalFinds = 0;
  bool useList1 = false, useList2 = false;
  QStringList list1, list2;
  QString string1, string2;
};
// ListSearchParameters.
QString listSearchParameters(const SearchSummaryInputs &in);

// Rows read back from a table: six cells each (missing cells empty).
struct ReloadedReturns {
  QList<QStringList> rows;
  QStringList ticks;  // "1" or "0" per row
  QString error;      // a message for the user when the file holds no returns
  bool truncated = false;
  // The grid's look as the file's header gives it.
  qint32 backColour = 16777215;
  QString fontName;
  double fontSize = 9;
};
ReloadedReturns reloadReturns(const QByteArray &bytes, const QString &commentIndicator);

// A node of the open dataset as the returns name it.
struct DatasetText {
  QString fileName;  // as the dataset gives it
  QString label;
};
// The first row (its index) that does not fit the dataset of `texts`
// under `datasetFolder`, -1 when every row does or the dataset names no
// file: its "File name" cell names, by a name relative to the dataset's
// folder, no text of the dataset, or a text under another label than the
// row's "Node label".  A row that names its text by a whole path, or has
// no file name, fits whatever dataset is open.
int rowOutsideDataset(const QList<QStringList> &rows, const QList<DatasetText> &texts, const QString &datasetFolder);
// The message for such a row of the file at `path`.
QString returnsOfAnotherDatasetText(const QStringList &row, const QString &path);

struct ReturnsHtmlOptions {
  ReturnsCellOptions cells;
  int border = 0;
  bool allRows = true;
  QString findColour = QStringLiteral("#FF0000");
};
// The returns as an HTML table followed by the statistics part; every cell
// escaped.
QString returnsHtml(const QList<ReturnsRow> &rows, const ReturnsHtmlOptions &options, const QString &statisticsHtml);
// StatisticsReportHtml: the report's part after its recalculation note.
QString statisticsReportHtml(const QString &report);

// The ticked rows for the clipboard: "title: cell" lines, an empty line
// after each row.
QString returnsClipboardText(const QList<ReturnsRow> &rows);

struct QuickReturn;
// A quick-search row as a returns row of the advanced search: the context
// before the find (after the row's number when the rows are numbered),
// the find (framed by the delimiters again withDelimiters), the context
// after it, the find's position, the node's file and label.
QStringList transferredCells(const QuickReturn &row, bool numbered, bool withDelimiters, const QString &left,
                             const QString &right);
// The most rows a transfer takes.
inline constexpr int kMaxTransferredRows = 8000;

}  // namespace vh::corpus
