#include "common/platform/system/ascii_scan.h"
#include "common/platform/system/ascii_scan_wide.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace vh {

bool cpuHasAvx2() {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
#else
  return false;
#endif
}

namespace {

// The tail of the scan from i to n, the byte before i a CR when carry is
// 1; atEnd: the text ends at n, so a CR there stands alone.
AsciiLineEnds scanTail(const char *p, qsizetype i, qsizetype n, unsigned carry, AsciiLineEnds out, bool atEnd) {
  for (; i < n; ++i) {
    const auto b = static_cast<unsigned char>(p[i]);
    out.ascii = out.ascii && b < 0x80;
    out.zeroFree = out.zeroFree && b != 0;
    if ((b == '\n') != (carry != 0))
      out.paired = false;
    carry = b == '\r';
  }
  if (carry && atEnd)
    out.paired = false;  // a CR that ends the text
  return out;
}

#if defined(__x86_64__) && defined(__GNUC__)
// 64 bytes a step where the processor has AVX2: every text a search, a
// locate or a list reads passes here once, and at 16 bytes a step the scan
// cost about as much as the kernel's copy of the file.
// The 64-byte blocks from *i on, up to n: *i and *carry are left for the
// narrower steps behind.
__attribute__((target("avx2"))) AsciiLineEnds scanAvx2(const char *p, qsizetype *at, qsizetype n, unsigned *carryIn) {
  qsizetype i = *at;
  WideAsciiScan scan(*carryIn);
  for (; i + 64 <= n; i += 64)
    scan.add(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + i)),
             _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + i + 32)));
  *at = i;
  *carryIn = unsigned(scan.carry);
  return scan.result();
}
#endif

}  // namespace

AsciiLineEnds scanAsciiLineEnds(const char *p, qsizetype n) { return scanAsciiLineEndsPart(p, 0, n, n); }

AsciiLineEnds scanAsciiLineEndsPart(const char *p, qsizetype from, qsizetype to, qsizetype n) {
  unsigned carry = from > 0 && p[from - 1] == '\r';  // the byte before the block was a CR
  const bool atEnd = to == n;
  AsciiLineEnds out;
  qsizetype i = from;
#if defined(__x86_64__) && defined(__GNUC__)
  // The wide blocks first; the 16-byte steps take what is left of them,
  // as they do short parts (the locate scans such between its finds).
  if (cpuHasAvx2() && to - from >= 64) out = scanAvx2(p, &i, to, &carry);
#endif
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  __m128i high = _mm_setzero_si128();
  __m128i least = _mm_set1_epi8(char(0xFF));
  unsigned mismatch = 0;
  for (; i + 16 <= to; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
    high = _mm_or_si128(high, v);
    least = _mm_min_epu8(least, v);
    const auto crs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)));
    const auto lfs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)));
    // Every LF just after a CR and nowhere else.
    mismatch |= lfs ^ (((crs << 1) | carry) & 0xFFFFu);
    carry = crs >> 15;
  }
  out = bothParts(out, {_mm_movemask_epi8(high) == 0, mismatch == 0,
                        _mm_movemask_epi8(_mm_cmpeq_epi8(least, _mm_setzero_si128())) == 0});
#endif
  return scanTail(p, i, to, carry, out, atEnd);
}

}  // namespace vh
