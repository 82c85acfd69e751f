#include "common/platform/documents/image_file.h"
#include "common/platform/system/ascii_scan.h"

#include "common/platform/system/positional_settings.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VH_WIDE_SHRINK 1
#endif

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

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
    case QImage::Format_Invalid: return 0;
    default: return QImage::toPixelFormat(format).bitsPerPixel();
  }
}

void prepareReader(QImageReader &reader) {
  reader.setAllocationLimit(kImageAllocationLimitMb);
  reader.setAutoTransform(false);
}

bool fitsAllowance(const QSize &size) {
  return qint64(size.width()) * size.height() * 4 <= qint64(kImageAllocationLimitMb) * 1024 * 1024;
}

int writeToSaveFile(GifFileType *gif, const GifByteType *bytes, int length) {
  auto *file = static_cast<QSaveFile *>(gif->UserData);
  return int(file->write(reinterpret_cast<const char *>(bytes), length));
}

// Qt reads GIF but does not write it; giflib does.
bool writeGif(const QImage &image, QSaveFile &file, QString *error) {
  QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  QList<QRgb> table = indexed.colorTable();
  int colours = 2;
  while (colours < table.size() && colours < 256) colours *= 2;
  while (table.size() < colours) table.append(qRgb(0, 0, 0));
  int status = 0;
  GifFileType *gif = EGifOpen(&file, writeToSaveFile, &status);
  if (!gif) {
    if (error) *error = QString::fromLatin1(GifErrorString(status));
    return false;
  }
  ColorMapObject *map = GifMakeMapObject(colours, nullptr);
  for (int i = 0; i < colours; ++i) map->Colors[i] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])), GifByteType(qBlue(table[i]))};
  bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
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
// pixels from `first[d]` on, taken two at a time: the weights of taps 2p
// and 2p + 1 of drawn pixel d lie side by side three times over at
// `weights[(d * pairs + p) * 8]`, once for each byte of a pixel, in the
// order the multiply-and-add of pairs reads them (0 where it covers fewer,
// and in the fourth place, which no channel takes).
struct AcrossTaps {
  int taps = 1;
  int pairs = 1;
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
  a.pairs = (a.taps + 1) / 2;
  a.first.resize(size_t(to));
  a.weights.assign(size_t(to) * size_t(a.pairs) * 8, 0);
  for (int d = 0; d < to; ++d) {
    const qint64 start = qint64(d) * from, end = start + from;
    const int s0 = int(start / to);
    a.first[size_t(d)] = s0;
    qint16 *pixel = a.weights.data() + size_t(d) * size_t(a.pairs) * 8;
    for (int k = 0; k < a.taps; ++k) {
      const qint64 from0 = std::max(start, qint64(s0 + k) * to), to0 = std::min(end, qint64(s0 + k + 1) * to);
      if (to0 <= from0) break;
      const auto weight = qint16(shareOf(to0 - start, from, whole) - shareOf(from0 - start, from, whole));
      for (int c = 0; c < 3; ++c) pixel[(k / 2) * 8 + c * 2 + k % 2] = weight;
    }
  }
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
// multiply-and-add across takes: so each sum starts at 32768 and wraps,
// which leaves it read as signed 32768 less than it is; as the weights of
// a drawn pixel add up to 16384, 32768 * 16384 is added back.
constexpr quint16 kSumStart = 0x8000;
constexpr qint32 kSumsBack = qint32(1) << 29;

bool wideShrinkAllowed = true;

// Sets `count` sums back to their start (a loop the compiler leaves a
// unit at a time).
void restartSums(quint16 *sums, size_t count) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i start = _mm_set1_epi16(qint16(kSumStart));
  for (; i + 8 <= count; i += 8) _mm_storeu_si128(reinterpret_cast<__m128i *>(sums + i), start);
#endif
  for (; i < count; ++i) sums[i] = kSumStart;
}

