#include "common/platform/system/text_find.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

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

// The first place where the needle may stand by its first and last units,
// each one of the first `Width` units of its fold class, and `standsAt`
// says it does.  Compares a lane with only as many units as the wider
// class holds: a letter's class is its two cases, a mark's the mark alone.
template <int Width, typename StandsAt>
qsizetype firstInClasses(const char16_t *t, qsizetype from, qsizetype lastStart, qsizetype m,
                         const std::array<char16_t, 4> &firstClass, const std::array<char16_t, 4> &lastClass,
                         StandsAt standsAt) {
  const auto inClass = [](const std::array<char16_t, 4> &c, char16_t unit) {
    for (int k = 0; k < Width; ++k)
      if (unit == c[k]) return true;
    return false;
  };
#if defined(__SSE2__)
  struct Lanes {
    __m128i unit[Width];
  };
  const auto lanes = [](const std::array<char16_t, 4> &c) {
    Lanes l;
    for (int k = 0; k < Width; ++k) l.unit[k] = _mm_set1_epi16(short(c[k]));
    return l;
  };
  const Lanes firstLanes = lanes(firstClass), lastLanes = lanes(lastClass);
  const auto candidates = [](__m128i v, const Lanes &c) {
    __m128i any = _mm_cmpeq_epi16(v, c.unit[0]);
    for (int k = 1; k < Width; ++k) any = _mm_or_si128(any, _mm_cmpeq_epi16(v, c.unit[k]));
    return any;
  };
  const auto pairMask = [&](__m128i a, __m128i b) {
    return _mm_and_si128(candidates(a, firstLanes), candidates(b, lastLanes));
  };
#else
  const auto pairMask = nullptr;
#endif
  return firstStanding(
      t, from, lastStart, m, pairMask,
      [&](qsizetype i) { return inClass(firstClass, t[i]) && inClass(lastClass, t[i + m - 1]); }, standsAt);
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
  const auto standsAt = [&](qsizetype at) {
    return std::memcmp(t + at + 1, p + 1, size_t(m - 1) * sizeof(char16_t)) == 0;
  };
  // Eight places at a time are tested for the needle's first and last
  // character; only where both stand is the rest compared.  A word of a
  // few letters is found at many times the speed of a skip table.
  const std::array<char16_t, 4> first{p[0]}, last{p[m - 1]};
  return firstInClasses<1>(t, from, n - m, m, first, last, standsAt);
}

namespace {

// A unit as Qt folds a text's units for a search with case ignored; a
// surrogate half folds to itself, so never to a unit of a needle of the
// first plane.
char16_t foldUnit(char16_t unit) {
  if (unit < 0x80) return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
  return char16_t(QChar::toCaseFolded(char32_t(unit)));
}

// Every unit of the first plane that folds to another, by its fold, taken
// from Qt's own folding once for the process.
const std::vector<std::pair<char16_t, char16_t>> &foldedFrom() {
  static const std::vector<std::pair<char16_t, char16_t>> table = [] {
    std::vector<std::pair<char16_t, char16_t>> t;
    for (char32_t u = 0; u < 0x10000; ++u) {
      const auto unit = char16_t(u);
      if (QChar::isSurrogate(u)) continue;
      const char16_t folded = foldUnit(unit);
      if (folded != unit) t.emplace_back(folded, unit);
    }
    std::sort(t.begin(), t.end());
    return t;
  }();
  return table;
}

}  // namespace

CaseIgnoringFinder::CaseIgnoringFinder(const QString &needle) : needle_(needle) {
  bool pair = false;
  for (qsizetype i = 0; i < needle.size(); ++i) {
    const QChar c = needle.at(i);
    if (c.isHighSurrogate() && i + 1 < needle.size() && needle.at(i + 1).isLowSurrogate()) {
      pair = true;
      ++i;
    } else if (c.isSurrogate()) {
      way_ = Way::IndexOf;
      return;
    }
  }
  if (pair) {
    way_ = Way::Matcher;
    matcher_ = QStringMatcher(needle, Qt::CaseInsensitive);
    return;
  }
  folded_.resize(needle.size());
  for (qsizetype i = 0; i < needle.size(); ++i) folded_[i] = QChar(foldUnit(needle.at(i).unicode()));
  if (needle.isEmpty()) return;
  const auto classOf = [this](char16_t folded, FoldClass &into) {
    // Every fold of the first plane folds to itself (Qt's tables), so the
    // fold is one of its class; the others are those folding to it.
    size_t count = 0;
    into[count++] = folded;
    const auto &table = foldedFrom();
    for (auto at = std::lower_bound(table.begin(), table.end(), std::pair<char16_t, char16_t>(folded, 0));
         at != table.end() && at->first == folded && count < into.size(); ++at)
      into[count++] = at->second;
    classWidth_ = std::max(classWidth_, count);
    for (; count < into.size(); ++count) into[count] = folded;
  };
  classOf(folded_.front().unicode(), firstClass_);
  classOf(folded_.back().unicode(), lastClass_);
}

qsizetype CaseIgnoringFinder::indexIn(QStringView text, qsizetype from) const {
  if (from < 0) from = 0;
  if (way_ == Way::IndexOf) return text.indexOf(needle_, from, Qt::CaseInsensitive);
  if (way_ == Way::Matcher) return matcher_.indexIn(text, from);
  const qsizetype n = text.size(), m = folded_.size();
  if (from > n) return -1;
  if (m == 0) return from;
  if (m > n - from) return -1;
  const char16_t *t = text.utf16();
  const char16_t *p = reinterpret_cast<const char16_t *>(folded_.utf16());
  const qsizetype lastStart = n - m;
  const auto standsAt = [&](qsizetype at) {
    for (qsizetype k = 0; k < m; ++k)
      if (foldUnit(t[at + k]) != p[k]) return false;
    return true;
  };
  switch (classWidth_) {
    case 1: return firstInClasses<1>(t, from, lastStart, m, firstClass_, lastClass_, standsAt);
    case 2: return firstInClasses<2>(t, from, lastStart, m, firstClass_, lastClass_, standsAt);
    case 3: return firstInClasses<3>(t, from, lastStart, m, firstClass_, lastClass_, standsAt);
    default: return firstInClasses<4>(t, from, lastStart, m, firstClass_, lastClass_, standsAt);
  }
}

}  // namespace vh
