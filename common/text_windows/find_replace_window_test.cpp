#include "common/text_windows/find_replace_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {

class FindReplaceWindowTest : public test::HostedTest<> {
 protected:
  void SetUp() override {
    HostedTest<>::SetUp();
    findReplaceState() = FindReplaceState{};
    findDialogState() = FindDialogState{};
  }
  void TearDown() override {
    frmFindReplace::setRunner({});
    findReplaceState() = FindReplaceState{};
    findDialogState() = FindDialogState{};
    HostedTest<>::TearDown();
  }
  static void caret(QPlainTextEdit &box, int at) {
    QTextCursor c = box.textCursor();
    c.setPosition(at);
    box.setTextCursor(c);
  }
  QString lastMessage() const { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }
};

TEST_F(FindReplaceWindowTest, FindTakesAFindAtTheCaretAndNextGoesOn) {
  QPlainTextEdit box;
  box.setPlainText(QStringLiteral("cat Cat cat"));
  frmFindReplace d(&box);
  d.Text1->setText(QStringLiteral("cat"));
  d.cmdFindButton->click();
  EXPECT_EQ(d.position(), 0) << "a find at the first character is a find";
  EXPECT_TRUE(d.cmdReplaceButton->isEnabled());
  d.cmdFindNextButton->click();
  EXPECT_EQ(d.position(), 8) << "case sensitive by default";
  d.cmdFindNextButton->click();
  EXPECT_EQ(d.position(), -1);
  EXPECT_EQ(lastMessage(), QStringLiteral("No (further) find for string: \r\n\r\n\"cat\""));
  d.cmdTextTop->click();
  d.Check1->setChecked(false);
  d.cmdFindNextButton->click();
  EXPECT_EQ(d.position(), 0) << "after Top of text the find at 0 is not passed over";
  d.cmdFindNextButton->click();
  EXPECT_EQ(d.position(), 4) << "case ignored";
}

TEST_F(FindReplaceWindowTest, NextFindAfterNoFurtherFindStartsAtTheTop) {
  QPlainTextEdit box;
  box.setPlainText(QString::fromUtf8("Äpfel 😀 äpfel 😀"));
  frmFindReplace d(&box);
  d.Text1->setText(QString::fromUtf8("😀"));
  caret(box, 7);
  d.cmdFindNextButton->click();
  EXPECT_EQ(d.position(), 15);
  d.cmdFindNextButton->click();
  EXPECT_EQ(d.position(), -1);
  EXPECT_EQ(prompts().messages.size(), 1);
  d.cmdFindNextButton->click();
  EXPECT_EQ(d.position(), 6) << "the search goes round to the first find";
  EXPECT_EQ(box.textCursor().selectedText(), QString::fromUtf8("😀"));
  EXPECT_EQ(prompts().messages.size(), 1);
  // Umlauts by their case rule.
  d.Text1->setText(QString::fromUtf8("äpfel"));
  d.cmdTextTop->click();
  d.cmdFindNextButton->click();
  EXPECT_EQ(d.position(), 9);
  d.Check1->setChecked(false);
  d.cmdTextTop->click();
  d.cmdFindNextButton->click();
  EXPECT_EQ(d.position(), 0);
}

TEST_F(FindReplaceWindowTest, WholeWordOnlySkipsPartsOfWords) {
  QPlainTextEdit box;
  box.setPlainText(QStringLiteral("scatter cat"));
  frmFindReplace d(&box);
  d.Text1->setText(QStringLiteral("cat"));
  d.Check2->setChecked(true);
  d.cmdFindButton->click();
  EXPECT_EQ(d.position(), 8);
}

// A whole word standing right behind a hit that is no word of its own is
// still found, also where the string ends in a mark; a cell of a table is
// searched as any paragraph.
TEST(FindReplaceWholeWords, EveryWholeWordIsReplacedAndPartsOfWordsAreNot) {
  const struct {
    const char *text, *find, *with, *expected;
    int count;
  } cases[] = {
      {"ba.a. x", "a.", "Z", "ba.Z x", 1},
      {"xab ab", "ab", "Q", "xab Q", 1},
      {"Ärger ärger Ärgernis", "ärger", "Wut", "Wut Wut Ärgernis", 2},
      {"кот котик кот", "кот", "пёс", "пёс котик пёс", 2},
      {"cat at the end: cat", "cat", "dog", "dog at the end: dog", 2},
  };
  for (const auto &c : cases) {
    QTextDocument d;
    d.setPlainText(QString::fromUtf8(c.text));
    EXPECT_EQ(replaceAllInDocument(d, QString::fromUtf8(c.find), QString::fromUtf8(c.with), false, true), c.count)
        << c.text;
    EXPECT_EQ(d.toPlainText(), QString::fromUtf8(c.expected)) << c.text;
  }
  QTextDocument d;
  QTextCursor at(&d);
  at.insertText(QStringLiteral("ab "));
  at.insertTable(1, 2);
  at.insertText(QStringLiteral("xab ab"));
  EXPECT_EQ(replaceAllInDocument(d, QStringLiteral("ab"), QStringLiteral("Q"), true, true), 2);
  EXPECT_TRUE(d.toPlainText().contains(QStringLiteral("xab Q"))) << qPrintable(d.toPlainText());
}

