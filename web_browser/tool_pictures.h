#pragma once
// The pictures of the browser's buttons: a sign for each command, drawn in
// the ink the button's face needs, so that it reads on a light face and on
// a dark one, in the desktop's palette or in the user's button colour.

#include <QColor>
#include <QIcon>
#include <QString>

namespace vh::roamer {

// The ink of a face is vh::contrastingInk (common/platform/system/units.h).
// The sign of a button by its control name; empty for a name without one.
QString buttonSign(const QString &buttonName);
// The sign drawn in `ink`, centred on a clear square.
QIcon signPicture(const QString &sign, const QColor &ink);

}  // namespace vh::roamer
