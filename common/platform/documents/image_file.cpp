#include "common/platform/documents/image_file.h"
#include "common/platform/system/ascii_scan.h"

#include "common/platform/system/not_a_file.h"
#include "common/platform/system/positional_settings.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VH_WIDE_SHRINK 1
#endif

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <fcntl.h>
#include <gif_lib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <jpeglib.h>
#include <jerror.h>

namespace vh {

namespace {

int depthOfFormat(QImage::Format format, bool *grey) {
  *grey = format == QImage::Format_Grayscale8 || format == QImage::Format_Grayscale16;
  switch (format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return 1;
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8: return 8;
    case QImage::Format_Grayscale16: return 16;
    case QImage::Format_RGB32:
    case QImage::Format_RGB888:
    case QImage::Format_BGR888: return 24;
    // Three 16-bit colours; Qt's fourth word is padding, not in the file.
    case QImage::Format_RGBX64: return 48;
    case QImage::Format_Invalid: return 0;
    default: return QImage::toPixelFormat(format).bitsPerPixel();
  }
}

// Qt's GIF reader names no format before it decodes, and decodes to 32
// bits: a GIF's pixels are indexes into its colour table, as many bits as
// the table's size in its screen descriptor (8 where it has no table of
// its own for the whole picture).
int gifDepth(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 8;
  const QByteArray head = file.read(13);
  if (head.size() < 11 || !head.startsWith("GIF")) return 8;
  const auto packed = quint8(head[10]);
  return (packed & 0x80) ? (packed & 0x07) + 1 : 8;
}

void prepareReader(QImageReader &reader) {
  reader.setAllocationLimit(kImageAllocationLimitMb);
  reader.setAutoTransform(false);
}

bool fitsAllowance(const QSize &size) {
  return qint64(size.width()) * size.height() * 4 <= qint64(kImageAllocationLimitMb) * 1024 * 1024;
}

int writeToDevice(GifFileType *gif, const GifByteType *bytes, int length) {
  auto *device = static_cast<QIODevice *>(gif->UserData);
  return int(device->write(reinterpret_cast<const char *>(bytes), length));
}

// Qt reads GIF but does not write it; giflib does.
bool writeGif(const QImage &image, QIODevice &file, QString *error) {
  QImage indexed = gifPicture(image, Qt::ThresholdDither | Qt::AvoidDither);
  // Without memory for the 8-bit copy giflib would write a picture of no
  // pixels, and the file would be replaced by it.
  if (indexed.isNull()) {
    if (error) *error = QStringLiteral("There is not enough memory to save the picture.");
    return false;
  }
  QList<QRgb> table = indexed.colorTable();
  // A GIF has one colour that stands for "no pixel": every colour of the
  // table that is mostly see-through becomes that one, so that a turned or
  // edited picture keeps the background it had.
  int clear = -1;
  QList<int> remap(table.size());
  for (qsizetype i = 0; i < table.size(); ++i) {
    remap[i] = int(i);
    if (qAlpha(table[i]) >= 128) continue;
    if (clear < 0) clear = int(i);
    remap[i] = clear;
  }
  if (clear >= 0) {
    for (int y = 0; y < indexed.height(); ++y) {
      uchar *line = indexed.scanLine(y);
      for (int x = 0; x < indexed.width(); ++x) line[x] = uchar(remap[line[x]]);
    }
  }
  int colours = 2;
  while (colours < table.size() && colours < 256) colours *= 2;
  while (table.size() < colours) table.append(qRgb(0, 0, 0));
  int status = 0;
  GifFileType *gif = EGifOpen(&file, writeToDevice, &status);
  if (!gif) {
    if (error) *error = QString::fromLatin1(GifErrorString(status));
    return false;
  }
  ColorMapObject *map = GifMakeMapObject(colours, nullptr);
  for (int i = 0; i < colours; ++i) map->Colors[i] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])), GifByteType(qBlue(table[i]))};
  // The see-through colour is told in a graphics control block, which
  // only the GIF89a form knows.
  if (clear >= 0) EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK;
  if (ok && clear >= 0) {
    const GifByteType control[4] = {0x01, 0, 0, GifByteType(clear)};
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
  }
  ok = ok && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < indexed.height(); ++y)
    ok = EGifPutLine(gif, const_cast<GifPixelType *>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
  if (!ok && error) *error = QString::fromLatin1(GifErrorString(gif->Error));
  GifFreeMapObject(map);
  if (EGifCloseFile(gif, &status) != GIF_OK && ok) {
    ok = false;
    if (error) *error = QString::fromLatin1(GifErrorString(status));
  }
  return ok;
}

struct JpegFailure {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

void jpegFailed(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegFailure *>(info->err)->back, 1); }
void jpegWarningIgnored(j_common_ptr, int) {}

// Shrinking averages each drawn pixel over the stretch of source pixels it
// covers, a source pixel on the border between two drawn ones split
// between them (the area rule Qt's smooth scaling follows when it
// shrinks).  Every share below is a fraction of `whole`, and the shares of
// one drawn pixel add up to exactly `whole`, so a plain colour stays itself.

// Down the picture the rows come one by one: where each goes.
struct DownStep {
  int to = 0;          // the drawn row the source row falls in first
  quint16 first = 0;   // its share there
  quint16 second = 0;  // its share in the next drawn row (0: none)
  bool ends = false;   // the drawn row `to` is complete with it
};

// In units where a source pixel is `to` long and a drawn one `from`.
quint32 shareOf(qint64 at, int from, quint32 whole) { return quint32(quint64(at) * whole / quint64(from)); }

std::vector<DownStep> downSteps(int from, int to, quint32 whole) {
  std::vector<DownStep> steps(static_cast<size_t>(from));
  for (int s = 0; s < from; ++s) {
    const qint64 start = qint64(s) * to, end = start + to;
    const int d = int(start / from);
    const qint64 base = qint64(d) * from, border = base + from;
    DownStep &step = steps[size_t(s)];
    step.to = d;
    if (end <= border) {
      step.first = quint16(shareOf(end - base, from, whole) - shareOf(start - base, from, whole));
      step.ends = end == border;
    } else {
      step.first = quint16(whole - shareOf(start - base, from, whole));
      step.second = quint16(shareOf(end - border, from, whole));
      step.ends = true;
    }
  }
  return steps;
}

// Across a row every drawn pixel gathers from `taps` neighbouring source
// pixels, read as aligned pairs of them (source pixels 2q and 2q + 1) from
// the pair at `first[d]` on (its place in a sided row, eight sums a
// pair), `pairs` pairs in all: enough for every place the
// taps may start at.  The column sums of a row are put "sided" before they
// are gathered: pair q at `sided[q * 8]` as blue 2q, blue 2q + 1, green
// 2q, green 2q + 1, red 2q, red 2q + 1 and two unused, the order the
// multiply-and-add of pairs reads them.  So gathering takes no shuffle:
// each pair is one load and one multiply-and-add, where pairs starting at
// any pixel had to be sided again for every drawn pixel that read them
// (two shuffles a pair, which bound the whole shrink).  The weights of
// drawn pixel d and its pair p lie at `weights[(d * pairs + p) * 8]` in
// the same order (0 where a tap falls outside the pixel, and in the two
// unused places).
struct AcrossTaps {
  int taps = 1;
  int pairs = 1;
  int sidedPairs = 0;  // pairs a sided row holds, room for the last pixel's included
  std::vector<int> first;
  std::vector<qint16> weights;
  // The same weights for AVX2's two drawn pixels at a time: pair p of
  // pixels 2q and 2q + 1 side by side at `paired[(q * pairs + p) * 16]`,
  // so that one load takes both.
  std::vector<qint16> paired;
};

AcrossTaps acrossTaps(int from, int to, quint32 whole) {
  AcrossTaps a;
  a.taps = int((qint64(from) + to - 1) / to) + 1;
  // Taps from an odd source pixel reach one pair further than from an even.
  a.pairs = a.taps / 2 + 1;
  a.first.resize(size_t(to));
  a.weights.assign(size_t(to) * size_t(a.pairs) * 8, 0);
  int lastPair = 0;
  for (int d = 0; d < to; ++d) {
    const qint64 start = qint64(d) * from, end = start + from;
    const int s0 = int(start / to), q0 = s0 / 2;
    a.first[size_t(d)] = q0 * 8;
    lastPair = q0;
    qint16 *pixel = a.weights.data() + size_t(d) * size_t(a.pairs) * 8;
    for (int k = 0; k < a.taps; ++k) {
      const qint64 from0 = std::max(start, qint64(s0 + k) * to), to0 = std::min(end, qint64(s0 + k + 1) * to);
      if (to0 <= from0) break;
      const auto weight = qint16(shareOf(to0 - start, from, whole) - shareOf(from0 - start, from, whole));
      const int s = s0 + k;
      for (int c = 0; c < 3; ++c) pixel[(s / 2 - q0) * 8 + c * 2 + s % 2] = weight;
    }
  }
  // Even, for the sided rows made two pairs at a time.
  a.sidedPairs = (lastPair + a.pairs + 2) / 2 * 2;
  a.paired.resize(size_t(to / 2) * size_t(a.pairs) * 16);
  for (int q = 0; q < to / 2; ++q)
    for (int p = 0; p < a.pairs; ++p)
      for (int side = 0; side < 2; ++side)
        std::copy_n(a.weights.data() + (size_t(2 * q + side) * size_t(a.pairs) + size_t(p)) * 8, 8,
                    a.paired.data() + ((size_t(q) * size_t(a.pairs) + size_t(p)) * 2 + size_t(side)) * 8);
  return a;
}

// Down a column the shares are of 256, so that a column's sum of bytes
// fits 16 bits; across a row of 16384, so that a weight fits a signed 16
// bits and a drawn pixel's sum 31.
constexpr quint32 kDownWhole = 256, kAcrossWhole = 16384;

// A column's sum goes up to 65280, past a signed 16 bits, which the
// multiply-and-add across takes: so each sum starts at 32768 + 128 and
// wraps, which leaves it read as signed 32640 less than it is.  As the
// weights of a drawn pixel add up to 16384, its sum across is then
// 16384 * 32768 less than the drawn level's 2^22 times, and 16384 * 128 =
// 2^21 more, the half that rounds it: shifted down, it is the level less
// 128 and fits a signed byte, which packs without saturating and gets its
// 128 back by a flip of the top bit.
constexpr quint16 kSumStart = 0x8000 + 0x80;
// The 128 back of each level (the top bit flipped), and alpha.
constexpr quint32 kLevelsBack = 0xff808080u;

