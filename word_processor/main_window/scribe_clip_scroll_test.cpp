// The cumulative clipboard opened from VH_Scribe's Edit menu shows the
// place its caret was left at: that line a quarter of the text's height
// below the top.

#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "common/text_windows/storage_area.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeClipScrollTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmClipTmp::setRunner(nullptr);
    ScribeTest::TearDown();
  }
  // "Cumulative cl&ipboard" of the Edit menu, shown and laid out, its first
  // activation run, then `act`.
  void openStorage(const std::function<void(frmClipTmp &)> &act) {
    bool shown = false;
    frmClipTmp::setRunner([&](frmClipTmp &w) {
      shown = true;
      w.resize(700, 500);
      w.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
      w.FirstActivation();
      act(w);
      w.close();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ViewClipboard")));
    EXPECT_TRUE(shown);
  }
  static QString manyLines() {
    QStringList lines;
    for (int i = 0; i < 300; ++i) lines << QStringLiteral("stored line %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
  }
};

TEST_F(ScribeClipScrollTest, TheKeptCaretsLineStandsAQuarterOfTheHeightBelowTheTop) {
  start(writeFile(QStringLiteral("t.txt"), "text"));
  int kept = -1;
  openStorage([&](frmClipTmp &w) {
    w.TXTempClip->setText(manyLines());
    kept = int(w.TXTempClip->text().indexOf(QStringLiteral("stored line 200")));
    w.TXTempClip->setSelStart(kept);
  });
  ASSERT_GT(kept, 0);
  EXPECT_EQ(host->keptValue(QStringLiteral("ClipCaretPos")).toInt(), kept);

  int caret = -1, below = -1, quarter = 0;
  bool hidden = true;
  openStorage([&](frmClipTmp &w) {
    TextControl *t = w.TXTempClip;
    caret = t->selStart();
    below = t->linePosY(caret) - t->scrollPosY();
    quarter = t->viewHeight() / 4;
    hidden = t->hideSelection();
  });
  EXPECT_EQ(caret, kept);
  // Within a line of the place: the scroll bar moves in pixels.
  EXPECT_NEAR(below, quarter, 300);
  EXPECT_GT(quarter, 0);
  EXPECT_FALSE(hidden);
}

TEST_F(ScribeClipScrollTest, TheLastLineScrollsAsFarAsTheTextGoes) {
  start(writeFile(QStringLiteral("t.txt"), "text"));
  openStorage([&](frmClipTmp &w) {
    w.TXTempClip->setText(manyLines());
    w.TXTempClip->setSelStart(w.TXTempClip->textLength() - 2);
  });
  int scrolled = -1, maximum = -2;
  openStorage([&](frmClipTmp &w) {
    scrolled = w.TXTempClip->editor()->verticalScrollBar()->value();
    maximum = w.TXTempClip->editor()->verticalScrollBar()->maximum();
  });
  EXPECT_GT(maximum, 0);
  EXPECT_EQ(scrolled, maximum);
}

}  // namespace
}  // namespace vh::scribe
