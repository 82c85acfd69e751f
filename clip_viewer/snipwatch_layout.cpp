#include "clip_viewer/snipwatch_layout.h"

#include <cmath>

namespace vh::snipwatch {
namespace {

int whole(double twips) { return int(std::lround(twips)); }

// The button bar and the ruler lie above the editor and the status bar
// below it, all as wide as the editor, which keeps 115 twips of frame on
// either side; the white strip fills the frame's left edge beside it.
FrameInner frameInner(const TwipsRect &frame, const FrameBarHeights &bars, bool statusBarFullWidth) {
  FrameInner in;
  const int editorLeft = 115;
  const int editorWidth = frame.width - 230;
  const int editorTop = kFrameCaptionHeight + bars.buttonBar + bars.ruler;
  const int editorHeight = frame.height - editorTop - bars.statusBar - 36;
  in.buttonBar = {editorLeft, kFrameCaptionHeight, editorWidth, bars.buttonBar};
  in.ruler = {editorLeft, kFrameCaptionHeight + bars.buttonBar, editorWidth, bars.ruler};
  in.editor = {editorLeft, editorTop, editorWidth, editorHeight};
  in.margin = {editorLeft - kFrameMarginWidth, editorTop, kFrameMarginWidth, editorHeight};
  const int statusTop = frame.height - bars.statusBar - 40;
  in.statusBar = statusBarFullWidth ? TwipsRect{0, statusTop, frame.width, bars.statusBar}
                                    : TwipsRect{editorLeft, statusTop, editorWidth, bars.statusBar};
  return in;
}

}  // namespace

MainWindowLayout layoutMainWindow(int scaleWidth, int scaleHeight, std::optional<int> listBarWidth,
                                  const FrameBarHeights &bars) {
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
  out.large = frameInner(frame, bars, false);
  out.cumulativeFrame = frame;
  out.cumulative = frameInner(frame, bars, true);
  return out;
}

}  // namespace vh::snipwatch
