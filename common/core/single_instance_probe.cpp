// A minimal single-copy editor for the tests of the single running copy.
//   single_instance_probe <title> <log file> [command line...]
// It appends what happens to it to the log file, one line each:
// "READY" when it runs with its window shown, "ACTIVATED" when brought to
// the front, "OPEN <path>" for a file handed to it, "MESSAGE <text>" for a
// message box, "END <outcome>" when it ends at start-up.

#include <QApplication>
#include <QFile>
#include <QWidget>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"

namespace {

QString g_log;

void log(const QString &line) {
  QFile f(g_log);
  if (f.open(QIODevice::Append)) f.write((line + u'\n').toUtf8());
}

class ProbeHost : public vh::Host {
 public:
  void bringToFront() override {
    log(QStringLiteral("ACTIVATED"));
    Host::bringToFront();
  }
};

class LoggingPrompts : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &request) override {
    log(QStringLiteral("MESSAGE ") + request.text);
    return request.defaultCode();
  }
  std::optional<QString> input(const vh::InputRequest &) override { return std::nullopt; }
};

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) return 2;
  const QString title = args[1];
  g_log = args[2];

  LoggingPrompts prompts;
  vh::setPromptInterceptor(&prompts);
  ProbeHost host;
  vh::Host::install(&host);
  vh::setProgramIdentity(title, QString());
  host.setOpenFileHandler([](const QString &path) {
    log(QStringLiteral("OPEN ") + path);
    return true;
  });

  vh::SingleInstanceOptions options;
  options.handsOverFiles = true;
  const vh::StartOutcome outcome = vh::startSingleInstance(title, args.mid(3), options);
  if (!vh::shouldStart(outcome)) {
    log(QStringLiteral("END %1").arg(int(outcome)));
    return outcome == vh::StartOutcome::HandOverFailed ? 1 : 0;
  }

  QWidget window;
  window.setWindowTitle(title + QStringLiteral(" - probe"));
  host.setMainWindow(&window);
  window.show();
  log(QStringLiteral("READY"));
  return app.exec();
}
