// The JPEG quality list: "10%" to "100%", the stored quality preselected,
// Enter, a double click or "&Procced" choosing the selected entry.

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/format_dialogs/jpeg_quality_dialog.h"

namespace vh {
namespace {

// A stored quality that is no entry of the list preselects none, and
// proceeding without a choice chooses nothing.
TEST(CaptureJpeg, TheQualityListTakesOnlyItsOwnEntries) {
  const struct {
    int stored, row;
  } cases[] = {{10, 0}, {70, 6}, {100, 9}, {0, -1}, {55, -1}, {-10, -1}, {1000, -1}};
  for (const auto &c : cases) {
    frmJpgQuality dialog(c.stored);
    EXPECT_EQ(dialog.lstQuality->currentRow(), c.row) << c.stored;
    EXPECT_EQ(dialog.lstQuality->count(), 10);
    dialog.Proceed();
    if (c.row < 0) {
      EXPECT_FALSE(dialog.chosen()) << c.stored;
    } else {
      EXPECT_EQ(dialog.chosen(), c.stored);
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
