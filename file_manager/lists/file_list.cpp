#include "file_manager/lists/file_list.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <optional>
#include <utility>

#include "common/core/dispatcher.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/vb_format.h"

namespace vh::shelver {

namespace {

const QChar kTab = u'\t';

}  // namespace

qsizetype lastPathSeparator(const QString &path) {
  return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

QString localListPath(const QString &path) {
  // The mounts are read only for a path that names a drive.
  return localListPath(path, hasWindowsDriveForm(path) ? driveTable() : QList<Drive>{});
}

QString localListPath(const QString &path, const QList<Drive> &drives) {
  if (path.startsWith(u'/') || !isWindowsFormPath(path)) return path;
  return resolvePathCase(mapWindowsPath(path, drives));
}

QString FileListRow::localPath() const { return localListPath(path()); }

QString FileListRow::localFolder() const { return localListPath(folder); }

QString defaultFileListPath() { return QDir(programFolder()).filePath(QStringLiteral("NewFileList.lst")); }

namespace {

// The drive table is read once for a whole list, and only when a line
// names a drive.
class LocalPaths {
 public:
  QString operator()(const QString &path) {
    if (!drives_ && hasWindowsDriveForm(path)) drives_ = driveTable();
    return localListPath(path, drives_.value_or(QList<Drive>{}));
  }

 private:
  std::optional<QList<Drive>> drives_;
};

FileListRow rowForPath(const QString &path, LocalPaths &local) {
  FileListRow row;
  const qsizetype cut = lastPathSeparator(path);
  row.name = path.mid(cut + 1);
  row.folder = cut < 0 ? QString() : path.left(cut + 1);
  const qsizetype dot = path.lastIndexOf(u'.');
  row.type = FileKindFromExtension(dot > cut ? path.mid(dot) : QString()).description;
  const QFileInfo info(local(path));
  if (!row.name.isEmpty() && info.isFile() && info.isReadable()) {
    row.size = formatCount(double(info.size()), QStringLiteral("###,###,###"));
    row.date = formatDateTime(info.lastModified(), QStringLiteral("yyyy/mm/dd hh:mm"));
  }
  return row;
}

FileListRow::Icon iconFor(const FileListRow &row, LocalPaths &local) {
  if (row.name.isEmpty() || row.folder.isEmpty()) return FileListRow::Icon::None;
  return QFileInfo(local(row.path())).isFile() ? FileListRow::Icon::Present : FileListRow::Icon::Missing;
}

// A line of tabs: its fields fill the cells in column order.
FileListRow rowForFields(const QString &line) {
  FileListRow row;
  const QStringList fields = line.split(kTab);
  QString *cells[] = {&row.name, &row.folder, &row.size, &row.type, &row.date};
  for (int k = 0; k < 5 && k < fields.size(); ++k) *cells[k] = fields[k];
  if (fields.size() > 5) row.further = fields.mid(5).join(kTab);
  return row;
}

}  // namespace

FileListRow rowForClipboardEntry(const QString &entry) {
  // Rows copied from a list come back as the rows they were, where split
  // as one path at its last separator (the date's "/") they made a name
  // of the time and a folder of every other cell, which no list can hold.
  return entry.contains(kTab) ? rowForFields(entry) : rowForPath(entry);
}

FileListRow rowForPath(const QString &path) {
  LocalPaths local;
  return rowForPath(path, local);
}

FileListRow::Icon iconFor(const FileListRow &row) {
  LocalPaths local;
  return iconFor(row, local);
}

QString tooLargeListReason(const QString &path, const QString &what) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() <= kMaxListFileBytes) return QString();
  return QStringLiteral("This file is too large to be %1 (%2 bytes):").arg(what, formatCount(double(info.size()), QStringLiteral("###,###,###"))) +
         QStringLiteral("\r\n\r\n") + path + QStringLiteral("\r\n\r\nIt is left as it is.");
}

