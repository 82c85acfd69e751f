#pragma once
// Window places and sizes stay in twips in every settings file, and colours
// stay Windows colour values (red in the low byte, blue in the third), so
// files move between the suite's programs unchanged.  These convert at the
// widget.

#include <QColor>
#include <QRect>

namespace vh {

inline constexpr int kTwipsPerPixel = 15;  // 96 dots an inch

constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }
// Rounded to the nearest pixel, halves away from zero.
constexpr int twipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

QRect twipsToPixels(const QRect &twips);
QRect pixelsToTwips(const QRect &pixels);

// The rectangle of a window that takes `percent` of `over`'s height and
// width, centred on it.
QRect centredShare(const QRect &over, int percent);

// A Windows colour value: red + 256 * green + 65536 * blue.
constexpr long colourValue(int red, int green, int blue) {
  return long(red & 0xFF) | (long(green & 0xFF) << 8) | (long(blue & 0xFF) << 16);
}
long colourValue(const QColor &colour);
QColor colourFromValue(long value);

// How far apart two colours read, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);
// Black on a light face, white on a dark one.
QColor contrastingInk(const QColor &face);

}  // namespace vh
