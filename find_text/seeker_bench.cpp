// VH_Seeker's search beside grep and ripgrep: a case-insensitive search
// for a rare word in 24,000 plain texts (about 530 MB) in a tree of 120
// folders, every program listing the files that hold it.  Each program
// runs 5 times, interleaved, from the page cache:
//   - the search on one thread beside `rg -j1 -li --no-ignore` (goal <= 1.0)
//     and beside `grep -rli`;
//   - the search on its worker threads beside `rg -li --no-ignore` with its
//     default threads (goal <= 1.5).
// Usage: seeker_bench [folder]; needs grep and ripgrep (./vh bench installs them).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "common/platform/system/message_box.h"
#include "common/testing/bench_series.h"
#include "find_text/search_engine.h"

namespace {

using namespace vh::seeker;

constexpr int kFolders = 120;
constexpr int kFilesPerFolder = 200;
constexpr int kFileBytes = 22 * 1024;
const char *const kRareWord = "quixotical";
constexpr int kRounds = 5;

bool buildTree(const QString &root) {
  QDir dir(root);
  if (dir.exists(QStringLiteral("complete"))) return true;
  dir.removeRecursively();
  dir.mkpath(QStringLiteral("."));
  // English-like text from a fixed vocabulary, CR LF line ends; the rare
  // word in a few files, in several cases.
  const QList<QByteArray> words = QByteArray(
      "the of and to in is was that for it with as his on be at by had are but from or have an they which "
      "one you were her all she there would their we him been has when who will more no if out so said what up "
      "its about into than them can only other new some could time these two may then do first any my now such "
      "like our over man me even most made after also did many before must through back years where much your way "
      "well down should because each just those people how too little state good very make world still own see "
      "men work long get here between both life being under never day same another know while last might us great "
      "old year off come since against go came right used take three quixote quick quiet quilt quixotic")
                                      .split(' ');
  std::mt19937 rng(2024);
  int rareFiles = 0;
  for (int f = 0; f < kFolders; ++f) {
    const QString folder = QStringLiteral("%1/part%2/sub%3").arg(root).arg(f / 12, 2, 10, QLatin1Char('0')).arg(f % 12, 2, 10, QLatin1Char('0'));
    dir.mkpath(folder);
    for (int i = 0; i < kFilesPerFolder; ++i) {
      QByteArray text;
      text.reserve(kFileBytes + 200);
      int column = 0;
      while (text.size() < kFileBytes) {
        const QByteArray &w = words[rng() % words.size()];
        text += w;
        column += int(w.size()) + 1;
        if (column > 70) {
          text += "\r\n";
          column = 0;
        } else {
          text += ' ';
        }
      }
      if ((f * kFilesPerFolder + i) % 2400 == 7) {
        const char *forms[] = {"quixotical", "Quixotical", "QUIXOTICAL"};
        text.insert(qsizetype(rng() % (text.size() - 10)), QByteArray(" ") + forms[rareFiles % 3] + " ");
        ++rareFiles;
      }
      QFile out(QStringLiteral("%1/text%2.txt").arg(folder).arg(i, 4, 10, QLatin1Char('0')));
      if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) return false;
    }
  }
  QFile done(dir.filePath(QStringLiteral("complete")));
  return done.open(QIODevice::WriteOnly);
}

struct Run {
  double ms = 0;
  int found = 0;  // files
};

Run runTool(const QString &program, const QStringList &args) {
  QProcess p;
  QElapsedTimer t;
  t.start();
  p.start(program, args);
  if (!p.waitForStarted(10000)) {
    std::fprintf(stderr, "cannot start %s: install it (./vh bench installs grep and ripgrep)\n", qPrintable(program));
    std::exit(2);
  }
  p.waitForFinished(600000);
  Run r;
  r.ms = double(t.nsecsElapsed()) / 1e6;
  r.found = int(p.readAllStandardOutput().count('\n'));
  return r;
}

Run runSeeker(const QString &root, int threads) {
  SearchRequest request;
  request.startFolder = root;
  request.templates = QStringLiteral("*.txt");
  request.findString = QString::fromLatin1(kRareWord);
  request.threads = threads;
  vh::seeker::SearchInteraction interaction;
  QElapsedTimer t;
  t.start();
  SearchEngine engine(request, interaction);
  const SearchOutcome out = engine.run();
  Run r;
  r.ms = double(t.nsecsElapsed()) / 1e6;
  r.found = int(out.finds.size());
  return r;
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/vh_seeker_bench");
  if (!buildTree(root)) {
    std::fprintf(stderr, "cannot build the texts in %s\n", qPrintable(root));
    return 1;
  }
  const QString word = QString::fromLatin1(kRareWord);
  // Every contestant reads from memory.
  runTool(QStringLiteral("grep"), {QStringLiteral("-rli"), word, root});

  vh::test::BenchSeries seeker1("VH_Seeker, 1 thread"), seekerN("VH_Seeker, worker threads"), grep("grep -rli"),
      rg1("rg -j1 -li --no-ignore"), rgN("rg -li --no-ignore");
  for (int round = 0; round < kRounds; ++round) {
    seeker1.add(runSeeker(root, 1));
    rg1.add(runTool(QStringLiteral("rg"), {QStringLiteral("-j1"), QStringLiteral("-li"), QStringLiteral("--no-ignore"),
                                          word, root}));
    grep.add(runTool(QStringLiteral("grep"), {QStringLiteral("-rli"), word, root}));
    seekerN.add(runSeeker(root, 0));
    rgN.add(runTool(QStringLiteral("rg"), {QStringLiteral("-li"), QStringLiteral("--no-ignore"), word, root}));
  }
  std::printf("texts: %d files of %d KB in %d folders, %s\n", kFolders * kFilesPerFolder, kFileBytes / 1024, kFolders,
              qPrintable(root));
  for (const vh::test::BenchSeries *s : {&seeker1, &rg1, &grep, &seekerN, &rgN})
    std::printf("%-28s files %3lld   min %7.1f ms   median %7.1f ms\n", s->name, s->found, s->min(), s->median());
  if (seeker1.found != rg1.found || seekerN.found != rgN.found || grep.found != rg1.found)
    std::printf("warning: the programs found different numbers of files\n");
  std::printf("ratio seeker_1thread_vs_rg_j1 %.2f\n", seeker1.median() / rg1.median());
  std::printf("ratio seeker_1thread_vs_grep %.2f\n", seeker1.median() / grep.median());
  std::printf("ratio seeker_threads_vs_rg %.2f\n", seekerN.median() / rgN.median());
  return 0;
}
