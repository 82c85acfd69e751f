#include "file_manager/previews/image_effects.h"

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

// ARGB32 in memory is B, G, R, A on the little-endian machines the suite
// runs on: ImageMagick reads and writes the pixels in place.
Magick::Image toMagick(const QImage &image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  return Magick::Image(size_t(argb.width()), size_t(argb.height()), "BGRA", Magick::CharPixel, argb.constBits());
}

QImage fromMagick(Magick::Image &image, bool alpha) {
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
    return fromMagick(m, image.hasAlphaChannel());
  } catch (const std::exception &) {
    return QImage();
  }
}

QImage perPixel(const QImage &image, const std::function<QRgb(QRgb)> &f) {
  if (image.isNull()) return image;
  QImage out = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) line[x] = f(line[x]);
  }
  return out;
}

double quantum(double fraction) {
  using MagickCore::Quantum;
  return fraction * double(QuantumRange);
}

// The picture drawn on white through a transform, in a canvas that holds
// all of it.
QImage transformedOnWhite(const QImage &image, const QTransform &t) {
  const QRect box = t.mapRect(QRectF(image.rect())).toAlignedRect();
  QImage out(box.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.translate(-box.topLeft());
  p.setTransform(t, true);
  p.drawImage(0, 0, image);
  return out;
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
  return perPixel(image, [t](QRgb c) {
    const QRgb v = qGray(c) >= t ? 0xFFFFFF : 0;
    return (c & 0xFF000000) | v;
  });
}

QImage effectInvert(const QImage &image) {
  if (image.isNull()) return image;
  QImage out = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  out.invertPixels();
  return out;
}

QImage effectDiffuse(const QImage &image, int amount) {
  return throughMagick(image, [amount](Magick::Image &m) { m.spread(size_t(std::max(1, amount))); });
}

QImage effectGreyscale(const QImage &image) {
  if (image.isNull()) return image;
  return image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
}

QImage effectEmboss(const QImage &image, double radius, double sigma) {
  return throughMagick(image, [radius, sigma](Magick::Image &m) { m.emboss(radius, sigma); });
}

QImage effectHue(const QImage &image, int blue, int green, int red) {
  const int r = std::clamp(red, 0, 255), g = std::clamp(green, 0, 255), b = std::clamp(blue, 0, 255);
  if (r == 0 && g == 0 && b == 0) return image;
  const auto towards = [](int c, int v) { return c + v * (255 - c) / 255; };
  return perPixel(image, [&](QRgb c) {
    return qRgba(towards(qRed(c), r), towards(qGreen(c), g), towards(qBlue(c), b), qAlpha(c));
  });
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
      QImage out = image.convertToFormat(QImage::Format_RGB32);
      QPainter p(&out);
      p.setOpacity(std::clamp(s, 0, 100) / 100.0);
      p.drawImage(out.rect(), second);
      return out;
    }
    case 4: return throughMagick(image, [s](Magick::Image &m) { m.rotationalBlur(s); });
    case 5: return throughMagick(image, [s](Magick::Image &m) { m.motionBlur(0, s / 2.0, 90); });
    case 6: {
      // Darker (by up to 100 levels) away from the centre, over a reach of
      // the centre's distance divided by the strength.
      const double reach = std::max(1.0, std::hypot(centre.width(), centre.height()) / std::max(1, s) * 2);
      QImage out = image.convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
          const int d = int(std::min(1.0, std::hypot(x - w / 2.0, y - h / 2.0) / reach) * 100);
          line[x] = qRgb(std::max(0, qRed(line[x]) - d), std::max(0, qGreen(line[x]) - d), std::max(0, qBlue(line[x]) - d));
        }
      }
      return out;
    }
    case 7: return throughMagick(image, [](Magick::Image &m) { m.modulate(100, 150, 100); });
    case 8:
      return throughMagick(image, [](Magick::Image &m) {
        Magick::Image relief = m;
        relief.shade(30, 30, true);
        m.composite(relief, 0, 0, Magick::OverlayCompositeOp);
      });
    case 9: {
      QImage out = image.convertToFormat(QImage::Format_RGB32);
      QPainter p(&out);
      QRadialGradient g(QPointF(w / 2.0, h / 2.0), std::max(1.0, std::hypot(w, h) / 2));
      g.setColorAt(0, QColor(s, s, s, 0));
      g.setColorAt(1, QColor(s, s, s, 160));
      p.fillRect(out.rect(), g);
      return out;
    }
    case 10: return throughMagick(image, [s](Magick::Image &m) { m.sepiaTone(quantum(0.6 + s / 200.0)); });
    case 11: return throughMagick(image, [](Magick::Image &m) { m.gamma(1.6); });
    case 12: {
      if (s <= 0) return image;
      QImage out = image.convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
          if (x % s == 0 || y % s == 0) line[x] = qRgb(0, 0, 0);
      }
      return out;
    }
    case 13:
    case 15: {
      // Erode: the border dissolves into white at random; irregular: each
      // row and column ends at a random depth.
      QRandomGenerator random(quint32(w * 7919 + h));
      QImage out = image.convertToFormat(QImage::Format_RGB32);
      QList<int> rowDepth(h), columnDepth(w);
      for (int &d : rowDepth) d = int(random.bounded(std::max(1, s)));
      for (int &d : columnDepth) d = int(random.bounded(std::max(1, s)));
      for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
          const int d = edgeDistance(x, y, w, h);
          const bool white = operation == 13 ? d < s && int(random.bounded(std::max(1, s))) >= d
                                             : (std::min(x, w - 1 - x) < rowDepth[y] || std::min(y, h - 1 - y) < columnDepth[x]);
          if (white) line[x] = qRgb(255, 255, 255);
        }
      }
      return out;
    }
    case 14: {
      QImage out = image.convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
          const int d = edgeDistance(x, y, w, h);
          if (d >= s) continue;
          const double keep = double(d) / std::max(1, s);
          const auto mix = [keep](int c) { return int(c * keep + 255 * (1 - keep)); };
          line[x] = qRgb(mix(qRed(line[x])), mix(qGreen(line[x])), mix(qBlue(line[x])));
        }
      }
      return out;
    }
    case 16: {
      const QSize tile(std::max(1, int(std::lround(double(centre.width()) / std::max(1, s)))),
                       std::max(1, int(std::lround(double(centre.height()) / std::max(1, s)))));
      const QImage small = image.scaled(std::min(tile.width(), w), std::min(tile.height(), h), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
      QImage out(image.size(), QImage::Format_RGB32);
      QPainter p(&out);
      p.drawTiledPixmap(out.rect(), QPixmap::fromImage(small));
      return out;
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
