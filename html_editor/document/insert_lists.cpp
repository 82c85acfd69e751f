#include "html_editor/document/insert_lists.h"

#include <cmath>

#include "common/platform/system/list_file.h"

namespace vh::pagewright {

QStringList wordListPieces(const QString &selection) {
  QStringList out;
  QString head = selection.left(128);
  // A character of two halves cut at 128 is left out whole.
  if (!head.isEmpty() && head.back().isHighSurrogate() && selection.size() > 128) head.chop(1);
  qsizetype from = 0;
  for (qsizetype i = 0; i <= head.size(); ++i) {
    if (i < head.size() && head[i] != u'\r' && head[i] != u'\n') continue;
    const QString piece = head.mid(from, i - from).trimmed();
    if (!piece.isEmpty()) out << piece;
    from = i + 1;
  }
  return out;
}

std::optional<QList<UnicodeEntry>> readUnicodeList(const QByteArray &bytes) {
  if (!isListFileBytes(bytes)) return std::nullopt;
  ListFileOptions options;
  options.skipComments = true;
  options.dropEmptyLines = true;
  QList<UnicodeEntry> out;
  bool description = true;
  for (const QString &line : splitListLines(bytes, options)) {
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (description) out.append({line, QString()});
    else out.last().code = line;
    description = !description;
  }
  return out;
}

namespace {

struct IndentMark {
  const char *mark;
  const char *list;  // "ul", "ol"; none for the block quote
};
constexpr IndentMark kMarks[] = {{"circle", "ul"}, {"bullet", "ul"}, {"square", "ul"}, {"A", "ol"}, {"a", "ol"},
                                 {"I", "ol"},      {"i", "ol"},      {"1", "ol"},      {"", nullptr}};

}  // namespace

int indentItemCount(const QString &typed) {
  bool ok = false;
  const double n = typed.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(n) || n < 1 || n > 256) return 1;
  return int(std::lround(n));
}

QString indentListHtml(int option, int count) {
  if (option < 1 || option > 9) option = 1;
  const IndentMark &m = kMarks[option - 1];
  if (!m.list) return QStringLiteral("<blockquote>\r\nxxx\r\n</blockquote>");
  const QString mark = QLatin1String(m.mark), list = QLatin1String(m.list);
  QString out = QLatin1Char('<') + list + QStringLiteral(" type=") + mark + QStringLiteral(">\r\n");
  for (int i = 0; i < qBound(1, count, 256); ++i) out += QStringLiteral("    <li type=") + mark + QStringLiteral(">\r\n");
  return out + QStringLiteral("</") + list + QStringLiteral(">\r\n");
}

double spacingValue(const QString &entry) { return entry.trimmed().toDouble(); }

}  // namespace vh::pagewright
