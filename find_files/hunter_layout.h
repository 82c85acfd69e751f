#pragma once
// Where the panes of the find-files window stand: the side bar, the
// criteria row, the folder tree over the "All files" list, the splitter,
// the "Files found" list with its labels and find-in-list box.  Pure
// arithmetic in twips (the splitter in pixels, as the settings keep it), so
// tests check the rules without a screen.

#include "common/core/window_placement.h"

namespace vh::hunter {

// The splitter keeps this many pixels from either edge when the window
// opens, and a drag this many.
inline constexpr int kSplitterStartMargin = 200;
inline constexpr int kSplitterDragMargin = 40;

// Side-bar widths by step (line 93): step 0 is the grid's own column.
inline constexpr int kSideBarColumnPixels = 146;
int sideBarWidthTwips(int step);
// The next step, from 7 back to 0.
int nextSideBarStep(int step);

struct HunterLayoutInput {
  int innerWidth = 0, innerHeight = 0;  // the client area below the menus
  int toolbarHeight = 480;
  bool sideBarShown = false;
  int sideBarWidth = 0;  // the grid's width when shown
  // Natural widths of the criteria row's controls and the list's labels.
  int startButtonWidth = 0, templateButtonWidth = 0, criteriaLabelWidth = 0, caseBoxWidth = 0;
  int filesLabelWidth = 0, countWidth = 0, findButtonWidth = 0, findLabelWidth = 0;
  int rowHeight = 330;          // a box or button of the criteria row
  int folderLineHeight = 330;   // the current-folder line
  int folderLabelWidth = 0;
  // The splitter's left in pixels: the stored one while the window opens,
  // else where it stands.
  int splitterPixels = 0;
  bool loading = false;
  bool fullScreen = false;
  bool quickViewShown = false;
  int quickViewFactor = 8;  // 24ths of the inner width
};

struct HunterLayout {
  TwipsRect toolbar, sideBar, sideBarTitle;
  TwipsRect startButton, templateButton, criteriaLabel, caseBox, templateBox, fragmentBox;
  TwipsRect tree, allFiles, folderLabel, folderLine;
  TwipsRect filesLabel, count, findButton, findLabel, findBox;
  TwipsRect list, quickView;
  int splitterPixels = 0;  // where the splitter stands: the new line 28
  int splitterWidthPixels = 5;
  int splitterTopPixels = 0, splitterHeightPixels = 0;
};

// The splitter position a window opens with: the stored one kept at least
// 200 pixels from either edge.
int clampedSplitter(int storedPixels, int innerWidthPixels);
// Whether a drag to this place (pixels in the inner area) moves the splitter.
bool splitterDragAccepted(int xPixels, int innerWidthPixels);

HunterLayout computeHunterLayout(const HunterLayoutInput &in);

// Column widths of the "Files found" list: a quarter, a third, a tenth and a
// sixth of the list's width, or the stored ones.
struct ColumnWidths {
  int w[4] = {0, 0, 0, 0};
};
ColumnWidths defaultColumnWidths(int listWidth);

}  // namespace vh::hunter
