#pragma once
// A rectangle of the screen as both magnifiers show it, and whether the
// display lets a program read the screen at all.

#include <QPixmap>
#include <QString>

namespace vh {

// Whether the platform lets a program read the screen: a Wayland session
// without X does not.
bool screenReadable(const QString &platformName);
// What a magnifier says on a display it cannot read.
QString screenNotReadableText();
// The screen's pixels in the rectangle (screen pixels of the primary
// screen); a null picture without a screen or for an empty rectangle.
QPixmap grabScreenSample(int left, int top, int width, int height);

}  // namespace vh