bool wideShrinkUsed() {
#if defined(VH_WIDE_SHRINK)
  return cpuHasAvx2() && wideShrinkAllowed;
#else
  return false;
#endif
}

// here[i] += bytes[i] * first and, with a second share, next[i] += bytes[i]
// * second, for `count` bytes read once.
void addShared(quint16 *here, quint16 *next, const uchar *bytes, size_t count, quint16 first, quint16 second) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(short(first)), two = _mm_set1_epi16(short(second));
  const auto add = [](quint16 *sums, __m128i low, __m128i high, __m128i weight) {
    auto *at = reinterpret_cast<__m128i *>(sums);
    _mm_storeu_si128(at, _mm_add_epi16(_mm_loadu_si128(at), _mm_mullo_epi16(low, weight)));
    _mm_storeu_si128(at + 1, _mm_add_epi16(_mm_loadu_si128(at + 1), _mm_mullo_epi16(high, weight)));
  };
  if (second) {
    for (; i + 16 <= count; i += 16) {
      const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
      const __m128i low = _mm_unpacklo_epi8(px, zero), high = _mm_unpackhi_epi8(px, zero);
      add(here + i, low, high, one);
      add(next + i, low, high, two);
    }
  } else {
    for (; i + 16 <= count; i += 16) {
      const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
      add(here + i, _mm_unpacklo_epi8(px, zero), _mm_unpackhi_epi8(px, zero), one);
    }
  }
#endif
  for (; i < count; ++i) {
    here[i] = quint16(here[i] + bytes[i] * first);
    if (second) next[i] = quint16(next[i] + bytes[i] * second);
  }
}

#if defined(VH_WIDE_SHRINK)
__attribute__((target("avx2"))) inline void addWide(quint16 *sums, __m256i wide, __m256i weight) {
  auto *at = reinterpret_cast<__m256i *>(sums);
  _mm256_storeu_si256(at, _mm256_add_epi16(_mm256_loadu_si256(at), _mm256_mullo_epi16(wide, weight)));
}

// The same sixteen bytes at a time, where the processor has AVX2.
__attribute__((target("avx2"))) void addSharedWide(quint16 *here, quint16 *next, const uchar *bytes, size_t count,
                                                   quint16 first, quint16 second) {
  size_t i = 0;
  const __m256i one = _mm256_set1_epi16(short(first)), two = _mm256_set1_epi16(short(second));
  if (second) {
    for (; i + 16 <= count; i += 16) {
      const __m256i wide = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i)));
      addWide(here + i, wide, one);
      addWide(next + i, wide, two);
    }
  } else {
    for (; i + 16 <= count; i += 16)
      addWide(here + i, _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i))), one);
  }
  for (; i < count; ++i) {
    here[i] = quint16(here[i] + bytes[i] * first);
    if (second) next[i] = quint16(next[i] + bytes[i] * second);
  }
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

// A drawn row from its column sums, gathered across.  The pairs of taps
// are fixed at compile time where they are one or two (a shrink by up to
// three, every one from the nearest eighth), so that the loop over them
// unrolls; 0 for any other count.
template <int FixedPairs>
void finishAcross(const AcrossTaps &across, const quint16 *sums, quint32 *out, int begin, int end) {
  const int pairs = FixedPairs ? FixedPairs : across.pairs;
  const int *first = across.first.data();
  const qint16 *weights = across.weights.data() + size_t(begin) * size_t(pairs) * 8;
  constexpr qint32 half = qint32(1) << 21;  // of 256 * 16384 = 2^22
#if defined(__SSE2__)
  const __m128i start = _mm_set1_epi32(half + kSumsBack);
#endif
  for (int d = begin; d < end; ++d, weights += pairs * 8) {
    const quint16 *at = sums + size_t(first[d]) * 3;
#if defined(__SSE2__)
    __m128i sum = start;
    for (int p = 0; p < pairs; ++p) {
      // Two neighbouring pixels' sums, blue green red each, put side by
      // side channel by channel and weighted pair by pair.
      const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + size_t(p) * 6));
      const __m128i sided = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 6));
      sum = _mm_add_epi32(sum, _mm_madd_epi16(sided, _mm_loadu_si128(reinterpret_cast<const __m128i *>(weights + p * 8))));
    }
    const __m128i levels = _mm_srli_epi32(sum, 22);
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(levels, levels), levels);
    out[d] = quint32(_mm_cvtsi128_si32(packed)) | 0xff000000u;
