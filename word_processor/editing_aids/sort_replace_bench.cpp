// Two runs of the editing aids beside the system's tools, in interleaved
// rounds: 200,000 lines (the headwords of the GCIDE dictionary index,
// dict-gcide) sorted without regard to case and descending, beside
// "sort -f -r"; 200 auto-replace pairs over a text of about 5 MB, beside
// "sed -f" with the same pairs.  Each side reads its input and writes its
// result.  Argument: the number of rounds (at least 5, default 5).

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "common/text_windows/auto_replace_list.h"
#include "word_processor/core/text_cleanup.h"

namespace {

const QString kIndex = QStringLiteral("/usr/share/dictd/gcide.index");
constexpr int kLines = 200000, kPairs = 200;
constexpr qsizetype kTextBytes = 5 * 1024 * 1024;

QByteArray readAll(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) std::exit(4);
  return f.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::exit(4);
}

using vh::bench::runToFile;

}  // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  vh::bench::requirePeers({{"sort", "coreutils"}, {"sed", "sed"}});
  if (!QFile::exists(kIndex)) {
    std::fprintf(stderr, "%s is missing (dict-gcide): ./vh bench installs it\n", qPrintable(kIndex));
    return 2;
  }
  vh::bench::WorkFolder dir;
  // The headwords, and the plain words among them for the pairs.
  QStringList words, plainWords;
  for (const QByteArray &line : readAll(kIndex).split('\n')) {
    const QByteArray word = line.left(line.indexOf('\t'));
    if (word.isEmpty() || word.startsWith("00-")) continue;
    words << QString::fromUtf8(word);
    bool plain = word.size() >= 4;
    for (char c : word) plain = plain && c >= 'a' && c <= 'z';
    if (plain) plainWords << QString::fromUtf8(word);
    if (words.size() == kLines) break;
  }
  while (words.size() < kLines) words += words.mid(0, kLines - words.size());
  const QString lines = dir.filePath(QStringLiteral("lines.txt"));
  writeAll(lines, words.join(QLatin1Char('\n')).toUtf8() + '\n');

  // 200 pairs spread over the plain words; a text of them and other words.
  QList<vh::ReplacementPair> pairs;
  QByteArray sedScript;
  for (int i = 0; i < kPairs; ++i) {
    const QString find = plainWords.at((i * 97) % plainWords.size());
    const QString insert = QStringLiteral("R%1x").arg(i);
    pairs.append({find, insert});
    sedScript += "s/" + find.toUtf8() + "/" + insert.toUtf8() + "/g\n";
  }
  QByteArray text;
  text.reserve(kTextBytes + 64);
  for (int i = 0; text.size() < kTextBytes; ++i) {
    text += (i % 7 == 0 ? pairs.at(i % kPairs).find : words.at(i % words.size())).toUtf8();
    text += i % 12 == 11 ? '\n' : ' ';
  }
  const QString textFile = dir.filePath(QStringLiteral("text.txt"));
  const QString script = dir.filePath(QStringLiteral("pairs.sed"));
  writeAll(textFile, text);
  writeAll(script, sedScript);

  vh::bench::Rounds bench;
  const QString oursSort = QStringLiteral("VH_Scribe line sort, no case, descending");
  const QString peerSort = QStringLiteral("sort -f -r");
  const QString oursReplace = QStringLiteral("VH_Scribe auto-replace, 200 pairs");
  const QString peerReplace = QStringLiteral("sed -f, 200 pairs");
  qsizetype sortedLines = 0, replaced = 0;
  bench.add(oursSort, [&] {
    const QString all = QString::fromUtf8(readAll(lines)).replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
    const QStringList sorted = vh::scribe::cleanup::sortedLineList(all, false, false);
    sortedLines = sorted.size();
    writeAll(dir.filePath(QStringLiteral("ours_sorted.txt")), sorted.join(QLatin1Char('\n')).toUtf8());
  });
  bench.add(peerSort, [&] {
    runToFile(QStringLiteral("sort"), {QStringLiteral("-f"), QStringLiteral("-r"), lines}, dir.filePath(QStringLiteral("sort_out.txt")));
  });
  bench.add(oursReplace, [&] {
    const QString all = QString::fromUtf8(readAll(textFile));
    const QString out = vh::replacePairs(all, pairs, 0, Qt::CaseSensitive, &replaced);
    writeAll(dir.filePath(QStringLiteral("ours_replaced.txt")), out.toUtf8());
  });
  bench.add(peerReplace, [&] {
    runToFile(QStringLiteral("sed"), {QStringLiteral("-f"), script, textFile}, dir.filePath(QStringLiteral("sed_out.txt")));
  });
  bench.run(rounds);
  if (sortedLines != kLines || replaced == 0) {
    std::fprintf(stderr, "sorted %lld lines, replaced %lld strings\n", qlonglong(sortedLines), qlonglong(replaced));
    return 5;
  }
  bench.printTimes();
  bench.printRatio(oursSort, peerSort);
  bench.printRatio(oursReplace, peerReplace);
  std::printf("ratio sort_replace_bench sort %.3f\n", bench.ratio(oursSort, peerSort));
  std::printf("ratio sort_replace_bench replace %.3f\n", bench.ratio(oursReplace, peerReplace));
  return 0;
}
