// The word list and the 3-word clusters of a 20 MB English text (the
// GCIDE dictionary of dict-gcide) beside mawk, the quickest awk, doing the
// same job as a user would run it.  Every side is timed from reading the
// file on:
//   - word list: ours reads and decodes the file, builds the list (words
//     cut at blanks, tabs and line ends, sorted) and writes "count word"
//     a row to a file; mawk counts its fields in a hash and prints
//     "count word" a row to a file (unsorted);
//   - 3-word clusters: ours reads and decodes the file and counts and
//     orders the clusters as the cluster window does (it makes the rows'
//     texts only for the rows it shows); mawk counts every run of three
//     fields, across line ends, and prints how many differ.
// 5 rounds, interleaved, in one run.
// Usage: word_count_bench; needs dict-gcide and mawk (./vh bench installs
// them).

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <cstdio>

#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "common/text_analysis/word_count.h"

namespace {

using namespace vh;

constexpr int kRounds = 5;
constexpr qsizetype kTextBytes = 20 * 1024 * 1024;

const char *const kMawkWords = "{for(i=1;i<=NF;i++) c[$i]++} END{for(w in c) print c[w], w}";
const char *const kMawkClusters =
    "{for(i=1;i<=NF;i++){if(n>=2) c[a \" \" b \" \" $i]++; a=b; b=$i; n++}} END{for(k in c) d++; print d}";

QString readText(const QString &file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  vh::bench::requirePeers({{"gzip", "gzip"}, {"mawk", "mawk"}});
  QProcess unzip;
  unzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral("/usr/share/dictd/gcide.dict.dz")});
  unzip.waitForFinished(-1);
  QByteArray bytes = unzip.readAllStandardOutput();
  if (bytes.size() < kTextBytes) {
    std::fprintf(stderr, "dict-gcide is missing or short (%lld bytes)\n", static_cast<long long>(bytes.size()));
    return 2;
  }
  bytes.truncate(kTextBytes);
  vh::bench::WorkFolder dir;
  const QString file = dir.filePath(QStringLiteral("gcide.txt"));
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return 2;
  out.close();
  bytes.clear();
  const QString ourRows = dir.filePath(QStringLiteral("ours.txt")), mawkRows = dir.filePath(QStringLiteral("mawk.txt"));

  qint64 types = 0, distinct = 0;
  vh::bench::Rounds r;
  const QString words = QStringLiteral("word list"), mawkWords = QStringLiteral("mawk word count"),
                clusters = QStringLiteral("3-word clusters"), mawkClusters = QStringLiteral("mawk 3-word count");
  r.add(words, [&] {
    const WordListResult list = buildWordList(readText(file), WordListOptions{});
    types = list.types;
    QFile rows(ourRows);
    if (!rows.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    QByteArray buffer;
    for (const WordListRow &row : list.rows) {
      buffer += QByteArray::number(row.frequency);
      buffer += ' ';
      buffer += row.word.toUtf8();
      buffer += '\n';
    }
    rows.write(buffer);
  });
  r.add(mawkWords, [&] {
    vh::bench::runProcess(QStringLiteral("mawk"), {QString::fromLatin1(kMawkWords), file}, mawkRows);
  });
  r.add(clusters, [&] {
    vh::ClusterCount count(3);
    count.addText(readText(file));
    distinct = qint64(count.clusterOrder().size());
  });
  r.add(mawkClusters, [&] {
    vh::bench::runProcess(QStringLiteral("mawk"), {QString::fromLatin1(kMawkClusters), file}, mawkRows);
  });
  r.run(kRounds);
  std::printf("word list: %lld rows; 3-word clusters: %lld\n", static_cast<long long>(types),
              static_cast<long long>(distinct));
  r.printTimes();
  r.printRatio(words, mawkWords);
  r.printRatio(clusters, mawkClusters);
  std::printf("ratio word_list %.2f\n", r.ratio(words, mawkWords));
  std::printf("ratio clusters_3 %.2f\n", r.ratio(clusters, mawkClusters));
  return 0;
}
