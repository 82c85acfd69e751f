// VH_Shelver's file list over a folder of 100,000 files, beside
// `find -maxdepth 1 -printf` writing the same facts (name, size, date and
// time) of the same files to a file, and `ls -l` for reference, its long
// listing written to a file as well.  Every contestant runs once
// per round, the rounds interleave them, and each ratio is the median of
// the ratios within the rounds (common/testing/bench_rounds.h).  Ours is
// measured twice: the listing's parts (folder read, rows in the model, a
// sort by Size and one by Modified), and the main window's own listing with
// its Stop button and progress bar (offscreen), which yields to the window
// on a time budget.
// Usage: shelver_bench [--rounds N]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "common/core/host.h"
#include "common/core/directory_lister.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_window.h"

namespace {

constexpr int kFiles = 100000;

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeers({{"ls", "coreutils"}, {"find", "findutils"}});
  int rounds = 5;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i)
    if (args.at(i) == QLatin1String("--rounds")) rounds = std::max(5, args.at(i + 1).toInt());

  vh::bench::WorkFolder root;
  vh::setProgramFolderOverride(root.path());
  const QString folder = root.path() + "/many";
  QDir().mkpath(folder);
  static const char *const endings[] = {".txt", ".rtf", ".pdf", ".docx", ".lst", ".jpg", ".html", ".zip"};
  for (int i = 0; i < kFiles; ++i) {
    QFile f(folder + QString("/file%1%2").arg(i, 6, 10, QChar('0')).arg(QLatin1String(endings[i % 8])));
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(i % 997, 'x'));
  }
  std::printf("%d files in %s\n", kFiles, qPrintable(folder));

  // A settings file, so the start asks nothing.
  vh::shelver::ShelverSettings settings;
  settings.write(vh::shelver::ShelverSettings::defaultPath());
  vh::shelver::frmFileManager window;
  window.resize(1000, 700);
  window.startUp({root.path()}, {vh::shelver::ShelverSettings::defaultPath(), false});
  window.show();
  window.finishStart();
  window.dirList = folder;

  vh::bench::Rounds r;
  const QString parts = QStringLiteral("read, model rows, sort by Size and Modified");
  const QString windowListing = QStringLiteral("the window's listing (Stop, progress)");
  const QString ls = QStringLiteral("ls -l");
  const QString find = QStringLiteral("find -printf");
  r.add(parts, [&] {
    vh::ListingResult listed = vh::listFolder({folder, "*.*", false}, [](int, int) { return true; });
    vh::FileListModel model;
    model.setRows(std::move(listed.rows));
    model.sortBy({vh::ColSize, false});
    model.sortBy({vh::ColModified, false});
  });
  r.add(windowListing, [&] {
    window.dirList = folder;
    window.ListedFolder.clear();
    window.ListFolderFiles();
    if (window.listModel->rowCount() != kFiles) std::printf("rows: %d\n", window.listModel->rowCount());
  });
  const QString written = root.filePath(QStringLiteral("listing.txt"));
  r.add(ls, [&] { vh::bench::runProcess(QStringLiteral("ls"), {QStringLiteral("-l"), folder}, written); });
  r.add(find, [&] {
    vh::bench::runProcess(QStringLiteral("find"),
                          {folder, QStringLiteral("-mindepth"), QStringLiteral("1"), QStringLiteral("-maxdepth"),
                           QStringLiteral("1"), QStringLiteral("-printf"), QStringLiteral("%f %s %TY-%Tm-%Td %TH:%TM\\n")},
                          written);
  });
  r.run(rounds);
  r.printTimes();
  r.printRatio(parts, ls);
  r.printRatio(parts, find);
  r.printRatio(windowListing, ls);
  r.printRatio(windowListing, find);
  std::printf("goal: the window's listing / find -printf <= 1\n");
  std::printf("ratio window/find %.2f\n", r.ratio(windowListing, find));
  window.close();
  vh::setProgramFolderOverride(QString());
  return 0;
}
