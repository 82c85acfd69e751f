#include "html_editor/document/html_tools.h"

#include <algorithm>
#include <cmath>

#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "html_editor/document/source_edits.h"

namespace vh::pagewright {

namespace {

// A name typed in the pad or a file's name inside a quoted value.
QString escapeName(const QString &name) {
  QString out;
  out.reserve(name.size());
  for (const QChar c : name) {
    if (c == u'"') out += QStringLiteral("&quot;");
    else if (c == u'<') out += QStringLiteral("&lt;");
    else if (c == u'>') out += QStringLiteral("&gt;");
    else out += c;
  }
  return out;
}

// A file name: its "&" as well, since no file name holds an entity.
QString escapeFileName(const QString &name) {
  QString out;
  for (const QChar c : name) {
    if (c == u'&') out += QStringLiteral("&amp;");
    else out += c;
  }
  return escapeName(out);
}

// A file name as the address part of a link or a picture: the browser reads
// "#" as the start of a place in the page, "?" as the start of a query and
// "%" as the start of an escape, so a name holding them would lead to
// another file; as escapes they name the file itself.
QString fileNameAddress(const QString &name) {
  QString out;
  out.reserve(name.size());
  for (const QChar c : name) {
    if (c == u'%') out += QStringLiteral("%25");
    else if (c == u'#') out += QStringLiteral("%23");
    else if (c == u'?') out += QStringLiteral("%3F");
    else out += c;
  }
  return escapeFileName(out);
}

// The next `what` from `from` in the text itself, not inside a tag (the
// control writes the text's own "<" as "&lt;"); `from` stands outside one.
qsizetype indexOutsideTags(const QString &text, QStringView what, qsizetype from) {
  bool inTag = false;
  for (qsizetype i = from; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (inTag) {
      if (c == u'>') inTag = false;
    } else if (c == u'<') {
      inTag = true;
    } else if (QStringView(text).mid(i).startsWith(what)) {
      return i;
    }
  }
  return -1;
}

// One kind of "#name: value#" marker replaced throughout the text; a "#"
// inside a tag (a link's "page.htm#images", a colour) is no marker.  The
// name is the text between, without the tags of its formatting.
QString expandNamedMarker(const QString &text, const QString &marker, const QString &before, const QString &after) {
  QString out;
  out.reserve(text.size());
  qsizetype from = 0;
  while (from < text.size()) {
    const qsizetype at = indexOutsideTags(text, marker, from);
    if (at < 0) break;
    const qsizetype tail = at + marker.size();
    const qsizetype close = indexOutsideTags(text, u"#", tail);
    if (close < 0) {
      // No closing "#": the marker stays as typed.
      out += text.mid(from, tail - from);
      from = tail;
      continue;
    }
    const qsizetype nameStart = std::min(tail + 2, close);
    const QString name = stripTags(text.mid(nameStart, close - nameStart)).trimmed();
    out += text.mid(from, at - from);
    out += before + escapeName(name) + after;
    from = close + 1;
  }
  out += text.mid(from);
  return out;
}

// A marker without a name replaced throughout the text, not inside tags.
QString replaceOutsideTags(const QString &text, const QString &marker, const QString &replacement) {
  QString out;
  out.reserve(text.size());
  qsizetype from = 0;
  for (qsizetype at = indexOutsideTags(text, marker, 0); at >= 0; at = indexOutsideTags(text, marker, from)) {
    out += QStringView(text).mid(from, at - from);
    out += replacement;
    from = at + marker.size();
  }
  out += QStringView(text).mid(from);
  return out;
}

}  // namespace

// --- The text pad as HTML ---------------------------------------------------------------

QString cutHtmlBody(const QString &html) {
  qsizetype start = 0;
  const qsizetype body = html.indexOf(QStringLiteral("<body"));
  const qsizetype gt = html.indexOf(u'>', body < 0 ? 0 : body);
  if (gt >= 0) start = gt + 1;
  qsizetype end = html.indexOf(QStringLiteral("</body>"), start);
  if (end < 0) end = html.size();
  return html.mid(start, end - start) + kCrLf;
}

QString middleDotAsEntity(const QString &html) {
  QString out = html;
  out.replace(QChar(0x00B7), QStringLiteral("&middot;"));
  return out;
}

QString expandPadMarkers(const QString &body, bool hardSpace) {
  QString text = body;
  text = replaceOutsideTags(text, QStringLiteral("#bar"), QStringLiteral("<HR>"));
  text = expandNamedMarker(text, QStringLiteral("#back"), QStringLiteral("<body background=\""), QStringLiteral("\">"));
  text = expandNamedMarker(text, QStringLiteral("#image"), QStringLiteral("<img src=\""), QStringLiteral("\">"));
  if (hardSpace) text.replace(QStringLiteral("&middot;"), QStringLiteral("&nbsp;"));
  return text;
}

QString blanksKeptInParagraphs(const QString &body) {
  static const QString rule = QStringLiteral("white-space:pre-wrap;");
  QString out;
  out.reserve(body.size() + body.size() / 8);
  qsizetype from = 0;
  // The control's own tags: its text has every "<" as "&lt;".
  for (qsizetype at = body.indexOf(u'<'); at >= 0; at = body.indexOf(u'<', at + 1)) {
    qsizetype value = -1;
    if (body.mid(at, 10) == QLatin1String("<p style=\"")) value = at + 10;
    else if (body.mid(at, 11) == QLatin1String("<li style=\"")) value = at + 11;
    if (value < 0) continue;
    out += QStringView(body).mid(from, value - from);
    out += rule;
    from = value;
  }
  out += QStringView(body).mid(from);
  return out;
}

QString padHtmlForClipboard(const QString &html, bool hardSpace) {
  return expandPadMarkers(blanksKeptInParagraphs(cutHtmlBody(middleDotAsEntity(html))), hardSpace);
}

QString padHtmlSavedText(bool wholeText) {
  QString text = QStringLiteral("Current ");
  text += wholeText ? QLatin1String("text") : QLatin1String("selection");
  text += QLatin1String(" saved to Windows clipboard as HTML text.\r\n\r\nThis can be retrieved into the unfiltered text tab");
  return text;
}

// --- Tag and snippet lists --------------------------------------------------------------

QList<ListPair> readPairList(const QByteArray &bytes) {
  ListFileOptions options;
  options.skipComments = true;
  options.dropEmptyLines = true;
  const QStringList lines = splitListLines(bytes, options);
  QList<ListPair> entries;
  entries.reserve(lines.size() / 2 + 1);
  for (qsizetype i = 0; i < lines.size(); i += 2)
    entries.append({lines.at(i), i + 1 < lines.size() ? lines.at(i + 1) : QString()});
  return entries;
}

QStringList pairListLines(const QList<ListPair> &entries) {
  QStringList lines;
  lines.reserve(entries.size() * 2);
  for (qsizetype i = 0; i < entries.size(); ++i) {
    lines << entries.at(i).description;
    // A last entry without code is its description alone, as it was read.
    if (i + 1 < entries.size() || !entries.at(i).code.isEmpty()) lines << entries.at(i).code;
  }
  return lines;
}

QString pairListProblem(const QList<ListPair> &entries) {
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const ListPair &e = entries.at(i);
    const bool last = i + 1 == entries.size();
    for (const QString &line : {e.description, e.code}) {
      if (line.isEmpty() && last && !e.description.isEmpty()) continue;
      if (line.isEmpty()) return QStringLiteral("An entry without description or code cannot be kept in a list file :\r\n\r\n") + e.description;
      if (const QString why = listEntryProblem(line); !why.isEmpty()) return why;
    }
  }
  return QString();
}

