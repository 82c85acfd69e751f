// VH_Seeker's tools beside the command-line tools that do the same, on the
// texts seeker_bench lays out (24,000 texts, about 530 MB, made in
// /tmp/vh_seeker_bench when they are not there yet; or name another folder
// of texts).  Each side is a fresh process; 5 rounds,
// interleaved, from the page cache:
//   - locate "corp*s" with its context beside `rg -j1 -o --no-ignore
//     'corp[^[:space:]]*s'` (goal <= 1.0); ours is locate_probe, the
//     locate's engine alone in a small driver, which reads and searches
//     the files on two threads where the process may use two processors
//     (rg -j1 on one), so the processor time of both is compared as well
//     (locate_vs_rg_j1-cpu, goal <= 1.0);
//   - 20 find and replace pairs over every text beside `sed -i -f` with the
//     same 20 substitutions (goal <= 1.0); each pair puts back what it finds,
//     so every round works on the same texts;
//   - the files "*.txt" of at most 250 KB beside `find -iname '*.txt' -size
//     -250k -printf '%f %h %s\n'` (goal <= 1.0); ours is find_files_probe,
//     the find-files engine alone in a small driver (no window of the
//     program), walking and listing as the window's search does.
// A whole run at the default size takes about half an hour, most of it the
// pairs' rewriting of every text; --lines names the lines to run (any of
// locate, pairs, files, comma-separated), all of them by default.
// Usage: seeker_tools_bench [--lines locate,pairs,files] [folder]

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "find_text/search/file_find.h"
#include "find_text/search/list_replace.h"
#include "find_text/search/locate_files.h"
#include "find_text/search/bench_texts.h"

namespace {

using namespace vh::seeker;
using vh::seeker::bench::buildTree;

constexpr int kRounds = 5;
const QStringList kPairWords = {"the", "of", "and", "to", "in", "is", "was", "that", "for", "it",
                                "with", "as", "his", "on", "be", "at", "by", "had", "are", "but"};

int writeOut(const QByteArray &text) {
  return std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size()) ? 0 : 1;
}

