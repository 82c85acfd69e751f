#include "file_manager/lists/sets_of_files.h"

#include <QRegularExpression>

#include "common/platform/system/list_file.h"
#include "file_manager/lists/file_list.h"

namespace vh::shelver {

namespace {

const QString kSetCrLf = QStringLiteral("\r\n");

void appendLine(QString &cell, const QString &line) {
  cell = cell.trimmed();
  if (!cell.isEmpty()) cell += kSetCrLf;
  cell += line;
}

QString *cellOf(FileSet &row, int column) {
  switch (column) {
    case 1: return &row.title;
    case 2: return &row.files;
    case 3: return &row.paths;
    case 4: return &row.program;
    default: return nullptr;
  }
}

}  // namespace

SetsOfFilesRead parseSetsOfFiles(const QByteArray &given) {
  SetsOfFilesRead read;
  QByteArray bytes;
  if (!listBytesAsRead(given, &bytes) || !isListFileBytes(bytes)) {
    read.problem = QStringLiteral("This file is not a set-of-files file and cannot be read.");
    return read;
  }
  QStringList collected;
  int column = 0;
  bool inRow = false;
  int number = 0;
  // The first line of text that no cell holds: it would be gone once the
  // grid is written.
  int outsideNumber = 0;
  QString outside;
  for (const QString &line : splitListLines(bytes)) {
    ++number;
    if (line.startsWith(u';')) continue;
    if (line.startsWith(QLatin1String("]Row:"))) {
      // A cell left open by the set before (its "]Col:" line lost) keeps
      // what it holds, as at the end of a file cut short.
      if (inRow && column <= 4 && !collected.isEmpty()) *cellOf(read.rows.last(), column) = collected.join(kSetCrLf);
      FileSet row;
      row.title.clear();
      read.rows.append(row);
      column = 1;
      inRow = true;
      collected.clear();
      continue;
    }
    if (line.startsWith(QLatin1String("]Col:"))) {
      QString *cell = inRow ? cellOf(read.rows.last(), column) : nullptr;
      if (!cell) {
        read.rows.clear();
        read.problem = QStringLiteral("Line %1 of this file closes a cell that no set holds:").arg(number) + kSetCrLf +
                       kSetCrLf + line + kSetCrLf + kSetCrLf + QStringLiteral("The file is left as it is.");
        return read;
      }
      *cell = collected.join(kSetCrLf);
      ++column;
      collected.clear();
      continue;
    }
    if (inRow && column <= 4) {
      collected << line;
    } else if (outsideNumber == 0 && !line.trimmed().isEmpty()) {
      outsideNumber = number;
      outside = line;
    }
  }
  // A file cut short in a cell keeps what the cell holds so far.
  if (inRow && !collected.isEmpty()) *cellOf(read.rows.last(), column) = collected.join(kSetCrLf);
  if (!inRow && number > 0) {
    read.problem = QStringLiteral("This file holds no set of files (no \"]Row:\" line).") + kSetCrLf + kSetCrLf +
                   QStringLiteral("The file is left as it is.");
  } else if (outsideNumber > 0) {
    read.rows.clear();
    read.problem = QStringLiteral("Line %1 of this file stands outside the cells of its sets:").arg(outsideNumber) +
                   kSetCrLf + kSetCrLf + outside + kSetCrLf + kSetCrLf + QStringLiteral("The file is left as it is.");
  }
  return read;
}

QStringList setsOfFilesLines(const QList<FileSet> &rows) {
  QStringList lines;
  for (int r = 0; r < rows.size(); ++r) {
    lines << QStringLiteral(";") << QStringLiteral("]Row: %1").arg(r + 1);
    FileSet row = rows[r];
    for (int c = 1; c <= 4; ++c) {
      const QString text = cellOf(row, c)->trimmed();
      lines << (text.isEmpty() ? QStringList{QString()} : cellLines(text));
      lines << QStringLiteral("]Col: %1").arg(c);
    }
  }
  return lines;
}

QString setsOfFilesProblem(const QList<FileSet> &rows) {
  for (FileSet row : rows) {
    for (int c = 1; c <= 4; ++c) {
      // A lone CR or LF (a file name may hold one) is no line end of the
      // cell: the file would drop it and read back another name.
      const QString text = cellOf(row, c)->trimmed();
      const QString unpaired = QString(text).remove(kSetCrLf);
      if (unpaired.contains(u'\r') || unpaired.contains(u'\n'))
        return QStringLiteral("This entry of a set holds a line break and cannot be kept in a set-of-files file:") +
               kSetCrLf + kSetCrLf + QString(text).replace(u'\r', u' ').replace(u'\n', u' ');
      for (const QString &line : cellLines(cellOf(row, c)->trimmed())) {
        if (line.startsWith(u';') || line.startsWith(QLatin1String("]Row:")) || line.startsWith(QLatin1String("]Col:")))
          return QStringLiteral("This line of a set cannot be kept in a set-of-files file:") + kSetCrLf + kSetCrLf + line;
      }
    }
  }
  return QString();
}

QStringList cellLines(const QString &cell) {
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < cell.size(); ++i) {
    const QChar c = cell[i];
    if (c == u'\r' && i + 1 < cell.size() && cell[i + 1] == u'\n') {
      lines << line;
      line.clear();
      ++i;
    } else if (c != u'\r' && c != u'\n') {
      line += c;
    }
  }
  if (!line.isEmpty() || lines.isEmpty()) lines << line;
  return lines;
}

QStringList pairedPaths(const FileSet &row, bool addSeparator) {
  QStringList folders = cellLines(row.paths);
  const QStringList names = cellLines(row.files);
  QStringList paths;
  for (int k = 0; k < folders.size(); ++k) {
    QString folder = folders[k];
    if (addSeparator && !folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\')) folder += u'/';
    const QString path = folder + (k < names.size() ? names[k] : QString());
    if (!path.trimmed().isEmpty()) paths << path;
  }
  return paths;
}

void addFileToRow(FileSet &row, const QString &path) {
  const qsizetype cut = lastPathSeparator(path);
  appendLine(row.files, path.mid(cut + 1));
  appendLine(row.paths, cut < 0 ? QString() : path.left(cut + 1));
}

void addPathsToRow(FileSet &row, const QString &text) {
  // Pasted text comes with any line ends.
  static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
  for (const QString &line : text.split(lineEnd)) {
    if (line.trimmed().isEmpty()) continue;
    if (!line.contains(u'\t')) {
      addFileToRow(row, line);
      continue;
    }
    // A row copied from the file-list window: its file is its folder and
    // name cells (split at the date's "/" it was a name of the time); a
    // heading or blank row names no file.
    const FileListRow copied = rowForClipboardEntry(line);
    if (!copied.folder.isEmpty() && !copied.name.isEmpty()) addFileToRow(row, copied.path());
  }
}

QStringList plainListLines(const QList<FileSet> &rows) {
  QStringList lines;
  for (const FileSet &row : rows) lines << pairedPaths(row, false);
  return lines;
}

}  // namespace vh::shelver
