// The automatic replacements without questions over a generated HTML page
// of about 5 MB with 200 pairs (about 50,000 replacements): read the page
// into a source box, run the pairs as the window does (one undo step, the
// result put in coloured) and write the text; beside `sed -f` with the same
// 200 pairs as escaped s///g commands over the same file, in interleaved
// rounds.  Arguments: the number of rounds (at least 5, default 5).

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "common/text_windows/auto_replace_list.h"
#include "html_editor/document/auto_replace_window.h"
#include "html_editor/frame/html_colour.h"

namespace {

constexpr int kPairs = 200;

// 200 words that each stand in the page about 250 times, among filler
// words no pair touches.
QList<vh::ReplacementPair> makePairs() {
  QList<vh::ReplacementPair> pairs;
  for (int i = 0; i < kPairs; ++i)
    pairs.append({QStringLiteral("wq%1x").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("<b>R%1</b>").arg(i)});
  return pairs;
}

QByteArray makePage(const QList<vh::ReplacementPair> &pairs) {
  static const char *filler[] = {"lorem", "ipsum", "dolor", "<i>sit</i>", "amet", "corpus", "&amp;", "text"};
  QByteArray page = "<HTML>\r\n<BODY>\r\n";
  page.reserve(5 * 1024 * 1024 + 1024);
  int n = 0;
  while (page.size() < 5 * 1024 * 1024) {
    page += "<P class=\"t\">";
    for (int w = 0; w < 12; ++w, ++n) {
      page += n % 8 == 3 ? pairs.at((n / 8) % kPairs).find.toLatin1() : QByteArray(filler[n % 8]);
      page += ' ';
    }
    page += "</P>\r\n";
  }
  page += "</BODY>\r\n</HTML>\r\n";
  return page;
}

QByteArray sedScript(const QList<vh::ReplacementPair> &pairs) {
  const auto escape = [](const QString &s) {
    QByteArray out;
    for (const char c : s.toLatin1()) {
      if (QByteArray("\\/&.*[]^$").contains(c)) out += '\\';
      out += c;
    }
    return out;
  };
  QByteArray script;
  for (const auto &p : pairs) script += "s/" + escape(p.find) + "/" + escape(p.insert) + "/g\n";
  return script;
}

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  const QString sed = vh::bench::requirePeer("sed", "sed");
  vh::bench::WorkFolder dir;
  const QList<vh::ReplacementPair> pairs = makePairs();
  const QByteArray page = makePage(pairs);
  const QString source = dir.filePath(QStringLiteral("page.htm")), script = dir.filePath(QStringLiteral("pairs.sed"));
  for (const auto &[path, bytes] : {std::pair{source, page}, std::pair{script, sedScript(pairs)}}) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 4;
  }
  const qsizetype expected = page.count("wq");

  vh::bench::Rounds bench;
  const QString ours = QStringLiteral("VH_Pagewright read + auto replace + colour + write");
  const QString peer = QStringLiteral("sed -f (200 s///g) read + write");
  bench.add(ours, [&] {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) std::exit(4);
    vh::TextControl box;
    box.setText(QString::fromLatin1(in.readAll()));
    // A page of HTML in the normal colours: the names of its tags in
    // capitals, as the window colours it.
    const qsizetype count =
        vh::pagewright::ReplacePairsInOneStep(box, pairs, vh::pagewright::SourceColours{true, false});
    if (count != expected) {
      std::fprintf(stderr, "VH_Pagewright replaced %lld, not %lld\n", qlonglong(count), qlonglong(expected));
      std::exit(5);
    }
    QFile out(dir.filePath(QStringLiteral("ours.htm")));
    if (!out.open(QIODevice::WriteOnly) || out.write(box.text().toLatin1()) < 0) std::exit(5);
  });
  bench.add(peer, [&] {
    QProcess p;
    p.setStandardOutputFile(dir.filePath(QStringLiteral("sed.htm")));
    p.start(sed, {QStringLiteral("-f"), script, source});
    p.waitForFinished(600000);
  });
  bench.run(rounds);
  bench.printTimes();
  bench.printRatio(ours, peer);
  std::printf("ratio auto_replace_bench %.3f\n", bench.ratio(ours, peer));
  return 0;
}