#else
    qint32 b = half + kSumsBack, g = b, r = b;
    for (int k = 0; k < pairs * 2; ++k) {
      const qint32 w = weights[(k / 2) * 8 + k % 2];
      b += qint16(at[k * 3]) * w, g += qint16(at[k * 3 + 1]) * w, r += qint16(at[k * 3 + 2]) * w;
    }
    out[d] = qRgb(int(r >> 22), int(g >> 22), int(b >> 22));
#endif
  }
}

#if defined(VH_WIDE_SHRINK)
// Sixteen bytes from each of two places, in the two halves of a register.
__attribute__((target("avx2"))) inline __m256i loadBoth(const void *a, const void *b) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(static_cast<const __m128i *>(a))),
                                 _mm_loadu_si128(static_cast<const __m128i *>(b)), 1);
}

// The same two drawn pixels at a time, one in each half of AVX2's
// registers.
template <int FixedPairs>
__attribute__((target("avx2"))) void finishAcrossWide(const AcrossTaps &across, const quint16 *sums, quint32 *out,
                                                      int width) {
  const int pairs = FixedPairs ? FixedPairs : across.pairs;
  const int *first = across.first.data();
  const qint16 *weights = across.paired.data();
  constexpr qint32 half = qint32(1) << 21;
  const __m256i start = _mm256_set1_epi32(half + kSumsBack);
  int d = 0;
  for (; d + 2 <= width; d += 2, weights += pairs * 16) {
    const quint16 *at = sums + size_t(first[d]) * 3, *atNext = sums + size_t(first[d + 1]) * 3;
    __m256i sum = start;
    for (int p = 0; p < pairs; ++p) {
      const __m256i two = loadBoth(at + size_t(p) * 6, atNext + size_t(p) * 6);
      const __m256i sided = _mm256_unpacklo_epi16(two, _mm256_srli_si256(two, 6));
      sum = _mm256_add_epi32(sum, _mm256_madd_epi16(sided, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(weights + p * 16))));
    }
    const __m256i levels = _mm256_srli_epi32(sum, 22);
    const __m256i packed = _mm256_packus_epi16(_mm256_packs_epi32(levels, levels), levels);
    const __m128i pixels = _mm_unpacklo_epi32(_mm256_castsi256_si128(packed), _mm256_extracti128_si256(packed, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out + d), _mm_or_si128(pixels, _mm_set1_epi32(int(0xff000000u))));
  }
  finishAcross<FixedPairs>(across, sums, out, d, width);
}
#endif

