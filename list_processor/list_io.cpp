#include "list_processor/list_io.h"

#include <QDir>

#include "common/platform/documents/xlsx_writer.h"

namespace vh::roster {

ListFileContents loadListFile(const QString &path) { return readListFile(path); }

QStringList clipboardItems(const QString &text) {
  QStringList items;
  const qsizetype n = text.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i <= n; ++i) {
    if (i < n && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n')) continue;
    if (i > start) items.append(text.mid(start, i - start));
    start = i + 1;
  }
  return items;
}

QString rowsAsText(const QStringList &items, const QList<qsizetype> &rows) {
  qsizetype size = 0;
  for (const qsizetype r : rows) size += items[r].size() + 2;
  QString text;
  text.reserve(size);
  for (const qsizetype r : rows) {
    text += items[r];
    text += QLatin1String("\r\n");
  }
  return text;
}

QStringList rowsToSave(const QStringList &items, const QList<qsizetype> &selectedRows, bool selectedOnly) {
  if (!selectedOnly) return items;
  QStringList rows;
  rows.reserve(selectedRows.size());
  for (const qsizetype r : selectedRows) rows.append(items[r]);
  return rows;
}

bool saveListFile(const QString &path, const QStringList &rows, QString *error) {
  return writeListFile(path, rows, error);
}

QString trimBlanks(const QString &text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first] == QLatin1Char(' ')) ++first;
  while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
  return first == 0 && last == text.size() ? text : text.mid(first, last - first);
}

qsizetype exportRowLimit() { return kXlsxMaxRows - 1; }

ExportResult exportRowsToXlsx(const QString &path, const QStringList &rows) {
  XlsxWriter::Options options;
  options.rowsInOrder = true;
  XlsxWriter sheet(path, options);
  ExportResult result;
  result.path = sheet.path();
  if (rows.size() > exportRowLimit()) {
    result.error = QStringLiteral("More rows than a sheet holds.");
    return result;
  }
  sheet.setColumnWidth(0, 0, 20);
  XlsxStyle header;
  header.fontName = QStringLiteral("Arial");
  header.fontSize = 10;
  header.bold = true;
  header.fontColourIndex = 5;
  header.fillColourIndex = 35;
  sheet.writeText(0, 0, QStringLiteral("Item"), header);
  for (qsizetype i = 0; i < rows.size(); ++i) sheet.writeText(int(i + 1), 0, trimBlanks(rows[i]));
  result.ok = sheet.close(&result.error);
  return result;
}

QString folderTip(const QString &path) {
  const QString native = QDir::toNativeSeparators(path);
  const qsizetype sep = native.lastIndexOf(QDir::separator());
  return QStringLiteral("Folder: ") + (sep < 0 ? QString() : native.left(sep));
}

QString fileNamePart(const QString &path) {
  const QString native = QDir::toNativeSeparators(path);
  return native.mid(native.lastIndexOf(QDir::separator()) + 1);
}

}  // namespace vh::roster
