#pragma once
// A PNG file that promises a size and holds no pixels: how a picture that
// would fill the memory (a decompression bomb) looks to a reader.

#include <QByteArray>
#include <QtEndian>

namespace vh::test {

inline quint32 crc32Of(const QByteArray &bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= quint8(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline QByteArray pngHeaderOnly(quint32 width, quint32 height) {
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray ihdr("IHDR");
  char be[4];
  qToBigEndian(width, be);
  ihdr.append(be, 4);
  qToBigEndian(height, be);
  ihdr.append(be, 4);
  ihdr.append("\x08\x02\x00\x00\x00", 5);
  qToBigEndian(quint32(13), be);
  png.append(be, 4);
  png.append(ihdr);
  qToBigEndian(crc32Of(ihdr), be);
  png.append(be, 4);
  for (const char *chunk : {"IDAT", "IEND"}) {
    qToBigEndian(quint32(0), be);
    png.append(be, 4);
    png.append(chunk, 4);
    qToBigEndian(crc32Of(QByteArray(chunk, 4)), be);
    png.append(be, 4);
  }
  return png;
}

}  // namespace vh::test
