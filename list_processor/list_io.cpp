#include "list_processor/list_io.h"

#include <QDir>
#include <new>

#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/positional_settings.h"

namespace vh::roster {

namespace {

// The first byte below a blank that no text line holds, or DEL; -1 when
// there is none.
int firstControlByte(QByteArrayView bytes) {
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 ? c != '\t' && c != '\n' && c != '\r' && c != '\f' : c == 0x7f) return int(c);
  }
  return -1;
}

}  // namespace

ListItems loadListFile(const QString &path) {
  ListItems result;
  QByteArray bytes;
  bool wide = false;
  result.status = readListFileBytes(path, &bytes, &result.error, [&](QByteArrayView part, qint64 offset) {
    // UTF-16 and UTF-32 hold zero bytes in every line; their characters are
    // looked at once they are decoded.
    if (offset == 0) wide = startsWithWideMark(part);
    if (wide) return QString();
    result.controlCode = firstControlByte(part);
    return result.controlCode < 0 ? QString() : QStringLiteral("It holds control codes, not lines of text.");
  });
  if (!result.ok()) return result;
  if (wide && !wideListAsUtf8(&bytes)) {
    result.status = ListFileStatus::ReadError;
    result.error = QStringLiteral("It is marked as UTF-16 or UTF-32 text, but not all of it makes characters.");
    return result;
  }
  try {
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
  } catch (const std::bad_alloc &) {
    result = ListItems{ListFileStatus::ReadError, {}, notEnoughMemoryReason()};
    return result;
  }
  // A character beyond ASCII that no text holds (a C1 code of a
  // Windows-1252 reading, a control code of a UTF-16 file).
  for (qsizetype i = 0; i < result.lines.size(); ++i)
    if (const int code = firstNonTextCodeAt(result.lines, i); code >= 0) {
      result = ListItems{ListFileStatus::ReadError, {}, QStringLiteral("It holds control codes, not lines of text."),
                         code};
      return result;
    }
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
