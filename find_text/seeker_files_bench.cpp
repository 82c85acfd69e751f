// VH_Seeker's file commands beside the command-line tools that do the same.
// The bench lays out, once, 200,000 small files in 4,400 folders and 2,000
// finds of 512 KB (about 1 GB) in 40 folders under the folder named (default
// /tmp/vh_seeker_files_bench).  Each side is a fresh process; 5 rounds,
// interleaved, from the page cache:
//   - the branch information of the 200,000 files ("*.*") beside `du -sb`
//     (goal <= 1.0): both read every folder and look up every file's size;
//     du also looks up each folder's own and adds it in (4,096 bytes a
//     folder here), where the branch information sums the files alone, as
//     its report says; both read on one thread, and the count's processor
//     time beside du's is printed too (branch_vs_du_sb-cpu);
//   - the 2,000 finds copied to an emptied folder beside `cp
//     --preserve=timestamps` of the same files (goal <= 1.0); before each
//     side's copy, outside the timing, the copy that side made before is
//     removed and the disk synced, so that neither side pays for removing
//     a gigabyte or for writing back the other's pages; each side still
//     empties its (now missing) target first.
// Usage: seeker_files_bench [folder]

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cstdio>

#include "common/testing/bench_work_folder.h"
#include "common/file_dialogs/copy_move.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "find_text/branch_window.h"

namespace {

using namespace vh::seeker;

constexpr int kRounds = 5;
constexpr int kFolders = 4400, kFiles = 200000;
constexpr int kFindFolders = 40, kFinds = 2000, kFindSize = 512 * 1024;

QString treeOf(const QString &root) { return QDir(root).filePath(QStringLiteral("tree")); }
QString findsOf(const QString &root) { return QDir(root).filePath(QStringLiteral("finds")); }

bool writeBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Called once openBenchCache let the tree be made or found it complete.
bool layOut(const QString &root) {
  if (QFile::exists(QDir(root).filePath(QStringLiteral("complete")))) return true;
  const QByteArray small(64, 'x');
  for (int i = 0; i < kFiles; ++i) {
    const int folder = i % kFolders;
    const QString dir = treeOf(root) + QStringLiteral("/d%1/s%2").arg(folder / 100).arg(folder);
    if (i < kFolders && !QDir().mkpath(dir)) return false;
    if (!writeBytes(dir + QStringLiteral("/f%1.txt").arg(i), small)) return false;
  }
  QByteArray big(kFindSize, 'y');
  for (int i = 0; i < kFinds; ++i) {
    const QString dir = findsOf(root) + QStringLiteral("/f%1").arg(i % kFindFolders);
    if (i < kFindFolders && !QDir().mkpath(dir)) return false;
    big[0] = char('a' + i % 26);
    if (!writeBytes(dir + QStringLiteral("/find%1.txt").arg(i), big)) return false;
  }
  return writeBytes(QDir(root).filePath(QStringLiteral("complete")), "done\n");
}

QStringList findPaths(const QString &root) {
  QStringList paths;
  for (int i = 0; i < kFinds; ++i)
    paths << findsOf(root) + QStringLiteral("/f%1/find%2.txt").arg(i % kFindFolders).arg(i);
  return paths;
}

int branch(const QString &root) {
  const BranchCount c = countBranch(treeOf(root), QStringLiteral("*.*"));
  std::printf("%lld folders, %lld files, %lld bytes\n", qlonglong(c.folders), qlonglong(c.files), qlonglong(c.bytes));
  return 0;
}

int copy(const QString &root, const QString &target) {
  // Emptied as the peer's rm -rf empties its target.
  if (!vh::bench::removeTree(target) || !QDir().mkpath(target)) return 1;
  vh::CopyMoveJob job;
  job.mode = 1;
  job.targetFolder = target;
  // The room the copy window reads from the target's drive.
  const QStorageInfo drive(target);
  job.totalSpace = drive.bytesTotal();
  job.freeSpace = drive.bytesAvailable();
  const QStringList paths = findPaths(root);
  for (const QString &p : paths) job.names << QFileInfo(p).fileName();
  const vh::CopyMoveOutcome out = vh::runCopyMoveOfPaths(job, paths, {});
  std::printf("%d copied\n", out.written);
  return out.written == kFinds ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--branch") return branch(QString::fromLocal8Bit(argv[2]));
  if (argc == 4 && QByteArray(argv[1]) == "--copy")
    return copy(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  QCoreApplication app(argc, argv);
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/vh_seeker_files_bench");
  for (const auto &[peer, package] : {std::pair{"du", "coreutils"}, std::pair{"cp", "coreutils"},
                                      std::pair{"rm", "coreutils"}, std::pair{"mkdir", "coreutils"},
                                      std::pair{"sh", "dash"}})
    vh::bench::requirePeer(peer, package);
  vh::bench::requireBenchCache(root, layOut);
  const QString self = QCoreApplication::applicationFilePath();
  const QString ourTarget = QDir(root).filePath(QStringLiteral("target_ours")),
                cpTarget = QDir(root).filePath(QStringLiteral("target_cp"));
  // The peer's 2,000 names are short, relative to the finds' folder, which
  // the sides start in: one argument of sh holds at most 128 KB.
  QDir::setCurrent(findsOf(root));
  QString cpCommand = QStringLiteral("rm -rf '%1' && mkdir -p '%1' && cp --preserve=timestamps").arg(cpTarget);
  for (const QString &p : findPaths(root)) cpCommand += QLatin1Char(' ') + QDir(findsOf(root)).relativeFilePath(p);
  cpCommand += QStringLiteral(" '") + cpTarget + QLatin1Char('\'');
  const QString out = QDir(root).filePath(QStringLiteral("out"));
  QDir().mkpath(out);
  vh::bench::Rounds r;
  int n = 0;
  auto side = [&](const QString &name, const QString &program, const QStringList &args,
                  const QString &copyTarget = QString()) {
    vh::bench::addProcessSide(r, name, program, args, QDir(out).filePath(QString::number(n++)), copyTarget);
  };
  const QString branchOurs = QStringLiteral("VH_Seeker branch information"), branchDu = QStringLiteral("du -sb"),
                copyOurs = QStringLiteral("VH_Seeker copy of 2,000 finds"),
                copyCp = QStringLiteral("cp --preserve=timestamps");
  side(branchOurs, self, {QStringLiteral("--branch"), root});
  side(branchDu, QStringLiteral("du"), {QStringLiteral("-sb"), treeOf(root)});
  side(copyOurs, self, {QStringLiteral("--copy"), root, ourTarget}, ourTarget);
  side(copyCp, QStringLiteral("sh"), {QStringLiteral("-c"), cpCommand}, cpTarget);
  vh::bench::Rounds warm = r;
  warm.run(1);
  r.run(kRounds);
  std::printf("files: %d in %d folders, finds: %d of %d bytes, in %s\n", kFiles, kFolders, kFinds, kFindSize,
              qPrintable(root));
  r.printTimes();
  r.printRatio(branchOurs, branchDu);
  r.printRatio(copyOurs, copyCp);
  std::printf("ratio branch_vs_du_sb %.2f\n", r.ratio(branchOurs, branchDu));
  std::printf("ratio branch_vs_du_sb-cpu %.2f\n", r.cpuRatio(branchOurs, branchDu));
  std::printf("ratio copy_vs_cp_preserve %.2f\n", r.ratio(copyOurs, copyCp));
  vh::bench::removeTree(ourTarget);
  vh::bench::removeTree(cpTarget);
  return 0;
}
