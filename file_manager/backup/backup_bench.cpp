// VH_Shelver's backup beside cp: a tree of 20,000 files (about 500 MB,
// none empty) on drive C of a test drive table is backed up with its log
// to drive D, and then again with "Only update files" when nothing has
// changed; the peers are `cp -a` and `cp -au` of the same tree, and for
// the update also `rsync -a`, which finds nothing to do by sizes and
// times as the update does.  Every side copies the same files and writes
// them whole; only ours also writes its log.  Both copy into the same
// target folder, emptied and the disk synced before each side's copy
// (outside the timing), so that each meets the file system as the other
// does: a target emptied once for both at the start of a round left one
// side's new files among thousands of just-freed inodes, which ext4 steps
// over one by one, and that cost went to whichever side it fell on.  Each
// side's update follows its own copy.  The sides run in turns within each
// round (each round starting with the other one), and each ratio is the
// median of the ratios within the rounds.  Each side's processor
// time (ours in this process, the peers' as reaped children; user and
// system together) is printed beside its wall time: most of either is the
// kernel's copying, and the disk's spread shows in the wall times only.
// Usage: backup_bench [--rounds N] [--files N] [--megabytes N]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "common/platform/system/drives.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_text_tree.h"
#include "common/testing/bench_work_folder.h"
#include "file_manager/backup/backup_run.h"

namespace {

// Wall time in ms; the processor time of the same run goes to `cpu`.
double timed(const std::function<void()> &work, std::vector<double> &cpu) {
  QElapsedTimer t;
  const double cpuBefore = vh::bench::cpuMs();
  t.start();
  work();
  const double wall = double(t.nsecsElapsed()) / 1e6;
  cpu.push_back(vh::bench::cpuMs() - cpuBefore);
  return wall;
}

// A peer that did not run gives no ratio: the bench ends rather than print
// one against nothing.
void runOrSay(const QString &program, const QStringList &args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    std::printf("%s failed (%s): %s\n", qPrintable(program), qPrintable(p.errorString()),
                p.readAllStandardError().constData());
    std::fflush(stdout);
    std::exit(2);
  }
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const auto [rounds, files, megabytes] = vh::bench::treeBenchArgs(app.arguments());
  vh::bench::requirePeers({{"cp", "coreutils"}, {"rsync", "rsync"}, {"sync", "coreutils"}});

  vh::bench::WorkFolder root;
  const QString c = root.path() + "/c", d = root.path() + "/d";
  vh::bench::setBenchDrives({{QChar('C'), c}, {QChar('D'), d}});
  const qint64 total = vh::bench::writeTextTree(c, files, megabytes);
  std::printf("%d files, %.0f MB in %s\n", files, double(total) / 1048576.0, qPrintable(c));

  vh::shelver::BackupParams params;
  params.sources = {c + "/Corpus"};
  params.onlyBranch = true;
  params.targetPath = d;
  params.createLog = true;
  params.logPath = root.path() + "/VH_Shelver.log";
  params.exclusions = QStringList(16, QString());
  vh::shelver::BackupHooks hooks;
  hooks.yield = [] { QCoreApplication::processEvents(); };
  auto backup = [&](bool update) {
    vh::shelver::BackupParams p = params;
    p.onlyUpdate = update;
    const vh::shelver::BackupResult r = vh::shelver::BackupRun(p, hooks).run();
    if (!update && r.filesFound != files) std::printf("backup copied %d files\n", r.filesFound);
    if (update && r.filesFound != 0) std::printf("update copied %d files\n", r.filesFound);
  };
  auto cp = [&](bool update) {
    runOrSay(QStringLiteral("cp"), {update ? QStringLiteral("-au") : QStringLiteral("-a"), c + "/Corpus", d + "/"});
  };
  auto rsync = [&] { runOrSay(QStringLiteral("rsync"), {QStringLiteral("-a"), c + "/Corpus", d + "/"}); };

