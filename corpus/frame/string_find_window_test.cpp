#include "corpus/frame/string_find_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QTest>

#include "common/platform/widgets/text_control.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {
namespace {

TEST(NextStringFind, FindsAfterOrBeforeTheSelectionOnly) {
  const QString text = QStringLiteral("Rain, rain, go away; RAIN again.");
  struct Case {
    int selStart, selLength;
    bool up, caseSensitive;
    int expected;
  } cases[] = {
      {0, 0, false, false, 0},    // at the caret
      {0, 4, false, false, 6},    // the selected find is skipped
      {6, 4, false, false, 21},   // any case
      {6, 4, false, true, -1},    // "RAIN" is not "rain"
      {21, 4, false, false, -1},  // no wrap round
      {21, 4, true, false, 6},    // backwards: the one before the selection
      {9, 0, true, false, 0},     // one ending after the caret does not count
      {10, 0, true, false, 6},    // ... one ending at it does
      {3, 0, true, false, -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(findFromSelection(text, QStringLiteral("rain"), c.selStart, c.selLength, c.up, !c.caseSensitive), c.expected)
        << c.selStart << "," << c.selLength << (c.up ? " up" : " down");
  EXPECT_EQ(findFromSelection(text, QString(), 0, 0, false, true), -1);
}

TEST(FindHistory, EachEntryEndsWithCrAndWhatFollowsTheLastIsDropped) {
  EXPECT_EQ(findHistoryItems(QStringLiteral("one\r\rtwo\r")), (QStringList{"one", "", "two"}));
  EXPECT_EQ(findHistoryItems(QStringLiteral("one\rtail")), QStringList{"one"});
  EXPECT_TRUE(findHistoryItems(QString()).isEmpty());
  EXPECT_EQ(findHistoryText({"a", "b"}), "a\rb\r");
}

class StringFindWindowTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    stringFindMemory() = StringFindMemory{};
    text.setText(QStringLiteral("The rain in the north; rain again.\r\nNo RAIN today."));
    text.setSelStart(0);
  }
  void TearDown() override {
    frmQuickStringFind::setRunner({});
    ProgramFolderTest::TearDown();
  }
  void run(const std::function<void(frmQuickStringFind &)> &drive) {
    frmQuickStringFind::setRunner([&](frmQuickStringFind &w) {
      w.show();
      drive(w);
      if (w.isVisible()) w.close();
    });
    frmQuickStringFind::showFor(text, FindTargetKind::TextViewer, settings);
  }
  TextControl text;
  CorpusSettings settings;
};

TEST_F(StringFindWindowTest, EnterFindsEachFindInTurnAndTheEndAsksToStartAgain) {
  run([&](frmQuickStringFind &w) {
    // A find gives the focus to the text: the box is focused for each Enter.
    const auto enter = [&w] {
      QApplication::setActiveWindow(&w);
      w.cboFindString->lineEdit()->setFocus();
      QTest::keyClick(w.cboFindString->lineEdit(), Qt::Key_Return);
    };
    w.cboFindString->setEditText(QStringLiteral("rain"));
    enter();
    EXPECT_EQ(text.selStart(), 4);
    EXPECT_EQ(text.selText(), "rain");
    enter();
    EXPECT_EQ(text.selStart(), 23);
    w.cmdFind->click();
    EXPECT_EQ(text.selText(), "RAIN");
    // No further find: Yes starts again from the top and the window stays.
    prompts().queueAnswer(mb::Yes);
    w.cmdFind->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "No (further) find for:\r\n\r\n\"rain\"\r\n\r\nStart search from beginning of text ?");
    EXPECT_EQ(prompts().messages[0].buttons, mb::YesNo);
    EXPECT_EQ(text.selStart(), 0);
    EXPECT_TRUE(w.isVisible());
    w.cmdFind->click();
    EXPECT_EQ(text.selStart(), 4);
    // Case counts when asked: from the top only the lower-case ones.
    w.chkCase->setChecked(true);
    w.cmdTop->click();
    EXPECT_EQ(text.selLength(), 0);
    w.cmdFind->click();
    w.cmdFind->click();
    prompts().queueAnswer(mb::No);
    w.cmdFind->click();
    EXPECT_EQ(text.selStart(), 23);
    // No closes the window.
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(prompts().messages.size(), 2);
}

TEST_F(StringFindWindowTest, UpSearchesBackwardsFromTheSelection) {
  text.setSelStart(40);
  run([&](frmQuickStringFind &w) {
    w.cboFindString->setEditText(QStringLiteral("rain"));
    w.optUp->click();
    w.cmdFind->click();
    EXPECT_EQ(text.selStart(), 23);
    w.cmdFind->click();
    EXPECT_EQ(text.selStart(), 4);
  });
}

TEST_F(StringFindWindowTest, TheHistoryDirectionCaseAndPlaceStayForTheNextOpening) {
  text.setSelStart(40);
  run([&](frmQuickStringFind &w) {
    // Direction and case are taken at a find.
    w.optUp->setChecked(true);
    w.chkCase->setChecked(true);
    for (const char *s : {"rain", "north", "rain"}) {
      w.cboFindString->setEditText(QLatin1String(s));
      w.cmdFind->click();
    }
    w.optDown->setChecked(true);
    w.move(140, 90);
  });
  EXPECT_EQ(stringFindMemory().FindHistory, "rain\rnorth\r");
  EXPECT_NE(settings.number(337), 0);
  // A selection in the text becomes the string proposed.
  text.setSelStart(4);
  text.setSelLength(4);
  run([&](frmQuickStringFind &w) {
    EXPECT_EQ(w.cboFindString->count(), 2);
    EXPECT_EQ(w.cboFindString->itemText(1), "north");
    EXPECT_EQ(w.cboFindString->currentText(), "rain");
    EXPECT_TRUE(w.optUp->isChecked());
    EXPECT_TRUE(w.chkCase->isChecked());
  });
}

}  // namespace
}  // namespace vh::corpus
