#include "word_processor/structure/section_scan.h"

#include <algorithm>


namespace vh::scribe {

QString StripSectionMarkers(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'\u00A7') {
      if (i + 1 < text.size() && text.at(i + 1) >= u'0' && text.at(i + 1) <= u'9') ++i;
      continue;
    }
    if (c == u'\n') continue;
    out.append(c);
  }
  return out;
}

bool TextStartsWith(const QString &text, const QString &prefix) {
  return prefix.size() <= text.size() && QStringView(text).left(prefix.size()) == prefix;
}

namespace {
constexpr char16_t kSection = u'\u00A7';

bool isSeparator(QChar c) { return c == u'\t' || c == u' ' || c == u'#'; }

// Whether the depth lets a heading of this level character show its entry.
bool shownAtDepth(QChar c, int depth) {
  if (depth == 0) return true;
  if (depth == 1) return c == u'1' || c == u'a';
  if (depth >= 2 && depth <= 4)
    return (c >= u'1' && c.unicode() <= u'0' + depth) || (c >= u'a' && c.unicode() < u'a' + depth);
  return false;
}
}  // namespace

SectionScan scanSections(const QString &original, const SectionScanOptions &o) {
  SectionScan scan;
  QString &t = scan.text;
  t = original;
  const QChar m1 = o.marker1.isEmpty() ? QChar() : o.marker1.at(0);
  const QChar m2 = o.marker2.isEmpty() ? QChar() : o.marker2.at(0);
  const bool use1 = (o.selection == 1 || o.selection == 3) && !o.marker1.isEmpty();
  const bool use2 = (o.selection == 2 || o.selection == 3) && !o.marker2.isEmpty();
  int top = o.startValue - 1;
  int lower[7] = {0, 0, 0, 0, 0, 0, 0};  // levels 2 to 6
  qsizetype s = 0;
  QList<qsizetype> lineEnds;  // each heading's line end in the rewritten text, -1 none
  while (s < t.size() && scan.rows.size() < o.maxRows && (use1 || use2)) {
    const qsizetype i1 = use1 ? t.indexOf(m1, s) : -1;
    const qsizetype i2 = use2 ? t.indexOf(m2, s) : -1;
    const qsizetype m = i1 < 0 ? i2 : i2 < 0 ? i1 : std::min(i1, i2);
    if (m < 0) break;
    SectionRow row;
    row.offset = int(m);
    // The line end; a heading that ends the text ends with it.
    const qsizetype w = t.indexOf(u'\n', m);
    qsizetype lineEnd = w < 0 ? t.size() : w;
    // The heading: up to the line end (before its CR), or up to and
    // including a closing "§" within 127 characters after the level one.
    qsizetype h = lineEnd;
    if (h > m + 1 && t.at(h - 1) == u'\r') --h;
    for (qsizetype k = m + 2; k <= m + 128 && k < t.size(); ++k) {
      if (t.at(k) == u'\n') break;
      if (t.at(k) == kSection) {
        h = std::min(h, k + 1);
        break;
      }
    }
    if (h < m + 1) h = std::min<qsizetype>(m + 1, t.size());
    QString part = t.mid(m, h - m);
    if (!part.isEmpty() && part.size() > 1 && !m1.isNull() && part.back() == m1) part.chop(1);
    const QChar c = part.size() > 1 ? part.at(1) : QChar();
    row.levelChar = c;
    // The title: after the number and its separators on a numbered heading.
    qsizetype titleAt = std::min<qsizetype>(2, part.size());
    if (part.size() > 2 && (part.at(2).isDigit() || part.at(2) == u'#')) {
      while (titleAt < part.size() && !isSeparator(part.at(titleAt))) ++titleAt;
      while (titleAt < part.size() && isSeparator(part.at(titleAt))) ++titleAt;
    }
    const QString title = part.mid(titleAt);
    const int level = headingLevel(c);
    row.hasLevel = level > 0;
    if (level == 1) {
      ++top;
      std::fill(lower + 2, lower + 7, 0);
    } else if (level > 1) {
      ++lower[level];
      std::fill(lower + level + 1, lower + 7, 0);
    }
    if (level > 0) {
      QStringList parts{QString::number(top)};
      for (int l = 2; l <= level; ++l) parts << QString::number(lower[l]);
      row.number = parts.join(u'.');
      row.rowLevel = level - 1;
    }
    row.title = title.left(256);
    row.entry = row.number + QStringLiteral("  ") + row.title;
    if (o.numbering == Numbering::Remove)
      row.tocEntry = (level > 0 ? QString(2 + 4 * (level - 1), u' ') : QString()) + row.title;
    else if (shownAtDepth(c, o.depth))
      row.tocEntry = row.entry;
    // Rewriting: only the old number and its separators before the title
    // are written anew, so the title keeps its own characters, formats and
    // objects (a footnote, a field), and never the grid's cut one.  A
    // marker without a level character is running text ("§ 5 of the act"):
    // listed, never rewritten, since its "title" would lose the "5".
    qsizetype delta = 0;
    if (o.numbering != Numbering::None && level > 0 && part.size() >= 2 && title.trimmed().size() > 1) {
      // The number is never empty here, so the redone heading has no
      // leading blanks to lose.
      const QString replacement = o.numbering == Numbering::Remove ? QString() : row.number + QStringLiteral("  ");
      const int at = int(m + 2), len = int(titleAt - 2);
      if (QStringView(t).mid(at, len) != replacement) {
        t.replace(at, len, replacement);
        scan.edits.append({at, len, replacement});
        delta = replacement.size() - len;
      }
    }
    h += delta;
    lineEnd += delta;
    lineEnds.append(w < 0 ? -1 : lineEnd);
    scan.rows.append(row);
    // On after this heading: the next line's heading is found, and a
    // rewritten heading is never met again.
    s = std::max(h, m + 1);
  }
  // Lengths and lines from the text as rewritten: a section reaches over
  // later headings of marker 2, which may have been rewritten after it.
  for (qsizetype i = 0; i < scan.rows.size(); ++i) {
    SectionRow &row = scan.rows[i];
    const qsizetype m = row.offset;
    // The section: to the next marker 1 or to the end of the text.
    const qsizetype next = m1.isNull() ? -1 : t.indexOf(m1, m + 1);
    row.length = int((next < 0 ? t.size() : next) - m);
    // First line: the first non-empty line after the heading's line.
    if (lineEnds[i] >= 0) {
      QString line;
      for (qsizetype k = lineEnds[i] + 1, seen = 0; k < t.size() && seen < 130; ++k, ++seen) {
        const QChar ch = t.at(k);
        // The paragraph end is CR LF: the CR is no character of the line.
        if (ch == u'\n' || ch == u'\r' || ch == kSection) {
          if (!line.isEmpty()) break;
          continue;
        }
        line.append(ch);
      }
      row.firstLine = StripSectionMarkers(line);
    }
    // Last line: the last non-empty line of the section.
    QString line;
    for (qsizetype k = m + row.length - 1; k > m && line.size() < 129; --k) {
      const QChar ch = t.at(k);
      if (ch == u'\n' || ch == u'\r' || ch == u'\f' || ch == kSection) {
        if (!line.isEmpty()) break;
        continue;
      }
      line.prepend(ch);
    }
    row.lastLine = StripSectionMarkers(line);
  }
  return scan;
}

}  // namespace vh::scribe
