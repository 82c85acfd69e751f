#pragma once
// Where the main window's panes go for a given inner size, in twips: the
// twelve clip boxes in two columns of six, the large box editor and the
// cumulative clipboard text box in place of the boxes, and the side bar
// down the left edge when it is shown.  Pure arithmetic, tested alone.

#include <array>
#include <optional>

#include "common/core/window_placement.h"

namespace vh::snipwatch {

inline constexpr int kBoxCount = 12;
// The window is never narrower or lower than this (twips).
inline constexpr int kMinWindowWidth = 8000, kMinWindowHeight = 10000;
inline constexpr int kBoxesTop = 560;
inline constexpr int kListBarTop = 740;
inline constexpr int kListBarLabelTop = 560, kListBarLabelHeight = 210;
inline constexpr int kListBarRows = 13;
inline constexpr int kListBarColumnPixels = 140;
// The side bar's icons where it has room for them.
inline constexpr int kListBarIconPixels = 32;
// Inside a frame: its caption above the bars and the editor, and the white
// strip left of the editor.
inline constexpr int kFrameCaptionHeight = 300;
inline constexpr int kFrameMarginWidth = 105;

struct FrameInner {
  TwipsRect margin;
  TwipsRect buttonBar;
  TwipsRect ruler;
  TwipsRect editor;
  TwipsRect statusBar;
};

// The heights of the bars around a frame's editor (twips).
struct FrameBarHeights {
  int buttonBar = 0;
  int ruler = 0;
  int statusBar = 0;
};

struct MainWindowLayout {
  int left = 0;  // L: where the boxes and frames start
  std::array<TwipsRect, kBoxCount> boxes;
  TwipsRect largeFrame;
  FrameInner large;
  TwipsRect cumulativeFrame;
  FrameInner cumulative;
  std::optional<TwipsRect> listBar;
};

// scaleWidth and scaleHeight: the window's inner size.  listBarWidth: the
// side bar's width when it is shown.  bars: the heights of the button bar
// and ruler above each frame's editor and of the status bar below it.
MainWindowLayout layoutMainWindow(int scaleWidth, int scaleHeight, std::optional<int> listBarWidth,
                                  const FrameBarHeights &bars);

}  // namespace vh::snipwatch
