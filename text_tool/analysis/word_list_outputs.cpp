#include "text_tool/analysis/word_list_outputs.h"

#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"

namespace vh::workbench {

QByteArray wordListFileBytes(const QList<WordListOutputRow> &rows, const WordListFileTotals &totals) {
  QString text;
  for (const WordListOutputRow &r : rows)
    text += r.word.trimmed() + QLatin1Char('\t') + r.frequency.trimmed() + QLatin1Char('\t') + r.file.trimmed() + kCrLf;
  text += kCrLf + QStringLiteral("Total of unique words  ") + QString::number(totals.types) + kCrLf + kCrLf +
          QStringLiteral("Total number of words  ") + QString::number(totals.tokens) + kCrLf + kCrLf;
  if (totals.selectedOnly)
    text += QStringLiteral("Words selected for export to file  ") + QString::number(rows.size()) + kCrLf + kCrLf;
  if (totals.withInputList)
    text += QStringLiteral("Input list use for word list :") + kCrLf + kCrLf + totals.inputList.join(QStringLiteral(", "));
  // The code page where it holds every word, else UTF-8: a word it cannot
  // hold would be written as question marks.
  return encodeFileLine(text);
}

QStringList wordListTableFields() {
  return {QStringLiteral("WORD"), QStringLiteral("FREQUENCY"), QStringLiteral("FILE_NAME"), QStringLiteral("LABEL")};
}

QList<int> wordListTableWidths() { return {48, 16, 48, 80}; }

QStringList wordListTableRecord(const WordListOutputRow &row) { return {row.word, row.frequency, row.file, QString()}; }

QString copiedWordListRows(const QList<WordListOutputRow> &rows, bool wordOnly) {
  QString text;
  for (const WordListOutputRow &r : rows) {
    if (wordOnly) text += r.word + kCrLf;
    else text += r.word.trimmed() + QLatin1Char('\t') + r.frequency.trimmed() + QLatin1Char('\t') + r.file.trimmed() + kCrLf;
  }
  return text;
}

qsizetype findWordInText(const QString &text, const QString &word, qsizetype from) {
  if (word.isEmpty() || from < 0 || from >= text.size()) return -1;
  return text.indexOf(word, from, Qt::CaseInsensitive);
}

}  // namespace vh::workbench
