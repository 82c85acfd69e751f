// The word list and the 3-word clusters of a 20 MB English text (the
// GCIDE dictionary of dict-gcide) beside python3: collections.Counter of
// text.split(), and a Counter of zip(w, w[1:], w[2:]), each timed inside
// python without reading the file.  5 rounds, interleaved, in one run.
// Usage: word_count_bench; needs dict-gcide and python3 (./vh bench
// installs them).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "common/testing/bench_series.h"
#include "text_tool/analysis/word_count.h"

namespace {

using vh::test::BenchSeries;
using namespace vh::workbench;

constexpr int kRounds = 5;
constexpr qsizetype kTextBytes = 20 * 1024 * 1024;

struct Run {
  double ms;
  long long found;
};

const char *kPython = R"(
import collections, sys, time
text = open(sys.argv[1], encoding='utf-8', errors='replace').read()
t = time.perf_counter()
if sys.argv[2] == 'words':
    n = len(collections.Counter(text.split()))
else:
    w = text.split()
    n = len(collections.Counter(zip(w, w[1:], w[2:])))
print((time.perf_counter() - t) * 1000.0, n)
)";

Run python(const QString &file, const char *what) {
  QProcess p;
  p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kPython), file, QLatin1String(what)});
  p.waitForFinished(-1);
  const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
  if (p.exitCode() != 0 || out.size() != 2) {
    std::fprintf(stderr, "python3 failed: %s\n", p.readAllStandardError().constData());
    std::exit(2);
  }
  return {out[0].toDouble(), out[1].toLongLong()};
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QProcess unzip;
  unzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral("/usr/share/dictd/gcide.dict.dz")});
  unzip.waitForFinished(-1);
  QByteArray bytes = unzip.readAllStandardOutput();
  if (bytes.size() < kTextBytes) {
    std::fprintf(stderr, "dict-gcide is missing or short (%lld bytes)\n", static_cast<long long>(bytes.size()));
    return 2;
  }
  bytes.truncate(kTextBytes);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("gcide.txt"));
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return 2;
  out.close();
  const QString text = QString::fromUtf8(bytes);

  BenchSeries ownWords("word list"), pyWords("python Counter(split)");
  BenchSeries ownClusters("3-word clusters"), pyClusters("python Counter(zip)");
  for (int round = 0; round < kRounds; ++round) {
    QElapsedTimer t;
    t.start();
    const WordListResult list = buildWordList(text, WordListOptions{});
    ownWords.add(Run{t.nsecsElapsed() / 1e6, list.types});
    pyWords.add(python(file, "words"));
    t.restart();
    ClusterCount clusters(3);
    clusters.addText(text);
    // The cluster window orders the clusters and builds the texts of the
    // rows it shows only.
    const qsizetype distinct = qsizetype(clusters.clusterOrder().size());
    ownClusters.add(Run{t.nsecsElapsed() / 1e6, distinct});
    pyClusters.add(python(file, "clusters"));
  }
  for (const BenchSeries *s : {&ownWords, &pyWords, &ownClusters, &pyClusters})
    std::printf("%-24s min %9.1f ms  median %9.1f ms  rows %lld\n", s->name, s->min(), s->median(), s->found);
  std::printf("ratio word_list %.2f\n", ownWords.median() / pyWords.median());
  std::printf("ratio clusters_3 %.2f\n", ownClusters.median() / pyClusters.median());
  return 0;
}
