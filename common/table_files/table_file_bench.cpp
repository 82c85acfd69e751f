// The table-file codec against python3's csv module on one table of
// 100,000 rows x 10 columns (about 30 MB as a .tbx; every 7th row holds a
// two-line cell), written once by our writer and once as CSV:
//   read   the .tbx read and shown in a table grid (offscreen, painted
//          once), beside csv.reader reading the CSV into a list of rows;
//   write  the grid's table written back to a .tbx, whole, beside
//          csv.writer writing those rows to a file.  A save commits
//          through QSaveFile, which syncs the file to the disk, so
//          python's write ends with os.fsync too; its time without the
//          sync is printed beside it.
// Our side starts as VH_Cabinet does (freed memory kept for reuse).
// Python times itself (its start-up is left out).  Each side runs 5 times,
// interleaved; min and median are printed, then
// `ratio <name> <median ours / median python>`.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/platform/system/positional_settings.h"
#include "common/platform/system/program_start.h"
#include "common/platform/widgets/grid.h"
#include "common/table_files/table_file.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_tables.h"
#include "common/testing/bench_work_folder.h"
#include "common/table_files/table_file_grid.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 10;
constexpr int kRuns = 5;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double least(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }

// Where the time of our side goes, for the record.
std::vector<double> phaseParse, phaseGrid, phaseEncode, phaseDisk;

// Reads the file into a grid the way the table window does and paints it.
double readOurs(const QString &path, std::unique_ptr<vh::Grid> &grid, vh::TableFileHeader *header) {
  grid = std::make_unique<vh::Grid>();
  grid->resize(1200, 800);
  QElapsedTimer clock;
  clock.start();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const vh::TableFileReadResult read = vh::readTableFile(f.readAll());
  phaseParse.push_back(clock.nsecsElapsed() / 1e9);
  showTableInGrid(read.table, *grid);
  grid->show();
  QApplication::processEvents();
  grid->repaint();
  *header = read.table.header;
  const double s = clock.nsecsElapsed() / 1e9;
  phaseGrid.push_back(s - phaseParse.back());
  return s;
}

// The trailer names `named`, so that the file can be compared with the one
// that was read.
double writeOurs(const vh::Grid &grid, const vh::TableFileHeader &header, const QString &path, const QString &named) {
  QElapsedTimer clock;
  clock.start();
  const vh::TableFileWriteResult w = vh::writeGridTableFile(grid, header, named);
  phaseEncode.push_back(clock.nsecsElapsed() / 1e9);
  if (!vh::writeWholeFile(path, w.bytes)) return -1;
  const double s = clock.nsecsElapsed() / 1e9;
  phaseDisk.push_back(s - phaseEncode.back());
  return s;
}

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
    u = time.perf_counter() - t
    os.fsync(f.fileno())
w = time.perf_counter() - t
print(r, w, len(rows), u)
)";

bool runPython(const QString &python, const QString &src, const QString &dst, double *read, double *write,
               double *unsynced) {
  QProcess p;
  p.start(python, {QStringLiteral("-c"), QString::fromLatin1(kPython), src, dst});
  p.waitForFinished(-1);
  const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
  if (p.exitCode() != 0 || parts.size() != 4) {
    std::fprintf(stderr, "python failed: %s\n", p.readAllStandardError().constData());
    return false;
  }
  *read = parts[0].toDouble();
  *write = parts[1].toDouble();
  *unsynced = parts[3].toDouble();
  return parts[2].toInt() == kRows + 1;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  // As VH_Cabinet starts.
  vh::keepFreedMemoryForReuse();
  QApplication app(argc, argv);
  const QString python = vh::bench::requirePeer("python3", "python3");
  vh::bench::WorkFolder dir;
  const QString tbx = dir.filePath(QStringLiteral("bench.tbx"));
  const QString csv = dir.filePath(QStringLiteral("bench.csv"));
  {
    const vh::TableFile t = vh::bench::benchTable(kRows, kColumns, QStringLiteral("Cambria"));
    if (!vh::writeWholeFile(tbx, vh::writeTableFile(t, tbx).bytes) || !vh::writeWholeFile(csv, vh::bench::csvOf(t))) {
      std::printf("could not write the test files\n");
      return 1;
    }
  }
  std::printf("table: %d rows x %d columns, %.1f MB .tbx, %.1f MB .csv\n", kRows, kColumns,
              QFileInfo(tbx).size() / 1e6, QFileInfo(csv).size() / 1e6);

  std::vector<double> ourRead, ourWrite, pyRead, pyWrite, pyUnsynced;
  for (int i = 0; i < kRuns; ++i) {
    std::unique_ptr<vh::Grid> grid;
    vh::TableFileHeader header;
    ourRead.push_back(readOurs(tbx, grid, &header));
    if (grid->RowCount() != kRows) {
      std::printf("the grid holds %d rows\n", grid->RowCount());
      return 1;
    }
    ourWrite.push_back(writeOurs(*grid, header, dir.filePath(QStringLiteral("out.tbx")), tbx));
    grid.reset();
    double r = 0, w = 0, u = 0;
    if (!runPython(python, csv, dir.filePath(QStringLiteral("out.csv")), &r, &w, &u)) return 1;
    pyRead.push_back(r);
    pyWrite.push_back(w);
    pyUnsynced.push_back(u);
  }
  QFile a(tbx), b(dir.filePath(QStringLiteral("out.tbx")));
  a.open(QIODevice::ReadOnly);
  b.open(QIODevice::ReadOnly);
  std::printf("written table %s the file read\n", a.readAll() == b.readAll() ? "equals" : "DIFFERS FROM");
  std::printf("read   ours    min %.3f s  median %.3f s\n", least(ourRead), median(ourRead));
  std::printf("read   python  min %.3f s  median %.3f s\n", least(pyRead), median(pyRead));
  std::printf("write  ours    min %.3f s  median %.3f s\n", least(ourWrite), median(ourWrite));
  std::printf("write  python  min %.3f s  median %.3f s  (without os.fsync: min %.3f s  median %.3f s)\n",
              least(pyWrite), median(pyWrite), least(pyUnsynced), median(pyUnsynced));
  std::printf("ours: parse %.3f s, grid %.3f s, format from the grid %.3f s, disk %.3f s (medians)\n",
              median(phaseParse), median(phaseGrid), median(phaseEncode), median(phaseDisk));
  std::printf("ratio read %.3f\n", median(ourRead) / median(pyRead));
  std::printf("ratio write %.3f\n", median(ourWrite) / median(pyWrite));
  return 0;
}
