// The list processor against mawk on the same two list files of 1,000,000
// items each (mixed case, repeats, about 60 % of input 2's items also in
// input 1): load, operation and save of the unique list, the difference
// and the merge, compared case-insensitively with numbering on.  Each side
// runs at least five times, interleaved; the outputs must be identical.
//
//   ./vh bench roster_bench [ITEMS] [RUNS]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "list_processor/list_io.h"
#include "list_processor/list_operations.h"

using namespace vh::roster;

namespace {

// A word for key k, its letters in a case that varies from item to item.
QByteArray itemText(quint64 key, quint64 salt) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz";
  QByteArray word;
  quint64 k = key * 2654435761u + 12345;
  const int length = 5 + int(key % 7);
  quint64 caseBits = salt * 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < length; ++i) {
    char c = letters[k % 26];
    k /= 26;
    if (k == 0) k = key + 7 + i;
    if (caseBits & 1) c = char(c - 32);
    caseBits >>= 1;
    word.append(c);
  }
  word.append('-');
  word.append(QByteArray::number(key));
  return word;
}

// Keys of input 1 from [0, distinct), of input 2 from [0.4 distinct,
// 1.4 distinct): 60 % of input 2's keys lie in input 1's range.
QByteArray listFile(int items, int distinct, int offset, quint64 seed) {
  QByteArray out;
  out.reserve(qsizetype(items) * 16);
  quint64 x = seed;
  for (int i = 0; i < items; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    const quint64 key = quint64(offset) + x % quint64(distinct);
    out += itemText(key, x >> 20);
    out += '\n';  // as list files made on Linux usually are
  }
  return out;
}

struct Action {
  const char *name;
  ListAction action;
  const char *mawkProgram;
  bool twoFiles;
};

const Action kActions[] = {
    {"unique", ListAction::UniqueList, "BEGIN{ORS=\"\\r\\n\"} $0!=\"\" && !s[toupper($0)]++ {print ++n \":  \" $0}",
     false},
    {"difference", ListAction::Difference,
     "BEGIN{ORS=\"\\r\\n\"}"
     " FNR==NR {a[++n1]=$0; u=toupper($0); ua[n1]=u; s1[u]; next}"
     " {b[++n2]=$0; u=toupper($0); ub[n2]=u; s2[u]}"
     " END {for(i=1;i<=n1;i++) if(a[i]!=\"\" && !(ua[i] in s2)) print ++c \":  \" a[i];"
     " for(i=1;i<=n2;i++) if(b[i]!=\"\" && !(ub[i] in s1)) print ++c \":  \" b[i]}",
     true},
    {"merge", ListAction::Merge,
     "BEGIN{ORS=\"\\r\\n\"}"
     " FNR==NR {a[++n1]=$0; ua[n1]=toupper($0); next}"
     " {b[++n2]=$0; u=toupper($0); ub[n2]=u; s2[u]}"
     " END {for(i=1;i<=n1;i++) if(a[i]!=\"\" && !(ua[i] in s2)) print ++c \":  \" a[i];"
     " for(i=1;i<=n2;i++) if(b[i]!=\"\" && !(ub[i] in m)) {m[ub[i]]; print ++c \":  \" b[i]}}",
     true},
};

double ours(const Action &a, const QString &file1, const QString &file2, const QString &out) {
  QElapsedTimer t;
  t.start();
  const QStringList in1 = loadListFile(file1).lines;
  const QStringList in2 = a.twoFiles ? loadListFile(file2).lines : QStringList();
  OperationOptions options;
  options.action = a.action;
  options.numberOutput = true;
  const OperationResult result = runListOperation(in1, in2, options);
  if (!saveListFile(out, result.output)) {
    std::fprintf(stderr, "roster_bench: cannot write %s\n", qPrintable(out));
    std::exit(1);
  }
  return t.nsecsElapsed() / 1e9;
}

double mawk(const Action &a, const QString &file1, const QString &file2, const QString &out) {
  QElapsedTimer t;
  t.start();
  QProcess p;
  p.setStandardOutputFile(out);
  QStringList args{QString::fromLatin1(a.mawkProgram), file1};
  if (a.twoFiles) args << file2;
  p.start(QStringLiteral("mawk"), args);
  if (!p.waitForFinished(-1) || p.exitCode() != 0) {
    std::fprintf(stderr, "roster_bench: mawk failed (is the Debian package mawk installed?): %s\n",
                 p.readAllStandardError().constData());
    std::exit(1);
  }
  return t.nsecsElapsed() / 1e9;
}

QByteArray contents(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const int items = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000000;
  const int runs = argc > 2 ? std::max(5, std::atoi(argv[2])) : 5;
  QTemporaryDir dir;
  const QString file1 = dir.filePath(QStringLiteral("input1.lst")), file2 = dir.filePath(QStringLiteral("input2.lst"));
  const int distinct = items / 2;
  {
    QFile f1(file1), f2(file2);
    if (!f1.open(QIODevice::WriteOnly) || !f2.open(QIODevice::WriteOnly)) return 1;
    f1.write(listFile(items, distinct, 0, 88172645463325252ull));
    f2.write(listFile(items, distinct, distinct * 2 / 5, 0x2545F4914F6CDD1Dull));
  }
  std::printf("roster_bench: %d items a file, %d runs a side, interleaved\n", items, runs);
  std::printf("%-11s %10s %10s %10s %10s %10s\n", "action", "ours min", "ours med", "mawk min", "mawk med",
              "entries");
  std::vector<double> ratios[3];
  for (int ai = 0; ai < 3; ++ai) {
    const Action &a = kActions[ai];
    std::vector<double> mine, theirs;
    const QString outOurs = dir.filePath(QStringLiteral("ours.lst")), outMawk = dir.filePath(QStringLiteral("mawk.lst"));
    for (int r = 0; r < runs; ++r) {
      mine.push_back(ours(a, file1, file2, outOurs));
      theirs.push_back(mawk(a, file1, file2, outMawk));
      ratios[ai].push_back(mine.back() / theirs.back());
    }
    const QByteArray o = contents(outOurs), m = contents(outMawk);
    if (o != m) {
      std::fprintf(stderr, "roster_bench: %s: the outputs differ (%lld and %lld bytes)\n", a.name,
                   static_cast<long long>(o.size()), static_cast<long long>(m.size()));
      return 1;
    }
    std::printf("%-11s %9.3fs %9.3fs %9.3fs %9.3fs %10lld\n", a.name, *std::min_element(mine.begin(), mine.end()),
                median(mine), *std::min_element(theirs.begin(), theirs.end()), median(theirs),
                static_cast<long long>(o.count('\n')));
  }
  for (int ai = 0; ai < 3; ++ai) std::printf("ratio %s %.3f\n", kActions[ai].name, median(ratios[ai]));
  return 0;
}
