#include "list_processor/list_io.h"

#include <QDir>

#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/positional_settings.h"

namespace vh::roster {

ListItems loadListFile(const QString &path) {
  ListItems result;
  QByteArray bytes;
  result.status = readListFileBytes(path, &bytes, &result.error);
  if (!result.ok()) return result;
  qsizetype lines = 0;
  forEachListLine(bytes, [&](QByteArrayView) { return ++lines, true; });
  result.lines.reserve(lines, bytes.size() - lines);
  forEachListLine(bytes, [&](QByteArrayView line) {
    // Plain ASCII reads the same in every list-file encoding.
    if (ItemList::isAscii(line))
      result.lines.appendStored(line);
    else
      result.lines.append(decodeFileLine(line.toByteArray()));
    return true;
  });
  return result;
}

ItemList clipboardItems(const QString &text) {
  ItemList items;
  const qsizetype n = text.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i <= n; ++i) {
    if (i < n && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n')) continue;
    if (i > start) items.append(QStringView(text).sliced(start, i - start));
    start = i + 1;
  }
  return items;
}

QString rowsAsText(const ItemList &items, const QList<qsizetype> &rows) {
  qsizetype size = 0;
  for (const qsizetype r : rows) size += items.bytes(r).size() + 2;
  QString text;
  text.reserve(size);
  for (const qsizetype r : rows) {
    text += items.at(r);
    text += QLatin1String("\r\n");
  }
  return text;
}

ItemList rowsToSave(const ItemList &items, const QList<qsizetype> &selectedRows, bool selectedOnly) {
  if (!selectedOnly) return items;
  return items.rows(selectedRows);
}

bool saveListFile(const QString &path, const ItemList &rows, QString *error) {
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const QByteArrayView line = rows.bytes(i);
    // A character of more than one byte holds no byte below 0x80, so a
    // line break shows as itself.
    if (line.contains('\r') || line.contains('\n')) {
      if (error) *error = QStringLiteral("Line %1 holds a line break.").arg(i + 1);
      return false;
    }
  }
  // Written a part at a time, so a long list is never held twice.
  constexpr qsizetype kPartBytes = 1 << 20;
  qsizetype next = 0;
  return writeWholeFileInParts(
      path,
      [&](QByteArray *part) {
        if (next == rows.size()) return false;
        part->clear();
        for (; next < rows.size() && part->size() < kPartBytes; ++next) {
          const QByteArrayView line = rows.bytes(next);
          if (ItemList::isAscii(line))
            part->append(line);
          else
            part->append(encodeFileLine(rows.at(next)));
          part->append("\r\n");
        }
        return true;
      },
      error);
}

QString trimBlanks(const QString &text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first] == QLatin1Char(' ')) ++first;
  while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
  return first == 0 && last == text.size() ? text : text.mid(first, last - first);
}

qsizetype exportRowLimit() { return kXlsxMaxRows - 1; }

ExportResult exportRowsToXlsx(const QString &path, const ItemList &rows) {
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
  for (qsizetype i = 0; i < rows.size(); ++i) sheet.writeText(int(i + 1), 0, trimBlanks(rows.at(i)));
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
