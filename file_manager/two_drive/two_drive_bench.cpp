// VH_Shelver's two-drive display and branch windows beside the system's
// own tools, in interleaved rounds (each round starting one side further
// on); each ratio is the median of the ratios within the rounds.
//
// Branch scan: "Files in tree branch" lists a tree of 100,000 files
// (--files N) through its own window's scan, rows shown as it goes,
// beside `find -type f` over the same tree.  Goal: no slower than find.
//
// The rounds of the copy between the panes (beside cp) and of a tile page
// (beside ImageMagick's convert -thumbnail) belong in the section marked
// below.
// Usage: two_drive_bench [--rounds N] [--files N]

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "common/testing/bench_rounds.h"
#include "common/testing/bench_text_tree.h"
#include "common/testing/environment_override.h"
#include "file_manager/two_drive/branch_files_window.h"

namespace {
int argument(const QStringList &args, const char *name, int fallback) {
  const qsizetype i = args.indexOf(QString::fromLatin1(name));
  return i >= 0 && i + 1 < args.size() ? std::max(1, args.at(i + 1).toInt()) : fallback;
}
}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const int rounds = std::max(5, argument(args, "--rounds", 5));
  const int files = argument(args, "--files", 100000);

  QTemporaryDir root;
  vh::test::EnvironmentOverride environment;
  environment.set("XDG_DATA_HOME", (root.path() + "/home").toUtf8());
  vh::bench::Rounds bench;

  // --- Branch scan ---
  const QString branch = root.path() + "/branch";
  // Small files: the scan's work is the walk and the rows, not the bytes.
  vh::bench::writeTextTree(branch, files, std::max(1, files / 10000));
  std::printf("branch scan: %d files below %s\n", files, qPrintable(branch));
  qint64 listed = 0;
  std::unique_ptr<vh::shelver::frmBranchFiles> window;
  // The window opens before the timing; F8's scan is timed.
  bench.add(
      QStringLiteral("branch files scan"),
      [&] {
        window->ScanBranch();
        listed = window->model->rowCount();
      },
      [&] {
        vh::shelver::BranchFilesServices services;
        services.topFolder = branch + "/Corpus";
        window.reset();
        window = std::make_unique<vh::shelver::frmBranchFiles>(services);
      });
  bench.add(QStringLiteral("find -type f"),
            [&] { vh::bench::runQuietly(QStringLiteral("find"), {branch + "/Corpus", "-type", "f"}); });

  // --- Copy between the panes and the tile page: their rounds go here ---

  bench.run(rounds);
  window.reset();
  bench.printTimes();
  if (listed != files) std::printf("branch scan listed %lld of %d files\n", listed, files);
  bench.printRatio(QStringLiteral("branch files scan"), QStringLiteral("find -type f"));
  std::printf("goal: branch scan at most 1.00\n");
  std::printf("ratio branch-scan/find %.2f\n", bench.ratio(QStringLiteral("branch files scan"), QStringLiteral("find -type f")));
  return 0;
}
