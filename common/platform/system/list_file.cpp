#include "common/platform/system/list_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {

// Applies the options to one line; false when the line is left out.
bool keepLine(const QString &line, const ListFileOptions &options) {
  if (options.dropEmptyLines && line.isEmpty()) return false;
  if (options.skipComments && !options.commentIndicator.isEmpty() && line.startsWith(options.commentIndicator))
    return false;
  return true;
}

}  // namespace

QStringList splitListLines(const QByteArray &bytes, const ListFileOptions &options) {
  QStringList lines;
  forEachListLine(bytes, [&](QByteArrayView raw) {
    if (options.maxLines > 0 && lines.size() >= options.maxLines) return false;
    const QString line = decodeFileLine(raw.toByteArray());
    if (keepLine(line, options)) lines.append(line);
    return true;
  });
  return lines;
}

ListFileStatus readListFileBytes(const QString &path, QByteArray *bytes, QString *error) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) return ListFileStatus::Missing;
  QFile f(path);
  if (info.isDir()) {
    *error = QStringLiteral("It is a folder.");
    return ListFileStatus::ReadError;
  }
  if (!f.open(QIODevice::ReadOnly)) {
    *error = f.errorString();
    return ListFileStatus::ReadError;
  }
  *bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    *error = f.errorString();
    return ListFileStatus::ReadError;
  }
  return ListFileStatus::Ok;
}

ListFileContents readListFile(const QString &path, const ListFileOptions &options) {
  ListFileContents result;
  QByteArray bytes;
  result.status = readListFileBytes(path, &bytes, &result.error);
  if (result.ok()) result.lines = splitListLines(bytes, options);
  return result;
}

QByteArray joinListLines(const QStringList &lines) {
  QByteArray out;
  for (const QString &line : lines) {
    out.append(encodeFileLine(line));
    out.append("\r\n");
  }
  return out;
}

bool writeListFile(const QString &path, const QStringList &lines, QString *error) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].contains(QLatin1Char('\r')) || lines[i].contains(QLatin1Char('\n'))) {
      if (error) *error = QStringLiteral("Line %1 holds a line break.").arg(i + 1);
      return false;
    }
  }
  return writeWholeFile(path, joinListLines(lines), error);
}

bool isListFileBytes(const QByteArray &bytes) { return !bytes.contains('\0'); }

QString notAProgramListText(const QString &path) {
  return QStringLiteral("This file is not a list of programs and cannot be read:\r\n\r\n") +
         QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\nIt is left as it is.");
}

QString listEntryProblem(const QString &entry) {
  if (entry.startsWith(QLatin1Char(';')))
    return QStringLiteral("An entry cannot begin with \";\": the list file would read it as a comment.");
  if (entry.contains(QLatin1Char('\r')) || entry.contains(QLatin1Char('\n')))
    return QStringLiteral("An entry cannot hold a line break: the list file would read it as two lines.");
  return QString();
}

}  // namespace vh
