// The text tool's "Spe&ll checker" (Ctrl+Shift+F7): the suite's spell check
// of the active text from its start dialog to its statistics.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/format_dialogs/spell_check_windows.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchSpellCheckTest : public WorkbenchTest {
 protected:
  TextControl *box() const { return active()->rtfRichTextBox1; }
  void key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(box()->editor(), k, mods);
    QApplication::processEvents();
  }
  void TearDown() override {
    frmStartSpellCheck::setRunner({});
    frmSpellCheck::setRunner({});
    frmSpellCheckStats::setRunner({});
    WorkbenchTest::TearDown();
  }
};

TEST_F(WorkbenchSpellCheckTest, TheKeyChecksTheTextAndTheMenuChecksTheSelection) {
  start();
  openEach({writeFile("a.txt", "We recieve teh letters.")});
  bool proposedSelection = true;
  frmStartSpellCheck::setRunner([&](frmStartSpellCheck &s) {
    proposedSelection = s.optOnlySelection->isChecked();
    s.optAmerican->setChecked(true);
    s.cmdStart->click();
  });
  frmSpellCheck::setRunner([](frmSpellCheck &c) {
    c.txtReplacement->setText(QStringLiteral("receive"));
    c.cmdReplace->click();
    c.cmdIgnore->click();
  });
  QStringList numbers;
  frmSpellCheckStats::setRunner([&](frmSpellCheckStats &st) {
    numbers = {st.lblWords->text(), st.lblMisspellings->text(), st.lblReplacements->text()};
    st.cmdOK->click();
  });
  box()->setSelStart(0);
  box()->setSelLength(0);
  key(Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(proposedSelection);
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("We receive teh letters.")));
  EXPECT_EQ(numbers, QStringList({"4", "2", "1"}));
  // With a selection the menu command proposes and checks only it.
  box()->setSelStart(11);
  box()->setSelLength(3);  // "teh"
  frmSpellCheck::setRunner([](frmSpellCheck &c) { c.cmdIgnore->click(); });
  ASSERT_TRUE(trigger("mnuSpellChecker"));
  EXPECT_TRUE(proposedSelection);
  EXPECT_EQ(numbers, QStringList({"1", "1", "0"}));
}

}  // namespace
}  // namespace vh::workbench::test
