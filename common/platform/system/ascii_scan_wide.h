#pragma once
// The 64-byte step of the ASCII and line-end scan (see ascii_scan.h),
// shared by the scan itself and by the candidate search that scans the
// blocks it passes on the loads it makes anyway.  Only for functions
// compiled for AVX2.

#include "common/platform/system/ascii_scan.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace vh {

struct WideAsciiScan {
  __m256i high, least;
  quint64 mismatch = 0;
  quint64 carry;  // the byte before the next block is a CR

  __attribute__((target("avx2"))) explicit WideAsciiScan(unsigned crBefore)
      : high(_mm256_setzero_si256()), least(_mm256_set1_epi8(char(0xFF))), carry(crBefore) {}

  // The block of 64 bytes held in a and b.
  __attribute__((target("avx2"))) void add(__m256i a, __m256i b) {
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i lf = _mm256_set1_epi8('\n');
    high = _mm256_or_si256(high, _mm256_or_si256(a, b));
    least = _mm256_min_epu8(least, _mm256_min_epu8(a, b));
    const quint64 crs = quint64(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, cr)))) |
                        (quint64(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, cr)))) << 32);
    const quint64 lfs = quint64(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, lf)))) |
                        (quint64(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, lf)))) << 32);
    // Every LF just after a CR and nowhere else.
    mismatch |= lfs ^ ((crs << 1) | carry);
    carry = crs >> 63;
  }

  // What the blocks added read as; a CR closing the last one is for the
  // bytes behind it to judge.
  __attribute__((target("avx2"))) AsciiLineEnds result() const {
    AsciiLineEnds out;
    out.ascii = _mm256_movemask_epi8(high) == 0;
    out.zeroFree = _mm256_movemask_epi8(_mm256_cmpeq_epi8(least, _mm256_setzero_si256())) == 0;
    out.paired = mismatch == 0;
    return out;
  }
};

}  // namespace vh
#endif
