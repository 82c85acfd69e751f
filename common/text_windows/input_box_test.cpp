#include "common/text_windows/input_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {

using InputBoxTest = test::HostedTest<>;

TEST_F(InputBoxTest, OpeningShowsPresetAndPrompt) {
  host_.setValue(inputboxvalue::Prompt, "Rows per menu (14 to 27):");
  host_.setValue(inputboxvalue::PresetText, "20");
  host_.setValue(inputboxvalue::Answer, "old");
  frmMyInputBox box;
  EXPECT_EQ(box.txtBoxCaption->text(), "Rows per menu (14 to 27):");
  EXPECT_EQ(box.txtBoxText->text(), "20");
  EXPECT_EQ(box.txtBoxText->cursorPosition(), 2);
  EXPECT_EQ(host_.value(inputboxvalue::Answer).toString(), "");
  EXPECT_EQ(box.cmdCancel->toolTip(), "Cancel operation");
  EXPECT_EQ(box.cmdDesktop->toolTip(), "Windows Desktop");
}

TEST_F(InputBoxTest, ShownTheCaretStandsAfterThePresetAndTypingAddsToIt) {
  host_.setValue(inputboxvalue::PresetText, "24");
  frmMyInputBox box;
  box.show();
  QApplication::processEvents();
  EXPECT_FALSE(box.txtBoxText->hasSelectedText());
  EXPECT_EQ(box.txtBoxText->cursorPosition(), 2);
  QTest::keyClicks(box.txtBoxText, "5");
  EXPECT_EQ(box.txtBoxText->text(), "245");
  box.close();
}

TEST_F(InputBoxTest, EveryWayOut) {
  struct Case {
    const char *name;
    std::function<void(frmMyInputBox &)> act;
    QString answer;
    int dialogResult;
  };
  const QList<Case> cases = {
      {"Ok", [](frmMyInputBox &b) { QTest::mouseClick(b.cmdOk, Qt::LeftButton); }, " typed  ", 1},
      {"Enter", [](frmMyInputBox &b) { QTest::keyClick(b.txtBoxText, Qt::Key_Return); }, " typed  ", 1},
      {"Ok on empty", [](frmMyInputBox &b) {
         b.txtBoxText->clear();
         QTest::mouseClick(b.cmdOk, Qt::LeftButton);
       }, "", 1},
      {"Cancel", [](frmMyInputBox &b) { QTest::mouseClick(b.cmdCancel, Qt::LeftButton); }, "", 0},
      {"Esc", [](frmMyInputBox &b) { QTest::keyClick(b.txtBoxText, Qt::Key_Escape); }, "", 0},
      {"Close box", [](frmMyInputBox &b) { b.close(); }, "", 7},
      // Enter on the button that has the focus is that button; back in the
      // field it is Ok again.
      {"Enter on Cancel", [](frmMyInputBox &b) {
         b.cmdCancel->setFocus();
         QTest::keyClick(b.cmdCancel, Qt::Key_Return);
       }, "", 0},
      {"Enter in the field after Cancel had the focus", [](frmMyInputBox &b) {
         b.cmdCancel->setFocus();
         b.txtBoxText->setFocus();
         QTest::keyClick(b.txtBoxText, Qt::Key_Return);
       }, " typed  ", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    host_.DialogResult = 7;
    host_.setValue(inputboxvalue::PresetText, " typed  ");
    frmMyInputBox box;
    box.show();
    c.act(box);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(host_.value(inputboxvalue::Answer).toString(), c.answer);
    EXPECT_EQ(host_.DialogResult, c.dialogResult);
  }
}

TEST_F(InputBoxTest, PresenterAnswersAndLeavesCallerValues) {
  host_.DialogResult = 5;
  host_.setValue(inputboxvalue::Prompt, "caller's");
  const auto answerWith = [](std::function<void(frmMyInputBox *)> act) {
    QTimer::singleShot(0, [act] {
      auto *box = dynamic_cast<frmMyInputBox *>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      act(box);
    });
  };
  answerWith([](frmMyInputBox *b) {
    EXPECT_EQ(b->txtBoxCaption->text(), "Name:");
    EXPECT_EQ(b->windowTitle(), "Title");
    b->txtBoxText->setText("Ann");
    QTest::mouseClick(b->cmdOk, Qt::LeftButton);
  });
  EXPECT_EQ(presentInputBox({"Name:", "Title", "Bo"}), std::optional<QString>("Ann"));
  answerWith([](frmMyInputBox *b) { QTest::keyClick(b->txtBoxText, Qt::Key_Escape); });
  EXPECT_EQ(presentInputBox({"Name:", "Title", "Bo"}), std::nullopt);
  answerWith([](frmMyInputBox *b) { b->close(); });
  EXPECT_EQ(presentInputBox({"Name:", "", "Bo"}), std::nullopt);
  // Enter on a Cancel that has the focus answers nothing.
  answerWith([](frmMyInputBox *b) {
    b->txtBoxText->setText("Ann");
    b->cmdCancel->setFocus();
    QTest::keyClick(b->cmdCancel, Qt::Key_Return);
    if (b->isVisible()) b->close();
  });
  EXPECT_EQ(presentInputBox({"Name:", "Title", "Bo"}), std::nullopt);
  EXPECT_EQ(host_.DialogResult, 5);
  EXPECT_EQ(host_.value(inputboxvalue::Prompt).toString(), "caller's");

  // A request may name its answering button and want no helpers beside it.
  InputRequest search{"Enter string to search for", "Find", ""};
  search.acceptCaption = "&Search";
  search.answerButtonsOnly = true;
  answerWith([](frmMyInputBox *b) {
    EXPECT_EQ(b->cmdOk->text(), "&Search");
    EXPECT_EQ(b->cmdCancel->text(), "&Cancel");
    for (QPushButton *helper : {b->cmdExplorer, b->cmdSmallExplorer, b->cmdDesktop, b->cmdScanner})
      EXPECT_FALSE(helper->isVisible()) << helper->text().toStdString();
    b->txtBoxText->setText("word");
    QTest::mouseClick(b->cmdOk, Qt::LeftButton);
  });
  EXPECT_EQ(presentInputBox(search), std::optional<QString>("word"));
  // Without them the box keeps its own.
  answerWith([](frmMyInputBox *b) {
    EXPECT_EQ(b->cmdOk->text(), "&Ok");
    EXPECT_TRUE(b->cmdExplorer->isVisible());
    b->close();
  });
  presentInputBox({"Name:", "Title", "Bo"});
}

}  // namespace
}  // namespace vh
