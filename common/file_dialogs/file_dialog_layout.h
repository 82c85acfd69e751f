#pragma once
// Where the file dialog puts its bars and panes for a given window size,
// kept apart from the window so that the rules can be checked on a table of
// sizes.  Vertical measures and the bars are worked out in twips, the panes
// side by side in pixels, as the window's settings store them.

#include <QList>
#include <QRect>
#include <QString>

namespace vh {

// The least width (pixels) the file list keeps beside the text pane.
inline constexpr int kLeastListBesidePane = 160;

// The splitter keeps this far from both window edges (pixels).
inline constexpr int kSplitterMargin = 40;
inline constexpr int kSplitterWidth = 6;
inline constexpr int kSplitterDragWidth = 5;
// Colours of the name line (Windows colour values).
inline constexpr long kAcceptButtonColour = 0xE7F9E6;
inline constexpr long kWhiteColour = 0xFFFFFF;
inline constexpr long kCommandBarColour = 0x9D9493;

// --- Tool buttons (twips) ---
struct ToolButtonPlace {
  int left = 0;
  int width = 0;
  int height = 0;
};
struct ToolBarPlaces {
  int barHeight = 0;  // Picture1
  QList<ToolButtonPlace> buttons;
  int patternLeft = 0;  // the pattern box, after the last (proceed) button
};
// Growth of the buttons for ButtonSizeStep 0 to 4; any other step is 0.
int buttonGrowth(int buttonSizeStep);
// The last of `count` buttons is the wider proceed button.
ToolBarPlaces ResizeButtons(int buttonSizeStep, int count);

// --- Whole window ---
struct LayoutInput {
  // Twips.
  int innerWidthTwips = 0;
  int innerHeightTwips = 0;
  int toolBarHeight = 0;    // Picture1, from ResizeButtons
  int filterBarHeight = 0;  // Picture2
  int pathBoxHeight = 0;
  int treeLeft = 0;
  int nameBoxLeft = 0;
  int noLoadWidth = 0;
  int progressLeft = 0;
  int patternLeft = 0;
  // Pixels.
  int commandBarRight = 0;
  int splitterLeft = 0;
  int splitterWidth = kSplitterWidth;
  bool firstLayout = false;  // the stored splitter place is fitted only then
  // Settings.
  bool fullList = false;  // FileDialogViewMode 1
  bool paneShown = false;  // TextPaneShown 1
  int paneWidthFactor = 0;  // TextPaneWidthFactor, 24ths of the inner width
};

struct LayoutResult {
  // Twips, as Form_Resize sets them.
  int nameBoxTop = 0;     // also the margin label
  int nameBoxWidth = 0;
  int buttonsTop = 0;     // F1, accept, cancel
  int noLoadLeft = 0;
  int charsTop = 0;
  int progressWidth = 0;
  int patternWidth = 0;
  int listBarLabelTop = 0;
  int listBarLabelHeight = 0;
  int commandBarTop = 0;
  int commandBarHeight = 0;
  // Pixels, as ArrangePanes leaves them.
  bool treeVisible = true;
  bool splitterVisible = true;
  bool paneVisible = false;
  QRect tree;
  QRect splitter;
  QRect list;
  QRect pathBox;
  QRect pane;
  int storedSplitterLeft = 0;  // FileDialogSplitterLeft afterwards
};

// Form_Resize followed by ArrangePanes.
LayoutResult layoutFileDialog(const LayoutInput &in);

// Whether a drag of the splitter to client x moves it.  Its left margin is
// kept from the command bar's right edge (0 without a bar): a splitter over
// the bar would lay the file list across the bar's commands and leave the
// tree no width.
bool splitterDragAccepted(int x, int innerWidthPixels, int commandBarRight = 0);
// The splitter of a dialog whose splitter was never placed, moved right so
// that the folder tree (from treeLeft) is namesWidth wide; it never moves
// left of defaultLeft, never takes the list beside it below half of the
// room right of treeLeft, and stays kSplitterMargin from the right edge.
// Pixels.
int splitterFittingTree(int defaultLeft, int treeLeft, int namesWidth, int innerWidth);

// --- Colours ---
// Whether the chosen button colour is put on the window at all.
bool buttonColoursApply(long buttonBackColour, int windows10Style, int useButtonColours);
// Whether a control of this name takes the button colour (the name line's
// own colours and the command bar are set apart).
bool takesButtonColour(const QString &controlName);

}  // namespace vh
