// The clean-ups over a text of about 10 MB (100,000 non-breaking spaces,
// 20,000 commented lines, runs of empty lines) as VH_Scribe's clean-up
// command runs them: in the document of a shown text control that opened
// the file (a paragraph a line), the spaces made normal, the commented
// lines removed and the empty lines thinned in one undo step, so every
// change is laid out and followed by the control as it is in the program;
// each round on a control of its own, opened before the rounds.  And
// 200,000 lines sorted.  Beside GNU sed making the same edits on the file
// and GNU sort sorting the lines, in interleaved rounds.  Arguments: the
// number of rounds (at least 5).
// Beside them, not a ratio line: the floor, the least edits Qt's document
// takes for the same change (each space swapped by one replacement, each
// stretch of removed characters taken out by one removal, in one edit
// block of a document holding the same text, without a layout or a
// control following it), its positions found before the rounds by the
// same clean-up passes run on the text as a string, so that the line
// shows how far the document as the text store lets ours come.  Ours and
// the floor must both end with the text those passes leave.

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "word_processor/core/text_cleanup.h"

namespace {

using namespace vh::scribe::cleanup;

QString makeText() {
  static const char *words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "corpus", "text", "word", "line"};
  QString text;
  text.reserve(10'500'000);
  int spaces = 0, comments = 0;
  for (int line = 0; text.size() < 10'000'000; ++line) {
    if (comments < 20'000 && line % 7 == 3) {
      text += QStringLiteral(";a commented line of notes\n");
      ++comments;
      continue;
    }
    if (line % 11 == 5) {
      text += QStringLiteral("\n\n\n");
      continue;
    }
    for (int w = 0; w < 12; ++w) {
      text += QLatin1String(words[(line + w) % 9]);
      text += spaces < 100'000 && w == 4 ? QChar(kNonBreakingSpace) : QChar(QLatin1Char(' '));
      if (w == 4 && spaces < 100'000) ++spaces;
    }
    text += QLatin1Char('\n');
  }
  return text;
}

void writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::exit(4);
}

using vh::bench::runToFile;

// The floor's edits: where the spaces stand, and the stretches of the
// text as loaded that the commented lines and the two thinnings of empty
// lines take out, ascending, found by the clean-ups' own passes on the
// text as a string, with where each character left stood; and the text
// they leave, which ours and the floor must both end with.
struct Floor {
  std::vector<int> swaps;
  std::vector<std::pair<int, int>> removals;
  QString cleaned;
};

