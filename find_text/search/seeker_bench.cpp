// VH_Seeker's search beside grep and ripgrep: a case-insensitive search
// for a rare word in 24,000 plain texts (about 530 MB) in a tree of 120
// folders, every program a fresh process that reads every text and writes
// the paths of the files that hold it to a file; ours is this program
// started again with --search, which runs the search engine as the window
// does.  5 rounds, interleaved, from the page cache:
//   - the search on one thread beside `rg -j1 -li --no-ignore` (goal <= 1.0)
//     and beside `grep -rli`;
//   - the search on its worker threads beside `rg -li --no-ignore` with its
//     default threads (goal <= 1.5).
// Usage: seeker_bench [folder]; needs grep and ripgrep (./vh bench installs them).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "common/platform/system/message_box.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "find_text/search/bench_texts.h"
#include "find_text/search/search_engine.h"

namespace {

using namespace vh::seeker;
using namespace vh::seeker::bench;

const char *const kRareWord = "quixotical";
constexpr int kRounds = 5;

// The driver: one search as the window runs it, the files found written out.
int searchAndWrite(const QString &root, int threads) {
  SearchRequest request;
  request.startFolder = root;
  request.templates = QStringLiteral("*.txt");
  request.findString = QString::fromLatin1(kRareWord);
  request.threads = threads;
  vh::seeker::SearchInteraction interaction;
  SearchEngine engine(request, interaction);
  const SearchOutcome out = engine.run();
  QByteArray text;
  for (const FindRecord &find : out.finds) text += find.path.toUtf8() + '\n';
  return std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size()) ? 0 : 1;
}

qint64 lineCount(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') : -1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 4 && QByteArray(argv[1]) == "--search") return searchAndWrite(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
  QCoreApplication app(argc, argv);
  // The peers first: the texts take minutes to make the first time.
  vh::bench::requirePeer("grep", "grep");
  vh::bench::requirePeer("rg", "ripgrep");
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/vh_seeker_bench");
  vh::bench::requireBenchCache(root, buildTree);
  const QString word = QString::fromLatin1(kRareWord);
  const QString self = QCoreApplication::applicationFilePath();
  vh::bench::WorkFolder out;
  std::vector<std::pair<QString, QString>> outputs;  // contestant, its file
  vh::bench::Rounds r;
  auto side = [&](const QString &name, const QString &program, const QStringList &args) {
    const QString file = out.filePath(QString::number(outputs.size()));
    outputs.emplace_back(name, file);
    r.add(name, [program, args, file] { vh::bench::runProcess(program, args, file); });
  };
  const QString seeker1 = QStringLiteral("VH_Seeker, 1 thread"), seekerN = QStringLiteral("VH_Seeker, worker threads"),
                grep = QStringLiteral("grep -rli"), rg1 = QStringLiteral("rg -j1 -li --no-ignore"),
                rgN = QStringLiteral("rg -li --no-ignore");
  side(seeker1, self, {QStringLiteral("--search"), root, QStringLiteral("1")});
  side(rg1, QStringLiteral("rg"), {QStringLiteral("-j1"), QStringLiteral("-li"), QStringLiteral("--no-ignore"), word, root});
  side(grep, QStringLiteral("grep"), {QStringLiteral("-rli"), word, root});
  side(seekerN, self, {QStringLiteral("--search"), root, QStringLiteral("0")});
  side(rgN, QStringLiteral("rg"), {QStringLiteral("-li"), QStringLiteral("--no-ignore"), word, root});
  // One unmeasured round brings the texts into the page cache for all.
  vh::bench::Rounds warm = r;
  warm.run(1);
  r.run(kRounds);
  std::printf("texts: %d files of %d KB in %d folders, %s\n", kFolders * kFilesPerFolder, kFileBytes / 1024, kFolders,
              qPrintable(root));
  std::set<qint64> counts;
  for (const auto &[name, file] : outputs) {
    std::printf("  %-28s files %3lld\n", qPrintable(name), lineCount(file));
    counts.insert(lineCount(file));
  }
  if (counts.size() != 1) std::printf("warning: the programs found different numbers of files\n");
  r.printTimes();
  r.printRatio(seeker1, rg1);
  r.printRatio(seeker1, grep);
  r.printRatio(seekerN, rgN);
  std::printf("ratio seeker_1thread_vs_rg_j1 %.2f\n", r.ratio(seeker1, rg1));
  std::printf("ratio seeker_1thread_vs_grep %.2f\n", r.ratio(seeker1, grep));
  std::printf("ratio seeker_threads_vs_rg %.2f\n", r.ratio(seekerN, rgN));
  return 0;
}
