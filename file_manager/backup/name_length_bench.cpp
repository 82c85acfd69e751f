// VH_Shelver's check for over-long names beside the shell's way of getting
// the same list: a tree of 200,000 files in 4,400 folders is walked and
// every file listed with the length of its full path, shortest first,
// and the branch's size summed for the window's caption.
// Ours fills the window's list model batch by batch as the window does
// (the walk on its own thread, the sizes summed beside it, the batches
// merged in sorted order on this one); the peer gets the same fields, a
// size and a path a file, from `find -type f -printf '%s %p\n'`, and awk
// sums the sizes and prints each path's length and the path for `sort -n`,
// its output thrown away.  (Until the sizes were asked of find too, the
// peer left out the look at every file that the caption's size needs.)
// The sides take turns within each round; the ratio is the median of the
// rounds' ratios.
// Usage: name_length_bench [--rounds N] [--files N] [--folders N]

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "file_manager/backup/name_length.h"

namespace {

int argValue(const QStringList &args, const QString &name, int fallback) {
  const int at = int(args.indexOf(name));
  return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : fallback;
}

// Folders three deep ("Corpus/Part_07/Shelf_012/Box_3"), files of varying
// name lengths spread evenly; empty files, as only names count here.
void writeTree(const QString &top, int files, int folders) {
  QStringList paths;
  for (int i = 0; i < folders; ++i) {
    const QString folder = top + QStringLiteral("/Part_%1/Shelf_%2/Box_%3").arg(i % 20, 2, 10, QLatin1Char('0')).arg(i / 20 % 22, 3, 10, QLatin1Char('0')).arg(i / 440);
    QDir().mkpath(folder);
    paths << folder;
  }
  for (int f = 0; f < files; ++f) {
    const QString name = QStringLiteral("/text %1 %2.txt").arg(f).arg(QString(f % 37, QLatin1Char('n')));
    const QByteArray file = (paths[f % folders] + name).toUtf8();
    const int fd = ::open(file.constData(), O_CREAT | O_WRONLY, 0644);
    if (fd >= 0) ::close(fd);
  }
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  vh::bench::requirePeers({{"bash", "bash"}, {"find", "findutils"}, {"awk", "mawk"}, {"sort", "coreutils"}});
  const QStringList args = app.arguments();
  const int rounds = std::max(5, argValue(args, QStringLiteral("--rounds"), 5));
  const int files = argValue(args, QStringLiteral("--files"), 200000);
  const int folders = argValue(args, QStringLiteral("--folders"), 4400);

  vh::bench::WorkFolder root;
  const QString top = root.path() + QStringLiteral("/Corpus");
  writeTree(top, files, folders);
  std::printf("%d files in %d folders below %s\n", files, folders, qPrintable(top));

  vh::bench::Rounds r;
  r.add(QStringLiteral("name-length check"), [&] {
    vh::shelver::NameLengthModel model;
    std::atomic<bool> stop{false};
    // The window's way: the walk beside, the batches merged here.
    QList<QList<vh::shelver::NameLengthEntry>> queue;
    std::mutex lock;
    std::condition_variable arrived;
    bool done = false;
    std::thread walker([&] {
      vh::shelver::scanNameLengths(top, QStringLiteral("*.*"), &stop,
                                   [&](QList<vh::shelver::NameLengthEntry> &&b, const vh::shelver::NameLengthProgress &) {
                                     const std::lock_guard<std::mutex> g(lock);
                                     queue.append(std::move(b));
                                     arrived.notify_one();
                                   });
      const std::lock_guard<std::mutex> g(lock);
      done = true;
      arrived.notify_one();
    });
    for (bool last = false; !last;) {
      QList<QList<vh::shelver::NameLengthEntry>> taken;
      {
        std::unique_lock<std::mutex> g(lock);
        arrived.wait(g, [&] { return done || !queue.isEmpty(); });
        taken.swap(queue);
        last = done;
      }
      for (QList<vh::shelver::NameLengthEntry> &b : taken) model.addBatch(std::move(b));
    }
    walker.join();
    if (model.rowCount() != files) std::printf("name-length check listed %d files\n", model.rowCount());
  });
  const QString pipeline =
      QStringLiteral("find '%1' -type f -printf '%s %p\\n' | awk '{ s += $1; p = substr($0, index($0, \" \") + 1); "
                     "print length(p), p } END { print s > \"/dev/stderr\" }' | sort -n")
          .arg(top);
  r.add(QStringLiteral("find | awk | sort -n"),
        [&] { vh::bench::runQuietly(QStringLiteral("bash"), {QStringLiteral("-c"), pipeline}); });
  r.run(rounds);
  r.printTimes();
  r.printRatio(QStringLiteral("name-length check"), QStringLiteral("find | awk | sort -n"));
  std::printf("goal: at most 1.0\n");
  std::printf("ratio name_length/find_awk_sort %.2f\n", r.ratio(QStringLiteral("name-length check"), QStringLiteral("find | awk | sort -n")));
  return 0;
}
