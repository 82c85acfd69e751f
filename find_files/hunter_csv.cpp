#include "find_files/hunter_csv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "find_files/hunter_settings.h"

namespace vh::hunter {

namespace {

const QChar kDoubleQuote = QLatin1Char('"');

bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// The character that encloses a field: the delimiter, or a double quote
// for the fields that need it when there is none.
QChar enclosingOf(const CsvFormat &format) { return format.quote.isEmpty() ? kDoubleQuote : format.quote[0]; }

bool needsEnclosing(const QString &field, const CsvFormat &format) {
  const QChar q = enclosingOf(format);
  for (const QChar c : field)
    if (c == format.separator || c == q || c == kDoubleQuote || isLineBreak(c)) return true;
  return false;
}

void appendField(QString &out, const QString &field, const CsvFormat &format, bool forceEnclosing) {
  if (format.quote.isEmpty() && !forceEnclosing && !needsEnclosing(field, format)) {
    out += field;
    return;
  }
  const QChar q = enclosingOf(format);
  out += q;
  for (const QChar c : field) {
    if (c == q) out += q;
    out += c;
  }
  out += q;
}

// The list's text, each line in its own encoding (UTF-8 where it is valid
// UTF-8, else Windows ANSI), as the suite writes its lists: two lists put
// together, one saved in ANSI and one in UTF-8, keep every name.  A line's
// leading byte-order mark is dropped as the line reader drops it; the
// file's own mark before a first line in ANSI goes too.
QString decodeCsvLines(QByteArrayView bytes) {
  QString text;
  text.reserve(bytes.size());
  const qsizetype n = bytes.size();
  qsizetype start = 0;
  while (start < n) {
    qsizetype end = start;
    while (end < n && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    const QByteArrayView raw = bytes.sliced(start, end - start);
    QString line = decodeFileLine(raw);
    if (start == 0 && raw.startsWith("\xef\xbb\xbf") && line.startsWith(QStringLiteral("\u00ef\u00bb\u00bf")))
      line = decodeFileLine(raw.sliced(3));
    text += line;
    if (end < n) text += QLatin1Char(bytes[end]);
    start = end + 1;
  }
  return text;
}

// The reading's counterpart: each line encoded for itself, so that no line
// of ANSI reads as UTF-8 because another line needed UTF-8.
QByteArray encodeCsvLines(const QString &text) {
  QByteArray out;
  out.reserve(text.size() + text.size() / 8);
  const qsizetype n = text.size();
  qsizetype start = 0;
  while (start <= n) {
    qsizetype end = start;
    while (end < n && !isLineBreak(text[end])) ++end;
    out += encodeFileLine(text.mid(start, end - start));
    if (end >= n) break;
    out += char(text[end].unicode());
    start = end + 1;
  }
  return out;
}

}  // namespace

CsvFormat csvFormatOf(const HunterSettings &settings) {
  CsvFormat f;
  f.quote = settings.text(line::CsvQuote).left(1);
  const QString sep = settings.text(line::CsvSeparator);
  f.separator = sep.isEmpty() ? QLatin1Char(',') : sep[0];
  return f;
}

QString csvFormatProblem(const CsvFormat &format) {
  if (format.quote.size() > 1) return QStringLiteral("The field delimiter must be one character.");
  if (isLineBreak(format.separator) || (!format.quote.isEmpty() && isLineBreak(format.quote[0])))
    return QStringLiteral("A line break cannot be a field separator or delimiter.");
  // A row of empty fields between blanks would be a blank line, which
  // reading skips.
  if (!format.quote.isEmpty() && format.quote[0].isSpace())
    return QStringLiteral("The field delimiter cannot be a blank or a tab.");
  if (format.separator == enclosingOf(format))
    return QStringLiteral("The field separator must differ from the field delimiter.");
  return QString();
}

QByteArray writeCsv(const QList<ListRow> &rows, const CsvFormat &format) {
  QString text;
  text.reserve(rows.size() * 64);
  for (const ListRow &r : rows) {
    const qsizetype start = text.size();
    const QString *fields[] = {&r.name, &r.folder, &r.size, &r.date};
    for (int i = 0; i < 4; ++i) {
      if (i) text += format.separator;
      appendField(text, *fields[i], format, false);
    }
    // A line that is blank would be skipped on reading: its first field is
    // enclosed then.
    if (format.quote.isEmpty() && QStringView(text).mid(start).trimmed().isEmpty()) {
      text.truncate(start);
      for (int i = 0; i < 4; ++i) {
        if (i) text += format.separator;
        appendField(text, *fields[i], format, i == 0);
      }
    }
    text += QLatin1String("\r\n");
  }
  return encodeCsvLines(text);
}

QList<ListRow> readCsv(const QByteArray &bytes, const CsvFormat &format) {
  const QString text = decodeCsvLines(bytes);
  const QChar q = enclosingOf(format);
  const QChar sep = format.separator;
  QList<ListRow> rows;
  QString fields[4];
  int field = 0;
  bool inside = false, done = false, anything = false;
  qsizetype lineStart = 0;
  const auto endLine = [&](qsizetype end) {
    // A line blank after trimming gives no row.
    if (anything && !QStringView(text).mid(lineStart, end - lineStart).trimmed().isEmpty())
      rows.push_back({fields[0], fields[1], fields[2], fields[3]});
    for (QString &f : fields) f.clear();
    field = 0;
    inside = done = anything = false;
  };
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (!inside && isLineBreak(c)) {
      endLine(i);
      if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
      lineStart = i + 1;
      continue;
    }
    anything = true;
    if (done) continue;
    if (c == q) {
      if (inside && i + 1 < n && text[i + 1] == q) {
        fields[field] += q;
        ++i;
      } else {
        inside = !inside;
      }
      continue;
    }
    if (c == sep && !inside) {
      if (++field == 4) {
        field = 3;
        done = true;
      }
      continue;
    }
    fields[field] += c;
  }
  endLine(n);
  return rows;
}

bool saveCsvFile(const QString &path, const QList<ListRow> &rows, const CsvFormat &format, QString *error) {
  return writeWholeFile(path, writeCsv(rows, format), error);
}

namespace {

bool openCsvBytes(const QString &path, QByteArray bytes, const CsvFormat &format, QList<ListRow> *rows,
                  QString *error) {
  // Saved in a "Unicode" form (a spreadsheet's list exported so): its
  // characters make the rows, not its bytes, whose zeros would refuse it.
  if (!wideListAsUtf8(&bytes)) {
    if (error) *error = QStringLiteral("The file is marked as Unicode text but does not hold it throughout.");
    return false;
  }
  // A picture or a program chosen under "All files" would fill the list
  // with rows of garbage that the commands then act on.
  if (!isListFileBytes(bytes)) {
    if (error) *error = QStringLiteral("The file holds NUL bytes: it is not a list of files.");
    return false;
  }
  *rows = readCsv(bytes, format);
  // A relative folder was written beside the list, not below whatever
  // folder the program stands in: the commands on found files would act on
  // another file.  A Windows folder ("C:\Work\") is left as the list has it.
  const QDir listFolder = QFileInfo(path).absoluteDir();
  for (ListRow &row : *rows) {
    if (row.folder.isEmpty() || !QDir::isRelativePath(row.folder) || isWindowsFormPath(row.folder)) continue;
    row.folder = QDir::cleanPath(listFolder.absoluteFilePath(row.folder)) + QLatin1Char('/');
  }
  return true;
}

}  // namespace

bool openCsvFile(const QString &path, const CsvFormat &format, QList<ListRow> *rows, QString *error) {
  QString reason;
  if (const QFileInfo info(path); info.isFile() && info.size() > kMaxCsvBytes) {
    reason = QStringLiteral("The file is too large to be a list of files.");
  } else {
    // A pipe would hold the program until something writes into it, and a
    // device such as /dev/zero never ends: neither is read.
    QByteArray raw;
    const ListFileStatus status = readListFileBytes(path, &raw, &reason);
    if (status == ListFileStatus::Missing) reason = QStringLiteral("There is no such file.");
    if (status == ListFileStatus::Ok) return openCsvBytes(path, std::move(raw), format, rows, error);
  }
  if (error) *error = reason;
  return false;
}

QString listSavedText(const QString &path) { return QStringLiteral("List saved to this file:\r\n\r\n") + path; }

}  // namespace vh::hunter
