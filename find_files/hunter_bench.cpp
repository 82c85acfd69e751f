// VH_Hunter's file search beside GNU find: 200,000 files in 4,420 folders,
// each search from the page cache, 5 rounds interleaved.  Both sides are a
// fresh process that walks the tree, keeps what it finds and writes one
// line per file (name, folder, size, date and time) to a file:
//   - fragment "notes" with template "*.pdf" (about 8,000 rows) beside
//     find -iname with the same rule (a whole name "notes", or a PDF whose
//     name holds "notes");
//   - fragment "*.*" (every file) beside find -iname '*'.
// find prints each file with -printf '%f %h %s %TY.%Tm.%Td %TH:%TM'; our
// side is this program started again with --search, which hands the
// search's rows to the list's model in batches, as the window does, and
// then writes the four texts of every row as the list shows them, and
// ends without taking the list apart (the window keeps its list after a
// search).  For every file also beside find -printf '%s %T@ %p\n' (size, raw time and
// path, the plainest listing with size and date a user would ask find
// for).  The same two searches run once more with the list sorted by name
// from its first rows on, as after a header click, so that every later
// batch is placed by the sort.  Our side is built on the program's own
// library and loads at its start what VH_Hunter loads (the page engine
// only with the QuickView box's first page, so in neither).  Goals: "*.*"
// at most 0.5 x find, a name fragment at most 1.0 x, sorted or not.
// Usage: hunter_bench [folder]; needs find (findutils).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QStringEncoder>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "find_files/bench_tree.h"
#include "find_files/file_search.h"
#include "find_files/found_files_model.h"

