#pragma once
// The word-list round of the structure benchmark: the word list of the
// whole text (20 MB of dict-gcide's dictionary) built as the word list
// window builds it and saved both as its list file and as its dBASE table,
// beside mawk counting the same words in a hash (c[$i]++) and printing them.
// Each side is timed from reading the file on.  The benchmark calls
// WordListRound::add with its vh::bench::Rounds (common/testing's
// bench_rounds.h, which the benchmark includes) before its rounds run and
// print after them.  Header-only, for the benchmark alone.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <cstdio>

#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/positional_settings.h"
#include "word_processor/structure/total_word_list.h"

namespace vh::scribe::bench {

struct WordListRound {
  QString ours = QStringLiteral("word list saved as list and table");
  QString peer = QStringLiteral("mawk word count");
  qint64 words = 0, rows = 0;

  // Writes the first 20 MB of the dictionary into `folder` as the text;
  // false when dict-gcide is missing or short.
  static bool prepareText(const QString &folder, QString *textFile) {
    constexpr qsizetype kTextBytes = 20 * 1024 * 1024;
    QProcess unzip;
    unzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral("/usr/share/dictd/gcide.dict.dz")});
    unzip.waitForFinished(-1);
    QByteArray bytes = unzip.readAllStandardOutput();
    if (bytes.size() < kTextBytes) {
      std::fprintf(stderr, "dict-gcide is missing or short (%lld bytes)\n", static_cast<long long>(bytes.size()));
      return false;
    }
    bytes.truncate(kTextBytes);
    *textFile = QDir(folder).filePath(QStringLiteral("gcide.txt"));
    QFile out(*textFile);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
  }

  template <class Rounds>
  void add(Rounds &r, const QString &textFile, const QString &folder) {
    const QString list = QDir(folder).filePath(QStringLiteral("WordList.txt")),
                  table = QDir(folder).filePath(QStringLiteral("WordList.dbf")),
                  mawkOut = QDir(folder).filePath(QStringLiteral("mawk.txt"));
    r.add(ours, [this, textFile, list, table] {
      QFile f(textFile);
      if (!f.open(QIODevice::ReadOnly)) return;
      const QString text = QString::fromUtf8(f.readAll());
      const TotalWordList built = BuildTotalWordList(text, TotalWordListOptions{});
      words = built.totalWords;
      rows = built.rows.size();
      QList<QStringList> cells;
      cells.reserve(built.rows.size());
      for (const WordListRow &row : built.rows) cells << QStringList{row.word, FrequencyText(row.frequency), QString()};
      writeWholeFile(list, TotalWordListFileBytes(cells, rows, words, -1, nullptr));
      dbase::writeCharacterTable(table, TotalWordListFieldNames(), TotalWordListFieldWidths(), cells);
    });
    r.add(peer, [textFile, mawkOut] {
      QProcess mawk;
      mawk.setStandardOutputFile(mawkOut);
      mawk.start(QStringLiteral("mawk"),
                 {QStringLiteral("{for(i=1;i<=NF;i++) c[$i]++} END{for(w in c) print c[w], w}"), textFile});
      mawk.waitForFinished(-1);
    });
  }

  template <class Rounds>
  void print(Rounds &r) const {
    std::printf("word list: %lld words, %lld rows kept\n", static_cast<long long>(words), static_cast<long long>(rows));
    r.printRatio(ours, peer);
    std::printf("ratio word_list_total %.2f\n", r.ratio(ours, peer));
  }
};

}  // namespace vh::scribe::bench
