// Every misspelling of 2 MB of English (the GCIDE dictionary of
// dict-gcide) listed, ours beside `hunspell -l -d en_US`, which lists the
// misspelt words of a file a line each.  Both sides read the file and
// write the list.  5 rounds, interleaved, in one run.
// Usage: spell_check_bench; needs dict-gcide, hunspell and hunspell-en-us
// (./vh bench and ./vh setup install them).

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "common/platform/system/spell_checker.h"
#include "common/testing/bench_gcide.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"

namespace {
constexpr int kRounds = 5;
constexpr qsizetype kTextBytes = 2 * 1024 * 1024;
}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("gcide.txt"));
  if (!vh::bench::writeGcideText(file, kTextBytes)) return 2;
  const QString ours = dir.filePath(QStringLiteral("ours.txt")), theirs = dir.filePath(QStringLiteral("hunspell.txt"));
  qint64 found = 0;
  vh::bench::Rounds r;
  const QString check = QStringLiteral("spell check"), hunspell = QStringLiteral("hunspell -l");
  r.add(check, [&] {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return;
    const QString text = QString::fromUtf8(in.readAll());
    vh::SpellChecker checker;
    if (!checker.open(QStringLiteral("en_US"), QString())) return;
    QByteArray list;
    found = 0;
    int length = 0;
    for (int at = vh::nextMisspelling(checker, text, 0, &length); at >= 0;
         at = vh::nextMisspelling(checker, text, at + length, &length)) {
      list += text.mid(at, length).toUtf8();
      list += '\n';
      ++found;
    }
    QFile rows(ours);
    if (rows.open(QIODevice::WriteOnly | QIODevice::Truncate)) rows.write(list);
  });
  r.add(hunspell, [&] {
    vh::bench::runProcess(QStringLiteral("hunspell"), {QStringLiteral("-l"), QStringLiteral("-d"), QStringLiteral("en_US"), file}, theirs);
  });
  r.run(kRounds);
  std::printf("misspellings listed: %lld\n", static_cast<long long>(found));
  r.printTimes();
  r.printRatio(check, hunspell);
  std::printf("ratio spell_check %.2f\n", r.ratio(check, hunspell));
  return 0;
}
