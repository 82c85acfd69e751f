// VH_Hunter's tools on the found files beside their usual peers, on the
// tree of the search benchmark (200,000 files in 4,420 folders), 5 rounds
// interleaved, every side a process of its own:
//   - the list saved as a CSV file (200,000 rows, every field between
//     double quotes, comma-separated) beside a python3 csv writer with
//     QUOTE_ALL; both start from the same rows file (name, folder, size and
//     date, tab-separated) and write the same bytes;
//   - that CSV file opened (read back into rows) beside a python3 csv
//     reader that keeps the rows in a list;
//   - "*.*" in the folder search (every folder of the tree) beside
//     find -type d, both on one thread, as VH_Hunter's search window reads
//     it; its processor time beside find's is printed too
//     (hunter_folder_search_vs_find-cpu).
//   - copy: the 2,000 finds "Notes on ... .pdf" of the first folders, from
//     many folders into one, through the copy window's run (whole copies
//     with their times kept), beside cp --preserve=timestamps with the same
//     files; before each side's copy, outside the timing, the copy that
//     side made before is removed and the disk synced (neither pays for
//     the other's write-back), and each side still empties its target.
// Our sides are this program started again, built on VH_Hunter's library
// and loading at its start what VH_Hunter loads.
// Goal: ratio <= 1.0 for each.  Usage: hunter_tools_bench [folder]; needs
// python3, find, cp and sh.

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "common/file_dialogs/copy_move.h"
#include "common/file_dialogs/folder_search_window.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "find_files/found_files_model.h"
#include "find_files/bench_tree.h"
#include "find_files/hunter_csv.h"

namespace {

using namespace vh::hunter;

constexpr int kRounds = 5;
constexpr int kCopiedFinds = 2000;

CsvFormat quotedCommas() {
  CsvFormat f;
  f.quote = QStringLiteral("\"");
  f.separator = QLatin1Char(',');
  return f;
}

// The rows of every file of the tree, as the list shows them.
bool writeRowsFile(const QString &root, const QString &rowsFile) {
  if (QFileInfo::exists(rowsFile)) return true;
  QByteArray out;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    if (info.fileName() == QLatin1String("complete")) continue;
    out += info.fileName().toUtf8() + '\t' + info.absolutePath().toUtf8() + "/\t" +
           groupedSize(info.size()).toUtf8() + '\t' + rowDateText(info.lastModified().toSecsSinceEpoch()).toUtf8() +
           '\n';
  }
  QFile f(rowsFile);
  return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

QList<ListRow> readRowsFile(const QString &rowsFile) {
  QFile f(rowsFile);
  QList<ListRow> rows;
  if (!f.open(QIODevice::ReadOnly)) return rows;
  const QByteArray all = f.readAll();
  for (const QByteArray &line : all.split('\n')) {
    if (line.isEmpty()) continue;
    const QList<QByteArray> p = line.split('\t');
    if (p.size() != 4) continue;
    rows.push_back({QString::fromUtf8(p[0]), QString::fromUtf8(p[1]), QString::fromUtf8(p[2]), QString::fromUtf8(p[3])});
  }
  return rows;
}

// The finds a search for "notes" with the template "*.pdf" lists, the
// first 2,000 by path.
QStringList notesFinds(const QString &root) {
  QStringList paths;
  QDirIterator it(root, {QStringLiteral("Notes on *.pdf")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) paths << it.next();
  std::sort(paths.begin(), paths.end());
  return paths.mid(0, kCopiedFinds);
}

// Our copy side: the run of the copy window on files of many folders.
int copy(const QString &listFile, const QString &target) {
  // Emptied as the peer's rm -rf empties its target.
  if (!vh::bench::removeTree(target) || !QDir().mkpath(target)) return 1;
  QFile list(listFile);
  if (!list.open(QIODevice::ReadOnly)) return 1;
  const QStringList paths = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  vh::CopyMoveJob job;
  job.mode = 1;
  job.targetFolder = target;
  const QStorageInfo drive(target);
  job.totalSpace = drive.bytesTotal();
  job.freeSpace = drive.bytesAvailable();
  const vh::CopyMoveOutcome out = vh::runCopyMoveOfPaths(job, paths, {});
  std::printf("%d copied\n", out.written);
  return out.written == int(paths.size()) ? 0 : 1;
}

// The sides of this program, run as processes of their own.
int ownSide(const QByteArray &mode, const QString &a, const QString &b) {
  if (mode == "--save-csv") {
    QString error;
    return saveCsvFile(b, readRowsFile(a), quotedCommas(), &error) ? 0 : 1;
  }
  if (mode == "--open-csv") {
    QList<ListRow> rows;
    QString error;
    if (!openCsvFile(a, quotedCommas(), &rows, &error)) return 1;
    std::printf("%lld\n", static_cast<long long>(rows.size()));
    return 0;
  }
  if (mode == "--copy") return copy(a, b);
  if (mode == "--folders") {
    const QStringList finds = vh::findFolders(a, b);
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly)) return 1;
    QByteArray buffer;
    for (const QString &f : finds) buffer += QFile::encodeName(f) + '\n';
    out.write(buffer);
    return 0;
  }
  return 2;
}

