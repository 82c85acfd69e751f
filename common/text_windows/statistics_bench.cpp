// The text statistics and an Alt-D macro's replace-all beside the tools a
// user would run for the same job:
//   - word counts: the 20 MB GCIDE text of dict-gcide read, decoded and
//     counted with its unique words (the statistics window's scan, with
//     its yield to the event loop every few thousand characters), beside
//     `wc -w` and then python3 counting the lower-cased words with a
//     Counter, timed together;
//   - "{FindAll}": a 5 MB text with 20,000 finds replaced by a macro
//     "{FindAll}" ... "{ReplaceWith}" in a text control, beside sed doing
//     the same substitution on the file.
// The macro's text is laid out (untimed) before each count, so the
// count's yields do not lay it out.
// 5 rounds, interleaved, in one run.
// Usage: statistics_bench [counts|macro]; needs dict-gcide, python3 and
// sed.  With an argument only that pair runs.

#include <QApplication>
#include <QFile>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdio>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_gcide.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "common/core/text_statistics.h"
#include "common/text_windows/macro_interpreter.h"

namespace {

constexpr int kRounds = 5;
constexpr qsizetype kTextBytes = 20 * 1024 * 1024;
constexpr qsizetype kMacroTextBytes = 5 * 1024 * 1024;
constexpr int kFinds = 20000;

const char *const kPythonCounter =
    "import sys, collections\n"
    "c = collections.Counter(open(sys.argv[1], encoding='utf-8', errors='replace').read().lower().split())\n"
    "print(len(c), sum(c.values()))\n";

QString readText(const QString &file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// 5 MB of filler lines with the needle spread evenly through them.
QString macroText() {
  const QString filler = QStringLiteral("the quick brown fox jumps over the lazy dog ");
  const qsizetype gap = kMacroTextBytes / kFinds;
  QString out;
  out.reserve(kMacroTextBytes + kFinds * 8);
  for (int i = 0; i < kFinds; ++i) {
    out += QStringLiteral("NEEDLE ");
    while (out.size() < (i + 1) * gap) out += filler;
    out += QStringLiteral("\r\n");
  }
  return out;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeers({{"wc", "coreutils"}, {"python3", "python3"}, {"sed", "sed"}});
  vh::bench::WorkFolder dir;
  const QString file = dir.filePath(QStringLiteral("gcide.txt"));
  if (!vh::bench::writeGcideText(file, kTextBytes)) return 2;
  const QString script = dir.filePath(QStringLiteral("counter.py"));
  {
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly) || f.write(kPythonCounter) < 0) return 2;
  }
  const QString macroFile = dir.filePath(QStringLiteral("macro.txt"));
  const QString macroSource = macroText();
  {
    QFile f(macroFile);
    const QByteArray bytes = macroSource.toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 2;
  }

  vh::PunctuationTable().fill(false);
  vh::MarkPunctuation(QStringLiteral("'\",.;:"));
  qint64 words = 0, unique = 0, replaced = 0;
  vh::TextControl box;
  const QStringList macro =
      vh::parseMacroLines(QStringLiteral("{FindAll}\r\n\"NEEDLE\"\r\n{ReplaceWith}\r\n\"thread\"\r\n"), false);

  const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  const bool runCounts = only.isEmpty() || only == QLatin1String("counts");
  const bool runMacro = only.isEmpty() || only == QLatin1String("macro");
  vh::bench::Rounds r;
  const QString counts = QStringLiteral("word counts"), peers = QStringLiteral("wc -w + python3 Counter"),
                findAll = QStringLiteral("{FindAll} macro"), sed = QStringLiteral("sed s///g");
  // The macro's 5 MB text is laid out again after its runs, in steps, in
  // whatever events come next: the count's yields would do that work for
  // it and be timed with it (about two thirds of a count run after a
  // macro run).  It is the text's work, not the count's, so it is finished
  // untimed before each count.
  const auto layoutDone = [&box] {
    QTextDocument *doc = box.document();
    if (!doc->isEmpty()) doc->documentLayout()->blockBoundingRect(doc->lastBlock());
    QCoreApplication::processEvents();
  };
  if (runCounts) {
  r.add(counts, [&] {
    vh::WordScanOptions options;
    options.sentenceDelimiters = QStringLiteral(".!?");
    vh::TextStatistics s;
    vh::CountTextStatistics(readText(file), options, true, s, [](qint64) {
      QCoreApplication::processEvents();
      return false;
    });
    words = s.words;
    unique = s.unique.size();
  }, layoutDone);
  r.add(peers, [&] {
    vh::bench::runProcess(QStringLiteral("wc"), {QStringLiteral("-w"), file});
    vh::bench::runProcess(QStringLiteral("python3"), {script, file});
  });
  }
  if (runMacro) {
  r.add(
      findAll,
      [&] {
        vh::MacroHooks h;
        h.activeText = [&box] { return &box; };
        h.activeCaption = [] { return QStringLiteral("bench.txt"); };
        h.log = [](const QString &) {};
        h.markAltered = [] {};
        h.newText = [](const QString &) {};
        h.stopRequested = [] { return false; };
        vh::MacroInterpreter(h).run(macro);
      },
      [&] {
        box.setText(macroSource);
        box.setSelStart(0);
      });
  r.add(sed, [&] {
    vh::bench::runProcess(QStringLiteral("sed"), {QStringLiteral("s/NEEDLE/thread/g"), macroFile},
                          dir.filePath(QStringLiteral("sed.txt")));
  });
  }
  r.run(kRounds);
  // Counted after the rounds, on the last round's result: the user's
  // command counts nothing, so the count is no part of its time.
  if (runMacro) replaced = box.text().count(QStringLiteral("thread"));
  std::printf("words: %lld, unique: %lld; replaced: %lld of %d\n", static_cast<long long>(words),
              static_cast<long long>(unique), static_cast<long long>(replaced), kFinds);
  r.printTimes();
  if (runCounts) {
    r.printRatio(counts, peers);
    std::printf("ratio word_counts %.2f\n", r.ratio(counts, peers));
  }
  if (runMacro) {
    r.printRatio(findAll, sed);
    std::printf("ratio find_all %.2f\n", r.ratio(findAll, sed));
  }
  return 0;
}
