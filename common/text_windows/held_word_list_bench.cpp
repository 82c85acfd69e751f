// A word list of 200,000 entries (--entries N for another count) read from
// its list file, sorted with letter case ignored and equal entries in their
// order, and saved, through the word list's own routines, beside
// `sort -f -s -o OUT FILE` on the same file.  Every contestant runs once per
// round, the rounds interleave them, and the ratio is the median of the
// ratios within the rounds (common/testing/bench_rounds.h).  Goal: at most
// 1.0.
// A second race: the same entries as the lines of a selection that join the
// list (the edit window's "&Word list" on a selected text), each taken once
// and the list's own kept, beside `awk '!seen[$0]++'` on the file.  Goal: at
// most 1.0.
// Usage: held_word_list_bench [--rounds N] [--entries N]

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>

#include "common/platform/system/list_file.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "common/text_windows/held_word_list.h"

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  vh::bench::requirePeer("sort", "coreutils");
  vh::bench::requirePeer("awk", "mawk");
  int rounds = 7;
  int count = 200000;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args.at(i) == QLatin1String("--rounds")) rounds = std::max(5, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--entries")) count = std::max(100, args.at(i + 1).toInt());
  }
  vh::bench::WorkFolder dir;
  const QString list = dir.filePath(QStringLiteral("words.lst"));
  {
    // Words and phrases of mixed case, some repeated, as a kept list holds.
    QRandomGenerator random(20261219);
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
      QByteArray entry;
      const int words = 1 + int(random.bounded(3));
      for (int w = 0; w < words; ++w) {
        if (w) entry += ' ';
        const int letters = 3 + int(random.bounded(8));
        for (int l = 0; l < letters; ++l) {
          const char c = char('a' + random.bounded(26));
          entry += (l == 0 && random.bounded(3) == 0) ? char(c - 32) : c;
        }
      }
      bytes += entry + "\r\n";
    }
    QFile f(list);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 1;
  }
  std::printf("%d entries in %s\n", count, qPrintable(list));

  const QString ours = QStringLiteral("word list: read, sort, save");
  const QString peer = QStringLiteral("sort -f -s");
  const QString saved = dir.filePath(QStringLiteral("sorted.lst"));
  const QString peerOut = dir.filePath(QStringLiteral("peer.lst"));
  qsizetype kept = 0;
  vh::bench::Rounds r;
  r.add(ours, [&] {
    QByteArray bytes;
    vh::readListFileBytes(list, &bytes, nullptr);
    QStringList entries = vh::readHeldWordListBytes(bytes);
    vh::sortHeldEntries(entries);
    vh::writeListFile(saved, entries);
    kept = entries.size();
  });
  r.add(peer, [&] { vh::bench::runQuietly(QStringLiteral("sort"), {"-f", "-s", "-o", peerOut, list}); });
  r.run(rounds);
  std::printf("entries kept: %lld\n", static_cast<long long>(kept));
  r.printTimes();
  r.printRatio(ours, peer);
  std::printf("ratio held_word_list/sort-f %.2f\n", r.ratio(ours, peer));

  // The selection's lines as the edit window hands them over: each ended by
  // a CR; the list already holds a tenth of them.
  QString waiting;
  QStringList held;
  {
    QByteArray bytes;
    vh::readListFileBytes(list, &bytes, nullptr);
    const QStringList lines = vh::readHeldWordListBytes(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
      waiting += lines[i] + QLatin1Char('\r');
      if (i % 10 == 0) held << lines[i];
    }
  }
  const QString joinOurs = QStringLiteral("word list: selection's lines join");
  const QString joinPeer = QStringLiteral("awk unique lines");
  const QString awkOut = dir.filePath(QStringLiteral("unique.lst"));
  qsizetype joined = 0;
  vh::bench::Rounds j;
  j.add(joinOurs, [&] {
    QStringList entries = held;
    vh::addWaitingLines(entries, waiting);
    joined = entries.size();
  });
  j.add(joinPeer, [&] {
    vh::bench::runQuietly(QStringLiteral("sh"), {"-c", QStringLiteral("awk '!seen[$0]++' '%1' > '%2'").arg(list, awkOut)});
  });
  j.run(rounds);
  std::printf("entries after the join: %lld\n", static_cast<long long>(joined));
  j.printTimes();
  j.printRatio(joinOurs, joinPeer);
  std::printf("ratio held_word_list join/awk %.2f\n", j.ratio(joinOurs, joinPeer));
  return 0;
}
