// The copy and move run and the Unicode-name check beside the system's own
// tools, measured side by side in one run (common/testing/bench_rounds.h):
//   - 20,000 files (about 500 MB) copied into an empty folder, beside
//     `cp -a` of the same files into an empty folder.  Both sides read the
//     same source and write into the same folder path: before each side's
//     copy (outside the timing) the folder the previous side filled is
//     removed and made again empty, the disk synced and every source file
//     read once, so that every copy starts with none of the bench's own
//     pages waiting to be written, the same just-freed room on the file
//     system and its source in the page cache (before, each side's 500 MB
//     of unwritten pages were still in memory when the other side began,
//     and were written back whenever the machine's dirty pages passed its
//     threshold, during whichever copy was running).  Ours copies on as
//     many threads as the run may use processors (two on two cores), cp
//     on one: our figure needs both processors free, so the processor
//     time (ours in this process, cp's as a reaped child) is printed
//     beside the wall time;
//   - "Only copy newer" over a target that already holds every file
//     unchanged (nothing to copy), beside `cp -au`;
//   - the Unicode-name check of a folder of 100,000 names (one in ten not
//     in the code page), beside `find -maxdepth 1 -printf '%f\n'`.
// Ours is the run of the copy and move window without its screen (the
// same routine the window calls, with its yielding, on as many copy
// threads as the run may use processors, up to four), and the folder
// reading and name test of the Unicode window with its two grids' rows.
// Usage: copy_move_bench [--rounds N] [--files N] [--names N] [--size BYTES]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <limits>

#include <unistd.h>

#include "common/file_dialogs/copy_move.h"
#include "common/file_dialogs/unicode_names.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"

namespace {

using vh::bench::runQuietly;

void emptyFolder(const QString &folder) {
  vh::bench::requireRemoved(folder);
  QDir().mkpath(folder);
}

// Every file of the folder read once, so that a copy from it finds the
// pages in memory whatever the machine's other work has pushed out.
void readAll(const QString &folder, const QStringList &names) {
  QByteArray buffer(1 << 16, '\0');
  for (const QString &name : names) {
    QFile f(folder + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly)) continue;
    while (f.read(buffer.data(), buffer.size()) > 0) {
    }
  }
}

// Before each copy: its target emptied and every page written out, so that
// it meets no write-back left by the copy before it, and its source in
// memory.
void freshStart(const QString &target, const QString &source, const QStringList &names) {
  emptyFolder(target);
  ::sync();
  readAll(source, names);
}

// What `cp -a * TARGET` copies in the source folder: its files by name.
QStringList cpArguments(const QString &flags, const QStringList &names, const QString &target) {
  QStringList args{flags};
  args.reserve(names.size() + 2);
  args += names;
  args.append(target);
  return args;
}

