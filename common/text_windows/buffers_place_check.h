#pragma once
// For the programs' tests: their text buffers and their undo buffers'
// chooser keep one place, so whichever of the two closed last decides
// where the other opens.

#include <gtest/gtest.h>

#include <functional>

#include "common/core/window_placement.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/undo_buffers_window.h"

namespace vh::test {

// `showBuffers` opens the text buffers and `chooseUndo` the undo buffers'
// chooser, each through the program's own key.
inline void expectBuffersShareOnePlace(const std::function<void()> &showBuffers,
                                       const std::function<void()> &chooseUndo) {
  showBuffers();
  frmBlockBuffs *buffers = frmBlockBuffs::loaded();
  ASSERT_TRUE(buffers);
  applyPlacement(buffers, TwipsRect{600, 450, 9000, 7500});
  const TwipsRect closedAt = placementOf(buffers);
  buffers->close();
  delete buffers;
  TwipsRect chooserAt;
  frmUndoBuffs::setRunner([&](frmUndoBuffs &w) {
    chooserAt = placementOf(&w);
    applyPlacement(&w, TwipsRect{900, 750, 9600, 8100});
    w.reject();
  });
  chooseUndo();
  frmUndoBuffs::setRunner(nullptr);
  // Twips come back through whole pixels.
  EXPECT_NEAR(chooserAt.left, closedAt.left, 15);
  EXPECT_NEAR(chooserAt.top, closedAt.top, 15);
  EXPECT_NEAR(chooserAt.width, closedAt.width, 15);
  showBuffers();
  buffers = frmBlockBuffs::loaded();
  ASSERT_TRUE(buffers);
  const TwipsRect openedAt = placementOf(buffers);
  delete buffers;
  EXPECT_NEAR(openedAt.left, 900, 15);
  EXPECT_NEAR(openedAt.top, 750, 15);
  EXPECT_NEAR(openedAt.width, 9600, 15);
}

}  // namespace vh::test
