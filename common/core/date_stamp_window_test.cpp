#include "common/core/date_stamp_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class DateStampTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host::install(&host);
  }
  void TearDown() override {
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  Host host;
};

TEST(DateForms, SevenDateAndFourTimeForms) {
  EXPECT_EQ(dateForms(QDate(2026, 3, 3)),
            (QStringList{"Tuesday, 3 March 2026", "Tue, 3 Mar 2026", "3 March 2026", "03/03/26", "03/03/2026", "03.03.26",
                         "03.03.2026"}));
  EXPECT_EQ(timeForms(QTime(14, 5, 9)), (QStringList{"02:05:09 PM", "02:05 PM", "14:05:09", "14:05"}));
  EXPECT_EQ(MonthAsString(12), "December");
  EXPECT_EQ(MonthAsString(0), "");
  EXPECT_EQ(MonthAsString(13), "");
}

TEST_F(DateStampTest, ResultTextByKindAndTheFormsChosenLastAreKept) {
  frmDateType w;
  EXPECT_EQ(host.DialogResult, 0);
  EXPECT_EQ(w.lstDate->count(), 7);
  // "Today :" names the day as the title does.
  EXPECT_EQ(w.lblToday->text(), dateForms(QDate::currentDate()).at(0));
  EXPECT_EQ(w.windowTitle(), "Today: " + w.lblToday->text());
  w.lstDate->setCurrentRow(6);
  w.lstTime->setCurrentRow(3);
  w.cmdDateAndTime->click();
  const QString text = host.value("DateStampText").toString();
  EXPECT_EQ(text, w.lstDate->item(6)->text() + "; " + w.lstTime->item(3)->text());
  EXPECT_EQ(w.txtLinetoClip->text(), text);
  w.cmdTime->click();
  EXPECT_EQ(host.value("DateStampText").toString(), w.lstTime->item(3)->text());
  w.cmdAccept->click();
  EXPECT_EQ(host.DialogResult, 1);

  frmDateType again;
  EXPECT_EQ(again.lstDate->currentRow(), 6);
  EXPECT_EQ(again.lstTime->currentRow(), 3);
  // A clicked day lists its date, the first form selected again.
  again.FillDateFormats(QDate(2020, 2, 29));
  EXPECT_EQ(again.lstDate->item(0)->text(), "Saturday, 29 February 2020");
  EXPECT_EQ(again.lstDate->currentRow(), 0);
}

TEST_F(DateStampTest, AcceptHandsBackWhatIsChosenNow) {
  host.setValue("DateStampText", "left by an earlier opening");
  frmDateType w;
  w.lstDate->setCurrentRow(2);
  w.cmdAccept->click();
  EXPECT_EQ(host.DialogResult, 1);
  EXPECT_EQ(host.value("DateStampText").toString(), w.lstDate->item(2)->text());

  frmDateType clicked;
  clicked.cmdDate->click();
  clicked.FillDateFormats(QDate(2020, 2, 29));  // a day clicked after the build
  clicked.cmdAccept->click();
  EXPECT_EQ(host.value("DateStampText").toString(), "Saturday, 29 February 2020");
}

TEST_F(DateStampTest, TheHostsDateChooserIsThisWindow) {
  frmDateType::setRunner([](frmDateType &w) {
    w.lstDate->setCurrentRow(3);
    w.cmdAccept->click();
  });
  host.DialogResult = 0;
  host.showDateFormatChooser();
  frmDateType::setRunner(nullptr);
  EXPECT_EQ(host.DialogResult, 1);
  EXPECT_EQ(host.value("DateText").toString(), dateForms(QDate::currentDate()).at(3));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(DateStampTest, ClipAndMonthSteps) {
  frmDateType w;
  w.txtLinetoClip->setText("typed line");
  w.cmdClip->click();
  EXPECT_EQ(QApplication::clipboard()->text(), "typed line");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Text line deposited in Windows clipboard.\t");
  w.cmbMonth->setCurrentIndex(11);
  EXPECT_EQ(w.lblMonthOne->text(), "December");
  EXPECT_EQ(w.lblMonthTwo->text(), "January");
  w.cmdNextMonth->click();
  EXPECT_EQ(w.cmbMonth->currentIndex(), 11);  // nothing after December
  w.cmbMonth->setCurrentIndex(0);
  w.cmdPreviousMonth->click();
  EXPECT_EQ(w.cmbMonth->currentIndex(), 0);
  QTest::keyClick(w.lstDate, Qt::Key_Escape);
  EXPECT_EQ(host.DialogResult, 0);
}

}  // namespace
}  // namespace vh
