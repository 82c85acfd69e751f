#include <QDate>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/core/date_stamp_window.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/file_load.h"
#include "word_processor/editing_aids/insert_break.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeEditingTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmInsertBreak::setRunner({});
    frmSectionOption::setRunner({});
    frmDateType::setRunner({});
    ScribeTest::TearDown();
  }
  // Ticks the options in turn, then OK.
  void insertBreak(std::initializer_list<int> clicks) {
    frmInsertBreak::setRunner([clicks](frmInsertBreak &d) {
      for (int i : clicks) d.OptionBreaks[i]->click();
      d.OKButton_Click();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_Break")));
  }
};

TEST_F(ScribeEditingTest, BreaksAndSectionsFromTheInsertMenuAreSavedAndReadBack) {
  const QString file = writeFile(QStringLiteral("sections.rtf"), "{\\rtf1\\ansi \\pard First\\par}");
  start(file);
  TextControl *t = active()->TXTextControl1;
  ASSERT_EQ(t->sectionCount(), 1);
  t->setSelStart(int(t->text().size()));
  insertBreak({0, 2});  // two frames, one group: only the section option stays
  EXPECT_EQ(t->sectionCount(), 2);
  EXPECT_EQ(t->sectionAtInputPos(), 2);
  t->setSelText(QStringLiteral("Second"));
  insertBreak({3});
  t->setSelText(QStringLiteral("Third"));
  insertBreak({0});
  t->setSelText(QStringLiteral("Fourth"));
  insertBreak({1});
  t->setSelText(QStringLiteral("line"));
  EXPECT_EQ(t->sectionCount(), 3);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Save")));
  const QByteArray saved = readFile(QStringLiteral("sections.rtf"));
  EXPECT_TRUE(saved.contains("\\sect\\sectd\\sbkpage")) << saved.constData();
  EXPECT_TRUE(saved.contains("\\sect\\sectd\\sbknone")) << saved.constData();
  EXPECT_TRUE(saved.contains("\\pagebb")) << saved.constData();
  EXPECT_TRUE(saved.contains("\\line")) << saved.constData();
  active()->subWindow()->close();
  LoadTextFiles(file);
  TextControl *back = active()->TXTextControl1;
  EXPECT_EQ(back->sectionCount(), 3);
  EXPECT_TRUE(back->text().contains(QStringLiteral("Fourth")));
  back->setSelStart(int(back->text().indexOf(QStringLiteral("Third"))));
  EXPECT_EQ(back->sectionAtInputPos(), 3);
}

TEST_F(ScribeEditingTest, OkWithNoOptionTickedInsertsNothingAndCancelInsertsNothing) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  TextControl *t = active()->TXTextControl1;
  const QString before = t->text();
  insertBreak({});
  frmInsertBreak::setRunner([](frmInsertBreak &d) {
    d.OptionBreaks[0]->click();
    d.CancelButton_Click();
  });
  main->runCommand(QStringLiteral("mnuInsert_Break"));
  EXPECT_EQ(t->text(), before);
  EXPECT_EQ(t->sectionCount(), 1);
}

TEST_F(ScribeEditingTest, TheSectionQuestionProceedsOnlyOnProceedAndKeepsTheModeOtherwise) {
  struct Case {
    std::function<void(frmSectionOption &)> act;
    int answer, mode;
  } cases[] = {
      {[](frmSectionOption &d) { d.close(); }, kSectionCancel, 2},  // the close box
      {[](frmSectionOption &d) { d.cmdCancel_Click(); }, kSectionCancel, 2},
      {[](frmSectionOption &d) { d.cmdSkip_Click(); }, kSectionSkip, 2},
      {[](frmSectionOption &d) {
         d.Option1[3]->setChecked(true);
         d.cmdProceed_Click();
       },
       kSectionProceed, 3},
  };
  for (const Case &c : cases) {
    frmSectionOption::setRunner([&](frmSectionOption &d) {
      EXPECT_TRUE(d.Option1[2]->isChecked());
      EXPECT_EQ(d.lblType->text(), QStringLiteral("All instances"));
      EXPECT_EQ(d.lblReplaceStr->text(), QStringLiteral("new"));
      c.act(d);
    });
    int mode = 2;
    EXPECT_EQ(frmSectionOption::ask(QStringLiteral("new"), true, mode), c.answer);
    EXPECT_EQ(mode, c.mode);
  }
  // No option ticked (a mode out of range): Proceed keeps the mode.
  frmSectionOption::setRunner([](frmSectionOption &d) { d.cmdProceed_Click(); });
  int mode = 9;
  EXPECT_EQ(frmSectionOption::ask(QString(), false, mode), kSectionProceed);
  EXPECT_EQ(mode, 9);
}

TEST_F(ScribeEditingTest, DateAndTimeFromTheInsertMenuTypesTheDateWithTheTime) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  frmDateType::setRunner([](frmDateType &d) {
    d.cmdDateAndTime->click();
    EXPECT_EQ(d.ResultKind, 1);
    d.cmdAccept->click();
  });
  active()->TXTextControl1->setSelStart(0);
  main->runCommand(QStringLiteral("mnuInsert_Date"));
  const QString text = active()->TXTextControl1->text();
  EXPECT_TRUE(text.contains(QString::number(QDate::currentDate().year()))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1Char(':'))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("text")));
}

}  // namespace
}  // namespace vh::scribe
