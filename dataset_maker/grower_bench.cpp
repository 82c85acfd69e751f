// The dataset maker against its peers on a generated branch of 2,500
// folders over six levels holding 50,000 files, 40,000 of them *.txt:
// (a) the branch dataset made with the template "*.txt": the walk, the
// dataset text and its writing, whole or not at all (a temporary file in
// the same folder, synced, then renamed over the dataset), beside find
// listing the same folders and files into a file written the same way:
// `find <root> ( -type d -o -type f -name '*.txt' ) > tmp && sync tmp &&
// mv tmp <list>` (one line per folder and file, the dataset's items),
// warm cache;
// (b) the dataset opened into the item list against python3 reading it
// into nodes.  Each side runs at least five times, interleaved.
// GROWER_BENCH_PARTS=1 prints the times of the parts of (a) and (b) first.
//
//   ./vh bench grower_bench [RUNS]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "dataset_maker/branch_walk.h"
#include "dataset_maker/dataset_items.h"
#include "dataset_maker/grower_window.h"

using namespace vh::grower;

namespace {

// Folders per level below the root: 2,500 in all.
constexpr int kLevels[] = {5, 15, 60, 240, 700, 1480};

QStringList makeTree(const QString &root) {
  QStringList previous{root}, all;
  for (int count : kLevels) {
    QStringList level;
    for (int i = 0; i < count; ++i) {
      const QString f = previous[i % previous.size()] + QStringLiteral("/d%1").arg(i);
      QDir().mkpath(f);
      level << f;
    }
    all += level;
    previous = level;
  }
  const QByteArray text("A short text of the corpus.\r\n");
  for (const QString &f : all)
    for (int i = 0; i < 20; ++i) {
      QFile file(f + QStringLiteral("/text%1.%2").arg(i).arg(i < 16 ? "txt" : "rtf"));
      if (file.open(QIODevice::WriteOnly)) file.write(text);
    }
  return all;
}

QByteArray runPeer(const QString &program, const QStringList &args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(-1);
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
    std::exit(2);
  }
  return p.readAllStandardOutput();
}

// Debian's interpreter itself: a version manager's shim in front of it
// would add its own start-up to every run.
QString python3() {
  return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStringLiteral("python3");
}

const char kPythonReader[] =
    "import sys\n"
    "lines = open(sys.argv[1], 'rb').read().decode('cp1252').split('\\r\\n')\n"
    "data = [l for l in lines if not l.startswith(';')]\n"
    "body = [l for l in data[11:] if l]\n"
    "nodes = [(len(body[i]) - len(body[i].lstrip(' ')), body[i], body[i+1], body[i+2]) for i in range(0, len(body) - 2, 3)]\n"
    "print(len(nodes))\n";

}  // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? qMax(5, std::atoi(argv[1])) : 7;
  vh::bench::requirePeers({{"sh", "dash"}, {"find", "findutils"}, {"sync", "coreutils"}, {"mv", "coreutils"}});
  if (python3() == QLatin1String("python3")) vh::bench::requirePeer("python3", "python3");
  vh::bench::WorkFolder tmp;
  const QString root = tmp.filePath(QStringLiteral("branch"));
  const QString out = tmp.filePath(QStringLiteral("branch.vhx"));
  std::printf("making %d folders with 50,000 files ...\n", int(makeTree(root).size()));
  const QString script = tmp.filePath(QStringLiteral("read.py"));
  {
    QFile f(script);
    f.open(QIODevice::WriteOnly);
    f.write(kPythonReader);
  }
  // Warm the cache and check both sides agree.
  QString error;
  if (!WriteBranchDataset(root, QStringLiteral("*.txt"), out, &error)) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(out), qPrintable(error));
    return 1;
  }
  const QString list = tmp.filePath(QStringLiteral("branch.list"));
  // The list is written whole or not at all, as the dataset is.
  const QStringList findArgs = {QStringLiteral("-c"),
                                QStringLiteral("find \"$1\" \\( -type d -o -type f -name '*.txt' \\) > \"$2.tmp\" && "
                                               "sync \"$2.tmp\" && mv \"$2.tmp\" \"$2\""),
                                QStringLiteral("sh"), root, list};
  runPeer(QStringLiteral("sh"), findArgs);
  QFile listed(list);
  listed.open(QIODevice::ReadOnly);
  const int found = int(listed.readAll().count('\n'));
  QFile written(out);
  written.open(QIODevice::ReadOnly);
  const LoadedDataset loaded = ReadDatasetBytes(written.readAll());
  int files = 0;
  for (const DatasetItem &i : loaded.items)
    if (i.file1 != QLatin1String(kPlaceholder)) ++files;
  const int pyNodes = runPeer(python3(), {script, out}).trimmed().toInt();
  std::printf("find: %d folders and files; dataset: %d files in %d items; python3: %d nodes\n", found, files,
              int(loaded.items.size()), pyNodes);
  if (found != loaded.items.size() || pyNodes != loaded.items.size()) {
    std::fprintf(stderr, "the sides disagree\n");
    return 1;
  }

  if (qEnvironmentVariableIsSet("GROWER_BENCH_PARTS")) {
    for (int i = 0; i < 3; ++i) {
      QElapsedTimer t;
      t.start();
      const BranchCollection c = CollectBranchFolders(root, QStringLiteral("*.txt"));
      const qint64 walk = t.nsecsElapsed();
      const QByteArray bytes = vh::branchDataset(root, c.folders, tmp.path());
      const qint64 text = t.nsecsElapsed();
      vh::writeDatasetFile(out, bytes);
      const qint64 all = t.nsecsElapsed();
      QFile f(out);
      f.open(QIODevice::ReadOnly);
      const QByteArray read = f.readAll();
      const qint64 readDone = t.nsecsElapsed();
      LoadedDataset d = ReadDatasetBytes(read);
      const qint64 parsed = t.nsecsElapsed();
      ItemListModel model;
      model.setItems(d.items);
      const qint64 listed = t.nsecsElapsed();
      std::printf("walk %.1f  dataset text %.1f  write %.1f ms; read %.1f  parse %.1f  item list %.1f ms\n",
                  walk / 1e6, (text - walk) / 1e6, (all - text) / 1e6, (readDone - all) / 1e6,
                  (parsed - readDone) / 1e6, (listed - parsed) / 1e6);
    }
  }
  vh::bench::Rounds make;
  make.add(QStringLiteral("branch dataset"), [&] { WriteBranchDataset(root, QStringLiteral("*.txt"), out); });
  make.add(QStringLiteral("find, listed into a file"), [&] { runPeer(QStringLiteral("sh"), findArgs); });
  make.run(runs);
  make.printTimes();
  make.printRatio(QStringLiteral("branch dataset"), QStringLiteral("find, listed into a file"));

  vh::bench::Rounds open;
  open.add(QStringLiteral("open into item list"), [&] {
    QFile f(out);
    f.open(QIODevice::ReadOnly);
    ItemListModel model;
    model.setItems(ReadDatasetBytes(f.readAll()).items);
  });
  open.add(QStringLiteral("python3"), [&] { runPeer(python3(), {script, out}); });
  open.run(runs);
  open.printTimes();
  open.printRatio(QStringLiteral("open into item list"), QStringLiteral("python3"));

  std::printf("ratio branch_dataset_vs_find %.3f\n", make.ratio(QStringLiteral("branch dataset"), QStringLiteral("find, listed into a file")));
  std::printf("ratio open_vs_python3 %.3f\n", open.ratio(QStringLiteral("open into item list"), QStringLiteral("python3")));
  return 0;
}
