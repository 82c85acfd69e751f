// Removing and collecting attribute runs over a generated RTF text with
// 2,000 struck-through runs and 2,000 runs in a symbol font (about 0.5 MB):
// load, remove the struck-through runs, collect the symbol font's runs,
// save as RTF; beside LibreOffice doing the same through its UNO interface
// (python3-uno: an attribute search for each, the struck-through finds
// emptied; one office started before the rounds and reached over a pipe,
// so its start-up is not counted), in interleaved rounds.
// Arguments: the number of rounds (at least 5, default 5) and the number
// of runs of each kind (default 2,000); `--full` makes the default 20,000
// of each (about 5 MB), the size the benchmark was first run at.  The
// office's time per found run grows with their number (a round of about
// 10 s at 2,000 each, far more than ten times that at 20,000): the default
// run takes about a minute on two cores, one at the full size more than 25
// minutes.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_office.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "word_processor/editing_aids/attribute_runs.h"

namespace {

constexpr int kRtf = 5;

QString writeSource(const QString &folder, int runs) {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1\\fcharset2 Symbol;}}\\f0\\fs24\r\n";
  rtf.reserve(runs * 260);
  for (int i = 1; i <= runs; ++i) {
    rtf += "lorem ipsum dolor sit amet corpus text word line lorem ipsum dolor sit amet corpus text word line ";
    rtf += "{\\strike struck " + QByteArray::number(i) + "} more words of the running text here and there ";
    rtf += "and again {\\f1 abgd} the tail of the line";
    rtf += i % 4 == 0 ? "\\par\r\n" : " ";
  }
  rtf += "}";
  const QString path = folder + QStringLiteral("/source.rtf");
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(rtf) != rtf.size()) std::exit(4);
  return path;
}

const char *kUnoScript = R"(doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(sys.argv[2]), "_blank", 0, (prop("Hidden", True),))
doc.lockControllers()
doc.getUndoManager().lock()
def search(name, value):
    d = doc.createSearchDescriptor()
    d.SearchRegularExpression = True
    d.SearchString = ".+"
    d.setSearchAttributes((prop(name, value),))
    d.ValueSearch = True
    return doc.findAll(d)
struck = search("CharStrikeout", 1)
for i in range(struck.getCount()):
    struck.getByIndex(i).setString("")
symbol = search("CharFontName", sys.argv[3])
collected = [symbol.getByIndex(i).getString() for i in range(symbol.getCount())]
doc.storeToURL(uno.systemPathToFileUrl(sys.argv[4]), (prop("FilterName", "Rich Text Format"),))
doc.close(True)
print(struck.getCount(), len(collected))
)";

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QStringList numbers = app.arguments().mid(1);
  const bool full = numbers.removeAll(QStringLiteral("--full")) > 0;
  const int rounds = std::max(5, numbers.size() > 0 ? numbers[0].toInt() : 5);
  const int runs = std::max(4, numbers.size() > 1 ? numbers[1].toInt() : full ? 20000 : 2000);
  vh::bench::WorkFolder dir;
  const QString source = writeSource(dir.path(), runs);

  vh::bench::OfficePeer office;
  if (!office.start(dir, QStringLiteral("attribute_runs"), kUnoScript)) return 2;
  const QByteArray expected = QByteArray::number(runs) + ' ' + QByteArray::number(runs);
  auto runOffice = [&] {
    QByteArray errors;
    const QByteArray answer =
        office.run({source, QStringLiteral("Symbol"), dir.filePath(QStringLiteral("office.rtf"))}, &errors);
    if (answer != expected) {
      std::fprintf(stderr, "LibreOffice found \"%s\", not \"%s\": %s\n", answer.constData(), expected.constData(),
                   errors.constData());
      std::exit(3);
    }
  };
  QElapsedTimer first;
  first.start();
  runOffice();  // the office's first document makes its profile
  // Said at once: the office's time grows faster than the number of runs.
  std::printf("LibreOffice's first search, untimed: %.1f s\n", double(first.nsecsElapsed()) / 1e9);
  std::fflush(stdout);

  vh::bench::Rounds bench;
  const QString ours = QStringLiteral("VH_Scribe load + remove struck + collect symbol font + save");
  const QString peer = QStringLiteral("LibreOffice (UNO) load + attribute findAll twice + save");
  bench.add(ours, [&] {
    using namespace vh::scribe;
    vh::TextControl tx;
    if (!tx.load(source, kRtf)) std::exit(4);
    QTextDocument &doc = *tx.document();
    const QList<AttributeRun> struck =
        findAttributeRuns(doc, 0, doc.characterCount() - 1, {AttrByStrikethru, {}, 0, false});
    const AttributeRunResult removed = applyAttributeRuns(doc, struck, AttributeAction{}, nullptr, {}, {}, {});
    const QList<AttributeRun> symbol =
        findAttributeRuns(doc, 0, doc.characterCount() - 1, {AttrByFontName, QStringLiteral("Symbol"), 0, false});
    AttributeAction collect;
    collect.justCollect = true;
    QTextDocument box;
    const AttributeRunResult collected = applyAttributeRuns(doc, symbol, collect, &box, {}, {}, {});
    if (removed.done != runs || collected.done != runs) {
      std::fprintf(stderr, "VH_Scribe removed %d and collected %d, not %d\n", removed.done, collected.done, runs);
      std::exit(5);
    }
    if (!tx.save(dir.filePath(QStringLiteral("ours.rtf")), kRtf)) std::exit(5);
  });
  bench.add(peer, runOffice);
  bench.run(rounds);
  bench.printTimes();
  bench.printRatio(ours, peer);
  std::printf("ratio attribute_runs_bench %.3f\n", bench.ratio(ours, peer));
  return 0;
}
