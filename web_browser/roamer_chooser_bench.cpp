// The browser's file chooser filling its list from a folder of 100,000
// files (or --files N) with types, sizes and dates, sorted by size,
// beside `find DIR -maxdepth 1 -type f -printf '%s %t %f\n' | sort -n`
// writing the same facts (size, date, name), sorted by size, to a file:
// one status call a file on both sides.  `ls -l --sort=size` (written to a
// file too) is printed beside them for reference only: it also reads two
// extended attributes of every file, which the chooser does not.  Every
// contestant runs once per round, the rounds interleave them, and the
// ratio is the median of the ratios within the rounds
// (common/testing/bench_rounds.h).
// Usage: roamer_chooser_bench [--rounds N] [--files N]
// Goal: ratio chooser_listing at most 1.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>

#include "common/core/directory_lister.h"
#include "common/core/host.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "web_browser/roamer_chooser.h"

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeers({{"sh", "dash"}, {"find", "findutils"}, {"sort", "coreutils"}, {"ls", "coreutils"}});
  vh::Host host;
  vh::Host::install(&host);
  int rounds = 5;
  int files = 100000;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args.at(i) == QLatin1String("--rounds")) rounds = std::max(5, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--files")) files = std::max(1001, args.at(i + 1).toInt());
  }
  vh::bench::WorkFolder root;
  const QString folder = root.path() + "/many";
  QDir().mkpath(folder);
  static const char *const endings[] = {".htm", ".html", ".txt", ".pdf", ".jpg", ".png", ".lst", ".zip"};
  for (int i = 0; i < files; ++i) {
    QFile f(folder + QString("/page%1%2").arg(i, 6, 10, QChar('0')).arg(QLatin1String(endings[i % 8])));
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray((i * 7919) % 4093, 'x'));
  }
  std::printf("%d files in %s\n", files, qPrintable(folder));

  struct Quiet : vh::PromptInterceptor {
    int message(const vh::MessageRequest &) override { return vh::mb::Ok; }
    std::optional<QString> input(const vh::InputRequest &) override { return std::nullopt; }
  } quiet;
  vh::setPromptInterceptor(&quiet);
  vh::Drive c;
  c.letter = 'C';
  c.root = root.path();
  vh::setDriveTableOverride({c});
  vh::roamer::installRoamerChooser();
  host.setValue(QStringLiteral("ChooserKind"), vh::roamer::chooserkind::Open);
  host.FileDialogPattern = "*.*";
  host.setValue(QStringLiteral("FileDialogStartFolder"), folder);
  vh::frmMyGetFile dialog;
  dialog.show();
  dialog.GoToFolder(folder);
  dialog.listModel->sortBy({vh::ColSize, false});
  std::printf("rows listed: %d\n", dialog.listModel->rowCount());

  vh::bench::Rounds r;
  const QString ours = QStringLiteral("chooser_listing");
  const QString find = QStringLiteral("find -printf '%s %t %f\\n' | sort -n");
  const QString ls = QStringLiteral("ls -l --sort=size");
  const QString written = root.filePath(QStringLiteral("listing.txt"));
  r.add(ours, [&] {
    dialog.clearLastListedPath();
    dialog.ListFiles();
  });
  r.add(find, [&] {
    vh::bench::runProcess(QStringLiteral("sh"),
                          {QStringLiteral("-c"),
                           QStringLiteral("find \"$1\" -maxdepth 1 -type f -printf '%s %t %f\\n' | sort -n"),
                           QStringLiteral("sh"), folder},
                          written);
  });
  r.add(ls, [&] {
    vh::bench::runProcess(QStringLiteral("ls"), {QStringLiteral("-l"), QStringLiteral("--sort=size"), folder}, written);
  });
  r.run(rounds);
  r.printTimes();
  r.printRatio(ours, find);
  r.printRatio(ours, ls);
  std::printf("ratio chooser_listing %.2f\n", r.ratio(ours, find));
  vh::setPromptInterceptor(nullptr);
  vh::Host::install(nullptr);
  return 0;
}
