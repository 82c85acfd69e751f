// The reference check's figures beside a peer, in interleaved rounds with
// a ratio line per round kind.
//
// Words per section: the words of each section of 20 MB of dict-gcide's
// dictionary under 1,000 nested headings, beside wc -w on the same file.
// Argument: the number of rounds (at least 5, default 5).

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "common/testing/bench_gcide.h"
#include "common/testing/bench_rounds.h"
#include "word_processor/structure/words_per_section_bench_round.h"

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  QTemporaryDir dir;
  vh::bench::Rounds bench;

  const QString dictionary = dir.filePath(QStringLiteral("gcide.txt"));
  if (!vh::bench::writeGcideText(dictionary, 20 * 1024 * 1024)) return 7;
  QString sectionsText;
  if (!vh::scribe::bench::WordsPerSectionRound::prepareText(dictionary, dir.path(), &sectionsText)) return 7;
  vh::scribe::bench::WordsPerSectionRound sections;
  sections.add(bench, sectionsText);

  bench.run(rounds);
  bench.printTimes();
  sections.print(bench);
  return 0;
}
