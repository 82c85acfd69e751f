#pragma once
// What the structure's tool windows share beside the main window: the keys
// that place them (Ctrl+Shift+F2 centres the window on the main window;
// Ctrl+L / Ctrl+R with Alt or Shift dock it left or right of it) and their
// place kept on four settings lines.

class QKeyEvent;
class QWidget;

namespace vh::scribe {

// True when the key was one of the placing keys (and the window moved).
bool PlaceWindowByKey(QWidget *window, const QKeyEvent &key);
// The window's place in twips on the lines of its top, left, width and
// height.
void KeepWindowPlace(const QWidget &window, int topLine, int leftLine, int widthLine, int heightLine);

}  // namespace vh::scribe
