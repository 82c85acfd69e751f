// The text tools over 20 MB of English text (the GCIDE dictionary of
// dict-gcide), each beside a python3 peer doing the same job:
//   - statistics: ours counts words, sentences and the distinct words as
//     the statistics window does (yielding to a time budget as the window
//     lets its input run); python3 counts the words with
//     collections.Counter;
//   - tagging: ours writes a tag behind every whole-word occurrence of
//     1,000 forms, case ignored, as automatic tagging does without
//     questions; python3 does it with one re.sub over one alternation;
//   - spell check: ours finds every unknown word of the text in turn with
//     the check session over the live text, British English, as
//     "Spe&ll checker" does with nobody at the window (yielding to a time
//     budget); `hunspell -l -d en_GB` lists the words it does not know.
// Every side is timed from reading the file on.  5 rounds, interleaved.
// Usage: text_tools_bench; needs dict-gcide, python3, hunspell and
// hunspell-en-gb (./vh bench installs them).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QSet>
#include <cstdio>

#include "common/core/text_statistics.h"
#include "common/testing/bench_gcide.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "text_tool/analysis/pair_tagging.h"
#include "text_tool/analysis/workbench_spell_round.h"

namespace {

using namespace vh::workbench;

constexpr int kRounds = 5;
constexpr qsizetype kTextBytes = 20 * 1024 * 1024;
constexpr int kForms = 1000;

const char *const kPythonCount =
    "import sys, collections\n"
    "t = open(sys.argv[1], encoding='utf-8', errors='replace').read()\n"
    "c = collections.Counter(w.lower() for w in t.split())\n"
    "open(sys.argv[2], 'w').write('%d %d\\n' % (sum(c.values()), len(c)))\n";

const char *const kPythonTag =
    "import sys, re\n"
    "t = open(sys.argv[1], encoding='utf-8', errors='replace').read()\n"
    "pairs = open(sys.argv[2], encoding='utf-8').read().split('\\n')\n"
    "tags = {pairs[i + 1].lower(): pairs[i] for i in range(0, len(pairs) - 1, 2)}\n"
    "rx = re.compile(r'(?<![^.,;:!?\\s])(' + '|'.join(re.escape(f) for f in tags) + r')(?![^.,;:!?\\s])', re.I)\n"
    "out = rx.sub(lambda m: m.group(0) + tags[m.group(0).lower()], t)\n"
    "open(sys.argv[3], 'w', encoding='utf-8').write(out)\n";

QString readText(const QString &file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("gcide.txt"));
  if (!vh::bench::writeGcideText(file, kTextBytes)) return 2;
  const QString text = readText(file);
  // 1,000 forms: distinct words of letters only, in the order the text
  // first has them, each with a tag of its own.
  QList<TagPair> pairs;
  {
    QSet<QString> seen;
    for (const QString &w : text.left(4 * 1024 * 1024).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (w.size() < 4 || w.size() > 12) continue;
      bool letters = true;
      for (QChar c : w) letters = letters && c.isLetter() && c.unicode() < 128;
      const QString lower = w.toLower();
      if (!letters || seen.contains(lower)) continue;
      seen.insert(lower);
      pairs.append(TagPair{QStringLiteral("_T") + QString::number(pairs.size()), lower});
      if (pairs.size() == kForms) break;
    }
  }
  const QString list = dir.filePath(QStringLiteral("pairs.lst"));
  {
    QFile out(list);
    if (!out.open(QIODevice::WriteOnly)) return 2;
    QByteArray b;
    for (const TagPair &p : pairs) b += p.tag.toUtf8() + '\n' + p.forms.toUtf8() + '\n';
    out.write(b);
  }
  const QString ours = dir.filePath(QStringLiteral("ours.txt")), theirs = dir.filePath(QStringLiteral("theirs.txt"));

  qint64 words = 0, distinct = 0, tagged = 0;
  vh::bench::Rounds r;
  const QString stats = QStringLiteral("statistics with distinct words"), counter = QStringLiteral("python3 Counter"),
                tagging = QStringLiteral("tagging from 1,000 forms"), resub = QStringLiteral("python3 re.sub");
  r.add(stats, [&] {
    vh::WordScanOptions o;
    o.sentenceDelimiters = QStringLiteral(".?!");
    vh::TextStatistics s;
    QElapsedTimer budget;
    budget.start();
    // The window's yield: the input gets a moment every 30 ms.
    vh::CountTextStatistics(readText(file), o, true, s, [&](qint64) {
      if (budget.elapsed() >= 30) {
        QCoreApplication::processEvents();
        budget.restart();
      }
      return false;
    });
    words = s.words;
    distinct = qint64(s.unique.size());
  });
  r.add(counter, [&] {
    vh::bench::runProcess(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kPythonCount), file, theirs});
  });
  r.add(tagging, [&] {
    PairRunOptions o;
    o.wordsOnly = true;
    o.boundaries = QStringLiteral(".,;:!?\t\n\f\r ");
    const QString out = tagPairsInText(readText(file), pairs, o, &tagged);
    QFile f(ours);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(out.toUtf8());
  });
  r.add(resub, [&] {
    vh::bench::runProcess(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kPythonTag), file, list, theirs});
  });
  SpellRoundResult spelling;
  const QString spell = QStringLiteral("spell check"), hunspell = QStringLiteral("hunspell -l");
  r.add(spell, [&] {
    QElapsedTimer budget;
    budget.start();
    spelling = spellCheckRound(file, QStringLiteral("en_GB"), [&] {
      if (budget.elapsed() >= 30) {
        QCoreApplication::processEvents();
        budget.restart();
      }
    });
  });
  r.add(hunspell, [&] {
    vh::bench::runProcess(QStringLiteral("hunspell"),
                          {QStringLiteral("-l"), QStringLiteral("-d"), QStringLiteral("en_GB"), file}, theirs);
  });
  r.run(kRounds);
  std::printf("statistics: %lld words, %lld distinct; tagging: %lld tags from %lld forms\n",
              static_cast<long long>(words), static_cast<long long>(distinct), static_cast<long long>(tagged),
              static_cast<long long>(pairs.size()));
  if (!spelling.ok) return 2;
  std::printf("spell check: %lld characters, %lld words, %lld unknown words\n",
              static_cast<long long>(spelling.characters), static_cast<long long>(spelling.words),
              static_cast<long long>(spelling.misspellings));
  r.printTimes();
  r.printRatio(stats, counter);
  r.printRatio(tagging, resub);
  r.printRatio(spell, hunspell);
  std::printf("ratio statistics_distinct %.2f\n", r.ratio(stats, counter));
  std::printf("ratio tagging_1000_forms %.2f\n", r.ratio(tagging, resub));
  std::printf("ratio text_tools_spell_check %.2f\n", r.ratio(spell, hunspell));
  return 0;
}
