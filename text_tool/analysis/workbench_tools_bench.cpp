// VH_Workbench's processing tools on English text (the GCIDE dictionary of
// dict-gcide), each beside a peer doing the same job:
//   - paragraph sort: 50,000 paragraphs read into a text, sorted in place
//     without regard to case as Ctrl+Alt+Y sorts them (each keeping its
//     formatting), and written out; `sort -f` sorts the same lines;
//   - collation: two texts of 100,000 lines read, collated line by line
//     into a new text as "&Collate texts" does (no numbering, no empty
//     lines; differing sets marked) and written out; `paste -d '\n'`
//     interleaves the two files.  The two inputs and the new text stay
//     open afterwards, as in the program: they are closed untimed;
//   - section replacement: over 20 MB, every "the", case ignored, becomes
//     "THE-X" in the working copy of "&Replace sections" without
//     confirmation, and the copy's text is written out; `sed
//     's/the/THE-X/gI'` does the same from file to file.  The copy is
//     filled before the timing, as the window holds it before F5 is
//     pressed.
// The collation yields to the event loop on a time budget, as its window
// does to see Stop.  Every side is timed from reading its files on.
// 5 rounds, interleaved.
// Usage: workbench_tools_bench [--only sort|collation|sections [--rounds N]];
// needs dict-gcide, coreutils and sed (./vh bench installs them).  --only
// runs our side of one job alone, for a profiler; it prints no ratio.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "common/platform/documents/text_document_io.h"
#include "common/testing/bench_gcide.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "common/text_windows/paragraph_sort.h"
#include "text_tool/analysis/section_replace_bench_round.h"
#include "text_tool/analysis/text_collation.h"