FileListRead parseFileList(const QByteArray &given) {
  FileListRead read;
  QByteArray bytes;
  if (!listBytesAsRead(given, &bytes) || !isListFileBytes(bytes)) {
    read.problem = QStringLiteral("This file is not a list of files and cannot be read.");
    return read;
  }
  LocalPaths local;
  QStringList comments;
  for (const QString &line : splitListLines(bytes)) {
    if (line.startsWith(u';')) {
      comments << line;
      continue;
    }
    FileListRow row;
    if (line.contains(kTab)) {
      row = rowForFields(line);
    } else if (!line.isEmpty()) {
      // A line of the path form: folder and name, and what the file says of
      // itself now.
      row = rowForPath(line, local);
    }
    row.icon = iconFor(row, local);
    row.comments = std::exchange(comments, {});
    read.rows.append(row);
  }
  read.closingComments = comments;
  return read;
}

namespace {

QString fullFormLine(const FileListRow &r) {
  QStringList cells{r.name, r.folder, r.size, r.type, r.date};
  if (!r.further.isEmpty()) cells << r.further;
  return cells.join(kTab);
}

}  // namespace

QStringList fullFormLines(const QList<FileListRow> &rows, const QStringList &closingComments) {
  QStringList lines;
  for (const FileListRow &r : rows) {
    lines << r.comments;
    if (!r.deleted) lines << fullFormLine(r);
  }
  return lines + closingComments;
}

QStringList pathFormLines(const QList<FileListRow> &rows, const QStringList &closingComments) {
  QStringList lines;
  LocalPaths local;
  for (const FileListRow &r : rows) {
    lines << r.comments;
    if (r.deleted || r.folder.isEmpty() || !QFileInfo(local(r.folder)).isDir()) continue;
    lines << r.path();
  }
  return lines + closingComments;
}

QString fileListRowsProblem(const QList<FileListRow> &rows, bool fullInfo) {
  for (const FileListRow &r : rows) {
    if (r.deleted) continue;
    const QString cells[] = {r.name, r.folder, r.size, r.type, r.date};
    for (const QString &c : cells) {
      if (c.contains(u'\r') || c.contains(u'\n') || (fullInfo && c.contains(kTab)))
        return QStringLiteral("This entry cannot be written in a list of files:") + QStringLiteral("\r\n\r\n") +
               r.path().replace(u'\r', u' ').replace(u'\n', u' ');
    }
  }
  // The rows' own lines: their comments are meant to read back as such.
  QList<FileListRow> bare = rows;
  for (FileListRow &r : bare) r.comments.clear();
  const QStringList lines = fullInfo ? fullFormLines(bare) : pathFormLines(bare);
  for (const QString &line : lines) {
    if (line.startsWith(u';'))
      return QStringLiteral("This entry would be read back as a comment:") + QStringLiteral("\r\n\r\n") + line.section(kTab, 0, 0);
    // A path-form line without a tab would split its name at a separator.
    if (!fullInfo && line.contains(kTab))
      return QStringLiteral("This entry cannot be written in a list of files:") + QStringLiteral("\r\n\r\n") + line;
  }
  return QString();
}

QStringList clipboardEntries(const QString &text) {
  QStringList entries;
  QString entry;
  const auto end = [&] {
    if (!entry.trimmed().isEmpty()) entries << entry;
    entry.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      end();
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      continue;
    }
    entry += c;
  }
  end();
  return entries;
}

QString tickedRowsText(const QList<FileListRow> &rows) {
  QString text;
  for (const FileListRow &r : rows)
    if (r.ticked) text += QStringList{r.name, r.folder, r.size, r.type, r.date}.join(kTab) + QStringLiteral("\r\n");
  return text;
}

int tickedCount(const QList<FileListRow> &rows) {
  int n = 0;
  for (const FileListRow &r : rows) n += r.ticked ? 1 : 0;
  return n;
}

bool moveRow(QList<FileListRow> &rows, int row, int by) {
  const int to = row + by;
  if (row < 0 || row >= rows.size() || to < 0 || to >= rows.size()) return false;
  rows.swapItemsAt(row, to);
  return true;
}

int markTickedDeleted(QList<FileListRow> &rows) {
  int n = 0;
  for (FileListRow &r : rows) {
    if (!r.ticked) continue;
    const QString dash = QStringLiteral("---");
    r.name = r.folder = r.size = r.type = r.date = dash;
    r.further.clear();
    r.ticked = false;
    r.highlighted = false;
    r.deleted = true;
    r.icon = FileListRow::Icon::None;
    ++n;
  }
  return n;
}

}  // namespace vh::shelver
