// "Program window si&ze" (Ctrl+Shift+F2) follows each of the chooser's nine
// percentages, "  85%" included, centred in the work area.

#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "common/format_dialogs/window_size_dialog.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class WindowSizePercentTest : public ShelverFixture {};

TEST_F(WindowSizePercentTest, EightyFivePercentGivesEightyFivePercent) {
  start({root});
  QString entry;
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    d.lstSize->setCurrentRow(6);
    entry = d.lstSize->currentItem()->text();
    d.cmdSize->click();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
  frmWindowSize::setRunner({});
  EXPECT_EQ(entry, "  85%");
  const QRect area = window->screen()->availableGeometry();
  EXPECT_NEAR(window->frameGeometry().height(), area.height() * 0.85, 3);
  // (The width stops at the least the tool bars need on the small test screen.)
}

}  // namespace
}  // namespace vh::shelver
