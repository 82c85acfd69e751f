#include "common/format_dialogs/file_error.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/not_a_file.h"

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

namespace {

// Only a file (or a new one) takes the entries: a pipe under the name would
// hold the program's end until someone read it, and a device would swallow
// them as if kept.
bool openLogForAppending(QFile &log, const QString &path, QString *reason) {
  const auto refuse = [reason](const QString &why) {
    if (reason) *reason = why;
    return false;
  };
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) return refuse(notAFileReason(info));
#ifdef Q_OS_UNIX
  // Not waiting even for a pipe put there since the look above.
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                        0666);
  if (fd < 0) return refuse(errno == ENXIO ? notAFileReason() : QString::fromLocal8Bit(std::strerror(errno)));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse(notAFileReason());
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (log.open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
    return true;
  ::close(fd);
#else
  if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return true;
#endif
  return refuse(log.errorString());
}

}  // namespace

bool AppendFileErrorLog(const QString &logPath, QString *reason) {
  Host &host = Host::current();
  QString text = host.value(QStringLiteral("FileErrorLog")).toString();
  if (text.isEmpty()) return true;
  if (!text.endsWith(QLatin1Char('\n'))) text += QStringLiteral("\r\n");
  const QByteArray bytes = (QStringLiteral("\r\n") + text).toLocal8Bit();
  QFile log(logPath);
  if (!openLogForAppending(log, logPath, reason)) return false;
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
