#include "unicode_explorer/view_modes.h"

namespace vh::glyphatlas {

QString viewModeName(int mode) {
  static const char *const names[] = {"Filmstrip", "Thumbnails", "Tiles", "Extended Tiles",
                                      "Icons",     "Small Icons", "List", "Details"};
  return mode >= 0 && mode <= 7 ? QString::fromLatin1(names[mode]) : QString();
}

int ListViewOfViewMode(int mode) {
  switch (mode) {
    case Tiles: return 4;
    case ExtendedTiles: return 5;
    case SmallIcons: return 1;
    case ListMode: return 2;
    case Details: return 3;
    default: return 0;
  }
}

int ViewModeOfListView(int view) {
  switch (view) {
    case 0: return Icons;
    case 1: return SmallIcons;
    case 2: return ListMode;
    case 3: return Details;
    case 4: return Tiles;
    case 5: return ExtendedTiles;
    default: return Filmstrip;
  }
}

ViewModeLook lookOfViewMode(int mode) {
  switch (mode) {
    case Tiles:
    case ExtendedTiles: return {48, true, false, true};
    case Icons: return {32, true, false, true};
    case SmallIcons: return {16, false, false, true};
    case ListMode: return {16, false, false, false};
    case Details: return {16, false, true, false};
    default: return {32, false, false, true};  // filmstrip and thumbnails keep the icons as they are
  }
}

}  // namespace vh::glyphatlas
