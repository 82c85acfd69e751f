#pragma once
// How the corpus main window divides its client area: the toolbar strip on
// top, the side bar at the left edge, the tree or the file list beside (or,
// in display mode 2, above) the text pane with its margin strip, and the two
// splitter bars.  The rules are pure functions of the client size and the
// layout state so that they are tested without a screen; the window only
// applies the rectangles.  Everything here is in pixels of the client area;
// the design values come from twips (15 to a pixel).

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/core/window_placement.h"

namespace vh::corpus {

namespace line {
inline constexpr int QuickDisplay = 54;
inline constexpr int MainSplitterX = 215, MainSplitterY = 219;
inline constexpr int MenuFontName = 379, MenuFontSize = 380, MenuFontBold = 381;
inline constexpr int ListBarShown = 425;
}  // namespace line

// Design sizes (twips 540, 2280, 240, 240 and the 40-twip gap).
inline constexpr int kToolbarHeight = 36;
inline constexpr int kSideBarWidth = 152;
inline constexpr int kMarginStripWidth = 16;
inline constexpr int kSideBarTitleHeight = 16;
inline constexpr int kEdgeGap = 3;
// A splitter never comes nearer than this to the client's edges.
inline constexpr int kSplitterMargin = 40;
inline constexpr int kVerticalSplitterWidth = 6;
inline constexpr int kHorizontalSplitterHeight = 5;

// The margin strip turns grey when the text pane is not in normal view.
inline constexpr long kMarginGrey = 0xDADADA;
inline constexpr long kSideBarBack = 0x9D9493;
inline constexpr long kSideBarHoverBack = 0xF7FFFF;

struct LayoutState {
  int clientWidth = 0;
  int clientHeight = 0;
  int fileDisplayMode = 0;  // 0 tree beside text, 1 list beside text, 2 list above text
  bool fullScreen = false;
  bool sideBar = false;
  int splitterX = 0;  // MainSplitterX
  int splitterY = 0;  // MainSplitterY
  // Texts loaded directly while full screen was on: the tree (or list)
  // spans the window and the text pane waits beyond its right edge until
  // full screen is left.
  bool spanTree = false;
};

struct PaneGeometry {
  QRect toolbar, sideBarTitle, sideBar, tree, list, margin, text, verticalSplitter, horizontalSplitter;
  bool treeVisible = false, listVisible = false, verticalSplitterVisible = false, horizontalSplitterVisible = false;
  // The splitter positions as they stand after the arrangement; the window
  // writes them back to MainSplitterX and MainSplitterY.
  int splitterX = 0, splitterY = 0;
};

// The vertical splitter's bounds: 40 pixels from either edge, and with the
// side bar shown 40 pixels right of it, so the tree never gets a negative
// width.
int minimumSplitterX(bool sideBar);
int clampSplitterX(int x, int clientWidth, bool sideBar);
int clampSplitterY(int y, int clientHeight);

// A splitter never placed (saved 0) starts where every pane can be read:
// the tree or list takes this share of the client's width, the list above
// the text half of its height.
inline constexpr double kDefaultTreeShare = 0.3;
int defaultSplitterX(int clientWidth, bool sideBar);
int defaultSplitterY(int clientHeight);

// Where everything goes.  Splitters never placed take their defaults; the
// splitters of the state are clamped then.
PaneGeometry arrangePanes(const LayoutState &state);

// --- The text pane's page -------------------------------------------------------

// Zoom in per cent, page width and side margins in twips; 0 (-1 for the
// margins) leaves that value as it is.
struct TextPage {
  int zoom = 100;
  int pageWidth = 0;
  int sideMargins = -1;
  bool operator==(const TextPage &) const = default;
};
// At start-up and with a new dataset: full size, the page a tenth wider
// than the text area.
TextPage textPageBelowToolbar(const QRect &text);
// Beside the tree or the list after a switch (display mode, leaving full
// screen): 90 per cent, the page as it was.
TextPage textPageBesidePane();
// Full screen: the page as wide as the pane, 160 twips of margin either
// side, full size.
TextPage textPageFullScreen(const QRect &text);

// A drag to x (y): the new splitter position, or nullopt when the point
// lies outside the splitter's bounds and the drag is ignored.
std::optional<int> dragSplitterX(int x, int clientWidth, bool sideBar);
std::optional<int> dragSplitterY(int y, int clientHeight);

// Reset division: the middle of the client.
int resetSplitterX(int clientWidth);
int resetSplitterY(int clientHeight);

// --- Set screen size -------------------------------------------------------

// The ten entries of the window-size list, each beginning with three blanks.
QStringList windowSizeEntries();
// The window's new place in twips for entry index; the entries lie inside
// the work area wherever that work area starts.  Entry 9 keeps the width.
TwipsRect windowSizePlace(int index, const TwipsRect &workArea, const TwipsRect &current);

}  // namespace vh::corpus
