// The history list of web pages and files: notes, deleting and retrieving,
// each change written whole.

#include "common/file_dialogs/history_window.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "common/platform/system/test_write_limit.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class HistoryWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    writeFile("MY_WEB.LST", kList);
  }
  // Out of address order, and a last entry cut short.
  static constexpr const char *kList =
      "http://zeta.example\r\nMon 10:00\r\nlast\r\n"
      "/texts/alpha.htm\r\nTue 11:00\r\nfirst\r\n"
      "http://mid.example\r\nWed 12:00\r\n";
  QString file() { return path("MY_WEB.LST"); }
  static QStringList column(const frmHistory &w, int c) {
    QStringList out;
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) out << w.ListView1->topLevelItem(i)->text(c);
    return out;
  }
};

TEST_F(HistoryWindowTest, ShowsTheEntriesSortedByAddressWithTheFirstSelected) {
  frmHistory w(file(), QString());
  EXPECT_EQ(w.windowTitle(), "Web pages (internet addresses and file names)");
  EXPECT_EQ(w.ListView1->headerItem()->text(0), "Address");
  EXPECT_EQ(w.ListView1->headerItem()->text(1), "Last accessed");
  EXPECT_EQ(w.ListView1->headerItem()->text(2), "Comment");
  EXPECT_EQ(column(w, 0), QStringList({"/texts/alpha.htm", "http://mid.example", "http://zeta.example"}));
  EXPECT_EQ(column(w, 2), QStringList({"first", "", "last"}));
  ASSERT_EQ(w.ListView1->selectedItems().size(), 1);
  EXPECT_EQ(w.ListView1->selectedItems().first()->text(0), "/texts/alpha.htm");
  EXPECT_TRUE(w.cmdNote->isDefault());
}

TEST_F(HistoryWindowTest, FitsBothScreensAndShowsItsControlsWhole) {
  for (const QSize size : {test::kLargeScreenWindow, test::kSmallScreenWindow}) {
    frmHistory w(file(), QString());
    EXPECT_EQ(test::layoutProblemsAt(&w, size), QStringList()) << size.width();
  }
}

TEST_F(HistoryWindowTest, DeleteWithNothingSelectedSaysSoAndAsksNothing) {
  frmHistory w(file(), QString());
  w.show();
  w.ListView1->clearSelection();
  w.cmdDelete->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages.first().text, "No items selected!");
  EXPECT_EQ(readFile("MY_WEB.LST"), QByteArray(kList));
}

TEST_F(HistoryWindowTest, DeleteAsksWithTheCountAndWritesTheOthersWhole) {
  frmHistory w(file(), QString());
  w.show();
  w.ListView1->topLevelItem(0)->setSelected(true);
  w.ListView1->topLevelItem(2)->setSelected(true);
  prompts().queueAnswer(mb::No);
  w.cmdDelete->click();
  EXPECT_EQ(prompts().messages.last().text, "Delete 2 items from list ? ");
  EXPECT_EQ(readFile("MY_WEB.LST"), QByteArray(kList));
  prompts().queueAnswer(mb::Yes);
  w.cmdDelete->click();
  // Marked in the list until it is read again; left out of the file.
  EXPECT_EQ(column(w, 0), QStringList({"---", "---", "http://mid.example"}));
  EXPECT_EQ(readFile("MY_WEB.LST"), "http://mid.example\r\nWed 12:00\r\n\r\n");
}

TEST_F(HistoryWindowTest, ANoteWithALineBreakStaysOnItsLineAndRejectKeepsTheOldOne) {
  frmHistory w(file(), QString());
  w.show();
  w.cmdNote->click();
  ASSERT_TRUE(w.Frame1->isVisible());
  EXPECT_EQ(w.lblNoteAddress->text(), "Address: /texts/alpha.htm");
  w.txtNote->setText("ignored");
  w.cmdReject->click();
  EXPECT_FALSE(w.Frame1->isVisible());
  EXPECT_EQ(readFile("MY_WEB.LST"), QByteArray(kList));
  w.cmdNote->click();
  w.txtNote->setText(QStringLiteral("one\ntwo"));
  w.cmdAccept->click();
  EXPECT_FALSE(w.Frame1->isVisible());
  QList<WebHistoryEntry> back;
  ASSERT_EQ(readWebHistory(file(), back), WebHistoryRead::Read);
  ASSERT_EQ(back.size(), 3);
  EXPECT_EQ(back[1].address, "/texts/alpha.htm");
  EXPECT_FALSE(back[1].comment.contains('\n'));
  EXPECT_TRUE(back[1].comment.startsWith("one"));
  EXPECT_EQ(back[2].address, "http://mid.example");
}

TEST_F(HistoryWindowTest, RetrieveGivesTheAddressCancelNoneAndAnEmptyListKeepsTheOldChoice) {
  frmHistory::setRunner([](frmHistory &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.cmdRetrieve->click();
  });
  EXPECT_EQ(frmHistory::choose(file(), "old"), "http://mid.example");
  frmHistory::setRunner([](frmHistory &w) { w.cmdCancel->click(); });
  EXPECT_EQ(frmHistory::choose(file(), "old"), "");
  frmHistory::setRunner([](frmHistory &w) {
    Q_EMIT w.ListView1->itemDoubleClicked(w.ListView1->topLevelItem(2), 0);
  });
  EXPECT_EQ(frmHistory::choose(file(), "old"), "http://zeta.example");
  bool closed = false;
  frmHistory::setRunner([&closed](frmHistory &w) {
    w.show();
    w.cmdRetrieve->click();
    closed = !w.isVisible();
  });
  EXPECT_EQ(frmHistory::choose(path("none.lst"), "old"), "old");
  EXPECT_TRUE(closed);
  frmHistory::setRunner({});
}

TEST_F(HistoryWindowTest, AFailedWriteIsSaidAndTheOldFileStays) {
  const QByteArray big = QByteArray(kList) + QByteArray(6000, 'x') + "\r\n";
  writeFile("MY_WEB.LST", big);
  frmHistory w(file(), QString());
  w.show();
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    w.cmdRetrieve->click();
  }
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains("Cannot save")) << prompts().messages.last().text.toStdString();
  EXPECT_EQ(readFile("MY_WEB.LST"), big);
}

}  // namespace
}  // namespace vh