// The wide step's reading of `paired`, one lane at a time in plain
// arithmetic, so that its layout is checked where the processor has no
// AVX2 to run the wide step itself.
void finishAcrossPairedModel(const AcrossTaps &across, const quint16 *sums, quint32 *out, int width) {
  const int pairs = across.pairs;
  constexpr quint32 half = quint32(1) << 21;
  for (int d = 0; d + 2 <= width; d += 2) {
    const qint16 *weights = across.paired.data() + size_t(d / 2) * size_t(pairs) * 16;
    for (int side = 0; side < 2; ++side) {
      const quint16 *at = sums + size_t(across.first[size_t(d + side)]) * 3;
      int level[3];
      for (int c = 0; c < 3; ++c) {
        quint32 sum = half + quint32(kSumsBack);
        for (int p = 0; p < pairs; ++p) {
          const qint16 *w = weights + p * 16 + side * 8 + c * 2;
          sum += quint32(qint32(qint16(at[p * 6 + c])) * w[0] + qint32(qint16(at[p * 6 + 3 + c])) * w[1]);
        }
        level[c] = std::min(int(sum >> 22), 255);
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
    // Room for the last pixel's taps past the row's end, always zero, and
    // for the two sums past them that the last pair's read takes along.
    row_ = (size_t(plan.from.width()) + size_t(plan.across.pairs) * 2) * 3 + 2;
    sums_.assign(row_ * 2, kSumStart);
  }
  void addRow(const uchar *bgr) {
    const DownStep step = plan_.down[size_t(rows_++)];
    const size_t bytes = size_t(plan_.from.width()) * 3;
    quint16 *here = this->here(), *next = sums_.data() + (even_ ? row_ : 0);
#if defined(VH_WIDE_SHRINK)
    if (plan_.wide)
      addSharedWide(here, next, bgr, bytes, step.first, step.second);
    else
#endif
      addShared(here, next, bgr, bytes, step.first, step.second);
    if (!step.ends) return;
    finishRow(step.to, here);
    restartSums(here, bytes);
    even_ = !even_;
  }
  void finishRow(int y, const quint16 *sums) {
    auto *out = reinterpret_cast<quint32 *>(out_ + stride_ * y);
    const int pairs = plan_.across.pairs;
#if defined(VH_WIDE_SHRINK)
    if (plan_.wide) {
      if (pairs == 1) return finishAcrossWide<1>(plan_.across, sums, out, plan_.to.width());
      if (pairs == 2) return finishAcrossWide<2>(plan_.across, sums, out, plan_.to.width());
      return finishAcrossWide<0>(plan_.across, sums, out, plan_.to.width());
    }
#endif
    if (pairs == 1) return finishAcross<1>(plan_.across, sums, out, 0, plan_.to.width());
    if (pairs == 2) return finishAcross<2>(plan_.across, sums, out, 0, plan_.to.width());
    finishAcross<0>(plan_.across, sums, out, 0, plan_.to.width());
  }

 private:
  quint16 *here() { return sums_.data() + (even_ ? 0 : row_); }

  const ShrinkPlan &plan_;
  uchar *out_;
  qsizetype stride_;
  size_t row_ = 0;               // the length of one row of sums
  std::vector<quint16> sums_;   // two rows: the drawn row being gathered and the next
  int rows_ = 0;
  bool even_ = true;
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

// libjpeg's source: the file read into a buffer of up to a megabyte of
// pages of its own.  Large enough that libjpeg's Huffman decoder takes its
// fast path (only where a whole run of blocks is sure to lie in the
// buffer; its own file source holds 4 KB, 4 % more instructions a
// decode), bounded so that data after the picture's end (a phone's motion
// photo carries megabytes) is neither held nor read: libjpeg stops asking
// at the end marker.  Not from the heap: a megabyte block there, freed
// after each picture, had the allocator give back and fault in again the
// pages of the drawn picture and the window (3,000 page faults an open,
// against 70).
class FileSource {
 public:
  static constexpr size_t kLargest = size_t(1) << 20;
  FileSource() = default;
  FileSource(const FileSource &) = delete;
  FileSource &operator=(const FileSource &) = delete;
  ~FileSource() {
    if (buffer_) munmap(buffer_, capacity_);
    if (fd_ >= 0) ::close(fd_);
  }
  // False for anything but a non-empty regular file; Qt's reader has those.
  bool open(const QString &path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return false;
    struct stat status {};
    if (fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) return false;
    capacity_ = std::min(size_t(status.st_size), kLargest);
    void *at = mmap(nullptr, capacity_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (at == MAP_FAILED) return false;
    buffer_ = static_cast<unsigned char *>(at);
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
  size_t capacity_ = 0;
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

ImageHeader readImageHeader(const QString &path) {
  ImageHeader h;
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
  if (!fitsAllowance(h.size)) {
    h.tooLarge = true;
    h.error = imageTooLargeText(path, h.size);
    return h;
  }
  h.readable = true;
  return h;
}

std::optional<QImage> decodeImage(const QString &path, QSize within, QString *error, Qt::AspectRatioMode aspect) {
  QImageReader reader(path);
  prepareReader(reader);
  const QSize own = reader.size();
  if (own.isValid() && !fitsAllowance(own)) {
    if (error) *error = imageTooLargeText(path, own);
    return std::nullopt;
  }
  if (within.isValid() && own.isValid() && (own.width() > within.width() || own.height() > within.height())) {
    QSize scaled = own.scaled(within, aspect).expandedTo(QSize(1, 1));
    if (reader.format() == "jpeg") {
      QString readFailed;
      if (auto image = decodeJpegScaled(path, own, scaled, &readFailed)) return image;
      if (!readFailed.isEmpty()) {
        if (error) *error = readFailed;
        return std::nullopt;
      }
    }
    reader.setScaledSize(scaled);
  }
  QImage image;
  if (!reader.read(&image)) {
    if (error) *error = reader.errorString();
    return std::nullopt;
  }
  // Qt gives a file named name@2x.png a pixel ratio of 2, which would draw
  // it at half its size; the suite shows every picture pixel for pixel.
  image.setDevicePixelRatio(1.0);
  return image;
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

int jpegPairedWeightsDiffer(int from, int to, quint32 seed) {
  const AcrossTaps across = acrossTaps(from, to, kAcrossWhole);
  // Sums of every value a wrapped column sum can take, with room for the
  // last pixel's taps to read past its end as the real rows have.
  std::vector<quint16> sums(size_t(from + across.pairs * 2 + 8) * 3);
  for (quint16 &sum : sums) {
    seed = seed * 1103515245u + 12345u;
    sum = quint16(seed >> 8);
  }
  std::vector<quint32> model(static_cast<size_t>(to)), narrow(static_cast<size_t>(to));
  finishAcrossPairedModel(across, sums.data(), model.data(), to);
  finishAcross<0>(across, sums.data(), narrow.data(), 0, to);
  int differ = 0;
  for (int d = 0; d < to / 2 * 2; ++d) differ += model[size_t(d)] != narrow[size_t(d)];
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

namespace {
bool writeImageWhole(const QImage &image, const QString &target, const QString &format, int jpegQuality,
                     QString *error) {
  if (image.isNull()) {
    if (error) *error = QStringLiteral("There is no picture to save.");
    return false;
  }
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  bool ok = false;
  if (format == QLatin1String("gif")) {
    ok = writeGif(image, file, error);
  } else {
    QImageWriter writer(&file, format.toLatin1());
    if (format == QLatin1String("jpeg")) writer.setQuality(jpegQuality);
    ok = writer.write(image);
    if (!ok && error) *error = writer.errorString();
  }
  if (!ok) {
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}
}  // namespace

bool saveImageWhole(const QImage &image, const QString &target, QString *error) {
  const QString format = imageWriterFormat(target);
  if (format.isEmpty()) {
    if (error) *error = QStringLiteral("No picture format is known for this file name.");
    return false;
  }
  return writeImageWhole(image, target, format, 80, error);
}

bool saveJpegWhole(const QImage &image, const QString &target, int quality, QString *error) {
  return writeImageWhole(image.isNull() ? image : image.convertToFormat(QImage::Format_RGB888), target,
                         QStringLiteral("jpeg"), quality, error);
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
  // Halves go to the even neighbour.
  auto even = [](double v) { return int(roundHalfEven(v)); };
  return QRect(even((box.width() - w) / 2), even((box.height() - h) / 2), even(w), even(h));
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

bool saveGreyJpegWhole(const QImage &image, const QString &target, int quality, QString *error) {
  return writeImageWhole(image.isNull() ? image : image.convertToFormat(QImage::Format_Grayscale8), target,
                         QStringLiteral("jpeg"), quality, error);
}

}  // namespace vh
