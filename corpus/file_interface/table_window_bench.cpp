// The table window against Debian's dbview on one generated dBASE table of
// 100,000 records and 20 character fields, of which only the last record
// holds the string sought:
//   ours   the table opened in the table window (offscreen, painted once)
//          and the string located across the dataset's tables;
//   peer   `dbview -b table.dbf | grep -c string`, the two programs piped
//          into each other directly.
// Two more pairs on the same table:
//   "&Find string" for the value only the last record holds, given in the
//          table window (all fields, letter case ignored), beside the same
//          dbview | grep -c;
//   "&Export" "Separate line per field" of all records to a file, beside
//          python3 with dbfread writing the same lines.
// The locate also beside `grep -c string table.dbf`, the plain search of the
// file's bytes a user might try first (the records hold plain text, so it
// finds the same one record).
// Each side runs 5 times, interleaved; min and median are printed, then
// `ratio <name> <median ours / median peer>`.

#include <QApplication>
#include <QLineEdit>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#include "common/database_windows/table_source.h"
#include "common/database_windows/table_structure.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/grid.h"
#include "common/report_forms/report_form.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "corpus/file_interface/database_window.h"
#include "corpus/file_interface/table_runs.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/corpus_settings.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kFields = 20;
constexpr int kFieldLength = 12;
const char kNeedle[] = "QUIXOTICNEED";

QByteArray makeTable() {
  QList<vh::HeaderField> fields;
  for (int f = 0; f < kFields; ++f) fields.push_back({QStringLiteral("FIELD%1").arg(f + 1), QStringLiteral("C"), kFieldLength, 0});
  QByteArray bytes = vh::emptyTableBytes(fields, QDate::currentDate());
  bytes.chop(1);  // the end-of-file mark follows the records
  bytes[4] = char(kRecords & 0xFF);
  bytes[5] = char((kRecords >> 8) & 0xFF);
  bytes[6] = char((kRecords >> 16) & 0xFF);
  bytes[7] = char((kRecords >> 24) & 0xFF);
  static const char *words[] = {"harbour", "lantern", "ferry", "tide", "gull", "rope", "net", "quay"};
  for (int r = 0; r < kRecords; ++r) {
    bytes += ' ';
    for (int f = 0; f < kFields; ++f) {
      QByteArray cell = r == kRecords - 1 && f == kFields - 1 ? QByteArray(kNeedle)
                                                              : QByteArray(words[(r + f) % 8]) + QByteArray::number(r % 1000);
      bytes += cell.leftJustified(kFieldLength, ' ', true);
    }
  }
  bytes += '\x1A';
  return bytes;
}

// The export's lines from dbfread: each filled value without its trailing
// blanks and CR LF, CR LF after a record, CR LF, form feed, CR LF at the end.
const char kDbfreadExport[] = R"(
import sys
from dbfread import DBF
out = []
for record in DBF(sys.argv[1], encoding='cp1252', raw=True):
    for value in record.values():
        v = value.rstrip(b' ')
        if v:
            out.append(v + b'\r\n')
    out.append(b'\r\n')
