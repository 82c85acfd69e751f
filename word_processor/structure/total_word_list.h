#pragma once
// The word list of a whole text: its words cut by the program's word scan,
// filtered by an input or a stop word list and counted by the shared word
// counter, with the list file and the dBASE table it is saved as.  No
// window: frmTotalWordList shows what these give.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/text_analysis/word_count.h"

namespace vh::scribe {

// The grid holds no more entries than this.
inline constexpr int kTotalWordListLimit = 8000;

struct TotalWordListOptions {
  QString commentChar;
  bool keepPunctuation = false;
  bool heedCase = false;
  bool useInputList = false;
  bool useStopList = false;
  QStringList inputWords;
  QStringList stopWords;
};

struct TotalWordList {
  QList<WordListRow> rows;  // sorted, case ignored first
  qint64 totalWords = 0;    // every word kept, also beyond the limit
  bool stopped = false;
  bool limitReached = false;
};

// Scans the whole text; `yield` (given the position reached) answering
// true stops the scan, and the words collected so far are arranged.
TotalWordList BuildTotalWordList(const QString &text, const TotalWordListOptions &options,
                                 const std::function<bool(qint64 position)> &yield = {});

// A frequency as the grid shows it: at least four digits, leading zeros.
QString FrequencyText(qint64 frequency);

// One written row: word, frequency text and the file column.
using WordListFileRow = QStringList;

// The word-list text file: the rows, the totals, the count of the rows
// written when only selected rows are (selectedCount >= 0), and the input
// list when it was used.  A line Windows-1252 cannot hold is written as
// UTF-8, so no word turns into question marks.
QByteArray TotalWordListFileBytes(const QList<WordListFileRow> &rows, qint64 uniqueWords, qint64 totalWords,
                                  qint64 selectedCount, const QStringList *inputList);

// The rows of a dBASE table that hold a letter Windows-1252 lacks: the
// table's fields are that code page's bytes (dBASE III names no UTF-8 code
// page, and the suite's table reader reads Windows-1252), so such a letter
// is written as "?" there; the word list file keeps it.
qsizetype RowsTheTableCannotHold(const QList<WordListFileRow> &rows);

// The dBASE III table's field names and widths.
QStringList TotalWordListFieldNames();
QList<int> TotalWordListFieldWidths();

}  // namespace vh::scribe
