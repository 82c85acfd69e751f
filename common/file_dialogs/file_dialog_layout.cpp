#include "common/file_dialogs/file_dialog_layout.h"

#include <QtGlobal>

#include "common/platform/system/units.h"

namespace vh {

int buttonGrowth(int buttonSizeStep) {
  return buttonSizeStep >= 0 && buttonSizeStep <= 4 ? buttonSizeStep * 80 : 0;
}

ToolBarPlaces ResizeButtons(int buttonSizeStep, int count) {
  const int a = buttonGrowth(buttonSizeStep);
  ToolBarPlaces places;
  places.barHeight = 520 + a / 2;
  for (int n = 0; n < count; ++n) {
    const bool proceed = n == count - 1;
    places.buttons.append({(a + 400) * n + 120, proceed ? a + 460 : a + 340, 360 + a / 2});
  }
  if (!places.buttons.isEmpty()) places.patternLeft = places.buttons.last().left + places.buttons.last().width + 240;
  return places;
}

LayoutResult layoutFileDialog(const LayoutInput &in) {
  LayoutResult r;
  const int w = in.innerWidthTwips;
  const int h = in.innerHeightTwips;

  // Vertical measures and the bars, twips.
  const int treeTop = in.toolBarHeight + in.filterBarHeight + 20;
  const int listTop = in.toolBarHeight + in.filterBarHeight + in.pathBoxHeight + 80;
  r.nameBoxTop = h - 460;
  r.buttonsTop = h - 480;
  r.noLoadLeft = w - in.noLoadWidth - 120;
  r.nameBoxWidth = qMax(0, r.noLoadLeft - in.nameBoxLeft - 160);
  r.charsTop = h - 400;
  r.progressWidth = qMax(0, w - in.progressLeft - 120);
  r.patternWidth = qMax(0, w - in.patternLeft - 100);
  const int treeHeight = qMax(0, h - treeTop - 600);
  const int listHeight = qMax(0, h - listTop - 600);
  r.listBarLabelTop = 960;
  r.listBarLabelHeight = 360;
  r.commandBarTop = 1320;
  r.commandBarHeight = qMax(0, h - 1320 - 600);

  // Panes side by side, pixels.
  const int innerWidth = twipsToPixels(w);
  int paneWidth = in.paneShown ? twipsToPixels(w * in.paneWidthFactor / 24) : 0;
  const int treeLeft = twipsToPixels(in.treeLeft);
  const int treeTopPx = twipsToPixels(treeTop);
  const int listTopPx = twipsToPixels(listTop);
  const int treeHeightPx = twipsToPixels(treeHeight);
  const int listHeightPx = twipsToPixels(listHeight);

  // The stored place is fitted on the first layout; fitting it again on
  // every layout keeps the list on screen when the window is made narrower
  // than the place the splitter was dragged to.
  int x = in.splitterLeft;
  x = qMin(x, innerWidth - kSplitterMargin);
  x = qMax(x, in.commandBarRight + kSplitterMargin);
  const int sw = in.firstLayout ? kSplitterWidth : in.splitterWidth;

  r.paneVisible = in.paneShown;
  r.treeVisible = !in.fullList;
  r.splitterVisible = !in.fullList;
  int listLeft = 0;
  int listWidth = 0;
  // However wide the user makes the text pane, the list keeps room to
  // be read and clicked.
  const int listTaken = in.fullList ? 4 : x + sw + 4;
  paneWidth = qMin(paneWidth, qMax(0, innerWidth - listTaken - kLeastListBesidePane));
  if (in.fullList) {
    listLeft = in.commandBarRight + 6;
    listWidth = in.paneShown ? innerWidth - paneWidth - 4 : innerWidth - 1 - listLeft;
    r.splitter = QRect(x, treeTopPx, kSplitterWidth, treeHeightPx);
  } else {
    r.splitter = QRect(x, treeTopPx, kSplitterWidth, treeHeightPx);
    r.tree = QRect(treeLeft, treeTopPx, qMax(0, x - treeLeft - 4), treeHeightPx);
    listLeft = x + sw + 3;
    listWidth = innerWidth - x - sw - 4 - paneWidth;
  }
  r.list = QRect(listLeft, listTopPx, qMax(0, listWidth), listHeightPx);
  if (in.paneShown) {
    const int listRight = listLeft + listWidth;
    r.pane = QRect(listRight + 6, listTopPx - 6, qMax(0, innerWidth - (listRight + 12)), listHeightPx + 8);
  }
  r.storedSplitterLeft = x;

  // The path box follows the list.
  const int pathLeft = pixelsToTwips(listLeft);
  r.pathBox = QRect(listLeft, treeTopPx, qMax(0, twipsToPixels(w - pathLeft - 80)), twipsToPixels(in.pathBoxHeight));
  return r;
}

bool splitterDragAccepted(int x, int innerWidthPixels, int commandBarRight) {
  return x >= commandBarRight + kSplitterMargin && x <= innerWidthPixels - kSplitterMargin;
}

int splitterFittingTree(int defaultLeft, int treeLeft, int namesWidth, int innerWidth) {
  // The tree ends 4 pixels before the splitter (layoutFileDialog).
  const int wanted = treeLeft + namesWidth + 4;
  const int limit = qMin(qMax(defaultLeft, treeLeft + (innerWidth - treeLeft) / 2), innerWidth - kSplitterMargin);
  return qMax(defaultLeft, qMin(wanted, limit));
}

bool buttonColoursApply(long buttonBackColour, int windows10Style, int useButtonColours) {
  return buttonBackColour != -1 && windows10Style == 0 && useButtonColours == 1;
}

bool takesButtonColour(const QString &controlName) {
  if (controlName.contains(QLatin1String("cmdTemp")) || controlName.contains(QLatin1String("cmdShow"))) return false;
  static const char *const apart[] = {"cmdExit", "Picture3", "cmdProceed", "cmdFileNames", "lblListBar"};
  for (const char *name : apart)
    if (controlName == QLatin1String(name)) return false;
  return true;
}

}  // namespace vh
