#pragma once
// The picture operations of the image windows.  Blur, twirl, emboss,
// sepia, noise, wind, fish eye, skew, borders and the rest come from
// ImageMagick (Magick++); inverting, greyscale, flips and turns are
// QImage's own.  Every operation takes a picture and gives a new one; a
// null picture comes back unchanged, and an operation ImageMagick refuses
// gives a null picture (the caller keeps what it had).

#include <QImage>
#include <QString>
#include <QStringList>

namespace vh::shelver {

// The one-click effects of the "Visual effects" window.
QImage effectBlur(const QImage &image);
QImage effectTwirl(const QImage &image, double degrees);  // 135
QImage effectSaturate(const QImage &image, int amount);   // 128 of 255
QImage effectMosaic(const QImage &image, int cell);       // cell size 0 or 1: unchanged
QImage effectBlackAndWhite(const QImage &image, int threshold);
QImage effectInvert(const QImage &image);
QImage effectDiffuse(const QImage &image, int amount);
QImage effectGreyscale(const QImage &image);
QImage effectEmboss(const QImage &image, double radius, double sigma);
// Tints each channel towards white by its value of 255 (0, 0, 0 changes
// nothing).
QImage effectHue(const QImage &image, int blue, int green, int red);
// "  F" style: the value in hexadecimal, right-aligned in two characters.
QString hueHexText(int value);

// The 23 operations of the "More effects" window, by list position.
QStringList moreEffectNames();
// Strength value of an operation at strength 0 (slight) to 3 (extra); 0
// for the operations without one.
int moreEffectStrength(int operation, int strength);
// Runs operation `operation` at strength value `s`; `centre` is half the
// viewer's size (the centre of the radial blurs, the gradients' and the
// tiles' size); `second` is the picture blended by "Blend two images".
QImage applyMoreEffect(const QImage &image, int operation, int s, QSize centre, const QImage &second = QImage());

}  // namespace vh::shelver
