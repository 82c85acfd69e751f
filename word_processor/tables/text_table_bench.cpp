// Two jobs of the word processor beside LibreOffice doing the same through
// its UNO interface (python3-uno, one office started before the rounds and
// reached over a pipe), in interleaved rounds:
//   - 1,000 lines of 5 tab-separated fields made into a table: the text
//     file loaded and its lines poured into a new table of 1,000 x 5
//     cells, each cell taking its stretch of text; LibreOffice loads the
//     text file, makes its tabs paragraph ends and turns the paragraphs
//     into a table by convertToTable;
//   - a 5 MB RTF file holding 500 tracked changes (insertions and
//     deletions, as our codec writes them) loaded and every change
//     accepted at once, as "&Accept all" does; LibreOffice loads the same
//     file and runs its "Accept All" command.  Both sides check that the
//     file held the changes and that none is left.
// Arguments: the number of rounds (at least 5, default 5), the number of
// lines (default 1,000) and the number of tracked changes (default 500);
// `--full` makes the defaults 20,000 lines and 10,000 changes, the sizes
// the benchmark was first run at.  The office's table takes about 8 s at
// 1,000 lines and grows with them, its load and Accept All of the 5 MB
// about 30 s: the default run takes about four minutes on two cores, one
// at the full sizes more than 25 minutes.  `--ours LINES [CHANGES]` runs
// our side alone, once, and prints its times (the table of LINES lines;
// the accept-all of CHANGES changes when given), so that it can be
// profiled without the office beside it.

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/platform/documents/rtf_revisions.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/review_changes.h"
#include "common/testing/bench_office.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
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

constexpr int kRtf = 5;
int kChanges = 500;

// About 5 MB in `kChanges` paragraphs, each with one tracked change in
// it, insertions and deletions by turns, written as RTF by our codec.
QString writeTrackedRtf(const QString &folder) {
  QString text;
  text.reserve(5'200'000);
  const QString sentence = QStringLiteral("The harbour master wrote the names of the ships in his ledger. ");
  const qsizetype sentences = std::max<qsizetype>(1, 5'000'000 / kChanges / sentence.size());
  for (int p = 0; p < kChanges; ++p) {
    for (qsizetype i = 0; i < sentences; ++i) text += sentence;
    text += QStringLiteral("\r\n");
  }
  vh::TextControl control;
  control.setText(text);
  QTextDocument *doc = control.document();
  const QDateTime when(QDate(2026, 12, 1), QTime(9, 30));
  QTextCursor c(doc);
  c.beginEditBlock();
  int i = 0;
  for (QTextBlock b = doc->begin(); b.isValid() && i < kChanges; b = b.next(), ++i) {
    c.setPosition(b.position() + 4);
    c.setPosition(b.position() + 10, QTextCursor::KeepAnchor);
    const auto kind = i % 2 ? vh::rtf::RevisionDeleted : vh::rtf::RevisionInserted;
    c.mergeCharFormat(vh::rtf::revisionMarking(kind, i % 3 ? QStringLiteral("Ada") : QStringLiteral("Ben"), when,
                                               c.charFormat()));
  }
  c.endEditBlock();
  const QString path = folder + QStringLiteral("/tracked.rtf");
  if (control.trackChangeCount() != kChanges || !control.save(path, kRtf)) std::exit(6);
  return path;
}

const char *kUnoScript = R"(if sys.argv[2] == "accept":
    doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(sys.argv[3]), "_blank", 0, (prop("Hidden", True),))
    before = doc.getRedlines().getCount()
    helper = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", ctx)
    helper.executeDispatch(doc.getCurrentController().getFrame(), ".uno:AcceptAllTrackedChanges", "", 0, ())
    print(before, doc.getRedlines().getCount())
    doc.close(True)
    sys.exit(0)
doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(sys.argv[2]), "_blank", 0, (prop("Hidden", True), prop("FilterName", "Text")))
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

// Our two jobs, each checking what it made.
void oursTable(const QString &source, int lines) {
  vh::TextControl input, output;
  if (!input.load(source, kPlainText)) std::exit(4);
  QString refusal;
  const int id = vh::scribe::makeTableFromLines(input, output, true, kFields, 0, 0, vh::scribe::LinesTableLook(), &refusal);
  if (id == 0 || output.tableRows(id) != lines ||
      output.tableCellText(id, lines, kFields) != QStringLiteral("f%1_%2").arg(lines).arg(kFields)) {
    std::fprintf(stderr, "VH_Scribe made no table of %d rows: %s\n", lines, qPrintable(refusal));
    std::exit(5);
  }
}

