#include "common/format_dialogs/file_error.h"

#include <QApplication>
#include <QFile>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"

namespace vh {

QString fileErrorText(const QString &path, bool deleting, const QString &reason) {
  const QString shown =
      path.trimmed().isEmpty() ? QStringLiteral("( no name specified or name is empty ! )") : path;
  const QString why = reason.isEmpty() ? QStringLiteral("(unknown)") : QLatin1Char('"') + reason + QLatin1Char('"');
  return joinLines({QStringLiteral("Cannot ") + (deleting ? QStringLiteral("delete") : QStringLiteral("save")) +
                        QStringLiteral(" this file :"),
                    QString(), shown, QString(), QStringLiteral("Possible reason :  ") + why});
}

namespace {

void showFileError(const QString &path, bool deleting, const QString &reason) {
  QApplication::beep();
  msgBox(fileErrorText(path, deleting, reason), mb::OkOnly | mb::Critical);
}

}  // namespace

void ReportFileError(const QString &path, bool deleting, const QString &reason) {
  Host &host = Host::current();
  if (host.setting(QStringLiteral("ShowFileErrors"), 1).toInt() != 1) {
    QString log = host.value(QStringLiteral("FileErrorLog")).toString();
    if (host.value(QStringLiteral("FileErrorLogText")).toBool())
      log += fileErrorText(path, deleting, reason) + QStringLiteral("\r\n");
    log += QStringLiteral("- - - - - - - - - - - -\r\n");
    host.setValue(QStringLiteral("FileErrorLog"), log);
    return;
  }
  showFileError(path, deleting, reason);
}

bool AppendFileErrorLog(const QString &logPath, QString *reason) {
  Host &host = Host::current();
  QString text = host.value(QStringLiteral("FileErrorLog")).toString();
  if (text.isEmpty()) return true;
  if (!text.endsWith(QLatin1Char('\n'))) text += QStringLiteral("\r\n");
  const QByteArray bytes = (QStringLiteral("\r\n") + text).toLocal8Bit();
  QFile log(logPath);
  if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
    if (reason) *reason = log.errorString();
    return false;
  }
  const qint64 before = log.size();
  const bool whole = log.write(bytes) == bytes.size() && log.flush();
  if (!whole) {
    if (reason) *reason = log.errorString();
    log.resize(before);  // no half entry stays behind
    return false;
  }
  host.setValue(QStringLiteral("FileErrorLog"), QString());
  return true;
}

void ReportFailedSave(const QString &path, const QString &reason) { showFileError(path, false, reason); }

}  // namespace vh
