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
//
// Then the text tool's layout (five header values, one title line per
// column): 100,000 rows x 8 columns read into a grid, searched to the
// last row and saved whole, beside python's csv reading, searching every
// cell and writing the same data (`ratio text_tool_table`); and quick
// copy of 50 files to a removable drive through the shared window beside
// cp (`ratio quick_copy`).  The files are 2 MB each; VH_BENCH_FULL=1
// makes them 10 MB (500 MB in all).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTreeWidget>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/file_dialogs/quick_copy_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/grid.h"
#include "common/table_files/table_file.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_tables.h"
#include "common/testing/bench_work_folder.h"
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

bool textToolTableRounds(const QString &python, const QString &folder);
bool quickCopyRounds(const QString &folder);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const QString python = vh::bench::requirePeer("python3", "python3");
  vh::bench::requirePeer("cp", "coreutils");  // the quick copy's peer, before the first round
  vh::bench::WorkFolder dir;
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
  if (!textToolTableRounds(python, dir.path())) return 1;
  if (!quickCopyRounds(dir.path())) return 1;
  return 0;
}

namespace {

const char kPythonSearch[] = R"(
import csv, os, sys, time
src, dst, needle = sys.argv[1], sys.argv[2], sys.argv[3].lower()
t = time.perf_counter()
with open(src, newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f))
found = -1
for i, row in enumerate(rows):
    if any(needle in cell.lower() for cell in row):
        found = i
        break
with open(dst, 'w', newline='', encoding='utf-8') as f:
    csv.writer(f).writerows(rows)
    f.flush()
    os.fsync(f.fileno())
print(time.perf_counter() - t, found)
)";

// The text tool's table: read into a grid as its window shows it, the
// string of the last row found, saved whole.
bool textToolTableRounds(const QString &python, const QString &folder) {
  constexpr int kToolRows = 100000, kToolColumns = 8;
  vh::TextToolTable t;
  t.header.fontName = QStringLiteral("Calibri");
  t.header.fontSize = 10;
  for (int c = 1; c <= kToolColumns; ++c) t.titles << QStringLiteral("Column %1").arg(c);
  QByteArray csv;
  for (int c = 1; c <= kToolColumns; ++c) csv += "Column " + QByteArray::number(c) + (c < kToolColumns ? "," : "\r\n");
  for (int r = 0; r < kToolRows; ++r) {
    QStringList row;
    for (int c = 0; c < kToolColumns; ++c)
      row << (r == kToolRows - 1 && c == kToolColumns - 1 ? QStringLiteral("the needle at the end")
                                                           : QStringLiteral("row %1 cell %2 some words").arg(r).arg(c));
    csv += row.join(QLatin1Char(',')).toUtf8() + "\r\n";
    t.rows.push_back(row);
  }
  const QString tbx = folder + QStringLiteral("/tool.tbx"), saved = folder + QStringLiteral("/tool_saved.tbx");
  const QString csvPath = folder + QStringLiteral("/tool.csv");
  if (!vh::writeWholeFile(tbx, vh::writeTextToolTableFile(t, tbx).bytes) || !vh::writeWholeFile(csvPath, csv)) return false;
  const QString needle = QStringLiteral("NEEDLE");
  const auto ours = [&](double &seconds) {
    vh::Grid grid;
    grid.resize(1200, 800);
    grid.show();
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    QFile f(tbx);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const vh::TextToolTableReadResult read = vh::readTextToolTableFile(f.readAll());
    const vh::TextToolTable &table = read.table;
    grid.BeginUpdate();
    grid.Clear(true);
    for (const QString &title : table.titles) grid.AddCol(QString(), title);
    grid.setRowCount(int(table.rows.size()));
    for (size_t r = 0; r < table.rows.size(); ++r)
      for (int c = 0; c < table.titles.size(); ++c) grid.setCellValue(int(r) + 1, c + 1, table.rows[r][c]);
    grid.EndUpdate();
    grid.repaint();
    int fr = -1, fc = -1, at = -1;
    if (!vh::findInTextToolTable(table, 0, -1, needle, &fr, &fc, &at) || fr != kToolRows - 1) {
      std::printf("the text tool's table: the string was not found in the last row\n");
      return false;
    }
    if (!vh::writeWholeFile(saved, vh::writeTextToolTableFile(table, saved).bytes)) return false;
    seconds = clock.nsecsElapsed() / 1e9;
    return true;
  };
  const auto peer = [&](double &seconds) {
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(kPythonSearch), csvPath,
                     folder + QStringLiteral("/tool_out.csv"), needle});
    p.waitForFinished(-1);
    const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
    if (p.exitCode() != 0 || parts.size() != 2 || parts[1].toInt() != kToolRows) {
      std::printf("python failed: %s\n", p.readAllStandardError().constData());
      return false;
    }
    seconds = parts[0].toDouble();
    return true;
  };
  std::vector<double> mine, theirs, ratios;
  for (int r = 0; r < 5; ++r) {
    double a = 0, b = 0;
    if (!(r % 2 ? peer(b) && ours(a) : ours(a) && peer(b))) return false;
    mine.push_back(a);
    theirs.push_back(b);
    ratios.push_back(a / b);
  }
  using vh::bench::median;
  std::printf("text tool table: %d rows x %d columns, %.1f MB\n", kToolRows, kToolColumns, QFileInfo(tbx).size() / 1e6);
  std::printf("ours    open, find in the last row, save %.3f s\n", median(mine));
  std::printf("python  csv read, search, write %.3f s\n", median(theirs));
  std::printf("ratio text_tool_table %.3f (min %.3f)\n", median(ratios), *std::min_element(ratios.begin(), ratios.end()));
  return true;
}

