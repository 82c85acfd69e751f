// VH_Shelver's operations on many folders beside the system's tools: a
// tree of 20,000 files in 4,400 folders on drive C of a test drive table
// is copied by the folder manipulation to drive D beside `cp -a`, and
// searched for every folder ("*.*") by the folder search beside `find
// -type d`.  The sides run in turns within each round (each round starting
// one side further on), targets are emptied outside the timing, and each
// ratio is the median of the ratios within the rounds.
// The tree holds 100 MB by default; VH_FOLDER_OPS_MEGABYTES (or
// --megabytes) scales it, 500 for the full load.
// Usage: folder_ops_bench [--rounds N] [--files N] [--megabytes N]

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "common/file_dialogs/folder_search_window.h"
#include "common/platform/system/drives.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_text_tree.h"
#include "common/testing/environment_override.h"
#include "file_manager/two_drive/manipulate_dirs.h"

namespace {

constexpr int kTopFolders = 40, kSubfolders = 109;  // 40 + 40 x 109 = 4,400 folders

// `files` files, none empty, spread over the leaf folders; about
// `megabytes` MB in all.
qint64 writeFolderTree(const QString &base, int files, int megabytes) {
  const qint64 average = qint64(megabytes) * 1024 * 1024 / files;
  QByteArray block(int(average * 2 + 1), 'x');
  for (int i = 0; i < block.size(); ++i) block[i] = char('a' + (i * 7) % 26);
  QStringList leaves;
  for (int t = 0; t < kTopFolders; ++t)
    for (int s = 0; s < kSubfolders; ++s) {
      leaves << QStringLiteral("%1/Corpus/topic%2/set%3").arg(base).arg(t, 2, 10, QChar('0')).arg(s, 3, 10, QChar('0'));
      QDir().mkpath(leaves.last());
    }
  qint64 total = 0;
  for (int i = 0; i < files; ++i) {
    QFile f(QStringLiteral("%1/text%2.txt").arg(leaves.at(i % leaves.size())).arg(i, 5, 10, QChar('0')));
    const qint64 size = 1 + (qint64(i) * 7919 % (average * 2));
    if (f.open(QIODevice::WriteOnly)) f.write(block.constData(), size);
    total += size;
  }
  return total;
}

void addFolderRounds(vh::bench::Rounds &bench, const QString &source, const QString &d) {
  const QString copied = d + "/Corpus";
  const auto emptyTarget = [copied] {
    QDir(copied).removeRecursively();
    vh::bench::runQuietly(QStringLiteral("sync"), {});
  };
  bench.add(
      QStringLiteral("folder manipulation copy"),
      [source, d] {
        const vh::shelver::ManipulateOutcome o =
            vh::shelver::manipulateFolders(vh::shelver::ManipulateOp::Copy, {source}, d, {});
        if (o.foldersDone != 1) std::printf("copy: %lld entries not copied\n", qint64(o.notDone.size()));
      },
      emptyTarget);
  bench.add(QStringLiteral("cp -a"), [source, d] { vh::bench::runQuietly(QStringLiteral("cp"), {"-a", source, d + "/"}); },
            emptyTarget);
  bench.add(QStringLiteral("folder search *.*"), [source] {
    qint64 walked = 0;
    const QStringList finds = vh::findFolders(source, QStringLiteral("*.*"), nullptr, &walked);
    if (finds.size() != kTopFolders * (kSubfolders + 1) + 1) std::printf("search: %lld finds\n", qint64(finds.size()));
  });
  bench.add(QStringLiteral("find -type d"),
            [source] { vh::bench::runQuietly(QStringLiteral("find"), {source, "-type", "d"}); });
}

void printFolderRatios(const vh::bench::Rounds &bench) {
  bench.printRatio(QStringLiteral("folder manipulation copy"), QStringLiteral("cp -a"));
  bench.printRatio(QStringLiteral("folder search *.*"), QStringLiteral("find -type d"));
  std::printf("ratio folder-manipulation-copy/cp-a %.2f\n",
              bench.ratio(QStringLiteral("folder manipulation copy"), QStringLiteral("cp -a")));
  std::printf("ratio folder-search/find-type-d %.2f\n",
              bench.ratio(QStringLiteral("folder search *.*"), QStringLiteral("find -type d")));
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args = app.arguments();
  if (!args.contains(QStringLiteral("--megabytes")))
    args << QStringLiteral("--megabytes") << (qEnvironmentVariableIsSet("VH_FOLDER_OPS_MEGABYTES")
                                                  ? qEnvironmentVariable("VH_FOLDER_OPS_MEGABYTES")
                                                  : QStringLiteral("100"));
  const auto [rounds, files, megabytes] = vh::bench::treeBenchArgs(args);

  QTemporaryDir root;
  vh::test::EnvironmentOverride environment;
  environment.set("XDG_DATA_HOME", (root.path() + "/home").toUtf8());
  const QString c = root.path() + "/c", d = root.path() + "/d";
  vh::bench::setBenchDrives({{QChar('C'), c}, {QChar('D'), d}});
  const qint64 total = writeFolderTree(c, files, megabytes);
  std::printf("%d files, %.0f MB, %d folders in %s\n", files, double(total) / 1048576.0,
              kTopFolders * (kSubfolders + 1), qPrintable(c));

  vh::bench::Rounds bench;
  addFolderRounds(bench, c + "/Corpus", d);
  bench.run(rounds);
  bench.printTimes();
  printFolderRatios(bench);
  std::printf("goal: each at most 1.0\n");
  vh::clearDriveTableOverride();
  return 0;
}