bool wideShrinkAllowed = true;

bool wideShrinkUsed() {
#if defined(VH_WIDE_SHRINK)
  return cpuHasAvx2() && wideShrinkAllowed;
#else
  return false;
#endif
}

// here[i] += bytes[i] * first and, with a second share, next[i] = start +
// bytes[i] * second, for `count` bytes read once.  A drawn row's sums are
// written by the first source row that falls in it (`Fresh`, and always
// the row a second share starts) rather than set back to their start after
// each drawn row and added to: a pass fewer over them, and a read fewer.
template <bool Fresh>
void addShared(quint16 *here, quint16 *next, const uchar *bytes, size_t count, quint16 first, quint16 second) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(short(first)), two = _mm_set1_epi16(short(second));
  const __m128i start = _mm_set1_epi16(short(kSumStart));
  const auto add = [&](quint16 *sums, __m128i low, __m128i high, __m128i weight, bool fresh) {
    auto *at = reinterpret_cast<__m128i *>(sums);
    const __m128i was0 = fresh ? start : _mm_loadu_si128(at), was1 = fresh ? start : _mm_loadu_si128(at + 1);
    _mm_storeu_si128(at, _mm_add_epi16(was0, _mm_mullo_epi16(low, weight)));
    _mm_storeu_si128(at + 1, _mm_add_epi16(was1, _mm_mullo_epi16(high, weight)));
  };
  if (second) {
    for (; i + 16 <= count; i += 16) {
      const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
      const __m128i low = _mm_unpacklo_epi8(px, zero), high = _mm_unpackhi_epi8(px, zero);
      add(here + i, low, high, one, Fresh);
      add(next + i, low, high, two, true);
    }
  } else {
    for (; i + 16 <= count; i += 16) {
      const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
      add(here + i, _mm_unpacklo_epi8(px, zero), _mm_unpackhi_epi8(px, zero), one, Fresh);
    }
  }
#endif
  for (; i < count; ++i) {
    here[i] = quint16((Fresh ? kSumStart : here[i]) + bytes[i] * first);
    if (second) next[i] = quint16(kSumStart + bytes[i] * second);
  }
}

// The plain siding of one pair and gathering of one drawn pixel, the
// steps where the processor has no SSE2; compiled everywhere, so that the
// tests hold them to the SIMD steps on this one.
void sidePairPlain(const quint16 *at, quint16 *to) {
  for (int c = 0; c < 3; ++c) to[c * 2] = at[c], to[c * 2 + 1] = at[3 + c];
  to[6] = to[7] = 0;
}

quint32 gatherPlain(const quint16 *at, const qint16 *weights, int pairs) {
  qint32 level[3] = {0, 0, 0};
  for (int p = 0; p < pairs; ++p)
    for (int c = 0; c < 3; ++c)
      for (int side = 0; side < 2; ++side)
        level[c] += qint16(at[p * 8 + c * 2 + side]) * qint32(weights[p * 8 + c * 2 + side]);
  return qRgb((level[2] >> 22) + 128, (level[1] >> 22) + 128, (level[0] >> 22) + 128);
}

// A row of column sums put sided (see AcrossTaps): `count` pairs.
void sideSums(const quint16 *sums, quint16 *sided, int count) {
  for (int q = 0; q < count; ++q) {
    const quint16 *at = sums + size_t(q) * 6;
    quint16 *to = sided + size_t(q) * 8;
#if defined(__SSE2__)
    const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to), _mm_unpacklo_epi16(two, _mm_srli_si128(two, 6)));
#else
    sidePairPlain(at, to);
#endif
  }
}

// The byte order AVX2 sides two pairs in, one pair a half, from the
// sixteen bytes at each pair's sums (a negative place: 0), and the order
// of the 32-bit places that puts four drawn pixels back in order after
// the packs, which leave pixels 0, 2 in the low half and 1, 3 in the high
// one.  Plain arrays, so that the tests apply them in plain code on a
// processor without AVX2.
alignas(32) constexpr qint8 kSideOrder[32] = {0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, -1, -1, -1, -1,
                                              0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, -1, -1, -1, -1};
alignas(32) constexpr qint32 kPackOrder[8] = {0, 4, 1, 5, 2, 6, 3, 7};

#if defined(VH_WIDE_SHRINK)
// Sixteen bytes from each of two places, in the two halves of a register.
__attribute__((target("avx2"))) inline __m256i loadBoth(const void *a, const void *b) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(static_cast<const __m128i *>(a))),
                                 _mm_loadu_si128(static_cast<const __m128i *>(b)), 1);
}

template <bool Fresh>
__attribute__((target("avx2"))) inline void addWide(quint16 *sums, __m256i wide, __m256i weight) {
  auto *at = reinterpret_cast<__m256i *>(sums);
  const __m256i was = Fresh ? _mm256_set1_epi16(short(kSumStart)) : _mm256_loadu_si256(at);
  _mm256_storeu_si256(at, _mm256_add_epi16(was, _mm256_mullo_epi16(wide, weight)));
}

// The same sixteen bytes at a time, where the processor has AVX2.
template <bool Fresh>
__attribute__((target("avx2"))) void addSharedWide(quint16 *here, quint16 *next, const uchar *bytes, size_t count,
                                                   quint16 first, quint16 second) {
  size_t i = 0;
  const __m256i one = _mm256_set1_epi16(short(first)), two = _mm256_set1_epi16(short(second));
  if (second) {
#pragma GCC unroll 2
    for (; i + 16 <= count; i += 16) {
      const __m256i wide = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i)));
      addWide<Fresh>(here + i, wide, one);
      addWide<true>(next + i, wide, two);
    }
  } else {
#pragma GCC unroll 4
    for (; i + 16 <= count; i += 16)
      addWide<Fresh>(here + i, _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i))),
                     one);
  }
  for (; i < count; ++i) {
    here[i] = quint16((Fresh ? kSumStart : here[i]) + bytes[i] * first);
    if (second) next[i] = quint16(kSumStart + bytes[i] * second);
  }
}

// Two pairs at a time, one in each half.
__attribute__((target("avx2"))) void sideSumsWide(const quint16 *sums, quint16 *sided, int count) {
  const __m256i order = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(kSideOrder));
  int q = 0;
#pragma GCC unroll 4
  for (; q + 2 <= count; q += 2) {
    const quint16 *at = sums + size_t(q) * 6;
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(sided + size_t(q) * 8),
                        _mm256_shuffle_epi8(loadBoth(at, at + 6), order));
  }
  sideSums(sums + size_t(q) * 6, sided + size_t(q) * 8, count - q);
}
#endif

// The tables of one shrink.
struct ShrinkPlan {
  ShrinkPlan(QSize from, QSize to)
      : from(from), to(to), down(downSteps(from.height(), to.height(), kDownWhole)),
        across(acrossTaps(from.width(), to.width(), kAcrossWhole)), wide(wideShrinkUsed()) {}
  QSize from, to;
  std::vector<DownStep> down;
  AcrossTaps across;
  bool wide = false;  // AVX2's twice as wide steps, the same sums
};

// A drawn row from its sided column sums, gathered across.  The pairs are
// fixed at compile time where they are two or three (a shrink by up to
// four), so that the loop over them unrolls; 0 for any other count.
template <int FixedPairs>
void finishAcross(const AcrossTaps &across, const quint16 *sided, quint32 *out, int begin, int end) {
  const int pairs = FixedPairs ? FixedPairs : across.pairs;
  const int *first = across.first.data();
  const qint16 *weights = across.weights.data() + size_t(begin) * size_t(pairs) * 8;
  for (int d = begin; d < end; ++d, weights += pairs * 8) {
    const quint16 *at = sided + first[d];
#if defined(__SSE2__)
    __m128i sum = _mm_setzero_si128();
    for (int p = 0; p < pairs; ++p)
      sum = _mm_add_epi32(sum, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(at + size_t(p) * 8)),
                                              _mm_loadu_si128(reinterpret_cast<const __m128i *>(weights + p * 8))));
    const __m128i levels = _mm_srai_epi32(sum, 22);
    const __m128i packed = _mm_packs_epi16(_mm_packs_epi32(levels, levels), levels);
    out[d] = quint32(_mm_cvtsi128_si32(packed)) ^ kLevelsBack;
#else
    out[d] = gatherPlain(at, weights, pairs);
#endif
  }
}

#if defined(VH_WIDE_SHRINK)
// Two neighbouring drawn pixels' sums, one in each half.
template <int FixedPairs>
__attribute__((target("avx2"))) inline __m256i gatherTwo(const quint16 *sided, const int *first, const qint16 *weights,
                                                         int pairs, int d) {
  const quint16 *at = sided + first[d], *atNext = sided + first[d + 1];
  __m256i sum = _mm256_madd_epi16(loadBoth(at, atNext), _mm256_loadu_si256(reinterpret_cast<const __m256i *>(weights)));
  for (int p = 1; p < (FixedPairs ? FixedPairs : pairs); ++p)
    sum = _mm256_add_epi32(sum, _mm256_madd_epi16(loadBoth(at + size_t(p) * 8, atNext + size_t(p) * 8),
                                                  _mm256_loadu_si256(reinterpret_cast<const __m256i *>(weights + p * 16))));
  return _mm256_srai_epi32(sum, 22);
}

// The same two drawn pixels at a time, one in each half of AVX2's
// registers, and four packed at once.
template <int FixedPairs>
__attribute__((target("avx2"))) void finishAcrossWide(const AcrossTaps &across, const quint16 *sided, quint32 *out,
                                                      int width) {
  const int pairs = FixedPairs ? FixedPairs : across.pairs;
  const int *first = across.first.data();
  const qint16 *weights = across.paired.data();
  const __m256i back = _mm256_set1_epi32(int(kLevelsBack));
  const __m256i order = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(kPackOrder));
  int d = 0;
  for (; d + 4 <= width; d += 4, weights += pairs * 32) {
    const __m256i low = gatherTwo<FixedPairs>(sided, first, weights, pairs, d);
    const __m256i high = gatherTwo<FixedPairs>(sided, first, weights + pairs * 16, pairs, d + 2);
    const __m256i bytes = _mm256_packs_epi16(_mm256_packs_epi32(low, high), _mm256_setzero_si256());
    const __m256i pixels = _mm256_xor_si256(_mm256_permutevar8x32_epi32(bytes, order), back);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + d), _mm256_castsi256_si128(pixels));
  }
  for (; d + 2 <= width; d += 2, weights += pairs * 16) {
    const __m256i levels = gatherTwo<FixedPairs>(sided, first, weights, pairs, d);
    const __m256i packed = _mm256_packs_epi16(_mm256_packs_epi32(levels, levels), levels);
    const __m128i pixels = _mm_unpacklo_epi32(_mm256_castsi256_si128(packed), _mm256_extracti128_si256(packed, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out + d), _mm_xor_si128(pixels, _mm256_castsi256_si128(back)));
  }
  finishAcross<FixedPairs>(across, sided, out, d, width);
}
#endif