Floor floorEdits(const QString &loaded) {
  Floor f;
  const QList<Edit> swaps = replaceEvery(loaded, kNonBreakingSpace, QLatin1Char(' '));
  for (const Edit &e : swaps) f.swaps.push_back(int(e.start));
  QString text = applyEdits(loaded, swaps);
  // Where each character of the text stood in the loaded one; the swaps
  // move none.
  std::vector<int> at(size_t(text.size()));
  for (size_t i = 0; i < at.size(); ++i) at[i] = int(i);
  const auto remove = [&](const QList<Edit> &edits) {
    size_t write = 0, read = 0;
    for (const Edit &e : edits) {
      while (read < size_t(e.start)) at[write++] = at[read++];
      read += size_t(e.length);
    }
    while (read < at.size()) at[write++] = at[read++];
    at.resize(write);
    text = applyEdits(text, edits);
  };
  remove(commentedLines(text, 0, text.size(), QStringLiteral(";")).edits);
  for (int pass = 0; pass < 2; ++pass) remove(emptyLinePass(text, 0, text.size()));
  int next = 0;
  for (const int kept : at) {
    if (kept > next) f.removals.push_back({next, kept});
    next = kept + 1;
  }
  if (next < loaded.size()) f.removals.push_back({next, int(loaded.size())});
  f.cleaned = text;
  return f;
}

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  vh::bench::requirePeers({{"sed", "sed"}, {"sort", "coreutils"}});
  vh::bench::WorkFolder dir;
  const QString text = makeText();
  const QString source = dir.filePath(QStringLiteral("source.txt"));
  writeFile(source, text.toUtf8());
  QStringList lines;
  for (int i = 0; i < 200'000; ++i) lines.append(QStringLiteral("line %1 of the list").arg((i * 7919) % 200'000));
  const QString toSort = dir.filePath(QStringLiteral("lines.txt"));
  writeFile(toSort, lines.join(QLatin1Char('\n')).toUtf8() + '\n');
  const QString selection = lines.join(kParagraphEnd);

  std::vector<std::unique_ptr<vh::TextControl>> boxes;
  for (int r = 0; r < rounds; ++r) {
    boxes.push_back(std::make_unique<vh::TextControl>());
    boxes.back()->resize(1000, 700);
    boxes.back()->show();
    if (!boxes.back()->load(source, vh::textformat::Plain)) std::exit(3);
    QCoreApplication::processEvents();
  }
  size_t round = 0;
  const QString loaded = boxes.front()->document()->toRawText();
  const Floor floor = floorEdits(loaded);
  // The floor's document holds the control's text but no layout, so that
  // the line is of the edits alone.  It is made before the floor's run and
  // gone before ours, checked, so that ours runs beside no more than it
  // did without the floor.
  std::unique_ptr<QTextDocument> floorDocument;
  const auto floorChecked = [&] {
    if (floorDocument && floorDocument->toRawText() != floor.cleaned) std::exit(7);
    floorDocument.reset();
  };
  const QString out = dir.filePath(QStringLiteral("out.txt"));

  vh::bench::Rounds bench;
  const QString clean = QStringLiteral("clean-ups in the document"), sed = QStringLiteral("GNU sed");
  const QString sortOurs = QStringLiteral("line sort"), sortPeer = QStringLiteral("GNU sort");
  qsizetype left = 0;
  bench.add(clean, [&] {
    QTextDocument &doc = *boxes[round++ % boxes.size()]->document();
    QTextCursor undo(&doc);
    undo.beginEditBlock();
    WorkingText working(doc);
    working.apply(replaceEvery(working.text(), kNonBreakingSpace, QLatin1Char(' ')));
    // The removals gathered, as the command gathers them.
    working.gather(commentedLines(working.text(), 0, working.text().size(), QStringLiteral(";")).edits);
    for (int pass = 0; pass < 2; ++pass) working.gather(emptyLinePass(working.text(), 0, working.text().size()));
    working.flush();
    undo.endEditBlock();
    QCoreApplication::processEvents();
    left = doc.characterCount();
  }, floorChecked);
  const QString least = QStringLiteral("floor: Qt's least edits");
  qsizetype floorLeft = 0;
  bench.add(least, [&] {
    QTextDocument &doc = *floorDocument;
    QTextCursor undo(&doc), c(&doc);
    const QTextCharFormat format = c.charFormat();
    const QString space(QLatin1Char(' '));
    undo.beginEditBlock();
    for (auto it = floor.swaps.rbegin(); it != floor.swaps.rend(); ++it) {
      c.setPosition(*it);
      c.setPosition(*it + 1, QTextCursor::KeepAnchor);
      c.insertText(space, format);
    }
    for (auto it = floor.removals.rbegin(); it != floor.removals.rend(); ++it) {
      c.setPosition(it->first);
      c.setPosition(it->second, QTextCursor::KeepAnchor);
      c.removeSelectedText();
    }
    undo.endEditBlock();
    floorLeft = doc.characterCount();
  }, [&] {
    floorChecked();
    floorDocument = std::make_unique<QTextDocument>();
    floorDocument->setPlainText(loaded);
  });
  bench.add(sed, [&] {
    runToFile(QStringLiteral("sed"), {QStringLiteral("-e"), QStringLiteral("s/\u00A0/ /g"), QStringLiteral("-e"),
                                    QStringLiteral("/^;/d"), QStringLiteral("-e"), QStringLiteral("/^$/N;/^\\n$/D"), source},
            out);
  });
  bench.add(sortOurs, [&] {
    const QString sorted = sortLines(selection, true, true);
    if (sorted.size() < selection.size() / 2) std::exit(6);
  });
  bench.add(sortPeer, [&] { runToFile(QStringLiteral("sort"), {toSort}, out); });
  bench.run(rounds);
  floorChecked();
  for (const auto &box : boxes)
    if (box->document()->toRawText() != floor.cleaned) std::exit(7);
  std::printf("text of %lld characters, %lld left after the clean-ups (%lld after the floor's edits)\n",
              qlonglong(text.size()), qlonglong(left), qlonglong(floorLeft));
  if (floorLeft != left) std::exit(7);
  bench.printTimes();
  bench.printRatio(clean, sed);
  bench.printRatio(sortOurs, sortPeer);
  bench.printRatio(least, sed);
  bench.printRatio(clean, least);
  std::printf("ratio text_cleanup_bench %.3f\n", bench.ratio(clean, sed));
  std::printf("ratio line_sort_bench %.3f\n", bench.ratio(sortOurs, sortPeer));
  return 0;
}
