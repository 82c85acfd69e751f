#include "common/file_dialogs/web_history.h"

#include <QFile>
#include <QFileInfo>

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

QList<WebHistoryEntry> parseWebHistory(const QByteArray &bytes) {
  const QStringList lines = splitListLines(bytes);
  QList<WebHistoryEntry> out;
  for (qsizetype i = 0; i < lines.size(); i += 3) {
    WebHistoryEntry e;
    e.address = lines[i];
    if (i + 1 < lines.size()) e.lastAccessed = lines[i + 1];
    if (i + 2 < lines.size()) e.comment = lines[i + 2];
    out << e;
  }
  return out;
}

WebHistoryRead readWebHistory(const QString &path, QList<WebHistoryEntry> &entries, QString *error) {
  entries.clear();
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) return WebHistoryRead::Missing;
  if (info.size() > kWebHistoryMaxBytes) return WebHistoryRead::TooLarge;
  QByteArray bytes;
  QString reason;
  // A zero byte makes it some other file (UTF-16 text, a picture): read as
  // lines it gives garbage entries, which the first note or retrieval
  // would write back over it.
  if (readListBytes(path, &bytes, &reason,
                    QStringLiteral("The file is not a list of web page addresses: it is left as it is.")) !=
      ListFileStatus::Ok) {
    if (error) *error = reason;
    return WebHistoryRead::Unreadable;
  }
  entries = parseWebHistory(bytes);
  return WebHistoryRead::Read;
}

QString webHistoryLine(const QString &text) {
  QString line = text;
  for (QChar &c : line)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
  return line;
}

QByteArray serializeWebHistory(const QList<WebHistoryEntry> &entries) {
  QStringList lines;
  for (const WebHistoryEntry &e : entries) {
    if (e.address == kDeletedHistoryEntry) continue;
    lines << webHistoryLine(e.address) << webHistoryLine(e.lastAccessed) << webHistoryLine(e.comment);
  }
  return joinListLines(lines);
}

bool writeWebHistory(const QString &path, const QList<WebHistoryEntry> &entries, QString *error) {
  return writeWholeFile(path, serializeWebHistory(entries), error);
}

}  // namespace vh
