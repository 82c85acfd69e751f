#include "common/text_windows/byte_search.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "common/platform/ansi.h"

namespace vh {

using bytesearch::fold;
using bytesearch::isAsciiLetter;
using bytesearch::isLineControl;
using bytesearch::isWhitespace;

namespace {

unsigned char byteAt(QByteArrayView bytes, qsizetype i) { return static_cast<unsigned char>(bytes[i]); }

bool ledByZero(QByteArrayView pattern) { return !pattern.isEmpty() && pattern[0] == '\0'; }

// A pattern byte against a text byte, folding only where the pattern holds
// an ASCII letter.
bool sameUnderLetterFold(unsigned char p, unsigned char t, int ignoreCase) {
  return p == t || (ignoreCase == 1 && isAsciiLetter(p) && fold(p) == fold(t));
}

bool sameUnderFold(unsigned char p, unsigned char t, bool folding) {
  return folding ? fold(p) == fold(t) : p == t;
}

// The next index at or after `from` that holds one of two bytes, by memchr;
// each byte's last hit is kept, so a long scan reads the text once per byte
// value.
class TwoByteScanner {
 public:
  TwoByteScanner(const char *data, int size, unsigned char a, unsigned char b)
      : data_(data), size_(size), a_(a), b_(b) {}

  int next(int from) {
    if (from >= size_) return -1;
    if (nextA_ != kNone && nextA_ < from) nextA_ = find(a_, from);
    if (nextA_ == kUnknown) nextA_ = find(a_, from);
    if (a_ == b_) return nextA_ == kNone ? -1 : nextA_;
    if (nextB_ != kNone && nextB_ < from) nextB_ = find(b_, from);
    if (nextB_ == kUnknown) nextB_ = find(b_, from);
    if (nextA_ == kNone) return nextB_ == kNone ? -1 : nextB_;
    if (nextB_ == kNone) return nextA_;
    return std::min(nextA_, nextB_);
  }

 private:
  static constexpr int kUnknown = -2;
  static constexpr int kNone = std::numeric_limits<int>::max();

  int find(unsigned char c, int from) const {
    const void *hit = std::memchr(data_ + from, c, static_cast<size_t>(size_ - from));
    return hit ? static_cast<int>(static_cast<const char *>(hit) - data_) : kNone;
  }