// The wide step's reading of `paired`, one lane at a time in plain
// arithmetic, so that its layout is checked where the processor has no
// AVX2 to run the wide step itself.
void finishAcrossPairedModel(const AcrossTaps &across, const quint16 *sided, quint32 *out, int width) {
  const int pairs = across.pairs;
  for (int d = 0; d + 2 <= width; d += 2) {
    const qint16 *weights = across.paired.data() + size_t(d / 2) * size_t(pairs) * 16;
    for (int side = 0; side < 2; ++side) {
      const quint16 *at = sided + across.first[size_t(d + side)];
      int level[3];
      for (int c = 0; c < 3; ++c) {
        qint32 sum = 0;
        for (int p = 0; p < pairs; ++p) {
          const qint16 *w = weights + p * 16 + side * 8 + c * 2;
          sum += qint32(qint16(at[p * 8 + c * 2])) * w[0] + qint32(qint16(at[p * 8 + c * 2 + 1])) * w[1];
        }
        level[c] = (sum >> 22) + 128;
      }
      out[d + side] = qRgb(level[2], level[1], level[0]);
    }
  }
}

// Shrinks rows of three bytes a pixel (blue, green, red), streamed
// in order from the decoder, straight into the picture drawn.  Shrinking a
// decoded picture afterwards means filling a picture of the decoded size
// (a photo at a quarter is 10 MB of fresh pages) and walking it again;
// here only the column sums of the drawn row being gathered and of the
// next are held, summed down as the rows come and across when a drawn row
// is complete.
class RowShrinker {
 public:
  // `out` is the drawn picture's first row, `stride` bytes apart.
  RowShrinker(const ShrinkPlan &plan, uchar *out, qsizetype stride) : plan_(plan), out_(out), stride_(stride) {
    // Room for the pairs the last pixel's taps read past the row's end
    // (their weights 0), and for the two sums the last pair's load takes
    // along.
    row_ = size_t(plan.across.sidedPairs) * 6 + 2;
    sums_.assign(row_ * 2, kSumStart);
    sided_.assign(size_t(plan.across.sidedPairs) * 8, 0);
  }
  void addRow(const uchar *bgr) {
    const DownStep step = plan_.down[size_t(rows_++)];
    const size_t bytes = size_t(plan_.from.width()) * 3;
    quint16 *here = this->here(), *next = sums_.data() + (even_ ? row_ : 0);
#if defined(VH_WIDE_SHRINK)
    if (plan_.wide)
      (fresh_ ? addSharedWide<true> : addSharedWide<false>)(here, next, bgr, bytes, step.first, step.second);
    else
#endif
      (fresh_ ? addShared<true> : addShared<false>)(here, next, bgr, bytes, step.first, step.second);
    fresh_ = false;
    if (!step.ends) return;
    finishRow(step.to, here);
    even_ = !even_;
    // The next drawn row has had a share already where this row crossed
    // into it.
    fresh_ = step.second == 0;
  }
  void finishRow(int y, const quint16 *sums) {
    auto *out = reinterpret_cast<quint32 *>(out_ + stride_ * y);
    const int pairs = plan_.across.pairs;
    quint16 *sided = sided_.data();
#if defined(VH_WIDE_SHRINK)
    if (plan_.wide) {
      sideSumsWide(sums, sided, plan_.across.sidedPairs);
      if (pairs == 2) return finishAcrossWide<2>(plan_.across, sided, out, plan_.to.width());
      if (pairs == 3) return finishAcrossWide<3>(plan_.across, sided, out, plan_.to.width());
      return finishAcrossWide<0>(plan_.across, sided, out, plan_.to.width());
    }
#endif
    sideSums(sums, sided, plan_.across.sidedPairs);
    if (pairs == 2) return finishAcross<2>(plan_.across, sided, out, 0, plan_.to.width());
    if (pairs == 3) return finishAcross<3>(plan_.across, sided, out, 0, plan_.to.width());
    finishAcross<0>(plan_.across, sided, out, 0, plan_.to.width());
  }

 private:
  quint16 *here() { return sums_.data() + (even_ ? 0 : row_); }

  const ShrinkPlan &plan_;
  uchar *out_;
  qsizetype stride_;
  size_t row_ = 0;               // the length of one row of sums
  std::vector<quint16> sums_;   // two rows: the drawn row being gathered and the next
  std::vector<quint16> sided_;  // the row being gathered across, sided
  int rows_ = 0;
  bool even_ = true;
  bool fresh_ = true;  // nothing of the drawn row `here` is summed yet
};

// How many bytes one fill of the JPEG source reads, and a way for the
// tests to make a read fail as a failing disk would.
std::atomic<qint64> jpegBytesRead{0};
std::atomic<qint64> jpegReadFailsAfter{-1};

ssize_t readJpegBytes(int fd, unsigned char *into, size_t room) {
  const qint64 failAfter = jpegReadFailsAfter.load();
  if (failAfter >= 0) {
    // The read that reaches the failing place ends there, as a disk's does.
    const qint64 left = failAfter - jpegBytesRead.load();
    if (left <= 0) {
      errno = EIO;
      return -1;
    }
    room = std::min(room, size_t(left));
  }
  const ssize_t got = ::read(fd, into, room);
  if (got > 0) jpegBytesRead += got;
  return got;
}

// The buffers FileSource reads into: a whole megabyte, once mapped, is
// kept for the next picture, since mapping a fresh one for every large
// picture, filled with zeros by the kernel and given back after it, was
// 1.2 % of a picture window's open (about 0.6 ms of 52).  One is kept; a
// decoder that finds none (another thread has it, or no file of a
// megabyte has come yet) maps only what its file needs, as before.
class ReadBuffers {
 public:
  static constexpr size_t kKept = size_t(1) << 20;
  // Room for `size` bytes at least (at most kKept); nullptr if none.
  static unsigned char *take(size_t size, size_t *mapped) {
    if (size <= kKept)
      if (unsigned char *kept = kept_.exchange(nullptr)) {
        *mapped = kKept;
        return kept;
      }
    void *at = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    ++mappings_;
    *mapped = size;
    return static_cast<unsigned char *>(at);
  }
  static void give(unsigned char *buffer, size_t mapped) {
    unsigned char *none = nullptr;
    if (mapped == kKept && kept_.compare_exchange_strong(none, buffer)) return;
    unmap(buffer, mapped);
  }
  // For the tests: the kept megabyte given back, so that the next picture
  // is read into fresh pages as if it were the first.
  static void empty() {
    if (unsigned char *kept = kept_.exchange(nullptr)) unmap(kept, kKept);
  }
  static JpegReadBufferCounts counts() {
    // Unmaps first: a buffer mapped and given back between the two loads
    // then shows as one still out, never as one given back twice.
    const qint64 unmaps = unmaps_.load();
    return {mappings_.load(), unmaps, kept_.load() != nullptr};
  }

 private:
  static void unmap(unsigned char *buffer, size_t mapped) {
    munmap(buffer, mapped);
    ++unmaps_;
  }
  static inline std::atomic<unsigned char *> kept_{nullptr};
  // Every mapping is given back but the kept one: the tests count both.
  static inline std::atomic<qint64> mappings_{0}, unmaps_{0};
};

// libjpeg's source: the file read into a buffer of up to a megabyte of
// pages of its own.  Large enough that libjpeg's Huffman decoder takes its
// fast path (only where a whole run of blocks is sure to lie in the
// buffer; its own file source holds 4 KB, 4 % more instructions a
// decode), bounded so that data after the picture's end (a phone's motion
// photo carries megabytes) is not read past the fill that holds the end
// marker, where libjpeg stops asking; that fill stays in the kept megabyte
// until the next picture or the program's end.  Not from the heap: a megabyte block there, freed
// after each picture, had the allocator give back and fault in again the
// pages of the drawn picture and the window (3,000 page faults an open,
// against 70).
class FileSource {
 public:
  static constexpr size_t kLargest = ReadBuffers::kKept;
  FileSource() = default;
  FileSource(const FileSource &) = delete;
  FileSource &operator=(const FileSource &) = delete;
  ~FileSource() {
    if (buffer_) ReadBuffers::give(buffer_, mapped_);
    if (fd_ >= 0) ::close(fd_);
  }
  // False for anything but a non-empty regular file; Qt's reader has those.
  bool open(const QString &path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return false;
    struct stat status {};
    if (fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) return false;
    // A read asks for no more than the file holds.
    capacity_ = std::min(size_t(status.st_size), kLargest);
    buffer_ = ReadBuffers::take(capacity_, &mapped_);
    if (!buffer_) return false;
    manager_.self = this;
    manager_.base.next_input_byte = nullptr;
    manager_.base.bytes_in_buffer = 0;
    manager_.base.init_source = [](j_decompress_ptr) {};
    manager_.base.fill_input_buffer = fill;
    manager_.base.skip_input_data = skip;
    manager_.base.resync_to_restart = jpeg_resync_to_restart;
    manager_.base.term_source = [](j_decompress_ptr) {};
    return true;
  }
  void attach(jpeg_decompress_struct &info) { info.src = &manager_.base; }
  // The errno of a read that failed (not one that ended the file).
  int readError() const { return readError_; }

 private:
  struct Manager {
    jpeg_source_mgr base;
    FileSource *self;
  };
  static boolean fill(j_decompress_ptr info) {
    FileSource &source = *reinterpret_cast<Manager *>(info->src)->self;
    size_t length = 0;
    while (length == 0) {
      const ssize_t got = readJpegBytes(source.fd_, source.buffer_, source.capacity_);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        source.readError_ = errno;
        ERREXIT(info, JERR_FILE_READ);
      }
      if (got == 0) break;
      length = size_t(got);
    }
    if (length == 0) {
      // Cut short: an end marker of its own, as libjpeg's sources do, so
      // the rows read so far are shown.
      static const JOCTET end[2] = {0xFF, JPEG_EOI};
      info->src->next_input_byte = end;
      info->src->bytes_in_buffer = 2;
      return TRUE;
    }
    info->src->next_input_byte = source.buffer_;
    info->src->bytes_in_buffer = length;
    return TRUE;
  }
  static void skip(j_decompress_ptr info, long count) {
    jpeg_source_mgr &src = *info->src;
    if (count <= 0) return;
    while (size_t(count) > src.bytes_in_buffer) {
      count -= long(src.bytes_in_buffer);
      fill(info);
    }
    src.next_input_byte += count;
    src.bytes_in_buffer -= size_t(count);
  }

  Manager manager_{};
  int fd_ = -1;
  unsigned char *buffer_ = nullptr;
  size_t capacity_ = 0;  // the most a read asks for
  size_t mapped_ = 0;
  int readError_ = 0;
};

