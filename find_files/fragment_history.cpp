#include "find_files/fragment_history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"

namespace vh::hunter {

QString fragmentHistoryPath() { return QDir(programFolder()).filePath(QStringLiteral("VH_Hunter-List.lst")); }

QStringList readFragmentHistory(const QString &path) {
  QFile file(path);
  if (path.isEmpty() || !file.exists()) return {};
  // A history that could not be read is kept from the exit's write, which
  // would put this run's few fragments in place of the user's.  A pipe or
  // a device there is no history: opened, a pipe would hold the start-up
  // until something wrote into it.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    withholdListFile(path);
    return {};
  }
  QByteArray bytes = file.read(kHistoryReadBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    withholdListFile(path);
    return {};
  }
  const bool cutShort = bytes.size() > kHistoryReadBytes;
  bytes.truncate(kHistoryReadBytes);
  // A history an editor saved as UTF-16 or UTF-32 is read by its
  // characters; byte by byte its zero bytes would go and the rest be
  // written back at the exit as garbage.  Cut short inside its characters,
  // or undecodable, it is left as it is.
  if (startsWithWideMark(bytes)) {
    QByteArray text;
    if (cutShort || wideFileAsUtf8(bytes, &text) != WideFileForm::Converted) {
      withholdListFile(path);
      return {};
    }
    bytes = text;
  }
  bytes.replace('\0', QByteArray());
  ListFileOptions options;
  options.dropEmptyLines = true;
  QStringList entries;
  for (const QString &entry : splitListLines(bytes, options)) {
    entries << entry;
    if (entries.size() == kHistoryCutAt) {
      entries.erase(entries.begin() + kHistoryKept, entries.end());
      return entries;
    }
  }
  // The rest of a larger file was not read: written back, it would be lost.
  if (cutShort) withholdListFile(path);
  return entries;
}

bool writeFragmentHistory(const QString &path, const QStringList &entries, QString *error) {
  QStringList lines;
  lines.reserve(entries.size());
  for (QString entry : entries) {
    entry.remove(QLatin1Char('\r'));
    entry.remove(QLatin1Char('\n'));
    lines << entry;
  }
  return writeListFile(path, lines, error);
}

std::optional<QString> completionFor(const QStringList &entries, const QString &typed) {
  if (typed.isEmpty()) return std::nullopt;
  for (const QString &entry : entries)
    if (entry.startsWith(typed, Qt::CaseInsensitive)) return entry;
  return std::nullopt;
}

QString SpacesToUnderscores(const QString &text) {
  QString out = text;
  out.replace(QLatin1Char(' '), QLatin1Char('_'));
  return out;
}

}  // namespace vh::hunter