int replacePairs(const QString &root) {
  ListReplaceOptions o;
  o.startFolder = root;
  o.templates = QStringLiteral("*.txt");
  o.caseSensitive = true;
  o.autoReplace = true;
  QList<ReplacePair> pairs;
  for (const QString &w : kPairWords) pairs << ReplacePair{QLatin1Char(' ') + w + QLatin1Char(' '), QLatin1Char(' ') + w + QLatin1Char(' ')};
  ListReplaceQuestions questions;
  const ListReplaceOutcome out = runListReplace(o, pairs, questions);
  return writeOut(QByteArray::number(out.saved.size()) + '\n');
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--pairs") return replacePairs(QString::fromLocal8Bit(argv[2]));
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QStringList lines = {QStringLiteral("locate"), QStringLiteral("pairs"), QStringLiteral("files")};
  if (args.size() >= 2 && args[0] == QLatin1String("--lines")) {
    lines = args[1].split(QLatin1Char(','), Qt::SkipEmptyParts);
    args = args.mid(2);
  }
  // The peers first: the texts take minutes to make the first time.
  vh::bench::requirePeer("rg", "ripgrep");
  vh::bench::requirePeer("sed", "sed");
  vh::bench::requirePeer("find", "findutils");
  const QString root = !args.isEmpty() ? args[0] : QStringLiteral("/tmp/vh_seeker_bench");
  // The default folder is made when missing; a folder named must hold texts
  // laid out as these are.
  if (args.isEmpty()) vh::bench::requireBenchCache(root, buildTree);
  if (!QFile::exists(QDir(root).filePath(QStringLiteral("complete")))) {
    std::fprintf(stderr, "no texts in %s: name a folder laid out by seeker_bench\n", qPrintable(root));
    return 2;
  }
  vh::bench::WorkFolder out;
  QFile script(out.filePath(QStringLiteral("pairs.sed")));
  if (!script.open(QIODevice::WriteOnly)) return 1;
  for (const QString &w : kPairWords) script.write(QStringLiteral("s/ %1 / %1 /g\n").arg(w).toUtf8());
  script.close();
  // The file list for sed: every text, as the tools walk them.
  QStringList texts;
  for (const FoundFile &f : findFiles(FileFindRequest{root, QStringLiteral("*.txt"), QString(), false, 0}).files)
    texts << f.folder + f.name;
  const QString self = QCoreApplication::applicationFilePath();
  vh::bench::Rounds r;
  int n = 0;
  auto side = [&](const QString &name, const QString &program, const QStringList &args) {
    const QString file = out.filePath(QString::number(n++));
    r.add(name, [program, args, file] { vh::bench::runProcess(program, args, file); });
  };
  const QString locateOurs = QStringLiteral("VH_Seeker locate"), locateRg = QStringLiteral("rg -j1 -o"),
                pairsOurs = QStringLiteral("VH_Seeker 20 pairs"), pairsSed = QStringLiteral("sed -i -f"),
                filesOurs = QStringLiteral("VH_Seeker find files"), filesFind = QStringLiteral("find -size -250k");
  // What both sides of each line do, before any figure.
  if (lines.contains(QLatin1String("locate")))
    std::printf("locate: every find of corp*s in the *.txt texts, each on a line; VH_Seeker (locate_probe) on %d "
                "thread(s) (the processors this process may use, two at most), rg -j1 on one\n",
                vh::seeker::locateThreadCount());
  if (lines.contains(QLatin1String("pairs")))
    std::printf("pairs: 20 find and replace pairs rewriting every text; VH_Seeker's list replace and sed -i -f, "
                "one thread each\n");
  if (lines.contains(QLatin1String("files")))
    std::printf("files: the *.txt of at most 250 KB listed with folder and size; find_files_probe and find, one "
                "thread each\n");
  std::fflush(stdout);
  if (lines.contains(QLatin1String("locate"))) {
    side(locateOurs, QCoreApplication::applicationDirPath() + QStringLiteral("/locate_probe"), {root});
    side(locateRg, QStringLiteral("rg"),
         {QStringLiteral("-j1"), QStringLiteral("-o"), QStringLiteral("--no-ignore"), QStringLiteral("corp[^[:space:]]*s"),
          root});
  }
  if (lines.contains(QLatin1String("pairs"))) {
    side(pairsOurs, self, {QStringLiteral("--pairs"), root});
    side(pairsSed, QStringLiteral("sed"), QStringList{QStringLiteral("-i"), QStringLiteral("-f"), script.fileName()} + texts);
  }
  if (lines.contains(QLatin1String("files"))) {
    side(filesOurs, QCoreApplication::applicationDirPath() + QStringLiteral("/find_files_probe"), {root});
    side(filesFind, QStringLiteral("find"),
         {root, QStringLiteral("-iname"), QStringLiteral("*.txt"), QStringLiteral("-size"), QStringLiteral("-250k"),
          QStringLiteral("-printf"), QStringLiteral("%f %h %s\n")});
  }
  vh::bench::Rounds warm = r;
  warm.run(1);
  r.run(kRounds);
  std::printf("texts: %lld in %s\n", qlonglong(texts.size()), qPrintable(root));
  r.printTimes();
  const struct {
    const char *line, *ratio;
    const QString &ours, &peer;
  } ratios[] = {{"locate", "locate_vs_rg_j1", locateOurs, locateRg},
                {"pairs", "list_pairs_vs_sed", pairsOurs, pairsSed},
                {"files", "find_files_vs_find", filesOurs, filesFind}};
  for (const auto &x : ratios)
    if (lines.contains(QLatin1String(x.line))) r.printRatio(x.ours, x.peer);
  for (const auto &x : ratios)
    if (lines.contains(QLatin1String(x.line))) std::printf("ratio %s %.2f\n", x.ratio, r.ratio(x.ours, x.peer));
  if (lines.contains(QLatin1String("locate")))
    std::printf("ratio locate_vs_rg_j1-cpu %.2f\n", r.cpuRatio(locateOurs, locateRg));
  return 0;
}
