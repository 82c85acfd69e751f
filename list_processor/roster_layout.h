#pragma once
// Where the main window's parts go, in twips, as pure functions so tests
// check them without a screen: the lists and their tool buttons for each
// arrangement, the window's place at start-up and when centred.

#include <array>

#include "common/core/window_placement.h"

namespace vh::roster {

// The window's designed parts and limits.
inline constexpr int kCommandStripLeft = 120, kCommandStripWidth = 10092, kCommandStripHeight = 2172;
inline constexpr int kListsFrameLeft = 120, kListsFrameTop = 2160;
inline constexpr int kListTop = 480;
inline constexpr int kToolButtonTop = 160, kToolButtonWidth = 360, kToolButtonHeight = 300;
inline constexpr int kMinimumWidth = 10416, kMinimumHeight = 5580;
inline constexpr int kDesignWidth = 10440, kDesignHeight = 10185;
inline constexpr int kActionFrameWidth = 4332, kActionFrameHeight = 4092;
inline constexpr int kProgressFrameWidth = 4812, kProgressFrameHeight = 2892;

// The lists inside their frame and the tool buttons above them.  Index 0 is
// input 1, 1 input 2, 2 the output list.
struct ListsLayout {
  int frameWidth = 0, frameHeight = 0;
  std::array<TwipsRect, 3> lists{};
  std::array<int, 3> headerWidths{};
  std::array<int, 3> markAllLefts{}, toClipLefts{}, getFileLefts{};
  int emptyOutputLeft = 0;
  int availableHeight = 0;  // the stacked arrangement's height for the lists
};

// `current` holds the lists' places before, kept by an arrangement value
// other than 0 and 1.  innerWidth and innerHeight are the window's.
ListsLayout arrangeLists(int innerWidth, int innerHeight, int listsStacked,
                         const std::array<TwipsRect, 3> &current);

// The width of a list's one column header: 10/12 of the list side by side,
// 11/12 stacked.
int headerWidthFor(int listWidth, int listsStacked);

// The start-up's last check of a saved place against the work area: a
// window outside it, or reaching past its right or bottom edge, is moved
// and sized inside it with a margin of 360.
TwipsRect checkStartPlace(const TwipsRect &place, const TwipsRect &workArea);

// The place of a window opened with no saved place: three quarters of the
// work area, centred in it.
TwipsRect firstStartPlace(const TwipsRect &workArea);

// The window centred in the work area, its size kept.
TwipsRect centredInWorkArea(const TwipsRect &place, const TwipsRect &workArea);

// A frame of the given size centred in an area of the given size.
int centredStart(int areaExtent, int frameExtent);

}  // namespace vh::roster
