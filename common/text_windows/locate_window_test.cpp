#include "common/text_windows/locate_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/platform/grid.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

class LocateWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    first.setText("ab xab\r\nab");
    first.setSelStart(0);
    second.setText("ab");
    second.setSelStart(0);
    documents.add(&first, "/docs/first.rtf");
    documents.add(&second, "/docs/second.rtf");
    window = std::make_unique<LocateWindow>(documents);
    window->search().yield = [] {};
  }

  TextControl first, second;
  LocateDocumentList documents;
  std::unique_ptr<LocateWindow> window;
};

TEST_F(LocateWindowTest, StringBoxKeysToggleOptionsAndEnterCollects) {
  QTest::keyClick(window->LocString, Qt::Key_F3);
  QTest::keyClick(window->LocString, Qt::Key_F6);
  QTest::keyClick(window->LocString, Qt::Key_F8);
  EXPECT_TRUE(window->Check1->isChecked());
  EXPECT_TRUE(window->Check2->isChecked());
  EXPECT_TRUE(window->Check3->isChecked());
  QTest::keyClicks(window->LocString, "ab");
  EXPECT_TRUE(window->cmdLocate->isEnabled());
  QTest::keyClick(window->LocString, Qt::Key_Return);
  ASSERT_EQ(window->igFinds->RowCount(), 4);
  EXPECT_EQ(window->igFinds->CellText(2, 1), "ab x«ab»  ab   (first.rtf : 4)");
  EXPECT_EQ(window->igFinds->CellText(4, 1), "«ab»   (second.rtf : 0)");
  EXPECT_EQ(window->lblFinds->text(), "4");
  ASSERT_EQ(window->UserHistory->count(), 1);
  EXPECT_EQ(window->UserHistory->item(0)->text(), "ab");
}

TEST_F(LocateWindowTest, GridCommandsAfterACollectingSearch) {
  window->Check3->setChecked(true);
  window->LocString->setText("ab");
  window->runLocate();
  ASSERT_EQ(window->igFinds->RowCount(), 3);
  window->igFinds->setCurRow(1);
  window->deleteCurrentRow();
  EXPECT_EQ(window->igFinds->RowCount(), 2);
  EXPECT_EQ(window->lblFinds->text(), "2");
  window->igFinds->setCurRow(2);
  window->gotoText();
  EXPECT_EQ(first.selStart(), 8);
  EXPECT_EQ(first.selLength(), 2);

  window->selectAllRows();
  window->copySelectedRows();
  EXPECT_EQ(QApplication::clipboard()->text(),
            "ab x«ab»  ab   (first.rtf : 4)\r\nab xab  «ab»   (first.rtf : 8)\r\n");
  window->toggleUniqueItems();
  EXPECT_EQ(window->lstUnique->count(), 2);
  EXPECT_EQ(window->lblUniqueItems->text(), "2");
  window->toggleUniqueItems();
  EXPECT_FALSE(window->lstUnique->isVisibleTo(window.get()));

  test::PromptRecorder::current().queueAnswer(mb::Yes);
  window->clearListOfFinds();
  EXPECT_EQ(window->igFinds->RowCount(), 0);
  EXPECT_EQ(test::PromptRecorder::current().messages.last().text, "Clear list of finds?");
}

TEST_F(LocateWindowTest, StopButtonEndsACollectingSearch) {
  window->Check2->setChecked(true);
  window->Check3->setChecked(true);
  window->LocString->setText("ab");
  window->search().yield = [this] {
    if (window->search().finds.size() == 1) window->cmdStop->click();
  };
  window->runLocate();
  EXPECT_EQ(window->igFinds->RowCount(), 1);
  EXPECT_FALSE(window->cmdStop->isVisibleTo(window.get()));
}

}  // namespace
}  // namespace vh