  std::vector<double> oursFull, cpFull, oursUpdate, cpUpdate, rsyncUpdate;
  std::vector<double> oursFullCpu, cpFullCpu, oursUpdateCpu, cpUpdateCpu, rsyncUpdateCpu;
  const auto emptyTarget = [&] {
    vh::bench::requireRemoved(d + "/Corpus");
    runOrSay(QStringLiteral("sync"), {});
  };
  for (int r = 0; r < rounds; ++r) {
    const auto ours = [&] {
      emptyTarget();
      oursFull.push_back(timed([&] { backup(false); }, oursFullCpu));
      oursUpdate.push_back(timed([&] { backup(true); }, oursUpdateCpu));
    };
    const auto peers = [&] {
      emptyTarget();
      cpFull.push_back(timed([&] { cp(false); }, cpFullCpu));
      if (r % 2 == 0) {
        cpUpdate.push_back(timed([&] { cp(true); }, cpUpdateCpu));
        rsyncUpdate.push_back(timed([&] { rsync(); }, rsyncUpdateCpu));
      } else {
        rsyncUpdate.push_back(timed([&] { rsync(); }, rsyncUpdateCpu));
        cpUpdate.push_back(timed([&] { cp(true); }, cpUpdateCpu));
      }
    };
    if (r % 2 == 0) {
      ours();
      peers();
    } else {
      peers();
      ours();
    }
  }
  auto show = [](const char *name, const std::vector<double> &ms, const std::vector<double> &cpu) {
    std::printf("  %-34s min %9.1f ms   median %9.1f ms   processor min %9.1f ms   median %9.1f ms\n", name,
                *std::min_element(ms.begin(), ms.end()), vh::bench::median(ms), *std::min_element(cpu.begin(), cpu.end()),
                vh::bench::median(cpu));
  };
  std::printf("%d rounds, interleaved:\n", rounds);
  show("backup with log", oursFull, oursFullCpu);
  show("cp -a", cpFull, cpFullCpu);
  show("only update files, nothing changed", oursUpdate, oursUpdateCpu);
  show("cp -au, nothing changed", cpUpdate, cpUpdateCpu);
  show("rsync -a, nothing changed", rsyncUpdate, rsyncUpdateCpu);
  auto ratios = [](const std::vector<double> &a, const std::vector<double> &b) {
    std::vector<double> out;
    for (size_t i = 0; i < a.size(); ++i) out.push_back(a[i] / b[i]);
    return out;
  };
  const std::vector<double> full = ratios(oursFull, cpFull), update = ratios(oursUpdate, cpUpdate),
                            updateRsync = ratios(oursUpdate, rsyncUpdate);
  std::printf("ratios (min and median over the rounds):\n");
  std::printf("  backup / cp -a                     min %6.2f   median %6.2f\n", *std::min_element(full.begin(), full.end()),
              vh::bench::median(full));
  std::printf("  update / cp -au                    min %6.2f   median %6.2f\n",
              *std::min_element(update.begin(), update.end()), vh::bench::median(update));
  std::printf("  update / rsync -a                  min %6.2f   median %6.2f\n",
              *std::min_element(updateRsync.begin(), updateRsync.end()), vh::bench::median(updateRsync));
  const std::vector<double> fullCpu = ratios(oursFullCpu, cpFullCpu);
  std::printf("  backup / cp -a, processor time     min %6.2f   median %6.2f\n",
              *std::min_element(fullCpu.begin(), fullCpu.end()), vh::bench::median(fullCpu));
  std::printf("goal: each at most 1.0\n");
  std::printf("ratio backup/cp-a %.2f\n", vh::bench::median(full));
  std::printf("ratio update/cp-au %.2f\n", vh::bench::median(update));
  std::printf("ratio update/rsync-a %.2f\n", vh::bench::median(updateRsync));
  vh::clearDriveTableOverride();
  return 0;
}
