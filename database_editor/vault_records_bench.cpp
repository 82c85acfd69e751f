// VH_Vault's whole-table work on the benchmark table of 100,000 records
// (C30, N9.2, D, L, M) against the tools a user would reach for instead:
//   delimited   the table as delimited text in a file (the memos' line
//               breaks as they are), beside a script on dbfread (Debian
//               python3-dbfread) writing the same records as CSV;
//   sort        a sort by two fields (NAME, AMOUNT) with the table
//               rewritten beside it, beside `sort -f` on those records as
//               text (the two keys and the record number, a line each).
// Each side runs 5 times, interleaved; min and median are printed, then
// `ratio <name> <median of ours / theirs>`.  Without sort or dbfread it
// ends with status 2 before timing anything.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

#include "common/database_windows/table_source.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "database_editor/bench_table.h"
#include "database_editor/delimited_text.h"
#include "database_editor/sort_delete.h"

namespace {

constexpr int kRuns = 5;

constexpr char kDbfreadCsv[] = R"(
import csv, sys
from dbfread import DBF
table = DBF(sys.argv[1], encoding='cp1252', char_decode_errors='replace')
with open(sys.argv[2], 'w', newline='', encoding='cp1252', errors='replace') as out:
    w = csv.writer(out, lineterminator='\r\n')
    for record in table:
        w.writerow(record.values())
)";

void delimitedOurs(const QString &table, const QString &out) {
  vh::TableSource source(vh::dbase::Table::open(table, vh::dbase::Table::Mode::ReadOnly));
  QList<int> rows;
  rows.reserve(source.rowCount());
  for (int r = 0; r < source.rowCount(); ++r) rows.push_back(r);
  QList<int> broken;
  const QString text = vh::vault::delimitedText(source, rows, vh::vault::DelimitedLayout(), &broken);
  vh::writeWholeFile(out, vh::toAnsi(text));
}

void run(const QString &program, const QStringList &arguments, const QString &out = QString()) {
  QProcess p;
  if (!out.isEmpty()) p.setStandardOutputFile(out, QIODevice::Truncate);
  p.start(program, arguments);
  p.waitForFinished(-1);
  if (p.exitCode() != 0) std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QString sortTool = vh::bench::requirePeer("sort", "coreutils");
  // The first python3 that has dbfread: one found first on the path (a
  // version manager's) may not see the Debian package the system's has.
  QString python;
  for (const QString &candidate : {QStandardPaths::findExecutable(QStringLiteral("python3")),
                                   QStringLiteral("/usr/bin/python3")}) {
    if (candidate.isEmpty() || !QFileInfo(candidate).isExecutable()) continue;
    if (vh::bench::pythonImports(candidate, "dbfread")) {
      python = candidate;
      break;
    }
  }
  if (python.isEmpty()) vh::bench::missingPeer("python3's dbfread", "python3-dbfread");
  vh::bench::WorkFolder dir;
  const QString table = dir.filePath(QStringLiteral("bench.dbf"));
  if (!vh::vault::makeBenchTable(table)) {
    std::printf("could not write the table\n");
    return 1;
  }
  const QString sorted = dir.filePath(QStringLiteral("sorted.dbf"));
  const QString keysText = dir.filePath(QStringLiteral("keys.txt"));
  {
    // The records' keys as text, for sort -f.
    auto t = vh::dbase::Table::open(table, vh::dbase::Table::Mode::ReadOnly);
    QByteArray keys;
    for (quint32 r = 0; r < t->recordCount(); ++r)
      keys += t->rawValue(r, 0) + ' ' + t->rawValue(r, 1) + ' ' + QByteArray::number(r) + '\n';
    QFile f(keysText);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(keys);
  }
  auto freshCopy = [&] {
    QFile::remove(sorted);
    QFile::remove(dir.filePath(QStringLiteral("sorted.dbt")));
    QFile::copy(table, sorted);
    QFile::copy(dir.filePath(QStringLiteral("bench.dbt")), dir.filePath(QStringLiteral("sorted.dbt")));
  };
  vh::bench::Rounds r;
  const QString ours = QStringLiteral("delimited text"), theirs = QStringLiteral("dbfread csv"),
                sortOurs = QStringLiteral("sort and rewrite"), sortTheirs = QStringLiteral("sort -f");
  r.add(ours, [&] { delimitedOurs(table, dir.filePath(QStringLiteral("ours.dtx"))); });
  r.add(theirs, [&] {
    run(python, {QStringLiteral("-c"), QString::fromLatin1(kDbfreadCsv), table, dir.filePath(QStringLiteral("theirs.csv"))});
  });
  r.add(sortOurs, [&] { vh::vault::sortTables({sorted}, {0, 1}); }, freshCopy);
  r.add(sortTheirs, [&] { run(sortTool, {QStringLiteral("-f"), keysText}, dir.filePath(QStringLiteral("keys.sorted"))); });
  r.run(kRuns);
  r.printTimes();
  r.printRatio(ours, theirs);
  std::printf("ratio delimited %.3f\n", r.ratio(ours, theirs));
  r.printRatio(sortOurs, sortTheirs);
  std::printf("ratio sort %.3f\n", r.ratio(sortOurs, sortTheirs));
  return 0;
}
