#include "file_manager/previews/image_effects.h"

#include "common/platform/documents/image_file.h"

#include <Magick++.h>

#include <QPainter>
#include <QRandomGenerator>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>

namespace vh::shelver {

namespace {

void initialiseMagick() {
  static std::once_flag once;
  std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

// A grey picture of 16 bits and the same as RGBA64, both ways exact (Qt's
// own conversion to grey weighs the colours anew and moves the values).
QImage greyAsDeep(const QImage &grey) {
  QImage out(grey.size(), QImage::Format_RGBX64);
  for (int y = 0; y < grey.height(); ++y) {
    const auto *from = reinterpret_cast<const quint16 *>(grey.constScanLine(y));
    auto *to = reinterpret_cast<QRgba64 *>(out.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) to[x] = QRgba64::fromRgba64(from[x], from[x], from[x], 65535);
  }
  return out;
}
QImage deepAsGrey(const QImage &deep) {
  QImage out(deep.size(), QImage::Format_Grayscale16);
  for (int y = 0; y < deep.height(); ++y) {
    const auto *from = reinterpret_cast<const QRgba64 *>(deep.constScanLine(y));
    auto *to = reinterpret_cast<quint16 *>(out.scanLine(y));
    for (int x = 0; x < deep.width(); ++x) to[x] = from[x].red();
  }
  return out;
}

// ARGB32 in memory is B, G, R, A on the little-endian machines the suite
// runs on, RGBA64 is R, G, B, A of 16 bits each: ImageMagick (of 16 bits a
// quantum) reads and writes the pixels in place.  A picture of 16 bits a
// colour goes through at 16 bits, or a save over its file would write it
// back with its finer steps gone.
Magick::Image toMagick(const QImage &image) {
  if (holdsSixteenBitColour(image)) {
    const QImage deep = image.format() == QImage::Format_Grayscale16 ? greyAsDeep(image).convertToFormat(QImage::Format_RGBA64)
                                                                     : image.convertToFormat(QImage::Format_RGBA64);
    return Magick::Image(size_t(deep.width()), size_t(deep.height()), "RGBA", Magick::ShortPixel, deep.constBits());
  }
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  return Magick::Image(size_t(argb.width()), size_t(argb.height()), "BGRA", Magick::CharPixel, argb.constBits());
}

// The result in the depth and kind of the picture it came from: 16 bits
// stay 16, grey stays grey, see-through pixels stay.
QImage fromMagick(Magick::Image &image, const QImage &from) {
  const bool alpha = from.hasAlphaChannel();
  if (holdsSixteenBitColour(from)) {
    QImage out(int(image.columns()), int(image.rows()), QImage::Format_RGBA64);
    image.write(0, 0, image.columns(), image.rows(), "RGBA", Magick::ShortPixel, out.bits());
    if (from.format() == QImage::Format_Grayscale16) return deepAsGrey(out);
    return alpha ? out : out.convertToFormat(QImage::Format_RGBX64);
  }
  QImage out(int(image.columns()), int(image.rows()), QImage::Format_ARGB32);
  image.write(0, 0, image.columns(), image.rows(), "BGRA", Magick::CharPixel, out.bits());
  return alpha ? out : out.convertToFormat(QImage::Format_RGB32);
}

QImage throughMagick(const QImage &image, const std::function<void(Magick::Image &)> &operation) {
  if (image.isNull()) return image;
  initialiseMagick();
  try {
    Magick::Image m = toMagick(image);
    operation(m);
    // The colours mean what they meant: the picture's profile goes with it
    // into the file a save writes.
    QImage out = fromMagick(m, image);
    out.setColorSpace(image.colorSpace());
    return out;
  } catch (const std::exception &) {
    return QImage();
  }
}

// Each pixel through `f` (8 bits a colour) or `deep` (16 bits), see-through
// pixels kept.  A grey picture of 16 bits stays grey only with `keepGrey`
// (a tint makes it coloured).
QImage perPixel(const QImage &image, const std::function<QRgb(QRgb)> &f,
                const std::function<QRgba64(QRgba64)> &deep = {}, bool keepGrey = true) {
  if (image.isNull()) return image;
  if (deep && holdsSixteenBitColour(image)) {
    const bool grey = image.format() == QImage::Format_Grayscale16;
    QImage out = grey ? greyAsDeep(image)
                      : image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
    for (int y = 0; y < out.height(); ++y) {
      auto *line = reinterpret_cast<QRgba64 *>(out.scanLine(y));
      for (int x = 0; x < out.width(); ++x) line[x] = deep(line[x]);
    }
    return keepGrey && grey ? deepAsGrey(out) : out;
  }
  QImage out = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) line[x] = f(line[x]);
  }
  return out;
}

// Grey by the weights of qGray, at 16 bits.
quint16 grey64(QRgba64 c) { return quint16((c.red() * 11u + c.green() * 16u + c.blue() * 5u) / 32u); }

double quantum(double fraction) {
  using MagickCore::Quantum;
  return fraction * double(QuantumRange);
}

// The working copy for the operations that work on pixels or paint: 16
// bits a colour (8 bits go there and back exactly), see-through pixels kept.
QImage deepCopy(const QImage &image) {
  if (image.format() == QImage::Format_Grayscale16) return greyAsDeep(image);
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
}
QImage paintableCopy(const QImage &image) {
  if (image.format() == QImage::Format_Grayscale16) return greyAsDeep(image);
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBX64);
}
// Back to the depth of the picture it came from: a save over its file
// writes it as it was read, only changed where the operation changed it.
QImage likeSource(const QImage &out, const QImage &from) {
  QImage result = out.convertToFormat(holdsSixteenBitColour(from)
                                          ? (from.hasAlphaChannel() ? QImage::Format_RGBA64 : QImage::Format_RGBX64)
                                          : (from.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32));
  result.setColorSpace(from.colorSpace());
  return result;
}
constexpr quint16 kWhite16 = 65535;

