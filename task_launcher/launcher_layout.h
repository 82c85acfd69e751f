#pragma once
// The launcher strip's geometry, in twips, as pure functions: the link
// picture sizes and their steps, where each of the 26 links stands, the
// window's height with and without the link bar, and the docking at the top
// or the bottom of the work area.

#include <array>

#include "common/core/window_placement.h"
#include "common/platform/system/units.h"

namespace vh::chore {

inline constexpr int kLinkCount = 26;
inline constexpr int kPanelTop = 480;
inline constexpr int kPanelLeft = 120;
inline constexpr int kFirstLinkLeft = 200;
// The window below the pictures, and above them with the menus.
inline constexpr int kBelowLinks = 640;
inline constexpr int kSizedExtra = 1160;
// The strip without its link bar.
inline constexpr int kBarHiddenHeight = 1020;
inline constexpr int kBarHiddenWidth = 16060;
inline constexpr std::array<int, 14> kLinkSizes = {200, 240, 280, 320, 360, 400, 440,
                                                   480, 520, 560, 600, 640, 680, 720};

// Step 1 one size larger, 2 one smaller, any other the size unchanged.  A
// size off the grid stays, except that one of 200 or less grows to 240 and
// one above 680 shrinks to 680.
int stepLinkImageSize(int size, int step);

// The left of link i: the inner width less 200, shared evenly by the 26
// links, from 200 on.
double linkLeft(int index, int innerWidth);
// The panel's width: the inner width less 240.
int panelWidth(int innerWidth);
// The window's height after a size change, and the panel's height then.
inline int sizedWindowHeight(int linkSize) { return linkSize + kSizedExtra; }
inline int sizedPanelHeight(int linkSize) { return sizedWindowHeight(linkSize) - kPanelTop - kBelowLinks; }
// The window's height with the link bar shown.
inline int barShownHeight(int linkSize) { return kPanelTop + linkSize + kBelowLinks; }
// Its width then: the bar's kept width.  None was kept (a first start
// leaves 0): the strip stays as wide as it is, as a window without width
// is not shown at all.
inline int barShownWidth(int linkBarWidth, int currentWidth) {
  return linkBarWidth >= kTwipsPerPixel ? linkBarWidth : currentWidth;
}

// The top that "Top/bottom" gives: at the bottom of the work area when the
// window stands at its top, else at its top.
int dockedTop(bool dockedAtTop, const TwipsRect &workArea, int windowHeight);

}  // namespace vh::chore
