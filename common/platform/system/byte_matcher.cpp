#include "common/platform/system/byte_matcher.h"
#include "common/platform/system/ascii_scan.h"
#include "common/platform/system/ascii_scan_wide.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VH_BYTEMATCH_AVX2 1
#endif

namespace vh::bytematch {

namespace {

using uchar = unsigned char;

// ASCII letters to small, every other byte to itself: under the letter
// rule two bytes are equal exactly when their entries are, one lookup each.
constexpr std::array<uchar, 256> makeLetterFold() {
  std::array<uchar, 256> t{};
  for (int b = 0; b < 256; ++b)
    t[size_t(b)] = isAsciiLetter(uchar(b)) ? fold(uchar(b)) : uchar(b);
  return t;
}
constexpr std::array<uchar, 256> kLetterFold = makeLetterFold();

constexpr std::array<uchar, 256> makeTextFold() {
  std::array<uchar, 256> t{};
  for (int b = 0; b < 256; ++b)
    t[size_t(b)] = textFold(uchar(b));
  return t;
}
constexpr std::array<uchar, 256> kTextFold = makeTextFold();


}  // namespace

#if VH_BYTEMATCH_AVX2
namespace {

// The same test 32 bytes at a time, two blocks a turn, on processors that
// have AVX2 (a wide search spends most of its time here); where a block
// holds a candidate, or fewer than 64 bytes are left, the SSE2 loop below
// finds the exact place.  `passed` is shown each block passed, on the loads
// the test made of it: the one loop serves the plain skip and the one that
// scans what it passes.
template <class Passed>
__attribute__((target("avx2"), always_inline)) inline qsizetype skipAvx2(const uchar *text, qsizetype from,
                                                                        qsizetype lastStart, ByteProbe first,
                                                                        qsizetype offset, ByteProbe second,
                                                                        Passed &passed) {
  const __m256i m0 = _mm256_set1_epi8(char(first.mask));
  const __m256i v0 = _mm256_set1_epi8(char(first.target));
  const __m256i m1 = _mm256_set1_epi8(char(second.mask));
  const __m256i v1 = _mm256_set1_epi8(char(second.target));
  qsizetype i = from;
  for (; i + 63 <= lastStart; i += 64) {
    const auto *at = reinterpret_cast<const __m256i *>(text + i);
    const auto *then = reinterpret_cast<const __m256i *>(text + i + offset);
    const __m256i a = _mm256_loadu_si256(at), b = _mm256_loadu_si256(at + 1);
    const __m256i low = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(a, m0), v0),
                                         _mm256_cmpeq_epi8(_mm256_or_si256(_mm256_loadu_si256(then), m1), v1));
    const __m256i high = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(b, m0), v0),
                                          _mm256_cmpeq_epi8(_mm256_or_si256(_mm256_loadu_si256(then + 1), m1), v1));
    if (!_mm256_testz_si256(_mm256_or_si256(low, high), _mm256_or_si256(low, high)))
      break;
    passed.add(a, b);
  }
  return i;
}

struct PassedUnseen {
  __attribute__((target("avx2"), always_inline)) void add(__m256i, __m256i) {}
};

__attribute__((target("avx2"))) qsizetype skipToCandidateBlockAvx2(const uchar *text, qsizetype from,
                                                                    qsizetype lastStart, ByteProbe first,
                                                                    qsizetype offset, ByteProbe second) {
  PassedUnseen unseen;
  return skipAvx2(text, from, lastStart, first, offset, second, unseen);
}

// The skip that scans the blocks it passes as scanAsciiLineEnds does: the
// locate needs both of every text, and a second pass over the bytes cost
// as much as the skip itself.  `seen` takes the result of [from, the
// returned block).
__attribute__((target("avx2"))) qsizetype skipToCandidateBlockScanningAvx2(const uchar *text, qsizetype from,
                                                                            qsizetype lastStart, ByteProbe first,
                                                                            qsizetype offset, ByteProbe second,
                                                                            AsciiLineEnds *seen) {
  WideAsciiScan scan(from > 0 && text[from - 1] == '\r');
  const qsizetype i = skipAvx2(text, from, lastStart, first, offset, second, scan);
  // The last block's closing CR is judged by the next part's first byte.
  *seen = bothParts(*seen, scan.result());
  return i;
}

}  // namespace
#endif

