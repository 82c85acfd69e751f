#include "file_deleter/deletion_list.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/vb_format.h"

namespace vh::eraser {
namespace {

// No file name of any file system is longer; a longer "line" is data.
constexpr qsizetype kLongestPath = 4096;

// The codes below blank that a text file holds; any other marks a binary
// file, which is no list.
bool marksBinaryFile(char16_t c) { return c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n' && c != u'\f'; }

QString digitsOnly(const QString &text) {
  QString out;
  for (QChar c : text)
    if (c != QLatin1Char(',') && c != QLatin1Char('.')) out += c;
  return out;
}

QString paddedSize(qint64 bytes) { return QStringLiteral("%1").arg(bytes, 9, 10, QLatin1Char('0')); }

// The info the list reader makes for an entry saved without one.
void computeInfoFromFile(Entry &e, const QList<Drive> &table) {
  const QString native = nativePathOf(e.path, table);
  e.found = isListableFile(native);
  if (!e.found) return;
  const QFileInfo info(native);
  e.info = QStringLiteral("Date: ") + dateTimeText(info.lastModified()) + QStringLiteral("; Size: ") +
           QString::number(info.size());
  e.date = formatDateTime(info.lastModified(), QStringLiteral("yyyy-mm-dd"));
  e.size = paddedSize(info.size());
}

}  // namespace

QString nativePathOf(const QString &listPath) {
  // The mounts are read only for a path that names a drive.
  return nativePathOf(listPath, hasWindowsDriveForm(listPath) ? driveTable() : QList<Drive>{});
}

QString nativePathOf(const QString &listPath, const QList<Drive> &table) {
  if (listPath.isEmpty() || listPath.size() > kLongestPath || listPath.contains(QChar(0))) return QString();
  if (listPath.startsWith(QLatin1Char('/'))) return listPath;
  if (hasWindowsDriveForm(listPath)) return mapWindowsPath(listPath, table);
  return QString();
}

bool isListableFile(const QString &nativePath) {
  if (nativePath.isEmpty() || !nativePath.startsWith(QLatin1Char('/'))) return false;
  const QFileInfo info(nativePath);
  if (info.fileName().startsWith(QLatin1Char('.'))) return false;
  if (info.isSymLink()) return !info.isDir();
  return info.isFile();
}

bool namesExistingFile(const QString &listPath) { return isListableFile(nativePathOf(listPath)); }

bool namesExistingFile(const QString &listPath, const QList<Drive> &table) {
  return isListableFile(nativePathOf(listPath, table));
}

QString dateTimeText(const QDateTime &when) { return formatDateTime(when, QStringLiteral("dd/mm/yyyy hh:mm:ss")); }

QString clipboardInfoText(const QString &nativePath) {
  if (!isListableFile(nativePath)) return QString();
  const QFileInfo info(nativePath);
  return QStringLiteral("Date: ") + dateTimeText(info.lastModified()) + QStringLiteral("; Size : ") +
         formatNumber(double(info.size()), QStringLiteral("###,###,###"));
}

QString dateColumnOf(const QString &info) {
  const qsizetype at = info.indexOf(QLatin1String("Date:"));
  if (at < 0) return QString();
  QString part = info.mid(at + 5);
  while (part.startsWith(QLatin1Char(' '))) part.remove(0, 1);
  const qsizetype blank = part.indexOf(QLatin1Char(' '));
  if (blank >= 0) part.truncate(blank);
  if (part.endsWith(QLatin1Char(';'))) part.chop(1);
  static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  if (iso.match(part).hasMatch()) return part;
  const QChar sep = part.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('.');
  const qsizetype first = part.indexOf(sep), last = part.lastIndexOf(sep);
  if (first <= 0 || last <= first) return QString();
  const QString day = part.left(first), month = part.mid(first + 1, last - first - 1), year = part.mid(last + 1, 4);
  static const QRegularExpression field(QStringLiteral("^\\d{1,2}$")), fourDigits(QStringLiteral("^\\d{4}$"));
  if (!field.match(day).hasMatch() || !field.match(month).hasMatch() || !fourDigits.match(year).hasMatch())
    return QString();
  return year + QLatin1Char('-') + month.rightJustified(2, QLatin1Char('0')) + QLatin1Char('-') +
         day.rightJustified(2, QLatin1Char('0'));
}

QString sizeColumnOf(const QString &info) {
  const qsizetype colon = info.lastIndexOf(QLatin1Char(':'));
  if (colon < 0) return QString();
  const QString digits = digitsOnly(info.mid(colon + 2)).trimmed();
  static const QRegularExpression number(QStringLiteral("^\\d{1,18}$"));
  if (!number.match(digits).hasMatch()) return QString();
  return paddedSize(digits.toLongLong());
}

qint64 sizeColumnValue(const QString &size) {
  bool ok = false;
  const qint64 v = size.toLongLong(&ok);
  return ok ? v : -1;
}

Entry entryFromDisk(const QString &path) {
  Entry e;
  e.path = path;
  const QString native = nativePathOf(path);
  e.found = isListableFile(native);
  e.info = clipboardInfoText(native);
  e.date = dateColumnOf(e.info);
  e.size = sizeColumnOf(e.info);
  return e;
}

bool looksLikeListFile(const QByteArray &bytes) {
  QByteArrayView text(bytes);
  if (text.endsWith('\x1a')) text.chop(1);
  for (const char c : text)
    if (marksBinaryFile(static_cast<unsigned char>(c))) return false;
  return true;
}

QList<Entry> parseListFile(const QByteArray &bytes) {
  ListFileOptions options;
  options.skipComments = true;
  options.dropEmptyLines = true;
  const QStringList lines = splitListLines(bytes, options);
  // Read once: a list of Windows-form names maps every one through it.
  const QList<Drive> table = driveTable();
  QList<Entry> entries;
  bool infoState = false;
  for (const QString &line : lines) {
    // A line of blanks names no file.
    if (line.trimmed().isEmpty()) continue;
    if (infoState) {
      infoState = false;
      if (line.contains(QLatin1String("Date:"))) {
        Entry &e = entries.last();
        e.info = line;
        e.date = dateColumnOf(line);
        e.size = sizeColumnOf(line);
        e.found = namesExistingFile(e.path, table);
        continue;
      }
      // A path saved without its info line: the next line is a path too.
      computeInfoFromFile(entries.last(), table);
    }
    Entry e;
    e.path = line;
    entries.append(e);
    infoState = true;
  }
  if (infoState) computeInfoFromFile(entries.last(), table);
  return entries;
}

QByteArray serializeListFile(const QList<Entry> &entries, const QString &listPath) {
  QStringList lines;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (entries[i].path == kPlaceholder) continue;
    lines << QStringLiteral("; ") << QStringLiteral("; Item No.: ") + QString::number(i + 1) << QStringLiteral("; ")
          << entries[i].path << entries[i].info;
  }
  // A list's name may hold a line break: the rest of the name would stand
  // after the comment that names the list and read back as an entry.
  QString named = listPath;
  named.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  lines << QStringLiteral("; ") << QStringLiteral("; End of file :  ") + named << QStringLiteral("; ");
  return joinListLines(lines);
}

QString entryNameProblem(const QString &path) {
  if (QString problem = filledListEntryProblem(path); !problem.isEmpty()) return problem;
  // Line breaks are refused above; a name holding another such code would
  // make looksLikeListFile take the whole list for a binary file.
  for (QChar c : path)
    if (marksBinaryFile(c.unicode()))
      return QStringLiteral("A name cannot hold a control character: the list file would be taken for a binary "
                            "file and not be read.");
  return QString();
}

QString listFileProblem(const QList<Entry> &entries) {
  bool afterEntryWithoutInfo = false;
  for (const Entry &e : entries) {
    if (e.path == kPlaceholder) continue;
    QString problem = entryNameProblem(e.path);
    if (problem.isEmpty() && afterEntryWithoutInfo && e.path.contains(QLatin1String("Date:")))
      problem = QStringLiteral("A name holding \"Date:\" cannot follow an entry without file info: the list file "
                               "would read it as that entry's info.");
    if (!problem.isEmpty()) return problem + QStringLiteral("\r\n") + e.path;
    afterEntryWithoutInfo = e.info.isEmpty();
  }
  return QString();
}

namespace {

// The path one clipboard line stands for.  A name on this system may hold
// a "|" itself: a line that names an existing file as it stands is that
// file, never a folder and name cut apart at its bar.
QString linePath(const QString &line) {
  const qsizetype bar = line.indexOf(QLatin1Char('|'));
  if (bar < 0 || namesExistingFile(line)) return line;
  QString folder = line.mid(bar + 1);
  while (folder.startsWith(QLatin1Char(' '))) folder.remove(0, 1);
  QString name = line.left(bar);
  while (name.endsWith(QLatin1Char(' '))) name.chop(1);
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
    folder += hasWindowsDriveForm(folder) ? QLatin1Char('\\') : QLatin1Char('/');
  return folder + name;
}

}  // namespace

KeptLines keepExistingFileLines(const QString &text) {
  KeptLines kept;
  QString line;
  const auto examine = [&kept](QString l) {
    if (l.startsWith(QLatin1String("file://")))
      if (const QString file = fileOfAddress(QUrl(l.trimmed())); !file.isEmpty()) l = file;
    if (namesExistingFile(linePath(l))) {
      kept.text += l + QStringLiteral("\r\n");
      kept.any = true;
    }
  };
  for (QChar c : text) {
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      if (!line.isEmpty()) examine(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.isEmpty()) examine(line);
  return kept;
}

QString fileOfAddress(const QUrl &url) {
  if (!url.isLocalFile() || url.hasFragment() || url.hasQuery()) return QString();
  return url.toLocalFile();
}

QStringList clipboardPaths(const QString &text) {
  QStringList paths;
  QString buffer;
  // A line of blanks, or a bar with nothing around it, names nothing.
  const auto take = [&paths](const QString &line) {
    if (line.trimmed().isEmpty()) return;
    const QString p = linePath(line);
    if (!p.trimmed().isEmpty()) paths << p;
  };
  for (QChar c : text) {
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      take(buffer);
      buffer.clear();
    } else {
      buffer += c;
    }
  }
  take(buffer);
  return paths;
}

}  // namespace vh::eraser
