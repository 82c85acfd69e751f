#include "common/text_windows/heading_scan.h"

#include <algorithm>

namespace vh {

int headingLevel(QChar c) {
  if (c >= u'1' && c <= u'6') return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 1;
  return 0;
}

namespace {
bool sameChar(QChar a, QChar b, const HeadingRules &rules) {
  return rules.markerAnyCase ? a.toCaseFolded() == b.toCaseFolded() : a == b;
}
// A marker is its first character: two units when that lies beyond the
// basic plane, whose first half alone would stand for every character of
// its block.
QString markerChar(const QString &marker) {
  if (marker.isEmpty()) return {};
  return marker.left(marker.size() > 1 && marker.at(0).isHighSurrogate() && marker.at(1).isLowSurrogate() ? 2 : 1);
}
bool markerAt(const QString &text, qsizetype at, const QString &marker, const HeadingRules &rules) {
  if (marker.isEmpty() || at < 0 || at + marker.size() > text.size()) return false;
  if (marker.size() == 1) return sameChar(text.at(at), marker.at(0), rules);
  return QStringView(text).mid(at, marker.size()) == marker;
}
}  // namespace

HeadingScan scanHeadings(const QString &text, const QString &marker1, const QString &marker2, int selection,
                         const HeadingRules &rules) {
  HeadingScan scan;
  const qsizetype n = text.size();
  const bool use1 = (selection == 1 || selection == 3) && !marker1.isEmpty();
  const bool use2 = (selection == 2 || selection == 3) && !marker2.isEmpty();
  const QString m1 = markerChar(marker1), m2 = markerChar(marker2);
  // The last node of each level; unless the rules keep them, a heading
  // forgets every deeper one, so a later chapter's subheading never joins
  // an earlier chapter.
  int lastOfLevel[7] = {-1, 0, -1, -1, -1, -1, -1};
  qsizetype search = 0;
  while (search < n && (use1 || use2)) {
    const qsizetype i1 = use1 ? text.indexOf(m1, search) : -1;
    const qsizetype i2 = use2 ? text.indexOf(m2, search) : -1;
    const qsizetype p = i1 < 0 ? i2 : i2 < 0 ? i1 : std::min(i1, i2);
    if (p < 0) break;
    qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), p);
    if (lineEnd < 0) lineEnd = n;
    qsizetype headEnd = lineEnd;
    if (headEnd > p && text.at(headEnd - 1) == u'\r') --headEnd;
    qsizetype resume = lineEnd < n ? lineEnd + 1 : n;
    if (lineEnd < n && rules.continuedTitles) {
      qsizetype nextEnd = text.indexOf(QLatin1Char('\n'), lineEnd + 1);
      if (nextEnd < 0) nextEnd = n;
      qsizetype e2 = nextEnd;
      if (e2 > lineEnd + 1 && text.at(e2 - 1) == u'\r') --e2;
      if (e2 > lineEnd + 1 && text.at(e2 - 1) == u'\u00A7') {
        headEnd = e2 - 1;
        resume = e2;
      }
    }
    const qsizetype levelAt = p + (p == i1 ? m1.size() : m2.size());
    const int level = levelAt < n ? headingLevel(text.at(levelAt)) : 0;
    if (level == 0) {
      // No level character: not a heading.
      search = levelAt;
      continue;
    }
    Heading h;
    h.position = int(p) + 1;
    h.start = int(levelAt) + 1;
    h.levelChar = text.at(levelAt);
    h.level = level;
    h.end = int(std::max(headEnd, levelAt + 1));
    for (qsizetype j = levelAt + 1; j < headEnd; ++j) {
      const QChar ch = text.at(j);
      if (markerAt(text, j, m1, rules) || (selection >= 2 && markerAt(text, j, m2, rules))) {
        resume = j + 1;
        h.end = int(j);
        break;
      }
      if (ch == u'\t') h.text += QStringLiteral("    ");
      else if (ch == u'\n') h.text += QLatin1Char(' ');
      else if (ch == QChar::ObjectReplacementCharacter && !rules.objectMarksInTitles) continue;
      else if (ch != u'\r') h.text += ch;
    }
    const int index = int(scan.nodes.size());
    if (index > 0 && level > 1) {
      // The nearest shallower node: the parent's level, else any above it.
      for (int k = level - 1; k >= 1 && h.parent < 0; --k) h.parent = lastOfLevel[k];
    }
    if (level == 1 || index == 0) h.parent = -1;
    scan.nodes.append(h);
    lastOfLevel[level] = index;
    if (!rules.keepsEarlierLevels)
      for (int k = level + 1; k <= 6; ++k) lastOfLevel[k] = -1;
    ++scan.counts[level];
    scan.deepest = std::max(scan.deepest, level);
    search = resume;
  }
  return scan;
}

QString headingAtCaret(const QString &text, int caret, const QString &marker1, const HeadingRules &rules) {
  const QString marker = markerChar(marker1);
  if (marker.isEmpty()) return QString();
  const qsizetype at = std::clamp<qsizetype>(qsizetype(caret) - 1, 0, text.size());
  // At the very end of a line the caret stands before its line end: the
  // line it belongs to is the next one, which is empty so far.
  if (!rules.caretLineAsWritten && at < text.size() && (text.at(at) == u'\n' || text.at(at) == u'\r')) return QString();
  const qsizetype before = at > 0 ? text.lastIndexOf(QLatin1Char('\n'), at - 1) : -1;
  if (before < 0 && !rules.caretLineAsWritten) return QString();
  qsizetype end = text.indexOf(QLatin1Char('\n'), at);
  if (end < 0) end = text.size();
  if (end > before + 1 && text.at(end - 1) == u'\r') --end;
  const QString line = text.mid(before + 1, end - before - 1);
  // VH_Shelver takes any line longer than its marker and digit.
  const qsizetype digitAt = marker.size();
  const qsizetype shortest = digitAt + (rules.caretLineAsWritten ? 2 : 3);
  if (line.size() < shortest || !markerAt(line, 0, marker, rules) || line.at(digitAt) < u'0' || line.at(digitAt) > u'9')
    return QString();
  QString rest = line.mid(digitAt + 1);
  if (!rules.objectMarksInTitles) rest.remove(QChar::ObjectReplacementCharacter);
  rest.replace(QLatin1Char('\t'), QStringLiteral("    "));
  return rest;
}

QList<TocEntry> scanTocEntries(const QString &text, const QString &marker) {
  QList<TocEntry> entries;
  if (marker.isEmpty()) return entries;
  // The marker and the level character are one character each, also one
  // beyond the basic plane (two units): half of one would match the first
  // half of many another and cut the heading's first character in two.
  const auto unitsAt = [&text](qsizetype at) {
    return at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
  };
  const QString m = markerChar(marker);
  const qsizetype n = text.size();
  qsizetype from = 0;
  while (from < n) {
    const qsizetype p = text.indexOf(m, from);
    if (p < 0) break;
    const qsizetype levelAt = p + m.size();
    const qsizetype textAt = levelAt < n ? levelAt + unitsAt(levelAt) : n;
    qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), p + m.size());
    if (lineEnd < 0) lineEnd = n;
    qsizetype headEnd = lineEnd;
    if (headEnd > textAt && text.at(headEnd - 1) == u'\r') --headEnd;
    TocEntry e;
    e.position = int(p) + 1;
    e.level = levelAt < n ? headingLevel(text.at(levelAt)) : 0;
    if (headEnd > textAt) e.text = text.mid(textAt, headEnd - textAt);
    entries.append(e);
    from = lineEnd + 1;
  }
  return entries;
}

}  // namespace vh
