// The explorer's file list over a generated folder of 100,000 files (or
// --files N) named in Greek, Cyrillic, CJK, Arabic and emoji, beside
// `ls -l` on the same folder.  Ours is the time from choosing the folder
// in the tree until the details list holds every item, sorted; the peer's
// is `ls -l` writing its sorted long listing (thrown away).  Each round
// runs both, the rounds interleave them, and the ratio is the median of
// the ratios within the rounds (common/testing/bench_rounds.h).
// Usage: glyphatlas_bench [--rounds N] [--files N]

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/bench_rounds.h"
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
  int rounds = 5, files = 100000;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--rounds")) rounds = std::max(5, args[i + 1].toInt());
    if (args[i] == QLatin1String("--files")) files = std::max(1, args[i + 1].toInt());
  }
  SilentPrompts prompts;
  vh::setPromptInterceptor(&prompts);
  QTemporaryDir scratch;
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
  r.add(QStringLiteral("GlyphAtlas details list"), [&] {
    // Away first (not timed), so that choosing the folder lists it anew.
    window.ShowFolder(scratch.path());
    QEventLoop away;
    QObject::connect(window.listModel(), &vh::glyphatlas::FolderListModel::listingFinished, &away, &QEventLoop::quit);
    if (window.listModel()->busy()) away.exec();
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QObject::connect(window.listModel(), &vh::glyphatlas::FolderListModel::listingFinished, &loop, &QEventLoop::quit);
    window.ShowFolder(folder);
    if (window.listModel()->busy()) loop.exec();
    QCoreApplication::processEvents();  // the view takes the rows
    listed = window.listModel()->rowCount() - 1;
  });
  r.add(QStringLiteral("ls -l"), [&] {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("ls"), {QStringLiteral("-l"), folder});
    p.waitForFinished(120000);
  });
  r.run(rounds);
  std::printf("items listed: %d\n", listed);
  r.printTimes();
  r.printRatio(QStringLiteral("GlyphAtlas details list"), QStringLiteral("ls -l"));
  std::printf("ratio glyphatlas_bench %.2f\n", r.ratio(QStringLiteral("GlyphAtlas details list"), QStringLiteral("ls -l")));
  window.close();
  vh::setPromptInterceptor(nullptr);
  vh::Host::install(nullptr);
  return listed == files ? 0 : 1;
}