TagPair splitTagPair(const QString &code) {
  const qsizetype gt = code.indexOf(u'>');
  if (gt < 0) return {};
  return {code.left(gt + 1), code.mid(gt + 1)};
}

// --- Font tags --------------------------------------------------------------------------

QString hexRgb(long colour) {
  const int red = int(colour & 0xFF), green = int((colour >> 8) & 0xFF), blue = int((colour >> 16) & 0xFF);
  return htmlColour(red, green, blue).mid(1);
}

QString htmlColour(int red, int green, int blue) {
  const auto two = [](int v) { return QStringLiteral("%1").arg(std::clamp(v, 0, 255), 2, 16, QLatin1Char('0')).toUpper(); };
  return QLatin1Char('#') + two(red) + two(green) + two(blue);
}

TagPair fontTags(const QString &name, int size, bool useColour, long colour, int attribute) {
  QString open = QStringLiteral("<FONT STYLE=\"font-family:'") + escapeName(name) + QStringLiteral("';font-size:") +
                 QString::number(size) + QStringLiteral("pt;\"");
  if (useColour) open += QStringLiteral(" COLOR=#") + hexRgb(colour);
  open += QLatin1Char('>');
  QString close;
  static const char *const tags[13] = {nullptr, nullptr, "B", "I", "U", nullptr, nullptr, nullptr, "SUP", "SUB"};
  if (attribute >= 0 && attribute < 13 && tags[attribute]) {
    open += QStringLiteral("<%1>").arg(QLatin1String(tags[attribute]));
    close = QStringLiteral("</%1>").arg(QLatin1String(tags[attribute]));
  }
  return {open, close + QStringLiteral("</FONT>")};
}

