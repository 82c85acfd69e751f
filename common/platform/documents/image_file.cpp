#include "common/platform/documents/image_file.h"

#include "common/platform/system/positional_settings.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <system_error>
#include <optional>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QThread>

#include <gif_lib.h>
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
// pixels from `first[d]` on, with the weight of tap k four times over at
// `weights[(d * taps + k) * 4]`, once for each byte of a pixel (0 where it
// covers fewer).
struct AcrossTaps {
  int taps = 1;
  std::vector<int> first;
  std::vector<quint16> weights;
};

AcrossTaps acrossTaps(int from, int to, quint32 whole) {
  AcrossTaps a;
  a.taps = int((qint64(from) + to - 1) / to) + 1;
  a.first.resize(size_t(to));
  a.weights.assign(size_t(to) * size_t(a.taps) * 4, 0);
  for (int d = 0; d < to; ++d) {
    const qint64 start = qint64(d) * from, end = start + from;
    const int s0 = int(start / to);
    a.first[size_t(d)] = s0;
    for (int k = 0; k < a.taps; ++k) {
      const qint64 from0 = std::max(start, qint64(s0 + k) * to), to0 = std::min(end, qint64(s0 + k + 1) * to);
      if (to0 <= from0) break;
      const auto weight = quint16(shareOf(to0 - start, from, whole) - shareOf(from0 - start, from, whole));
      std::fill_n(a.weights.begin() + qsizetype((size_t(d) * size_t(a.taps) + size_t(k)) * 4), 4, weight);
    }
  }
  return a;
}

// Down a column the shares are of 256, so that a column's sum of bytes
// fits 16 bits; across a row of 32768, so that a drawn pixel's sum fits 31.
constexpr quint32 kDownWhole = 256, kAcrossWhole = 32768;

// sums[i] += bytes[i] * share for `count` bytes.
void addShared(quint16 *sums, const uchar *bytes, size_t count, quint16 share) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), weight = _mm_set1_epi16(short(share));
  for (; i + 16 <= count; i += 16) {
    const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
    auto *at = reinterpret_cast<__m128i *>(sums + i);
    _mm_storeu_si128(at, _mm_add_epi16(_mm_loadu_si128(at), _mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), weight)));
    _mm_storeu_si128(at + 1,
                     _mm_add_epi16(_mm_loadu_si128(at + 1), _mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), weight)));
  }
#endif
  for (; i < count; ++i) sums[i] = quint16(sums[i] + bytes[i] * share);
}

// The tables of one shrink, shared by the parts of a picture decoded side
// by side.
struct ShrinkPlan {
  ShrinkPlan(QSize from, QSize to)
      : from(from), to(to), down(downSteps(from.height(), to.height(), kDownWhole)),
        across(acrossTaps(from.width(), to.width(), kAcrossWhole)) {}
  QSize from, to;
  std::vector<DownStep> down;
  AcrossTaps across;
};

// Shrinks rows of four bytes a pixel (blue, green, red, unused), streamed
// in order from the decoder, straight into the picture drawn.  Shrinking a
// decoded picture afterwards means filling a picture of the decoded size
// (a photo at a quarter is 10 MB of fresh pages) and walking it again;
// here only the column sums of the drawn row being gathered and of the
// next are held, summed down as the rows come and across when a drawn row
// is complete.
//
// A shrinker may take the rows from `first` on only, another one the rows
// before: the drawn row the two share is then held back by both (what the
// upper one has gathered of it when its rows end, what the lower one
// gathered when its own rows complete it) and finished from the two.
class RowShrinker {
 public:
  // `out` is the drawn picture's first row, `stride` bytes apart.
  RowShrinker(const ShrinkPlan &plan, uchar *out, qsizetype stride, int first = 0)
      : plan_(plan), out_(out), stride_(stride), rows_(first), holdFirst_(first > 0) {
    // Room for the last pixel's taps past the row's end, always zero.
    row_ = (size_t(plan.from.width()) + size_t(plan.across.taps)) * 4;
    sums_.assign(row_ * 2, 0);
  }
  void addRow(const uchar *bgrx) {
    const DownStep step = plan_.down[size_t(rows_++)];
    const size_t bytes = size_t(plan_.from.width()) * 4;
    quint16 *here = this->here(), *next = sums_.data() + (even_ ? row_ : 0);
    addShared(here, bgrx, bytes, step.first);
    if (step.second) addShared(next, bgrx, bytes, step.second);
    if (!step.ends) return;
    if (holdFirst_) {
      held_.assign(here, here + row_);
      holdFirst_ = false;
    } else {
      finishRow(step.to, here);
    }
    std::fill(here, here + bytes, quint16(0));
    even_ = !even_;
  }
  // What the drawn row after the last complete one has gathered so far.
  const quint16 *gathered() const { return sums_.data() + (even_ ? 0 : row_); }
  // What the lower part gathered of the drawn row it shares with the upper.
  const std::vector<quint16> &held() const { return held_; }
  void finishRow(int y, const quint16 *sums) {
    auto *out = reinterpret_cast<quint32 *>(out_ + stride_ * y);
    const int taps = plan_.across.taps, width = plan_.to.width();
    const int *first = plan_.across.first.data();
    const quint16 *weights = plan_.across.weights.data();
    constexpr quint32 half = quint32(1) << 22;  // of 256 * 32768 = 2^23
    for (int d = 0; d < width; ++d, weights += taps * 4) {
      const quint16 *at = sums + size_t(first[d]) * 4;
#if defined(__SSE2__)
      __m128i sum = _mm_set1_epi32(int(half));
      for (int k = 0; k < taps; ++k) {
        const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(at + size_t(k) * 4));
        const __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(weights + k * 4));
        sum = _mm_add_epi32(sum, _mm_unpacklo_epi16(_mm_mullo_epi16(v, w), _mm_mulhi_epu16(v, w)));
      }
      const __m128i levels = _mm_srli_epi32(sum, 23);
      const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(levels, levels), levels);
      out[d] = quint32(_mm_cvtsi128_si32(packed)) | 0xff000000u;