namespace {

using namespace vh::hunter;
using namespace vh::hunter::bench;

constexpr int kRounds = 5;
const char *const kPrintf = "%f %h %s %TY.%Tm.%Td %TH:%TM\\n";

// The driver: one search as the window runs it, every row written out.
// The process ends once the rows are written, without taking the list
// apart: the window keeps its list after a search, so letting go of
// 200,000 rows is no part of the search a user waits for.
[[noreturn]] void searchAndWrite(const QString &root, const QString &templates, const QString &fragment, bool sorted) {
  auto *model = new FoundFilesModel;
  // Ascending by name at the first click.
  model->setSortOrder(1);
  FileSearchRequest request;
  request.startFolder = root;
  request.templates = templates;
  request.fragment = fragment;
  FileSearch search(request);
  const FileSearchOutcome out = search.run([&](QList<FoundFile> &&rows) {
    model->appendRows(std::move(rows));
    if (sorted && !model->sorting()) model->sortByColumn(FoundFilesModel::NameColumn);
  });
  // The texts go into one buffer as UTF-8, without a byte array of their
  // own each.
  QStringEncoder utf8(QStringEncoder::Utf8);
  std::vector<char> buffer(size_t(1) << 17);
  size_t used = 0;
  bool written = true;
  const auto write = [&] {
    written = written && std::fwrite(buffer.data(), 1, used, stdout) == used;
    used = 0;
  };
  const auto put = [&](const QString &text, char after) {
    if (used + size_t(utf8.requiredSpace(text.size())) + 1 > buffer.size()) write();
    used = size_t(utf8.appendToBuffer(buffer.data() + used, text) - buffer.data());
    buffer[used++] = after;
  };
  // Every row's date text in the zone of the first.
  const SteadyZone zone;
  for (int row = 0; row < model->rowCount(); ++row)
    for (int column = 0; column < FoundFilesModel::ColumnCount; ++column)
      put(model->text(row, column), column + 1 < FoundFilesModel::ColumnCount ? ' ' : '\n');
  write();
  written = std::fflush(stdout) == 0 && written;
  std::_Exit(written && model->rowCount() == out.rowsFound ? 0 : 1);
}

qint64 lineCount(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  qint64 lines = 0;
  while (!f.atEnd()) lines += f.read(1 << 20).count('\n');
  return lines;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 5 && (QByteArray(argv[1]) == "--search" || QByteArray(argv[1]) == "--search-sorted"))
    searchAndWrite(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          QString::fromLocal8Bit(argv[4]), QByteArray(argv[1]) == "--search-sorted");
  QCoreApplication app(argc, argv);
  // The peer first: the tree takes minutes to make the first time.
  vh::bench::requirePeer("find", "findutils");
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/vh_hunter_bench");
  vh::bench::requireBenchCache(root, buildTree);
  const QStringList findNotes = {root, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("("),
                                 QStringLiteral("-iname"), QStringLiteral("notes"), QStringLiteral("-o"),
                                 QStringLiteral("("), QStringLiteral("-iname"), QStringLiteral("*.pdf"),
                                 QStringLiteral("-iname"), QStringLiteral("*notes*"), QStringLiteral(")"),
                                 QStringLiteral(")"), QStringLiteral("-printf"), QString::fromLatin1(kPrintf)};
  const QStringList findAll = {root, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-iname"),
                               QStringLiteral("*"), QStringLiteral("-printf"), QString::fromLatin1(kPrintf)};
  const QStringList findPlain = {root, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-printf"),
                                 QStringLiteral("%s %T@ %p\n")};
  const QString self = QCoreApplication::applicationFilePath();
  vh::bench::WorkFolder out;
  std::map<QString, QString> outputs;
  vh::bench::Rounds r;
  auto side = [&](const QString &name, const QString &program, const QStringList &args) {
    const QString file = out.filePath(QString::number(outputs.size()));
    outputs[name] = file;
    r.add(name, [program, args, file] { vh::bench::runProcess(program, args, file); });
  };
  side(QStringLiteral("VH_Hunter notes / *.pdf"), self,
       {QStringLiteral("--search"), root, QStringLiteral("*.pdf"), QStringLiteral("notes")});
  side(QStringLiteral("find -iname notes, *.pdf"), QStringLiteral("find"), findNotes);
  side(QStringLiteral("VH_Hunter *.*"), self,
       {QStringLiteral("--search"), root, QStringLiteral("*.pdf"), QStringLiteral("*.*")});
  side(QStringLiteral("find -iname '*'"), QStringLiteral("find"), findAll);
  side(QStringLiteral("VH_Hunter notes / *.pdf sorted"), self,
       {QStringLiteral("--search-sorted"), root, QStringLiteral("*.pdf"), QStringLiteral("notes")});
  side(QStringLiteral("VH_Hunter *.* sorted"), self,
       {QStringLiteral("--search-sorted"), root, QStringLiteral("*.pdf"), QStringLiteral("*.*")});
  side(QStringLiteral("find -printf '%s %T@ %p'"), QStringLiteral("find"), findPlain);
  // One unmeasured round brings the tree into the page cache for all; each
  // measured run is still a process of its own.
  vh::bench::Rounds warm = r;
  warm.run(1);
  r.run(kRounds);
  std::printf("tree: %d files in %d folders, %s\n", kFiles, kTop + kTop * kMiddle + kTop * kMiddle * kBottom,
              qPrintable(root));
  for (const auto &[name, file] : outputs) std::printf("  %-30s rows %7lld\n", qPrintable(name), lineCount(file));
  if (lineCount(outputs[QStringLiteral("VH_Hunter notes / *.pdf")]) !=
          lineCount(outputs[QStringLiteral("find -iname notes, *.pdf")]) ||
      lineCount(outputs[QStringLiteral("VH_Hunter *.*")]) != lineCount(outputs[QStringLiteral("find -iname '*'")]) ||
      lineCount(outputs[QStringLiteral("VH_Hunter *.*")]) != lineCount(outputs[QStringLiteral("find -printf '%s %T@ %p'")]) ||
      lineCount(outputs[QStringLiteral("VH_Hunter *.* sorted")]) != lineCount(outputs[QStringLiteral("VH_Hunter *.*")]) ||
      lineCount(outputs[QStringLiteral("VH_Hunter notes / *.pdf sorted")]) !=
          lineCount(outputs[QStringLiteral("VH_Hunter notes / *.pdf")]))
    std::printf("warning: the programs found different numbers of files\n");
  r.printTimes();
  r.printRatio(QStringLiteral("VH_Hunter notes / *.pdf"), QStringLiteral("find -iname notes, *.pdf"));
  r.printRatio(QStringLiteral("VH_Hunter *.*"), QStringLiteral("find -iname '*'"));
  r.printRatio(QStringLiteral("VH_Hunter *.*"), QStringLiteral("find -printf '%s %T@ %p'"));
  r.printRatio(QStringLiteral("VH_Hunter notes / *.pdf sorted"), QStringLiteral("find -iname notes, *.pdf"));
  r.printRatio(QStringLiteral("VH_Hunter *.* sorted"), QStringLiteral("find -iname '*'"));
  std::printf("ratio hunter_notes_pdf_vs_find %.2f\n",
              r.ratio(QStringLiteral("VH_Hunter notes / *.pdf"), QStringLiteral("find -iname notes, *.pdf")));
  std::printf("ratio hunter_all_vs_find %.2f\n", r.ratio(QStringLiteral("VH_Hunter *.*"), QStringLiteral("find -iname '*'")));
  std::printf("ratio hunter_notes_pdf_sorted_vs_find %.2f\n",
              r.ratio(QStringLiteral("VH_Hunter notes / *.pdf sorted"), QStringLiteral("find -iname notes, *.pdf")));
  std::printf("ratio hunter_all_sorted_vs_find %.2f\n",
              r.ratio(QStringLiteral("VH_Hunter *.* sorted"), QStringLiteral("find -iname '*'")));
  std::printf("ratio hunter_all_vs_find_plain %.2f\n",
              r.ratio(QStringLiteral("VH_Hunter *.*"), QStringLiteral("find -printf '%s %T@ %p'")));
  return 0;
}
