// VH_Shelver's folder copy and move beside cp and mv: a tree of 20,000
// files (about 500 MB, none empty) on drive C of a test drive table is
// copied by the folder operation to drive D, and moved there and back,
// beside `cp -a` and `mv` of the same tree.  Each side writes every file
// whole; a move within one file system is a rename on both sides.  The
// sides run in turns within each round (each round starting one side
// further on), targets are emptied and moved trees put back outside the
// timing, and each ratio is the median of the ratios within the rounds.
// Usage: folder_copy_bench [--rounds N] [--files N] [--megabytes N]

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "common/platform/system/drives.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_text_tree.h"
#include "common/testing/bench_work_folder.h"
#include "common/testing/environment_override.h"
#include "common/core/folder_copy.h"

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeers({{"cp", "coreutils"}, {"mv", "coreutils"}, {"sync", "coreutils"}});
  const auto [rounds, files, megabytes] = vh::bench::treeBenchArgs(app.arguments());

  vh::bench::WorkFolder root;
  vh::test::EnvironmentOverride environment;
  environment.set("XDG_DATA_HOME", (root.path() + "/home").toUtf8());
  const QString c = root.path() + "/c", d = root.path() + "/d";
  vh::bench::setBenchDrives({{QChar('C'), c}, {QChar('D'), d}});
  const qint64 total = vh::bench::writeTextTree(c, files, megabytes);
  std::printf("%d files, %.0f MB in %s\n", files, double(total) / 1048576.0, qPrintable(c));

  const QString source = c + "/Corpus", copied = d + "/Corpus";
  // A moved tree comes back to the source, a copied one is removed.
  const auto putBack = [&] {
    if (QFileInfo(copied).isDir() && !QFileInfo::exists(source)) QDir().rename(copied, source);
  };
  const auto emptyTarget = [&] {
    putBack();
    vh::bench::requireRemoved(copied);
    vh::bench::runQuietly(QStringLiteral("sync"), {});
  };
  const auto check = [](const vh::FolderCopyOutcome &o, const char *what) {
    if (!o.complete()) std::printf("%s: %lld entries not copied\n", what, qint64(o.notCopied.size()));
  };
  vh::bench::Rounds bench;
  bench.add(QStringLiteral("folder copy"),
            [&] { check(vh::copyFolderTree(source, d, vh::FolderOpKind::Copy), "copy"); },
            emptyTarget);
  bench.add(QStringLiteral("cp -a"), [&] { vh::bench::runQuietly(QStringLiteral("cp"), {"-a", source, d + "/"}); },
            emptyTarget);
  bench.add(QStringLiteral("folder move"),
            [&] { check(vh::copyFolderTree(source, d, vh::FolderOpKind::Move), "move"); }, emptyTarget);
  bench.add(QStringLiteral("mv"), [&] { vh::bench::runQuietly(QStringLiteral("mv"), {source, d + "/"}); }, emptyTarget);
  bench.run(rounds);
  putBack();
  bench.printTimes();
  bench.printRatio(QStringLiteral("folder copy"), QStringLiteral("cp -a"));
  bench.printRatio(QStringLiteral("folder move"), QStringLiteral("mv"));
  std::printf("goal: each at most 1.25\n");
  std::printf("ratio copy/cp-a %.2f\n", bench.ratio(QStringLiteral("folder copy"), QStringLiteral("cp -a")));
  std::printf("ratio move/mv %.2f\n", bench.ratio(QStringLiteral("folder move"), QStringLiteral("mv")));
  vh::clearDriveTableOverride();
  return 0;
}
