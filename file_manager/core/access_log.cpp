#include "file_manager/core/access_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/launcher.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh::shelver {

QString accessLogTime(const QDateTime &when) { return when.toString(QStringLiteral("yyyy.MM.dd HH.mm")); }

QString accessLogEntry(const QString &path, const QDateTime &when) { return joinAccessLogEntry(path, accessLogTime(when)); }

AccessLogParts splitAccessLogEntry(const QString &entry) {
  const QString t = entry.trimmed();
  const qsizetype at = t.lastIndexOf(kAccessLogSeparator);
  if (at >= 0) return {t.left(at).trimmed(), t.mid(at + kAccessLogSeparator.size()).trimmed()};
  // The writer trims each entry, so a time whose path is empty comes back
  // as "| time".
  if (t.startsWith(QStringLiteral("| "))) return {QString(), t.mid(2).trimmed()};
  return {t, QString()};
}

QString joinAccessLogEntry(const QString &path, const QString &time) {
  return time.isEmpty() ? path : path + kAccessLogSeparator + time;
}

QString accessLogPath(const QString &entry) { return splitAccessLogEntry(entry).path; }

void AccessLog::parse(const QByteArray &bytes) {
  // A log an editor saved with lone CRs or lone LFs holds a file a line
  // all the same; split only at LF, its lines would run into one entry.
  ListFileOptions options;
  options.dropEmptyLines = true;
  entries = splitListLines(bytes, options);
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
  // A folder under the name is no log file there, as the start has it.
  if (path.isEmpty() || !QFileInfo::exists(native) || QFileInfo(native).isDir()) {
    if (!starting)
      msgBox(cannotLocateText(path), mb::OkOnly | mb::Critical, QStringLiteral("Log of files previously accessed"));
    return false;
  }
  // The list reader takes a log saved as UTF-16 or UTF-32 by its
  // characters and refuses a pipe, a device, a file holding zero
  // bytes and one too large to be a log; a log refused is withheld from
  // every list writer, so it is never written over.
  ListReadRules rules;
  rules.notAList = QStringLiteral("It holds zero bytes: it is no log of opened files and is left as it is.");
  rules.limit = kAccessLogMaxBytes + 1;
  rules.tooLarge = QStringLiteral("The file is larger than ") + QString::number(kAccessLogMaxBytes / (1024 * 1024)) +
                   QStringLiteral(" MB: it is no log of opened files and is left as it is.");
  QByteArray bytes;
  QString problem;
  if (readListBytes(native, &bytes, &problem, rules) == ListFileStatus::Ok) {
    log.parse(bytes);
    return true;
  }
  msgBox(QStringLiteral("Cannot read this file :") + QStringLiteral("\r\n\r\n") + native + QStringLiteral("\r\n\r\n") + problem,
         mb::OkOnly | mb::Exclamation, QStringLiteral("Log of files previously accessed"));
  return false;
}

bool SaveAccessLog(const AccessLog &log, const QString &setting) {
  if (setting.isEmpty()) return false;
  const QString native = nativeListPath(setting);
  QString reason;
  // A log that could not be read whole is left as it lies.
  if (writeListBytes(native, log.serialize(), &reason)) return true;
  ReportFileError(native, false, reason);
  return false;
}

}  // namespace vh::shelver