TEST_F(FindReplaceWindowTest, ReplaceAllAsksCountsAndNeverReplacesItsOwnReplacement) {
  struct Case {
    const char *what, *text, *find, *with, *after;
    int count;
  };
  const Case cases[] = {
      {"the first occurrence at 0 counts", "aXa", "a", "b", "bXb", 2},
      {"a replacement holding the find text", "a a", "a", "aa", "aa aa", 2},
      {"finds side by side", "aaa", "a", "b", "bbb", 3},
      {"a replacement that empties", "x-y-z", "-", "", "xyz", 2},
  };
  for (const Case &c : cases) {
    QPlainTextEdit box;
    box.setPlainText(QString::fromUtf8(c.text));
    frmFindReplace d(&box);
    d.Text1->setText(QString::fromUtf8(c.find));
    d.Text2->setText(QString::fromUtf8(c.with));
    EXPECT_FALSE(d.cmdReplaceAllButton->isEnabled()) << "enabled by a find";
    d.cmdFindButton->click();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    d.cmdReplaceAllButton->click();
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8(c.after)) << c.what;
    ASSERT_EQ(prompts().messages.size(), 2) << c.what;
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Replace all:  \"%1\"\r\n\r\nWith this:  \"%2\"")
                                              .arg(QString::fromUtf8(c.find), QString::fromUtf8(c.with)));
    EXPECT_EQ(prompts().messages[1].text, QString::number(c.count) + " replacements made.") << c.what;
    EXPECT_TRUE(d.replaced);
    box.undo();
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8(c.text)) << c.what << ": one undo step";
  }
}

TEST_F(FindReplaceWindowTest, NoOrCancelAndAnEmptyFindChangeNothing) {
  QPlainTextEdit box;
  box.setPlainText(QStringLiteral("aaa"));
  frmFindReplace d(&box);
  d.Text1->setText(QStringLiteral("a"));
  d.Text2->setText(QStringLiteral("b"));
  d.cmdFindButton->click();
  for (int answer : {mb::No, mb::Cancel}) {
    prompts().queueAnswer(answer);
    d.cmdReplaceAllButton->click();
  }
  EXPECT_EQ(box.toPlainText(), QStringLiteral("aaa"));
  d.Text1->clear();
  prompts().clear();
  for (QPushButton *b : {d.cmdFindButton, d.cmdFindNextButton, d.cmdReplaceButton, d.cmdReplaceAllButton}) b->click();
  EXPECT_EQ(prompts().messages.size(), 4);
  EXPECT_EQ(lastMessage(), QStringLiteral("There is no string to find."));
  EXPECT_EQ(box.toPlainText(), QStringLiteral("aaa"));
  EXPECT_FALSE(d.replaced);
}

TEST_F(FindReplaceWindowTest, ReplaceReplacesTheFindAndLooksForTheNext) {
  QTextEdit box;
  box.setPlainText(QStringLiteral("one two one"));
  frmFindReplace d(&box);
  d.Text1->setText(QStringLiteral("one"));
  d.Text2->setText(QStringLiteral("1"));
  d.cmdFindButton->click();
  QTextCursor away = box.textCursor();
  away.setPosition(2);
  box.setTextCursor(away);
  d.cmdReplaceButton->click();  // the selection is no find any more: finds first
  EXPECT_EQ(box.toPlainText(), QStringLiteral("one two 1"));
  d.cmdTextTop->click();
  d.cmdFindButton->click();
  d.cmdReplaceButton->click();
  EXPECT_EQ(box.toPlainText(), QStringLiteral("1 two 1"));
  EXPECT_EQ(lastMessage(), QStringLiteral("No (further) find for string: \r\n\r\n\"one\""));
}

TEST_F(FindReplaceWindowTest, SwitchTwiceRestoresAndTheChoicesOutliveTheDialog) {
  QPlainTextEdit box;
  box.setPlainText(QStringLiteral("x"));
  {
    frmFindReplace d(&box);
    d.Text1->setText(QStringLiteral("find"));
    d.Text2->setText(QStringLiteral("put"));
    d.cmdSwitch->click();
    EXPECT_EQ(d.Text1->text(), QStringLiteral("put"));
    d.cmdSwitch->click();
    EXPECT_EQ(d.Text1->text(), QStringLiteral("find"));
    EXPECT_EQ(d.Text2->text(), QStringLiteral("put"));
    d.Check1->setChecked(false);
    d.Check2->setChecked(true);
    d.cmdCancel->click();
  }
  EXPECT_TRUE(findDialogState().ignoreCase) << "unticked: the shared rule ignores case";
  EXPECT_EQ(findReplaceState().LastFindText, QStringLiteral("find"));
  bool seen = false;
  frmFindReplace::setRunner([&](frmFindReplace &d) {
    seen = true;
    EXPECT_FALSE(d.Check1->isChecked());
    EXPECT_TRUE(d.Check2->isChecked());
    EXPECT_EQ(d.Text2->text(), QStringLiteral("put"));
    EXPECT_EQ(d.Text1->text(), QStringLiteral("caller's")) << "the find text is the caller's";
  });
  EXPECT_FALSE(frmFindReplace::showModal(&box, QStringLiteral("caller's")));
  EXPECT_TRUE(seen);
}

