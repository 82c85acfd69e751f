// Expanding a folder of 20,000 subfolders (half of them with a subfolder
// of their own, --folders N for another count) in the folder tree of the
// file windows: the names, the desktop's icons and the expand buttons,
// beside `find DIR -mindepth 1 -maxdepth 2 -type d`, which reads the same
// two levels (its names written to /dev/null).  Ours is timed from making
// the drive tree until the folder's nodes are made; the tree of the round
// before is taken away untimed.  Every contestant runs once per round, the
// rounds interleave them, and `ratio folder_tree_expand` is the median of
// the ratios within the rounds (common/testing/bench_rounds.h).  Goal: at
// most 1.0.
// Usage: folder_tree_bench [--rounds N] [--folders N]

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <memory>

#include "common/core/folder_tree.h"
#include "common/platform/system/drives.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeer("find", "findutils");
  int rounds = 7;
  int folders = 20000;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args.at(i) == QLatin1String("--rounds")) rounds = std::max(5, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--folders")) folders = std::max(100, args.at(i + 1).toInt());
  }

  vh::bench::WorkFolder root;
  const QString many = root.path() + "/many";
  QDir().mkpath(many);
  for (int i = 0; i < folders; ++i) {
    const QString sub = many + QString("/folder%1").arg(i, 5, 10, QChar('0'));
    QDir().mkdir(sub);
    if (i % 2 == 0) QDir().mkdir(sub + "/inner");
  }
  std::printf("%d folders (half with a subfolder) in %s\n", folders, qPrintable(many));

  vh::Drive drive;
  drive.letter = 'C';
  drive.root = root.path();
  drive.type = vh::DriveType::Fixed;
  vh::setDriveTableOverride({drive});

  long long shown = 0;
  vh::bench::Rounds r;
  const QString ours = QStringLiteral("folder tree: expand with icons and buttons");
  const QString find = QStringLiteral("find -mindepth 1 -maxdepth 2 -type d");
  // The tree of the round before goes before the round, untimed: the
  // user waits for the expansion, not for a closed window's nodes to go.
  std::unique_ptr<vh::FolderTree> tree;
  r.add(ours, [&] {
    tree = std::make_unique<vh::FolderTree>();
    tree->FillDriveTree();
    QTreeWidgetItem *top = tree->topLevelItem(0);
    top->setExpanded(true);
    QTreeWidgetItem *node = nullptr;
    for (int c = 0; c < top->childCount() && !node; ++c)
      if (vh::FolderTree::keyOf(top->child(c)).endsWith(QLatin1String("/many"))) node = top->child(c);
    if (!node) return;
    node->setExpanded(true);
    shown = node->childCount();
  }, [&] { tree.reset(); });
  r.add(find, [&] {
    vh::bench::runQuietly(QStringLiteral("find"), {many, QStringLiteral("-mindepth"), QStringLiteral("1"), QStringLiteral("-maxdepth"),
                                        QStringLiteral("2"), QStringLiteral("-type"), QStringLiteral("d")});
  });
  r.run(rounds);
  std::printf("nodes shown: %lld\n", shown);
  r.printTimes();
  r.printRatio(ours, find);
  std::printf("ratio folder_tree_expand %.2f\n", r.ratio(ours, find));
  tree.reset();
  vh::setDriveTableOverride({});
  return 0;
}
