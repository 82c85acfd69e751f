// The directory information report (Ctrl+Shift+I) of VH_Shelver over a
// folder of 100,000 files listed in the main window, beside `ls -l`
// writing its long listing of the same folder to a file, and beside
// `find -printf` writing the report's own fields (name, size, ending, date
// and time) per file: the fair yardstick, as `ls -l` lists fields the
// report has no use for and leaves out the ending.  Every contestant
// runs once per round, the rounds interleave them, and the ratio is the
// median of the ratios within the rounds (common/testing/bench_rounds.h).
// Ours is the whole report as the window builds it: the rows' texts read
// from the list, the report's text, and the box taking it and drawing its
// first screen (the box lays out only the lines it shows).
// Goal: the report no slower than `ls -l`.
// Usage: dir_info_bench [--rounds N]

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <cstdio>

#include "common/core/directory_lister.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/line_text_view.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/dir_info_window.h"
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

  vh::shelver::ShelverSettings settings;
  settings.write(vh::shelver::ShelverSettings::defaultPath());
  vh::shelver::frmFileManager window;
  window.resize(1000, 700);
  window.startUp({folder}, {vh::shelver::ShelverSettings::defaultPath(), false});
  window.show();
  window.finishStart();
  window.dirList = folder;
  window.ListedFolder.clear();
  window.ListFolderFiles();
  window.dirListView->selectAll();
  std::printf("rows listed: %d\n", window.listModel->rowCount());

  vh::bench::Rounds r;
  const QString report = QStringLiteral("directory information report");
  const QString ls = QStringLiteral("ls -l");
  r.add(report, [&] {
    vh::shelver::frmDirectoryInfo w(window);
    w.resize(900, 600);
    w.BuildReport();
    if (w.RTFFileList->text().isEmpty()) std::printf("empty report\n");
    // The first screen as the window shows it.
    w.layout()->activate();
    (void)w.RTFFileList->grab();
  });
  // The report's parts apart: the rows' texts from the list, the text, the box.
  const QString rowsOnly = QStringLiteral("rows' texts through the model");
  const QString textOnly = QStringLiteral("report text");
  QList<vh::shelver::DirInfoRow> rows;
  r.add(rowsOnly, [&] {
    rows.clear();
    const vh::FileListModel &model = *window.listModel;
    for (int i = 0; i < model.rowCount(); ++i)
      rows.append({model.data(model.index(i, vh::ColName), Qt::DisplayRole).toString(), model.data(model.index(i, vh::ColSize), Qt::DisplayRole).toString(),
                   model.data(model.index(i, vh::ColType), Qt::DisplayRole).toString(),
                   model.data(model.index(i, vh::ColModified), Qt::DisplayRole).toString(), true});
  });
  r.add(textOnly, [&] {
    vh::shelver::DirInfoFacts facts;
    facts.now = QDateTime::currentDateTime();
    if (vh::shelver::directoryInfoReport(rows, facts).isEmpty()) std::printf("empty\n");
  });
  const QString boxOnly = QStringLiteral("report box taking the text");
  QString boxText;
  r.add(boxOnly, [&] {
    if (boxText.isEmpty()) {
      vh::shelver::DirInfoFacts facts;
      boxText = vh::shelver::directoryInfoReport(rows, facts);
    }
    vh::LineTextView box;
    box.setText(boxText);
  });
  const QString written = root.filePath(QStringLiteral("listing.txt"));
  r.add(ls, [&] { vh::bench::runProcess(QStringLiteral("ls"), {QStringLiteral("-l"), folder}, written); });
  const QString find = QStringLiteral("find -printf (the report's fields)");
  r.add(find, [&] {
    vh::bench::runProcess(QStringLiteral("find"),
                          {folder, QStringLiteral("-maxdepth"), QStringLiteral("1"), QStringLiteral("-type"),
                           QStringLiteral("f"), QStringLiteral("-printf"),
                           QStringLiteral("%f\t%s\t%f\t%Td/%Tm/%TY %TH:%TM\n")},
                          written);
  });
  r.run(rounds);
  r.printTimes();
  r.printRatio(report, ls);
  r.printRatio(report, find);
  std::printf("goal: report / ls -l <= 1\n");
  std::printf("ratio report/ls %.2f\n", r.ratio(report, ls));
  std::printf("ratio report/find %.2f\n", r.ratio(report, find));
  window.close();
  vh::setProgramFolderOverride(QString());
  return 0;
}
