// The locate window from VH_Scribe's own key, over a text whose characters
// the search buffer's code page lacks.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QCheckBox>
#include <QTest>

#include "common/platform/widgets/text_control.h"
#include "common/text_windows/locate_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeLocateTest : public test::ScribeTest {};

TEST_F(ScribeLocateTest, AltLFindsOnlyTheCharactersSearchedForInAUtf8Text) {
  start(writeFile(QStringLiteral("words.txt"), "Ж 😀 мышка 😎 кошка 😀?\r\n"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  G().settings.set(106, 1);
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::AltModifier);
  auto *w = main->findChild<LocateWindow *>();
  ASSERT_TRUE(w);
  w->search().yield = [] {};
  w->Check3->setChecked(true);  // collect
  struct Case {
    const char *pattern;
    QList<int> positions;
  };
  const Case cases[] = {{"😀", {2, 18}}, {"кошка", {12}}, {"мышка", {4}}};
  for (const Case &c : cases) {
    w->search().ClearFindsList();
    t->setSelStart(0);
    w->LocString->setText(QString::fromUtf8(c.pattern));
    prompts().clear();
    w->runLocate();
    QList<int> positions;
    for (const LocateFind &find : w->search().finds) {
      positions << find.position;
      EXPECT_EQ(find.text(), QString::fromUtf8(c.pattern));
    }
    EXPECT_EQ(positions, c.positions) << c.pattern;
  }
  // One find at a time, the find selected in the text.
  w->Check3->setChecked(false);
  t->setSelStart(0);
  w->LocString->setText(QString::fromUtf8("кошка"));
  w->runLocate();
  EXPECT_EQ(t->selText(), QString::fromUtf8("кошка"));
  EXPECT_EQ(t->selStart(), 12);
}

}  // namespace
}  // namespace vh::scribe
