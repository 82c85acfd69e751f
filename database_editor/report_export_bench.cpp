// The record export through a report form on the benchmark table (100,000
// records with memos): every field written, smart quotes on, the rich text
// and its plain text put on the clipboard (offscreen), beside a python3
// script on dbfread (Debian python3-dbfread) that reads the same table and
// writes the same rich text by the same rules.  Each side runs 5 times,
// interleaved; min and median are printed, then
// `ratio export <median over the rounds of ours / script>`.

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <cstdio>

#include "common/platform/documents/dbase_table.h"
#include "common/report_forms/report_export.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "database_editor/bench_table.h"

namespace {

constexpr int kRuns = 5;

// Every field: bold name, the amount in brackets and italics after a tab,
// the date after a text, the flag in small caps, the notes between straight
// quotes that smart quotes turn round.
QList<vh::ReportField> benchForm() {
  QList<vh::ReportField> form = vh::emptyReportForm();
  form[0] = {1, 1, "", ": ", 0};
  form[1] = {1, 2, "(", ")", 1};
  form[2] = {1, 0, "born ", "", 2};
  form[3] = {1, 3, "", ";", 0};
  form[4] = {1, 0, "\"", "\"", 3};
  return form;
}

// The same rules in Python: values escaped and in Windows-1252, flanks as
// written, line ends as control words, the smart quotes last.
const char kScript[] = R"PY(
import sys
from dbfread import DBF

FORM = [(1, b"", b": ", b""), (2, b"(", b")", b"\\tab "), (0, b"born ", b"", b"\\line "),
        (3, b"", b";", b""), (0, b"\"", b"\"", b"\\line \\line ")]
OPEN = {0: b"", 1: b"{\\b ", 2: b"{\\i ", 3: b"{\\caps "}

def escaped(v):
    out = bytearray()
    i = 0
    while i < len(v):
        b = v[i]
        i += 1
        if b == 0x5c: out += b"\\\\"
        elif b == 0x7b: out += b"\\{"
        elif b == 0x7d: out += b"\\}"
        elif b == 9: out += b"\\tab "
        elif b == 13:
            if i < len(v) and v[i] == 10: i += 1
            out += b"\\line "
        elif b == 10: out += b"\\line "
        elif b == 0: pass
        elif b < 0x20 or b >= 0x80: out += b"\\'%02x" % b
        else: out.append(b)
    return bytes(out)

def value(field, v):
    if v is None: return b""
    if field.type == "N" or field.type == "F":
        v = ("%.*f" % (field.decimal_count, v)) if field.decimal_count else str(int(v))
    elif field.type == "D": v = v.isoformat()
    elif field.type == "L": v = "T" if v else "F"
    return v.encode("cp1252").rstrip(b" \0")

def smart(s):
    out = bytearray()
    n = len(s)
    copied = 0
    for i in range(n):
        c = s[i]
        if c != 0x22 and c != 0x27: continue
        k = 0
        while i - 1 - k >= 0 and s[i - 1 - k] == 0x5c: k += 1
        if k % 2: continue
        opening = i == 0
        if not opening:
            b = s[i - 1]
            opening = b in b" ([\'" or s[i - 5:i] in (b"\\tab ", b"\\par ")
        out += s[copied:i]
        if c == 0x22: out += b"\\'93" if opening else b"\\'94"
        else: out += b"\\'91" if opening else b"\\'92"
        copied = i + 1
    out += s[copied:]
    return bytes(out)

table = DBF(sys.argv[1], encoding="cp1252")
fields = table.fields
parts = [b"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\r\n"]
start = b"\\pard\\plain\\f0\\fs24 \\par \\ql "
for record in table:
    t = [start]
    for p, f in enumerate(fields):
        v = value(f, record[f.name])
        if not v: continue
        code, left, right, eol = FORM[p]
        t.append(left)
        t.append(OPEN[code])
        t.append(escaped(v))
        if code: t.append(b"}")
        t.append(right)
        t.append(eol)
    t.append(b"\\par\r\n")
    parts.append(b"".join(t))
parts.append(b"}")
with open(sys.argv[2], "wb") as out:
    out.write(smart(b"".join(parts)))
)PY";

void exportOurs(const QString &path, QByteArray *rtf) {
  auto table = vh::dbase::Table::open(path, vh::dbase::Table::Mode::ReadOnly);
  QList<qint64> records;
  records.reserve(qsizetype(table->recordCount()));
  for (quint32 r = 0; r < table->recordCount(); ++r) records.push_back(r);
  vh::RecordExportOptions options;
  options.smartQuotes = true;
  *rtf = vh::exportRecordsRtf(*table, records, benchForm(), options);
  vh::PutRichTextOnClipboard(*rtf, vh::rtfPlainText(*rtf));
}

void exportScript(const QString &python, const QString &script, const QString &path, const QString &out) {
  vh::bench::runToFile(python, {script, path, out}, QProcess::nullDevice());
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // Debian's own interpreter: its packages are the ones apt installs.
  const QString python = QStringLiteral("/usr/bin/python3");
  vh::bench::requirePythonModules(python, "dbfread", "python3-dbfread");
  vh::bench::WorkFolder dir;
  const QString path = dir.filePath(QStringLiteral("bench.dbf"));
  const QString script = dir.filePath(QStringLiteral("export.py"));
  const QString theirs = dir.filePath(QStringLiteral("script.rtf"));
  QFile f(script);
  if (!f.open(QIODevice::WriteOnly) || f.write(kScript) < 0) return 1;
  f.close();
  if (!vh::vault::makeBenchTable(path)) {
    std::printf("could not write the table\n");
    return 1;
  }
  std::printf("table: %d records, %.1f MB .dbf, %.1f MB .dbt\n", vh::vault::kBenchRecords, QFileInfo(path).size() / 1e6,
              QFileInfo(dir.filePath(QStringLiteral("bench.dbt"))).size() / 1e6);
  QByteArray rtf;
  vh::bench::Rounds rounds;
  rounds.add(QStringLiteral("export through the form"), [&] { exportOurs(path, &rtf); });
  rounds.add(QStringLiteral("dbfread script"), [&] { exportScript(python, script, path, theirs); });
  rounds.run(kRuns);
  QFile written(theirs);
  const QByteArray scriptRtf = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
  const QMimeData *m = QApplication::clipboard()->mimeData();
  const bool onClipboard = m && m->data(QStringLiteral("text/rtf")) == rtf;
  std::printf("rich text: %.1f MB, on the clipboard: %s, the same as the script's: %s\n", rtf.size() / 1e6,
              onClipboard ? "yes" : "no", rtf == scriptRtf ? "yes" : "no");
  rounds.printTimes();
  rounds.printRatio(QStringLiteral("export through the form"), QStringLiteral("dbfread script"));
  std::printf("ratio export %.3f\n", rounds.ratio(QStringLiteral("export through the form"), QStringLiteral("dbfread script")));
  return rtf == scriptRtf ? 0 : 1;
}
