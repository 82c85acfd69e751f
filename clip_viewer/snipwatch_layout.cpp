#include "clip_viewer/snipwatch_layout.h"

#include <cmath>

namespace vh::snipwatch {
namespace {

int whole(double twips) { return int(std::lround(twips)); }

// The editor fills the frame below its caption and above the status bar,
// right of the margin strip, with 115 twips of frame on either side.
FrameInner frameInner(const TwipsRect &frame, int statusBarHeight, bool statusBarFullWidth) {
  FrameInner in;
  const int editorHeight = frame.height - kFrameCaptionHeight - statusBarHeight - 36;
  const int editorLeft = 115 + kFrameMarginWidth;
  const int editorWidth = frame.width - 230 - kFrameMarginWidth;
  in.margin = {115, kFrameCaptionHeight, kFrameMarginWidth, editorHeight};
  in.editor = {editorLeft, kFrameCaptionHeight, editorWidth, editorHeight};
  in.statusBar = statusBarFullWidth
                     ? TwipsRect{0, frame.height - statusBarHeight - 40, frame.width, statusBarHeight}
                     : TwipsRect{editorLeft, frame.height - statusBarHeight - 40, editorWidth, statusBarHeight};
  return in;
}

}  // namespace

MainWindowLayout layoutMainWindow(int scaleWidth, int scaleHeight, std::optional<int> listBarWidth,
                                  int statusBarHeight) {
  MainWindowLayout out;
  double left = 120;
  if (listBarWidth) {
    out.listBar = TwipsRect{120, kListBarTop, *listBarWidth, scaleHeight - kListBarTop - 60};
    left = *listBarWidth + 120 + 80;
  }
  out.left = whole(left);
  const double columnWidth = scaleWidth / 2.0 - 20 - out.left / 2.0;
  const double rightColumn = out.left / 2.0 + scaleWidth / 2.0 + 20;
  const double boxHeight = (scaleHeight - 720) / 6.0;
  for (int k = 0; k < 6; ++k) {
    const int top = whole(kBoxesTop + k * (boxHeight + 20));
    out.boxes[k] = {out.left, top, whole(columnWidth), whole(boxHeight)};
    out.boxes[k + 6] = {whole(rightColumn), top, whole(columnWidth), whole(boxHeight)};
  }
  const TwipsRect frame{out.left, kBoxesTop, scaleWidth - out.left - 80, scaleHeight - 640};
  out.largeFrame = frame;
  out.large = frameInner(frame, statusBarHeight, false);
  out.cumulativeFrame = frame;
  out.cumulative = frameInner(frame, statusBarHeight, true);
  return out;
}

}  // namespace vh::snipwatch
