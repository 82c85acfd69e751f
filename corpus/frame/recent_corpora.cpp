#include "corpus/frame/recent_corpora.h"

#include <QDir>

#include "common/platform/system/list_file.h"
#include "common/platform/system/suite_paths.h"
#include "corpus/frame/corpus_messages.h"

namespace vh::corpus {

QString RecentCorpora::defaultPath() { return QDir(programFolder()).filePath(QStringLiteral("Varnholt.rec")); }

void RecentCorpora::read(const QString &path) {
  ListFileOptions options;
  options.maxLines = kRecentMax;
  entries_ = readListFile(path, options).lines;
}

QStringList RecentCorpora::entriesFromBytes(const QByteArray &bytes) {
  ListFileOptions options;
  options.maxLines = kRecentMax;
  return splitListLines(bytes, options);
}

bool RecentCorpora::write(const QString &path) const {
  QStringList lines;
  for (const QString &e : entries_)
    if (!e.isEmpty()) lines << e;
  QString error;
  if (writeListFile(path, lines, &error)) return true;
  reportSaveDeleteFailure(path, false, error);
  return false;
}

QString RecentCorpora::entryText(const QString &path, const QDateTime &when) {
  return path + QStringLiteral(" | ") + when.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral("   ") +
         when.toString(QStringLiteral("hh:mm"));
}

QString RecentCorpora::pathOfEntry(const QString &entry) {
  const qsizetype bar = entry.lastIndexOf(QLatin1Char('|'));
  return (bar < 0 ? entry : entry.left(bar)).trimmed();
}

void RecentCorpora::add(const QString &path, const QDateTime &when) {
  if (path.isEmpty() || path.left(8).compare(QLatin1String("Untitled"), Qt::CaseInsensitive) == 0) return;
  const QString line = entryText(path, when);
  for (QString &e : entries_) {
    // The whole path must match: one path that is part of another listed
    // path must not take that entry's place.
    if (pathOfEntry(e).compare(path, Qt::CaseInsensitive) == 0) {
      e = line;
      return;
    }
  }
  entries_.prepend(line);
  while (entries_.size() > kRecentMax) entries_.removeLast();
}

}  // namespace vh::corpus
