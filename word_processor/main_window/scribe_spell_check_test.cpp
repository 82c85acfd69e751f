// The spell check from the Misc menu: the parameters window, the check
// window following each unknown word in the text, and its summary.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/spell_check_window.h"

namespace vh::scribe {
namespace {

class ScribeSpellCheckTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmStartSpellCheck::setRunner({});
    frmSpellCheck::setRunner({});
    frmSpellCheckStats::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeSpellCheckTest, UnknownWordsAreShownInTheTextAndReplaced) {
  start(writeFile(QStringLiteral("a.txt"), "We recieve teh letters and teh parcels."));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &w) {
    EXPECT_TRUE(w.optEntireText->isChecked());
    w.optAmerican->setChecked(true);
    w.cmdStart->click();
  });
  QStringList shown;
  frmSpellCheck::setRunner([&](frmSpellCheck &w) {
    shown << w.lblWord->text();
    EXPECT_EQ(t->selText(), QStringLiteral("recieve"));
    EXPECT_GT(w.lstSuggestions->count(), 0);
    w.txtReplacement->setText(QStringLiteral("receive"));
    w.cmdReplace->click();
    shown << w.lblWord->text();
    // The word is found where the replacement has moved it.
    EXPECT_EQ(t->selStart(), 11);
    EXPECT_EQ(t->selText(), QStringLiteral("teh"));
    w.cmdIgnoreAll->click();
  });
  QStringList statistics;
  QString title;
  bool canCopy = false;
  frmSpellCheckStats::setRunner([&](frmSpellCheckStats &w) {
    title = w.windowTitle();
    canCopy = w.cmdClip != nullptr;
    for (QLabel *l : {w.lblCaption, w.lblCharacters, w.lblWords, w.lblMisspellings, w.lblReplacements})
      statistics << l->text();
    w.cmdOK->click();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSpellChecker")));
  EXPECT_EQ(shown, QStringList({QStringLiteral("recieve"), QStringLiteral("teh")}));
  EXPECT_EQ(t->text(), QStringLiteral("We receive teh letters and teh parcels."));
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  EXPECT_EQ(G().settings.number(519), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The statistics window the other editors show too: the caption's file
  // name and the check's numbers beside their labels.
  EXPECT_EQ(title, QStringLiteral("Statistics on spell checking"));
  EXPECT_TRUE(canCopy) << "\"&Copy to clipboard\"";
  ASSERT_EQ(statistics.size(), 5);
  EXPECT_EQ(statistics[0], QStringLiteral("a.txt"));
  EXPECT_EQ(statistics[1], QStringLiteral("39"));
  EXPECT_EQ(statistics[2], QStringLiteral("7"));
  EXPECT_EQ(statistics[3], QStringLiteral("2"));
  EXPECT_EQ(statistics[4], QStringLiteral("1"));
  // Only the selection, with the British dictionary: "colour" is right.
  t->setText(QStringLiteral("the colour of zzkq"));
  t->setSelStart(0);
  t->setSelLength(10);
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &w) {
    EXPECT_TRUE(w.optOnlySelection->isChecked());
    w.optBritish->setChecked(true);
    w.cmdStart->click();
  });
  int checks = 0;
  frmSpellCheck::setRunner([&checks](frmSpellCheck &) { ++checks; });
  statistics.clear();
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSpellChecker")));
  EXPECT_EQ(checks, 0);  // nothing unknown in "the colour"
  ASSERT_EQ(statistics.size(), 5);
  EXPECT_EQ(statistics[1], QStringLiteral("10"));
  EXPECT_EQ(statistics[3], QStringLiteral("0")) << "a count of 0 shows as 0";
  // A cancelled parameters window checks nothing.
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &w) { w.cmdCancel->click(); });
  statistics.clear();
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSpellChecker")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(statistics.isEmpty());
}

TEST_F(ScribeSpellCheckTest, FromTheCursorAfterCharactersBeyondTheBasicPlaneChecksTheRestToItsLastWord) {
  start(writeFile(QStringLiteral("a.txt"), "\xF0\x9F\x98\x80\xF0\x9F\x98\x80 zzkq the \xF0\x9F\x93\x96 qqzv"));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(3);  // after the two emoji and the blank
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &w) {
    w.chkStartFromCursor->setChecked(true);
    w.cmdStart->click();
  });
  QStringList shown;
  frmSpellCheck::setRunner([&](frmSpellCheck &w) {
    shown << t->selText();
    w.cmdIgnore->click();
    shown << t->selText();
    w.cmdIgnore->click();
  });
  QString characters;
  frmSpellCheckStats::setRunner([&](frmSpellCheckStats &w) {
    characters = w.lblCharacters->text();
    w.cmdOK->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSpellChecker")));
  EXPECT_EQ(shown, QStringList({QStringLiteral("zzkq"), QStringLiteral("qqzv")}));
  // From the caret: " zzkq the ", the book and " qqzv", no half of an emoji.
  EXPECT_EQ(characters, QStringLiteral("15"));
}

// The stored dictionary is British only when it is 0; whatever else a
// settings file holds there chooses American English.
TEST_F(ScribeSpellCheckTest, ADictionaryValueOtherThanZeroPresetsAmericanEnglish) {
  start(writeFile(QStringLiteral("a.txt"), "Some text."));
  const struct {
    int stored;
    bool american;
  } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
  for (const auto &c : cases) {
    G().settings.set(519, c.stored);
    bool american = !c.american;
    frmStartSpellCheck::setRunner([&american](frmStartSpellCheck &w) {
      american = w.optAmerican->isChecked();
      w.cmdCancel->click();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSpellChecker")));
    EXPECT_EQ(american, c.american) << c.stored;
  }
}

}  // namespace
}  // namespace vh::scribe
