#include "common/platform/documents/image_file.h"

#include "common/platform/system/positional_settings.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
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

#include <gif_lib.h>
#include <jpeglib.h>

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

// Shrinks rows of four bytes a pixel (blue, green, red, unused), streamed
// in order from the decoder, straight into the picture drawn.  Shrinking a
// decoded picture afterwards means filling a picture of the decoded size
// (a photo at a quarter is 10 MB of fresh pages) and walking it again;
// here only the column sums of the drawn row being gathered and of the
// next are held, summed down as the rows come and across when a drawn row
// is complete.
class RowShrinker {
 public:
  RowShrinker(QSize from, QSize to)
      : from_(from), down_(downSteps(from.height(), to.height(), kDownWhole)),
        across_(acrossTaps(from.width(), to.width(), kAcrossWhole)), image_(to, QImage::Format_RGB32) {
    // Room for the last pixel's taps past the row's end, always zero.
    row_ = (size_t(from.width()) + size_t(across_.taps)) * 4;
    sums_.assign(row_ * 2, 0);
  }
  bool valid() const { return !image_.isNull(); }
  void addRow(const uchar *bgrx) {
    const DownStep step = down_[size_t(rows_++)];
    const size_t bytes = size_t(from_.width()) * 4;
    quint16 *here = sums_.data() + (even_ ? 0 : row_), *next = sums_.data() + (even_ ? row_ : 0);
    addShared(here, bgrx, bytes, step.first);
    if (step.second) addShared(next, bgrx, bytes, step.second);
    if (!step.ends) return;
    finishRow(step.to, here);
    std::fill(here, here + bytes, quint16(0));
    even_ = !even_;
  }
  QImage take() { return std::move(image_); }

 private:
  void finishRow(int y, const quint16 *sums) {
    auto *out = reinterpret_cast<quint32 *>(image_.scanLine(y));
    const int taps = across_.taps, width = image_.width();
    const int *first = across_.first.data();
    const quint16 *weights = across_.weights.data();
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

  QSize from_;
  std::vector<DownStep> down_;
  AcrossTaps across_;
  size_t row_ = 0;               // the length of one row of sums
  std::vector<quint16> sums_;   // two rows: the drawn row being gathered and the next
  QImage image_;
  int rows_ = 0;
  bool even_ = true;
};

// A colour JPEG shown smaller than itself: libjpeg decodes it straight at
// the nearest larger eighth of its size, the scale djpeg -scale gives, with
// its default (accurate) transform.  Where that still differs from the
// size drawn, the rows are shrunk to it as they come; where it is the size
// drawn, they go straight into the screen's pixel layout.  Anything else
// (grey, CMYK, a damaged file) is left to Qt's reader.
std::optional<QImage> decodeJpegScaled(const QString &path, const QSize &own, const QSize &target) {
  std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
  if (!file) return std::nullopt;
  jpeg_decompress_struct info;
  JpegFailure failure;
  info.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = jpegFailed;
  failure.manager.emit_message = jpegWarningIgnored;
  // Set up before the jump point: after a failure these are read again, so
  // nothing that changes after it may live in a register.
  QImage *volatile image = nullptr;
  RowShrinker *volatile shrinker = nullptr;
  std::vector<JSAMPLE> *volatile rows = nullptr;
  jpeg_create_decompress(&info);
  if (setjmp(failure.back)) {
    delete image;
    delete shrinker;
    delete rows;
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return std::nullopt;
  }
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  if (info.num_components != 3 || info.jpeg_color_space != JCS_YCbCr ||
      QSize(int(info.image_width), int(info.image_height)) != own)
    std::longjmp(failure.back, 1);
  unsigned eighths = 1;
  while (eighths < 8 && (own.width() * eighths < unsigned(target.width()) * 8 ||
                         own.height() * eighths < unsigned(target.height()) * 8))
    ++eighths;
  info.scale_num = eighths;
  info.scale_denom = 8;
  jpeg_calc_output_dimensions(&info);
  const QSize decoded(int(info.output_width), int(info.output_height));
  const bool shrink = decoded != target && decoded.width() >= target.width() && decoded.height() >= target.height();
  // The screen's pixel layout; the shrinking reads it as bytes in memory.
  info.out_color_space = shrink || QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  jpeg_start_decompress(&info);
  if (shrink) {
    shrinker = new RowShrinker(decoded, target);
    if (!shrinker->valid()) std::longjmp(failure.back, 1);
    const int height = std::max(1, info.rec_outbuf_height);
    const size_t stride = size_t(info.output_width) * 4;
    rows = new std::vector<JSAMPLE>(stride * size_t(height));
    JSAMPROW pointers[16];
    const int batch = std::min(height, 16);
    for (int i = 0; i < batch; ++i) pointers[i] = rows->data() + stride * size_t(i);
    while (info.output_scanline < info.output_height) {
      const JDIMENSION got = jpeg_read_scanlines(&info, pointers, JDIMENSION(batch));
      if (got == 0) std::longjmp(failure.back, 1);
      for (JDIMENSION i = 0; i < got; ++i) shrinker->addRow(pointers[i]);
    }
  } else {
    image = new QImage(decoded, QImage::Format_RGB32);
    if (image->isNull()) std::longjmp(failure.back, 1);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = image->scanLine(int(info.output_scanline));
      if (jpeg_read_scanlines(&info, &row, 1) == 0) std::longjmp(failure.back, 1);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  QImage decodedImage;
  if (shrinker) {
    decodedImage = shrinker->take();
    delete shrinker;
    delete rows;
  } else {
    // Larger than the decoded picture one way (stretched): Qt's smooth
    // scaling, the one scaling it needs.
    decodedImage = image->size() == target ? *image
                                           : image->scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    delete image;
  }
  return decodedImage;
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
      if (auto image = decodeJpegScaled(path, own, scaled)) return image;
    reader.setScaledSize(scaled);
  }
  QImage image;
  if (!reader.read(&image)) {
    if (error) *error = reader.errorString();
    return std::nullopt;
  }
  return image;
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
