#include "common/platform/widgets/grid_search_copy.h"

#include <QChar>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vh::gridsearch {

namespace {

char *putUtf8(char *d, char32_t c) {
  if (c < 0x80) {
    *d++ = char(c);
  } else if (c < 0x800) {
    *d++ = char(0xC0 | (c >> 6));
    *d++ = char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *d++ = char(0xE0 | (c >> 12));
    *d++ = char(0x80 | ((c >> 6) & 0x3F));
    *d++ = char(0x80 | (c & 0x3F));
  } else {
    *d++ = char(0xF0 | (c >> 18));
    *d++ = char(0x80 | ((c >> 12) & 0x3F));
    *d++ = char(0x80 | ((c >> 6) & 0x3F));
    *d++ = char(0x80 | (c & 0x3F));
  }
  return d;
}

}  // namespace

char *putCell(char *d, QStringView text, bool folded) {
  // Three bytes a unit at most (a pair of units makes four), and the end.
  const char16_t *s = text.utf16(), *end = s + text.size();
#if defined(__SSE2__)
  const __m128i high = _mm_set1_epi16(short(0xFF80)), zero = _mm_setzero_si128();
  const __m128i beforeA = _mm_set1_epi16('A' - 1), afterZ = _mm_set1_epi16('Z' + 1), caseBit = _mm_set1_epi16(0x20);
#endif
  while (s < end) {
#if defined(__SSE2__)
    // Eight units at a time while they are ASCII, the bulk of most tables.
    while (end - s >= 8) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
      if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), zero)) != 0xFFFF) break;
      if (folded) {
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi16(v, beforeA), _mm_cmplt_epi16(v, afterZ));
        v = _mm_or_si128(v, _mm_and_si128(upper, caseBit));
      }
      _mm_storel_epi64(reinterpret_cast<__m128i *>(d), _mm_packus_epi16(v, v));
      d += 8;
      s += 8;
    }
    if (s == end) break;
#endif
    char32_t c = *s++;
    if (c < 0x80) {
      if (folded && c >= 'A' && c <= 'Z') c += 0x20;
      *d++ = char(c);
      continue;
    }
    if (QChar::isHighSurrogate(c) && s < end && QChar::isLowSurrogate(*s))
      c = QChar::surrogateToUcs4(char16_t(c), *s++);
    else if (QChar::isSurrogate(c))
      c = 0xFFFD;
    if (folded) c = QChar::toCaseFolded(c);
    d = putUtf8(d, c);
  }
  *d++ = kCellEnd;
  return d;
}

bool searchBytes(QStringView text, bool folded, QByteArray &out) {
  for (QChar c : text)
    if (c.isSurrogate()) return false;
  out.resize(cellRoom(text.size()));
  out.resize(putCell(out.data(), text, folded) - out.constData() - 1);
  return true;
}

const char *findBytes(const char *from, const char *end, const QByteArray &needle) {
  const size_t m = size_t(needle.size());
  if (end - from < qsizetype(m)) return nullptr;
  const char *n = needle.constData();
  if (m == 1) return static_cast<const char *>(std::memchr(from, n[0], size_t(end - from)));
  // The last place a find can begin.
  const char *last = end - m;
  const char *p = from;
#if defined(__SSE2__)
  // Sixteen places at a time: those whose first and last bytes are the
  // needle's are compared whole.
  const __m128i first = _mm_set1_epi8(n[0]), final = _mm_set1_epi8(n[m - 1]);
  for (; last - p >= 15; p += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + m - 1));
    unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, final))));
    while (mask) {
      const int i = __builtin_ctz(mask);
      if (std::memcmp(p + i + 1, n + 1, m - 2) == 0) return p + i;
      mask &= mask - 1;
    }
  }
#endif
  for (; p <= last; ++p)
    if (p[0] == n[0] && p[m - 1] == n[m - 1] && std::memcmp(p + 1, n + 1, m - 2) == 0) return p;
  return nullptr;
}

}  // namespace vh::gridsearch
