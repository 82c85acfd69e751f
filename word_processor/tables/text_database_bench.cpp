// The word processor's text database window against python3's csv module
// on one table of 100,000 rows x 10 columns (about 30 MB as a .tbx; every
// 7th row holds a two-line cell, every 11th is bold, every 13th italic):
//   ours    the .tbx opened into a slot of the window (read, shown in the
//           slot's grid, painted once) and saved to another file, whole;
//   python  csv.reader reading the same data as CSV into a list of rows
//           and csv.writer writing them out (ending with os.fsync, since
//           our save commits through QSaveFile).
// Five interleaved rounds, each side first in turn; python times itself
// (its start-up is left out).  Prints `ratio open_save <median of ours /
// python over the rounds>`.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/grid.h"
#include "common/table_files/table_file.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_tables.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/tables/text_database_window.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 10;

const char kPython[] = R"(
import csv, os, sys, time
src, dst = sys.argv[1], sys.argv[2]
t = time.perf_counter()
with open(src, newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f))
r = time.perf_counter() - t
t = time.perf_counter()
with open(dst, 'w', newline='', encoding='utf-8') as f:
    csv.writer(f).writerows(rows)
    f.flush()
    os.fsync(f.fileno())
w = time.perf_counter() - t
print(r, w, len(rows))
)";

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
  if (python.isEmpty()) {
    std::printf("python3 is not installed (Debian package python3; ./vh bench installs it): no comparison\n");
    return 1;
  }
  QTemporaryDir dir;
  vh::scribe::ResetGlobal(dir.path());
  const QString tbx = dir.filePath(QStringLiteral("bench.tbx"));
  const QString csv = dir.filePath(QStringLiteral("bench.csv"));
  {
    const vh::TableFile t = vh::bench::benchTable(kRows, kColumns, QStringLiteral("Calibri"), 13);
    if (!vh::writeWholeFile(tbx, vh::writeTableFile(t, tbx).bytes) || !vh::writeWholeFile(csv, vh::bench::csvOf(t))) {
      std::printf("could not write the test files\n");
      return 1;
    }
  }
  std::printf("table: %d rows x %d columns, %.1f MB .tbx, %.1f MB .csv\n", kRows, kColumns, QFileInfo(tbx).size() / 1e6,
              QFileInfo(csv).size() / 1e6);

  const QString saved = dir.filePath(QStringLiteral("saved.tbx"));
  // Opening into a slot and saving, in seconds; false when either fails.
  const auto ours = [&](double &open, double &save) {
    vh::scribe::frmTxtDb window;
    window.resize(1200, 800);
    window.FirstActivation = false;  // no kept tables
    window.show();
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    window.slot().path = tbx;
    if (!window.ReadTableData()) {
      std::printf("the table could not be read\n");
      return false;
    }
    window.grid()->repaint();
    open = clock.nsecsElapsed() / 1e9;
    if (window.grid()->RowCount() != kRows) {
      std::printf("the grid holds %d rows\n", window.grid()->RowCount());
      return false;
    }
    window.slot().path = saved;
    clock.restart();
    if (!window.SaveThisTable()) {
      std::printf("the table could not be saved\n");
      return false;
    }
    save = clock.nsecsElapsed() / 1e9;
    window.slot().altered = 0;
    return true;
  };
  // python's own read and write times, without its start-up.
  const auto peer = [&](double &read, double &write) {
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(kPython), csv, dir.filePath(QStringLiteral("out.csv"))});
    p.waitForFinished(-1);
    const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
    if (p.exitCode() != 0 || parts.size() != 3 || parts[2].toInt() != kRows + 1) {
      std::printf("python failed: %s\n", p.readAllStandardError().constData());
      return false;
    }
    read = parts[0].toDouble();
    write = parts[1].toDouble();
    return true;
  };
  // Interleaved rounds, each starting with the other side, so a loaded
  // machine weighs on both; the ratio is taken within each round.
  constexpr int kRounds = 5;
  std::vector<double> opens, saves, reads, writes, ratios;
  for (int r = 0; r < kRounds; ++r) {
    double open = 0, save = 0, read = 0, write = 0;
    const bool ok = r % 2 ? peer(read, write) && ours(open, save) : ours(open, save) && peer(read, write);
    if (!ok) return 1;
    opens.push_back(open);
    saves.push_back(save);
    reads.push_back(read);
    writes.push_back(write);
    ratios.push_back((open + save) / (read + write));
  }
  // The saved file names itself in its trailer; apart from that it is the
  // file that was read, styles and all.
  QFile a(tbx), b(saved);
  a.open(QIODevice::ReadOnly);
  b.open(QIODevice::ReadOnly);
  QByteArray original = a.readAll();
  original.replace(tbx.toUtf8(), saved.toUtf8());
  using vh::bench::median;
  std::printf("saved table %s the file read\n", original == b.readAll() ? "equals" : "DIFFERS FROM");
  std::printf("%d rounds, interleaved, medians:\n", kRounds);
  std::printf("ours    open into a slot %.3f s  save %.3f s\n", median(opens), median(saves));
  std::printf("python  csv read %.3f s  csv write %.3f s\n", median(reads), median(writes));
  std::printf("ratio open_save %.3f (min %.3f)\n", median(ratios), *std::min_element(ratios.begin(), ratios.end()));
  return 0;
}
