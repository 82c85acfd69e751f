#pragma once
// The quick search's returns after the run: rows read back from a returns
// file, the file and its report companion, the report of a run with its
// series for the statistics window, and the HTML and spreadsheet tables.

#include <QByteArray>
#include <array>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/platform/documents/xlsx_writer.h"
#include "corpus/frame/node_tree.h"
#include "corpus/search/quick_search.h"

namespace vh::corpus {

// A row read from a file: its parts taken from the right, where the row's
// own tail stands ("   (file [node:n] :  pos) - label"), so a context that
// holds those characters cannot mislead it.  The find lies between the
// first left delimiter and the first right delimiter after it.  A line
// without the tail keeps its text and names no node (node 0).
QuickReturn parseQuickRow(const QString &line, const QString &delimiterLeft, const QString &delimiterRight);

struct LoadedReturns {
  bool ok = false;
  QString error;
  QuickReturns rows;
  QList<bool> ticked;
};

// The lines of a returns file: "###:" lines tick the row before them when
// their fifth character is "1"; empty lines and comment lines are skipped.
LoadedReturns parseReturnsFile(const QByteArray &bytes, const QString &commentIndicator,
                               const QString &delimiterLeft, const QString &delimiterRight);
LoadedReturns loadReturnsFile(const QString &path, const QString &commentIndicator, const QString &delimiterLeft,
                              const QString &delimiterRight);
// One row text a line, CR LF after each; written whole or not at all.  A
// row that the load would take for a comment or a mark line gets a blank
// before it.
bool saveReturnsFile(const QString &path, const QStringList &rowTexts, const QString &commentIndicator,
                     QString *error = nullptr);
// The report, each of its lines followed by CR LF; read back, its lines
// each followed by CR LF.  False when it could not be written or read.
bool saveReportFile(const QString &path, const QString &report, QString *error = nullptr);
bool loadReportFile(const QString &path, QString *report);
// The report beside a returns file: "_(stats)" before the name's last dot,
// or at its end when the name has none.
QString reportFileName(const QString &returnsPath);

// ---- the report of a run

struct QuickReportInputs {
  QString datasetPath;
  QString datasetFolder;
  QString startingLabel;
  int range = 3;
  bool useWordList = false;
  QStringList forms;
  QString searchString;
  QString formsFound;        // of the run
  qint64 finds = 0;          // the run's total (rows in the list, or the count in frequency mode)
  int textsInRange = 0;
  double seconds = 0;
  QString parameterSummary;
  QString wordsSentences;
  bool appendSummary = true; // modes 0 and 1
};

struct QuickReport {
  QString report;            // SearchReport
  QString searchStringsLine; // SearchStringsLine
};
QuickReport buildQuickReport(const QuickReportInputs &in);

// The six yes/no lines shown before a run and kept for the report.
QString quickParameterSummary(bool wholeWord, bool ignoreCase, bool useWordList, bool acrossLineBreaks,
                              bool commentCodes, bool commentLines);

struct FindSeries {
  QStringList labels;     // lstNodeLabel
  QStringList fileNames;  // lstFileNames
  QStringList counts;     // lstSeries
};
// Rows in a row from texts with the same label form one series.
FindSeries buildFindSeries(const QList<int> &rowNodes, const NodeTable &nodes);

// ---- the tables

struct QuickHtmlOptions {
  int border = 0;
  QString findColour = QStringLiteral("#FF0000");
  bool textColumn = true;
  QString delimiterLeft = QStringLiteral("[");
  QString delimiterRight = QStringLiteral("]");
  bool useWordList = false;
  QString formsFound;
  QString searchText;
  QString totalFinds;       // the report's number of finds
  QString parameterSummary;
  QString wordsSentences;
};
// The page; rowsWritten gets the number of rows.
QString quickReturnsHtml(const QuickReturns &rows, const QuickHtmlOptions &options, int *rowsWritten = nullptr);

struct QuickXlsxOptions {
  std::array<bool, 6> columns{true, true, true, true, true, true};
  bool removeDelimiters = false;
  bool highlightFind = false;
  QString delimiterLeft = QStringLiteral("[");
  QString delimiterRight = QStringLiteral("]");
};
struct XlsxOutcome {
  bool ok = false;
  QString path;            // the name written
  QString error;
  int rowsWritten = 0;
  bool rowLimitReached = false;
  int cutTexts = 0;        // cells cut to what a cell holds
};
// The header cells of the spreadsheet exports: Arial 10 bold, font colour
// 5 on fill 35 of the palette.
XlsxStyle spreadsheetHeaderStyle();
// Writes the workbook (hourglass meanwhile) and says where it went, and
// how many cells were cut to what a cell holds, or reports why it could
// not be written.  True when it was written.
bool finishSpreadsheetExport(XlsxWriter &writer, int rowsWritten, bool cutAtRowLimit);
// How the six columns of a returns workbook look: widths, and the
// alignments of the titles and of the cells below them.
struct ReturnsSheetLayout {
  std::array<double, 6> widths;
  std::array<XlsxStyle::Align, 6> titleAlign;
  std::array<XlsxStyle::Align, 6> cellAlign;
};
// The quick search's and the advanced search's.
const ReturnsSheetLayout &quickReturnsSheetLayout();
const ReturnsSheetLayout &advancedReturnsSheetLayout();
// Six cells a row under the six titles; the columns and find colour of the
// options.  A part goes to the column after the last placed part's number,
// so columns may stay empty where parts are left out.
XlsxOutcome writeReturnsXlsx(const QString &path, const QList<QStringList> &rows, const QStringList &titles,
                             const QuickXlsxOptions &options, const ReturnsSheetLayout &layout);
// The parts of each row, trimmed; with removeDelimiters the find loses
// every delimiter it holds.
XlsxOutcome writeQuickReturnsXlsx(const QString &path, const QuickReturns &rows, const QuickXlsxOptions &options);

}  // namespace vh::corpus
