#include "html_editor/document/source_edits.h"

#include <algorithm>

#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control_positions.h"

namespace vh::pagewright {

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
const QString kTabEntity = QStringLiteral("&#9;");

// A cell separator at i: its length (1 for a tab, 4 for "&#9;"), else 0.
int separatorAt(const QString &text, qsizetype i) {
  if (text.at(i) == u'\t') return 1;
  if (text.at(i) == u'&' && text.mid(i, 4) == kTabEntity) return 4;
  return 0;
}

bool lineEndAt(const QString &text, qsizetype i) {
  return i + 1 < text.size() && text.at(i) == u'\r' && text.at(i + 1) == u'\n';
}
}  // namespace

bool SourceEdit::changes(const QString &text) const {
  return text.mid(start, length) != insert;
}

QString applyEdit(const QString &text, const SourceEdit &edit) {
  QString out = text;
  out.replace(edit.start, edit.length, edit.insert);
  return out;
}

QString stripTags(const QString &selection) {
  QString out;
  out.reserve(selection.size());
  qsizetype i = 0;
  while (i < selection.size()) {
    if (selection.at(i) == u'<') {
      const qsizetype close = selection.indexOf(u'>', i + 1);
      if (close < 0) {
        // An open tag without its end is text, not a tag.
        out += QStringView(selection).mid(i);
        break;
      }
      i = close + 1;
      continue;
    }
    out += selection.at(i);
    ++i;
  }
  return out;
}

bool tabbedTextToTable(const QString &s, QString *table) {
  const qsizetype n = s.size();
  int rows = 1;
  for (qsizetype i = 0; i + 2 < n; ++i)
    if (lineEndAt(s, i)) ++rows;
  if (rows == 1) return false;
  int columns = 1;
  for (qsizetype i = 0; i < n && !lineEndAt(s, i);) {
    const int sep = separatorAt(s, i);
    if (sep) ++columns;
    i += sep ? sep : 1;
  }
  QList<QStringList> cells(1);
  QString cell;
  for (qsizetype i = 0; i < n;) {
    if (lineEndAt(s, i)) {
      cells.last().append(cell);
      cell.clear();
      cells.append(QStringList());
      i += 2;
      continue;
    }
    if (const int sep = separatorAt(s, i)) {
      cells.last().append(cell);
      cell.clear();
      i += sep;
      continue;
    }
    cell += s.at(i);
    ++i;
  }
  cells.last().append(cell);
  QString out = kLineEnd + QStringLiteral("<TABLE cellpadding=2 border=1>") + kLineEnd;
  for (int r = 0; r < rows && r < cells.size(); ++r) {
    out += QStringLiteral("<TR>") + kLineEnd;
    for (int c = 0; c < columns; ++c) {
      out += QStringLiteral("\t<TD>") + kLineEnd + QLatin1Char('\t') + cells[r].value(c) + kLineEnd +
             QStringLiteral("\t</TD>") + kLineEnd;
    }
    out += QStringLiteral("</TR>") + kLineEnd;
  }
  out += QStringLiteral("</TABLE>") + kLineEnd + kLineEnd;
  *table = out;
  return true;
}

QString commentBlock() {
  return QStringLiteral("<COMMENT>") + kLineEnd + QStringLiteral("# - ").repeated(32) + QLatin1Char('#') + kLineEnd +
         QStringLiteral("</COMMENT>") + kLineEnd + kLineEnd;
}

QString bannerTable(const QString &alignment, const QString &background, const QString &fontSize,
                    const QString &textColour) {
  return QStringLiteral("<TABLE align=") + alignment + QLatin1Char('>') + kLineEnd + QStringLiteral("   <TR>") + kLineEnd +
         QStringLiteral("      <TD bgcolor=") + background + QStringLiteral("><FONT size=") + fontSize +
         QStringLiteral(" color=") + textColour + QStringLiteral(">- XXX -</FONT></TD>") + kLineEnd +
         QStringLiteral("   </TR>") + kLineEnd + QStringLiteral("</TABLE>");
}

SourceEdit linkCleanup(const QString &text, int from) {
  SourceEdit edit;
  edit.start = edit.caret = std::clamp(from, 0, int(text.size()));
  QString changed = text;
  int first = -1, last = -1;
  qsizetype at = text.indexOf(QStringLiteral("#T_"), edit.start);
  while (at >= 0) {
    // The tag's end: the first ">" (a "<" first means the tag never ended).
    qsizetype end = at + 3;
    while (end < text.size() && text.at(end) != u'>' && text.at(end) != u'<') ++end;
    const bool quoted = end < text.size() && text.at(end) == u'>' && text.at(end - 1) == u'"' && end - 1 >= at + 3;
    if (quoted) {
      for (qsizetype k = at + 3; k < end - 1; ++k) {
        if (text.at(k) != u' ') continue;
        changed[k] = u'_';
        if (first < 0) first = int(k);
        last = int(k);
      }
    }
    at = text.indexOf(QStringLiteral("#T_"), std::max(end, at + 3));
  }
  if (first >= 0) {
    edit.start = first;
    edit.length = last - first + 1;
    edit.insert = changed.mid(first, edit.length);
    edit.caret = std::clamp(from, 0, int(text.size()));
  }
  return edit;
}