qsizetype nextCandidateScanning(const uchar *text, qsizetype from, qsizetype lastStart, ByteProbe first,
                                qsizetype offset, ByteProbe second, AsciiLineEnds *seen, qsizetype *scannedTo) {
  *scannedTo = from;
#if VH_BYTEMATCH_AVX2
  if (lastStart - from >= 64 && cpuHasAvx2())
    *scannedTo = skipToCandidateBlockScanningAvx2(text, from, lastStart, first, offset, second, seen);
#endif
  return nextCandidate(text, *scannedTo, lastStart, first, offset, second);
}

// Testing two bytes of the pattern at once keeps the candidates that need
// a full comparison rare, which is what makes the scan run near memory
// speed; a byte that does not occur costs one pass, not one per call, as a
// memchr-per-byte scan would when called again from each find.
qsizetype nextCandidate(const uchar *text, qsizetype from, qsizetype lastStart, ByteProbe first,
                        qsizetype offset, ByteProbe second) {
  qsizetype i = from;
#if VH_BYTEMATCH_AVX2
  if (lastStart - from >= 64 && cpuHasAvx2())
    i = skipToCandidateBlockAvx2(text, from, lastStart, first, offset, second);
#endif
#if defined(__SSE2__)
  const __m128i m0 = _mm_set1_epi8(char(first.mask));
  const __m128i v0 = _mm_set1_epi8(char(first.target));
  const __m128i m1 = _mm_set1_epi8(char(second.mask));
  const __m128i v1 = _mm_set1_epi8(char(second.target));
  for (; i + 15 <= lastStart; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i + offset));
    const __m128i eq = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, m0), v0),
                                     _mm_cmpeq_epi8(_mm_or_si128(b, m1), v1));
    const int bits = _mm_movemask_epi8(eq);
    if (bits != 0)
      return i + __builtin_ctz(unsigned(bits));
  }
#endif
  for (; i <= lastStart; ++i) {
    if (first.accepts(text[i]) && second.accepts(text[i + offset]))
      return i;
  }
  return -1;
}

bool equalBytes(const uchar *text, const uchar *pattern, qsizetype len, Fold how) {
  switch (how) {
    case Fold::Exact:
      return len <= 0 || std::memcmp(text, pattern, size_t(len)) == 0;
    case Fold::Letters:
      for (qsizetype k = 0; k < len; ++k) {
        if (kLetterFold[text[k]] != kLetterFold[pattern[k]])
          return false;
      }
      return true;
    case Fold::EveryByte:
      for (qsizetype k = 0; k < len; ++k) {
        if (fold(text[k]) != fold(pattern[k]))
          return false;
      }
      return true;
    case Fold::Text:
      for (qsizetype k = 0; k < len; ++k) {
        if (kTextFold[text[k]] != kTextFold[pattern[k]])
          return false;
      }
      return true;
  }
  return false;
}

bool matchesAt(const char *data, qsizetype size, qsizetype at, QByteArrayView pattern, Fold how) {
  const qsizetype len = pattern.size();
  return len > 0 && at >= 0 && at <= size - len &&
         equalBytes(reinterpret_cast<const uchar *>(data) + at, reinterpret_cast<const uchar *>(pattern.data()),
                    len, how);
}

qsizetype find(const char *data, qsizetype size, qsizetype start, QByteArrayView pattern, Fold how) {
  const qsizetype len = pattern.size();
  if (start < 0)
    start = 0;
  const qsizetype lastStart = size - len;
  if (len == 0 || start > lastStart)
    return -1;
  const auto *t = reinterpret_cast<const uchar *>(data);
  const auto *p = reinterpret_cast<const uchar *>(pattern.data());
  const qsizetype last = len - 1;
  const ByteProbe head = ByteProbe::forPattern(p[0], how);
  const ByteProbe tail = ByteProbe::forPattern(p[last], how);
  for (qsizetype i = start; i <= lastStart; ++i) {
    i = nextCandidate(t, i, lastStart, head, last, tail);
    if (i < 0)
      return -1;
    // The text fold's probes may pass a byte the comparison refuses, so
    // its first and last bytes are compared again.
    if (how == Fold::Text ? equalBytes(t + i, p, len, how)
                          : (len <= 2 || equalBytes(t + i + 1, p + 1, len - 2, how)))
      return i;
  }
  return -1;
}

qsizetype skipBlanks(const char *data, qsizetype size, qsizetype index) {
  qsizetype i = index < 0 ? 0 : index;
  while (i < size && data[i] == ' ')
    ++i;
  return i;
}

}  // namespace vh::bytematch