#else
      quint32 b = half, g = half, r = half;
      for (int k = 0; k < taps; ++k) {
        const quint32 w = weights[k * 4];
        b += quint32(at[k * 4]) * w, g += quint32(at[k * 4 + 1]) * w, r += quint32(at[k * 4 + 2]) * w;
      }
      out[d] = qRgb(int(r >> 23), int(g >> 23), int(b >> 23));
#endif
    }
  }
  size_t rowLength() const { return row_; }

 private:
  quint16 *here() { return sums_.data() + (even_ ? 0 : row_); }

  const ShrinkPlan &plan_;
  uchar *out_;
  qsizetype stride_;
  size_t row_ = 0;               // the length of one row of sums
  std::vector<quint16> sums_;   // two rows: the drawn row being gathered and the next
  std::vector<quint16> held_;
  int rows_ = 0;
  bool even_ = true;
  bool holdFirst_ = false;
};

// What the header says of a colour JPEG and the scale it is decoded at.
struct JpegScale {
  unsigned eighths = 8;
  QSize decoded;
  bool progressive = false;
  int rowsPerBand = 1;  // the decoder's unit of rows, at the scale decoded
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
  ~JpegSource() {
    jpeg_destroy_decompress(&info_);
    if (file_) std::fclose(file_);
  }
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
    file_ = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file_) return false;
    bool fits = false;
    const bool read = run([&](jpeg_decompress_struct &info) {
      jpeg_stdio_src(&info, file_);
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
      scale->progressive = jpeg_has_multiple_scans(&info);
      scale->rowsPerBand = std::max(1, info.max_v_samp_factor * info.min_DCT_scaled_size);
    });
    return read && fits;
  }
  jpeg_decompress_struct &info() { return info_; }

 private:
  jpeg_decompress_struct info_;
  JpegFailure failure_;
  std::FILE *file_ = nullptr;
};

// Decodes the rows [first, end) and hands each to the shrinker; the rows
// before `first` are only read past (libjpeg decodes no pixels for them).
bool shrinkJpegRows(JpegSource &source, int first, int end, RowShrinker &shrinker) {
  const size_t stride = size_t(source.info().output_width) * 4;
  std::vector<JSAMPLE> rows;
  JSAMPROW pointers[16];
  int batch = 1;
  if (!source.run([&](jpeg_decompress_struct &info) {
        // The layout the shrinking reads as bytes in memory.
        info.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&info);
        batch = std::clamp(info.rec_outbuf_height, 1, 16);
      }))
    return false;
  rows.resize(stride * size_t(batch));
  for (int i = 0; i < batch; ++i) pointers[i] = rows.data() + stride * size_t(i);
  return source.run([&](jpeg_decompress_struct &info) {
    if (first > 0 && jpeg_skip_scanlines(&info, JDIMENSION(first)) != JDIMENSION(first))
      ERREXIT(&info, JERR_BAD_STATE);
    while (int(info.output_scanline) < end) {
      const JDIMENSION want = JDIMENSION(std::min(batch, end - int(info.output_scanline)));
      const JDIMENSION got = jpeg_read_scanlines(&info, pointers, want);
      if (got == 0) ERREXIT(&info, JERR_BAD_STATE);
      for (JDIMENSION i = 0; i < got; ++i) shrinker.addRow(pointers[i]);
    }
    // The upper part stops where the lower one goes on; only a whole
    // decode reads on to the end of the file.
    if (info.output_scanline == info.output_height) jpeg_finish_decompress(&info);
  });
}

