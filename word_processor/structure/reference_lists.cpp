#include "word_processor/structure/reference_lists.h"

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh::scribe {

QByteArray WriteReferenceListFile(const QList<ReferenceItem> &rows) {
  static const QByteArray bom("\xef\xbb\xbf");
  QByteArray out;
  for (const ReferenceItem &r : rows) {
    const QString line = OneLineItem(r.text) + QLatin1Char('|') + QString::number(r.start) + QLatin1Char('|') +
                         QString::number(r.length);
    QByteArray bytes = encodeFileLine(line);
    // The reader takes a byte-order mark at the file's start as the
    // file's own: a first line whose bytes begin with one keeps it behind
    // a mark of the file's.
    if (out.isEmpty() && bytes.startsWith(bom)) bytes.prepend(bom);
    out += bytes;
    out += "\r\n";
  }
  return out;
}

QList<ReferenceItem> ReadReferenceListFile(const QByteArray &bytes) {
  QList<ReferenceItem> rows;
  qsizetype from = 0;
  // A byte-order mark at the file's start is the file's own.
  if (bytes.startsWith("\xef\xbb\xbf")) from = 3;
  while (from < bytes.size()) {
    qsizetype end = from;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    const QString line = decodeFileLine(bytes.mid(from, end - from));
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
    from = end + 1;
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    ReferenceItem r;
    const qsizetype second = line.lastIndexOf(QLatin1Char('|'));
    const qsizetype first = second > 0 ? line.lastIndexOf(QLatin1Char('|'), second - 1) : -1;
    if (first < 0) {
      // One separator or none: the missing parts are empty.
      r.text = second < 0 ? line : line.left(second);
      if (second >= 0) r.start = line.mid(second + 1).trimmed().toLongLong();
    } else {
      r.text = line.left(first);
      r.start = line.mid(first + 1, second - first - 1).trimmed().toLongLong();
      r.length = line.mid(second + 1).trimmed().toLongLong();
    }
    rows << r;
  }
  return rows;
}

QStringList SplitReferenceLines(const QString &text) {
  QStringList lines;
  qsizetype from = 0;
  const qsizetype n = text.size();
  while (from < n) {
    qsizetype end = from;
    while (end < n && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r')) ++end;
    if (end > from) lines << text.mid(from, end - from);
    if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n && text[end + 1] == QLatin1Char('\n')) ++end;
    from = end + 1;
  }
  return lines;
}

QStringList ReferenceListFileItems(const QByteArray &bytes) {
  ListFileOptions options;
  options.dropEmptyLines = true;
  const qsizetype mark = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
  return splitListLines(bytes.mid(mark), options);
}

QString ReferenceListText(const QStringList &items) {
  QString out;
  for (const QString &item : items) out += item + QLatin1Char('\n');
  return out;
}

QString OneLineItem(QString text) {
  for (QChar &c : text)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x2028) || c == QChar(0x2029))
      c = QLatin1Char(' ');
  return text;
}

QString TagItalicRuns(const QString &text, const QList<std::pair<int, int>> &italic) {
  QString out;
  out.reserve(text.size() + 7 * italic.size());
  qsizetype at = 0;
  const auto lineEnd = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
  for (const auto &[start, length] : italic) {
    const qsizetype s = std::clamp<qsizetype>(start, at, text.size());
    const qsizetype e = std::clamp<qsizetype>(qsizetype(start) + length, s, text.size());
    out += QStringView(text).mid(at, s - at);
    bool open = false;
    for (qsizetype i = s; i < e; ++i) {
      if (lineEnd(text[i])) {
        if (open) out += QLatin1String("</I>");
        open = false;
      } else if (!open) {
        out += QLatin1String("<I>");
        open = true;
      }
      out += text[i];
    }
    if (open) out += QLatin1String("</I>");
    at = e;
  }
  out += QStringView(text).mid(at);
  return out;
}

CitationLine ParseCitationLine(const QString &line) {
  CitationLine c;
  qsizetype cut = 0;
  while (cut < line.size() && line[cut] != QLatin1Char(' ') && line[cut] != QLatin1Char(',')) ++cut;
  c.name = line.left(cut);
  if (line.contains(QLatin1String("ed."))) c.marker = QStringLiteral("ed.");
  if (line.contains(QLatin1String("eds"))) c.marker = QStringLiteral("eds");
  for (qsizetype i = 0; i < line.size(); ++i)
    if (line[i] >= QLatin1Char('0') && line[i] <= QLatin1Char('9')) {
      c.digits += line[i];
      c.last = int(i + 1);
    }
  if (c.marker.isEmpty()) c.heading = c.name + QStringLiteral(" -- ") + c.digits;
  else c.heading = c.name + QStringLiteral(" (") + c.marker + QStringLiteral(") -- ") + c.digits;
  return c;
}

bool CitesItem(const CitationLine &line, const QString &item) {
  if (!item.startsWith(line.name) || !item.contains(line.digits)) return false;
  const QStringView lead = QStringView(item).left(line.last);
  if (!line.marker.isEmpty()) return lead.contains(line.marker);
  return !lead.contains(QLatin1String("ed.")) && !lead.contains(QLatin1String("eds"));
}

}  // namespace vh::scribe
