// The text tools over 20 MB of English text (the GCIDE dictionary of
// dict-gcide), each beside the fastest tool a user would run for the job:
//   - statistics: ours counts words, sentences and the distinct words as
//     the statistics window does (yielding to a time budget as the window
//     lets its input run); mawk counts the words and the distinct words,
//     case ignored, in one pass (it was python3's collections.Counter);
//   - tagging: ours writes a tag behind every whole-word occurrence of
//     1,000 forms, case ignored, as automatic tagging does without
//     questions; perl does it with one substitution over one alternation
//     of the forms, which it makes a trie (python3's re.sub over the same
//     alternation takes about 18 times perl's time, and flattered ours),
//     the text decoded and the words bounded as ours does; no tag here
//     holds a boundary or makes a word another form is, so one pass and
//     the forms in turn tag alike, and the two tagged texts are compared;
//   - spell check: ours finds every unknown word of the text in turn with
//     the check session over the live text, British English, as
//     "Spe&ll checker" does with nobody at the window (yielding to a time
//     budget); `hunspell -l -d en_GB` lists the words it does not know.
// Every side is timed from reading the file on and writes its result to a
// file.  5 rounds, interleaved.
// Usage: text_tools_bench; needs dict-gcide, mawk, perl, hunspell and
// hunspell-en-gb (./vh bench installs them).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <cstdio>

#include "common/core/text_statistics.h"
#include "common/testing/bench_gcide.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "text_tool/analysis/pair_tagging.h"
#include "text_tool/analysis/workbench_spell_round.h"

namespace {

using namespace vh::workbench;

constexpr int kRounds = 5;
constexpr qsizetype kTextBytes = 20 * 1024 * 1024;
constexpr int kForms = 1000;

const char *const kMawkCount =
    "{ for (i = 1; i <= NF; i++) { n++; c[tolower($i)]++ } }\n"
    "END { d = 0; for (w in c) d++; print n, d }\n";

// The text decoded as ours decodes it (a byte that is not UTF-8 becomes
// U+FFFD, where perl's :encoding layer writes "\x92" for it), and the
// boundaries ours are given, not \s (which holds more, the vertical tab
// and no-break space among them).
const char *const kPerlTag =
    "use Encode;\n"
    "open(my $l, '<:encoding(UTF-8)', $ARGV[1]) or die; my %tags;\n"
    "while (my $t = <$l>) { chomp $t; my $f = <$l>; last unless defined $f; chomp $f; $tags{lc $f} = $t; }\n"
    "my $rx = join('|', map { quotemeta } keys %tags);\n"
    "$rx = qr/(?<![^.,;:!?\\t\\n\\f\\r ])($rx)(?![^.,;:!?\\t\\n\\f\\r ])/i;\n"
    "local $/; open(my $in, '<:raw', $ARGV[0]) or die; my $t = decode('UTF-8', <$in>);\n"
    "$t =~ s/$rx/$1$tags{lc $1}/g;\n"
    "open(my $o, '>:encoding(UTF-8)', $ARGV[2]) or die; print $o $t; close $o or die;\n";

QString readText(const QString &file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  vh::bench::requirePeers({{"mawk", "mawk"}, {"perl", "perl"}, {"hunspell", "hunspell"}});
  vh::bench::WorkFolder dir;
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
  const QString ours = dir.filePath(QStringLiteral("ours.txt")), theirs = dir.filePath(QStringLiteral("theirs.txt")),
                perlTags = dir.filePath(QStringLiteral("perl_tags.txt"));

  qint64 words = 0, distinct = 0, tagged = 0;
  vh::bench::Rounds r;
  const QString stats = QStringLiteral("statistics with distinct words"), counter = QStringLiteral("mawk word counts"),
                tagging = QStringLiteral("tagging from 1,000 forms"), resub = QStringLiteral("perl s///gi, one alternation");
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
    vh::bench::runProcess(QStringLiteral("mawk"), {QString::fromLatin1(kMawkCount), file}, theirs);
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
    vh::bench::runProcess(QStringLiteral("perl"), {QStringLiteral("-e"), QString::fromLatin1(kPerlTag), file, list, perlTags});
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
  {
    const auto bytesOf = [](const QString &path) {
      QFile f(path);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray a = bytesOf(ours), b = bytesOf(perlTags);
    qsizetype at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    if (a != b)
      std::printf("warning: the tagged texts differ (%lld and %lld bytes) from byte %lld: ours \"%s\", perl \"%s\"\n",
                  static_cast<long long>(a.size()), static_cast<long long>(b.size()), static_cast<long long>(at),
                  a.mid(std::max<qsizetype>(at - 30, 0), 60).toPercentEncoding(" .,;_").constData(),
                  b.mid(std::max<qsizetype>(at - 30, 0), 60).toPercentEncoding(" .,;_").constData());
  }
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
