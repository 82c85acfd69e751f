#include "corpus/search/cocoa_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/testing/prompt_recorder.h"
#include "corpus/search/cocoa_filter.h"
#include "corpus/search/search_parameters.h"

namespace vh::corpus {
namespace {

void clickRow(QListWidget *list, int row, bool twice = false) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  if (twice)
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

class CocoaWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    values = QStringList(kCocoaParameterCount, QString());
    values[3] = QStringLiteral("<A = Chaucer>");
  }
  QStringList values;
  SearchParameters store;
};

TEST_F(CocoaWindow, OpensWithTheItemsAndValuesAndTheFirstRowSelected) {
  frmCocoa w(values, store);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Specify Cocoa settings for search"));
  ASSERT_EQ(w.lstPrompt->count(), 26);
  EXPECT_EQ(w.lstPrompt->item(0)->text(), QStringLiteral("1  <B = 'name of text file'>"));
  EXPECT_EQ(w.lstPrompt->item(25)->text(), QStringLiteral("26 <R = 'record'>"));
  ASSERT_EQ(w.lstUserStr->count(), 26);
  EXPECT_EQ(w.lstUserStr->item(3)->text(), QStringLiteral("<A = Chaucer>"));
  EXPECT_EQ(w.lstPrompt->currentRow(), 0);
  EXPECT_EQ(w.lstUserStr->currentRow(), 0);
  EXPECT_EQ(w.cmdAccept->text(), QStringLiteral("&Accept"));
  EXPECT_EQ(w.cmdOK->text(), QStringLiteral("&Ok"));
}

TEST_F(CocoaWindow, ClickingARowSelectsItInTheOtherList) {
  frmCocoa w(values, store);
  w.show();
  clickRow(w.lstPrompt, 6);
  EXPECT_EQ(w.lstUserStr->currentRow(), 6);
  clickRow(w.lstUserStr, 9);
  EXPECT_EQ(w.lstPrompt->currentRow(), 9);
}

TEST_F(CocoaWindow, AcceptAndOkKeepTheValueAndSwitchTheFilterOn) {
  store.useCocoa = 0;  // "Consult Cocoa settings during searches" clear
  frmCocoa w(values, store);
  w.show();
  clickRow(w.lstPrompt, 6);
  w.txtUserStr->setText(QStringLiteral("<M = 1390>"));
  QTest::mouseClick(w.cmdAccept, Qt::LeftButton);
  EXPECT_EQ(w.lstUserStr->item(6)->text(), QStringLiteral("<M = 1390>"));
  EXPECT_EQ(values[6], QString()) << "nothing is kept before Ok";
  QTest::mouseClick(w.cmdOK, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(values[6], QStringLiteral("<M = 1390>"));
  EXPECT_EQ(values[3], QStringLiteral("<A = Chaucer>"));
  EXPECT_EQ(store.useCocoa, 1);
}

TEST_F(CocoaWindow, DoubleClickPutsTheValueIntoThatRow) {
  frmCocoa w(values, store);
  w.show();
  w.txtUserStr->setText(QStringLiteral("<D = Kentish>"));
  clickRow(w.lstUserStr, 8, true);
  EXPECT_EQ(w.lstUserStr->item(8)->text(), QStringLiteral("<D = Kentish>"));
  EXPECT_EQ(w.lstUserStr->item(0)->text(), QString());
}

TEST_F(CocoaWindow, DeleteThenOkLiftsTheRestriction) {
  frmCocoa w(values, store);
  w.show();
  clickRow(w.lstPrompt, 3);
  QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
  QTest::mouseClick(w.cmdOK, Qt::LeftButton);
  EXPECT_EQ(values[3], QString());

  // A text by another author now passes.
  CocoaStrings wanted;
  for (int k = 0; k < kCocoaParameterCount; ++k)
    wanted[size_t(k)] = values[k];
  const CocoaStrings header = readCocoaHeader(QStringLiteral("<B x>\r\n<Q y>\r\n<N z>\r\n<A = Gower>\r\nText"));
  EXPECT_TRUE(passesCocoaFilter(store.useCocoa == 1, wanted, header, CocoaTrim::RightOnly));
}

TEST_F(CocoaWindow, CancelAndEscLeaveValuesAndSwitchAsTheyWere) {
  for (const bool byEsc : {false, true}) {
    SCOPED_TRACE(byEsc ? "Esc" : "Cancel");
    frmCocoa w(values, store);
    w.show();
    w.txtUserStr->setText(QStringLiteral("<X = male>"));
    QTest::mouseClick(w.cmdAccept, Qt::LeftButton);
    if (byEsc)
      QTest::keyClick(&w, Qt::Key_Escape);
    else
      QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(values[0], QString());
    EXPECT_EQ(store.useCocoa, 0);
  }
}

TEST_F(CocoaWindow, HelpShowsItsTopicAndCommonKeysReachTheProgram) {
  int topic = 0;
  KeyCode seen;
  CocoaWindowServices services;
  services.showContextHelp = [&](int t) { topic = t; };
  services.commonKeys = [&](const KeyCode &k) {
    seen = k;
    return k.key == 'G' && k.shift == shift::Ctrl;
  };
  frmCocoa w(values, store, services);
  w.show();
  QTest::mouseClick(w.imgQuickHelp, Qt::LeftButton);
  EXPECT_EQ(topic, kCocoaHelpTopic);
  QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(seen.key, 'G');
  EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace vh::corpus
