// The tracked-changes window and the change window keep their places in the
// settings between openings.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "common/core/window_placement.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/track_changes_windows.h"

namespace vh::scribe {
namespace {

class ScribeTrackChangesPlaceTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmTrackChanges::setRunner({});
    frmAskInsertDelete::setRunner({});
    frmReviewTrackedChanges::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeTrackChangesPlaceTest, TheTrackChangesWindowsOpenWhereTheyWereAndKeepANewPlace) {
  start(writeFile(QStringLiteral("a.txt"), "one two"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  ScribeSettings &s = G().settings;
  // Top, left, width, height.
  s.set(950, 1500);
  s.set(951, 1200);
  s.set(952, 5000);
  s.set(953, 4000);
  TwipsRect seen;
  frmTrackChanges::setRunner([&](frmTrackChanges &w) {
    seen = placementOf(&w);
    w.move(w.x() + 20, w.y());
    w.cmdExit->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  // To the pixel: places are kept in twips, shown in whole pixels.
  const int pixel = pixelsToTwips(1);
  EXPECT_NEAR(seen.width, 5000, pixel);
  EXPECT_NEAR(seen.height, 4000, pixel);
  EXPECT_NEAR(seen.left, 1200, pixel);
  EXPECT_NEAR(seen.top, 1500, pixel);
  EXPECT_NEAR(s.number(951), 1200 + pixelsToTwips(20), pixel) << "the new place is kept";

  // The change window: left, top, width, height; a window never placed
  // keeps its designed size and leaves the lines at 0.
  t->setTrackChangesEnabled(true);
  t->setSelStart(3);
  QTest::keyClicks(t->editor(), QStringLiteral("x"));
  ASSERT_EQ(t->trackChangeCount(), 1);
  frmAskInsertDelete::setRunner([&](frmAskInsertDelete &w) {
    seen = placementOf(&w);
    w.cmdCancel->click();
  });
  t->setSelStart(3);
  main->RunDocumentCommand(QStringLiteral("AcceptRejectChange"));
  EXPECT_GT(seen.width, 0);
  EXPECT_EQ(s.number(958), seen.width);
  s.set(956, 900);
  s.set(957, 800);
  // The question keeps at least 6200 x 3800 twips.
  s.set(958, 6600);
  s.set(959, 4000);
  t->setSelStart(3);
  main->RunDocumentCommand(QStringLiteral("AcceptRejectChange"));
  EXPECT_NEAR(seen.left, 900, pixel);
  EXPECT_NEAR(seen.top, 800, pixel);
  EXPECT_NEAR(seen.width, 6600, pixel);
  EXPECT_NEAR(seen.height, 4000, pixel);
  EXPECT_EQ(t->trackChangeCount(), 1) << "Cancel leaves the change";

  // The review window: left, top, width, height (lines 700 to 703).
  s.set(700, 1000);
  s.set(701, 900);
  s.set(702, 8400);
  s.set(703, 4200);
  frmReviewTrackedChanges::setRunner([&](frmReviewTrackedChanges &w) {
    seen = placementOf(&w);
    w.cmdClose->click();
  });
  frmTrackChanges::setRunner([](frmTrackChanges &w) { w.cmdReviewing->click(); });
  QTest::keyClick(t->editor(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NEAR(seen.left, 1000, pixel);
  EXPECT_NEAR(seen.top, 900, pixel);
  EXPECT_NEAR(seen.width, 8400, pixel);
  EXPECT_NEAR(seen.height, 4200, pixel);
}

}  // namespace
}  // namespace vh::scribe
