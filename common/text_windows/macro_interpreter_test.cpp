// The macro language on a text box of its own: parsing, loops, finds and
// replacements, caret moves and the messages of a run.

#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <functional>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/macro_interpreter.h"

namespace vh {
namespace {

using vh::test::PromptRecorder;

class MacroTest : public ::testing::Test {
 protected:
  TextControl box;
  QStringList log;
  int altered = 0;
  QStringList newTexts;
  // The word processor's ways where the two programs differ.
  bool scribe = false;
  std::function<bool()> stop = [] { return false; };
  MacroEnd run(const QString &macro, const QString &text) {
    box.setText(text);
    box.setSelStart(0);
    return runOnTheText(macro);
  }
  // On the text as it stands.
  MacroEnd runOnTheText(const QString &macro) {
    MacroHooks h;
    h.activeText = [this] { return &box; };
    h.activeCaption = [] { return QStringLiteral("start.txt"); };
    h.log = [this](const QString &l) { log << l; };
    h.markAltered = [this] { ++altered; };
    h.newText = [this](const QString &t) { newTexts << t; };
    h.stopRequested = [this] { return stop(); };
    h.wideCounts = h.paragraphCommands = scribe;
    return MacroInterpreter(h).run(parseMacroLines(macro, false, scribe));
  }
  QString text() const { return box.text(); }
};

TEST(MacroParseTest, Lines) {
  EXPECT_EQ(parseMacroLines(QStringLiteral("{Type}\r\n; note\r\n  ;not a note\r\n\r\n\t\"a^pb\"\r\n   \r\n{Find} x\r\nlast"),
                            false),
            QStringList({"{Type}", ";not a note", "a\r\nb", "", "{Find}", "last"}));
  // The word processor reads only the lines a line end closes.
  EXPECT_EQ(parseMacroLines(QStringLiteral("{Type}\r\nx\r\nlast"), false, true), QStringList({"{Type}", "x"}));
  EXPECT_EQ(parseMacroLines(QStringLiteral("{Type}\r\nx\r\n"), false, true), QStringList({"{Type}", "x"}));
  EXPECT_EQ(parseMacroLines(QStringLiteral("{Type}"), false, true), QStringList());
  // Text on both sides of a brace: up to and including it.
  EXPECT_EQ(parseMacroLines(QStringLiteral("ab}cd"), false), QStringList({"ab}"}));
  EXPECT_EQ(decodeQuotedLine(QStringLiteral("\"\""), false), QString());
  EXPECT_EQ(decodeQuotedLine(QStringLiteral("\"x^T^Ly^c\""), false), QStringLiteral("x\t\ny\r"));
  EXPECT_EQ(decodeQuotedLine(QStringLiteral("\"say \"hi\"\""), true), QString::fromUtf16(u"say \u201Chi\u201D"));
  EXPECT_EQ(expandMacroCounter(QStringLiteral("n^N ^n"), 12), QStringLiteral("n12 ^n"));
  EXPECT_EQ(macroLeadingNumber(QStringLiteral("5 words")), 5);
  EXPECT_EQ(macroLeadingNumber(QStringLiteral("words")), 0);
  EXPECT_EQ(macroLeadingNumber(QStringLiteral("2.6")), 3);
  EXPECT_EQ(macroLeadingNumber(QStringLiteral("99999999999999999999999")), 1e23);
}

TEST_F(MacroTest, LastLineWithoutLineEndRuns) {
  EXPECT_EQ(run(QStringLiteral("{Type}\r\nhello"), QStringLiteral("x")), MacroEnd::Completed);
  EXPECT_TRUE(text().startsWith(QStringLiteral("hellox")));
  EXPECT_GT(altered, 0);
}

TEST_F(MacroTest, RepeatTimesNumbersTheRounds) {
  run(QStringLiteral("{RepeatTimes}\r\n3\r\n{RepeatStart}\r\n{Type}\r\n\"<^n>^p\"\r\n{RepeatEnd}\r\n"), QString());
  EXPECT_TRUE(text().startsWith(QStringLiteral("<1>\r\n<2>\r\n<3>\r\n")));
  run(QStringLiteral("{RepeatTimes}\r\n0\r\n{RepeatStart}\r\n{Type}\r\nz\r\n{RepeatEnd}\r\n"), QStringLiteral("a"));
  EXPECT_FALSE(text().contains(QLatin1Char('z')));
  // A count past 16 bits counts 1.
  run(QStringLiteral("{RepeatTimes}\r\n70000\r\n{RepeatStart}\r\n{Type}\r\nz\r\n{RepeatEnd}\r\n"), QStringLiteral("a"));
  EXPECT_EQ(text().count(QLatin1Char('z')), 1);
}

TEST_F(MacroTest, LoopWithFindAndReplaceEndsWhenNothingIsLeft) {
  run(QStringLiteral("{BeginLoop}\r\n{Find}\r\ncat\r\n{ReplaceWith}\r\ndog\r\n{EndLoop}\r\n"),
      QStringLiteral("Cat, cat and CAT."));
  EXPECT_TRUE(text().startsWith(QStringLiteral("dog, dog and dog.")));
  EXPECT_EQ(log.mid(log.size() - 2),
            QStringList({"// no more finds for:  \"cat\";  finds: 3", "{EndLoop}"}));
}

TEST_F(MacroTest, ReplaceAllAndAnEmptySearchString) {
  run(QStringLiteral("{FindAll}\r\nab\r\n{ReplaceWith}\r\nabab\r\n"), QStringLiteral("ab ab x ab"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("abab abab x abab")));
  EXPECT_TRUE(log.contains(QStringLiteral("// no more finds for:  \"ab\";  replacements: 3")));
  // An empty string finds nothing, so nothing is inserted between characters.
  log.clear();
  run(QStringLiteral("{FindAll}\r\n\"\"\r\n{ReplaceWith}\r\n-\r\n"), QStringLiteral("abc"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("-abc")));
  EXPECT_TRUE(log.contains(QStringLiteral("// no more finds for:  \"\";  finds: 0")));
}

TEST_F(MacroTest, FindThatFailsInsertsTheReplacementAtTheCaret) {
  run(QStringLiteral("{MoveRight}\r\n2\r\n{Find}\r\nzz\r\n{ReplaceWith}\r\n!\r\n"), QStringLiteral("abcd"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("ab!cd")));
}

TEST_F(MacroTest, FindBlockSelectsFromStartToEnd) {
  run(QStringLiteral("{FindBlock}\r\n<\r\n>\r\n{Delete}\r\n"), QStringLiteral("a <b c> d"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("a  d")));
}

TEST_F(MacroTest, CaretMoves) {
  run(QStringLiteral("{MoveRight}\r\n3\r\n{MoveLeft}\r\n1\r\n"), QStringLiteral("abcdef"));
  EXPECT_EQ(box.selStart(), 2);
  run(QStringLiteral("{MoveRight}\r\n999999999999\r\n"), QStringLiteral("abc"));
  EXPECT_EQ(box.selStart(), box.textLength());
  run(QStringLiteral("{MoveHome}\r\n"), QStringLiteral("one\r\ntwo\r\nthree"));
  EXPECT_EQ(box.selStart(), 5);
  run(QStringLiteral("{GotoLine}\r\n3\r\n{Type}\r\n>\r\n"), QStringLiteral("one\r\ntwo\r\nthree"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("one\r\ntwo\r\n>three")));
  run(QStringLiteral("{SelectStart}\r\n-5\r\n{SelectLength}\r\n99\r\n{FontUppercase}\r\n"), QStringLiteral("abc"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("ABC")));
}

TEST_F(MacroTest, FontSwitches) {
  run(QStringLiteral("{SelectAll}\r\n{FontBold}\r\noN\r\n{FontStrikthru}\r\nOn\r\n"), QStringLiteral("abc"));
  EXPECT_EQ(box.fontBold(), 1);
  EXPECT_EQ(box.fontStrikethru(), 1);
  run(QStringLiteral("{SelectAll}\r\n{FontBold}\r\nmaybe\r\n"), QStringLiteral("abc"));
  EXPECT_EQ(box.fontBold(), 0);
}

TEST_F(MacroTest, InlineArgumentIsLoggedTwiceAndNotRunAlone) {
  run(QStringLiteral("{Indent}\r\n2\r\n{Type}\r\nx\r\n"), QStringLiteral("a"));
  EXPECT_EQ(box.indentL(), 1440);
  EXPECT_EQ(log.mid(0, 3), QStringList({"{Indent}", "2", "2"}));
}

TEST_F(MacroTest, UnrecognisedCommandEndsTheRun) {
  PromptRecorder::current().clear();
  EXPECT_EQ(run(QStringLiteral("{Type}\r\na\r\n{Fly}\r\n{Type}\r\nb\r\n"), QString()), MacroEnd::Unrecognised);
  EXPECT_TRUE(text().startsWith(QStringLiteral("a")));
  EXPECT_FALSE(text().contains(QLatin1Char('b')));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text,
            QStringLiteral("Not a recognised macro command:\r\n\r\n\"{Fly}\"\r\n\r\nMacro execution terminated."));
  // A loop word outside its loop is no command either.
  EXPECT_EQ(run(QStringLiteral("{RepeatEnd}\r\n"), QString()), MacroEnd::Unrecognised);
}

TEST_F(MacroTest, PauseCancelStopsAndABraceLessLineClearsThePending) {
  PromptRecorder::current().queueAnswer(mb::Cancel);
  EXPECT_EQ(run(QStringLiteral("{Pause}\r\n{Type}\r\nx\r\n"), QString()), MacroEnd::Stopped);
  EXPECT_FALSE(text().contains(QLatin1Char('x')));
  run(QStringLiteral("{Type}\r\na\r\n{nothing\r\nb\r\n"), QString());
  EXPECT_TRUE(text().startsWith(QStringLiteral("a")));
  EXPECT_FALSE(text().contains(QLatin1Char('b')));
}

TEST_F(MacroTest, CopyPasteAndNewText) {
  run(QStringLiteral("{SelectAll}\r\n{Copy}\r\n{GotoEnd}\r\n{Paste}\r\n{SelectPasted}\r\n{FontUppercase}\r\n"
                     "{NewText}\r\nReport\r\n"),
      QStringLiteral("ab"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ab"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("abAB")));
  EXPECT_EQ(newTexts, QStringList({"Report"}));
}

TEST_F(MacroTest, PastedAndUppercasedTextIsSelectedWholeWithCharactersBeyondTheBasicPlane) {
  // The face is one place of the text and two units of a string.
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
  run(QStringLiteral("{SelectStart}\r\n0\r\n{SelectLength}\r\n3\r\n{Copy}\r\n{SelectStart}\r\n3\r\n{Paste}\r\n"
                     "{SelectPasted}\r\n{Delete}\r\n"),
      QStringLiteral("a") + face + QStringLiteral("bz"));
  EXPECT_EQ(text(), QStringLiteral("a") + face + QStringLiteral("bz"));
  run(QStringLiteral("{SelectStart}\r\n0\r\n{SelectLength}\r\n4\r\n{FontUppercase}\r\n{Delete}\r\n"),
      QStringLiteral("x") + face + QStringLiteral("ab z"));
  EXPECT_EQ(text(), QStringLiteral(" z"));
}

TEST_F(MacroTest, WordProcessorInsertsAfterAFailedFindAndRunsNoUnendedLastLine) {
  scribe = true;
  // The replacement goes in at the caret whether the find before it found.
  run(QStringLiteral("{MoveRight}\r\n2\r\n{Find}\r\nzz\r\n{ReplaceWith}\r\n!\r\n"), QStringLiteral("abcd"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("ab!cd")));
  run(QStringLiteral("{Find}\r\nbc\r\n{ReplaceWith}\r\n!\r\n"), QStringLiteral("abcd"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("a!d")));
  run(QStringLiteral("{FindBlock}\r\n<\r\n>\r\n{ReplaceWith}\r\n!\r\n"), QStringLiteral("a <b"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("!a <b")));
  // Without a line end after it the last line is no line.
  run(QStringLiteral("{Type}\r\nhello"), QStringLiteral("x"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("x")));
}

TEST_F(MacroTest, WordProcessorParagraphCommands) {
  // The text tool does not know them.
  EXPECT_EQ(run(QStringLiteral("{AlignJustify}\r\n"), QStringLiteral("a")), MacroEnd::Unrecognised);
  scribe = true;
  PromptRecorder::current().clear();
  run(QStringLiteral("{SelectAll}\r\n{AlignJustify}\r\n{SpacingTop}\r\n4\r\n{SpacingBottom}\r\n2\r\n"
                     "{LineSpacing}\r\n150\r\n{FontTextBkColor}\r\n255\r\n"),
      QStringLiteral("abc"));
  EXPECT_TRUE(PromptRecorder::current().messages.isEmpty());
  EXPECT_EQ(box.alignment(), 3);
  EXPECT_EQ(box.indentT(), 200);
  EXPECT_EQ(box.indentB(), 100);
  EXPECT_EQ(box.lineSpacing(), 150);
  EXPECT_EQ(box.textBkColor(), 255);
  run(QStringLiteral("{SelectAll}\r\n{FontNoFormatting}\r\n"), QStringLiteral("abc"));
  EXPECT_EQ(box.textBkColor(), 0xFFFFFF);
}

TEST_F(MacroTest, WordProcessorCountsPastSixteenBits) {
  scribe = true;
  run(QStringLiteral("{RepeatTimes}\r\n40000\r\n{RepeatStart}\r\n{MoveRight}\r\n1\r\n{RepeatEnd}\r\n"),
      QStringLiteral("a"));
  EXPECT_EQ(log.count(QStringLiteral("{MoveRight}")), 40000);
}

TEST_F(MacroTest, ReplaceAllOverALongTextReplacesEveryFindInPlace) {
  struct Case {
    const char *find, *with;
  } cases[] = {{"xy", "-"}, {"xy", "<XY>"}, {"x", "x"}};
  QString long_;
  for (int i = 0; i < 2000; ++i) long_ += QStringLiteral("ab xy cd XY\r\n");
  for (const Case &c : cases) {
    log.clear();
    run(QStringLiteral("{FindAll}\r\n%1\r\n{ReplaceWith}\r\n%2\r\n").arg(c.find, c.with), long_);
    QString expected = long_;
    expected.replace(QLatin1String(c.find), QLatin1String(c.with), Qt::CaseInsensitive);
    EXPECT_EQ(text().left(expected.size()), expected) << c.find << " " << c.with;
    EXPECT_TRUE(log.contains(QStringLiteral("// no more finds for:  \"%1\";  replacements: %2")
                                 .arg(QLatin1String(c.find))
                                 .arg(long_.count(QLatin1String(c.find), Qt::CaseInsensitive))));
  }
}

// A replace-all over finds sharing paragraphs and formats: each
// replacement takes the format of the find's last character, a find
// across two formats included, a character outside the BMP before a find
// moves no replacement off its find, the caret goes after the last one,
// and one undo takes the whole run back.
TEST_F(MacroTest, ReplaceAllKeepsEachFindsFormatAndIsUndoneInOneStep) {
  box.setText(QString());
  QTextCursor c(box.document());
  QTextCharFormat normal, bold;
  bold.setFontWeight(QFont::Bold);
  c.insertText(QStringLiteral("the a THE "), normal);
  c.insertText(QStringLiteral("the b"), bold);
  c.insertText(QStringLiteral(" tHe c th"), normal);
  c.insertText(QStringLiteral("e d the"), bold);
  c.insertBlock();
  c.insertText(QStringLiteral("the the \U0001F600the"), normal);
  const QString before = box.text();
  box.setSelStart(0);
  runOnTheText(QStringLiteral("{FindAll}\r\nthe\r\n{ReplaceWith}\r\nxy\r\n"));
  const QString after = QStringLiteral("xy a xy xy b xy c xy d xy\r\nxy xy \U0001F600xy");
  EXPECT_EQ(box.text(), after);
  EXPECT_TRUE(log.contains(QStringLiteral("// no more finds for:  \"the\";  replacements: 9")));
  EXPECT_EQ(box.selStart(), after.size() - 1);  // the pair is one position
  QString weights;
  for (int at = 1; at < box.document()->characterCount(); ++at) {
    QTextCursor one(box.document());
    one.setPosition(at);
    weights += one.block().position() == at ? QChar(u'|') : one.charFormat().fontWeight() == QFont::Bold ? u'b' : u'.';
  }
  // Qt's positions: the pair counts two, the paragraph end one.
  EXPECT_EQ(weights, QStringLiteral("........bbbb......bbbbbbb|..........")) << weights.toStdString();
  box.undo();
  EXPECT_EQ(box.text(), before);
}

TEST_F(MacroTest, ReplaceAllLooksAtTheStopRequestWhileItScansAndKeepsWhatItDid) {
  QString long_;
  for (int i = 0; i < 5000; ++i) long_ += QStringLiteral(".......x\r\n");
  int looks = 0;
  // Four looks go to the four lines before the scan.
  stop = [&looks] { return ++looks > 8; };
  run(QStringLiteral("{FindAll}\r\nx\r\n{ReplaceWith}\r\ny\r\n"), long_);
  // Some finds were replaced before the stop, not all, and none after it.
  const qsizetype replaced = text().count(QLatin1Char('y'));
  EXPECT_GT(replaced, 1);
  EXPECT_LT(replaced, 5000);
  EXPECT_EQ(text().count(QLatin1Char('x')) + replaced, 5000);
}

// A character outside the BMP counts two in the copy the finds are made
// in and one in the control: before the first find it must move neither
// the find's selection nor any replacement off its find, nor the caret.
TEST_F(MacroTest, APairBeforeTheFindsMovesNoFindNorReplacement) {
  const QString pair = QString::fromUtf16(u"\U0001F600");
  struct Case {
    QString text, macro, expected, selected;
    int caret;
  } cases[] = {
      {pair + "x the the", "{FindAll}\r\nthe\r\n{ReplaceWith}\r\nxy\r\n", pair + "x xy xy", "", 8},
      {pair + pair + " the the", "{FindAll}\r\nthe\r\n{ReplaceWith}\r\n" + pair + "\r\n", pair + pair + " " + pair + " " + pair, "", 6},
      {pair + " the", "{Find}\r\nthe\r\n", pair + " the", "the", 2},
      {pair + " the end", "{Find}\r\nthe\r\n{ReplaceWith}\r\n" + pair + "x\r\n", pair + " " + pair + "x end", "", 4},
      {pair + " <a> b", "{FindBlock}\r\n<\r\n>\r\n", pair + " <a> b", "<a>", 2},
  };
  for (const Case &c : cases) {
    log.clear();
    run(c.macro, c.text);
    EXPECT_EQ(text(), c.expected) << c.macro.toStdString();
    EXPECT_EQ(box.selText(), c.selected) << c.macro.toStdString();
    EXPECT_EQ(box.selStart(), c.caret) << c.macro.toStdString();
  }
}

// The line moves count lines in the same copy: a character outside the BMP
// on the first line must land every move where a BMP character there would.
TEST_F(MacroTest, APairBeforeTheCaretMovesNoLineMove) {
  const QString pair = QString::fromUtf16(u"\U0001F600");
  const QString lines = QStringLiteral("x one\r\ntwo\r\nthree\r\nfour");
  const QString macros[] = {
      "{MoveHome}\r\n",
      "{GotoLine}\r\n3\r\n",
      "{GotoLine}\r\n2\r\n{MoveEnd}\r\n",
      "{GotoLine}\r\n2\r\n{MoveDown}\r\n1\r\n",
      "{GotoLine}\r\n3\r\n{MoveUp}\r\n1\r\n",
      "{GotoLine}\r\n2\r\n{MoveRight}\r\n2\r\n{MoveHome}\r\n",
      "{GotoLine}\r\n2\r\n{MoveRight}\r\n1\r\n{GotoLine}\r\n0\r\n",
  };
  for (const QString &macro : macros) {
    run(macro, QStringLiteral("a") + lines);
    const int plain = box.selStart();
    run(macro, pair + lines);
    EXPECT_EQ(box.selStart(), plain) << macro.toStdString();
  }
}

}  // namespace
}  // namespace vh