// What the header says of a colour JPEG and the scale it is decoded at.
struct JpegScale {
  unsigned eighths = 8;
  QSize decoded;
};

// Opens the file for libjpeg: the colour ones of the expected size only,
// decoded at the nearest larger eighth of their size that covers `target`
// (the scale djpeg -scale gives), with the default (accurate) transform.
class JpegSource {
 public:
  JpegSource() {
    info_.err = jpeg_std_error(&failure_.manager);
    failure_.manager.error_exit = jpegFailed;
    failure_.manager.emit_message = jpegWarningIgnored;
    jpeg_create_decompress(&info_);
  }
  ~JpegSource() { jpeg_destroy_decompress(&info_); }
  JpegSource(const JpegSource &) = delete;
  JpegSource &operator=(const JpegSource &) = delete;

  // Every call into libjpeg goes through here: a failure jumps back to it.
  template <class Step>
  bool run(Step step) {
    if (setjmp(failure_.back)) return false;
    step(info_);
    return true;
  }
  bool open(const QString &path, const QSize &own, const QSize &target, JpegScale *scale) {
    if (!file_.open(path)) return false;
    bool fits = false;
    const bool read = run([&](jpeg_decompress_struct &info) {
      file_.attach(info);
      jpeg_read_header(&info, TRUE);
      fits = info.num_components == 3 && info.jpeg_color_space == JCS_YCbCr &&
             QSize(int(info.image_width), int(info.image_height)) == own;
      if (!fits) return;
      unsigned eighths = 1;
      while (eighths < 8 && (own.width() * eighths < unsigned(target.width()) * 8 ||
                             own.height() * eighths < unsigned(target.height()) * 8))
        ++eighths;
      info.scale_num = eighths;
      info.scale_denom = 8;
      jpeg_calc_output_dimensions(&info);
      scale->eighths = eighths;
      scale->decoded = QSize(int(info.output_width), int(info.output_height));
    });
    return read && fits;
  }
  jpeg_decompress_struct &info() { return info_; }
  int readError() const { return file_.readError(); }

 private:
  jpeg_decompress_struct info_;
  JpegFailure failure_;
  FileSource file_;  // which the decoder reads until it is destroyed
};

// Decodes the picture and hands each row to the shrinker.
//
// In one part on one thread: a second decoder taking the lower rows has
// to read through every bit of the upper ones first (about two fifths of
// decoding them), which made the two parts side by side a fifth to two
// fifths more processor time than one, for a wall time that went up and
// down with the load on the second processor.
bool shrinkJpeg(JpegSource &source, const ShrinkPlan &plan, QImage &drawn) {
  RowShrinker shrinker(plan, drawn.bits(), drawn.bytesPerLine());
  const size_t stride = size_t(source.info().output_width) * 3;
  std::vector<JSAMPLE> rows;
  JSAMPROW pointers[16];
  int batch = 1;
  if (!source.run([&](jpeg_decompress_struct &info) {
        // The layout the shrinking reads as bytes in memory: three bytes a
        // pixel are a quarter fewer to write and to sum than four.
        info.out_color_space = JCS_EXT_BGR;
        jpeg_start_decompress(&info);
        batch = std::clamp(info.rec_outbuf_height, 1, 16);
      }))
    return false;
  rows.resize(stride * size_t(batch));
  for (int i = 0; i < batch; ++i) pointers[i] = rows.data() + stride * size_t(i);
  return source.run([&](jpeg_decompress_struct &info) {
    while (info.output_scanline < info.output_height) {
      const JDIMENSION got = jpeg_read_scanlines(&info, pointers, JDIMENSION(batch));
      if (got == 0) ERREXIT(&info, JERR_BAD_STATE);
      for (JDIMENSION i = 0; i < got; ++i) shrinker.addRow(pointers[i]);
    }
    jpeg_finish_decompress(&info);
  });
}

// A colour JPEG shown smaller than itself: libjpeg decodes it straight at
// an eighth of its size (see JpegSource).  Where that still differs from
// the size drawn, the rows are shrunk to it as they come; where it is the
// size drawn, they go straight into the screen's pixel layout.  Anything
// else (grey, CMYK, a damaged file) is left to Qt's reader; a file that
// could not be read is not, since its reader would pad the rows it missed
// as grey and show that as the picture: `readFailed` then says why.
std::optional<QImage> decodeJpegScaled(const QString &path, const QSize &own, const QSize &target,
                                       QString *readFailed = nullptr) {
  JpegSource source;
  JpegScale scale;
  const auto failed = [&]() -> std::optional<QImage> {
    if (source.readError() && readFailed)
      *readFailed = QStringLiteral("Could not read ") + path + QStringLiteral(": ") +
                    QString::fromLocal8Bit(std::strerror(source.readError()));
    return std::nullopt;
  };
  if (!source.open(path, own, target, &scale)) return failed();
  const QSize decoded = scale.decoded;
  if (decoded != target && decoded.width() >= target.width() && decoded.height() >= target.height()) {
    QImage drawn(target, QImage::Format_RGB32);
    if (drawn.isNull() || !shrinkJpeg(source, ShrinkPlan(decoded, target), drawn)) return failed();
    return drawn;
  }
  QImage image(decoded, QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  const bool read = source.run([&](jpeg_decompress_struct &info) {
    info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = image.scanLine(int(info.output_scanline));
      if (jpeg_read_scanlines(&info, &row, 1) == 0) ERREXIT(&info, JERR_BAD_STATE);
    }
    jpeg_finish_decompress(&info);
  });
  if (!read) return failed();
  // Larger than the decoded picture one way (stretched): Qt's smooth
  // scaling, the one scaling it needs.
  if (image.size() != target) return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image;
}
}  // namespace

QImage cameraTurned(const QImage &stored, QImageIOHandler::Transformations turn) {
  if (turn == QImageIOHandler::TransformationNone || stored.isNull()) return stored;
  QImage out = stored.mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                               turn.testFlag(QImageIOHandler::TransformationFlip));
  if (turn.testFlag(QImageIOHandler::TransformationRotate90)) {
    QTransform quarter;
    quarter.rotate(90);
    out = out.transformed(quarter);
  }
  // Qt's transform leaves the colour space behind, and with it the colours.
  out.setColorSpace(stored.colorSpace());
  return out;
}

ImageHeader readImageHeader(const QString &path) {
  ImageHeader h;
  // A pipe holds the reader until someone writes to it and a device never
  // ends: only a file is read.
  if (const QFileInfo info(path); info.exists() && !info.isFile()) {
    h.error = notAFileReason(info);
    return h;
  }
  QImageReader reader(path);
  prepareReader(reader);
  if (!reader.canRead()) {
    h.error = reader.errorString();
    return h;
  }
  h.size = reader.size();
  if (!h.size.isValid()) {
    h.error = reader.errorString();
    return h;
  }
  h.depth = depthOfFormat(reader.imageFormat(), &h.greyscale);
  if (h.depth == 0 && reader.format() == "gif") h.depth = gifDepth(path);
  h.turn = reader.transformation();
  if (!fitsAllowance(h.size)) {
    h.tooLarge = true;
    h.error = imageTooLargeText(path, h.size);
    return h;
  }
  h.readable = true;
  return h;
}

std::optional<QImage> decodeImage(const QString &path, QSize within, QString *error, Qt::AspectRatioMode aspect) {
  // A pipe would hold the window until someone writes to it, a device never
  // ends, a folder holds no picture: only a file is read.
  if (const QFileInfo info(path); info.exists() && !info.isFile()) {
    if (error) *error = notAFileReason(info);
    return std::nullopt;
  }
  QImageReader reader(path);
  prepareReader(reader);
  const QSize own = reader.size();
  if (own.isValid() && !fitsAllowance(own)) {
    if (error) *error = imageTooLargeText(path, own);
    return std::nullopt;
  }
  QImage image;
  if (within.isValid() && own.isValid() && (own.width() > within.width() || own.height() > within.height())) {
    QSize scaled = own.scaled(within, aspect).expandedTo(QSize(1, 1));
    if (reader.format() == "jpeg") {
      QString readFailed;
      if (auto jpeg = decodeJpegScaled(path, own, scaled, &readFailed)) return jpeg;
      if (!readFailed.isEmpty()) {
        if (error) *error = readFailed;
        return std::nullopt;
      }
    }
    image = readImageAtSize(reader, scaled);
  } else if (!reader.read(&image)) {
    // A picture cut short reads in part, and that part is not the picture.
    image = QImage();
  }
  if (image.isNull()) {
    if (error) *error = reader.errorString();
    return std::nullopt;
  }
  // Qt gives a file named name@2x.png a pixel ratio of 2, which would draw
  // it at half its size; the suite shows every picture pixel for pixel.
  image.setDevicePixelRatio(1.0);
  return image;
}

