// The JPEG quality list: "10%" to "100%", the stored quality preselected,
// Enter, a double click or "&Procced" choosing the selected entry.

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <gtest/gtest.h>

#include "common/format_dialogs/jpeg_quality_dialog.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

// A stored quality that is no entry of the list preselects none;
// proceeding without a choice keeps a stored quality of 1 to 100 (85 from
// an edited settings file) and refuses any other, which would write a
// picture at quality 0.
TEST(CaptureJpeg, TheQualityListTakesOnlyItsOwnEntries) {
  const struct {
    int stored, row;
    std::optional<int> chosen;
  } cases[] = {{10, 0, 10},           {70, 6, 70},        {100, 9, 100},       {85, -1, 85}, {1, -1, 1},
               {0, -1, std::nullopt}, {-10, -1, std::nullopt}, {1000, -1, std::nullopt}};
  for (const auto &c : cases) {
    test::PromptRecorder &prompts = test::PromptRecorder::current();
    prompts.clear();
    frmJpgQuality dialog(c.stored);
    EXPECT_EQ(dialog.lstQuality->currentRow(), c.row) << c.stored;
    EXPECT_EQ(dialog.lstQuality->count(), 10);
    dialog.Proceed();
    EXPECT_EQ(dialog.chosen(), c.chosen) << c.stored;
    if (c.chosen) {
      EXPECT_TRUE(prompts.messages.isEmpty()) << c.stored;
    } else {
      ASSERT_EQ(prompts.messages.size(), 1) << c.stored;
      EXPECT_EQ(prompts.messages[0].text, "Please choose a JPEG quality from the list.");
      // Still open for a choice.
      dialog.lstQuality->setCurrentRow(7);
      dialog.Proceed();
      EXPECT_EQ(dialog.chosen(), 80) << c.stored;
    }
  }
  frmJpgQuality dialog(0);
  dialog.lstQuality->setCurrentRow(3);
  dialog.Proceed();
  EXPECT_EQ(dialog.chosen(), 40);
}

TEST(JpegQuality, TheEntriesReadAsPercentagesAndEnterChooses) {
  frmJpgQuality dialog(90);
  ASSERT_EQ(dialog.lstQuality->count(), 10);
  EXPECT_EQ(dialog.lstQuality->item(0)->text(), "10%");
  EXPECT_EQ(dialog.lstQuality->currentItem()->text(), "90%");
  EXPECT_EQ(dialog.cmdProceed->text(), "&Procced");
  QTest::keyClick(dialog.lstQuality, Qt::Key_Return);
  EXPECT_EQ(dialog.chosen(), 90);
  frmJpgQuality cancelled(90);
  cancelled.cmdCancel->click();
  EXPECT_FALSE(cancelled.chosen());
}

}  // namespace
}  // namespace vh
