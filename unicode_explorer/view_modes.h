#pragma once
// The file list's eight view modes and the list view numbers they map to.
// Two of them are offered: 3 (the thumbnails view) and 7 (details); the
// others arise only from the list's own view at load.

#include <QString>

namespace vh::glyphatlas {

enum ViewMode {
  Filmstrip = 0,
  ThumbnailsMode = 1,
  Tiles = 2,
  ExtendedTiles = 3,
  Icons = 4,
  SmallIcons = 5,
  ListMode = 6,
  Details = 7
};

QString viewModeName(int mode);
// 2 -> 4, 3 -> 5, 5 -> 1, 6 -> 2, 7 -> 3, every other mode -> 0.
int ListViewOfViewMode(int mode);
// 0 -> 4, 1 -> 5, 2 -> 6, 3 -> 7, 4 -> 2, 5 -> 3, every other number -> 0.
int ViewModeOfListView(int view);

// What a mode sets on the list.
struct ViewModeLook {
  int iconSize;     // pixels: 16, 32 or 48
  bool thumbnails;  // pictures shown as their thumbnails
  bool details;     // the table with columns
  bool iconGrid;    // icons with their names under them (else a list)
};
ViewModeLook lookOfViewMode(int mode);

}  // namespace vh::glyphatlas