QImage readImageAtSize(QImageReader &reader, const QSize &size) {
  const QImage::Format format = reader.imageFormat();
  if (format != QImage::Format_Mono && format != QImage::Format_MonoLSB) {
    reader.setScaledSize(size);
    return reader.read();
  }
  const QImage whole = reader.read();
  if (whole.isNull() || whole.size() == size) return whole;
  return whole.convertToFormat(QImage::Format_ARGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<QImage> decodeJpegReduced(const QString &path, QSize target) {
  return decodeJpegScaled(path, QImageReader(path).size(), target);
}

void allowWideJpegShrink(bool allowed) { wideShrinkAllowed = allowed; }

void failJpegReadsAfter(qint64 bytes) {
  jpegReadFailsAfter = bytes;
  jpegBytesRead = 0;
}

qint64 jpegBytesReadSinceReset() { return jpegBytesRead.load(); }

JpegReadBufferCounts jpegReadBufferCounts() { return ReadBuffers::counts(); }

void emptyKeptJpegBuffer() { ReadBuffers::empty(); }

namespace {
// A row of column sums of every value a wrapped sum can take, as long as
// the shrink's rows of sums are, and the same put sided.
struct RandomSums {
  RandomSums(const AcrossTaps &across, quint32 seed)
      : sums(size_t(across.sidedPairs) * 6 + 2), sided(size_t(across.sidedPairs) * 8) {
    for (quint16 &sum : sums) {
      seed = seed * 1103515245u + 12345u;
      sum = quint16(seed >> 8);
    }
    sideSums(sums.data(), sided.data(), across.sidedPairs);
  }
  std::vector<quint16> sums, sided;
};
}  // namespace

namespace {
// Source pixel or row s's share of the drawn one starting at `start` (in
// from * to units), of `whole`, from the shares of the area before its
// two edges; 0 where it lies outside.
qint64 plainShare(qint64 start, int s, int from, int to, quint32 whole) {
  const qint64 from0 = std::max(start, qint64(s) * to), to0 = std::min(start + from, qint64(s + 1) * to);
  if (to0 <= from0) return 0;
  return qint64(shareOf(to0 - start, from, whole)) - shareOf(from0 - start, from, whole);
}
}  // namespace

int jpegPairedWeightsDiffer(int from, int to, quint32 seed) {
  const AcrossTaps across = acrossTaps(from, to, kAcrossWhole);
  const RandomSums random(across, seed);
  std::vector<quint32> model(static_cast<size_t>(to)), narrow(static_cast<size_t>(to));
  finishAcrossPairedModel(across, random.sided.data(), model.data(), to);
  finishAcross<0>(across, random.sided.data(), narrow.data(), 0, to);
  int differ = 0;
  for (int d = 0; d < to / 2 * 2; ++d) differ += model[size_t(d)] != narrow[size_t(d)];
  return differ;
}

int jpegAcrossDiffersFromShares(int from, int to, quint32 seed) {
  const AcrossTaps across = acrossTaps(from, to, kAcrossWhole);
  const RandomSums random(across, seed);
  // A row of sums too short for every source pixel and the last pair's
  // load would be read past by the shrink itself.
  if (random.sums.size() < size_t(from) * 3 + 8) return -1;
  std::vector<quint32> narrow(static_cast<size_t>(to));
  finishAcross<0>(across, random.sided.data(), narrow.data(), 0, to);
  int differ = 0;
  for (int d = 0; d < to; ++d) {
    // Every source pixel's share of drawn pixel d, in plain arithmetic on
    // the sums as they were before they were put sided.
    const qint64 start = qint64(d) * from;
    qint64 level[3] = {qint64(1) << 21, qint64(1) << 21, qint64(1) << 21};
    for (int s = 0; s < from; ++s) {
      const qint64 weight = plainShare(start, s, from, to, kAcrossWhole);
      if (!weight) continue;
      // A sum read as signed is what it sums plus its start read so.
      for (int c = 0; c < 3; ++c)
        level[c] += weight * (qint16(random.sums.at(size_t(s) * 3 + size_t(c))) - qint16(kSumStart));
    }
    const QRgb expected = qRgb(int(std::min<qint64>(level[2] >> 22, 255)), int(std::min<qint64>(level[1] >> 22, 255)),
                               int(std::min<qint64>(level[0] >> 22, 255)));
    differ += narrow[size_t(d)] != expected;
  }
  return differ;
}

namespace {
// AVX2's byte shuffle, each half's bytes picked from that half.
void shuffleBytesModel(const uchar *in, const qint8 *order, uchar *out) {
  for (int i = 0; i < 32; ++i) out[i] = order[i] < 0 ? 0 : in[i / 16 * 16 + (order[i] & 15)];
}
qint16 saturated16(qint32 v) { return qint16(std::clamp<qint32>(v, -32768, 32767)); }
qint8 saturated8(qint16 v) { return qint8(std::clamp<qint16>(v, -128, 127)); }
// The sides of a pair that carry sums; the two unused places differ by path.
int sidedPairsDiffer(const quint16 *a, const quint16 *b, int count) {
  int differ = 0;
  for (int q = 0; q < count; ++q) differ += !std::equal(a + q * 8, a + q * 8 + 6, b + q * 8);
  return differ;
}
}  // namespace

int jpegAcrossPathsDiffer(int from, int to, quint32 seed) {
  const AcrossTaps across = acrossTaps(from, to, kAcrossWhole);
  const RandomSums random(across, seed);
  const int pairs = across.pairs;
  std::vector<quint32> narrow(static_cast<size_t>(to));
  finishAcross<0>(across, random.sided.data(), narrow.data(), 0, to);
  int differ = 0;

  // The plain steps.
  std::vector<quint16> plain(random.sided.size(), 0);
  for (int q = 0; q < across.sidedPairs; ++q) sidePairPlain(random.sums.data() + q * 6, plain.data() + q * 8);
  differ += sidedPairsDiffer(plain.data(), random.sided.data(), across.sidedPairs);
  for (int d = 0; d < to; ++d)
    differ += gatherPlain(plain.data() + across.first[size_t(d)], across.weights.data() + size_t(d) * pairs * 8, pairs) !=
              narrow[size_t(d)];

  // AVX2's siding: two pairs a load, sixteen bytes from each pair's sums.
  std::vector<quint16> modelSided(random.sided.size(), 0);
  for (int q = 0; q + 2 <= across.sidedPairs; q += 2) {
    uchar in[32], out[32];
    std::memcpy(in, random.sums.data() + size_t(q) * 6, 16);
    std::memcpy(in + 16, random.sums.data() + size_t(q) * 6 + 6, 16);
    shuffleBytesModel(in, kSideOrder, out);
    std::memcpy(modelSided.data() + size_t(q) * 8, out, 32);
  }
  differ += sidedPairsDiffer(modelSided.data(), random.sided.data(), across.sidedPairs);

  // AVX2's four drawn pixels a time: pixels d, d + 1 and d + 2, d + 3 in
  // the two halves of two registers of levels, packed twice and put back
  // in order.
  const auto levels = [&](int d, int side, qint32 *lane) {
    const qint16 *weights = across.paired.data() + size_t(d / 2) * size_t(pairs) * 16 + side * 8;
    const quint16 *at = modelSided.data() + across.first[size_t(d + side)];
    for (int c = 0; c < 4; ++c) {
      qint32 sum = 0;
      for (int p = 0; p < pairs; ++p)
        for (int k = 0; k < 2; ++k) sum += qint32(qint16(at[p * 8 + c * 2 + k])) * weights[p * 16 + c * 2 + k];
      lane[c] = sum >> 22;
    }
  };
  for (int d = 0; d + 4 <= to; d += 4) {
    qint32 low[8], high[8];
    levels(d, 0, low), levels(d, 1, low + 4), levels(d + 2, 0, high), levels(d + 2, 1, high + 4);
    qint16 words[16];
    for (int half = 0; half < 2; ++half)
      for (int i = 0; i < 4; ++i)
        words[half * 8 + i] = saturated16(low[half * 4 + i]), words[half * 8 + 4 + i] = saturated16(high[half * 4 + i]);
    qint8 bytes[32] = {};
    for (int half = 0; half < 2; ++half)
      for (int i = 0; i < 8; ++i) bytes[half * 16 + i] = saturated8(words[half * 8 + i]);
    quint32 places[8];
    std::memcpy(places, bytes, sizeof places);
    for (int k = 0; k < 4; ++k) differ += (places[kPackOrder[k]] ^ kLevelsBack) != narrow[size_t(d + k)];
  }

#if defined(VH_WIDE_SHRINK)
  // And the steps themselves, where this processor runs them.
  if (cpuHasAvx2()) {
    std::vector<quint16> wideSided(random.sided.size(), 0);
    sideSumsWide(random.sums.data(), wideSided.data(), across.sidedPairs);
    differ += sidedPairsDiffer(wideSided.data(), random.sided.data(), across.sidedPairs);
    std::vector<quint32> wide(static_cast<size_t>(to), 0);
    if (pairs == 2) finishAcrossWide<2>(across, wideSided.data(), wide.data(), to);
    else if (pairs == 3) finishAcrossWide<3>(across, wideSided.data(), wide.data(), to);
    else finishAcrossWide<0>(across, wideSided.data(), wide.data(), to);
    for (int d = 0; d < to; ++d) differ += wide[size_t(d)] != narrow[size_t(d)];
  }
#endif
  return differ;
}

int jpegDownDiffersFromShares(int width, int from, int to, quint32 seed, bool *wide) {
  // Across, each drawn pixel is its one source pixel.
  const ShrinkPlan plan(QSize(width, from), QSize(width, to));
  if (wide) *wide = plan.wide;
  std::vector<uchar> bytes(size_t(from) * width * 3);
  for (uchar &byte : bytes) {
    seed = seed * 1103515245u + 12345u;
    byte = uchar(seed >> 16);
  }
  QImage drawn(width, to, QImage::Format_RGB32);
  drawn.fill(0x12345678u);  // a pixel left unwritten differs
  {
    RowShrinker shrinker(plan, drawn.bits(), drawn.bytesPerLine());
    for (int s = 0; s < from; ++s) shrinker.addRow(bytes.data() + size_t(s) * width * 3);
  }
  int differ = 0;
  for (int y = 0; y < to; ++y) {
    const qint64 start = qint64(y) * from, end = start + from;
    for (int x = 0; x < width; ++x) {
      qint64 level[3] = {128, 128, 128};
      for (int s = int(start / to); s < from && qint64(s) * to < end; ++s) {
        const qint64 share = plainShare(start, s, from, to, kDownWhole);
        for (int c = 0; c < 3; ++c) level[c] += share * bytes.at((size_t(s) * width + size_t(x)) * 3 + size_t(c));
      }
      const QRgb expected = qRgb(int(std::min<qint64>(level[2] >> 8, 255)), int(std::min<qint64>(level[1] >> 8, 255)),
                                 int(std::min<qint64>(level[0] >> 8, 255)));
      differ += drawn.pixel(x, y) != expected;
    }
  }
  return differ;
}

QString imageTooLargeText(const QString &path, const QSize &size) {
  return QStringLiteral("This picture is too large to show:\r\n\r\n") + path + QStringLiteral("\r\n\r\n") +
         QString::number(size.width()) + QStringLiteral(" x ") + QString::number(size.height()) +
         QStringLiteral(" pixels need more than ") + QString::number(kImageAllocationLimitMb) +
         QStringLiteral(" MB of memory.");
}

QString imageWriterFormat(const QString &target) {
  const QString upper = target.toUpper();
  if (upper.endsWith(QLatin1String("BMP"))) return QStringLiteral("bmp");
  if (upper.endsWith(QLatin1String("JPG")) || upper.endsWith(QLatin1String(".JPEG"))) return QStringLiteral("jpeg");
  if (upper.endsWith(QLatin1String("GIF"))) return QStringLiteral("gif");
  if (upper.endsWith(QLatin1String("PNG"))) return QStringLiteral("png");
  if (upper.endsWith(QLatin1String(".TIF")) || upper.endsWith(QLatin1String(".TIFF"))) return QStringLiteral("tiff");
  return QString();
}

int picturesInFile(const QString &path) {
  QImageReader reader(path);
  const int count = reader.imageCount();
  // A reader that cannot count but animates holds more than one picture.
  if (count <= 0) return reader.supportsAnimation() ? 2 : 1;
  return count;
}

bool jpegEndsEarly(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.peek(2) != QByteArray("\xFF\xD8", 2)) return false;
  const QByteArray bytes = file.readAll();
  // Inside the coded data a 0xFF byte is followed by 0 or a restart mark,
  // so these two are markers: the end must follow the last scan.
  const qsizetype scan = bytes.lastIndexOf(QByteArray("\xFF\xDA", 2));
  return scan >= 0 && bytes.indexOf(QByteArray("\xFF\xD9", 2), scan) < 0;
}

namespace {

quint32 littleEndian(const QByteArray &bytes, qsizetype at, int size) {
  quint32 value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | uchar(bytes[at + i]);
  return value;
}

// A BMP shorter than its header's rows need: the reader fills the rows it
// does not find with whatever its memory held.
bool bmpEndsEarly(QFile &file) {
  const QByteArray head = file.read(38);
  if (head.size() < 26 || !head.startsWith("BM")) return false;
  const qint64 offset = littleEndian(head, 10, 4);
  const quint32 header = littleEndian(head, 14, 4);
  qint64 width = 0, height = 0, bits = 0, compression = 0, dataSize = 0;
  if (header == 12) {
    width = littleEndian(head, 18, 2);
    height = littleEndian(head, 20, 2);
    bits = littleEndian(head, 24, 2);
  } else if (header >= 40 && head.size() >= 38) {
    width = qint32(littleEndian(head, 18, 4));
    height = std::abs(qint64(qint32(littleEndian(head, 22, 4))));
    bits = littleEndian(head, 28, 2);
    compression = littleEndian(head, 30, 4);
    dataSize = littleEndian(head, 34, 4);
  } else {
    return false;
  }
  if (width <= 0 || bits <= 0 || bits > 32) return false;
  qint64 needed = 0;
  if (compression == 0 || compression == 3 || compression == 6) {
    // Some writers leave out the padding of the last row.
    if (height > 0) needed = offset + (width * bits + 31) / 32 * 4 * (height - 1) + (width * bits + 7) / 8;
  } else if ((compression == 1 || compression == 2) && dataSize > 0) {
    needed = offset + dataSize;  // run-length rows: the header says how many bytes
  } else {
    return false;
  }
  return file.size() < needed;
}

// A GIF's blocks walked up to its trailer: whether they stop before it
// (the picture, or the frames after the first, were cut off, and the
// reader shows what it found), and the extensions besides the frame's
// control block and the loop count (which a single picture does not
// need) that the writer leaves out: comments, plain text and other
// programs' data (XMP among them).
struct GifBlocks {
  bool endsEarly = true;
  QStringList lost;
};

GifBlocks walkGifBlocks(const QByteArray &bytes) {
  GifBlocks walk;
  const qsizetype size = bytes.size();
  if (size < 13) return walk;
  const auto colourTable = [&bytes](qsizetype flagsAt) {
    const uchar flags = uchar(bytes[flagsAt]);
    return (flags & 0x80) ? qsizetype(3) << ((flags & 7) + 1) : 0;
  };
  qsizetype at = 13 + colourTable(10);
  // The data sub-blocks of an extension or a picture, up to the empty one.
  const auto passSubBlocks = [&]() {
    while (at < size) {
      const uchar length = uchar(bytes[at++]);
      if (length == 0) return true;
      at += length;
    }
    return false;
  };
  const auto lose = [&walk](const QString &part) {
    if (!walk.lost.contains(part)) walk.lost << part;
  };
  while (at < size) {
    const uchar kind = uchar(bytes[at++]);
    if (kind == 0x3B) {
      walk.endsEarly = false;
      return walk;
    }
    if (kind == 0x21) {
      if (at >= size) return walk;
      const uchar label = uchar(bytes[at++]);
      if (label == 0xFE) {
        lose(QStringLiteral("comment"));
      } else if (label == 0x01) {
        lose(QStringLiteral("plain text"));
      } else if (label == 0xFF && at + 12 <= size) {
        const QByteArray application = bytes.mid(at + 1, 11);
        if (application != "NETSCAPE2.0" && application != "ANIMEXTS1.0")
          lose(QStringLiteral("\"") + QString::fromLatin1(application.left(8)).trimmed() + QLatin1Char('"'));
      }
      if (!passSubBlocks()) return walk;
    } else if (kind == 0x2C) {
      if (at + 9 > size) return walk;
      at += 9 + colourTable(at + 8) + 1;  // the descriptor, its colour table, the code size
      if (at > size || !passSubBlocks()) return walk;
    } else {
      walk.endsEarly = false;  // bytes no GIF block begins with: not this check's to judge
      return walk;
    }
  }
  return walk;
}

}  // namespace

bool pictureEndsEarly(const QString &path) {
  if (jpegEndsEarly(path)) return true;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray magic = file.peek(6);
  if (magic.startsWith("BM")) return bmpEndsEarly(file);
  if (magic == "GIF87a" || magic == "GIF89a") return walkGifBlocks(file.readAll()).endsEarly;
  return false;
}

namespace {

// What the one picture a writer puts out cannot carry of the file it came
// from, by format.  Each returns the reason, or "" when nothing is lost.

QString inksLostText() {
  return QStringLiteral("This picture is stored in printing inks (CMYK); it could only be written back in screen "
                        "colours (RGB), so the file is as it was.");
}

QString moreThanOnePictureText() {
  return QStringLiteral("This file holds more than one picture (frames, pages or sizes); only the one shown "
                        "could be written, so the file is as it was.");
}

QString partsLostText(const QString &kind, const QStringList &parts) {
  return QStringLiteral("This ") + kind + QStringLiteral(" file holds data the picture written back could not "
                                                        "carry (") +
         parts.join(QStringLiteral(", ")) + QStringLiteral("); it would be lost, so the file is as it was.");
}

// A JPEG's header segments and scans walked marker by marker: whether its
// frame has 4 colour components (CMYK or YCCK), the application
// segments the writer would not carry over, and whether anything but
// padding follows the picture's end marker (a motion photo's video, the
// further pictures of a multi-picture file).
QString jpegFileLoss(const QByteArray &bytes, bool *inksOut) {
  const qsizetype size = bytes.size();
  QStringList lost;
  bool inks = false, more = false;
  qsizetype at = 2;
  qsizetype end = -1;
  while (at + 2 <= size) {
    if (uchar(bytes[at]) != 0xFF) return QString();  // not this check's to judge (the reader may cope)
    const uchar marker = uchar(bytes[at + 1]);
    if (marker == 0xFF) {  // fill bytes before a marker
      ++at;
      continue;
    }
    if (marker == 0xD9) {
      end = at + 2;
      break;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    if (at + 4 > size) return QString();
    const qsizetype length = (qsizetype(uchar(bytes[at + 2])) << 8) | uchar(bytes[at + 3]);
    if (length < 2 || at + 2 + length > size) return QString();
    const QByteArray body = bytes.mid(at + 4, length - 2);
    const bool frame = (marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame && body.size() >= 6 && uchar(body[5]) >= 4) inks = true;
    if (marker >= 0xE0 && marker <= 0xEF) {
      const bool carried =
          (marker == 0xE0 && (body.startsWith(QByteArray("JFIF\0", 5)) || body.startsWith(QByteArray("JFXX\0", 5)))) ||
          (marker == 0xE1 && (body.startsWith(QByteArray("Exif\0", 5)) ||
                              body.startsWith(QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)))) ||
          (marker == 0xE2 && body.startsWith(QByteArray("ICC_PROFILE\0", 12))) ||
          (marker == 0xED && body.startsWith(QByteArray("Photoshop 3.0\0", 14))) ||
          (marker == 0xEE && body.startsWith("Adobe"));  // its colour transform describes the old coding only
      if (marker == 0xE2 && body.startsWith(QByteArray("MPF\0", 4))) {
        more = true;
      } else if (!carried) {
        const QString name = QString::fromLatin1(body.left(body.indexOf('\0') < 0 ? 0 : body.indexOf('\0')).left(32));
        const QString part = QStringLiteral("APP") + QString::number(marker - 0xE0) +
                             (name.isEmpty() ? QString() : QStringLiteral(" \"") + name + QLatin1Char('"'));
        if (!lost.contains(part)) lost << part;
      }
    }
    at += 2 + length;
    if (marker == 0xDA) {
      // The coded data: a 0xFF in it is followed by 0 or a restart mark.
      while (at + 1 < size && !(uchar(bytes[at]) == 0xFF && bytes[at + 1] != 0 &&
                                !(uchar(bytes[at + 1]) >= 0xD0 && uchar(bytes[at + 1]) <= 0xD7)))
        ++at;
    }
  }
  *inksOut = inks;
  if (end >= 0) {
    for (qsizetype i = end; i < size; ++i)
      if (bytes[i] != 0 && uchar(bytes[i]) != 0xFF) {
        more = true;
        break;
      }
  }
  if (more)
    return QStringLiteral("This file holds more after its picture (a second picture, or the video of a motion "
                          "photo); only the picture shown could be written, so the file is as it was.");
  if (!lost.isEmpty()) return partsLostText(QStringLiteral("JPEG"), lost);
  return QString();
}

// The tags of a TIFF's first directory that describe only how its pixels
// are coded (the writer codes them anew) or that Qt's writer writes back
// from what its reader took in: the resolution and the colour profile.
bool tiffTagRewritten(quint16 tag) {
  switch (tag) {
    case 254: case 255:                                   // subfile type
    case 256: case 257: case 258: case 259: case 262:     // size, samples, compression, photometric
    case 263: case 266: case 273: case 277: case 278:     // thresholding, fill order, strips
    case 279: case 280: case 281: case 282: case 283:     // strips, sample range, resolution
    case 284: case 292: case 293: case 296: case 317:     // planar, fax options, unit, predictor
    case 320: case 322: case 323: case 324: case 325:     // colour map, tiles
    case 338: case 339: case 340: case 341: case 347:     // extra samples, sample format, JPEG tables
    case 512: case 513: case 514: case 515: case 517:     // old-style JPEG
    case 518: case 519: case 520: case 521:
    case 529: case 530: case 531: case 532:               // YCbCr coding
    case 34675:                                           // ICC profile
      return true;
    default:
      return false;
  }
}

QString tiffTagName(quint16 tag) {
  static const QHash<quint16, const char *> names = {
      {269, "DocumentName"}, {270, "ImageDescription"}, {271, "Make"}, {272, "Model"}, {274, "Orientation"},
      {285, "PageName"}, {286, "XPosition"}, {287, "YPosition"}, {297, "PageNumber"}, {305, "Software"},
      {306, "DateTime"}, {315, "Artist"}, {316, "HostComputer"}, {330, "SubIFDs"}, {332, "InkSet"},
      {700, "XMP"}, {33432, "Copyright"}, {33723, "IPTC"}, {34377, "Photoshop"}, {34665, "Exif"},
      {34853, "GPS"}, {37724, "ImageSourceData"}};
  const auto found = names.constFind(tag);
  return found != names.constEnd() ? QString::fromLatin1(found.value()) : QStringLiteral("tag ") + QString::number(tag);
}

// The first directory of a TIFF: whether it is in printing inks, and tags
// a rewrite would drop (its orientation among them unless upright, as the
// picture is shown and turned as stored and written upright).
QString tiffFileLoss(QFile &file, bool *inksOut) {
  const QByteArray head = file.read(8);
  const bool little = head.startsWith("II");
  const auto number = [little](const QByteArray &b, qsizetype at, int width) {
    quint32 value = 0;
    for (int i = 0; i < width; ++i) value |= quint32(uchar(b[at + (little ? i : width - 1 - i)])) << (8 * i);
    return value;
  };
  if (head.size() < 8 || number(head, 2, 2) != 42) return QString();  // BigTIFF and the rest: the reader decides
  if (!file.seek(number(head, 4, 4))) return QString();
  const QByteArray countBytes = file.read(2);
  if (countBytes.size() < 2) return QString();
  const int count = int(number(countBytes, 0, 2));
  const QByteArray entries = file.read(qint64(count) * 12);
  if (entries.size() < qsizetype(count) * 12) return QString();
  QStringList lost;
  bool inks = false;
  for (int i = 0; i < count; ++i) {
    const qsizetype entry = qsizetype(i) * 12;
    const quint16 tag = quint16(number(entries, entry, 2));
    const quint16 type = quint16(number(entries, entry + 2, 2));
    // A SHORT held in the entry itself.
    const quint32 shortValue = type == 3 ? number(entries, entry + 8, 2) : number(entries, entry + 8, 4);
    if (tag == 262 && shortValue == 5) inks = true;
    if (tag == 274 && shortValue == 1) continue;
    if (!tiffTagRewritten(tag)) lost << tiffTagName(tag);
  }
  *inksOut = inks;
  if (!lost.isEmpty()) return partsLostText(QStringLiteral("TIFF"), lost);
  return QString();
}

// A PNG's chunks: an animation (only its first frame is read) or chunks
// Qt's writer does not write back.  Its text, colour space and resolution
// it does.  Hints to the showing program of how the old file was made are
// let go: its time (tIME, which the write changes anyway), a background
// colour (bKGD), the significant bits (sBIT), a histogram and suggested
// palettes (hIST, sPLT); nothing of the picture or about it is in them.
QString pngFileLoss(QFile &file) {
  if (!file.seek(8)) return QString();
  QStringList lost;
  for (int count = 0; count < 100000; ++count) {
    const QByteArray head = file.read(8);
    if (head.size() < 8) break;
    const quint32 length = (quint32(uchar(head[0])) << 24) | (quint32(uchar(head[1])) << 16) |
                           (quint32(uchar(head[2])) << 8) | uchar(head[3]);
    const QByteArray type = head.mid(4, 4);
    if (type == "IEND") break;
    if (type == "acTL") return moreThanOnePictureText();
    static const QList<QByteArray> kept = {"IHDR", "PLTE", "IDAT", "tRNS", "gAMA", "cHRM", "sRGB",
                                           "iCCP", "tEXt", "zTXt", "iTXt", "pHYs", "tIME", "bKGD", "sBIT",
                                           "hIST", "sPLT"};
    if (!kept.contains(type) && !lost.contains(QString::fromLatin1(type))) lost << QString::fromLatin1(type);
    if (!file.seek(file.pos() + qint64(length) + 4)) break;
  }
  if (!lost.isEmpty()) return partsLostText(QStringLiteral("PNG"), lost);
  return QString();
}

QString gifFileLoss(const QByteArray &bytes) {
  const QStringList lost = walkGifBlocks(bytes).lost;
  if (!lost.isEmpty()) return partsLostText(QStringLiteral("GIF"), lost);
  return QString();
}

QString formatWriteBackLoss(const QString &path, bool *inks) {
  *inks = false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  const QByteArray magic = file.peek(8);
  if (magic.startsWith("\xFF\xD8")) return jpegFileLoss(file.readAll(), inks);
  if (magic.startsWith("II*\0") || magic.startsWith("MM\0*")) return tiffFileLoss(file, inks);
  if (magic == QByteArray("\x89PNG\r\n\x1A\n", 8)) return pngFileLoss(file);
  if (magic.startsWith("GIF87a") || magic.startsWith("GIF89a")) return gifFileLoss(file.readAll());
  return QString();
}

}  // namespace

QString writeBackLoss(const QString &path, bool inksLost) {
  if (!QFileInfo::exists(path)) return QString();
  // Only the picture shown would be written back: the other frames, pages
  // or sizes of the file would be gone.
  if (picturesInFile(path) > 1) return moreThanOnePictureText();
  // What the reader could not read of it would be gone for good.
  if (pictureEndsEarly(path))
    return QStringLiteral("The picture data of this file ends before its end; only the part shown could be "
                          "written, so the file is as it was.");
  bool inks = false;
  const QString loss = formatWriteBackLoss(path, &inks);
  return loss.isEmpty() && inksLost && inks ? inksLostText() : loss;
}

QString inksWriteBackLoss(const QString &path) {
  if (!QFileInfo(path).isFile()) return QString();
  bool inks = false;
  formatWriteBackLoss(path, &inks);
  return inks ? inksLostText() : QString();
}

namespace {

// The header segments of a JPEG file (marker and length included) that
// `wanted` takes by marker and body, in their order; with `firstOnly` the
// first one alone.
QByteArray jpegHeaderSegments(const QString &path, const std::function<bool(uchar, const QByteArray &)> &wanted,
                              bool firstOnly) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.read(2) != QByteArray("\xFF\xD8", 2)) return QByteArray();
  QByteArray found;
  // Marker by marker up to the first scan: only the headers are read, not
  // the blocks passed over.
  for (int count = 0; count < 64; ++count) {
    const QByteArray head = file.read(4);
    if (head.size() < 4 || uchar(head[0]) != 0xFF) break;
    const uchar marker = uchar(head[1]);
    if (marker == 0xDA || marker == 0xD9) break;
    const qint64 length = (qint64(uchar(head[2])) << 8) | uchar(head[3]);
    if (length < 2) break;
    if (marker == 0xE1 || marker == 0xE2 || marker == 0xED || marker == 0xFE) {
      const QByteArray body = file.read(length - 2);
      if (body.size() != length - 2) break;
      if (wanted(marker, body)) {
        found += head + body;
        if (firstOnly) break;
      }
      continue;
    }
    if (!file.seek(file.pos() + length - 2)) break;
  }
  return found;
}

}  // namespace

