#pragma once
// Pictures in and out through Qt's image readers and writers.  A picture is
// measured before it is decoded, so one whose pixels would not fit in the
// allowance below is refused with a reason instead of filling the memory (a
// PNG header may promise 100,000 x 100,000 pixels); a picture that is shown
// smaller than its own size can be decoded at that size, which JPEG does
// many times faster.  Writes go to a temporary file first: a failed save
// never destroys the picture it was to replace.

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace vh {

// Qt 6.4 refuses pictures above 128 MB, a 40-megapixel photo among them
// (160 MB as 32-bit pixels).  1 GB takes photos up to 268 megapixels.
inline constexpr int kImageAllocationLimitMb = 1024;

struct ImageHeader {
  bool readable = false;  // the reader knows the format and the size
  QSize size;
  int depth = 0;          // bits per pixel as the file holds them (24 for colour JPEG)
  bool greyscale = false;
  QString error;          // why it is not readable, or too large
  bool tooLarge = false;
};
ImageHeader readImageHeader(const QString &path);

// Decodes the picture; with a valid `within` smaller than the picture, at
// that size (aspect kept).  nullopt with the reason on failure.
std::optional<QImage> decodeImage(const QString &path, QSize within = QSize(), QString *error = nullptr);

QString imageTooLargeText(const QString &path, const QSize &size);

// The writer a target's ending asks for, by its last characters compared in
// capitals: "BMP", "JPG" and "JPEG" (quality 80), "GIF", "PNG", "TIF" and
// "TIFF"; "" for any other ending.
QString imageWriterFormat(const QString &target);

// Writes the image whole to the target: a temporary file beside it, then a
// rename.  JPEG at quality 80; GIF with 256 colours at most.  False with
// the reason when nothing was written (the old file is then untouched).
bool saveImageWhole(const QImage &image, const QString &target, QString *error = nullptr);

}  // namespace vh
