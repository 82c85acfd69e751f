#pragma once
// Where the main window's parts stand for a given client size, in twips:
// the frame that holds the folder tree, the file list and the input frames,
// and the parts inside it.  Pure arithmetic, so it is tested without a
// screen.

#include <QSize>

#include "common/core/window_placement.h"

namespace vh::seeker {

struct SeekerLayoutInput {
  int clientWidth = 0, clientHeight = 0;
  int toolbarHeight = 500;
  int sideBarWidth = 0;
  int stripHeight = 0;
  int inputFrameWidth = 0;  // settings line 186
  double inputFrameScale = 1.0;  // inputFrameScale() of the fonts at hand
  int frame1Height = 5700;
  int folderBoxHeight = 300, fileBoxHeight = 300, branchButtonHeight = 360, buttonHeight = 360;
  int label3Width = 700, label4Width = 500;
  int findWidth = 700, infoWidth = 700, copyWidth = 700, searchWidth = 800;
  int frame2MinHeight = 1800;  // the list of files' frame with a few rows
};

struct SeekerLayout {
  int inputFrameWidth = 0;  // after the bounds, before the scale
  TwipsRect wholeFrame, sideBar;
  // Inside the whole frame:
  TwipsRect frame1, frame2, fileList, tree, branchButton, folderBox, folderLabel, fileLabel, fileBox;
  TwipsRect findButton, infoButton, copyButton, searchButton;
  int desktopButtonRight = 0;  // in the tool bar
};

inline constexpr int kInputFrameMin = 4212, kInputFrameMax = 12212;
// "Input window - more / less": the next step of 1000 twips from 4212 to
// 12212, wider or narrower; a width off the steps stays as it is.
int nextInputFrameWidth(int width, bool wider);

// The input frame's width (settings line 186) within its bounds: a width
// above the widest or below the narrowest is the narrowest.
int boundedInputFrameWidth(int width);
// How much wider than the design's the input frame is laid out when its
// controls need `needed` twips in the fonts at hand (1 when they fit the
// narrowest frame): every width grows by the same share, so the frame keeps
// its steps and never clips its controls.
double inputFrameScale(int needed);

// A main window's first place: a value never stored (0) puts it 300 twips
// inside the work area's left or top edge, 4800 twips wide, 3200 high.
TwipsRect firstMainPlacement(TwipsRect stored, const TwipsRect &workArea);

SeekerLayout computeSeekerLayout(const SeekerLayoutInput &in);

// The smallest client area (twips) in which the layout above shows every
// part whole: the four buttons under the file list side by side within its
// column, the list of files' frame below the input frame.
QSize seekerMinimumClient(const SeekerLayoutInput &in);

}  // namespace vh::seeker
