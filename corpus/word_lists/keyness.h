#pragma once
// The keyness list apart from its window: the word-list files it compares
// read into rows, the comparison of a target with a reference list, and
// the outputs (text and clipboard text, dBASE table, spreadsheet).

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/text_analysis/clusters.h"

namespace vh {
class XlsxWriter;
}

namespace vh::corpus {

struct KeynessEntry {
  QString word;
  QString frequency;  // as the file holds it
};

struct KeynessInput {
  QList<KeynessEntry> rows;
  // No header line titled a column "Frequency": the field after the first
  // TAB was taken.
  bool frequencyGuessed = false;
};

// A word-list file as the keyness window reads it: lines that begin with
// the comment indicator (exactly, letter case counts) and empty lines are
// skipped; the word is the text before the first TAB; the frequency is the
// field under the title "Frequency" of the word list's header line (its
// titles separated by blanks after the comment indicator), else the field
// after the first TAB.  A line without that field has an empty frequency.
KeynessInput readKeynessList(const QByteArray &bytes, const QString &commentIndicator);

// A frequency text as a number: "." the decimal point whatever the
// locale, blanks around it ignored.  nullopt for anything else.
std::optional<double> keynessNumber(const QString &text);
// A number as the list shows it: no fixed decimals, no thousands
// separator, "." the decimal point.
QString keynessNumberText(double value);

struct KeynessRow {
  QString word, frequency1, frequency2, difference12, difference21;
  QStringList cells() const { return {word, frequency1, frequency2, difference12, difference21}; }
};

struct KeynessOutcome {
  QList<KeynessRow> rows;
  bool stopped = false;
};

// The common words first (in target order, one row per target row that
// the reference holds, paired with the reference's first row of that
// word), then the target-only words, then the reference-only words, each
// in its list's order.  Words compare exactly (letter case counts).  A
// difference that cannot be computed stays empty.  keepGoing is asked now
// and then (every yieldMs); false ends the build with the rows made so
// far.
KeynessOutcome buildKeynessList(const QList<KeynessEntry> &target, const QList<KeynessEntry> &reference,
                                const KeepGoing &keepGoing = {}, int yieldMs = 30);

inline const QStringList kKeynessColumns = {QStringLiteral("Word"), QStringLiteral("Frequency_1"),
                                            QStringLiteral("Frequency_2"), QStringLiteral("Difference (1-2)"),
                                            QStringLiteral("Difference (2-1)")};

// The text of the file and of the clipboard: a header of the five titles,
// then one line of five TAB-separated cells per chosen row, CRLF line ends.
// `chosen` empty: every row.
QString keynessText(const QList<KeynessRow> &rows, const QList<bool> &chosen = {});

// The dBASE table: fields WORD (64), FREQ_1, FREQ_2, DIFF_1-2, DIFF_2-1
// (12 each), one record per chosen row.
QByteArray keynessTableBytes(const QList<KeynessRow> &rows, const QList<bool> &chosen, const QDate &date);
// Why the table cannot hold the records (a character outside
// Windows-1252, a word longer than its field); empty when it can.  A
// number longer than its field is rounded to the digits it holds.
QString keynessTableRefusal(QList<QStringList> &records);
// The table written whole; nothing written, and the reason, when a value
// does not fit (keynessTableRefusal).
bool writeKeynessTable(const QString &path, const QList<KeynessRow> &rows, const QList<bool> &chosen,
                       QString *error = nullptr);

// The workbook: the titles in row 1, the chosen rows from row 2; numeric
// frequency and difference cells as numbers, words always as text.  The
// rows written (without the header); the caller closes the writer.
int fillKeynessSheet(XlsxWriter &writer, const QList<KeynessRow> &rows, const QList<bool> &chosen);

// Column sorting: numbers as numbers (texts that are no number after
// them, by text), the "Word" column as text without regard to case.
// Stable: rows with equal keys keep their order.
void sortKeynessRows(QList<QStringList> &rows, int column, bool numeric, bool descending);

}  // namespace vh::corpus