QByteArray jpegExifSegment(const QString &path) {
  return jpegHeaderSegments(
      path, [](uchar marker, const QByteArray &body) { return marker == 0xE1 && body.startsWith(QByteArray("Exif\0\0", 6)); },
      true);
}

QByteArray jpegDescriptionSegments(const QString &path) {
  return jpegHeaderSegments(
      path,
      [](uchar marker, const QByteArray &body) {
        return (marker == 0xE1 && body.startsWith(QByteArray("http://ns.adobe.com/xap/1.0/\0", 29))) ||
               (marker == 0xED && body.startsWith(QByteArray("Photoshop 3.0\0", 14)));
      },
      false);
}

QByteArray jpegCommentSegments(const QString &path) {
  return jpegHeaderSegments(path, [](uchar marker, const QByteArray &) { return marker == 0xFE; }, false);
}

QByteArray jpegColourProfileSegments(const QString &path) {
  return jpegHeaderSegments(
      path,
      [](uchar marker, const QByteArray &body) {
        return marker == 0xE2 && body.startsWith(QByteArray("ICC_PROFILE\0", 12));
      },
      false);
}

JpegHeaderParts jpegHeaderParts(const QString &path) {
  JpegHeaderParts parts;
  parts.exif = jpegExifSegment(path);
  parts.descriptions = jpegDescriptionSegments(path);
  parts.profile = jpegColourProfileSegments(path);
  parts.comments = jpegCommentSegments(path);
  return parts;
}

