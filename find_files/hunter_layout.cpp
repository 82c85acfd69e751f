#include "find_files/hunter_layout.h"

#include <algorithm>

#include "common/platform/system/units.h"

namespace vh::hunter {

namespace {

constexpr int kGap = 40;         // between the criteria rows
constexpr int kListTopGap = 60;  // below the tool bar

}  // namespace

int sideBarWidthTwips(int step) {
  switch (step) {
    case 1: return 2000;
    case 2: return 2150;
    case 3: return 2300;
    case 4: return 2450;
    case 5: return 2600;
    case 6: return 2750;
    case 7: return 2900;
    default: return pixelsToTwips(kSideBarColumnPixels);
  }
}

int nextSideBarStep(int step) { return step >= 7 || step < 0 ? 0 : step + 1; }

int clampedSplitter(int storedPixels, int innerWidthPixels) {
  // Never stored: two fifths of the width, so the criteria row has room.
  if (storedPixels <= 0) storedPixels = innerWidthPixels * 2 / 5;
  // The upper bound wins when the window is too narrow for both.
  return std::max(0, std::min(std::max(storedPixels, kSplitterStartMargin), innerWidthPixels - kSplitterStartMargin));
}

bool splitterDragAccepted(int xPixels, int innerWidthPixels) {
  return xPixels > kSplitterDragMargin && xPixels < innerWidthPixels - kSplitterDragMargin;
}

ColumnWidths defaultColumnWidths(int listWidth) {
  return {{listWidth / 4, listWidth / 3, listWidth / 10, listWidth / 6}};
}

HunterLayout computeHunterLayout(const HunterLayoutInput &in) {
  HunterLayout l;
  const int W = in.sideBarShown ? in.sideBarWidth : 0;
  const int top = in.toolbarHeight;
  l.toolbar = {0, 0, in.innerWidth, in.toolbarHeight};

  // The current-folder line along the bottom.
  const int lineTop = in.innerHeight - 400;
  if (in.sideBarShown) {
    const int gridTop = top + 300;
    l.sideBarTitle = {0, top, W, 300};
    l.sideBar = {0, gridTop, W, std::max(15, in.innerHeight - gridTop - in.folderLineHeight - 240)};
  }

  // Criteria row: the template button, its label and the case box on the
  // first line; the start button beside the template and fragment boxes.
  const int buttonLeft = in.sideBarShown ? W + 240 : 120;
  const int boxLeft = in.sideBarShown ? W + in.startButtonWidth + 320 : in.startButtonWidth + 220;
  const int labelLeft = in.sideBarShown ? W + in.templateButtonWidth + 360 : in.templateButtonWidth + 260;
  const int caseLeft = in.sideBarShown ? W + in.templateButtonWidth + in.criteriaLabelWidth + 440
                                       : in.templateButtonWidth + in.criteriaLabelWidth + 340;
  const int row1 = top + kListTopGap, row2 = row1 + in.rowHeight + kGap, row3 = row2 + in.rowHeight + kGap;
  l.templateButton = {buttonLeft, row1, in.templateButtonWidth, in.rowHeight};
  l.criteriaLabel = {labelLeft, row1, in.criteriaLabelWidth, in.rowHeight};
  l.caseBox = {caseLeft, row1, in.caseBoxWidth, in.rowHeight};
  l.startButton = {buttonLeft, row2, in.startButtonWidth, 2 * in.rowHeight + kGap};

  // The splitter, in pixels.
  const int innerWidthPx = twipsToPixels(in.innerWidth);
  const int splitter = in.loading ? clampedSplitter(in.splitterPixels, innerWidthPx) : in.splitterPixels;
  l.splitterPixels = splitter;
  const int x = pixelsToTwips(splitter);
  const int w = pixelsToTwips(l.splitterWidthPixels);

  // Left panes beside the splitter.
  const int treeLeft = in.sideBarShown ? W + 220 : 120;
  const int treeWidth = std::max(15, in.sideBarShown ? x - W - 280 : x - 180);
  const int treeTop = row3 + in.rowHeight + 80;
  l.tree = {treeLeft, treeTop, treeWidth, std::max(15, in.innerHeight / 2)};
  const int allTop = l.tree.top + l.tree.height + 80;
  l.allFiles = {treeLeft, allTop, treeWidth, std::max(15, lineTop - 40 - allTop)};
  const int boxWidth = std::max(15, treeLeft + treeWidth - boxLeft);
  l.templateBox = {boxLeft, row2, boxWidth, in.rowHeight};
  l.fragmentBox = {boxLeft, row3, boxWidth, in.rowHeight};
  // The label and the case box of the first criteria line stop at the
  // tree's right edge rather than run under the list's labels.
  const int leftPaneRight = treeLeft + treeWidth;
  l.criteriaLabel.width = std::max(0, std::min(l.criteriaLabel.width, leftPaneRight - l.criteriaLabel.left));
  l.caseBox.width = std::max(0, std::min(l.caseBox.width, leftPaneRight - l.caseBox.left));
  l.folderLabel = {treeLeft, lineTop, in.folderLabelWidth, in.folderLineHeight};
  const int lineLeft = treeLeft + in.folderLabelWidth + 60;
  l.folderLine = {lineLeft, lineTop, std::max(15, in.innerWidth - 100 - lineLeft), in.folderLineHeight};

  // The list and its labels right of the splitter.
  const int labelsTop = top + kListTopGap;
  const int listTop = labelsTop + in.rowHeight + 60;
  const int listHeight = std::max(15, in.innerHeight - listTop - 500);
  const int paneWidth = in.quickViewShown ? in.innerWidth * in.quickViewFactor / 24 : 0;
  int listLeft = x + w + 60;
  int listWidth = in.quickViewShown ? in.innerWidth - x - w - 220 - paneWidth : in.innerWidth - x - w - 140;
  if (in.fullScreen) {
    listLeft = treeLeft;
    listWidth = in.innerWidth - listLeft - 120;
  }
  l.list = {listLeft, listTop, std::max(15, listWidth), listHeight};
  l.filesLabel = {listLeft, labelsTop, in.filesLabelWidth, in.rowHeight};
  l.count = {listLeft + in.filesLabelWidth, labelsTop, in.countWidth, in.rowHeight};
  const int afterCount = l.count.left + in.countWidth;
  l.findButton = {afterCount + (in.fullScreen ? 120 : 140), labelsTop, in.findButtonWidth, in.rowHeight};
  const int afterButton = l.findButton.left + in.findButtonWidth;
  l.findLabel = {afterButton + (in.fullScreen ? 120 : 80), labelsTop, in.findLabelWidth, in.rowHeight};
  const int findLeft = in.fullScreen ? l.findLabel.left + in.findLabelWidth : l.findLabel.left + in.findLabelWidth - 20;
  // The box begins inside the label's margin; the label ends where it does.
  l.findLabel.width = std::max(0, std::min(l.findLabel.width, findLeft - l.findLabel.left));
  l.findBox = {findLeft, labelsTop, std::max(15, in.innerWidth - 120 - findLeft), in.rowHeight};
  if (in.quickViewShown) {
    const int paneTop = listTop - 64;
    l.quickView = {in.innerWidth - 80 - paneWidth, paneTop, paneWidth, listHeight + 160};
  }

  // The splitter spans the list's height from the top of "Files found:".
  l.splitterTopPixels = twipsToPixels(labelsTop);
  // (It stops short of the current-folder line, which spans the window.)
  l.splitterHeightPixels =
      std::max(1, std::min(twipsToPixels(listTop + listHeight - labelsTop) + 24, twipsToPixels(lineTop - labelsTop) - 2));
  return l;
}

}  // namespace vh::hunter
