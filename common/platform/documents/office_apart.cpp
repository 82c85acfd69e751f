#include "common/platform/documents/office_apart.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>

namespace vh {

namespace {
const QString kProfile = QStringLiteral("profile"), kTemporary = QStringLiteral("tmp");
}

OfficeApart::OfficeApart() {
  if (folder_.isValid()) QDir(folder_.path()).mkpath(kTemporary);
}

QStringList OfficeApart::arguments() const {
  return {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder_.filePath(kProfile)).toString(),
          QStringLiteral("--headless"), QStringLiteral("--norestore")};
}

void OfficeApart::apply(QProcess &process) const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("TMPDIR"), folder_.filePath(kTemporary));
  process.setProcessEnvironment(environment);
}

bool OfficeApart::prepare(const QString &program, QString *error) {
  QProcess setUp;
  setUp.setProcessChannelMode(QProcess::MergedChannels);
  apply(setUp);
  setUp.start(program, arguments() << QStringLiteral("--terminate_after_init"));
  const bool done = setUp.waitForStarted(30000) && setUp.waitForFinished(120000);
  if (!done) {
    setUp.kill();
    setUp.waitForFinished(5000);
  }
  if (done && setUp.exitStatus() == QProcess::NormalExit && setUp.exitCode() == 0) return true;
  if (error) {
    *error = QString::fromLocal8Bit(setUp.readAll()).trimmed();
    if (error->isEmpty()) *error = setUp.errorString();
  }
  return false;
}

}  // namespace vh