QByteArray JpegHeaderParts::segments(bool upright, bool pictureHasProfile) const {
  return (upright ? exifUpright(exif) : exif) + descriptions + (pictureHasProfile ? QByteArray() : profile) + comments;
}

QByteArray exifUpright(QByteArray segment) {
  // Marker, length and "Exif\0\0" come before the TIFF header.
  constexpr qsizetype kTiff = 10;
  if (segment.size() < kTiff + 8) return segment;
  const bool little = segment.mid(kTiff, 2) == "II";
  if (!little && segment.mid(kTiff, 2) != "MM") return segment;
  auto at = [&](qsizetype offset, int bytes) -> quint32 {
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i) {
      const quint32 byte = uchar(segment[offset + (little ? i : bytes - 1 - i)]);
      value |= byte << (8 * i);
    }
    return value;
  };
  const qsizetype ifd = kTiff + qsizetype(at(kTiff + 4, 4));
  if (ifd < kTiff || ifd + 2 > segment.size()) return segment;
  const int entries = int(at(ifd, 2));
  for (int i = 0; i < entries; ++i) {
    const qsizetype entry = ifd + 2 + 12 * qsizetype(i);
    if (entry + 12 > segment.size()) break;
    // Orientation: one SHORT, held in the entry itself.
    if (at(entry, 2) != 0x0112 || at(entry + 2, 2) != 3 || at(entry + 4, 4) != 1) continue;
    segment[entry + 8] = char(little ? 1 : 0);
    segment[entry + 9] = char(little ? 0 : 1);
    break;
  }
  return segment;
}

