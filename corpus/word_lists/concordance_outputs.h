#pragma once
// The concordance's outputs without a window: the list text (file and
// clipboard), the HTML table, and the reading of a saved list.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/documents/xlsx_writer.h"
#include "corpus/search/quick_returns.h"
#include "corpus/word_lists/concordance_build.h"

namespace vh::corpus {

struct ConcordanceOutputChoice {
  bool columns[6] = {true, true, true, true, true, true};
  bool onlySelectedRows = false;
  int border = 0;
  bool keywordBlue = false;
  QString findDelimiterLeft = QStringLiteral("[");
  QString findDelimiterRight = QStringLiteral("]");
};

// The list text.  A file begins with the comment indicator, a blank and the
// titles of the written columns separated by commas, then a line of the
// indicator alone; each written row is its cells (find delimiters removed)
// separated by TABs; two summary lines close it.  The clipboard text has
// no header.  sourceLines: the lines of the last build, less deletions.
// progress, when given, hears the number of each hundredth row handled.
QString concordanceText(const ConcordanceList &list, const ConcordanceOutputChoice &choice,
                        const QString &commentIndicator, bool forFile, qint64 sourceLines, int *writtenRows = nullptr,
                        const std::function<void(int rowsHandled)> &progress = {});

// The HTML table, every value escaped.
QString concordanceHtml(const ConcordanceList &list, const ConcordanceOutputChoice &choice, qint64 sourceLines,
                        int *writtenRows = nullptr);

// The spreadsheet: the chosen columns side by side from column A, their
// titles in row 1 (Arial 10 bold on the fills of the window), the rows
// below in list order.  A sheet holds `sheetRows` rows, the title row
// included: the rows past it are left out and rowLimitReached says so.
struct ConcordanceXlsxChoice {
  bool columns[6] = {true, true, true, true, true, true};
  bool onlySelectedRows = false;
  bool removeDelimiters = false;  // from the word; the right flank always loses them
  bool highlightWord = false;
  QString findDelimiterLeft = QStringLiteral("[");
  QString findDelimiterRight = QStringLiteral("]");
  int sheetRows = kXlsxMaxRows;
};
XlsxOutcome writeConcordanceXlsx(const QString &path, const ConcordanceList &list, const ConcordanceXlsxChoice &choice);

// A saved list read back.  The header line's titles say which column each
// field goes to; a file without a header line of known titles is read by
// order.  Every row has six cells.
struct LoadedConcordance {
  QList<QStringList> rows;
  bool truncated = false;        // more lines than the limit
  int badLocations = 0;          // rows without a location that is a number
  int extraFields = 0;           // rows with more fields than columns
};
LoadedConcordance readConcordanceText(const QString &text, const QString &commentIndicator,
                                      int rowLimit = kConcordanceRowLimit);

// What the user is told after a reload that dropped or doubted something;
// empty when all was read.
QString concordanceLoadNote(const LoadedConcordance &loaded, int rowLimit = kConcordanceRowLimit);

}  // namespace vh::corpus