// The picture drawn on white through a transform, in a canvas that holds
// all of it.
QImage transformedOnWhite(const QImage &image, const QTransform &t) {
  const QRect box = t.mapRect(QRectF(image.rect())).toAlignedRect();
  QImage out(box.size(), image.hasAlphaChannel() ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBX64);
  out.fill(Qt::white);
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture's own see-through pixels stay see-through; only the room
  // around it is white.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.translate(-box.topLeft());
  p.setTransform(t, true);
  p.drawImage(0, 0, image);
  p.end();
  return likeSource(out, image);
}

// Distance of a pixel from the nearest edge.
int edgeDistance(int x, int y, int w, int h) { return std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y)); }

}  // namespace

QImage effectBlur(const QImage &image) {
  return throughMagick(image, [](Magick::Image &m) { m.blur(0, 1.5); });
}

QImage effectTwirl(const QImage &image, double degrees) {
  return throughMagick(image, [degrees](Magick::Image &m) { m.swirl(degrees); });
}

QImage effectSaturate(const QImage &image, int amount) {
  return throughMagick(image, [amount](Magick::Image &m) { m.modulate(100, 100 + 100.0 * amount / 255, 100); });
}

QImage effectMosaic(const QImage &image, int cell) {
  if (image.isNull() || cell <= 1) return image;
  const QSize small(std::max(1, image.width() / cell), std::max(1, image.height() / cell));
  return image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage effectBlackAndWhite(const QImage &image, int threshold) {
  const int t = std::clamp(threshold, 0, 255);
  return perPixel(
      image,
      [t](QRgb c) {
        const QRgb v = qGray(c) >= t ? 0xFFFFFF : 0;
        return (c & 0xFF000000) | v;
      },
      [t](QRgba64 c) {
        const quint16 v = grey64(c) >= t * 257 ? 65535 : 0;
        return QRgba64::fromRgba64(v, v, v, c.alpha());
      });
}

QImage effectInvert(const QImage &image) {
  return perPixel(
      image, [](QRgb c) { return (c & 0xFF000000) | (~c & 0xFFFFFF); },
      [](QRgba64 c) {
        return QRgba64::fromRgba64(quint16(65535 - c.red()), quint16(65535 - c.green()), quint16(65535 - c.blue()),
                                   c.alpha());
      });
}

QImage effectDiffuse(const QImage &image, int amount) {
  return throughMagick(image, [amount](Magick::Image &m) { m.spread(size_t(std::max(1, amount))); });
}

QImage effectGreyscale(const QImage &image) {
  if (image.isNull()) return image;
  if (!image.hasAlphaChannel() && !holdsSixteenBitColour(image))
    return image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
  // Qt's grey formats hold no see-through pixels, nor does its grey of 16
  // bits come from a picture of 8: each pixel is made grey in place.
  return perPixel(
      image,
      [](QRgb c) {
        const int v = qGray(c);
        return qRgba(v, v, v, qAlpha(c));
      },
      [](QRgba64 c) {
        const quint16 v = grey64(c);
        return QRgba64::fromRgba64(v, v, v, c.alpha());
      });
}

QImage effectEmboss(const QImage &image, double radius, double sigma) {
  return throughMagick(image, [radius, sigma](Magick::Image &m) { m.emboss(radius, sigma); });
}

QImage effectHue(const QImage &image, int blue, int green, int red) {
  const int r = std::clamp(red, 0, 255), g = std::clamp(green, 0, 255), b = std::clamp(blue, 0, 255);
  if (r == 0 && g == 0 && b == 0) return image;
  const auto towards = [](int c, int v) { return c + v * (255 - c) / 255; };
  const auto towards64 = [](int c, int v) { return quint16(c + qint64(v) * (65535 - c) / 255); };
  return perPixel(
      image,
      [&](QRgb c) { return qRgba(towards(qRed(c), r), towards(qGreen(c), g), towards(qBlue(c), b), qAlpha(c)); },
      [&](QRgba64 c) {
        return QRgba64::fromRgba64(towards64(c.red(), r), towards64(c.green(), g), towards64(c.blue(), b), c.alpha());
      },
      r == g && g == b);
}

QString hueHexText(int value) {
  return QString::number(std::clamp(value, 0, 255), 16).toUpper().rightJustified(2, QLatin1Char(' '));
}

QStringList moreEffectNames() {
  return {QStringLiteral("Sharpen image"),      QStringLiteral("Add noise"),
          QStringLiteral("Antialias"),          QStringLiteral("Blend two images"),
          QStringLiteral("Blur radial"),        QStringLiteral("Blur tangential"),
          QStringLiteral("Brightness gradient"), QStringLiteral("Intensify colour"),
          QStringLiteral("Colour emboss"),      QStringLiteral("Colour gradient"),
          QStringLiteral("Sepia effect"),       QStringLiteral("Lighten dark photo"),
          QStringLiteral("Draw grid"),          QStringLiteral("Erode border"),
          QStringLiteral("Fade border"),        QStringLiteral("Irregular border"),
          QStringLiteral("Tile picture"),       QStringLiteral("Fish eye"),
          QStringLiteral("Taper horizontally"), QStringLiteral("Taper vertically"),
          QStringLiteral("Skew horizontally"),  QStringLiteral("Skew vertically"),
          QStringLiteral("Add wind effect")};
}

int moreEffectStrength(int operation, int strength) {
  static const int table[23][4] = {
      {0, 0, 0, 0},         {12, 25, 35, 50},     {0, 0, 0, 0},      {12, 25, 50, 75},     {8, 10, 12, 16},
      {8, 10, 12, 16},      {2, 4, 8, 12},        {0, 0, 0, 0},      {0, 0, 0, 0},         {140, 180, 220, 255},
      {10, 20, 30, 40},     {0, 0, 0, 0},         {8, 16, 24, 32},   {10, 20, 30, 40},     {20, 30, 40, 50},
      {10, 20, 30, 40},     {1, 2, 3, 4},         {0, 0, 0, 0},      {10, 20, 30, 40},     {-10, -20, -30, -40},
      {2, 4, 6, 8},         {-2, -4, -6, -8},     {8, 12, 16, 24}};
  if (operation < 0 || operation >= 23) return 0;
  return table[operation][std::clamp(strength, 0, 3)];
}

QImage applyMoreEffect(const QImage &image, int operation, int s, QSize centre, const QImage &second) {
  if (image.isNull()) return image;
  const int w = image.width(), h = image.height();
  switch (operation) {
    case 0: return throughMagick(image, [](Magick::Image &m) { m.sharpen(0, 1.0); });
    case 1:
      return throughMagick(image, [s](Magick::Image &m) {
        m.attenuate(s / 25.0);
        m.addNoise(Magick::GaussianNoise);
      });
    case 2: return throughMagick(image, [](Magick::Image &m) { m.blur(0, 0.6); });
    case 3: {
      if (second.isNull()) return QImage();
      QImage out = paintableCopy(image);
      QPainter p(&out);
      p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
      p.setOpacity(std::clamp(s, 0, 100) / 100.0);
      p.drawImage(out.rect(), second);
      p.end();
      return likeSource(out, image);
    }
    case 4: return throughMagick(image, [s](Magick::Image &m) { m.rotationalBlur(s); });
    case 5: return throughMagick(image, [s](Magick::Image &m) { m.motionBlur(0, s / 2.0, 90); });
    case 6: {
      // Darker (by up to 100 levels) away from the centre, over a reach of
      // the centre's distance divided by the strength.
      const double reach = std::max(1.0, std::hypot(centre.width(), centre.height()) / std::max(1, s) * 2);
      QImage out = deepCopy(image);
      for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
          const int d = int(std::min(1.0, std::hypot(x - w / 2.0, y - h / 2.0) / reach) * 100) * 257;
          const QRgba64 c = line[x];
          line[x] = QRgba64::fromRgba64(quint16(std::max(0, c.red() - d)), quint16(std::max(0, c.green() - d)),
                                        quint16(std::max(0, c.blue() - d)), c.alpha());
        }
      }
      return likeSource(out, image);
    }
    case 7: return throughMagick(image, [](Magick::Image &m) { m.modulate(100, 150, 100); });
    case 8:
      return throughMagick(image, [](Magick::Image &m) {
        Magick::Image relief = m;
        relief.shade(30, 30, true);
        m.composite(relief, 0, 0, Magick::OverlayCompositeOp);
      });
    case 9: {
      QImage out = paintableCopy(image);
      QPainter p(&out);
      p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
      QRadialGradient g(QPointF(w / 2.0, h / 2.0), std::max(1.0, std::hypot(w, h) / 2));
      g.setColorAt(0, QColor(s, s, s, 0));
      g.setColorAt(1, QColor(s, s, s, 160));
      p.fillRect(out.rect(), g);
      p.end();
      return likeSource(out, image);
    }
    case 10: return throughMagick(image, [s](Magick::Image &m) { m.sepiaTone(quantum(0.6 + s / 200.0)); });
    case 11: return throughMagick(image, [](Magick::Image &m) { m.gamma(1.6); });
    case 12: {
      if (s <= 0) return image;
      QImage out = deepCopy(image);
      for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
          if (x % s == 0 || y % s == 0) line[x] = QRgba64::fromRgba64(0, 0, 0, kWhite16);
      }
      return likeSource(out, image);
    }
    case 13:
    case 15: {
      // Erode: the border dissolves into white at random; irregular: each
      // row and column ends at a random depth.
      QRandomGenerator random(quint32(w * 7919 + h));
      QImage out = deepCopy(image);
      QList<int> rowDepth(h), columnDepth(w);
      for (int &d : rowDepth) d = int(random.bounded(std::max(1, s)));
      for (int &d : columnDepth) d = int(random.bounded(std::max(1, s)));
      for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
          const int d = edgeDistance(x, y, w, h);
          const bool white = operation == 13 ? d < s && int(random.bounded(std::max(1, s))) >= d
                                             : (std::min(x, w - 1 - x) < rowDepth[y] || std::min(y, h - 1 - y) < columnDepth[x]);
          if (white) line[x] = QRgba64::fromRgba64(kWhite16, kWhite16, kWhite16, kWhite16);
        }
      }
      return likeSource(out, image);
    }
    case 14: {
      QImage out = deepCopy(image);
      for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
          const int d = edgeDistance(x, y, w, h);
          if (d >= s) continue;
          const double keep = double(d) / std::max(1, s);
          const auto mix = [keep](int c) { return quint16(std::lround(c * keep + 65535 * (1 - keep))); };
          const QRgba64 c = line[x];
          line[x] = QRgba64::fromRgba64(mix(c.red()), mix(c.green()), mix(c.blue()), c.alpha());
        }
      }
      return likeSource(out, image);
    }
    case 16: {
      const QSize tile(std::max(1, int(std::lround(double(centre.width()) / std::max(1, s)))),
                       std::max(1, int(std::lround(double(centre.height()) / std::max(1, s)))));
      const QImage small = image.scaled(std::min(tile.width(), w), std::min(tile.height(), h), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
      QImage out(image.size(), image.hasAlphaChannel() ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBX64);
      out.fill(Qt::transparent);
      QPainter p(&out);
      // Tiled as pictures, not as a screen pixmap of 8 bits a colour.
      p.setCompositionMode(QPainter::CompositionMode_Source);
      for (int y = 0; y < h; y += small.height())
        for (int x = 0; x < w; x += small.width()) p.drawImage(x, y, small);
      p.end();
      return likeSource(out, image);
    }
    case 17: return throughMagick(image, [](Magick::Image &m) { m.implode(-0.6); });
    case 18:
    case 19: {
      // The far edge narrowed by s percent of its length.
      const double f = std::abs(s) / 100.0;
      QTransform t;
      QPolygonF from;
      from << QPointF(0, 0) << QPointF(w, 0) << QPointF(w, h) << QPointF(0, h);
      QPolygonF to;
      if (operation == 18)
        to << QPointF(0, 0) << QPointF(w, h * f / 2) << QPointF(w, h * (1 - f / 2)) << QPointF(0, h);
      else
        to << QPointF(0, 0) << QPointF(w, 0) << QPointF(w * (1 - f / 2), h) << QPointF(w * f / 2, h);
      if (!QTransform::quadToQuad(from, to, t)) return QImage();
      return transformedOnWhite(image, t);
    }
    case 20: return transformedOnWhite(image, QTransform().shear(s / 20.0, 0));
    case 21: return transformedOnWhite(image, QTransform().shear(0, s / 20.0));
    case 22: return throughMagick(image, [s](Magick::Image &m) { m.motionBlur(0, s / 2.0, 0); });
  }
  return QImage();
}

}  // namespace vh::shelver
