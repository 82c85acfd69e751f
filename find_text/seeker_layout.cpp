#include "find_text/seeker_layout.h"

#include <algorithm>
#include <cmath>

namespace vh::seeker {

int boundedInputFrameWidth(int width) {
  return (width > kInputFrameMax || width < kInputFrameMin) ? kInputFrameMin : width;
}

double inputFrameScale(int needed) { return needed > kInputFrameMin ? double(needed) / kInputFrameMin : 1.0; }

namespace {
int laidOutInputFrameWidth(const SeekerLayoutInput &in) {
  const double scale = in.inputFrameScale > 1.0 ? in.inputFrameScale : 1.0;
  return int(std::lround(boundedInputFrameWidth(in.inputFrameWidth) * scale));
}
}  // namespace

TwipsRect firstMainPlacement(TwipsRect stored, const TwipsRect &area) {
  constexpr int kMargin = 300, kWidth = 4800, kHeight = 3200;
  if (stored.left == 0) stored.left = area.left + kMargin;
  if (stored.top == 0) stored.top = area.top + kMargin;
  if (stored.width == 0) stored.width = kWidth;
  if (stored.height == 0) stored.height = kHeight;
  return stored;
}

SeekerLayout computeSeekerLayout(const SeekerLayoutInput &in) {
  SeekerLayout out;
  out.inputFrameWidth = boundedInputFrameWidth(in.inputFrameWidth);
  const int input = laidOutInputFrameWidth(in);

  TwipsRect &whole = out.wholeFrame;
  whole.left = in.sideBarWidth + 200;
  whole.top = in.toolbarHeight;
  whole.width = in.clientWidth - whole.left - 120;
  whole.height = in.clientHeight - in.toolbarHeight - 80;
  out.sideBar = {0, in.toolbarHeight + in.stripHeight, in.sideBarWidth, whole.height - in.stripHeight - 80};
  out.desktopButtonRight = in.clientWidth - 120;

  const int h = whole.height;
  const int frameLeft = whole.width - input - 120;
  out.frame1 = {frameLeft, 120, input, in.frame1Height};
  const int frame2Top = out.frame1.top + out.frame1.height + 60;
  out.frame2 = {frameLeft, frame2Top, input, h - frame2Top - 560};

  const int w = int(std::lround((frameLeft - 360) / 2.0));
  const int listLeft = frameLeft - w - 120;
  out.fileList = {listLeft, 120, w, h - in.fileBoxHeight - 880};
  out.branchButton = {120, 120, w, in.branchButtonHeight};
  const int treeTop = out.branchButton.top + in.branchButtonHeight + 60;
  out.tree = {120, treeTop, w, h - in.folderBoxHeight - in.branchButtonHeight - 580};

  const int buttonTop = h - in.buttonHeight - 560;
  out.findButton = {listLeft, buttonTop, in.findWidth, in.buttonHeight};
  out.infoButton = {listLeft + in.findWidth + 90, buttonTop, in.infoWidth, in.buttonHeight};
  out.copyButton = {listLeft + in.findWidth + in.infoWidth + 190, buttonTop, in.copyWidth, in.buttonHeight};
  out.searchButton = {listLeft + in.findWidth + in.infoWidth + in.copyWidth + 270, buttonTop, in.searchWidth,
                      in.buttonHeight};

  const int bottom = h - 440;
  out.folderLabel = {out.tree.left, bottom, in.label3Width, in.folderBoxHeight};
  const int folderLeft = out.tree.left + in.label3Width;
  const int folderRight = out.searchButton.left + out.searchButton.width - 40;
  out.folderBox = {folderLeft, bottom, folderRight - folderLeft, in.folderBoxHeight};
  out.fileLabel = {folderRight + 160, bottom, in.label4Width, in.fileBoxHeight};
  const int fileLeft = out.fileLabel.left + in.label4Width + 80;
  out.fileBox = {fileLeft, bottom, whole.width - 180 - fileLeft, in.fileBoxHeight};
  return out;
}

QSize seekerMinimumClient(const SeekerLayoutInput &in) {
  const int input = laidOutInputFrameWidth(in);
  // The column w holds the four buttons with their gaps (90, 100, 80); the
  // tree beside it is as wide.
  const int column = in.findWidth + in.infoWidth + in.copyWidth + in.searchWidth + 90 + 100 + 80;
  const int frameLeft = 2 * column + 360;
  const int wholeWidth = frameLeft + input + 120;
  const int width = in.sideBarWidth + 200 + wholeWidth + 120;
  // Frame 2 begins 60 below frame 1 and ends 560 above the frame's bottom;
  // the tree needs its button, its folder box and some rows.
  const int frame2Top = 120 + in.frame1Height + 60;
  const int inner = std::max(frame2Top + in.frame2MinHeight + 560,
                             in.branchButtonHeight + in.folderBoxHeight + 580 + 1500);
  const int height = in.toolbarHeight + inner + 80;
  return QSize(width, height);
}

int nextInputFrameWidth(int width, bool wider) {
  if (width < kInputFrameMin || width > kInputFrameMax || (width - kInputFrameMin) % 1000 != 0) return width;
  return std::clamp(width + (wider ? 1000 : -1000), kInputFrameMin, kInputFrameMax);
}

}  // namespace vh::seeker
