#include "text_tool/analysis/star_search.h"

#include "common/core/text_characters.h"

namespace vh::workbench {

namespace {

bool isStarBreak(QChar c) {
  const char16_t u = c.unicode();
  return u == u' ' || u == u'\t' || u == u'\r' || u == u'\f' || u == u'\n';
}

bool sameChar(QChar a, QChar b, bool ignoreCase) {
  if (a == b) return true;
  return ignoreCase && a.toCaseFolded() == b.toCaseFolded();
}

// The match at `at`, or its length -1 when the pattern does not stand there.
qsizetype matchAt(QStringView text, qsizetype at, QStringView pattern, bool ignoreCase, bool wholeWord,
                  QString &captured) {
  const qsizetype n = text.size();
  const qsizetype m = pattern.size();
  captured.clear();
  qsizetype t = at;
  for (qsizetype p = 0; p < m; ++p) {
    const QChar pc = pattern[p];
    if (pc == u'*') {
      if (wholeWord && t < n && isStarBreak(text[t])) continue;  // the star takes nothing
      if (t >= n) return -1;
      const bool last = p + 1 == m;
      // At least one character; then up to the pattern's next character.
      captured += u'*';
      t = characterEnd(text, t);
      if (captured.size() > kStarCaptureLimit) return -1;
      while (t < n) {
        const QChar tc = text[t];
        if (wholeWord && isStarBreak(tc)) break;
        if (!last && sameChar(pattern[p + 1], tc, ignoreCase)) break;
        if (last && isStarBreak(tc)) break;
        const qsizetype end = characterEnd(text, t);
        captured += text.sliced(t, end - t);
        t = end;
        if (captured.size() > kStarCaptureLimit) return -1;
      }
      continue;
    }
    if (t >= n) return -1;
    const QChar tc = text[t];
    if (pc == u'?') {
      if (wholeWord && isStarBreak(tc)) return -1;
      const qsizetype end = characterEnd(text, t);
      captured += text.sliced(t, end - t);
      t = end;
      if (captured.size() > kStarCaptureLimit) return -1;
      continue;
    }
    if (!sameChar(pc, tc, ignoreCase)) return -1;
    captured += tc;
    ++t;
    if (captured.size() > kStarCaptureLimit) return -1;
  }
  return t - at;
}

}  // namespace

StarMatch findStarPattern(QStringView text, qsizetype start, QStringView pattern, bool ignoreCase, bool wholeWord) {
  StarMatch result;
  const qsizetype n = text.size();
  if (start < 0) start = 0;
  if (pattern.size() < 2 || n < 2 || start >= n - 1) return result;
  const QChar first = pattern[0];
  const bool anyFirst = first == u'*' || first == u'?';
  QString captured;
  // Every candidate is tried once, so the search ends and a find that
  // begins inside a failed candidate ("ccat" for "c?t") is not missed.  A
  // candidate stands before the last character, as a start must.
  for (qsizetype c = start; c < n - 1; ++c) {
    if (!anyFirst && !sameChar(first, text[c], ignoreCase)) continue;
    // No find begins inside a character.
    if (c > 0 && text[c].isLowSurrogate() && text[c - 1].isHighSurrogate()) continue;
    const qsizetype length = matchAt(text, c, pattern, ignoreCase, wholeWord, captured);
    if (length > 0) {
      result.start = c;
      result.length = length;
      result.captured = captured;
      return result;
    }
  }
  return result;
}

bool isWholeWordAt(QStringView text, qsizetype start, qsizetype length, QStringView delimiters) {
  const auto bound = [&](qsizetype i) {
    if (i < 0 || i >= text.size()) return true;
    const QChar c = text[i];
    return isStarBreak(c) || delimiters.contains(c);
  };
  return bound(start - 1) && bound(start + length);
}

}  // namespace vh::workbench
