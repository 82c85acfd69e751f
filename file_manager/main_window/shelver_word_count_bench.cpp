// The text statistics' word count on 200 plain-text files of about 2.5 MB
// each (about 500 MB in all, cut from the GCIDE dictionary of dict-gcide)
// beside `wc -w` on the same files.  Both sides read every file from disk
// and count its words; ours also counts its characters, as the window does.
// 5 rounds, interleaved, in one run.
// Usage: shelver_word_count_bench; needs dict-gcide.  (The text tool's
// word_count_bench holds the plain name.)

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdio>

#include "common/testing/bench_gcide.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "file_manager/main_window/word_count_window.h"

namespace {

constexpr int kRounds = 5, kFiles = 200;
constexpr qsizetype kFileBytes = 2500 * 1024;

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  vh::bench::requirePeers({{"wc", "coreutils"}, {"sh", "dash"}, {"cat", "coreutils"}});
  vh::bench::WorkFolder dir;
  const QString source = QDir(dir.path()).filePath(QStringLiteral("gcide.txt"));
  if (!vh::bench::writeGcideText(source, kFileBytes * 8)) return 2;
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return 2;
  const QByteArray text = in.readAll();
  in.close();
  QFile::remove(source);
  QStringList files;
  // Each file a slice at its own offset of the dictionary, so the files
  // differ as a folder of texts does.
  const qsizetype room = text.size() - kFileBytes;
  for (int i = 0; i < kFiles; ++i) {
    const QString path = QDir(dir.path()).filePath(QStringLiteral("text%1.txt").arg(i, 3, 10, QLatin1Char('0')));
    QFile f(path);
    const qsizetype from = qsizetype((qint64(i) * 7919 * 4096) % room);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.mid(from, kFileBytes)) != kFileBytes) return 2;
    files << path;
  }

  qint64 ours = 0, characters = 0;
  vh::bench::Rounds r;
  const QString count = QStringLiteral("word count"), wc = QStringLiteral("wc -w");
  r.add(count, [&] {
    ours = 0;
    characters = 0;
    for (const QString &file : files)
      if (const auto c = vh::shelver::countFileWords(file)) {
        ours += c->words;
        characters += c->characters;
      }
  });
  r.add(wc, [&] { vh::bench::runQuietly(QStringLiteral("wc"), QStringList{QStringLiteral("-w")} + files); });
  r.run(kRounds);
  QProcess check;
  check.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat ") + dir.path() + QStringLiteral("/*.txt | wc -w")});
  check.waitForFinished(-1);
  std::printf("files: %d, bytes: %lld; words: ours %lld, wc -w %s; characters %lld\n", kFiles,
              static_cast<long long>(kFiles * kFileBytes), static_cast<long long>(ours),
              check.readAllStandardOutput().trimmed().constData(), static_cast<long long>(characters));
  r.printTimes();
  r.printRatio(count, wc);
  std::printf("ratio word_count %.2f\n", r.ratio(count, wc));
  return 0;
}
