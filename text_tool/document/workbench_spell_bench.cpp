// VH_Workbench's spell check (the check session over the live text, British
// English) of 20 MB of the GCIDE dictionary's text of dict-gcide, beside
// `hunspell -l -d en_GB` on the same file, which lists the words it does
// not know a line each.  Both sides read the file.  5 rounds, interleaved,
// in one run; the text-tools benchmark takes the same round.
// Usage: workbench_spell_bench; needs dict-gcide, hunspell and
// hunspell-en-gb (./vh bench installs them).

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "common/testing/bench_gcide.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "text_tool/document/workbench_spell_round.h"

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("gcide.txt"));
  if (!vh::bench::writeGcideText(file, 20 * 1024 * 1024)) return 2;
  const QString theirs = dir.filePath(QStringLiteral("hunspell.txt"));
  vh::workbench::SpellRoundResult result;
  vh::bench::Rounds r;
  const QString ours = QStringLiteral("spell check"), peer = QStringLiteral("hunspell -l");
  r.add(ours, [&] { result = vh::workbench::spellCheckRound(file); });
  r.add(peer, [&] {
    vh::bench::runProcess(QStringLiteral("hunspell"),
                          {QStringLiteral("-l"), QStringLiteral("-d"), QStringLiteral("en_GB"), file}, theirs);
  });
  r.run(5);
  if (!result.ok) return 2;
  std::printf("characters %lld, words %lld, misspellings %lld\n", static_cast<long long>(result.characters),
              static_cast<long long>(result.words), static_cast<long long>(result.misspellings));
  r.printTimes();
  r.printRatio(ours, peer);
  std::printf("ratio text_tools_spell_check %.2f\n", r.ratio(ours, peer));
  return 0;
}
