// A generated English text of 5 MB (the words of the GCIDE dictionary of
// dict-gcide that en_US knows, 2 % of them misspelt by swapping two letters) checked with
// the American dictionary through the suite's checker (cut into words,
// counted and searched for unknown words as the spell check window does),
// beside `hunspell -l -d en_US` on the same file, which
// lists the misspelt words a line each.  Both sides read the file.  5
// rounds, interleaved, in one run.
// Usage: spell_check_bench; needs dict-gcide, hunspell and hunspell-en-us
// (./vh bench and ./vh setup install them).

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>

#include "common/platform/system/spell_checker.h"
#include "common/testing/bench_gcide.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"

namespace {
constexpr int kRounds = 5;
constexpr qsizetype kTextBytes = 5 * 1024 * 1024;

// The dictionary's words that en_US knows as running text, every 50th
// word with two of its letters swapped: 2 % of the text misspelt.
bool writeText(const QString &source, const QString &file) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QString words = QString::fromUtf8(in.readAll());
  vh::SpellChecker known;
  if (!known.open(QStringLiteral("en_US"), QString())) return false;
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
  QList<QByteArray> vocabulary;
  for (auto it = word.globalMatch(words); it.hasNext();) {
    const QString w = it.next().captured();
    if (known.check(w)) vocabulary.append(w.toLatin1());
  }
  if (vocabulary.isEmpty()) return false;
  QByteArray text;
  qint64 n = 0;
  while (text.size() < kTextBytes) {
    for (auto it = vocabulary.cbegin(); it != vocabulary.cend() && text.size() < kTextBytes; ++it) {
      QByteArray w = *it;
      if (++n % 50 == 0) std::swap(w[1], w[2]);
      text += w;
      text += n % 12 == 0 ? ".\n" : " ";
    }
  }
  QFile out(file);
  return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
}
}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  vh::bench::requirePeer("hunspell", "hunspell");
  vh::bench::WorkFolder dir;
  const QString gcide = dir.filePath(QStringLiteral("gcide.txt")), file = dir.filePath(QStringLiteral("text.txt"));
  if (!vh::bench::writeGcideText(gcide, 2 * 1024 * 1024) || !writeText(gcide, file)) return 2;
  const QString theirs = dir.filePath(QStringLiteral("hunspell.txt"));
  qint64 characters = 0, words = 0, misspellings = 0;
  vh::bench::Rounds r;
  const QString check = QStringLiteral("spell check"), hunspell = QStringLiteral("hunspell -l");
  r.add(check, [&] {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return;
    const QString text = QString::fromUtf8(in.readAll());
    vh::SpellChecker checker;
    if (!checker.open(QStringLiteral("en_US"), QString())) return;
    characters = text.size();
    words = vh::countWords(text);
    misspellings = 0;
    int length = 0;
    for (int at = vh::nextMisspelling(checker, text, 0, &length); at >= 0;
         at = vh::nextMisspelling(checker, text, at + length, &length))
      ++misspellings;
  });
  r.add(hunspell, [&] {
    vh::bench::runProcess(QStringLiteral("hunspell"), {QStringLiteral("-l"), QStringLiteral("-d"), QStringLiteral("en_US"), file}, theirs);
  });
  r.run(kRounds);
  std::printf("characters %lld, words %lld, misspellings %lld\n", static_cast<long long>(characters),
              static_cast<long long>(words), static_cast<long long>(misspellings));
  r.printTimes();
  r.printRatio(check, hunspell);
  std::printf("ratio spell_check %.2f\n", r.ratio(check, hunspell));
  return 0;
}
