// VH_Scribe's tree picker listing a folder of 20,000 files by name, with
// the pattern "*.*" beside `ls -1` (every name, sorted) and with
// "*.rtf;*.doc;*.docx" beside `find -maxdepth 1` keeping the names of the
// same three kinds (-printf '%f\n'); the peers write their names to a file.
// Neither side reads a file's size or dates.  Ours is one listing of the
// folder a run, as choosing the folder in the tree gives.  Every contestant
// runs once per round, the rounds interleave them, and each ratio is the
// median of the ratios within the rounds.
// Usage: tree_picker_bench [--rounds N]

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalBlocker>
#include <cstdio>

#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace {

constexpr int kFiles = 20000;

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeers({{"ls", "coreutils"}, {"find", "findutils"}});
  int rounds = 7;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i)
    if (args.at(i) == QLatin1String("--rounds")) rounds = std::max(5, args.at(i + 1).toInt());

  vh::bench::WorkFolder root;
  const QString folder = root.path() + "/many";
  QDir().mkpath(folder);
  static const char *const endings[] = {".txt", ".rtf", ".pdf", ".docx", ".lst", ".doc", ".html", ".zip"};
  for (int i = 0; i < kFiles; ++i) {
    QFile f(folder + QString("/file%1%2").arg(i, 5, 10, QChar('0')).arg(QLatin1String(endings[i % 8])));
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(i % 97, 'x'));
  }
  std::printf("%d files in %s\n", kFiles, qPrintable(folder));

  vh::Host::current().setValue(QStringLiteral("PickerFilePath"), QString(folder + QStringLiteral("/x")));
  vh::frmGetFileFromTree picker(nullptr, vh::scribe::scribePickerOptions());
  int listed = 0;
  // One listing a run, as the user's choice of the folder makes: the
  // pattern box lists the folder anew itself when its text changes, so the
  // pattern is put in quietly first (else a run would list twice).
  const auto listWith = [&](const QString &pattern) {
    {
      const QSignalBlocker quiet(picker.txtSearchSpec);
      picker.txtSearchSpec->setEditText(pattern);
    }
    picker.ListFolder(folder);
    listed = int(picker.listedNames().size());
  };
  listWith(QStringLiteral("*.*"));
  std::printf("listed with *.*: %d\n", listed);
  listWith(QStringLiteral("*.rtf;*.doc;*.docx"));
  std::printf("listed with *.rtf;*.doc;*.docx: %d\n", listed);

  vh::bench::Rounds r;
  const QString all = QStringLiteral("picker *.*");
  const QString word = QStringLiteral("picker *.rtf;*.doc;*.docx");
  const QString ls = QStringLiteral("ls -1");
  const QString find = QStringLiteral("find -iname *.rtf, *.doc, *.docx");
  const QString names = root.filePath(QStringLiteral("names"));
  r.add(all, [&] { listWith(QStringLiteral("*.*")); });
  r.add(word, [&] { listWith(QStringLiteral("*.rtf;*.doc;*.docx")); });
  r.add(ls, [&] { vh::bench::runProcess(QStringLiteral("ls"), {QStringLiteral("-1"), folder}, names); });
  r.add(find, [&] {
    vh::bench::runProcess(QStringLiteral("find"),
                          {folder, QStringLiteral("-maxdepth"), QStringLiteral("1"), QStringLiteral("-type"),
                           QStringLiteral("f"), QStringLiteral("("), QStringLiteral("-iname"), QStringLiteral("*.rtf"),
                           QStringLiteral("-o"), QStringLiteral("-iname"), QStringLiteral("*.doc"), QStringLiteral("-o"),
                           QStringLiteral("-iname"), QStringLiteral("*.docx"), QStringLiteral(")"),
                           QStringLiteral("-printf"), QStringLiteral("%f\n")},
                          names);
  });
  // Ours apart: the folder walk that finds and sorts the names, without
  // the list.
  const QString walk = QStringLiteral("folder walk only *.*");
  r.add(walk, [&] { listed = int(vh::listMatchingFiles(folder, QStringLiteral("*.*")).size()); });
  r.run(rounds);
  r.printTimes();
  r.printRatio(all, ls);
  r.printRatio(word, find);
  std::printf("ratio tree_picker_all_files_vs_ls %.2f\n", r.ratio(all, ls));
  std::printf("ratio tree_picker_word_files_vs_find %.2f\n", r.ratio(word, find));
  return 0;
}
