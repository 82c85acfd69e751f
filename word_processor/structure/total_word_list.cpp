#include "word_processor/structure/total_word_list.h"

#include <QSet>
#include <algorithm>

#include "common/core/text_statistics.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/vb_format.h"

namespace vh::scribe {

TotalWordList BuildTotalWordList(const QString &text, const TotalWordListOptions &options,
                                 const std::function<bool(qint64 position)> &yield) {
  TotalWordList out;
  // Case is ignored by folding, as the counter folds: upper case would
  // make one word of "Maße" and "Masse" (both "MASSE").
  QSet<QString> input, inputFolded, stopFolded;
  for (const QString &w : options.inputWords) {
    input.insert(w);
    inputFolded.insert(w.toCaseFolded());
  }
  for (const QString &w : options.stopWords) stopFolded.insert(w.toCaseFolded());
  // Case variants form one entry each way: exact spellings with Heed case
  // on (never split by the order of the sort), else one entry whatever the
  // case, showing the spelling that sorts first.
  WordCounter counter(options.heedCase, true);
  WordScanOptions scan;
  scan.commentChar = options.commentChar;
  scan.dropPunctuation = !options.keepPunctuation;
  scan.yieldEvery = 1000;
  WordScanSink sink;
  sink.word = [&](QStringView word) {
    if (options.useInputList) {
      if (options.heedCase ? !input.contains(word.toString()) : !inputFolded.contains(word.toString().toCaseFolded())) return;
    } else if (options.useStopList && stopFolded.contains(word.toString().toCaseFolded())) {
      return;
    }
    counter.add(word);
  };
  sink.yield = yield;
  out.stopped = !WordScan(text, scan, sink);
  out.totalWords = counter.tokens();
  out.rows = counter.sortedRows(kTotalWordListLimit, &out.limitReached);
  return out;
}

QString FrequencyText(qint64 frequency) { return QStringLiteral("%1").arg(frequency, 4, 10, QLatin1Char('0')); }

namespace {

void appendLine(QByteArray &out, const QString &line) {
  out += ansiCanHold(line) ? toAnsi(line) : line.toUtf8();
  out += "\r\n";
}

}  // namespace

QByteArray TotalWordListFileBytes(const QList<WordListFileRow> &rows, qint64 uniqueWords, qint64 totalWords,
                                  qint64 selectedCount, const QStringList *inputList) {
  QByteArray out;
  for (const WordListFileRow &row : rows) {
    QStringList cells;
    for (int i = 0; i < 3; ++i) cells << (i < row.size() ? row[i].trimmed() : QString());
    appendLine(out, cells.join(QLatin1Char('\t')));
  }
  const QString picture = QStringLiteral("###,###");
  out += "\r\n";
  appendLine(out, QStringLiteral("Total of unique words  ") + formatNumber(double(uniqueWords), picture));
  out += "\r\n";
  appendLine(out, QStringLiteral("Total number of words  ") + formatNumber(double(totalWords), picture));
  out += "\r\n";
  if (selectedCount >= 0) {
    appendLine(out, QStringLiteral("Words selected for export to file  ") + QString::number(selectedCount));
    out += "\r\n";
  }
  if (inputList) {
    appendLine(out, QStringLiteral("Input list use for word list :"));
    out += "\r\n";
    const QString items = inputList->join(QStringLiteral(", "));
    out += ansiCanHold(items) ? toAnsi(items) : items.toUtf8();
  }
  return out;
}

qsizetype RowsTheTableCannotHold(const QList<WordListFileRow> &rows) { return dbase::recordsCharacterTableCannotHold(TotalWordListFieldWidths(), rows); }

QStringList TotalWordListFieldNames() {
  return {QStringLiteral("WORD"), QStringLiteral("FREQUENCY"), QStringLiteral("FILE_NAME")};
}
QList<int> TotalWordListFieldWidths() { return {48, 16, 48}; }

}  // namespace vh::scribe