TagPair simpleFontTags(const QString &name, int size, int attribute) {
  static const char *const tags[6] = {nullptr, "B", "I", "U", "SUB", "SUP"};
  TagPair t;
  if (!name.isEmpty()) t.open += QStringLiteral("<FONT face=") + name + QLatin1Char('>');
  if (size > 0) t.open += QStringLiteral("<H%1>").arg(size);
  if (attribute >= 1 && attribute <= 5) {
    t.open += QStringLiteral("<%1>").arg(QLatin1String(tags[attribute]));
    t.close += QStringLiteral("</%1>").arg(QLatin1String(tags[attribute]));
  }
  if (size > 0) t.close += QStringLiteral("</H%1>").arg(size);
  if (!name.isEmpty()) t.close += QStringLiteral("</FONT>");
  return t;
}

// --- Links and anchors ------------------------------------------------------------------

QString quoteAttribute(const QString &value) {
  QString out = value;
  out.replace(u'"', QStringLiteral("&quot;"));
  return out;
}

QString mailAddressOf(const QString &entry) {
  const qsizetype open = entry.lastIndexOf(u'<');
  const qsizetype close = entry.indexOf(u'>', open + 1);
  if (open >= 0 && close > open) return entry.mid(open + 1, close - open - 1).trimmed();
  return entry.trimmed();
}

QString webLink(const QString &address, const QString &text) {
  return QStringLiteral("<a href=\"") + quoteAttribute(address) + QStringLiteral("\">") + text + QStringLiteral("</a>");
}

QString emailLink(const QString &address, const QString &text) {
  return QStringLiteral("<a href=\"mailto:") + quoteAttribute(mailAddressOf(address)) + QStringLiteral("\">") + text +
         QStringLiteral("</a>");
}

QString anchorPair(const QString &name, const QString &linkLabel, const QString &targetLabel) {
  const QString n = quoteAttribute(name);
  return QStringLiteral("<a HREF=\"#") + n + QStringLiteral("\">") + linkLabel + QStringLiteral("</a>") + kCrLf + kCrLf +
         QStringLiteral("<a NAME=\"") + n + QStringLiteral("\">") + targetLabel + QStringLiteral("</a>") + kCrLf;
}

QString anchorListEntry(const QString &documentFile, const QString &selection) {
  // 128 characters, a character beyond the Basic Multilingual Plane whole.
  const qsizetype take = selection.size() > 128 && selection.at(127).isHighSurrogate() ? 129 : 128;
  const QString head = selection.left(take);
  QString name = head;
  const qsizetype first = head.indexOf(u'"');
  if (first >= 0) {
    const qsizetype second = head.indexOf(u'"', first + 1);
    name = second >= 0 ? head.mid(first + 1, second - first - 1) : head.mid(first + 1);
  }
  // One entry is one line of the list.
  name.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  name.replace(u'\r', u' ');
  name.replace(u'\n', u' ');
  return QStringLiteral("<A HREF=\"") + fileNameAddress(documentFile) + QLatin1Char('#') + quoteAttribute(name) +
         QStringLiteral("\">") + name + QStringLiteral("</A>");
}

QStringList anchorListEntries(const QString &anchorListText) {
  QStringList out;
  qsizetype from = 0;
  while (true) {
    const qsizetype cr = anchorListText.indexOf(u'\r', from);
    if (cr < 0) break;
    const QString entry = anchorListText.mid(from, cr - from);
    if (!out.contains(entry)) out.append(entry);
    from = cr + 1;
  }
  return out;
}

QString anchorListInsertion(const QStringList &chosen) {
  const QString separator = chosen.size() < 2 ? QString() : kCrLf;
  QString out;
  for (const QString &e : chosen) out += e + QStringLiteral("<BR>") + separator;
  return out;
}

// --- Pictures, body, division, rule, banner ---------------------------------------------

QString imageElement(const QString &fileName, const QString &height) {
  const QString f = escapeFileName(fileName);
  return kCrLf + QStringLiteral("<img src=\"") + fileNameAddress(fileName) + QStringLiteral("\" border=0 alt=\"") + f +
         QStringLiteral("\" height=\"") + quoteAttribute(height) + QStringLiteral("\" >") + kCrLf;
}

QString backgroundImageBody(const QString &fileName) {
  return QStringLiteral("<BODY BACKGROUND=\"") + fileNameAddress(fileName) + QStringLiteral("\">") + kCrLf + kCrLf +
         QStringLiteral("</BODY>");
}

