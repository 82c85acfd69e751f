// The document window's answers to the mouse in its text: its context
// menus, reached as the right button shows them.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "common/platform/widgets/text_control.h"
#include "word_processor/main_window/structure_chooser.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/structure_window.h"

namespace vh::scribe {
namespace {

class ScribeDocumentEventsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmDocStruct::setRunner({});
    frmStructureOpSelect::setRunner({});
    ScribeTest::TearDown();
  }
  static QAction *item(QMenu *menu, const QString &caption) {
    for (QAction *a : menu->actions()) {
      if (a->menu()) {
        if (QAction *inner = item(a->menu(), caption)) return inner;
      } else if (a->text() == caption) {
        return a;
      }
    }
    return nullptr;
  }
};

// "Make structure tree" of the menu without a selection shows the tree,
// also while Ctrl+F7 puts its chooser of structure operations first.
TEST_F(ScribeDocumentEventsTest, MakeStructureTreeOfTheGeneralMenuShowsTheTreeWhateverTheChooser) {
  start(writeFile(QStringLiteral("a.txt"), "\xc2\xa7" "1Alpha\r\ntext"));
  DocumentWindow *w = active();
  ASSERT_TRUE(w);
  w->TXTextControl1->setSelStart(8);
  int trees = 0, choosers = 0;
  frmDocStruct::setRunner([&](frmDocStruct &) { ++trees; });
  frmStructureOpSelect::setRunner([&](frmStructureOpSelect &) { ++choosers; });
  for (const int chooserSwitch : {0, 1}) {
    SCOPED_TRACE(chooserSwitch);
    G().settings.set(1066, chooserSwitch);
    trees = choosers = 0;
    w->MouseDown(2, 0);  // the right click in the text, no selection
    QMenu *menu = w->contextMenu(false);
    ASSERT_TRUE(menu);
    QAction *tree = item(menu, QStringLiteral("Ma&ke structure tree"));
    ASSERT_TRUE(tree);
    menu->close();
    tree->trigger();
    EXPECT_EQ(trees, 1);
    EXPECT_EQ(choosers, 0);
  }
}

}  // namespace
}  // namespace vh::scribe
