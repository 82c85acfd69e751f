// The contents search over a tree of 2,000 tables with memo files (about
// 500 MB), a rare word in the memos of three of them, against
// `rg -j1 -i -l -a` over the same .dbf and .dbt files.  Each side runs 5
// times, interleaved; min and median are printed, then
// `ratio contents <median of ours / rg>`.  Last, how long a Cancel takes to
// end a running search.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <atomic>
#include <cstdio>

#include "common/platform/documents/dbase_table.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "database_editor/contents_search.h"

namespace {

constexpr int kTables = 2000, kFolders = 40, kRecords = 480, kRuns = 5;
const QString kRareWord = QStringLiteral("Quetzalcoatlus");

// One table of kRecords records with memos of about 500 bytes; `rare`
// puts the word into one memo near the end.
bool makeTable(const QString &path, bool rare) {
  using vh::dbase::Field;
  const QList<Field> fields = {{"NAME", 'C', 30, 0, 0}, {"PLACE", 'C', 20, 0, 0}, {"NOTES", 'M', 10, 0, 0}};
  if (!vh::dbase::Table::create(path, fields)) return false;
  auto t = vh::dbase::Table::open(path, vh::dbase::Table::Mode::Exclusive);
  if (!t) return false;
  const QString words = QStringLiteral("harbour lantern ferry tide gull rope net quay anchor ");
  for (int i = 0; i < kRecords; ++i) {
    QString memo;
    while (memo.size() < 500) memo += words.mid((i * 7 + memo.size()) % 40, 13);
    if (rare && i == kRecords - 7) memo.replace(100, kRareWord.size(), kRareWord);
    if (!t->appendRecord({QStringLiteral("Entry %1").arg(i), QStringLiteral("Port %1").arg(i % 50), memo})) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QString rg = vh::bench::requirePeer("rg", "ripgrep");
  // --tree DIR keeps the tree in DIR (made when missing), and --only ours
  // or --only rg runs that side once, for a profiler or strace.
  const QStringList args = app.arguments();
  const qsizetype treeAt = args.indexOf(QStringLiteral("--tree")), onlyAt = args.indexOf(QStringLiteral("--only"));
  vh::bench::WorkFolder tmp;
  const QString dirPath = treeAt > 0 && treeAt + 1 < args.size() ? args[treeAt + 1] : tmp.path();
  const QString only = onlyAt > 0 && onlyAt + 1 < args.size() ? args[onlyAt + 1] : QString();
  QDir().mkpath(dirPath);
  const QDir dir(dirPath);
  const QString plain = dir.filePath(QStringLiteral("plain.dbf")), rare = dir.filePath(QStringLiteral("rare.dbf"));
  if (!makeTable(plain, false) || !makeTable(rare, true)) {
    std::printf("could not write the tables\n");
    return 1;
  }
  const QString tree = dir.filePath(QStringLiteral("tree"));
  for (int i = 0; i < kTables && !QFileInfo::exists(tree + QStringLiteral("/done")); ++i) {
    const QString folder = QStringLiteral("%1/f%2/g%3").arg(tree).arg(i % kFolders).arg(i % 3);
    QDir().mkpath(folder);
    const QString from = (i == 17 || i == 1001 || i == 1999) ? rare : plain;
    const QString base = QStringLiteral("%1/t%2").arg(folder).arg(i);
    QFile::copy(from, base + QStringLiteral(".dbf"));
    QFile::copy(from.chopped(4) + QStringLiteral(".dbt"), base + QStringLiteral(".dbt"));
  }
  QFile(tree + QStringLiteral("/done")).open(QIODevice::WriteOnly);
  QList<vh::vault::TableFind> finds;
  vh::bench::Rounds r;
  const QString ours = QStringLiteral("contents search"), theirs = QStringLiteral("rg -j1 -i -l -a");
  auto searchOurs = [&] {
    vh::vault::ContentsSearchOptions options;
    options.text = kRareWord;
    finds = vh::vault::searchFolderTree(tree, options).finds;
  };
  auto searchRg = [&] {
    vh::bench::runQuietly(rg, {QStringLiteral("-j1"), QStringLiteral("-i"), QStringLiteral("-l"), QStringLiteral("-a"),
                               QStringLiteral("-g"), QStringLiteral("*.dbf"), QStringLiteral("-g"),
                               QStringLiteral("*.dbt"), kRareWord, tree});
  };
  if (!only.isEmpty()) {
    if (only == QStringLiteral("rg"))
      searchRg();
    else
      searchOurs();
    std::printf("%s: finds %d\n", qPrintable(only), int(finds.size()));
    return 0;
  }
  r.add(ours, searchOurs);
  r.add(theirs, searchRg);
  r.run(kRuns);
  r.printTimes();
  std::printf("finds %d (3 expected)\n", int(finds.size()));
  r.printRatio(ours, theirs);
  std::printf("ratio contents %.3f\n", r.ratio(ours, theirs));

  // A Cancel pressed once a quarter of the tables are searched.
  std::atomic<bool> stop{false};
  int tables = 0;
  QElapsedTimer sinceCancel;
  vh::vault::ContentsSearchOptions options;
  options.text = QStringLiteral("no such word anywhere");
  options.stop = &stop;
  options.keepGoing = [&] {
    if (++tables == kTables / 2) {  // keepGoing runs after each table and folder
      stop = true;
      sinceCancel.start();
    }
    return true;
  };
  vh::vault::searchFolderTree(tree, options);
  std::printf("cancel ended the search after %.1f ms\n", sinceCancel.isValid() ? sinceCancel.nsecsElapsed() / 1e6 : -1.0);
  return 0;
}