namespace {

using namespace vh::workbench;

constexpr int kRounds = 5;
constexpr int kParagraphs = 50000;
constexpr int kCollatedLines = 100000;
constexpr qsizetype kSectionTextBytes = 20 * 1024 * 1024;

QString readText(const QString &file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? vh::decodePlainText(f.readAll()).text : QString();
}

bool writeText(const QString &file, const QString &text) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

// The windows' yield: pending input gets a moment every 30 ms.
std::function<bool()> yieldingBudget(QElapsedTimer &budget) {
  budget.start();
  return [&budget] {
    if (budget.elapsed() >= 30) {
      QCoreApplication::processEvents();
      budget.restart();
    }
    return true;
  };
}

// Lines of the dictionary text that hold something, from `skip` on.
QStringList textLines(const QString &text, int count, int skip) {
  QStringList out;
  for (const QString &line : text.split(QLatin1Char('\n'))) {
    const QString l = line.trimmed();
    if (l.isEmpty()) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    out << l;
    if (out.size() == count) break;
  }
  return out;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeers({{"sort", "coreutils"}, {"paste", "coreutils"}, {"sed", "sed"}});
  const QStringList args = app.arguments();
  const qsizetype onlyAt = args.indexOf(QStringLiteral("--only")), roundsAt = args.indexOf(QStringLiteral("--rounds"));
  const QString only = onlyAt > 0 && onlyAt + 1 < args.size() ? args[onlyAt + 1] : QString();
  if (!only.isEmpty() && only != QLatin1String("sort") && only != QLatin1String("collation") &&
      only != QLatin1String("sections")) {
    std::fprintf(stderr, "--only takes sort, collation or sections\n");
    return 2;
  }
  // Fewer rounds are for a profile of our side alone: ratios always come
  // from the full number.
  const int rounds = !only.isEmpty() && roundsAt > 0 && roundsAt + 1 < args.size()
                         ? std::max(1, args[roundsAt + 1].toInt())
                         : kRounds;
  const auto wanted = [&only](const char *job) { return only.isEmpty() || only == QLatin1String(job); };
  vh::bench::WorkFolder dir;
  const QString source = dir.filePath(QStringLiteral("gcide.txt"));
  if (!vh::bench::writeGcideText(source, 24 * 1024 * 1024)) return 2;
  const QString whole = readText(source);
  const QStringList paragraphs = textLines(whole, kParagraphs, 0);
  // The second text of the collation is the first with every tenth line
  // in upper case, so that some sets differ.
  QStringList first = textLines(whole, kCollatedLines, kParagraphs), second = first;
  for (int i = 0; i < second.size(); i += 10) second[i] = second[i].toUpper();
  if (paragraphs.size() < kParagraphs || first.size() < kCollatedLines) {
    std::fprintf(stderr, "the dictionary text is too short\n");
    return 2;
  }
  const QString sortInput = dir.filePath(QStringLiteral("paragraphs.txt")), one = dir.filePath(QStringLiteral("one.txt")),
                two = dir.filePath(QStringLiteral("two.txt"));
  if (!writeText(sortInput, paragraphs.join(QLatin1Char('\n')) + QLatin1Char('\n')) ||
      !writeText(one, first.join(QLatin1Char('\n')) + QLatin1Char('\n')) ||
      !writeText(two, second.join(QLatin1Char('\n')) + QLatin1Char('\n')))
    return 2;
  const QString ours = dir.filePath(QStringLiteral("ours.txt")), theirs = dir.filePath(QStringLiteral("theirs.txt"));

  vh::bench::Rounds r;
  const QString sortOurs = QStringLiteral("sort of 50,000 paragraphs"), sortPeer = QStringLiteral("sort -f");
  const QString collateOurs = QStringLiteral("collation of 2 x 100,000 lines"), collatePeer = QStringLiteral("paste -d '\\n'");
  bool sorted = false;
  int sets = 0, differing = 0;
  if (wanted("sort")) r.add(sortOurs, [&] {
    QTextDocument doc;
    vh::setDocumentPlainText(&doc, readText(sortInput));
    QTextCursor all(&doc);
    // The program lets only Escape in while it collects the paragraphs;
    // the rewrite itself is one step.
    sorted = vh::sortParagraphsInPlace(all, false);
    writeText(ours, vh::documentPlainText(doc));
  });
  if (only.isEmpty()) r.add(sortPeer, [&] { vh::bench::runProcess(QStringLiteral("sort"), {QStringLiteral("-f"), sortInput}, theirs); });
  // The two inputs and the new text stand for texts open in the program,
  // which stay open after the collation: they are closed before the next
  // round, untimed.
  std::unique_ptr<QTextDocument> inputOne, inputTwo, collated;
  if (wanted("collation")) r.add(
      collateOurs,
      [&] {
        inputOne = std::make_unique<QTextDocument>();
        inputTwo = std::make_unique<QTextDocument>();
        vh::setDocumentPlainText(inputOne.get(), readText(one));
        vh::setDocumentPlainText(inputTwo.get(), readText(two));
        collated = std::make_unique<QTextDocument>();
        QElapsedTimer budget;
        const std::function<bool()> yield = yieldingBudget(budget);
        const CollationResult result = collateTexts(*inputOne, *inputTwo, *collated, {}, [&](int) { return yield(); });
        sets = result.sets;
        differing = result.differing;
        writeText(ours, vh::documentPlainText(*collated));
      },
      [&] {
        inputOne.reset();
        inputTwo.reset();
        collated.reset();
      });
  if (only.isEmpty()) r.add(collatePeer, [&] {
    vh::bench::runProcess(QStringLiteral("paste"), {QStringLiteral("-d"), QStringLiteral("\n"), one, two}, theirs);
  });
  // The text tool's texts end their lines with CR LF: each line its own
  // paragraph, as a text opened in the program has them.
  const QString sectionFile = dir.filePath(QStringLiteral("sections.txt"));
  QString sectionText;
  {
    QByteArray bytes = whole.toUtf8();
    bytes.replace("\n", "\r\n");
    bytes.truncate(kSectionTextBytes);
    QFile f(sectionFile);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 2;
    sectionText = QString::fromUtf8(bytes);
  }
  // The window's copy at the size it has on a screen: a box left at its
  // hidden default width would lay the 20 MB out in lines of a few words.
  vh::TextControl copy;
  copy.resize(1200, 800);
  SectionRoundResult replaced;
  const QString sections = QStringLiteral("section replacement"), sed = QStringLiteral("sed s///gI");
  if (wanted("sections")) r.add(
      sections,
      [&] { replaced = sectionReplaceRound(copy, QStringLiteral("the"), QStringLiteral("THE-X"), ours); },
      [&] { copy.setTextAtStart(sectionText); });
  if (only.isEmpty()) r.add(sed, [&] {
    vh::bench::runProcess(QStringLiteral("sed"), {QStringLiteral("s/the/THE-X/gI"), sectionFile}, theirs);
  });
  r.run(rounds);
  if ((wanted("sort") && !sorted) || (wanted("sections") && (!replaced.ok || replaced.stopped))) return 2;
  if (wanted("sort")) std::printf("sort: %d paragraphs\n", kParagraphs);
  if (wanted("collation")) std::printf("collation: %d sets, %d differing\n", sets, differing);
  if (wanted("sections"))
    std::printf("section replacement: %lld replacements\n", static_cast<long long>(replaced.replacements));
  r.printTimes();
  if (!only.isEmpty()) return 0;
  r.printRatio(sortOurs, sortPeer);
  r.printRatio(collateOurs, collatePeer);
  r.printRatio(sections, sed);
  std::printf("ratio paragraph_sort_50000 %.2f\n", r.ratio(sortOurs, sortPeer));
  std::printf("ratio collation_2x100000_lines %.2f\n", r.ratio(collateOurs, collatePeer));
  std::printf("ratio section_replacement_frequent_word %.2f\n", r.ratio(sections, sed));
  return 0;
}