TEST_F(FindReplaceWindowTest, ReplaceGoesOnBehindItsReplacementNeverInsideIt) {
  // Each replacement holds the find text: from one character after the
  // find, the next find would be the text just put in.
  const struct {
    const char *text, *find, *with, *after, *selected;
  } cases[] = {
      {"aa aa", "aa", "aaa", "aaa aa", "aa"},
      {"ab ab", "ab", "xabx", "xabx ab", "ab"},
      {"one one", "one", "none", "none one", "one"},
  };
  for (const auto &c : cases) {
    QPlainTextEdit box;
    box.setPlainText(QString::fromUtf8(c.text));
    frmFindReplace d(&box);
    d.Text1->setText(QString::fromUtf8(c.find));
    d.Text2->setText(QString::fromUtf8(c.with));
    d.cmdFindButton->click();
    d.cmdReplaceButton->click();
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8(c.after)) << c.text;
    const int behind = int(QString::fromUtf8(c.with).size());
    EXPECT_GE(box.textCursor().selectionStart(), behind) << c.text << ": the next find lies behind the replacement";
    EXPECT_EQ(box.textCursor().selectedText(), QString::fromUtf8(c.selected)) << c.text;
    d.cmdReplaceButton->click();
    EXPECT_EQ(box.toPlainText().count(QString::fromUtf8(c.with)), 2) << c.text;
    EXPECT_EQ(lastMessage(), QStringLiteral("No (further) find for string: \r\n\r\n\"") + QString::fromUtf8(c.find) +
                                 QLatin1Char('"'));
  }
}

TEST_F(FindReplaceWindowTest, TheCaseValueHasOneMeaningForBothDialogs) {
  QPlainTextEdit box;
  box.setPlainText(QStringLiteral("Word word"));
  for (const bool ticked : {true, false}) {
    {
      frmFindReplace d(&box);
      d.Check1->setChecked(ticked);
      d.cmdCancel->click();
    }
    {
      frmFindString f(findTargetOf(&box));
      EXPECT_EQ(f.chkCase->isChecked(), ticked) << "the find dialog reads the replace dialog's case rule alike";
      f.chkCase->setChecked(!ticked);
    }
    frmFindReplace again(&box);
    EXPECT_EQ(again.Check1->isChecked(), !ticked) << "and the other way round";
  }
}

TEST_F(FindReplaceWindowTest, AHugeFindStringIsJustNotFound) {
  QPlainTextEdit box;
  box.setPlainText(QStringLiteral("short text"));
  frmFindReplace d(&box);
  d.Text1->setMaxLength(1 << 22);
  d.Text1->setText(QString(1 << 20, QLatin1Char('x')));
  d.cmdFindButton->click();
  EXPECT_EQ(d.position(), -1);
  EXPECT_EQ(box.toPlainText(), QStringLiteral("short text"));
}

TEST_F(FindReplaceWindowTest, AFindTextLongerThanALineEditsDefaultIsTakenWhole) {
  const QString head(40000, QLatin1Char('a'));
  QPlainTextEdit box;
  box.setPlainText(head + QStringLiteral(" and ") + head + QLatin1Char('b'));
  frmFindReplace d(&box);
  d.Text1->setText(head + QLatin1Char('b'));
  EXPECT_EQ(d.Text1->text().size(), head.size() + 1);
  d.cmdFindButton->click();
  EXPECT_EQ(d.position(), head.size() + 5) << "not the first run of a's";
}

TEST_F(FindReplaceWindowTest, AReadOnlyBoxIsSearchedAndTheReplaceCommandsSayItIsNotChanged) {
  QPlainTextEdit box;
  box.setPlainText(QStringLiteral("one two one"));
  box.setReadOnly(true);
  frmFindReplace d(&box);
  d.Text1->setText(QStringLiteral("one"));
  d.Text2->setText(QStringLiteral("1"));
  d.cmdFindButton->click();
  EXPECT_EQ(d.position(), 0);
  for (QPushButton *b : {d.cmdReplaceButton, d.cmdReplaceAllButton}) {
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    b->click();
    ASSERT_EQ(prompts().messages.size(), 1) << b->text().toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("cannot be changed"))) << b->text().toStdString();
  }
  EXPECT_EQ(box.toPlainText(), QStringLiteral("one two one"));
  EXPECT_FALSE(d.replaced);
}

}  // namespace
}  // namespace vh
