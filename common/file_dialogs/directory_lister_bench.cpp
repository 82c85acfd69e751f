// The file list of the file dialog over a folder of 20,000 files (or
// --files N; 100,000 for the directory lister's goal), beside
// `find -printf` writing the same facts of the same files (name, size,
// date) to a file, which the ratios are taken against; `ls -l` (its long
// listing written to a file too) and Qt's QDir::entryInfoList reading size
// and date are printed beside them for reference.  Every contestant runs
// once per round, the rounds interleave them,
// and each ratio is the median of the ratios within the rounds (see
// common/testing/bench_rounds.h).  Ours is the listing (folder read, rows
// made, sorted by name) and the rows handed to the list's model, which
// sorts them as the list shows them; then, once, the dialog's whole
// listing with its Stop button and progress (offscreen).  The tree file
// picker as VH_Cabinet's directory lister lists the same folder into its
// window (names, sizes, dates; type icons off, then on), and how soon its
// Stop ends a long listing is measured.
// Usage: directory_lister_bench [--rounds N] [--files N]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/core/directory_lister.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"

namespace {


void report(const char *what, QElapsedTimer &timer) {
  std::printf("%-52s %8.1f ms\n", what, double(timer.nsecsElapsed()) / 1e6);
  std::fflush(stdout);
  timer.restart();
}


}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeers({{"ls", "coreutils"}, {"find", "findutils"}});
  int rounds = 7;
  int kFiles = 20000;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args.at(i) == QLatin1String("--rounds")) rounds = std::max(5, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--files")) kFiles = std::max(1001, args.at(i + 1).toInt());
  }

  vh::bench::WorkFolder root;
  const QString folder = root.path() + "/many";
  QDir().mkpath(folder);
  static const char *const endings[] = {".txt", ".rtf", ".pdf", ".docx", ".lst", ".jpg", ".html", ".zip"};
  for (int i = 0; i < kFiles; ++i) {
    QFile f(folder + QString("/file%1%2").arg(i, 5, 10, QChar('0')).arg(QLatin1String(endings[i % 8])));
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(i % 997, 'x'));
  }
  std::printf("%d files in %s\n", kFiles, qPrintable(folder));

  QElapsedTimer t;
  t.start();
  vh::ListingResult first = vh::listFolder({folder, "*.*", false}, [](int, int) { return true; });
  report("read folder (cold caches of our own)", t);
  std::printf("rows listed: %lld\n", static_cast<long long>(first.rows.size()));

  // The directory lister's window on the folder, once without and once
  // with the type icons of the desktop.
  vh::Host::current().keepValue("PickerFolder", folder);
  vh::Host::current().setValue("PickerPattern", "*.*");
  auto listerOptions = [](bool icons) {
    vh::TreePickerOptions o;
    o.directoryLister = true;
    o.individualIcons = icons;
    return o;
  };
  vh::frmGetFileFromTree plainLister(nullptr, listerOptions(false));
  vh::frmGetFileFromTree iconLister(nullptr, listerOptions(true));
  report("two lister windows opened and listed", t);

  vh::bench::Rounds r;
  const QString ours = QStringLiteral("listing into the list model");
  const QString ls = QStringLiteral("ls -l");
  const QString find = QStringLiteral("find -printf");
  const QString qdir = QStringLiteral("QDir::entryInfoList");
  // The corpus program's file interface shows every fact of every file:
  // size, type name, date and the icon of its type.
  const QString full = QStringLiteral("full list: sizes, types, dates, icons");
  r.add(ours, [&] {
    vh::ListingResult listed = vh::listFolder({folder, "*.*", false}, [](int, int) { return true; });
    vh::FileListModel model;
    model.setRows(std::move(listed.rows));
  });
  const QString lister = QStringLiteral("directory lister window, no icons");
  const QString listerIcons = QStringLiteral("directory lister window, type icons");
  r.add(lister, [&] { plainLister.ReadFolderAnew(); });
  r.add(listerIcons, [&] { iconLister.ReadFolderAnew(); });
  r.add(full, [&] {
    vh::ListingResult listed = vh::listFolder({folder, "*.*", true}, [](int, int) { return true; });
    vh::FileListModel model;
    model.setIndividualIcons(true);
    model.setRows(std::move(listed.rows));
    qint64 seen = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
      for (int col = 0; col < model.columnCount(); ++col)
        seen += model.data(model.index(row, col), Qt::DisplayRole).toString().size();
      seen += model.data(model.index(row, 0), Qt::DecorationRole).isValid() ? 1 : 0;
    }
    if (seen < 0) std::printf("?");
  });
  const QString written = root.filePath(QStringLiteral("listing.txt"));
  r.add(ls, [&] { vh::bench::runProcess(QStringLiteral("ls"), {QStringLiteral("-l"), folder}, written); });
  r.add(find, [&] {
    vh::bench::runProcess(QStringLiteral("find"),
                          {folder, QStringLiteral("-maxdepth"), QStringLiteral("1"), QStringLiteral("-type"),
                           QStringLiteral("f"), QStringLiteral("-printf"), QStringLiteral("%f %s %t\\n")},
                          written);
  });
  r.add(qdir, [&] {
    qint64 total = 0;
    for (const QFileInfo &fi : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
      total += fi.size() + fi.lastModified().time().minute();
    if (total < 0) std::printf("?");
  });
  r.run(rounds);
  r.printTimes();
  r.printRatio(ours, ls);
  r.printRatio(full, ls);
  r.printRatio(ours, find);
  r.printRatio(ours, qdir);
  r.printRatio(lister, ls);
  r.printRatio(listerIcons, ls);
  r.printRatio(full, find);
  r.printRatio(lister, find);
  r.printRatio(listerIcons, find);

  // Stop: pressed a little into a long listing, the listing ends within
  // the time measured here.
  {
    QElapsedTimer sinceStop;
    int passes = 0;
    QTimer stopper;
    stopper.setInterval(0);
    QObject::connect(&stopper, &QTimer::timeout, [&] {
      if (!plainLister.isListing() || ++passes != 3) return;
      sinceStop.start();
      plainLister.cmdEscape->click();
    });
    stopper.start();
    // The lister names the files read; the bench answers for the user.
    struct Quiet : vh::PromptInterceptor {
      int message(const vh::MessageRequest &) override { return vh::mb::Ok; }
      std::optional<QString> input(const vh::InputRequest &) override { return std::nullopt; }
    } quiet;
    vh::setPromptInterceptor(&quiet);
    plainLister.ReadFolderAnew();
    stopper.stop();
    vh::setPromptInterceptor(nullptr);
    std::printf("lister: Stop answered in %.2f ms (%d rows read)\n", double(sinceStop.nsecsElapsed()) / 1e6,
                plainLister.listedCount());
  }

  for (bool icons : {false, true}) {
    t.start();
    vh::ListingResult listed = vh::listFolder({folder, "*.*", icons}, [](int, int) { return true; });
    report(icons ? "read folder, individual icons" : "read folder", t);
    vh::FileListModel model;
    model.setIndividualIcons(icons);
    model.setRows(std::move(listed.rows));
    report("fill the list model", t);
    model.sortBy({vh::ColSize, false});
    report("sort by size", t);
    model.sortBy({vh::ColModified, false});
    report("sort by date", t);
  }

  vh::Drive c;
  c.letter = 'C';
  c.root = root.path();
  vh::setDriveTableOverride({c});
  vh::Host::current().FileDialogPattern = "*.*";
  vh::Host::current().TargetFolder = folder;
  vh::Host::current().FileDialogSaveMode = 3;
  t.start();
  vh::frmMyGetFile dialog;
  dialog.show();  // the first activation lists the folder with Stop and progress
  report("dialog: open and list (Stop, progress, no icons)", t);
  std::printf("rows listed: %d\n", dialog.listModel->rowCount());
  dialog.clearLastListedPath();
  dialog.ListFiles();
  report("dialog: list again", t);
  dialog.ColumnClick(vh::ColSize);
  report("dialog: header click on Size", t);
  dialog.close();
  std::printf("goal: each listing / find -printf <= 1.0; Stop within 100 ms\n");
  std::printf("ratio listing/find %.2f\n", r.ratio(ours, find));
  std::printf("ratio lister/find %.2f\n", r.ratio(lister, find));
  std::printf("ratio lister-icons/find %.2f\n", r.ratio(listerIcons, find));
  std::printf("ratio fulllist/find %.2f\n", r.ratio(full, find));
  return 0;
}