void oursAccept(const QString &tracked) {
  vh::TextControl text;
  if (!text.load(tracked, kRtf) || text.trackChangeCount() != kChanges) std::exit(7);
  const vh::ResolvedChanges done = vh::resolveAllChanges(text, true, vh::RefusedChange::GoOnPast);
  if (done.taken != kChanges || text.trackChangeCount() != 0) {
    std::fprintf(stderr, "VH_Scribe accepted %d of %d changes\n", done.taken, kChanges);
    std::exit(8);
  }
}

int oursAlone(int lines, int changes) {
  vh::bench::WorkFolder dir;
  const QString source = writeSource(dir.path(), lines);
  QElapsedTimer t;
  t.start();
  oursTable(source, lines);
  std::printf("ours table %d lines x %d fields: %.1f ms\n", lines, kFields, double(t.nsecsElapsed()) / 1e6);
  if (changes > 0) {
    kChanges = changes;
    const QString tracked = writeTrackedRtf(dir.path());
    t.restart();
    oursAccept(tracked);
    std::printf("ours accept all %d changes: %.1f ms\n", changes, double(t.nsecsElapsed()) / 1e6);
  }
  return 0;
}

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--ours") == 0)
    return oursAlone(std::max(1, argc > 2 ? std::atoi(argv[2]) : 20000), argc > 3 ? std::atoi(argv[3]) : 0);
  QStringList numbers = app.arguments().mid(1);
  const bool full = numbers.removeAll(QStringLiteral("--full")) > 0;
  const int rounds = std::max(5, numbers.size() > 0 ? numbers[0].toInt() : 5);
  const int lines = std::max(1, numbers.size() > 1 ? numbers[1].toInt() : full ? 20000 : 1000);
  kChanges = std::max(2, numbers.size() > 2 ? numbers[2].toInt() : full ? 10000 : 500);
  vh::bench::WorkFolder dir;
  const QString source = writeSource(dir.path(), lines);
  const QString tracked = writeTrackedRtf(dir.path());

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
  QElapsedTimer first;
  first.start();
  runOffice();  // the office's first document makes its profile
  // Said at once: the office's time grows faster than the sizes do.
  std::printf("LibreOffice's first table, untimed: %.1f s\n", double(first.nsecsElapsed()) / 1e9);
  std::fflush(stdout);
  auto runOfficeAccept = [&] {
    QByteArray errors;
    const QList<QByteArray> counts = office.run({QStringLiteral("accept"), tracked}, &errors).split(' ');
    if (counts.size() != 2 || counts[0].toInt() < kChanges / 2 || counts[1].toInt() != 0) {
      std::fprintf(stderr, "LibreOffice did not accept the changes (%s): %s\n", counts.join(' ').constData(),
                   errors.constData());
      std::exit(3);
    }
  };
  first.restart();
  runOfficeAccept();
  std::printf("LibreOffice's first Accept All, untimed: %.1f s\n", double(first.nsecsElapsed()) / 1e9);
  std::fflush(stdout);

  vh::bench::Rounds bench;
  const QString ours = QStringLiteral("VH_Scribe load + text to table");
  const QString peer = QStringLiteral("LibreOffice (UNO) load + convertToTable");
  bench.add(ours, [&] { oursTable(source, lines); });
  bench.add(peer, runOffice);
  const QString oursAcceptName = QStringLiteral("VH_Scribe load RTF + accept all");
  const QString peerAccept = QStringLiteral("LibreOffice (UNO) load RTF + Accept All");
  bench.add(oursAcceptName, [&] { oursAccept(tracked); });
  bench.add(peerAccept, runOfficeAccept);
  bench.run(rounds);
  bench.printTimes();
  bench.printRatio(ours, peer);
  bench.printRatio(oursAcceptName, peerAccept);
  std::printf("ratio text_table_bench %.3f\n", bench.ratio(ours, peer));
  std::printf("ratio accept_all_bench %.3f\n", bench.ratio(oursAcceptName, peerAccept));
  return 0;
}
