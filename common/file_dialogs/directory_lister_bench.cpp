// Times a listing of a folder of 20,000 files, with and without individual
// type icons: the folder read, the rows filled into the file list, and the
// dialog's whole listing with its Stop button and progress (offscreen).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdio>

#include "common/core/host.h"
#include "common/file_dialogs/directory_lister.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/system/drives.h"

namespace {

constexpr int kFiles = 20000;

void report(const char *what, QElapsedTimer &timer) {
  std::printf("%-52s %8.1f ms\n", what, double(timer.nsecsElapsed()) / 1e6);
  std::fflush(stdout);
  timer.restart();
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir root;
  const QString folder = root.path() + "/many";
  QDir().mkpath(folder);
  static const char *const endings[] = {".txt", ".rtf", ".pdf", ".docx", ".lst", ".jpg", ".html", ".zip"};
  for (int i = 0; i < kFiles; ++i) {
    QFile f(folder + QString("/file%1%2").arg(i, 5, 10, QChar('0')).arg(QLatin1String(endings[i % 8])));
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(i % 997, 'x'));
  }
  std::printf("%d files\n", kFiles);

  QElapsedTimer t;
  for (bool icons : {false, true}) {
    t.start();
    vh::ListingResult r = vh::listFolder({folder, "*.*", icons}, [](int, int) { return true; });
    report(icons ? "read folder, individual icons" : "read folder", t);
    vh::FileListModel model;
    model.setIndividualIcons(icons);
    model.setRows(std::move(r.rows));
    report("fill the list model", t);
    model.sortBy({vh::ColSize, false});
    report("sort by size", t);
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
  return 0;
}