out.append(b'\r\n\f\r\n\r\n')
open(sys.argv[2], 'wb').write(b''.join(out))
)";

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString dbview = vh::bench::requirePeer("dbview", "dbview");
  const QString grep = vh::bench::requirePeer("grep", "grep");
  vh::bench::WorkFolder dir;
  const QString table = dir.filePath(QStringLiteral("big.dbf"));
  {
    QFile f(table);
    if (!f.open(QIODevice::WriteOnly) || f.write(makeTable()) < 0) return 1;
  }
  std::printf("table: %d records x %d fields, %lld bytes\n", kRecords, kFields, QFile(table).size());
  std::fflush(stdout);

  vh::corpus::CorpusSettings settings;
  vh::corpus::FontDialogState fonts;
  vh::bench::Rounds rounds;
  rounds.add(QStringLiteral("table window + locate"), [&] {
    {
      vh::corpus::frmDataBase w(settings, fonts, table);
      w.resize(900, 600);
      w.show();
      QApplication::processEvents();
      w.close();
    }
    vh::corpus::LocateOptions options;
    options.text = QString::fromLatin1(kNeedle);
    const auto find = vh::corpus::locateInTables(dir.path(), {QStringLiteral("big.dbf")}, 1, options);
    if (!find || find->record != quint32(kRecords)) {
      std::fprintf(stderr, "the locate did not find the last record\n");
      std::exit(3);
    }
  });
  rounds.add(QStringLiteral("dbview -b | grep -c"), [&] {
    QProcess view, count;
    view.setStandardOutputProcess(&count);
    view.start(dbview, {QStringLiteral("-b"), table});
    count.start(grep, {QStringLiteral("-c"), QString::fromLatin1(kNeedle)});
    view.waitForFinished(-1);
    count.waitForFinished(-1);
    const QByteArray n = count.readAllStandardOutput().trimmed();
    if (n != "1") {
      std::fprintf(stderr, "dbview | grep -c gave %s\n", n.constData());
      std::exit(3);
    }
  });
  const QString python = QStringLiteral("/usr/bin/python3");
  const QString ourExport = dir.filePath(QStringLiteral("ours.txt"));
  const QString peerExport = dir.filePath(QStringLiteral("peer.txt"));
  rounds.add(QStringLiteral("find string in the table window"), [&] {
    vh::corpus::frmDataBase w(settings, fonts, table);
    w.resize(900, 600);
    w.show();
    QApplication::processEvents();
    w.txtSearchString->setText(QString::fromLatin1(kNeedle));
    w.chkSearchAllFields->setChecked(true);
    w.SearchAllFields = 1;
    w.FindInGrid(0);
    if (w.currentRow() != kRecords - 1) {
      std::fprintf(stderr, "the find string did not reach the last record\n");
      std::exit(3);
    }
    w.close();
  });
  rounds.add(QStringLiteral("dbview -b | grep -c (find)"), [&] {
    QProcess view, count;
    view.setStandardOutputProcess(&count);
    view.start(dbview, {QStringLiteral("-b"), table});
    count.start(grep, {QStringLiteral("-c"), QString::fromLatin1(kNeedle)});
    view.waitForFinished(-1);
    count.waitForFinished(-1);
    const QByteArray n = count.readAllStandardOutput().trimmed();
    if (n != "1") {
      std::fprintf(stderr, "dbview | grep -c gave %s\n", n.constData());
      std::exit(3);
    }
  });
  rounds.add(QStringLiteral("export separate lines"), [&] {
    auto t = vh::dbase::Table::open(table, vh::dbase::Table::Mode::ReadOnly);
    QList<quint32> records;
    records.reserve(kRecords);
    for (quint32 r = 0; r < t->recordCount(); ++r)
      if (!t->isDeleted(r)) records << r;
    const QByteArray text = vh::corpus::exportRecordsText(*t, records, 1, vh::emptyReportForm());
    if (!vh::writeWholeFile(ourExport, text)) {
      std::fprintf(stderr, "the export could not be written to %s\n", qPrintable(ourExport));
      std::exit(3);
    }
  });
  rounds.add(QStringLiteral("python3 dbfread export"), [&] {
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(kDbfreadExport), table, peerExport});
    p.waitForFinished(-1);
    if (p.exitCode() != 0) {
      std::fprintf(stderr, "python3 dbfread: %s\n", p.readAllStandardError().constData());
      std::exit(3);
    }
  });
  rounds.add(QStringLiteral("grep -c on the file"), [&] {
    QProcess count;
    count.start(grep, {QStringLiteral("-c"), QString::fromLatin1(kNeedle), table});
    count.waitForFinished(-1);
    const QByteArray n = count.readAllStandardOutput().trimmed();
    if (n != "1") {
      std::fprintf(stderr, "grep -c gave %s\n", n.constData());
      std::exit(3);
    }
  });
  rounds.run(5);
  {
    QFile a(ourExport), b(peerExport);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll()) {
      std::fprintf(stderr, "the two exports differ\n");
      return 1;
    }
  }
  rounds.printTimes();
  rounds.printRatio(QStringLiteral("table window + locate"), QStringLiteral("dbview -b | grep -c"));
  rounds.printRatio(QStringLiteral("table window + locate"), QStringLiteral("grep -c on the file"));
  std::printf("ratio table_window_locate %.2f\n",
              rounds.ratio(QStringLiteral("table window + locate"), QStringLiteral("dbview -b | grep -c")));
  std::printf("ratio table_window_find_string %.2f\n",
              rounds.ratio(QStringLiteral("find string in the table window"), QStringLiteral("dbview -b | grep -c (find)")));
  std::printf("ratio table_window_export_lines %.2f\n",
              rounds.ratio(QStringLiteral("export separate lines"), QStringLiteral("python3 dbfread export")));
  std::printf("ratio table_window_locate_vs_grep %.2f\n",
              rounds.ratio(QStringLiteral("table window + locate"), QStringLiteral("grep -c on the file")));
  return 0;
}