FormatTagPair formatTagPair(int code) {
  switch (code) {
    case 1: return {QStringLiteral("<B>"), QStringLiteral("</B>"), 3};
    case 2: return {QStringLiteral("<I>"), QStringLiteral("</I>"), 3};
    case 3: return {QStringLiteral("<U>"), QStringLiteral("</U>"), 3};
    case 6: return {QStringLiteral("<SUP>"), QStringLiteral("</SUP>"), 5};
    case 7: return {QStringLiteral("<SUB>"), QStringLiteral("</SUB>"), 5};
    case 8: return {QStringLiteral("&lsquo;"), QStringLiteral("&rsquo;"), 7};
    case 9: return {QStringLiteral("&ldquo;"), QStringLiteral("&rdquo;"), 7};
    default: return {};
  }
}

SourceEdit formatTagEdit(const QString &text, int selStart, int selLength, int code) {
  const int n = int(text.size());
  const int s = std::clamp(selStart, 0, n);
  const int len = std::clamp(selLength, 0, n - s);
  SourceEdit edit;
  edit.start = s;
  edit.caret = s;
  const FormatTagPair pair = formatTagPair(code);
  if (pair.opening.isEmpty()) return edit;
  if (len > 0) {
    edit.length = len;
    edit.insert = pair.opening + text.mid(s, len) + pair.closing;
    edit.caret = s + int(edit.insert.size());
    return edit;
  }
  edit.insert = pair.opening + pair.closing;
  edit.caret = s + pair.caretStep;
  return edit;
}

QString headingPair(int level) {
  const QString n = QString::number(level);
  return QStringLiteral("<H") + n + QStringLiteral("></H") + n + QLatin1Char('>');
}

SourceEdit pasteEdit(const QString &text, int selStart, int selLength, const QString &clip) {
  const int n = int(text.size());
  SourceEdit edit;
  edit.start = std::clamp(selStart, 0, n);
  edit.length = std::clamp(selLength, 0, n - edit.start);
  edit.insert = clip;
  edit.caret = edit.start + int(clip.size());
  // At the very end the text gets its last line end, and the paste lands
  // before it.
  if (edit.start == n && !clip.isEmpty()) edit.insert += kLineEnd;
  return edit;
}

QString withoutUnderscores(const QString &selection) {
  QString out = selection;
  out.replace(u'_', u' ');
  return out;
}

HeldLocation holdLocation(const QString &text, int caret, int lineFromZero) {
  const int n = int(text.size());
  const int p = std::clamp(caret, 0, n);
  // Characters, as the box counts them: a pair of halves is one.
  const auto pairAt = [&text, n](int i) {
    return i + 1 < n && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate();
  };
  int held = -1;
  for (int k = 1, i = p; k <= 96; ++k) {
    if (i <= 0) {
      held = 0;
      break;
    }
    --i;
    if (i > 0 && pairAt(i - 1)) --i;
    if (text.at(i) == u'\r' || text.at(i) == u'\n') {
      held = i + 1;
      break;
    }
  }
  QString prefix;
  if (held < 0) {
    held = p;
    prefix = QStringLiteral("...");
  }
  int end = held;
  for (int k = 0; k < 96 && end < n; ++k) end += pairAt(end) ? 2 : 1;
  QString chars = text.mid(held, end - held);
  for (QChar &c : chars)
    if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
  const QString entry = QStringLiteral("Line ") + QString::number(lineFromZero) + QStringLiteral(":  ") + prefix + chars +
                        QStringLiteral("...");
  return {held, QLatin1Char(' ') + QString::number(positionOfIndex(text, held)).leftJustified(7) + QStringLiteral("| ") +
                    entry};
}

QString positionInformation(int line, int lines, int caret, int length) {
  const QString pattern = QStringLiteral("###,###,###");
  return QStringLiteral("Line\t") + formatCount(line, pattern) + kLineEnd + QStringLiteral("Total\t") +
         formatCount(lines, pattern) + kLineEnd + kLineEnd + QStringLiteral("Byte\t") + formatCount(caret, pattern) +
         kLineEnd + QStringLiteral("Total\t") + formatCount(length, pattern) + QLatin1Char('\t');
}

int insertFormatOf(const QString &path) {
  const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  const QString name = path.mid(slash + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot < 0) return 1;
  const QString ext = name.mid(dot + 1).toUpper();
  if (ext == QLatin1String("HTM") || ext == QLatin1String("HTML")) return 4;
  if (ext == QLatin1String("RTF")) return 5;
  if (ext.startsWith(QLatin1String("DOC"))) return 9;
  return 1;
}

SourceEdit swapAtCaret(const QString &text, int caret) {
  SourceEdit edit;
  edit.start = edit.caret = std::clamp(caret, 0, int(text.size()));
  if (caret < 1 || caret >= text.size()) return edit;
  edit.start = caret - 1;
  edit.length = 2;
  edit.insert = QString(text.at(caret)) + text.at(caret - 1);
  edit.caret = caret + 1;
  return edit;
}

int positionOfIndex(const QString &text, int index) { return StringPositions(text).position(index); }

int indexOfPosition(const QString &text, int position) {
  return int(std::clamp<qsizetype>(StringPositions(text).index(position), 0, text.size()));
}

}  // namespace vh::pagewright
