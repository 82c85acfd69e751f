#include "common/platform/system/text_find.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vh {

namespace {

// The first place from `from` to `lastStart` where a needle of `m` units
// stands in `t`, or -1.  Eight places at a time, `pairMask` gives (as
// _mm_movemask_epi8 does, two bits a place) those where the needle's first
// unit may stand at the place and its last m - 1 units on; `oneMay` says
// so of one place for the last few; only there does `standsAt` compare the
// rest.
template <typename PairMask, typename OneMay, typename StandsAt>
qsizetype firstStanding(const char16_t *t, qsizetype from, qsizetype lastStart, qsizetype m,
                        [[maybe_unused]] PairMask pairMask, OneMay oneMay, StandsAt standsAt) {
  qsizetype i = from;
#if defined(__SSE2__)
  for (; i + 8 <= lastStart + 1; i += 8) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t + i + m - 1));
    auto mask = unsigned(_mm_movemask_epi8(pairMask(a, b)));
    while (mask) {
      const int bit = __builtin_ctz(mask);
      if (standsAt(i + bit / 2)) return i + bit / 2;
      mask &= ~(3u << bit);
    }
  }
#endif
  for (; i <= lastStart; ++i)
    if (oneMay(i) && standsAt(i)) return i;
  return -1;
}

}  // namespace

qsizetype findCaseForCase(QStringView text, qsizetype from, QStringView needle) {
  const qsizetype n = text.size(), m = needle.size();
  if (from < 0) from = 0;
  if (from > n) return -1;
  if (m == 0) return from;
  if (m > n - from) return -1;
  const char16_t *t = text.utf16();
  const char16_t *p = needle.utf16();
  const qsizetype lastStart = n - m;
  const char16_t first = p[0], last = p[m - 1];
  const auto standsAt = [&](qsizetype at) {
    return std::memcmp(t + at + 1, p + 1, size_t(m - 1) * sizeof(char16_t)) == 0;
  };
#if defined(__SSE2__)
  // Eight places at a time are tested for the needle's first and last
  // character; only where both stand is the rest compared.  A word of a
  // few letters is found at many times the speed of a skip table.
  const __m128i firstChars = _mm_set1_epi16(short(first)), lastChars = _mm_set1_epi16(short(last));
  const auto pairMask = [&](__m128i a, __m128i b) {
    return _mm_and_si128(_mm_cmpeq_epi16(a, firstChars), _mm_cmpeq_epi16(b, lastChars));
  };
#else
  const auto pairMask = nullptr;
#endif
  return firstStanding(
      t, from, lastStart, m, pairMask, [&](qsizetype i) { return t[i] == first && t[i + m - 1] == last; }, standsAt);
}

namespace {

char16_t foldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// Whether the unit folds to the ASCII unit `folded` as Qt folds a text's
// units for a search with case ignored.  A few other letters fold to
// ASCII ones (the Kelvin sign to k, the long s to s); a surrogate half
// folds to a half, never to ASCII.
bool foldsTo(char16_t unit, char16_t folded) {
  if (unit < 0x80) return foldAscii(unit) == folded;
  return QChar::toCaseFolded(char32_t(unit)) == char32_t(folded);
}

}  // namespace

CaseIgnoringFinder::CaseIgnoringFinder(const QString &needle) {
  folded_.resize(needle.size());
  for (qsizetype i = 0; i < needle.size(); ++i) {
    const char16_t c = needle.at(i).unicode();
    if (c >= 0x80) ascii_ = false;
    folded_[i] = QChar(foldAscii(c));
  }
  if (!ascii_) matcher_ = QStringMatcher(needle, Qt::CaseInsensitive);
}

qsizetype CaseIgnoringFinder::indexIn(QStringView text, qsizetype from) const {
  if (!ascii_) return matcher_.indexIn(text, std::max<qsizetype>(0, from));
  const qsizetype n = text.size(), m = folded_.size();
  if (from < 0) from = 0;
  if (from > n) return -1;
  if (m == 0) return from;
  if (m > n - from) return -1;
  const char16_t *t = text.utf16();
  const char16_t *p = reinterpret_cast<const char16_t *>(folded_.utf16());
  const qsizetype lastStart = n - m;
  const char16_t first = p[0], last = p[m - 1];
  const auto standsAt = [&](qsizetype at) {
    for (qsizetype k = 0; k < m; ++k)
      if (!foldsTo(t[at + k], p[k])) return false;
    return true;
  };
#if defined(__SSE2__)
  // A place is a candidate where its first and last units are the
  // needle's in either case, or lie beyond ASCII (a letter there may fold
  // to an ASCII one); only candidates are compared whole.
  // A letter is compared with the bit of case set in both; a unit of 0x80
  // or above is one whose bits above the low seven are not all clear.
  const auto caseBit = [](char16_t folded) { return short(folded >= u'a' && folded <= u'z' ? 0x20 : 0); };
  const __m128i firstCase = _mm_set1_epi16(caseBit(first)), lastCase = _mm_set1_epi16(caseBit(last));
  const __m128i firstChars = _mm_set1_epi16(short(first)), lastChars = _mm_set1_epi16(short(last));
  const __m128i high = _mm_set1_epi16(short(0xFF80)), zero = _mm_setzero_si128();
  const auto candidates = [&](__m128i v, __m128i cased, __m128i folded) {
    const __m128i same = _mm_cmpeq_epi16(_mm_or_si128(v, cased), folded);
    const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(v, high), zero);
    // Same, or not ASCII: (same | ~ascii), as ~(ascii & ~same).
    return _mm_andnot_si128(_mm_andnot_si128(same, ascii), _mm_set1_epi16(-1));
  };
  const auto pairMask = [&](__m128i a, __m128i b) {
    return _mm_and_si128(candidates(a, firstCase, firstChars), candidates(b, lastCase, lastChars));
  };
#else
  const auto pairMask = nullptr;
#endif
  return firstStanding(
      t, from, lastStart, m, pairMask,
      [&](qsizetype i) { return foldsTo(t[i], first) && foldsTo(t[i + m - 1], last); }, standsAt);
}

}  // namespace vh
