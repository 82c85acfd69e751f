#include "common/core/text_helpers.h"

#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/system/ansi.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

TEST(TitleCaseTest, RunningText) {
  struct Case {
    QString text, before, out;
  };
  const QList<Case> cases = {
      {"the wind in the willows", "\n", "The Wind in the Willows"},
      {"the wind in the willows", "x", "the Wind in the Willows"},
      {"war-time; peace", " ", "War-Time; Peace"},
      {"out of", " ", "Out Of"},              // a small word at the end counts
      {"step by, step", "\t", "Step By, Step"},  // so does one before punctuation
      {"A tale OF old", " ", "A Tale OF Old"},   // nothing is lowered
      {"into the night", "", "into the Night"},
      {"", "\n", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(TitleCaseText(c.text, c.before), c.out) << c.text.toStdString();
}

TEST(TitleCaseTest, FileNames) {
  struct Case {
    QString text;
    int mode;
    QString out, callerAfter;
  };
  const QList<Case> cases = {
      {"  notes on the war  ", 1, "Notes_on_the_War", "notes on the war"},
      {"  notes on the war  ", 0, "notes_on_the_war", "notes on the war"},
      {"The AND the", 1, "The_AND_the", "The AND the"},  // exact comparison
      {"plan b", 1, "Plan_b", "plan b"},                 // one letter at the end stays
      {"old_files of mine", 1, "Old_Files_of_Mine", "old_files of mine"},
      {"a tale of two cities ", 1, "A_Tale_of_Two_Cities", "a tale of two cities"},
      {"over The top", 1, "Over_The_Top", "over The top"},
      {"new-york times", 1, "New-york_Times", "new-york times"},  // a hyphen parts nothing
      {"tales of\t", 1, "Tales_Of\t", "tales of\t"},          // a tab belongs to its word
      {"two  blanks", 0, "two__blanks", "two  blanks"},
      {"", 1, "", ""},
  };
  for (const Case &c : cases) {
    QString caller = c.text;
    EXPECT_EQ(UnderscoreAndTitleCase(caller, c.mode), c.out) << c.text.toStdString();
    EXPECT_EQ(caller, c.callerAfter);
  }
}

TEST(TitleCaseTest, LettersOfEveryScriptAndPlane) {
  // U+10428 and U+10400 are one Deseret letter, small and capital: two
  // units of a string each, as every letter beyond the basic plane.
  const QString smallDeseret = QString::fromUcs4(U"\U00010428"), capitalDeseret = QString::fromUcs4(U"\U00010400");
  const QString smile = QString::fromUcs4(U"\U0001F600");
  struct Case {
    QString text, before, out;
  };
  const QList<Case> cases = {
      {"\u00fcber \u00e4rger", "\n", "\u00dcber \u00c4rger"},
      {"\u0436\u0438\u0437\u043d\u044c \u0438 \u0441\u0443\u0434\u044c\u0431\u0430", " ",
       "\u0416\u0438\u0437\u043d\u044c \u0418 \u0421\u0443\u0434\u044c\u0431\u0430"},
      {"stra\u00dfe ist", " ", "Stra\u00dfe Ist"},  // \u00df has no one-letter capital: kept
      {smallDeseret + "a " + smallDeseret + "b", "\n", capitalDeseret + "a " + capitalDeseret + "b"},
      {smile + " x", " ", smile + " X"},
  };
  for (const Case &c : cases) EXPECT_EQ(TitleCaseText(c.text, c.before), c.out) << c.text.toStdString();

  struct NameCase {
    QString text;
    QString out;
  };
  const QList<NameCase> names = {
      {"\u00fcber die \u00e4ra", "\u00dcber_Die_\u00c4ra"},
      {smallDeseret + "x " + smallDeseret + "y", capitalDeseret + "x_" + capitalDeseret + "y"},
      {smile + " of " + smile, smile + "_of_" + smile},
  };
  for (const NameCase &c : names) {
    QString caller = c.text;
    EXPECT_EQ(UnderscoreAndTitleCase(caller, 1), c.out) << c.text.toStdString();
  }
  // The rename window's form of it parts words at blanks only.
  EXPECT_EQ(UnderscoreAndCapsName(" " + smallDeseret + "x " + smallDeseret + "y "), capitalDeseret + "x_" + capitalDeseret + "y");
  EXPECT_EQ(UnderscoreAndCapsName("\u00fcber die \u00e4ra"), "\u00dcber_Die_\u00c4ra");
}

TEST(FileNameCheckTest, FirstForbiddenCharacterInListOrder) {
  struct Case {
    QString name;
    QChar reported;  // null: accepted
  };
  const QList<Case> cases = {{"a:b?.txt", '?'}, {"x|y<z", '<'}, {"a/b\\c", '\\'}, {"q\"uote", '"'},
                             {"plain name.txt", QChar()}, {"", QChar()}};
  for (const Case &c : cases) {
    test::PromptRecorder::current().clear();
    EXPECT_EQ(CheckFileNameCharacters(c.name), c.reported.isNull()) << c.name.toStdString();
    const auto &shown = test::PromptRecorder::current().messages;
    if (c.reported.isNull()) {
      EXPECT_TRUE(shown.isEmpty());
    } else {
      ASSERT_EQ(shown.size(), 1);
      EXPECT_EQ(shown[0].text, QString("File name contains this forbidden character:    ") + c.reported +
                                   "\t\r\n\r\nPending operation will not be executed.");
      EXPECT_EQ(shown[0].icon, mb::Critical);
    }
  }
}

TEST(WordScanTest, ControlCharactersAndWordEnds) {
  EXPECT_EQ(RemoveControlCharacters(QString("a\tb\r\nc\x01 d")), "abc d");
  struct Case {
    int start;
    QString text;
    int end;
  };
  const QList<Case> cases = {
      {5, "say hello now", 9},
      {1, "say hello now", 3},
      {11, "say hello now", 13},          // runs to the end
      {1, " lead", 5},                    // separator at position 1
      {1, QString("quote\u201Dafter"), 5},  // curly closing quote
      {1, "it's", 2},
      {1, QString("a\x0B" "b"), 1},
  };
  for (const Case &c : cases) EXPECT_EQ(FindWordEnd(c.start, c.text), c.end) << c.text.toStdString();
}

TEST(WordScanTest, CountsWordsInAnsiBytes) {
  struct Case {
    QByteArray bytes;
    int limit, words;
  };
  const QList<Case> cases = {
      {"to be or not", 2, 1},
      {"to be or not", 0, 4},
      {"ab c", 0, 2},
      {" \t\r\n\f ", 0, 0},
      {"", 0, 0},
      {"one\x0Btwo", 0, 1},                     // VT is no separator
      {toAnsi(QString("caf\u00E9 na\u00EFve")), 4, 1},  // bytes, not characters
      {"last", 0, 1},
  };
  for (const Case &c : cases) EXPECT_EQ(countWords(c.bytes, c.limit), c.words) << c.bytes.toStdString();

  Host::current().setValue("WordCounter", -1);
  EXPECT_EQ(CountWordsInBuffer("to be or not"), 4);  // an unbound limit counts every word
  EXPECT_EQ(Host::current().value("WordCounter").toInt(), 4);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

QString converted(const QString &text, int from, int to, QuoteConversion kind) {
  QString out = text;
  for (const QuoteReplacement &r : quoteReplacements(text, from, to, kind)) out[r.offset] = r.to;
  return out;
}

TEST(QuoteConversion, EachKindInItsRange) {
  EXPECT_EQ(converted(QStringLiteral("\"a\" (it's) 'b'"), 0, 14, QuoteConversion::PlainToSmart),
            QStringLiteral("\u201Ca\u201D (it\u2019s) \u2018b\u2019"));
  // Nothing before the caret, nothing past the selection.
  EXPECT_EQ(converted(QStringLiteral("\"a\" \"b\""), 4, 7, QuoteConversion::PlainToSmart),
            QStringLiteral("\"a\" \u201Cb\u201D"));
  EXPECT_EQ(converted(QStringLiteral("\u2018a\u2019 \u201Cb\u201D"), 0, 7, QuoteConversion::SmartToPlain),
            QStringLiteral("'a' \"b\""));
  EXPECT_EQ(quoteReplacements(QStringLiteral("\u2018a\u2019 \u201Cb\u201D"), 0, 7, QuoteConversion::SmartToPlain).size(), 4);
  EXPECT_EQ(converted(QStringLiteral("\u2018a\u2019"), 0, 3, QuoteConversion::SingleToDouble), QStringLiteral("\u201Ca\u201D"));
  EXPECT_EQ(converted(QStringLiteral("\u201Ca\u201D"), 0, 3, QuoteConversion::DoubleToSingle), QStringLiteral("\u2018a\u2019"));
  EXPECT_TRUE(quoteReplacements(QStringLiteral("abc"), 5, 2, QuoteConversion::PlainToSmart).isEmpty());
}

// Without a language set the order is English: an accented letter stands
// with its plain one, case is left aside, and texts equal but for case keep
// the order they came in, either way round.
TEST(ListTextOrder, LanguageOrderWithoutCaseAndEqualTextsKeepTheirPlaces) {
  const QLocale before = QLocale();
  QLocale::setDefault(QLocale::c());
  const QStringList texts = {QStringLiteral("Zebra"), QStringLiteral("\u00c4pfel"), QStringLiteral("apfel"),
                             QStringLiteral("Apfel"), QStringLiteral("banane")};
  const auto at = [&texts](qsizetype i) { return texts[i]; };
  EXPECT_EQ(listTextOrder(texts.size(), at, false), (std::vector<qsizetype>{2, 3, 1, 4, 0}));
  EXPECT_EQ(listTextOrder(texts.size(), at, true), (std::vector<qsizetype>{0, 4, 1, 2, 3}));
  EXPECT_TRUE(listTextOrder(0, at, false).empty());
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace vh
