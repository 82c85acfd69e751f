// "Use &smart quotes when typing" (line 49) in the text panes of the word
// processor's tool windows: the storage area and the other shared panes
// follow it; the topical note types curly quotes whether it is on or not.

#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>

#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/smart_quotes.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeSmartQuotesTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmTopicalList::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeSmartQuotesTest, TheTopicalNoteTypesCurlyQuotesWhateverTheTypingSetting) {
  start(writeFile(QStringLiteral("d.txt"), "document"));
  QStringList typed;
  frmTopicalList::setRunner([&typed](frmTopicalList &w) {
    w.show();
    w.activateWindow();
    QTextEdit *note = w.rtfTextNote->editor();
    note->setFocus();
    w.rtfTextNote->setText(QString());
    QTest::keyClicks(note, QStringLiteral("\"it's\""));
    typed << w.rtfTextNote->text();
    w.rtfTextNote->setDataChanged(false);
  });
  G().settings.set(line::SmartQuotes, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_TopicalList")));
  G().settings.set(line::SmartQuotes, 1);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_TopicalList")));
  ASSERT_EQ(typed.size(), 2);
  EXPECT_EQ(typed[0], QStringLiteral("\u201Cit\u2019s\u201D"));
  EXPECT_EQ(typed[1], QStringLiteral("\u201Cit\u2019s\u201D"));
}

TEST_F(ScribeSmartQuotesTest, TheSharedRoutineOpensAfterBlanksAndBracketsAndClosesAfterLetters) {
  start();
  TextControl box;
  G().settings.set(line::SmartQuotes, 1);
  struct Case {
    QString before;
    int typed;
    QString after;
  } cases[] = {
      {"", '"', "\u201C"},          {"a (", '"', "a (\u201C"},  {"[", '\'', "[\u2018"},
      {"word", '"', "word\u201D"},  {"it", '\'', "it\u2019"},   {"\u2018", '"', "\u2018\u201C"},
      {"\u201C", '\'', "\u201C\u2018"}, {"'", '"', "'\u201C"},  {"line\r\n", '"', "line\r\n\u201C"},
      {"3.", '"', "3.\u201D"},
      // A character outside the BMP before the caret counts once in the
      // caret's place: the blank after it still opens, a letter closes.
      {QString::fromUcs4(U"\U0001F600 "), '"', QString::fromUcs4(U"\U0001F600 \u201C")},
      {QString::fromUcs4(U"\U0001F600 x("), '\'', QString::fromUcs4(U"\U0001F600 x(\u2018")},
      {QString::fromUcs4(U"(\U0001F600x"), '"', QString::fromUcs4(U"(\U0001F600x\u201D")},
  };
  for (const Case &c : cases) {
    box.setText(c.before);
    box.setSelStart(box.textLength());
    int code = c.typed;
    SmartQuotesKeyPress(&box, code, true);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(box.text(), c.after) << c.before.toStdString();
  }
  // Off: the quote goes on as typed; Tab over a selection is still dropped.
  G().settings.set(line::SmartQuotes, 0);
  box.setText(QStringLiteral("ab"));
  int quote = '"';
  SmartQuotesKeyPress(&box, quote, true);
  EXPECT_EQ(quote, '"');
  box.setSelStart(0);
  box.setSelLength(1);
  int tab = '\t';
  SmartQuotesKeyPress(&box, tab, true);
  EXPECT_EQ(tab, 0);
  box.setSelLength(0);
  tab = '\t';
  SmartQuotesKeyPress(&box, tab, true);
  EXPECT_EQ(tab, '\t');
}

}  // namespace
}  // namespace vh::scribe