namespace {
// The segments given (the Exif block first) go straight after the writer's
// start marker and its JFIF block, where readers look for them.
QByteArray withExif(const QByteArray &jpeg, const QByteArray &exif) {
  if (exif.isEmpty() || !jpeg.startsWith(QByteArray("\xFF\xD8", 2))) return jpeg;
  qsizetype at = 2;
  if (jpeg.size() >= 6 && uchar(jpeg[2]) == 0xFF && uchar(jpeg[3]) == 0xE0)
    at += 2 + ((qsizetype(uchar(jpeg[4])) << 8) | uchar(jpeg[5]));
  if (at > jpeg.size()) return jpeg;
  QByteArray out;
  out.reserve(jpeg.size() + exif.size());
  out.append(jpeg.constData(), at).append(exif).append(jpeg.constData() + at, jpeg.size() - at);
  return out;
}

bool writeImageWhole(const QImage &image, const QString &target, const QString &format, int jpegQuality,
                     QString *error, const QByteArray &exif = QByteArray()) {
  if (image.isNull()) {
    if (error) *error = QStringLiteral("There is no picture to save.");
    return false;
  }
  // Made in memory first and handed to the whole-file writer: a file
  // stream's last buffered block meets a full disk only when the file is
  // closed, and a cut picture would then take the old one's place.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool ok = false;
  if (format == QLatin1String("gif")) {
    ok = writeGif(image, buffer, error);
  } else {
    QImageWriter writer(&buffer, format.toLatin1());
    if (format == QLatin1String("jpeg")) writer.setQuality(jpegQuality);
    if (format == QLatin1String("jpeg") && !exif.isEmpty() && !image.textKeys().isEmpty()) {
      // The old file's comments come with its header segments as they
      // stand; the text Qt's reader made of them would be written as a
      // second, altered comment ("Description: ...").
      QImage bare(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
      bare.setColorTable(image.colorTable());
      bare.setColorSpace(image.colorSpace());
      bare.setDotsPerMeterX(image.dotsPerMeterX());
      bare.setDotsPerMeterY(image.dotsPerMeterY());
      ok = writer.write(bare);
    } else {
      ok = writer.write(image);
    }
    if (!ok && error) *error = writer.errorString();
  }
  buffer.close();
  if (!ok) return false;
  return writeWholeFile(target, withExif(bytes, exif), error);
}
}  // namespace

namespace {

bool hasSeeThroughPixels(const QImage &image) {
  if (!image.hasAlphaChannel()) return false;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x)
      if (qAlpha(line[x]) != 255) return true;
  }
  return false;
}

// Each pixel the same colour and opacity; clear pixels match whatever
// colour they carry.
bool sameVisiblePixels(const QImage &a, const QImage &b) {
  if (a.size() != b.size()) return false;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
  for (int row = 0; row < x.height(); ++row) {
    const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
    const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      if (p[col] != q[col] && (qAlpha(p[col]) != 0 || qAlpha(q[col]) != 0)) return false;
    }
  }
  return true;
}

}  // namespace

QString pictureFormatLoss(const QImage &image, const QString &format) {
  if (image.isNull()) return QString();
  // Qt's BMP writer, like any JPEG, keeps no see-through pixels.
  if ((format == QLatin1String("bmp") || format == QLatin1String("jpeg")) && hasSeeThroughPixels(image))
    return QStringLiteral("This picture has see-through pixels, which a BMP or JPEG file written here cannot "
                          "keep; written over its file they would be lost, so the file is as it was.");
  const bool deep = image.depth() > 32 || image.format() == QImage::Format_Grayscale16;
  if (deep && format != QLatin1String("png") && format != QLatin1String("tiff"))
    return QStringLiteral("This picture holds 16 bits a colour, which a file of the format its name asks "
                          "for cannot keep; written over its file they would be lost, so the file is as it "
                          "was.");
  if (format == QLatin1String("gif") && !sameVisiblePixels(gifPicture(image), image))
    return QStringLiteral("This picture holds more than the 256 colours of a GIF file; written over its file "
                          "its colours would be reduced, so the file is as it was.");
  return QString();
}

QImage opaqueOver(const QImage &image, const QColor &background) {
  if (image.isNull() || !hasSeeThroughPixels(image)) return image;
  QImage out(image.size(), QImage::Format_RGB32);
  if (out.isNull()) return image;
  out.fill(QColor(background.red(), background.green(), background.blue()));
  {
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Pixel for pixel, whatever the ratio of the screen it came from.
    QImage source = image;
    source.setDevicePixelRatio(1.0);
    painter.drawImage(0, 0, source);
  }
  out.setColorSpace(image.colorSpace());
  out.setDotsPerMeterX(image.dotsPerMeterX());
  out.setDotsPerMeterY(image.dotsPerMeterY());
  for (const QString &key : image.textKeys()) out.setText(key, image.text(key));
  return out;
}

QString pictureWriteBackLoss(const QImage &image, const QString &path) {
  if (const QString loss = writeBackLoss(path, true); !loss.isEmpty()) return loss;
  return pictureFormatLoss(image, imageWriterFormat(path));
}

QImage gifPicture(const QImage &image, Qt::ImageConversionFlags reduction) {
  if (image.isNull() || image.format() == QImage::Format_Indexed8) return image;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QImage indexed(argb.size(), QImage::Format_Indexed8);
  if (indexed.isNull()) return image.convertToFormat(QImage::Format_Indexed8, reduction);
  QList<QRgb> table;
  QHash<QRgb, uchar> slot;
  const QRgb clear = qRgba(0, 0, 0, 0);
  // Neighbouring pixels mostly share their colour: the last one found is
  // asked first.
  QRgb last = 0;
  int lastSlot = -1;
  for (int y = 0; y < argb.height(); ++y) {
    const auto *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
    uchar *out = indexed.scanLine(y);
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb colour = qAlpha(in[x]) < 128 ? clear : (in[x] | 0xFF000000u);
      if (lastSlot < 0 || colour != last) {
        auto found = slot.constFind(colour);
        if (found == slot.constEnd()) {
          if (table.size() == 256) return image.convertToFormat(QImage::Format_Indexed8, reduction);
          found = slot.insert(colour, uchar(table.size()));
          table.append(colour);
        }
        last = colour;
        lastSlot = found.value();
      }
      out[x] = uchar(lastSlot);
    }
  }
  indexed.setColorTable(table);
  return indexed;
}

bool saveImageWhole(const QImage &image, const QString &target, QString *error, const QByteArray &exif) {
  const QString format = imageWriterFormat(target);
  if (format.isEmpty()) {
    if (error) *error = QStringLiteral("No picture format is known for this file name.");
    return false;
  }
  return writeImageWhole(image, target, format, 80, error, format == QLatin1String("jpeg") ? exif : QByteArray());
}

bool saveJpegWhole(const QImage &image, const QString &target, int quality, QString *error, const QByteArray &exif) {
  return writeImageWhole(image.isNull() ? image : image.convertToFormat(QImage::Format_RGB888), target,
                         QStringLiteral("jpeg"), quality, error, exif);
}

QRect fittedImageRect(const QSize &picture, const QSize &box) {
  if (picture.isEmpty() || box.isEmpty()) return QRect();
  const double ratio = double(picture.width()) / picture.height();
  double w = 0, h = 0;
  if (ratio > double(box.width()) / box.height()) {
    w = box.width();
    h = box.width() / ratio;
  } else {
    w = box.height() * ratio;
    h = box.height();
  }
  // Halves go to the even neighbour.  A picture far longer than it is wide
  // (a rule, a strip) keeps at least one pixel across, or it would vanish.
  auto even = [](double v) { return int(roundHalfEven(v)); };
  QRect drawn(even((box.width() - w) / 2), even((box.height() - h) / 2), even(w), even(h));
  if (drawn.width() < 1) drawn = QRect((box.width() - 1) / 2, drawn.y(), 1, drawn.height());
  if (drawn.height() < 1) drawn = QRect(drawn.x(), (box.height() - 1) / 2, drawn.width(), 1);
  return drawn;
}

QImage DrawImageScaled(const QImage &image, const QSize &size, const QColor &background, bool keepProportions) {
  if (size.width() <= 0 || size.height() <= 0) return QImage();
  QImage out(size, QImage::Format_RGB32);
  if (out.isNull()) return QImage();
  out.fill(background);
  if (image.isNull()) return out;
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(keepProportions ? fittedImageRect(image.size(), size) : QRect(QPoint(0, 0), size), image);
  return out;
}

QString loadPictureErrorText(const QString &path, const QString &reason) {
  QString text = QStringLiteral("Error loading picture ") + path;
  if (!reason.isEmpty()) text += QStringLiteral("\r\n") + reason;
  return text;
}

std::optional<QImage> LoadPictureScaled(const QString &path, int &width, int &height, const QColor &background,
                                        QString *error) {
  QString reason;
  if (!QFileInfo(path).isFile()) {
    if (error) *error = loadPictureErrorText(path);
    return std::nullopt;
  }
  const bool ownSize = width == -1 || height == -1;
  QSize target(width, height);
  if (!ownSize && (width <= 0 || height <= 0)) {
    // Nothing to draw into; the file is not even read.
    return QImage();
  }
  if (!ownSize && !fitsAllowance(target)) {
    if (error) *error = loadPictureErrorText(path, imageTooLargeText(path, target));
    return std::nullopt;
  }
  // A picture drawn smaller than itself is decoded at the drawn size.
  const std::optional<QImage> image = decodeImage(path, ownSize ? QSize() : target, &reason);
  if (!image || image->isNull()) {
    if (error) *error = loadPictureErrorText(path, reason);
    return std::nullopt;
  }
  if (ownSize) {
    const QSize own = image->size();
    width = own.width();
    height = own.height();
    target = own;
  }
  return DrawImageScaled(*image, target, background, true);
}

bool saveGreyJpegWhole(const QImage &image, const QString &target, int quality, QString *error, const QByteArray &exif) {
  return writeImageWhole(image.isNull() ? image : image.convertToFormat(QImage::Format_Grayscale8), target,
                         QStringLiteral("jpeg"), quality, error, exif);
}

}  // namespace vh
