// VH_Hunter's tools on the find-files benchmark tree (200,000 files in
// 4,420 folders, find_files/bench_tree.h), 5 rounds interleaved after a
// warm-up round, each side a fresh process:
//   - copy: the 2,000 finds "Notes on ... .pdf" of the first folders, from
//     many folders into one, through the copy window's run (whole copies
//     with their times kept), beside cp --preserve=timestamps with the same
//     files; both sides empty the target first.
// Goal: ratio <= 1.0 for each.
// Usage: hunter_tools_bench [tree folder]; needs cp and sh.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <cstdio>

#include "common/file_dialogs/copy_move.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "find_files/bench_tree.h"

namespace {

using namespace vh::hunter::bench;

constexpr int kRounds = 5;
constexpr int kCopiedFinds = 2000;

// The finds a search for "notes" with the template "*.pdf" lists, the
// first 2,000 by path.
QStringList notesFinds(const QString &root) {
  QStringList paths;
  QDirIterator it(root, {QStringLiteral("Notes on *.pdf")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) paths << it.next();
  std::sort(paths.begin(), paths.end());
  return paths.mid(0, kCopiedFinds);
}

// Our side: the run of the copy window on files of many folders.
int copy(const QString &listFile, const QString &target) {
  QDir(target).removeRecursively();
  if (!QDir().mkpath(target)) return 1;
  QFile list(listFile);
  if (!list.open(QIODevice::ReadOnly)) return 1;
  const QStringList paths = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  vh::CopyMoveJob job;
  job.mode = 1;
  job.targetFolder = target;
  const QStorageInfo drive(target);
  job.totalSpace = drive.bytesTotal();
  job.freeSpace = drive.bytesAvailable();
  const vh::CopyMoveOutcome out = vh::runCopyMoveOfPaths(job, paths, {});
  std::printf("%d copied\n", out.written);
  return out.written == int(paths.size()) ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 4 && QByteArray(argv[1]) == "--copy") return copy(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  QCoreApplication app(argc, argv);
  // The tree the search benchmark lays out; what the rounds write goes
  // beside it, never into it.
  const QString tree = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/vh_hunter_bench");
  const QString root = tree + QStringLiteral("_tools");
  for (const char *tool : {"cp", "sh"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
      std::fprintf(stderr, "%s is missing\n", tool);
      return 2;
    }
  if (!buildTree(tree) || !QDir().mkpath(root)) {
    std::fprintf(stderr, "cannot lay out the tree in %s\n", qPrintable(tree));
    return 2;
  }
  const QString self = QCoreApplication::applicationFilePath();
  const QString out = QDir(root).filePath(QStringLiteral("out"));
  QDir().mkpath(out);
  vh::bench::Rounds r;
  int n = 0;
  auto side = [&](const QString &name, const QString &program, const QStringList &args) {
    const QString file = QDir(out).filePath(QString::number(n++));
    r.add(name, [program, args, file] { vh::bench::runProcess(program, args, file); });
  };

  // --- Copy of found files ---
  const QStringList finds = notesFinds(tree);
  if (finds.size() != kCopiedFinds) {
    std::fprintf(stderr, "the tree holds %d finds, not %d\n", int(finds.size()), kCopiedFinds);
    return 2;
  }
  const QString listFile = QDir(root).filePath(QStringLiteral("finds.lst"));
  {
    QFile list(listFile);
    if (!list.open(QIODevice::WriteOnly)) return 2;
    list.write(finds.join(QLatin1Char('\n')).toUtf8());
  }
  const QString ourTarget = QDir(root).filePath(QStringLiteral("target_ours")),
                cpTarget = QDir(root).filePath(QStringLiteral("target_cp"));
  const QString copyOurs = QStringLiteral("VH_Hunter copy of 2,000 finds"),
                copyCp = QStringLiteral("cp --preserve=timestamps");
  side(copyOurs, self, {QStringLiteral("--copy"), listFile, ourTarget});
  // Each path an argument of its own; the target is $0.
  side(copyCp, QStringLiteral("sh"),
       QStringList{QStringLiteral("-c"),
                   QStringLiteral("rm -rf \"$0\" && mkdir -p \"$0\" && cp --preserve=timestamps \"$@\" \"$0\""), cpTarget} +
           finds);

  // --- List export and import, folder search (rounds added beside these) ---

  vh::bench::Rounds warm = r;
  warm.run(1);
  r.run(kRounds);
  std::printf("tree: %d files in %d folders, %s\n", kFiles, int(treeFolders(tree).size()), qPrintable(tree));
  r.printTimes();
  r.printRatio(copyOurs, copyCp);
  std::printf("ratio copy_vs_cp_preserve %.2f\n", r.ratio(copyOurs, copyCp));
  QDir(ourTarget).removeRecursively();
  QDir(cpTarget).removeRecursively();
  return 0;
}
