// The text edit window's writing tools on large texts, each beside a peer
// doing the same work (its start-up included):
//   convert  a 5 MB text holding 100,000 markup pairs turned into
//            formatting in one pass over the text control, beside
//            soffice --headless --convert-to rtf of the same text as HTML;
//   whole    whole-word finds run to the end of a 50 MB text, beside
//            grep -cw of the same word in the same text (as a file).
// Five interleaved rounds; `ratio <name> <median ours / median peer>`.
// Arguments name the measures to run ("convert", "whole"); none: both.

#include <QApplication>
#include <QFile>
#include <cstdio>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "common/text_windows/markup_convert.h"
#include "common/text_windows/whole_word_find.h"

namespace {

constexpr int kRounds = 5, kPairs = 100000;
constexpr qsizetype kWholeBytes = 50 * 1000 * 1000;

// About 50 characters a pair, one paragraph each, the ten kinds in turn.
QString markupText() {
  QString text;
  text.reserve(kPairs * 52);
  for (int i = 0; i < kPairs; ++i) {
    const int kind = i % 10;
    text += QStringLiteral("Some words ") + vh::markupOpeningCode(kind) + QStringLiteral("marked") +
            vh::markupClosingCode(kind) + QStringLiteral(" and more.\r\n");
  }
  return text;
}

// Words with "cat" standing alone now and then, and inside longer words.
QString wordsText() {
  const QString line = QStringLiteral("the concatenated cat sat (cat) on a scattered mat; catalogue.\n");
  QString text;
  text.reserve(kWholeBytes + line.size());
  while (text.size() < kWholeBytes) text += line;
  return text;
}

bool writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeers({{"soffice", "libreoffice-writer-nogui"}, {"grep", "grep"}});
  QStringList chosen;
  for (int k = 1; k < argc; ++k) chosen << QString::fromLocal8Bit(argv[k]);
  const auto wanted = [&chosen](const char *name) { return chosen.isEmpty() || chosen.contains(QLatin1String(name)); };
  vh::bench::WorkFolder dir;
  vh::bench::Rounds rounds;

  const QString markup = wanted("convert") ? markupText() : QString();
  const QString html = dir.filePath(QStringLiteral("markup.html"));
  vh::TextControl control;
  int converted = 0;
  if (wanted("convert")) {
    // The peer reads the tags as HTML: the same pairs, lower-cased.
    QString body = markup;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("<br>\r\n"));
    if (!writeFile(html, "<html><body>" + body.toLower().toUtf8() + "</body></html>")) return 1;
    rounds.add(
        QStringLiteral("convert ours"),
        [&] {
          vh::MarkupOptions o;
          o.superscriptOffset = 64;
          if (vh::ConvertMarkupOnePass(control, o)) ++converted;
        },
        [&] { control.setText(markup); });
    rounds.add(QStringLiteral("convert soffice"), [&] {
      if (!vh::bench::runProcess(QStringLiteral("soffice"),
                                 {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("rtf"),
                                  QStringLiteral("--outdir"), dir.path(), html})
               .ok)
        std::printf("soffice failed\n");
    });
  }

  const QString words = wanted("whole") ? wordsText() : QString();
  const QString wordsFile = dir.filePath(QStringLiteral("words.txt"));
  qint64 finds = 0;
  if (wanted("whole")) {
    if (!writeFile(wordsFile, words.toLatin1())) return 1;
    rounds.add(QStringLiteral("whole ours"), [&] {
      vh::WholeWordFind f;
      f.prepare(words, QStringLiteral("'\",.;:#/()[]{}"), 0);
      finds = 0;
      while (f.next(QStringLiteral("cat"), true) >= 0) ++finds;
    });
    rounds.add(QStringLiteral("whole grep"), [&] {
      // Its count kept in a file: grep stops at the first match when its
      // output goes nowhere.
      if (!vh::bench::runProcess(QStringLiteral("grep"), {QStringLiteral("-cw"), QStringLiteral("cat"), wordsFile},
                                 dir.filePath(QStringLiteral("grep.out")))
               .ok)
        std::printf("grep failed\n");
    });
  }

  rounds.run(kRounds);
  rounds.printTimes();
  if (wanted("convert")) {
    rounds.printRatio(QStringLiteral("convert ours"), QStringLiteral("convert soffice"));
    std::printf("ratio convert %.2f\n", rounds.ratio(QStringLiteral("convert ours"), QStringLiteral("convert soffice")));
    if (converted != kRounds) return 1;
  }
  if (wanted("whole")) {
    rounds.printRatio(QStringLiteral("whole ours"), QStringLiteral("whole grep"));
    std::printf("ratio whole %.2f (finds %lld)\n", rounds.ratio(QStringLiteral("whole ours"), QStringLiteral("whole grep")),
                static_cast<long long>(finds));
  }
  return 0;
}
