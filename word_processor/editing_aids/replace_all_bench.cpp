// Replace All over a generated RTF text of about 5 MB (900,000 words, one
// word in 45 the one replaced, so 20,000 replacements): load, replace all,
// save as RTF; beside LibreOffice doing the same through its UNO interface
// (python3-uno, one office started before the rounds and reached over a
// pipe, so its start-up is not counted), in interleaved rounds.
// Arguments: the number of rounds (at least 5, default 5) and the number
// of words (default 900,000).

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_office.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "word_processor/editing_aids/find_engine.h"

namespace {

constexpr int kRtf = 5;

QString writeSource(const QString &folder, int words) {
  static const char *filler[] = {"lorem", "ipsum", "dolor", "sit", "amet", "corpus", "text", "word", "line"};
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24\r\n";
  rtf.reserve(words * 7);
  for (int i = 1; i <= words; ++i) {
    rtf += i % 45 == 0 ? "needle" : filler[i % 9];
    rtf += i % 100 == 0 ? "\\par\r\n" : " ";
  }
  rtf += "}";
  const QString path = folder + QStringLiteral("/source.rtf");
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(rtf) != rtf.size()) std::exit(4);
  return path;
}

const char *kUnoScript = R"(doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(sys.argv[2]), "_blank", 0, (prop("Hidden", True),))
rd = doc.createReplaceDescriptor()
rd.SearchString = sys.argv[3]; rd.ReplaceString = sys.argv[4]; rd.SearchCaseSensitive = True
n = doc.replaceAll(rd)
doc.storeToURL(uno.systemPathToFileUrl(sys.argv[5]), (prop("FilterName", "Rich Text Format"),))
doc.close(True)
print(n)
)";

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  const int words = std::max(45, argc > 2 ? std::atoi(argv[2]) : 900000);
  const int expected = words / 45;
  vh::bench::WorkFolder dir;
  const QString source = writeSource(dir.path(), words);

  vh::bench::OfficePeer office;
  if (!office.start(dir, QStringLiteral("replace_all"), kUnoScript)) return 2;
  auto runOffice = [&] {
    QByteArray errors;
    const int n = office.run({source, QStringLiteral("needle"), QStringLiteral("pin"), dir.filePath(QStringLiteral("office.rtf"))},
                             &errors).toInt();
    if (n != expected) {
      std::fprintf(stderr, "LibreOffice replaced %d, not %d: %s\n", n, expected, errors.constData());
      std::exit(3);
    }
  };
  runOffice();  // the office's first document makes its profile

  vh::bench::Rounds bench;
  const QString ours = QStringLiteral("VH_Scribe load + Replace All + save");
  const QString peer = QStringLiteral("LibreOffice (UNO) load + replaceAll + save");
  bench.add(ours, [&] {
    vh::TextControl tx;
    if (!tx.load(source, kRtf)) std::exit(4);
    tx.setSelStart(0);
    vh::scribe::FindEngine e;
    e.caseSensitive = true;
    e.noConfirm = 1;
    e.replacing = 1;
    for (;;) {
      int start = tx.selStart() + 1;
      if (!e.FindString(QStringLiteral("needle"), QStringLiteral("pin"), start, tx)) break;
    }
    if (e.unattendedCount != expected) {
      std::fprintf(stderr, "VH_Scribe replaced %ld, not %d\n", e.unattendedCount, expected);
      std::exit(5);
    }
    if (!tx.save(dir.filePath(QStringLiteral("ours.rtf")), kRtf)) std::exit(5);
  });
  bench.add(peer, runOffice);
  bench.run(rounds);
  bench.printTimes();
  bench.printRatio(ours, peer);
  std::printf("ratio replace_all_bench %.3f\n", bench.ratio(ours, peer));
  return 0;
}
