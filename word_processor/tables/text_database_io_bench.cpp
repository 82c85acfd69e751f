// The text database window's import and export against their peers on one
// table of 100,000 rows x 10 fields:
//   import  tabbed text made into a new table of a slot (parsed, shown in
//           the slot's grid), beside python3's csv module reading the same
//           text (delimiter TAB) into a list of rows; python times itself,
//           its start-up left out;
//   export  the slot's table written as an .xlsx workbook, beside
//           soffice --headless --convert-to xlsx of the same table as CSV
//           (start-up included: it is what a user waits for).
// Five interleaved rounds, each side first in turn; prints
// `ratio tabbed_import <median>` and `ratio xlsx_export <median>`.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/platform/widgets/grid.h"
#include "common/table_files/table_text.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/tables/text_database_window.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 10;
constexpr int kRounds = 5;

const char kPython[] = R"(
import csv, sys, time
t = time.perf_counter()
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f, delimiter='\t', quoting=csv.QUOTE_NONE))
print(time.perf_counter() - t, len(rows))
)";

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const QString python = vh::bench::requirePeer("python3", "python3");
  const QString office = vh::bench::requirePeer("soffice", "libreoffice-calc-nogui");
  vh::bench::WorkFolder dir;
  vh::scribe::ResetGlobal(dir.path());
  QString tabbed, csv;
  tabbed.reserve(kRows * kColumns * 12);
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      const QString cell = QStringLiteral("r%1c%2 %3").arg(r).arg(c).arg(r * 7 % 1000);
      tabbed += cell;
      csv += cell;
      tabbed += c < kColumns ? QLatin1Char('\t') : QLatin1Char('\n');
      csv += c < kColumns ? QLatin1Char(',') : QLatin1Char('\n');
    }
  }
  const QString textFile = dir.filePath(QStringLiteral("table.txt"));
  const QString csvFile = dir.filePath(QStringLiteral("table.csv"));
  {
    QFile a(textFile), b(csvFile);
    if (!a.open(QIODevice::WriteOnly) || !b.open(QIODevice::WriteOnly)) return 1;
    a.write(tabbed.toUtf8());
    b.write(csv.toUtf8());
  }
  vh::scribe::frmTxtDb window;
  window.resize(1200, 800);
  window.FirstActivation = false;  // no kept tables
  window.show();
  QApplication::processEvents();

  std::vector<double> importOurs, importPeer, exportOurs, exportPeer;
  const auto ours = [&](int round) {
    QElapsedTimer t;
    t.start();
    const QString lost = window.TabbedTextIntoSlot(tabbed);
    window.grid()->repaint();
    importOurs.push_back(double(t.nsecsElapsed()) / 1e9);
    if (!lost.isEmpty() || window.grid()->RowCount() != kRows || window.grid()->ColCount() != kColumns) {
      std::printf("the import gave %d rows x %d columns\n", window.grid()->RowCount(), window.grid()->ColCount());
      return false;
    }
    const QString sheet = dir.filePath(QStringLiteral("ours%1.xlsx").arg(round));
    QString error;
    int rows = 0;
    t.restart();
    if (!vh::writeTableSheet(*window.grid(), 0, sheet, &error, &rows)) {
      std::printf("the export failed: %s\n", qPrintable(error));
      return false;
    }
    exportOurs.push_back(double(t.nsecsElapsed()) / 1e9);
    window.slot().altered = 0;
    return true;
  };
  const auto peer = [&] {
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(kPython), textFile});
    p.waitForFinished(-1);
    const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
    if (p.exitCode() != 0 || parts.size() != 2 || parts[1].toInt() != kRows) {
      std::printf("python failed: %s\n", p.readAllStandardError().constData());
      return false;
    }
    importPeer.push_back(parts[0].toDouble());
    QFile::remove(dir.filePath(QStringLiteral("table.xlsx")));
    QElapsedTimer t;
    t.start();
    vh::bench::runQuietly(office, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("xlsx"),
                                   QStringLiteral("--outdir"), dir.path(), csvFile},
                          dir.path());
    exportPeer.push_back(double(t.nsecsElapsed()) / 1e9);
    if (!QFileInfo::exists(dir.filePath(QStringLiteral("table.xlsx")))) {
      std::printf("soffice wrote no workbook\n");
      return false;
    }
    return true;
  };
  for (int r = 0; r < kRounds; ++r) {
    const bool ok = r % 2 ? peer() && ours(r) : ours(r) && peer();
    if (!ok) return 1;
  }
  const auto report = [](const char *name, const std::vector<double> &a, const std::vector<double> &b) {
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size(); ++i) ratios.push_back(a[i] / b[i]);
    std::printf("%s: ours %.3f s, peer %.3f s (medians of %d interleaved rounds)\n", name, vh::bench::median(a),
                vh::bench::median(b), kRounds);
    std::printf("ratio %s %.3f\n", name, vh::bench::median(ratios));
  };
  report("tabbed_import", importOurs, importPeer);
  report("xlsx_export", exportOurs, exportPeer);
  return 0;
}
