#include "common/core/click_options.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace vh {
namespace {

class ClickOptionsTest : public ::testing::Test {
 protected:
  void TearDown() override { frmClickOptions::setRunner({}); }
  // The number the menu leaves when the item of that caption is chosen.
  static int choose(const ClickMenu &spec, const QString &caption) {
    frmClickOptions::setRunner([&](QMenu &menu) { return frmClickOptions::findItem(menu, caption); });
    frmClickOptions::ClickChoice = 99;
    return frmClickOptions::popup(spec, nullptr);
  }
};

TEST_F(ClickOptionsTest, EachItemLeavesItsNumberAndTheSameNumberMeansOtherThingsInEachMenu) {
  struct Case {
    const ClickMenu &menu;
    const char *caption;
    int number;
  };
  const Case cases[] = {
      {dirsClickMenu(), "Remove USB drive", 1},
      {listClickMenu(), "&Open file with ...", 1},
      {editorClickMenu(), "Open file   ( Ctrl-O )", 1},
      {dirsClickMenu(), "Reread dri&ves", 17},
      {dirsClickMenu(), "Appearance", 20},
      {listClickMenu(), "Appearance", 22},
      {listClickMenu(), "&Tile preview", 17},
      {editorClickMenu(), "Undo last step   ( Ctrl-Z )", 5},
      {editorClickMenu(), "Cumulative clipboard  ( Ctrl-Y )", 13},
      {editorClickMenu(), "Exit text editor   ( Alt-F4 )", 15},
      {listClickMenu(), "Find text", 0},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(choose(c.menu, QString::fromLatin1(c.caption)), c.number) << c.caption;
    EXPECT_EQ(frmClickOptions::ClickChoice, c.number) << c.caption;
  }
}

TEST_F(ClickOptionsTest, AMenuClosedWithoutAChoiceLeavesZero) {
  frmClickOptions::setRunner([](QMenu &) -> QAction * { return nullptr; });
  frmClickOptions::ClickChoice = 3;
  EXPECT_EQ(frmClickOptions::popup(editorClickMenu(), nullptr), 0);
  EXPECT_EQ(frmClickOptions::ClickChoice, 0);
}

TEST_F(ClickOptionsTest, TheMenusHoldTheirItemsInSubmenus) {
  const auto count = [](const ClickMenu &spec) {
    const std::unique_ptr<QMenu> menu = frmClickOptions::build(spec, nullptr);
    int leaves = 0;
    std::function<void(QMenu &)> walk = [&](QMenu &m) {
      for (QAction *a : m.actions())
        if (a->menu())
          walk(*a->menu());
        else if (!a->isSeparator())
          ++leaves;
    };
    walk(*menu);
    return leaves;
  };
  EXPECT_EQ(count(dirsClickMenu()), 21);
  EXPECT_EQ(count(listClickMenu()), 26);
  EXPECT_EQ(count(editorClickMenu()), 15);
  const std::unique_ptr<QMenu> dirs = frmClickOptions::build(dirsClickMenu(), nullptr);
  EXPECT_EQ(dirs->objectName(), "mnuDirs");
  EXPECT_EQ(dirs->title(), "&Dirs");
  QAction *tree = nullptr;
  for (QAction *a : dirs->actions())
    if (a->text() == "Tree functions") tree = a;
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(tree->menu(), nullptr);
  EXPECT_EQ(tree->menu()->actions().size(), 10);
}

}  // namespace
}  // namespace vh
