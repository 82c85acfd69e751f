#include "file_manager/core/access_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/launcher.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/positional_settings.h"

namespace vh::shelver {

QString accessLogEntry(const QString &path, const QDateTime &when) {
  return path + kAccessLogSeparator + when.toString(QStringLiteral("yyyy.MM.dd HH.mm"));
}

QString accessLogPath(const QString &entry) {
  const qsizetype at = entry.indexOf(kAccessLogSeparator);
  return at < 0 ? QString() : entry.left(at);
}

void AccessLog::parse(const QByteArray &bytes) {
  entries.clear();
  for (QByteArray line : bytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty()) continue;
    entries << decodeFileLine(line);
  }
  count = int(entries.size());
}

bool AccessLog::record(const QString &path, const QDateTime &when, bool onlyUpdateTicked) {
  if (!onlyUpdateTicked || count < 0 || path.isEmpty()) return false;
  if (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))) return false;
  const QString entry = accessLogEntry(path, when);
  for (QString &e : entries) {
    if (accessLogPath(e) != path) continue;
    e = entry;
    return true;
  }
  entries << entry;
  count = int(entries.size());
  return true;
}

QByteArray AccessLog::serialize() const {
  QByteArray bytes;
  for (const QString &e : entries) {
    const QString t = e.trimmed();
    if (t.isEmpty()) continue;
    bytes += encodeFileLine(t);
    bytes += "\r\n";
  }
  return bytes;
}

QString locateAccessLog(const QString &setting) {
  if (setting.isEmpty()) return {};
  QString path = setting;
  if (QFileInfo::exists(nativeListPath(path))) return path;
  // "C:\Drive_G\Logs\a.txt" stands for "G:\Logs\a.txt".
  if (path.mid(1).startsWith(QStringLiteral(":\\Drive_"), Qt::CaseInsensitive) && path.size() > 10)
    path = path.mid(9, 1) + QLatin1Char(':') + path.mid(10);
  if (QFileInfo::exists(nativeListPath(path))) return path;
  if (path.size() > 2 && path.at(1) == QLatin1Char(':')) {
    const QString found = FindDriveLetterForPath(QStringLiteral(":\\Drive_") + path.left(1) + path.mid(2));
    if (QFileInfo::exists(nativeListPath(found))) return found;
  }
  return path;
}

bool ReadAccessLog(AccessLog &log, QString &setting, bool starting) {
  const QString path = locateAccessLog(setting);
  setting = path;
  const QString native = nativeListPath(path);
  if (path.isEmpty() || !QFileInfo(native).isFile()) {
    if (!starting)
      msgBox(cannotLocateText(path), mb::OkOnly | mb::Critical, QStringLiteral("Log of files previously accessed"));
    return false;
  }
  QFile file(native);
  if (!file.open(QIODevice::ReadOnly)) return false;
  log.parse(file.readAll());
  return true;
}

bool SaveAccessLog(const AccessLog &log, const QString &setting) {
  if (setting.isEmpty()) return false;
  const QString native = nativeListPath(setting);
  QString reason;
  if (writeWholeFile(native, log.serialize(), &reason)) return true;
  ReportFileError(native, false, reason);
  return false;
}

}  // namespace vh::shelver