QString bareOrQuotedValue(const QString &value) {
  const bool quotedAlready = value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"') &&
                             !value.mid(1, value.size() - 2).contains(u'"');
  if (quotedAlready) return value;
  const bool bare = std::none_of(value.cbegin(), value.cend(), [](QChar c) {
    return c.isSpace() || c == u'"' || c == u'\'' || c == u'<' || c == u'>' || c == u'=' || c == u'`';
  });
  return bare ? value : QLatin1Char('"') + quoteAttribute(value) + QLatin1Char('"');
}

QString bodyTag(const BodyColours &c) {
  QString tag = QStringLiteral("<body ");
  // A picture's name ("my photo.jpg") would end the value at its blank.
  if (!c.image.isEmpty()) tag += QStringLiteral("background=") + bareOrQuotedValue(c.image) + QLatin1Char(' ');
  return tag + QStringLiteral("bgcolor=") + c.background + QStringLiteral(" text=") + c.text + QStringLiteral(" link=") +
         c.link + QStringLiteral(" vlink=") + c.visited + QStringLiteral(" alink=") + c.active + QLatin1Char('>');
}

TagPair divisionTags(const QString &alignment) {
  return {QStringLiteral("<div align=") + alignment + QLatin1Char('>'), QStringLiteral("</div>")};
}

QString ruleTag(const QString &width, const QString &size, const QString &colour, bool noShade,
                const QString &alignment) {
  QString tag = QStringLiteral("<hr width=") + width + QStringLiteral(" size=") + size + QStringLiteral(" color=") + colour;
  if (noShade) tag += QStringLiteral(" noshade");
  if (!alignment.isEmpty()) tag += QStringLiteral(" align=") + alignment;
  return tag + QLatin1Char('>');
}

QString bannerFontSize(const QString &text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  // The number reader takes "nan" and "inf" too; neither is a size.
  if (!ok || !std::isfinite(value) || value < 1) return QStringLiteral("1");
  if (value > 9) return QStringLiteral("9");
  return text.trimmed();
}

// --- HTML tables ------------------------------------------------------------------------

QString SelectionTable::cell(int row, int column) const {
  if (row < 1 || row > cells.size()) return QString();
  const QStringList &r = cells.at(row - 1);
  return column >= 1 && column <= r.size() ? r.at(column - 1) : QString();
}

SelectionTable readSelectionTable(const QString &selection) {
  SelectionTable t;
  // Columns: the runs of tabs of the first line.
  int columns = 1;
  for (qsizetype i = 0; i < selection.size(); ++i) {
    const QChar c = selection.at(i);
    if (c == u'\r' || c == u'\n' || c == QChar(0x2029)) break;
    if (c == u'\t' && (i == 0 || selection.at(i - 1) != u'\t')) ++columns;
  }
  t.columns = columns;
  QStringList row;
  QString text;
  bool inTabs = false, rowOpen = false;
  const auto endCell = [&] {
    if (row.size() < columns) row.append(text);
    text.clear();
  };
  const auto endRow = [&] {
    endCell();
    t.cells.append(row);
    row.clear();
    rowOpen = false;
  };
  for (qsizetype i = 0; i < selection.size(); ++i) {
    const QChar c = selection.at(i);
    if (c == u'\n' && i > 0 && selection.at(i - 1) == u'\r') continue;
    if (c == u'\r' || c == u'\n' || c == QChar(0x2029)) {
      endRow();
      inTabs = false;
      continue;
    }
    if (c == u'\t') {
      if (!inTabs) endCell();
      inTabs = true;
      rowOpen = true;
      continue;
    }
    inTabs = false;
    rowOpen = true;
    text += c;
  }
  // A last line without its line end is a row as well.
  if (rowOpen || !text.isEmpty()) endRow();
  t.rows = int(t.cells.size());
  return t;
}

QString htmlTable(const TableLayout &layout, const SelectionTable *cells) {
  QString rows;
  for (int r = 1; r <= layout.rows; ++r) {
    rows += QStringLiteral("<TR>") + kCrLf;
    for (int c = 1; c <= layout.columns; ++c) {
      const QString content = cells ? cells->cell(r, c) : QStringLiteral("&mdash;");
      rows += QStringLiteral("\t<TD>") + kCrLf + QStringLiteral("\t\t") + content + kCrLf + QStringLiteral("\t</TD>") + kCrLf;
    }
    rows += QStringLiteral("</TR>") + kCrLf;
  }
  return QStringLiteral("<TABLE FONT STYLE=\"font-family:'") + escapeName(layout.fontName) +
         QStringLiteral("';font-size:") + layout.fontSize.trimmed() + QStringLiteral("pt;\" cellpadding=") + layout.padding +
         QStringLiteral(" border=") + layout.border + QLatin1Char('>') + kCrLf + rows + QStringLiteral("</TABLE>") + kCrLf;
}

}  // namespace vh::pagewright
