// The list processor against mawk on the same two list files of 1,000,000
// items each (mixed case, repeats, about 60 % of input 2's items also in
// input 1): each side is a fresh process that loads the list files, makes
// the unique list, the difference or the merge (compared
// case-insensitively, numbered) and writes it to a file.  Each side runs at
// least five times, interleaved; the outputs must be identical.  Beside
// the time ratios, `ratio roster-memory` is the largest peak memory of our
// process, less that of the same process on two empty lists (the program
// itself), against three times the input it read (at most 1.0 meets the
// goal); both peaks and mawk's are printed.
//
//   ./vh bench roster_bench [ITEMS] [RUNS] [ACTION,...]   (unique, difference, merge)

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/testing/bench_process.h"
#include "common/testing/bench_work_folder.h"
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

// Our side inside the fresh process: load, run, save.
int runOurs(const Action &a, const QString &file1, const QString &file2, const QString &out) {
  const ItemList in1 = loadListFile(file1).lines;
  const ItemList in2 = a.twoFiles ? loadListFile(file2).lines : ItemList();
  OperationOptions options;
  options.action = a.action;
  options.numberOutput = true;
  const OperationResult result = runListOperation(in1, in2, options);
  if (!saveListFile(out, result.output)) {
    std::fprintf(stderr, "roster_bench: cannot write %s\n", qPrintable(out));
    return 1;
  }
  return 0;
}

vh::bench::ProcessRun ours(int action, const QString &file1, const QString &file2, const QString &out) {
  const vh::bench::ProcessRun r = vh::bench::runProcess(
      QCoreApplication::applicationFilePath(), {QStringLiteral("--run"), QString::number(action), file1, file2, out});
  if (!r.ok) std::exit(1);
  return r;
}

vh::bench::ProcessRun mawk(const Action &a, const QString &file1, const QString &file2, const QString &out) {
  QStringList args{QString::fromLatin1(a.mawkProgram), file1};
  if (a.twoFiles) args << file2;
  const vh::bench::ProcessRun r = vh::bench::runProcess(QStringLiteral("mawk"), args, out);
  if (!r.ok) {
    std::fprintf(stderr, "roster_bench: mawk failed (is the Debian package mawk installed?)\n");
    std::exit(1);
  }
  return r;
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
  vh::bench::requirePeer("mawk", "mawk");
  if (argc == 6 && QByteArray(argv[1]) == "--run")
    return runOurs(kActions[std::clamp(std::atoi(argv[2]), 0, 2)], QString::fromLocal8Bit(argv[3]),
                   QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
  const int items = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000000;
  const int runs = argc > 2 ? std::max(5, std::atoi(argv[2])) : 5;
  const QByteArrayList chosen = argc > 3 ? QByteArray(argv[3]).split(',') : QByteArrayList{};
  const auto wanted = [&](int ai) { return chosen.isEmpty() || chosen.contains(kActions[ai].name); };
  vh::bench::WorkFolder dir;
  const QString file1 = dir.filePath(QStringLiteral("input1.lst")), file2 = dir.filePath(QStringLiteral("input2.lst"));
  const int distinct = items / 2;
  qint64 size1 = 0, size2 = 0;
  {
    QFile f1(file1), f2(file2);
    if (!f1.open(QIODevice::WriteOnly) || !f2.open(QIODevice::WriteOnly)) return 1;
    size1 = f1.write(listFile(items, distinct, 0, 88172645463325252ull));
    size2 = f2.write(listFile(items, distinct, distinct * 2 / 5, 0x2545F4914F6CDD1Dull));
  }
  std::printf("roster_bench: %d items a file (%.1f and %.1f MB), %d runs a side, interleaved, fresh processes\n",
              items, size1 / 1e6, size2 / 1e6, runs);
  std::printf("%-11s %10s %10s %10s %10s %10s %10s %10s\n", "action", "ours min", "ours med", "mawk min", "mawk med",
              "ours MB", "mawk MB", "entries");
  const QString empty = dir.filePath(QStringLiteral("empty.lst"));
  if (QFile f(empty); !f.open(QIODevice::WriteOnly)) return 1;
  const long emptyKb = ours(0, empty, empty, dir.filePath(QStringLiteral("ours.lst"))).peakKb;
  std::printf("our process on empty lists: %.1f MB\n", emptyKb / 1024.0);
  std::vector<double> ratios[3];
  double memoryRatio = 0;
  for (int ai = 0; ai < 3; ++ai) {
    if (!wanted(ai)) continue;
    const Action &a = kActions[ai];
    std::vector<double> mine, theirs;
    long mineKb = 0, theirKb = 0;
    const QString outOurs = dir.filePath(QStringLiteral("ours.lst")), outMawk = dir.filePath(QStringLiteral("mawk.lst"));
    for (int r = 0; r < runs; ++r) {
      const vh::bench::ProcessRun o = ours(ai, file1, file2, outOurs);
      const vh::bench::ProcessRun m = mawk(a, file1, file2, outMawk);
      mine.push_back(o.ms / 1e3);
      theirs.push_back(m.ms / 1e3);
      mineKb = std::max(mineKb, o.peakKb);
      theirKb = std::max(theirKb, m.peakKb);
      ratios[ai].push_back(mine.back() / theirs.back());
    }
    const QByteArray o = contents(outOurs), m = contents(outMawk);
    if (o != m) {
      std::fprintf(stderr, "roster_bench: %s: the outputs differ (%lld and %lld bytes)\n", a.name,
                   static_cast<long long>(o.size()), static_cast<long long>(m.size()));
      return 1;
    }
    const double input = double(a.twoFiles ? size1 + size2 : size1);
    memoryRatio = std::max(memoryRatio, (mineKb - emptyKb) * 1024.0 / (3 * input));
    std::printf("%-11s %9.3fs %9.3fs %9.3fs %9.3fs %10.1f %10.1f %10lld\n", a.name,
                *std::min_element(mine.begin(), mine.end()), median(mine),
                *std::min_element(theirs.begin(), theirs.end()), median(theirs), mineKb / 1024.0, theirKb / 1024.0,
                static_cast<long long>(o.count('\n')));
  }
  for (int ai = 0; ai < 3; ++ai)
    if (wanted(ai)) std::printf("ratio %s %.3f\n", kActions[ai].name, median(ratios[ai]));
  std::printf("ratio roster-memory %.3f\n", memoryRatio);
  return 0;
}
