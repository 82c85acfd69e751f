#pragma once
// Pictures put into windows: a picture box, a window's background and the
// background of a multi-document frame.  Each draws the picture file
// scaled on white (LoadPictureScaled of common/platform/documents/
// image_file.h).  A file that cannot be read leaves the target's picture
// as it was and answers false; a second background replaces the first.

#include <QString>

class QLabel;
class QMdiArea;
class QWidget;

namespace vh {

// The box shows the picture: fitted into the box's inner size, or at its
// own size.
bool LoadPictureIntoBox(const QString &path, QLabel *box, bool fit);
// The window's background: the picture drawn to the window's size
// (fullSize) or to its inner size, keeping its shape and centred.
bool SetFormBackground(const QString &path, QWidget *window, bool fullSize);
// The same for the area of a multi-document frame.
bool SetMdiBackground(const QString &path, QMdiArea *area, bool fullSize);

}  // namespace vh
