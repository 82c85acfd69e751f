// The explorer's file list over a generated folder of 100,000 files (or
// --files N) named in Greek, Cyrillic, CJK, Arabic and emoji, beside
// `find -printf` listing the same facts of the same items (name, size,
// date and time) into a file.  Ours is the time from choosing the folder
// in the tree until the details list holds every item, sorted (the step
// away from the folder before it is not timed); `ls -l` is printed beside
// it for reference, its output written to a file as well.  Each round
// runs both, the rounds interleave them, and the ratio is the median of
// the ratios within the rounds (common/testing/bench_rounds.h).
// Usage: glyphatlas_bench [--rounds N] [--files N]

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "unicode_explorer/glyphatlas_window.h"

namespace {

// Answers every box, so the missing settings file stops nothing.
class SilentPrompts : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &r) override { return r.defaultCode(); }
  std::optional<QString> input(const vh::InputRequest &r) override { return r.defaultText; }
};

QString nameFor(int i) {
  static const QString stems[] = {QStringLiteral("Αρχείο_κειμένου"), QStringLiteral("Документ_отчёт"),
                                  QStringLiteral("文書ファイル"), QStringLiteral("ملف_نصي"),
                                  QStringLiteral("🌍🎉_notes")};
  static const QString endings[] = {QStringLiteral(".txt"), QStringLiteral(".md"), QStringLiteral(".pdf"),
                                    QStringLiteral(".png"), QString()};
  return QStringLiteral("%1 %2%3").arg(stems[i % 5]).arg(i * 7919 % 1000003).arg(endings[(i / 5) % 5]);
}

}  // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeers({{"ls", "coreutils"}, {"find", "findutils"}});
  int rounds = 5, files = 100000;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--rounds")) rounds = std::max(5, args[i + 1].toInt());
    if (args[i] == QLatin1String("--files")) files = std::max(1, args[i + 1].toInt());
  }
  SilentPrompts prompts;
  vh::setPromptInterceptor(&prompts);
  vh::bench::WorkFolder scratch;
  vh::setProgramFolderOverride(scratch.path());
  const QString folder = scratch.filePath(QStringLiteral("100k"));
  QDir().mkpath(folder);
  for (int i = 0; i < files; ++i) {
    QFile f(folder + QLatin1Char('/') + nameFor(i));
    if (!f.open(QIODevice::WriteOnly)) {
      std::fprintf(stderr, "could not make %s\n", qPrintable(f.fileName()));
      return 1;
    }
    f.write("x");
  }
  std::printf("%d files named in Greek, Cyrillic, CJK, Arabic and emoji\n", files);

  vh::Host host;
  vh::Host::install(&host);
  vh::glyphatlas::frmMain window;
  window.startUp(scratch.path());
  window.show();
  window.resize(1200, 800);
  QCoreApplication::processEvents();

  int listed = 0;
  vh::bench::Rounds r;
  const QString ours = QStringLiteral("GlyphAtlas details list"), find = QStringLiteral("find -printf"),
                ls = QStringLiteral("ls -l");
  const QString written = scratch.filePath(QStringLiteral("listing.txt"));
  r.add(
      ours,
      [&] {
        QEventLoop loop;
        QObject::connect(window.listModel(), &vh::glyphatlas::FolderListModel::listingFinished, &loop,
                         &QEventLoop::quit);
        window.ShowFolder(folder);
        if (window.listModel()->busy()) loop.exec();
        QCoreApplication::processEvents();  // the view takes the rows
        listed = window.listModel()->rowCount() - 1;
      },
      [&] {
        // Away first, so that choosing the folder lists it anew.
        window.ShowFolder(scratch.path());
        QEventLoop away;
        QObject::connect(window.listModel(), &vh::glyphatlas::FolderListModel::listingFinished, &away,
                         &QEventLoop::quit);
        if (window.listModel()->busy()) away.exec();
      });
  r.add(find, [&] {
    vh::bench::runProcess(QStringLiteral("find"),
                          {folder, QStringLiteral("-mindepth"), QStringLiteral("1"), QStringLiteral("-maxdepth"),
                           QStringLiteral("1"), QStringLiteral("-printf"), QStringLiteral("%f %s %TY-%Tm-%Td %TH:%TM\n")},
                          written);
  });
  r.add(ls, [&] { vh::bench::runProcess(QStringLiteral("ls"), {QStringLiteral("-l"), folder}, written); });
  r.run(rounds);
  std::printf("items listed: %d\n", listed);
  r.printTimes();
  r.printRatio(ours, find);
  r.printRatio(ours, ls);
  std::printf("ratio glyphatlas_bench %.2f\n", r.ratio(ours, find));
  window.close();
  vh::setPromptInterceptor(nullptr);
  vh::Host::install(nullptr);
  return listed == files ? 0 : 1;
}