  const char *data_;
  int size_;
  unsigned char a_, b_;
  int nextA_ = kUnknown, nextB_ = kUnknown;
};

// The two byte values that equal b under the fold (one when not folding).
TwoByteScanner scannerFor(const QByteArray &text, unsigned char b, bool folding) {
  const auto lower = folding ? fold(b) : b;
  const auto upper = folding ? static_cast<unsigned char>(b & ~0x20) : b;
  return TwoByteScanner(text.constData(), static_cast<int>(text.size()), lower, upper);
}

}  // namespace

void Strings::BuildWordDelimiterTable(const QString &wordDelimiterChars, const QString &punctuationChars) {
  WordDelimiterTable.fill(false);
  PunctuationTable.fill(false);
  for (const unsigned char b : {' ', '\t', '\f', '\n', '\r'}) WordDelimiterTable[b] = true;
  for (const char c : toAnsi(wordDelimiterChars)) WordDelimiterTable[static_cast<unsigned char>(c)] = true;
  for (const char c : toAnsi(punctuationChars)) PunctuationTable[static_cast<unsigned char>(c)] = true;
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
  const int n = size();
  const int m = static_cast<int>(pattern.size());
  if (start < 0) start = 0;
  if (m == 0 || ledByZero(pattern) || n == 0 || start >= n || m > n - start) return -1;
  const int lastStart = n - m;
  const char *text = TextBytes.constData();
  const unsigned char first = byteAt(pattern, 0);
  const bool folding = ignoreCase == 1 && isAsciiLetter(first);
  TwoByteScanner candidates = scannerFor(TextBytes, first, folding);
  for (int i = candidates.next(start); i >= 0 && i <= lastStart; i = candidates.next(i + 1)) {
    if (!folding) {
      if (std::memcmp(text + i + 1, pattern.data() + 1, static_cast<size_t>(m - 1)) == 0) return i;
      continue;
    }
    int k = 1;
    while (k < m && fold(at(i + k)) == fold(byteAt(pattern, k))) ++k;
    if (k == m) return i;
  }
  return -1;
}

bool Strings::IsWholeWordMatch(int before, QByteArrayView pattern, int flag) const {
  if (flag != 1) return false;
  const int n = size();
  if (before >= n) return false;
  const bool leftBoundary = before < 0 || WordDelimiterTable[at(before)];
  const qsizetype after = before + pattern.size() + 1;
  const bool rightBoundary = after >= n || WordDelimiterTable[at(static_cast<int>(after))];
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
  TwoByteScanner candidates = scannerFor(TextBytes, first, folding);
  int a = anyFirst ? start : candidates.next(start);
  while (a >= 0 && a <= n - m) {
    int f = 0;
    for (; f < m; ++f) {
      const unsigned char p = byteAt(pattern, f);
      const unsigned char t = at(a + f);
      const bool ok = p == '?' ? !isWhitespace(t) : !isLineControl(t) && sameUnderFold(p, t, folding);
      if (!ok) break;
      keepFindByte(f, t);
    }
    if (f == m && WholeWord == 1) {
      const bool left = a == 0 || isWhitespace(at(a - 1));
      const int after = a + m;
      const bool right = after >= n || isWhitespace(at(after)) || PunctuationTable[at(after)];
      if (!left || !right) f = -1;
    }
    if (f == m) {
      FindTextLength = m;
      return a;
    }
    std::fill_n(FindTextBytes.begin(), std::min(std::max(f, m), static_cast<int>(kFindTextLimit)), '\0');
    a = anyFirst ? a + 1 : candidates.next(a + 1);
  }
  return -1;
}

int Strings::FindStarPatternInByteBuffer(int &start, QByteArrayView pattern, int ignoreCase) {
  const int n = size();
  const int m = static_cast<int>(pattern.size());
  if (!beginWildcardSearch(start, pattern)) return -1;
  const bool folding = ignoreCase == 1;
  const unsigned char first = byteAt(pattern, 0);
  const bool anyFirst = first == '?' || first == '*';
  TwoByteScanner candidates = scannerFor(TextBytes, first, folding);

  int from = start;
  while (from < n) {
    const int c = anyFirst ? from : candidates.next(from);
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
      const bool ok = pb == '?' ? !isWhitespace(tb) : sameUnderFold(pb, tb, folding);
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
    if (WordLength > 0 && PunctuationTable[static_cast<unsigned char>(WordBytes[static_cast<size_t>(WordLength - 1)])])
      --WordLength;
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
  for (int j = 1; j <= k; ++j) {
    const auto p = byteAt(tail, k - j);
    const auto w = static_cast<unsigned char>(WordBytes[static_cast<size_t>(WordLength - j)]);
    if (!sameUnderLetterFold(p, w, ignoreCase)) return -1;
  }
  return WordLength - k + 1;
}

int Strings::tailInWord(QByteArrayView tail, int ignoreCase) const {
  const int k = static_cast<int>(tail.size());
  if (k == 0) return -1;
  for (int s = 0; s + k <= WordLength; ++s) {
    int j = 0;
    while (j < k && sameUnderLetterFold(byteAt(tail, j), static_cast<unsigned char>(WordBytes[static_cast<size_t>(s + j)]),
                                        ignoreCase))
      ++j;
    if (j == k) return s + k - 1;
  }
  return -1;
}

int Strings::EndsWithTail(int ignoreCase) const { return endsWith(TailBytes, ignoreCase); }

int Strings::FindTailInWord(int ignoreCase) const { return tailInWord(TailBytes, ignoreCase); }

int Strings::SkipBlanks(int &index) const {
  if (index < 0) index = 0;
  while (index < size() && at(index) == ' ') ++index;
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
