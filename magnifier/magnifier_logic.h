#pragma once
// What the magnifier computes without a screen: the settings lines of
// "Magnifier.ini", the zoom texts, and the screen rectangle a tick copies
// into the view.

#include <QPoint>
#include <QSize>
#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh::magnifier {

namespace line {
enum { Top = 1, Left, Width, Height, VerticalBar, HorizontalBar, Count = HorizontalBar };
}

void declareMagnifierSettings(PositionalSettings &s);
QString settingsPath();

// The ranges of the two bars; a value outside is refused and the bar keeps
// what it had.
inline constexpr int kHorizontalMin = 2, kVerticalMin = 1, kBarMax = 1000, kBarStart = 100, kBarLargeStep = 10;

// A zoom text the view follows: a number with an optional sign, decimal
// point and exponent, blanks around it allowed.  An empty text is none.
bool isNumericZoom(const QString &text);

// The screen area a tick copies: whole 16-bit values, as the view's
// drawing takes them.
struct SampleRect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const SampleRect &, const SampleRect &) = default;
};

// The sample for the mouse position, the view's size and the two zoom
// texts (both numeric).  The horizontal zoom counts as 2 when it is below
// 2; a step that divides by zero or leaves the 16-bit range keeps the
// previous value of its field.
SampleRect sampleRectFor(QPoint mouse, QSize view, const QString &horizontalZoom, const QString &verticalZoom,
                         SampleRect previous);

// The value a bar is kept with at the exit: the zoom typed into the boxes
// when it is a whole number the bar can take (the boxes, not the bars,
// set the view), else the bar's own value.
int barValueToKeep(const QString &zoomText, int barValue, int barMin, int barMax);

// "Mouse Coordinates: X: 12, Y: 34".
QString mouseCaption(QPoint mouse);


}  // namespace vh::magnifier
