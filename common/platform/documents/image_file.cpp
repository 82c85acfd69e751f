#include "common/platform/documents/image_file.h"

#include "common/platform/system/positional_settings.h"

#include <cmath>
#include <csetjmp>
#include <cstdio>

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

// A colour JPEG shown smaller than itself: libjpeg decodes it straight at
// the nearest larger eighth of its size and into the screen's pixel layout,
// which Qt's reader does too but then scales on one thread, line by line.
// Anything else (grey, CMYK, a damaged file) is left to Qt's reader.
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
  jpeg_create_decompress(&info);
  if (setjmp(failure.back)) {
    delete image;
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
  info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  jpeg_start_decompress(&info);
  image = new QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
  if (image->isNull()) std::longjmp(failure.back, 1);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image->scanLine(int(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  QImage decoded = image->size() == target ? *image
                                           : image->scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  delete image;
  return decoded;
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
