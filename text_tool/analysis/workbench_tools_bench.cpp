// The text tool's processing windows over 20 MB of English text (the
// GCIDE dictionary of dict-gcide), each beside a peer doing the same job:
//   - section replacement: every "the", case ignored, becomes "THE-X" in
//     the working copy of "&Replace sections" without confirmation, and
//     the copy's text is written out; `sed 's/the/THE-X/gI'` does the
//     same from file to file.  The copy is filled before the timing, as the
//     window holds it before F5 is pressed.
// 5 rounds, interleaved.  Usage: workbench_tools_bench; needs dict-gcide
// and sed (./vh bench installs them).

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "common/testing/bench_gcide.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "text_tool/analysis/section_replace_bench_round.h"

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  constexpr int kRounds = 5;
  const qsizetype kTextBytes = qEnvironmentVariableIntValue("VH_BENCH_MB") > 0 ? qEnvironmentVariableIntValue("VH_BENCH_MB") * 1024 * 1024 : 20 * 1024 * 1024;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("gcide.txt"));
  if (!vh::bench::writeGcideText(file, kTextBytes)) return 2;
  // The text tool's texts end their lines with CR LF: each line its own
  // paragraph, as a text opened in the program has them.
  QString text;
  {
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite)) return 2;
    QByteArray bytes = f.readAll();
    bytes.replace("\n", "\r\n");
    bytes.truncate(kTextBytes);
    f.seek(0);
    f.resize(0);
    f.write(bytes);
    text = QString::fromUtf8(bytes);
  }
  const QString ours = dir.filePath(QStringLiteral("ours.txt")), theirs = dir.filePath(QStringLiteral("theirs.txt"));
  vh::TextControl copy;
  vh::workbench::SectionRoundResult last;
  vh::bench::Rounds r;
  const QString sections = QStringLiteral("section replacement"), sed = QStringLiteral("sed s///gI");
  r.add(
      sections, [&] { last = vh::workbench::sectionReplaceRound(copy, QStringLiteral("the"), QStringLiteral("THE-X"), ours); },
      [&] { copy.setTextAtStart(text); });
  r.add(sed, [&] {
    vh::bench::runProcess(QStringLiteral("sed"), {QStringLiteral("s/the/THE-X/gI"), file}, theirs);
  });
  r.run(kRounds);
  if (!last.ok || last.stopped) return 2;
  std::printf("section replacement: %lld replacements\n", static_cast<long long>(last.replacements));
  r.printTimes();
  r.printRatio(sections, sed);
  std::printf("ratio section_replacement_frequent_word %.2f\n", r.ratio(sections, sed));
  return 0;
}
