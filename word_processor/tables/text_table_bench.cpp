// 20,000 lines of 5 tab-separated fields made into a table: the text file
// loaded and its lines poured into a new table of 20,000 x 5 cells, each
// cell taking its stretch of text; beside LibreOffice doing the same
// through its UNO interface (python3-uno, one office started before the
// rounds and reached over a pipe): the text file loaded, its tabs made
// paragraph ends and the paragraphs turned into a table by convertToTable,
// in interleaved rounds.
// Arguments: the number of rounds (at least 5, default 5) and the number
// of lines (default 20,000).

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_office.h"
#include "common/testing/bench_rounds.h"
#include "word_processor/tables/lines_into_table_window.h"

namespace {

constexpr int kPlainText = 1;
constexpr int kFields = 5;

QString writeSource(const QString &folder, int lines) {
  QByteArray text;
  text.reserve(lines * 40);
  for (int i = 1; i <= lines; ++i) {
    for (int k = 1; k <= kFields; ++k) {
      text += "f" + QByteArray::number(i) + "_" + QByteArray::number(k);
      text += k < kFields ? "\t" : "\r\n";
    }
  }
  const QString path = folder + QStringLiteral("/lines.txt");
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) std::exit(4);
  return path;
}

const char *kUnoScript = R"(doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(sys.argv[2]), "_blank", 0, (prop("Hidden", True), prop("FilterName", "Text")))
rd = doc.createReplaceDescriptor()
rd.SearchString = "\\t"; rd.ReplaceString = "\\n"; rd.SearchRegularExpression = True
doc.replaceAll(rd)
fields = int(sys.argv[3])
paras = []
e = doc.Text.createEnumeration()
while e.hasMoreElements():
    p = e.nextElement()
    if p.getString() != "" or len(paras) % fields != 0:
        paras.append(p)
rows = []
for i in range(0, len(paras) - len(paras) % fields, fields):
    rows.append(tuple((paras[i + k], paras[i + k]) for k in range(fields)))
table = doc.Text.convertToTable(tuple(rows), (), (), ())
print(table.getRows().getCount())
doc.close(True)
)";

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  const int lines = std::max(1, argc > 2 ? std::atoi(argv[2]) : 20000);
  QTemporaryDir dir;
  const QString source = writeSource(dir.path(), lines);

  vh::bench::OfficePeer office;
  if (!office.start(dir, QStringLiteral("text_table"), kUnoScript)) return 2;
  auto runOffice = [&] {
    QByteArray errors;
    const int n = office.run({source, QString::number(kFields)}, &errors).toInt();
    if (n != lines) {
      std::fprintf(stderr, "LibreOffice made %d rows, not %d: %s\n", n, lines, errors.constData());
      std::exit(3);
    }
  };
  runOffice();  // the office's first document makes its profile

  vh::bench::Rounds bench;
  const QString ours = QStringLiteral("VH_Scribe load + text to table");
  const QString peer = QStringLiteral("LibreOffice (UNO) load + convertToTable");
  bench.add(ours, [&] {
    vh::TextControl input, output;
    if (!input.load(source, kPlainText)) std::exit(4);
    QString refusal;
    const int id = vh::scribe::makeTableFromLines(input, output, true, kFields, 0, 0, vh::scribe::LinesTableLook(), &refusal);
    if (id == 0 || output.tableRows(id) != lines || output.tableCellText(id, lines, kFields) !=
                                                         QStringLiteral("f%1_%2").arg(lines).arg(kFields)) {
      std::fprintf(stderr, "VH_Scribe made no table of %d rows: %s\n", lines, qPrintable(refusal));
      std::exit(5);
    }
  });
  bench.add(peer, runOffice);
  bench.run(rounds);
  bench.printTimes();
  bench.printRatio(ours, peer);
  std::printf("ratio text_table_bench %.3f\n", bench.ratio(ours, peer));
  return 0;
}
