#include "common/platform/system/wildcard.h"

namespace vh {

namespace {

// ASCII pairs, most of what names hold, fold without the Unicode tables;
// a letter outside ASCII may still fold onto an ASCII one (the Kelvin sign).
bool sameIgnoringCase(QChar a, QChar b) {
  const char16_t x = a.unicode(), y = b.unicode();
  if (x == y) return true;
  if (x < 128 && y < 128) {
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    return lower(x) == lower(y);
  }
  return a.toCaseFolded() == b.toCaseFolded();
}

// Greedy match that goes back to the last "*" on a mismatch: linear in
// practice, and no pattern can make it explode.
bool globMatch(QStringView name, QStringView pattern) {
  qsizetype n = 0, p = 0;
  qsizetype starP = -1, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || sameIgnoringCase(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP >= 0) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
  return p == pattern.size();
}

}  // namespace

QStringList splitPatterns(const QString &patternList) {
  QStringList patterns;
  for (const QString &part : patternList.split(QLatin1Char(';'))) {
    const QString pattern = part.trimmed();
    if (!pattern.isEmpty()) patterns.append(pattern);
  }
  return patterns;
}

bool matchesPattern(const QString &name, const QString &pattern) {
  if (globMatch(name, pattern)) return true;
  const QStringView stem = QStringView(pattern).chopped(pattern.endsWith(QLatin1String(".*")) ? 2 : 0);
  return stem.size() < pattern.size() && !name.contains(QLatin1Char('.')) && globMatch(name, stem);
}

bool matchesPatterns(const QString &name, const QStringList &patterns) {
  if (patterns.isEmpty()) return true;
  for (const QString &pattern : patterns)
    if (matchesPattern(name, pattern)) return true;
  return false;
}

bool matchesPatternList(const QString &name, const QString &patternList) {
  return matchesPatterns(name, splitPatterns(patternList));
}

}  // namespace vh
