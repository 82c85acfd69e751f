// VH_Cabinet's table commands on the 100,000 x 10 benchmark table, each
// beside a peer doing the same work on the same data as CSV:
//   copy    the whole table as TAB-delimited text, beside python3's
//           csv.writer writing the rows (read before its clock starts);
//   export  the .xlsx workbook, beside soffice --headless --convert-to
//           xlsx of the CSV (its start-up included);
//   find    a search with no match through every cell, beside grep -c
//           on the CSV (its start-up included).  The grid's find runs in
//           up to four threads and grep in one, so the processor time of
//           both is printed too, with `ratio find_cpu`.
// Five interleaved rounds; `ratio <name> <median ours / median peer>`.
// Arguments name the measures to run ("copy", "export", "find"); none: all.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <vector>

#include "common/platform/widgets/grid.h"
#include "common/table_files/table_file_grid.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_tables.h"
#include "common/testing/bench_work_folder.h"
#include "common/table_files/table_text.h"

namespace {

constexpr int kRows = 100000, kColumns = 10, kRounds = 5;

// python3 times its own writing and prints the seconds.
double pythonCsvWrite(const QString &csv) {
  QProcess p;
  p.start(QStringLiteral("python3"),
          {QStringLiteral("-c"),
           QStringLiteral("import csv,io,sys,time\n"
                          "rows=list(csv.reader(open(sys.argv[1],newline='',encoding='utf-8')))\n"
                          "t=time.perf_counter()\n"
                          "out=io.StringIO()\n"
                          "csv.writer(out,delimiter='\\t').writerows(rows)\n"
                          "print(time.perf_counter()-t)\n"),
           csv});
  p.waitForFinished(-1);
  return p.readAllStandardOutput().trimmed().toDouble() * 1000;
}

double timedProcess(const QString &program, const QStringList &args, const QString &folder) {
  QElapsedTimer t;
  t.start();
  vh::bench::runQuietly(program, args, folder);
  return double(t.nsecsElapsed()) / 1e6;
}

double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The processor time of the children waited for so far.
double childrenCpuMs() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeers({{"python3", "python3"}, {"soffice", "libreoffice-calc-nogui"}});
  vh::bench::WorkFolder dir;
  const vh::TableFile table = vh::bench::benchTable(kRows, kColumns, QStringLiteral("Calibri"));
  const QString csv = dir.filePath(QStringLiteral("table.csv"));
  {
    QFile f(csv);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(vh::bench::csvOf(table));
  }
  vh::Grid grid;
  vh::showTableInGrid(table, grid);
  const QList<int> all(24, 1);

  QStringList chosen;
  for (int k = 1; k < argc; ++k) chosen << QString::fromLocal8Bit(argv[k]);
  const auto wanted = [&chosen](const char *name) { return chosen.isEmpty() || chosen.contains(QLatin1String(name)); };
  std::vector<double> copyOurs, copyPeer, exportOurs, exportPeer, findOurs, findPeer, findOursCpu, findPeerCpu;
  for (int r = 0; r < kRounds; ++r) {
    QElapsedTimer t;
    t.start();
    if (wanted("copy")) {
    t.restart();
    const QString text = vh::rowsAsText(grid, false, all, QStringLiteral("\t"));
    copyOurs.push_back(double(t.nsecsElapsed()) / 1e6);
    if (text.isEmpty()) return 1;
    copyPeer.push_back(pythonCsvWrite(csv));
    }

    if (wanted("export")) {
    const QString sheet = dir.filePath(QStringLiteral("ours%1.xlsx").arg(r));
    t.restart();
    QString error;
    int rows = 0;
    if (!vh::writeTableSheet(grid, 0, sheet, &error, &rows)) return 1;
    exportOurs.push_back(double(t.nsecsElapsed()) / 1e6);
    exportPeer.push_back(timedProcess(QStringLiteral("soffice"),
                                      {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                       QStringLiteral("xlsx"), QStringLiteral("--outdir"), dir.path(), csv},
                                      dir.path()));
    }

    if (wanted("find")) {
    const double cpu = processCpuMs();
    t.restart();
    const auto found = vh::findNextGridCell(grid, 1, 0, QStringLiteral("zq-not-in-the-table"), Qt::CaseSensitive);
    findOurs.push_back(double(t.nsecsElapsed()) / 1e6);
    findOursCpu.push_back(processCpuMs() - cpu);
    if (found) return 1;
    const double childCpu = childrenCpuMs();
    findPeer.push_back(timedProcess(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("zq-not-in-the-table"), csv},
                                    dir.path()));
    findPeerCpu.push_back(childrenCpuMs() - childCpu);
    }
  }
  const auto report = [](const char *name, const std::vector<double> &ours, const std::vector<double> &peer) {
    if (ours.empty()) return;
    std::vector<double> ratios;
    for (size_t i = 0; i < ours.size(); ++i) ratios.push_back(ours[i] / peer[i]);
    std::printf("%-8s ours median %9.1f ms   peer median %9.1f ms\n", name, vh::bench::median(ours),
                vh::bench::median(peer));
    std::printf("ratio %s %.2f\n", name, vh::bench::median(ratios));
  };
  std::printf("%d rounds, interleaved, %d x %d table\n", kRounds, kRows, kColumns);
  report("copy", copyOurs, copyPeer);
  report("export", exportOurs, exportPeer);
  report("find", findOurs, findPeer);
  report("find_cpu", findOursCpu, findPeerCpu);
  return 0;
}
