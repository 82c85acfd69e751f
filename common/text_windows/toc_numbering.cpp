#include "common/text_windows/toc_numbering.h"

#include <array>

namespace vh {

namespace {

constexpr int kLevels = 6;
constexpr int kRowLength = 256;

// The length of the number block at `from` (digits and dots, then two
// blanks), 0 when there is none.
qsizetype numberBlockLength(const QString &text, qsizetype from, qsizetype end) {
  qsizetype i = from;
  bool digit = false;
  while (i < end && (text[i].isDigit() || text[i] == QLatin1Char('.'))) {
    digit = digit || text[i].isDigit();
    ++i;
  }
  if (!digit || i + 2 > end || text[i] != QLatin1Char(' ') || text[i + 1] != QLatin1Char(' ')) return 0;
  return i + 2 - from;
}

qsizetype nextMarker(const QString &text, qsizetype from, const TocScanOptions &o) {
  auto find = [&](const QString &marker) -> qsizetype {
    if (marker.isEmpty()) return -1;
    return text.indexOf(marker.front(), from);
  };
  switch (o.markerChoice) {
    case 1: return find(o.marker1);
    case 2: return find(o.marker2);
    case 3: {
      const qsizetype a = find(o.marker1), b = find(o.marker2);
      if (a < 0) return b;
      if (b < 0) return a;
      return std::min(a, b);
    }
    default: return -1;
  }
}

bool admitted(int level, int filter) { return filter == 0 || (level >= 1 && level <= filter); }

}  // namespace

int tocLevelOf(QChar c) {
  if (c >= QLatin1Char('1') && c <= QLatin1Char('6')) return c.unicode() - '0';
  if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) return c.unicode() - 'a' + 1;
  return 0;
}

TocScan scanTocEntries(const QString &text, const TocScanOptions &o) {
  TocScan scan;
  std::array<int, kLevels + 1> counters{};
  counters[1] = o.startValue - 1;
  qsizetype from = 0;
  qsizetype shift = 0;  // how far the rewrites so far move later offsets
  while (from < text.size()) {
    const qsizetype p = nextMarker(text, from, o);
    if (p < 0 || p + 1 >= text.size()) break;
    qsizetype end = text.indexOf(QLatin1Char('\n'), p);
    if (end < 0) end = text.size();
    qsizetype lineEnd = end;
    if (lineEnd > p && text[lineEnd - 1] == QLatin1Char('\r')) --lineEnd;
    const QChar levelChar = text[p + 1];
    const qsizetype afterLevel = std::min(p + 2, lineEnd);
    const qsizetype block = numberBlockLength(text, afterLevel, lineEnd);
    const QString heading = text.mid(afterLevel + block, lineEnd - afterLevel - block);
    const int level = tocLevelOf(levelChar);
    QString number;
    if (level > 0) {
      ++counters[level];
      for (int k = level + 1; k <= kLevels; ++k) counters[k] = 0;
      QStringList parts;
      for (int k = 1; k <= level; ++k) parts << QString::number(counters[k]);
      number = parts.join(QLatin1Char('.'));
    }
    const QString indent(level > 0 ? 2 + 4 * (level - 1) : 0, QLatin1Char(' '));
    const QString numbered = level > 0 ? number + QStringLiteral("  ") + heading : heading;

    // The marker stands before this entry's own rewrite.
    const qsizetype markerNow = p + shift;
    if (o.mode != TocScanOptions::Mode::List) {
      const QString replacement = o.mode == TocScanOptions::Mode::Redo ? numbered : heading;
      const int length = int(lineEnd - afterLevel);
      if (replacement != text.mid(afterLevel, length)) {
        scan.rewrites.append({int(afterLevel), length, replacement});
        shift += replacement.size() - length;
      }
    }
    bool listed = false;
    QString row;
    if (o.mode == TocScanOptions::Mode::Remove) {
      listed = level > 0;
      row = indent + heading;
    } else {
      listed = admitted(level, o.levelFilter);
      row = indent + numbered;
    }
    if (listed) {
      scan.rows << row.left(kRowLength);
      scan.locations << int(markerNow);
    }
    from = end + 1;
  }
  return scan;
}

QList<OutlineEntry> outlineEntries(const QString &text, const QString &marker) {
  QList<OutlineEntry> entries;
  if (marker.isEmpty()) return entries;
  const QChar m = marker.front();
  qsizetype from = 0;
  while (from < text.size()) {
    const qsizetype p = text.indexOf(m, from);
    if (p < 0) break;
    qsizetype end = text.indexOf(QLatin1Char('\n'), p);
    if (end < 0) end = text.size();
    qsizetype lineEnd = end;
    if (lineEnd > p && text[lineEnd - 1] == QLatin1Char('\r')) --lineEnd;
    const int level = p + 1 < lineEnd ? tocLevelOf(text[p + 1]) : 0;
    QString heading = text.mid(p + 2, std::max<qsizetype>(0, lineEnd - p - 2));
    const qsizetype closing = heading.indexOf(m);
    if (closing >= 0) heading.truncate(closing);
    qsizetype length = heading.size();
    while (length > 0 && (heading[length - 1] == QLatin1Char(' ') || heading[length - 1] == QLatin1Char('\t'))) --length;
    heading.replace(QLatin1Char('\t'), QStringLiteral("    "));
    entries.append(
        {QString(level >= 2 ? 3 * (level - 1) : 0, QLatin1Char(' ')) + heading, int(p + 2), level, int(length)});
    from = end + 1;
  }
  return entries;
}

QString applyTocRewrites(const QString &text, const QList<TocRewrite> &rewrites) {
  QString out = text;
  for (auto it = rewrites.crbegin(); it != rewrites.crend(); ++it) out.replace(it->from, it->length, it->text);
  return out;
}

}  // namespace vh