vh::CopyMoveOutcome runOurs(const QString &source, const QStringList &names, const QString &target, bool updateOnly) {
  vh::CopyMoveJob job;
  job.mode = 1;
  job.sourceFolder = source;
  job.names = names;
  job.targetFolder = target;
  job.updateOnly = updateOnly;
  job.totalSpace = std::numeric_limits<qint64>::max() / 2;
  job.freeSpace = job.totalSpace;
  vh::CopyMoveCallbacks cb;
  // The window lets the message loop run every 40 ms; so does the bench.
  QElapsedTimer sinceYield;
  sinceYield.start();
  cb.keepGoing = [&] {
    if (sinceYield.elapsed() >= 40) {
      QCoreApplication::processEvents();
      sinceYield.restart();
    }
    return true;
  };
  return vh::runCopyMove(job, cb);
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  vh::bench::requirePeers({{"cp", "coreutils"}, {"find", "findutils"}});
  int rounds = 5, files = 20000, names = 100000;
  qint64 size = 25000;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args.at(i) == QLatin1String("--rounds")) rounds = std::max(3, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--files")) files = std::max(100, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--names")) names = std::max(1000, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--size")) size = std::max<qint64>(1, args.at(i + 1).toLongLong());
  }

  // The folders lie beside the build, on the disk the suite works on.
  vh::bench::WorkFolder root(QDir::currentPath() + QStringLiteral("/copy_move_bench-XXXXXX"));
  const QString source = root.path() + QStringLiteral("/source");
  QDir().mkpath(source);
  QStringList sourceNames;
  QByteArray bytes(size, 'x');
  for (int i = 0; i < files; ++i) {
    const QString name = QStringLiteral("text%1.txt").arg(i, 5, 10, QLatin1Char('0'));
    bytes[0] = char('a' + i % 26);
    QFile f(source + QLatin1Char('/') + name);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    sourceNames.append(name);
  }
  std::printf("%d files of %lld bytes (%.0f MB) in %s\n", files, static_cast<long long>(size),
              double(files) * double(size) / 1e6, qPrintable(source));

  const QString ourUpdate = root.path() + QStringLiteral("/ours-update");
  const QString cpUpdate = root.path() + QStringLiteral("/cp-update");
  for (const QString &f : {ourUpdate, cpUpdate}) emptyFolder(f);
  // The folders "Only copy newer" runs over hold every file already.
  runQuietly(QStringLiteral("cp"), cpArguments(QStringLiteral("-a"), sourceNames, ourUpdate), source);
  runQuietly(QStringLiteral("cp"), cpArguments(QStringLiteral("-a"), sourceNames, cpUpdate), source);

  const QString unicodeFolder = root.path() + QStringLiteral("/names");
  QDir().mkpath(unicodeFolder);
  for (int i = 0; i < names; ++i) {
    const QString name = i % 10 == 0 ? QStringLiteral("\u03b1\u03b2\u03b3_%1.txt").arg(i) : QStringLiteral("name_%1.txt").arg(i);
    QFile f(unicodeFolder + QLatin1Char('/') + name);
    f.open(QIODevice::WriteOnly);
  }
  std::printf("%d names in %s\n", names, qPrintable(unicodeFolder));

  vh::bench::Rounds copy;
  const QString oursCopy = QStringLiteral("copy run into an empty folder");
  const QString cpCopy = QStringLiteral("cp -a");
  const QString copyTarget = root.path() + QStringLiteral("/target");
  int written = 0;
  // The first copy timed meets the room a removed copy left, as the others
  // do.
  emptyFolder(copyTarget);
  runQuietly(QStringLiteral("cp"), cpArguments(QStringLiteral("-a"), sourceNames, copyTarget), source);
  copy.add(
      oursCopy, [&] { written = runOurs(source, sourceNames, copyTarget, false).written; },
      [&] { freshStart(copyTarget, source, sourceNames); });
  copy.add(
      cpCopy,
      [&] { runQuietly(QStringLiteral("cp"), cpArguments(QStringLiteral("-a"), sourceNames, copyTarget), source); },
      [&] { freshStart(copyTarget, source, sourceNames); });
  copy.run(rounds);
  vh::bench::removeTree(copyTarget);
  std::printf("\nCopy: %d files written by the run\n", written);
  copy.printTimes();
  copy.printRatio(oursCopy, cpCopy);
  std::printf("  processor time                     median %6.2f\n", copy.cpuRatio(oursCopy, cpCopy));
  std::printf("  each round:");
  for (const double r : copy.ratios(oursCopy, cpCopy)) std::printf(" %.2f", r);
  std::printf("\n");

  vh::bench::Rounds update;
  const QString oursUpdate = QStringLiteral("\"Only copy newer\", nothing changed");
  const QString cpu = QStringLiteral("cp -au");
  int notNewer = 0;
  ::sync();
  update.add(oursUpdate, [&] { notNewer = runOurs(source, sourceNames, ourUpdate, true).notNewer; });
  update.add(cpu, [&] { runQuietly(QStringLiteral("cp"), cpArguments(QStringLiteral("-au"), sourceNames, cpUpdate), source); });
  update.run(rounds);
  std::printf("\nNewer only: %d files left as not newer\n", notNewer);
  update.printTimes();
  update.printRatio(oursUpdate, cpu);

  vh::bench::Rounds check;
  const QString oursCheck = QStringLiteral("Unicode-name check of the folder");
  const QString find = QStringLiteral("find -maxdepth 1 -printf '%f\\n'");
  qint64 unicode = 0;
  check.add(oursCheck, [&] {
    const vh::FolderNames read = vh::readFolderNames(unicodeFolder);
    unicode = read.unicodeCount;
    // The two grids' rows: every name, and the Unicode names alone.
    QList<int> unicodeRows;
    unicodeRows.reserve(int(read.unicodeCount));
    for (int i = 0; i < read.names.size(); ++i)
      if (read.names.at(i).unicode) unicodeRows.append(i);
    if (unicodeRows.size() != read.unicodeCount) std::printf("?");
  });
  check.add(find, [&] {
    runQuietly(QStringLiteral("find"), {unicodeFolder, QStringLiteral("-maxdepth"), QStringLiteral("1"),
                                        QStringLiteral("-printf"), QStringLiteral("%f\\n")});
  });
  check.run(rounds * 2);
  std::printf("\nUnicode check: %lld of %d names outside the code page\n", static_cast<long long>(unicode), names);
  check.printTimes();
  check.printRatio(oursCheck, find);
  std::printf("goal: each at most 1.0\n");
  std::printf("ratio copy/cp-a %.2f\n", copy.ratio(oursCopy, cpCopy));
  std::printf("ratio update/cp-au %.2f\n", update.ratio(oursUpdate, cpu));
  std::printf("ratio unicode-check/find %.2f\n", check.ratio(oursCheck, find));
  return 0;
}
