// "Program window si&ze" (Ctrl+Shift+F2) follows each of the chooser's nine
// percentages, "  85%" included, centred in the work area; its " Standard
// program size" shows the tree and the list side by side.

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

TEST_F(WindowSizePercentTest, TheStandardSizeShowsTheTreeBesideTheListAgain) {
  start({root});
  for (const int modeBefore : {1, 2}) {
    SCOPED_TRACE(modeBefore);
    while (window->ScreenMode != modeBefore) window->action("Toggle full / split screen")->trigger();
    ASSERT_FALSE(window->treeAllDrives->isVisible() && window->dirListView->isVisible());
    frmWindowSize::setRunner([&](frmWindowSize &d) {
      d.lstPosition->setCurrentRow(7);
      d.cmdPosition->click();
    });
    run("Program window si&ze");
    frmWindowSize::setRunner({});
    QApplication::processEvents();
    EXPECT_EQ(window->ScreenMode, 0);
    EXPECT_TRUE(window->treeAllDrives->isVisible());
    EXPECT_TRUE(window->dirListView->isVisible());
    EXPECT_EQ(names().size(), 6);
    // The tree reaches to 60 twips short of the path box.
    const int pathLeft = window->txtFullPath->mapTo(window.get(), QPoint(0, 0)).x() -
                         window->splitter->mapTo(window.get(), QPoint(0, 0)).x();
    EXPECT_NEAR(window->treeAllDrives->width(), pathLeft - 4, 2);
  }
}

}  // namespace
}  // namespace vh::shelver
