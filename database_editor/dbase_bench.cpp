// The dBASE codec and the table window's grid against pgdbf on one table
// of 100,000 records (C30, N9.2, D, L, M; about 6 MB of records and 51 MB
// of memos) written by our codec:
//   scan        open the table and decode every field and memo of every
//               record, beside `pgdbf -m` converting the same files;
//   first_rows  open the table in a bound grid until its first rows are
//               painted, beside the same pgdbf run.
// Each side runs 5 times, interleaved; min and median are printed, then
// `ratio <name> <median ours / median pgdbf>`.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "common/platform/documents/dbase_table.h"
#include "common/platform/widgets/grid.h"
#include "common/database_windows/table_source.h"
#include "database_editor/bench_table.h"

namespace {

using vh::vault::kBenchRecords;
using vh::vault::makeBenchTable;
constexpr int kRuns = 5;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double scanOurs(const QString &path, qint64 *chars) {
  QElapsedTimer clock;
  clock.start();
  auto t = vh::dbase::Table::open(path, vh::dbase::Table::Mode::ReadOnly);
  qint64 total = 0;
  for (quint32 r = 0; r < t->recordCount(); ++r)
    for (int f = 0; f < t->fieldCount(); ++f) total += t->value(r, f).size();
  *chars = total;
  return clock.nsecsElapsed() / 1e9;
}

double firstRows(const QString &path) {
  QElapsedTimer clock;
  clock.start();
  auto source = std::make_unique<vh::TableSource>(vh::dbase::Table::open(path, vh::dbase::Table::Mode::ReadOnly));
  vh::Grid grid;
  grid.resize(900, 600);
  grid.SetRecordSource(source.get());
  grid.show();
  QApplication::processEvents();
  grid.repaint();
  const double s = clock.nsecsElapsed() / 1e9;
  grid.SetRecordSource(nullptr);
  return s;
}

double pgdbf(const QString &program, const QString &path) {
  QProcess p;
  p.setStandardOutputFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  p.start(program, {QStringLiteral("-m"), QFileInfo(path).absolutePath() + QStringLiteral("/bench.dbt"), path});
  p.waitForFinished(-1);
  const double s = clock.nsecsElapsed() / 1e9;
  if (p.exitCode() != 0) std::fprintf(stderr, "pgdbf failed: %s\n", p.readAllStandardError().constData());
  return s;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const QString peer = QStandardPaths::findExecutable(QStringLiteral("pgdbf"));
  if (peer.isEmpty()) {
    std::printf("pgdbf is not installed (Debian package pgdbf; ./vh installs it): no comparison\n");
    return 1;
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.dbf"));
  QElapsedTimer make;
  make.start();
  if (!makeBenchTable(path)) {
    std::printf("could not write the table\n");
    return 1;
  }
  std::printf("table: %d records, %.1f MB .dbf, %.1f MB .dbt, written in %.2f s\n", kBenchRecords,
              QFileInfo(path).size() / 1e6, QFileInfo(dir.filePath(QStringLiteral("bench.dbt"))).size() / 1e6,
              make.nsecsElapsed() / 1e9);
  std::vector<double> ours, first, theirs;
  qint64 chars = 0;
  for (int i = 0; i < kRuns; ++i) {
    ours.push_back(scanOurs(path, &chars));
    first.push_back(firstRows(path));
    theirs.push_back(pgdbf(peer, path));
  }
  std::printf("decoded %lld characters a scan\n", static_cast<long long>(chars));
  std::printf("scan        ours   min %.3f s  median %.3f s\n", *std::min_element(ours.begin(), ours.end()), median(ours));
  std::printf("first rows  ours   min %.3f s  median %.3f s\n", *std::min_element(first.begin(), first.end()), median(first));
  std::printf("pgdbf -m           min %.3f s  median %.3f s\n", *std::min_element(theirs.begin(), theirs.end()), median(theirs));
  std::printf("ratio scan %.3f\n", median(ours) / median(theirs));
  std::printf("ratio first_rows %.3f\n", median(first) / median(theirs));
  return 0;
}