// Decoding at an eighth still reads every bit of the file; reading past
// rows without decoding their pixels costs about two fifths of decoding
// them.  So the picture is decoded in two parts side by side: the upper
// three fifths on a thread of its own, the rest here after reading past
// them, both parts ending about together.
constexpr double kUpperShare = 0.6;

bool shrinkJpegInParts(const QString &path, const QSize &own, const QSize &target, JpegSource &whole,
                       const JpegScale &scale, int parts, QImage &drawn) {
  const ShrinkPlan plan(scale.decoded, target);
  uchar *out = drawn.bits();
  const qsizetype stride = drawn.bytesPerLine();
  const int height = scale.decoded.height();
  int split = int(height * kUpperShare);
  split -= split % scale.rowsPerBand;
  // A small picture is decoded before a thread would have started; a
  // progressive one is gathered whole before its first row, which the
  // second part would do again.
  const bool small = qint64(scale.decoded.width()) * height < (qint64(1) << 18) || height < 64;
  if (parts < 2 || small || scale.progressive || split <= 0 || split >= height) {
    RowShrinker shrinker(plan, out, stride);
    return shrinkJpegRows(whole, 0, height, shrinker);
  }
  bool upperRead = false;
  RowShrinker upper(plan, out, stride);
  const auto decodeUpper = [&] {
    // Nothing may leave a thread's function: a failure here is the
    // picture's failure, named by the caller.
    try {
      JpegSource source;
      JpegScale same;
      upperRead = source.open(path, own, target, &same) && same.decoded == scale.decoded &&
                  shrinkJpegRows(source, 0, split, upper);
    } catch (...) {
      upperRead = false;
    }
  };
  std::thread worker;
  try {
    worker = std::thread(decodeUpper);
  } catch (const std::system_error &) {
    decodeUpper();  // no thread to be had: one after the other
  }
  // The worker is joined however this part ends: a thread still running
  // when it is left would end the program.
  std::optional<RowShrinker> lower;
  bool lowerRead = false;
  try {
    lower.emplace(plan, out, stride, split);
    lowerRead = shrinkJpegRows(whole, split, height, *lower);
  } catch (...) {
    if (worker.joinable()) worker.join();
    throw;
  }
  if (worker.joinable()) worker.join();
  if (!upperRead || !lowerRead) return false;
  std::vector<quint16> shared(upper.gathered(), upper.gathered() + upper.rowLength());
  const std::vector<quint16> &rest = lower->held();
  for (size_t i = 0; i < rest.size(); ++i) shared[i] = quint16(shared[i] + rest[i]);
  lower->finishRow(plan.down[size_t(split)].to, shared.data());
  return true;
}

int decodeParts() { return std::clamp(QThread::idealThreadCount(), 1, 2); }

// A colour JPEG shown smaller than itself: libjpeg decodes it straight at
// an eighth of its size (see JpegSource).  Where that still differs from
// the size drawn, the rows are shrunk to it as they come; where it is the
// size drawn, they go straight into the screen's pixel layout.  Anything
// else (grey, CMYK, a damaged file) is left to Qt's reader.
std::optional<QImage> decodeJpegScaled(const QString &path, const QSize &own, const QSize &target, int parts) {
  JpegSource source;
  JpegScale scale;
  if (!source.open(path, own, target, &scale)) return std::nullopt;
  const QSize decoded = scale.decoded;
  if (decoded != target && decoded.width() >= target.width() && decoded.height() >= target.height()) {
    QImage drawn(target, QImage::Format_RGB32);
    if (drawn.isNull() || !shrinkJpegInParts(path, own, target, source, scale, parts, drawn)) return std::nullopt;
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
  if (!read) return std::nullopt;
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
    if (reader.format() == "jpeg")
      if (auto image = decodeJpegScaled(path, own, scaled, decodeParts())) return image;
    reader.setScaledSize(scaled);
  }
  QImage image;
  if (!reader.read(&image)) {
    if (error) *error = reader.errorString();
    return std::nullopt;
  }
  return image;
}

std::optional<QImage> decodeJpegReduced(const QString &path, QSize target, int parts) {
  return decodeJpegScaled(path, QImageReader(path).size(), target, parts);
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
