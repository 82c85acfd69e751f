#include "common/platform/system/text_find.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vh {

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
  qsizetype i = from;
#if defined(__SSE2__)
  // Eight places at a time are tested for the needle's first and last
  // character; only where both stand is the rest compared.  A word of a
  // few letters is found at many times the speed of a skip table.
  const __m128i firstChars = _mm_set1_epi16(short(first)), lastChars = _mm_set1_epi16(short(last));
  for (; i + 8 <= lastStart + 1; i += 8) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t + i + m - 1));
    auto mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, firstChars), _mm_cmpeq_epi16(b, lastChars))));
    while (mask) {
      const int bit = __builtin_ctz(mask);
      if (standsAt(i + bit / 2)) return i + bit / 2;
      mask &= ~(3u << bit);
    }
  }
#endif
  for (; i <= lastStart; ++i)
    if (t[i] == first && t[i + m - 1] == last && standsAt(i)) return i;
  return -1;
}

}  // namespace vh
