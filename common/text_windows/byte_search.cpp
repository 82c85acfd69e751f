#include "common/text_windows/byte_search.h"

#include <algorithm>
#include <cstring>

#include "common/platform/system/ansi.h"

namespace vh {

using bytesearch::isAsciiLetter;
using bytesearch::isLineControl;
using bytesearch::isWhitespace;

namespace {

unsigned char byteAt(QByteArrayView bytes, qsizetype i) { return static_cast<unsigned char>(bytes[i]); }

bool ledByZero(QByteArrayView pattern) { return !pattern.isEmpty() && pattern[0] == '\0'; }

using bytematch::Fold;

// The tail of a star pattern folds the letters of the pattern only; the
// other routines fold every byte by its 0x20 bit.
Fold letterFold(int ignoreCase) { return ignoreCase == 1 ? Fold::Letters : Fold::Exact; }
Fold byteFold(bool folding) { return folding ? Fold::EveryByte : Fold::Exact; }

// The next index in [from, last] whose byte equals b under the fold, or -1.
int nextByte(const QByteArray &text, int from, int last, unsigned char b, Fold how) {
  const auto probe = bytematch::ByteProbe::forPattern(b, how);
  return static_cast<int>(
      bytematch::nextCandidate(reinterpret_cast<const unsigned char *>(text.constData()), from, last, probe, 0, probe));
}

// The next index in [from, last] whose byte equals b and whose next byte
// equals b2, both under the fold, or -1.
int nextPair(const QByteArray &text, int from, int last, unsigned char b, unsigned char b2, Fold how) {
  return static_cast<int>(bytematch::nextCandidate(reinterpret_cast<const unsigned char *>(text.constData()), from,
                                                   last, bytematch::ByteProbe::forPattern(b, how), 1,
                                                   bytematch::ByteProbe::forPattern(b2, how)));
}

}  // namespace

void Strings::BuildWordDelimiterTable(const QString &wordDelimiterChars, const QString &punctuationChars) {
  WordDelimiterTable.fill(false);
  PunctuationTable.fill(false);
  for (const unsigned char b : {' ', '\t', '\f', '\n', '\r'}) WordDelimiterTable[b] = true;
  // A character the code page lacks is no "?" of the tables: it is kept
  // apart and counts where the text holds that very character.
  const auto mark = [](const QString &chars, std::array<bool, 256> &table, std::vector<char32_t> &foreign) {
    foreign.clear();
    for (qsizetype i = 0; i < chars.size(); ++i) {
      const QChar ch = chars[i];
      if (ch.isHighSurrogate() && i + 1 < chars.size() && chars[i + 1].isLowSurrogate()) {
        foreign.push_back(QChar::surrogateToUcs4(ch, chars[++i]));
        continue;
      }
      const int b = unicodeToAnsi(ch.unicode());
      if (b < 0)
        foreign.push_back(ch.unicode());
      else
        table[static_cast<unsigned char>(b)] = true;
    }
  };
  mark(wordDelimiterChars, WordDelimiterTable, ForeignDelimiters);
  mark(punctuationChars, PunctuationTable, ForeignPunctuation);
}

bool Strings::markedAt(int i, const std::array<bool, 256> &table, const std::vector<char32_t> &foreign) const {
  if (at(i) == '?') {
    if (const char32_t c = foreignCharAt(i))
      return std::find(foreign.begin(), foreign.end(), c) != foreign.end();
  }
  return table[at(i)];
}

void Strings::setText(const QString &text) {
  toAnsi(text, TextBytes);
  ForeignBytes.clear();
  ForeignChars.clear();
  // Most texts hold no "?" at all, and then no character outside the code
  // page either.
  if (!TextBytes.contains('?')) return;
  const qsizetype n = text.size();
  int position = 0;
  for (qsizetype i = 0; i < n; ++i, ++position) {
    const QChar ch = text[i];
    if (ch.unicode() < 0x80) continue;
    if (ch.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
      ForeignBytes.push_back(position);
      ForeignChars.push_back(QChar::surrogateToUcs4(ch, text[i + 1]));
      ++i;
    } else if (unicodeToAnsi(ch.unicode()) < 0) {
      ForeignBytes.push_back(position);
      ForeignChars.push_back(ch.unicode());
    }
  }
}

char32_t Strings::foreignCharAt(int i) const {
  if (ForeignBytes.empty()) return 0;
  const auto it = std::lower_bound(ForeignBytes.begin(), ForeignBytes.end(), i);
  return it != ForeignBytes.end() && *it == i ? ForeignChars[size_t(it - ForeignBytes.begin())] : 0;
}

void Strings::clearFindText() {
  FindTextBytes.fill(0);
  FindTextLength = 0;
}

QByteArray Strings::findText() const {
  return QByteArray(FindTextBytes.data(), static_cast<qsizetype>(qstrnlen(FindTextBytes.data(), kFindTextLimit)));
}

void Strings::keepFindByte(int offset, unsigned char b) {
  if (offset < kFindTextLimit) FindTextBytes[static_cast<size_t>(offset)] = static_cast<char>(b);
}

int Strings::wordEnd(int from) const {
  int i = from;
  while (i < size() && !isWhitespace(at(i))) ++i;
  return i;
}

int Strings::copyWord(int from) {
  const int end = std::min(wordEnd(from), from + kWordBytesLimit);
  WordLength = end - from;
  if (WordLength > 0) std::memcpy(WordBytes.data(), TextBytes.constData() + from, static_cast<size_t>(WordLength));
  return WordLength;
}

int Strings::FindInByteBuffer(int start, QByteArrayView pattern, int ignoreCase) const {
  if (pattern.isEmpty() || ledByZero(pattern)) return -1;
  // Only a pattern led by an ASCII letter folds at all; it then folds
  // every byte.
  const Fold how = byteFold(ignoreCase == 1 && isAsciiLetter(byteAt(pattern, 0)));
  return static_cast<int>(bytematch::find(TextBytes.constData(), TextBytes.size(), start, pattern, how));
}

bool Strings::IsWholeWordMatch(int before, QByteArrayView pattern, int flag) const {
  if (flag != 1) return false;
  const int n = size();
  if (before >= n) return false;
  const bool leftBoundary = before < 0 || delimiterAt(before);
  const qsizetype after = before + pattern.size() + 1;
  const bool rightBoundary = after >= n || delimiterAt(static_cast<int>(after));
  return leftBoundary && rightBoundary;
}

bool Strings::beginWildcardSearch(int &start, QByteArrayView pattern) {
  if (start < 0) start = 0;
  clearFindText();
  return pattern.size() >= 2 && size() >= 2 && start < size() && !ledByZero(pattern);
}

int Strings::FindWildcardInByteBuffer(int start, QByteArrayView pattern, int ignoreCase) {
  const int n = size();
  const int m = static_cast<int>(pattern.size());
  if (!beginWildcardSearch(start, pattern)) return -1;
  const bool folding = ignoreCase == 1;
  const unsigned char first = byteAt(pattern, 0);
  const bool anyFirst = first == '?';
  const int lastStart = n - m;
  int a = anyFirst ? start : nextByte(TextBytes, start, lastStart, first, byteFold(folding));
  while (a >= 0 && a <= n - m) {
    int f = 0;
    for (; f < m; ++f) {
      const unsigned char p = byteAt(pattern, f);
      const unsigned char t = at(a + f);
      const bool ok =
          p == '?' ? !isWhitespace(t) : !isLineControl(t) && bytematch::sameByte(p, t, byteFold(folding));
      if (!ok) break;
      keepFindByte(f, t);
    }
    if (f == m && WholeWord == 1) {
      const bool left = a == 0 || isWhitespace(at(a - 1));
      const int after = a + m;
      const bool right = after >= n || isWhitespace(at(after)) || punctuationAt(after);
      if (!left || !right) f = -1;
    }
    if (f == m) {
      FindTextLength = m;
      return a;
    }
    std::fill_n(FindTextBytes.begin(), std::min(std::max(f, m), static_cast<int>(kFindTextLimit)), '\0');
    a = anyFirst ? a + 1 : nextByte(TextBytes, a + 1, lastStart, first, byteFold(folding));
  }
  return -1;
}

int Strings::TryWildcardMatchAt(int c, QByteArrayView pattern, int ignoreCase, int *failedAt) {
  clearFindText();
  const int n = size();
  const int m = static_cast<int>(pattern.size());
  const bool folding = ignoreCase == 1;
  int t = c;
  int taken = 0;
  auto take = [&] { keepFindByte(taken++, at(t++)); };
  for (int j = 0; j < m; ++j) {
    if (t >= n) return -1;
    const unsigned char p = byteAt(pattern, j);
    bool mismatch = false;
    if (p == '*') {
      if (isWhitespace(at(t))) continue;
      const bool hasNext = j + 1 < m;
      const unsigned char next = hasNext ? byteAt(pattern, j + 1) : 0;
      take();  // a star on a byte that is no blank takes at least that byte
      while (t < n && !isWhitespace(at(t)) && !(hasNext && at(t) == next)) take();
      if (t >= n) return -1;
    } else if (p == '?') {
      if (isWhitespace(at(t)))
        mismatch = true;
      else
        take();
    } else if (bytematch::sameByte(p, at(t), byteFold(folding))) {
      take();
    } else {
      mismatch = true;
    }
    if (mismatch) {
      clearFindText();
      if (failedAt) *failedAt = t;
      return 0;
    }
  }
  FindTextLength = t - c;
  return 1;
}

int Strings::FindWildcardMatch(int start, QByteArrayView pattern, int ignoreCase) {
  clearFindText();
  const int n = size();
  const int m = static_cast<int>(pattern.size());
  if (start < 0) start = 0;
  if (m == 0 || n == 0 || start >= n - 1 || ledByZero(pattern)) return -1;
  const bool folding = ignoreCase == 1;
  const unsigned char first = byteAt(pattern, 0);
  // Two literal bytes at the front are looked for together: far fewer
  // places to try in a long text.
  const bool pairAtFront = m > 1 && first != '*' && first != '?' && byteAt(pattern, 1) != '*' &&
                           byteAt(pattern, 1) != '?';
  int from = start;
  while (true) {
    const int c = pairAtFront ? nextPair(TextBytes, from, n - 2, first, byteAt(pattern, 1), byteFold(folding))
                              : nextByte(TextBytes, from, n - 2, first, byteFold(folding));
    if (c < 0) return -1;
    int t = c;
    const int tried = TryWildcardMatchAt(c, pattern, ignoreCase, &t);
    if (tried < 0) return -1;
    if (tried > 0) return c;
    from = std::max(t, c + 1);
  }
}

int Strings::FindStarPatternInByteBuffer(int &start, QByteArrayView pattern, int ignoreCase) {
  const int n = size();
  const int m = static_cast<int>(pattern.size());
  if (!beginWildcardSearch(start, pattern)) return -1;
  const bool folding = ignoreCase == 1;
  const unsigned char first = byteAt(pattern, 0);
  const bool anyFirst = first == '?' || first == '*';

  int from = start;
  while (from < n) {
    const int c = anyFirst ? from : nextByte(TextBytes, from, n - 1, first, byteFold(folding));
    if (c < 0) break;
    start = c;
    int p = 0;
    int t = c;
    bool complete = false;
    int resume = c + 1;
    while (true) {
      if (p == m) {
        complete = true;
        break;
      }
      const unsigned char pb = byteAt(pattern, p);
      if (pb == '*') {
        if (p == m - 1) {
          const int end = wordEnd(t);
          for (; t < end; ++t) keepFindByte(t - c, at(t));
          complete = true;
          break;
        }
        const QByteArrayView tail = pattern.sliced(p + 1);
        const int copied = copyWord(t);
        const int last = tailInWord(tail, ignoreCase);
        if (last >= 0) {
          for (int k = 0; k <= last; ++k) keepFindByte(t + k - c, at(t + k));
          t += last + 1;
          complete = true;
        } else {
          // The tail is not in this word, so it is in no rest of it either.
          resume = std::max(t + copied, c + 1);
        }
        break;
      }
      if (t >= n) break;
      const unsigned char tb = at(t);
      const bool ok = pb == '?' ? !isWhitespace(tb) : bytematch::sameByte(pb, tb, byteFold(folding));
      if (!ok) break;
      keepFindByte(t - c, tb);
      ++p;
      ++t;
    }
    if (complete) {
      FindTextLength = t - c;
      return c;
    }
    std::fill_n(FindTextBytes.begin(), kFindTextLimit, '\0');
    from = resume;
  }
  clearFindText();
  return -1;
}

int Strings::FindWordEndingWith(int &start, QByteArrayView tail, int ignoreCase) {
  const int n = size();
  if (start < 0) start = 0;
  clearFindText();
  WordStart = -1;
  if (tail.isEmpty() || ledByZero(tail) || n < 2 || start >= n) return -1;
  int i = start;
  // A start inside a word passes over that word (it was the last find);
  // a start where a word begins, the text's first word included, examines
  // it.
  if (i > 0 && !isWhitespace(at(i - 1))) i = wordEnd(i);
  while (true) {
    while (i < n && isWhitespace(at(i))) ++i;
    if (i >= n) return -1;
    const int end = wordEnd(i);
    copyWord(i);
    if (WordLength > 0 && punctuationAt(i + WordLength - 1)) --WordLength;
    if (endsWith(tail, ignoreCase) >= 0) {
      WordStart = i;
      start = i;
      for (int k = i; k < end; ++k) keepFindByte(k - i, at(k));
      FindTextLength = end - i;
      return i;
    }
    i = end;
  }
}

int Strings::endsWith(QByteArrayView tail, int ignoreCase) const {
  const int k = static_cast<int>(tail.size());
  if (k == 0 || k > WordLength) return -1;
  const auto *word = reinterpret_cast<const unsigned char *>(WordBytes.data());
  const auto *t = reinterpret_cast<const unsigned char *>(tail.data());
  return bytematch::equalBytes(word + WordLength - k, t, k, letterFold(ignoreCase)) ? WordLength - k + 1 : -1;
}

int Strings::tailInWord(QByteArrayView tail, int ignoreCase) const {
  const int at = static_cast<int>(bytematch::find(WordBytes.data(), WordLength, 0, tail, letterFold(ignoreCase)));
  return at < 0 ? -1 : at + static_cast<int>(tail.size()) - 1;
}

int Strings::EndsWithTail(int ignoreCase) const { return endsWith(TailBytes, ignoreCase); }

int Strings::FindTailInWord(int ignoreCase) const { return tailInWord(TailBytes, ignoreCase); }

int Strings::SkipBlanks(int &index) const {
  index = static_cast<int>(bytematch::skipBlanks(TextBytes.constData(), size(), index));
  return index;
}

int Strings::FindEndOfNthWord(int n, int &start) const {
  const int sz = size();
  if (start >= sz || n < 1) return -1;
  int i = start;
  SkipBlanks(i);
  if (i >= sz) return -1;
  start = i;
  int words = 0;
  while (i < sz) {
    if (at(i) != ' ') {
      ++i;
      continue;
    }
    if (++words == n) return i - 1;
    while (i < sz && at(i) == ' ') ++i;
  }
  return at(sz - 1) != ' ' && words + 1 == n ? sz - 1 : -1;
}

QString Strings::CollapseSpacesToString() const {
  QByteArray out;
  out.reserve(SequenceBytes.size());
  bool afterBlank = false;
  for (const char c : SequenceBytes) {
    if (c == ' ' && afterBlank) continue;
    afterBlank = c == ' ';
    out.append(c);
  }
  return fromAnsi(out);
}

}  // namespace vh