// Quick copy of 50 files through the shared window to a removable drive
// (a folder standing in for its root) beside cp of the same files.
bool quickCopyRounds(const QString &folder) {
  const QString cp = vh::bench::requirePeer("cp", "coreutils");
  const qint64 megabytes = qEnvironmentVariableIntValue("VH_BENCH_FULL") == 1 ? 10 : 2;
  const QString sources = folder + QStringLiteral("/sources");
  QDir().mkpath(sources);
  QList<vh::QuickCopySource> files;
  QByteArray block(1 << 20, '\0');
  for (qsizetype i = 0; i < block.size(); ++i) block[i] = char('a' + (i * 7 + i / 977) % 26);
  for (int i = 0; i < 50; ++i) {
    const QString file = sources + QStringLiteral("/text_%1.txt").arg(i);
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return false;
    for (qint64 m = 0; m < megabytes; ++m) f.write(block);
    files.append({file, false});
  }
  const QString stick = folder + QStringLiteral("/stick"), plain = folder + QStringLiteral("/cp");
  // The sources lie on the fixed drive; the copies go to the same folders
  // below the stick's root.
  vh::Drive fixed, drive;
  fixed.letter = QLatin1Char('C');
  fixed.root = QStringLiteral("/");
  fixed.type = vh::DriveType::Fixed;
  drive.letter = QLatin1Char('E');
  drive.root = stick;
  drive.type = vh::DriveType::Removable;
  vh::setDriveTableOverride({fixed, drive});
  vh::QuickCopyForm form;
  form.sources = [files] { return files; };
  vh::setQuickCopyForm(form);
  const auto ours = [&](double &seconds) {
    vh::bench::requireRemoved(stick);
    QDir().mkpath(stick);
    vh::frmCopyOntheFly window;
    window.lstLoadedFiles->selectAll();
    window.lstDrives->topLevelItem(0)->setSelected(true);
    QElapsedTimer clock;
    clock.start();
    window.cmdDoCopy->click();
    seconds = clock.nsecsElapsed() / 1e9;
    if (QFileInfo(stick + files.back().path).size() == megabytes << 20) return true;
    for (int i = 0; i < window.ListView1->topLevelItemCount(); ++i)
      std::printf("  %s\n", qPrintable(window.ListView1->topLevelItem(i)->text(0)));
    return false;
  };
  const auto peer = [&](double &seconds) {
    vh::bench::requireRemoved(plain);
    QDir().mkpath(plain);
    QStringList args = {QStringLiteral("--preserve=timestamps")};
    for (const vh::QuickCopySource &s : files) args << s.path;
    args << plain;
    QElapsedTimer clock;
    clock.start();
    QProcess p;
    p.start(cp, args);
    p.waitForFinished(-1);
    seconds = clock.nsecsElapsed() / 1e9;
    if (p.exitCode() != 0) std::printf("cp failed: %s\n", p.readAllStandardError().constData());
    return p.exitCode() == 0;
  };
  std::vector<double> mine, theirs, ratios;
  for (int r = 0; r < 5; ++r) {
    double a = 0, b = 0;
    if (!(r % 2 ? peer(b) && ours(a) : ours(a) && peer(b))) {
      std::printf("quick copy: a copy failed\n");
      return false;
    }
    mine.push_back(a);
    theirs.push_back(b);
    ratios.push_back(a / b);
  }
  vh::clearDriveTableOverride();
  using vh::bench::median;
  std::printf("quick copy: 50 files of %lld MB\n", static_cast<long long>(megabytes));
  std::printf("ours    quick copy window %.3f s\n", median(mine));
  std::printf("cp      %.3f s\n", median(theirs));
  std::printf("ratio quick_copy %.3f (min %.3f)\n", median(ratios), *std::min_element(ratios.begin(), ratios.end()));
  return true;
}

}  // namespace
