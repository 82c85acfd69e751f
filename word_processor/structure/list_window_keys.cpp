#include "word_processor/structure/list_window_keys.h"

#include <QKeyEvent>
#include <QWidget>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

bool PlaceWindowByKey(QWidget *window, const QKeyEvent &key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    CentreFormOnMain(window, 0);
    return true;
  }
  return DockFormByKey(Host::current().mainWindow(), window, key.key(), mods);
}

void KeepWindowPlace(const QWidget &window, int topLine, int leftLine, int widthLine, int heightLine) {
  ScribeSettings &s = G().settings;
  const QRect r = window.geometry();
  s.set(topLine, pixelsToTwips(r.top()));
  s.set(leftLine, pixelsToTwips(r.left()));
  s.set(widthLine, pixelsToTwips(r.width()));
  s.set(heightLine, pixelsToTwips(r.height()));
}

}  // namespace vh::scribe
