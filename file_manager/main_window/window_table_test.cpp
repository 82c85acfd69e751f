// VH_Shelver's main window on the screens the suite is laid out for: after
// each button size its appearance window offers, the window stays on the
// screen and every tool button shows whole.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "common/platform/system/units.h"
#include "common/testing/layout_check.h"
#include "common/text_windows/appearance_window.h"
#include "file_manager/core/test_settings_lines.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class WindowTable : public ShelverFixture {
 protected:
  void TearDown() override {
    frmAppearance::setRunner({});
    ShelverFixture::TearDown();
  }
};

TEST_F(WindowTable, EveryButtonSizeOfTheAppearanceWindowKeepsTheMainWindowAndItsButtonsOnTheScreen) {
  ASSERT_EQ(vh::test::layoutScreenMismatch(), QString());
  // Both bars shown, as their lines keep them.
  start({root}, settingsFileWith({{line::ToolBar, "1"}, {line::FileTypeBar, "1"}}));
  ASSERT_TRUE(window->filToolbar1->isVisible());
  const QRect area = window->screen()->availableGeometry();
  // Placed as the auditor's desktop had it: well right of the screen's left.
  window->resize(1000, 600);
  window->move(area.left() + 160, area.top() + 40);
  QApplication::processEvents();
  QPushButton *view = window->toolButton(QStringLiteral("cmdViewFile"));
  const int smallest = view->minimumWidth();
  const char *sizes[] = {"Very small", "Small", "Medium", "Large", "Very large"};
  for (int size = 0; size < 5; ++size) {
    SCOPED_TRACE(sizes[size]);
    frmAppearance::setRunner([size](frmAppearance &w) {
      w.optSize[size_t(size)]->setChecked(true);
      w.cmdAccept->click();
    });
    QTest::keyClick(window->dirListView, Qt::Key_A, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_EQ(window->settings.number(line::ButtonSize), size);
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " " << window->frameGeometry().width()
        << "x" << window->frameGeometry().height() << " on " << area.width() << "x" << area.height();
    // The buttons keep the size the step gives them.
    EXPECT_EQ(view->minimumWidth(), smallest + twipsToPixels(80 * size));
    for (QPushButton *b : window->filToolbar1->findChildren<QPushButton *>()) {
      const QRect on(b->mapToGlobal(QPoint(0, 0)), b->size());
      EXPECT_TRUE(area.contains(on)) << b->objectName().toStdString();
      EXPECT_GE(b->width(), b->minimumWidth()) << b->objectName().toStdString();
    }
    EXPECT_EQ(vh::test::layoutProblems(window.get()), QStringList());
  }
}

TEST_F(WindowTable, AWindowLeftAtTheLargestButtonsOpensOnTheScreenWithEveryButtonWhole) {
  ASSERT_EQ(vh::test::layoutScreenMismatch(), QString());
  // Saved 160 pixels from the screen's left, 1000 x 600 pixels (in twips).
  start({root}, settingsFileWith({{line::ToolBar, "1"},
                                  {line::FileTypeBar, "1"},
                                  {line::ButtonSize, "4"},
                                  {line::MainLeft, "2400"},
                                  {line::MainTop, "600"},
                                  {line::MainWidth, "15000"},
                                  {line::MainHeight, "9000"}}));
  QApplication::processEvents();
  const QRect area = window->screen()->availableGeometry();
  EXPECT_TRUE(area.contains(window->frameGeometry()))
      << window->frameGeometry().x() << " " << window->frameGeometry().width() << " on " << area.width();
  for (QPushButton *b : window->filToolbar1->findChildren<QPushButton *>()) {
    const QRect on(b->mapToGlobal(QPoint(0, 0)), b->size());
    EXPECT_TRUE(area.contains(on)) << b->objectName().toStdString();
  }
  EXPECT_EQ(vh::test::layoutProblems(window.get()), QStringList());
}

}  // namespace
}  // namespace vh::shelver
