#pragma once
// A JPEG as a camera writes it: the pixels as the sensor lay, an Exif
// orientation (1 to 8) saying how they are to be seen.  The stored picture
// is blue with a red top-left quarter, so that every turn and mirror shows.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace vh::test {

inline QByteArray cameraJpeg(int storedWidth, int storedHeight, int orientation) {
  QImage stored(storedWidth, storedHeight, QImage::Format_RGB32);
  stored.fill(Qt::blue);
  for (int y = 0; y < storedHeight / 2; ++y)
    for (int x = 0; x < storedWidth / 2; ++x) stored.setPixel(x, y, qRgb(255, 0, 0));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  stored.save(&buffer, "JPEG", 95);
  QByteArray tiff("MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
  tiff[19] = char(orientation);
  const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
  QByteArray segment("\xFF\xE1", 2);
  segment.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF));
  return jpeg.left(2) + segment + body + jpeg.mid(2);
}

}  // namespace vh::test
