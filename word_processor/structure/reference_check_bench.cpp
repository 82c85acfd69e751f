// The reference check's "Do all checks in one go" beside grep finding the
// years of the same text, in interleaved rounds with a ratio line.
//
// The text: 5 MB of body with 20,000 author-and-year citations of 2,000
// authors, the dividing heading "References" and a reference section of
// 2,000 entries.  Ours: what the command does after its questions: the
// dividing string found, the body scanned (each find marked in a text
// control holding the text together after the scan, as the checker's pane
// is), the reference
// section scanned, the lists compared and the superfluous entries marked.
// The peer: grep -oE '(19|20)[0-9][0-9][a-z]?' over the same file, which
// finds the years the scans are built around.
// Words per section: the words of each section of 20 MB of dict-gcide's
// dictionary under 1,000 nested headings, beside wc -w on the same file.
// Arguments: the number of rounds (at least 5, default 5).

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_gcide.h"
#include "common/testing/bench_rounds.h"
#include "word_processor/structure/citation_scan.h"
#include "word_processor/structure/words_per_section_bench_round.h"

namespace {

QString authorName(int i) {
  QString name = QStringLiteral("K");
  for (int n = i + 26 * 26; n > 0; n /= 26) name += QChar(u'a' + n % 26);
  return name;
}

QString makeText(int citations, int references, qint64 bodyBytes) {
  QString body;
  body.reserve(bodyBytes + 4096);
  const QString filler = QStringLiteral("The recordings of the season were transcribed in full and added to the corpus ");
  int made = 0;
  while (body.size() < bodyBytes) {
    body += filler;
    const qint64 due = qint64(body.size()) * citations / bodyBytes;
    while (made < due && made < citations) {
      const int a = made % references;
      body += QStringLiteral("(") + authorName(a) + QLatin1Char(' ') + QString::number(1950 + a % 60) + QStringLiteral(") ");
      ++made;
    }
    if (body.size() % 7 == 0) body += QStringLiteral("\r\n");
  }
  body += QStringLiteral("\r\nReferences\r\n");
  for (int a = 0; a < references; ++a)
    body += authorName(a) + QStringLiteral(", J. ") + QString::number(1950 + a % 60) + QStringLiteral(". Rivers.\r\n");
  return body;
}

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  // A smaller text (in MB) for a quick look; the measure is 5.
  const double megabytes = argc > 2 ? std::atof(argv[2]) : 5;
  QTemporaryDir dir;
  vh::bench::Rounds bench;
  using namespace vh::scribe;

  // --- Do all checks in one go ---
  const QString text = makeText(int(20000 * megabytes / 5), 2000, qint64(megabytes * 1000 * 1000));
  const QString file = dir.filePath(QStringLiteral("essay.txt"));
  {
    QFile f(file);
    const QByteArray bytes = text.toLatin1();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 1;
    std::printf("text: %.1f MB\n", bytes.size() / 1e6);
  }
  vh::TextControl pane;
  pane.setTextAtStart(text);
  const QString ours = QStringLiteral("VH_Scribe all checks in one go");
  const QString peer = QStringLiteral("grep -oE '(19|20)[0-9][0-9][a-z]?'");
  bench.add(ours, [&] {
    const qsizetype dividing = FindDividingString(text, QStringLiteral("\\nReferences"));
    if (dividing < 0) std::exit(2);
    CitationScanHooks hooks;
    QList<std::pair<int, int>> finds;
    hooks.found = [&](qint64 start, qint64 length) {
      QCoreApplication::processEvents();
      finds.append({int(start), int(length)});
    };
    const CitationScanResult body = CollectItems(text, {ScanMode::Body, 6, 0, dividing}, hooks);
    pane.colourRanges(finds, -1, 0x00FFFF);
    const CitationScanResult refs =
        CollectItems(text, {ScanMode::References, 6, dividing, text.size() - dividing}, {});
    const ComparisonResult c = CompareReferenceLists(body.items, refs.items);
    QList<std::pair<int, int>> superfluous;
    for (int row : c.colouredEntries) superfluous.append({int(refs.items[row].start), int(refs.items[row].length)});
    pane.colourRanges(superfluous, 0xFFFFFF, 0x0000FF);
    if (body.items.size() < 2000 || refs.items.size() < 2000 || !c.missing.isEmpty()) {
      std::fprintf(stderr, "found %lld citations, %lld entries, %lld missing\n", qlonglong(body.items.size()),
                   qlonglong(refs.items.size()), qlonglong(c.missing.size()));
      std::exit(3);
    }
  });
  bench.add(peer, [&] {
    vh::bench::runQuietly(QStringLiteral("grep"), {QStringLiteral("-oE"), QStringLiteral("(19|20)[0-9][0-9][a-z]?"), file});
  });

  // --- Words per section ---
  const QString dictionary = dir.filePath(QStringLiteral("gcide.txt"));
  if (!vh::bench::writeGcideText(dictionary, 20 * 1024 * 1024)) return 7;
  QString sectionsText;
  if (!vh::scribe::bench::WordsPerSectionRound::prepareText(dictionary, dir.path(), &sectionsText)) return 7;
  vh::scribe::bench::WordsPerSectionRound sections;
  sections.add(bench, sectionsText);

  bench.run(rounds);
  bench.printTimes();
  bench.printRatio(ours, peer);
  std::printf("ratio reference_check_all_vs_grep %.3f\n", bench.ratio(ours, peer));
  sections.print(bench);
  return 0;
}