const char kPythonWriter[] =
    "import csv,sys\n"
    "rows=[l.rstrip('\\n').split('\\t') for l in open(sys.argv[1],encoding='utf-8')]\n"
    "with open(sys.argv[2],'w',newline='',encoding='cp1252',errors='replace') as f:\n"
    "  csv.writer(f,quoting=csv.QUOTE_ALL,lineterminator='\\r\\n').writerows(rows)\n";
const char kPythonReader[] =
    "import csv,sys\n"
    "with open(sys.argv[1],newline='',encoding='cp1252',errors='replace') as f:\n"
    "  rows=[r for r in csv.reader(f) if r]\n"
    "print(len(rows))\n";

qint64 fileSize(const QString &path) { return QFileInfo(path).size(); }

}  // namespace

int main(int argc, char **argv) {
  if (argc == 4 && QByteArray(argv[1]).startsWith("--"))
    return ownSide(QByteArray(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  QCoreApplication app(argc, argv);
  // The peers first: the tree takes minutes to make the first time.
  for (const auto &[peer, package] : {std::pair{"python3", "python3"}, std::pair{"find", "findutils"},
                                      std::pair{"cp", "coreutils"}, std::pair{"sh", "dash"}})
    vh::bench::requirePeer(peer, package);
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/vh_hunter_bench");
  vh::bench::requireBenchCache(root, vh::hunter::bench::buildTree);
  vh::bench::WorkFolder work;
  const QString rowsFile = work.filePath(QStringLiteral("rows.tsv"));
  if (!writeRowsFile(root, rowsFile)) return 1;
  const QString ours = work.filePath(QStringLiteral("ours.csv")), theirs = work.filePath(QStringLiteral("theirs.csv"));
  const QString writer = work.filePath(QStringLiteral("writer.py")), reader = work.filePath(QStringLiteral("reader.py"));
  QFile w(writer), r(reader);
  if (!w.open(QIODevice::WriteOnly) || !r.open(QIODevice::WriteOnly)) return 1;
  w.write(kPythonWriter);
  r.write(kPythonReader);
  w.close();
  r.close();
  const QString self = QCoreApplication::applicationFilePath();
  const QString python = QStringLiteral("python3");

  vh::bench::Rounds rounds;
  const auto side = [&](const QString &name, const QString &program, const QStringList &args,
                        const QString &output = QStringLiteral("/dev/null"), const QString &copyTarget = QString()) {
    vh::bench::addProcessSide(rounds, name, program, args, output, copyTarget);
  };
  side(QStringLiteral("VH_Hunter CSV save"), self, {QStringLiteral("--save-csv"), rowsFile, ours});
  side(QStringLiteral("python3 csv writer"), python, {writer, rowsFile, theirs});
  side(QStringLiteral("VH_Hunter CSV open"), self, {QStringLiteral("--open-csv"), ours, QStringLiteral("-")});
  side(QStringLiteral("python3 csv reader"), python, {reader, ours});
  const QString ourFolders = work.filePath(QStringLiteral("folders.ours")),
                findFolders = work.filePath(QStringLiteral("folders.find"));
  side(QStringLiteral("VH_Hunter folders *.*"), self, {QStringLiteral("--folders"), root, QStringLiteral("*.*")},
       ourFolders);
  side(QStringLiteral("find -type d"), QStringLiteral("find"), {root, QStringLiteral("-type"), QStringLiteral("d")},
       findFolders);

  // --- The copy of found files ---
  const QStringList finds = notesFinds(root);
  if (finds.size() != kCopiedFinds) {
    std::fprintf(stderr, "the tree holds %d finds, not %d\n", int(finds.size()), kCopiedFinds);
    return 2;
  }
  const QString listFile = work.filePath(QStringLiteral("finds.lst"));
  {
    QFile list(listFile);
    if (!list.open(QIODevice::WriteOnly)) return 2;
    list.write(finds.join(QLatin1Char('\n')).toUtf8());
  }
  // The copies go beside the tree, never into it, in a fresh folder of
  // their own, never one of that name already there.
  const vh::bench::WorkFolder tools(root + QStringLiteral("_tools-XXXXXX"));
  vh::bench::requireWorkFolder(tools);
  const QString ourTarget = tools.filePath(QStringLiteral("target_ours")), cpTarget = tools.filePath(QStringLiteral("target_cp"));
  side(QStringLiteral("VH_Hunter copy of 2,000 finds"), self, {QStringLiteral("--copy"), listFile, ourTarget},
       QStringLiteral("/dev/null"), ourTarget);
  // Each path an argument of its own; the target is $0.
  side(QStringLiteral("cp --preserve=timestamps"), QStringLiteral("sh"),
       QStringList{QStringLiteral("-c"),
                   QStringLiteral("rm -rf \"$0\" && mkdir -p \"$0\" && cp --preserve=timestamps \"$@\" \"$0\""), cpTarget} +
           finds,
       QStringLiteral("/dev/null"), cpTarget);

  vh::bench::Rounds warm = rounds;
  warm.run(1);
  rounds.run(kRounds);
  std::printf("tree: %d files in %d folders, %s\n", vh::hunter::bench::kFiles, vh::hunter::bench::kTreeFolders,
              qPrintable(root));
  std::printf("  CSV files: ours %lld bytes, python's %lld bytes%s\n", fileSize(ours), fileSize(theirs),
              fileSize(ours) == fileSize(theirs) ? "" : " (they differ)");
  const auto lines = [](const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') : -1;
  };
  std::printf("  folders: ours %lld, find %lld\n", static_cast<long long>(lines(ourFolders)),
              static_cast<long long>(lines(findFolders)));
  rounds.printTimes();
  const struct {
    const char *key, *ours, *peer;
  } pairs[] = {{"hunter_csv_save_vs_python", "VH_Hunter CSV save", "python3 csv writer"},
               {"hunter_csv_open_vs_python", "VH_Hunter CSV open", "python3 csv reader"},
               {"hunter_folder_search_vs_find", "VH_Hunter folders *.*", "find -type d"},
               {"copy_vs_cp_preserve", "VH_Hunter copy of 2,000 finds", "cp --preserve=timestamps"}};
  for (const auto &p : pairs) {
    rounds.printRatio(QString::fromLatin1(p.ours), QString::fromLatin1(p.peer));
    std::printf("ratio %s %.2f\n", p.key, rounds.ratio(QString::fromLatin1(p.ours), QString::fromLatin1(p.peer)));
  }
  std::printf("ratio hunter_folder_search_vs_find-cpu %.2f\n",
              rounds.cpuRatio(QStringLiteral("VH_Hunter folders *.*"), QStringLiteral("find -type d")));
  return 0;
}
