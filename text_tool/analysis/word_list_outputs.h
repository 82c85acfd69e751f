#pragma once
// What the word list window writes of its grid: the list file, the rows
// copied to the clipboard, the word list table's fields, and the search of
// the word finder.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh::workbench {

struct WordListOutputRow {
  QString word, frequency, file;
};

struct WordListFileTotals {
  qint64 types = 0, tokens = 0;
  // Only the selected rows were written: their count is named.
  bool selectedOnly = false;
  // The input word list was used: its entries close the file.
  bool withInputList = false;
  QStringList inputList;
};

// The list file in the program's code page: a line per row (word, tab,
// frequency, tab, file, each trimmed), then the totals.
QByteArray wordListFileBytes(const QList<WordListOutputRow> &rows, const WordListFileTotals &totals);
// The word list table's field names and widths, and a row's record.
QStringList wordListTableFields();
QList<int> wordListTableWidths();
QStringList wordListTableRecord(const WordListOutputRow &row);
// The rows as the clipboard takes them: the word alone or the three
// fields, each row closed by CR LF.
QString copiedWordListRows(const QList<WordListOutputRow> &rows, bool wordOnly);
// Where `word` next stands in `text` from `from` (0-based), letter case
// aside, inside longer words too; -1 when it does not.
qsizetype findWordInText(const QString &text, const QString &word, qsizetype from);

}  // namespace vh::workbench
