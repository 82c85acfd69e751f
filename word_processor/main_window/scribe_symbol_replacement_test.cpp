#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <QTest>

#include "common/core/control_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/editing_aids/ascii_to_unicode.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

// a -> alpha, b -> beta, the Greek letters in DejaVu Sans; a line without a
// tab ends the list, so the pair after it is never used.
const QByteArray kList =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 DejaVu Sans;}}"
    "\\pard\\f0 a\\tab\\f1\\u945?\\par\\pard\\f0 b\\tab\\f1\\u946?\\par\\pard\\f0 no tab here\\par"
    "\\pard\\f0 A\\tab\\f1\\u947?\\par}";
// "ab" in Old Greek, then "ab" in Arial.
const QByteArray kText = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Old Greek;}}\\pard\\f1 ab\\f0 ab\\par}";

class ScribeSymbolReplacementTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmFindForm::setRunner({});
    frmAsciiToUnicode::setRunner({});
    ScribeTest::TearDown();
  }
  void startWithText() {
    start(writeFile(QStringLiteral("greek.rtf"), kText));
    G().settings.set(line::ReplacementListPath, writeFile(QStringLiteral("greek list.rtf"), kList));
    G().settings.set(line::FindFont, QStringLiteral("Old Greek"));
    text()->setSelStart(3);
    text()->setDataChanged(false);
  }
  TextControl *text() const { return active()->TXTextControl1; }
  // Find and replace, its "&2: Replace with font", then the list window.
  void openFromFindWindow(std::function<void(frmAsciiToUnicode &)> run) {
    frmFindForm::setRunner([](frmFindForm &f) { f.findChild<QAction *>(QStringLiteral("mnuReplaceWithFont"))->trigger(); });
    bool shown = false;
    frmAsciiToUnicode::setRunner([&](frmAsciiToUnicode &d) {
      shown = true;
      run(d);
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace")));
    EXPECT_TRUE(shown);
  }
  static void trigger(frmAsciiToUnicode &d, const char *name) { d.findChild<QAction *>(QLatin1String(name))->trigger(); }
  static QString familyOfCharacter(TextControl *t, int index) {
    QTextCursor c(t->document());
    c.setPosition(index + 1);
    return c.charFormat().font().family();
  }
};

// "&Save" to a place no file can be made (under a regular file): the one
// message of a file that cannot be saved, and the old list stays named in
// the caption.
TEST_F(ScribeSymbolReplacementTest, SavingTheListWhereNoFileCanBeMadeSaysTheFileCannotBeSaved) {
  startWithText();
  const QString blocked = writeFile(QStringLiteral("blocker.txt"), "x") + QStringLiteral("/list.rtf");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText(blocked);
    p.Accept();
  });
  openFromFindWindow([&](frmAsciiToUnicode &d) {
    prompts().clear();
    trigger(d, "mnuSave");
    ASSERT_EQ(prompts().messages.size(), 1)
        << (prompts().messages.isEmpty() ? std::string() : prompts().messages[0].text.toStdString());
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")))
        << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("blocker.txt")));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("File: greek list.rtf"));
    d.close();
  });
  frmGetFileFromTree::setRunner({});
  EXPECT_FALSE(QFileInfo::exists(blocked));
}

TEST_F(ScribeSymbolReplacementTest, OnlyCharactersInTheFindFontAreReplacedInTheReplacementsFont) {
  startWithText();
  openFromFindWindow([&](frmAsciiToUnicode &d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("File: greek list.rtf"));
    EXPECT_EQ(d.lblFindFont->text(), QStringLiteral("Old Greek"));
    EXPECT_EQ(text()->selStart(), 0);
    prompts().queueAnswer(mb::Yes);
    trigger(d, "mnuProceed");
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Begin replacements now?"));
    EXPECT_EQ(prompts().messages[1].text, QStringLiteral("2 replacements made in text."));
    EXPECT_EQ(d.lblFinds->text(), QStringLiteral("2"));
    d.close();
  });
  EXPECT_EQ(text()->document()->firstBlock().text(), QString(QChar(0x3B1)) + QChar(0x3B2) + QStringLiteral("ab"));
  EXPECT_EQ(familyOfCharacter(text(), 0), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(familyOfCharacter(text(), 2), QStringLiteral("Arial"));
  EXPECT_TRUE(text()->dataChanged());
  EXPECT_GT(G().settings.number(line::ReplacementWidth), 0);
}

TEST_F(ScribeSymbolReplacementTest, HaltBeforeProceedStopsAtOnceAndNoLeavesTheTextAlone) {
  startWithText();
  openFromFindWindow([&](frmAsciiToUnicode &d) {
    prompts().queueAnswer(mb::No);
    trigger(d, "mnuProceed");
    EXPECT_EQ(prompts().messages.size(), 1);
    trigger(d, "mnuHalt");
    prompts().queueAnswer(mb::Yes);
    trigger(d, "mnuProceed");
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("No finds for symbols in replacement list."));
    EXPECT_TRUE(d.lblFinds->text().isEmpty());
  });
  EXPECT_EQ(text()->document()->firstBlock().text(), QStringLiteral("abab"));
  EXPECT_FALSE(text()->dataChanged());
}

TEST_F(ScribeSymbolReplacementTest, AHaltLeftFromBeforeIsForgottenWhenTheWindowIsActivated) {
  startWithText();
  openFromFindWindow([&](frmAsciiToUnicode &d) {
    trigger(d, "mnuHalt");
    EXPECT_EQ(d.StopFlag, 1);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.StopFlag, 0);
    prompts().queueAnswer(mb::Yes);
    trigger(d, "mnuProceed");
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("2 replacements made in text."));
    d.close();
  });
}

TEST_F(ScribeSymbolReplacementTest, AWindowAtWorkRefusesToClose) {
  startWithText();
  openFromFindWindow([&](frmAsciiToUnicode &d) {
    d.show();
    d.Busy = 1;
    d.close();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Still working. Click on \"Halt\" to stop process."));
    d.Busy = 0;
    d.close();
    EXPECT_FALSE(d.isVisible());
  });
}

// Esc while replacing halts the run and the window stays; afterwards Esc
// closes it as its close box does, keeping its place.
TEST_F(ScribeSymbolReplacementTest, EscHaltsAWindowAtWorkAndClosesItOtherwise) {
  startWithText();
  G().settings.set(line::ReplacementWidth, 0);
  openFromFindWindow([&](frmAsciiToUnicode &d) {
    d.show();
    d.Busy = 1;
    d.StopFlag = 0;
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.StopFlag, 1);
    EXPECT_TRUE(prompts().messages.isEmpty());
    d.Busy = 0;
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_GT(G().settings.number(line::ReplacementWidth), 0);
}

TEST_F(ScribeSymbolReplacementTest, AMissingListLeavesTheListEmpty) {
  startWithText();
  G().settings.set(line::ReplacementListPath, path(QStringLiteral("gone.rtf")));
  openFromFindWindow([&](frmAsciiToUnicode &d) {
    EXPECT_TRUE(d.ReplacementList->text().isEmpty());
    EXPECT_TRUE(readSymbolReplacements(d.ReplacementList->document()).isEmpty());
    // The fonts: a choice is kept and shown, Cancel keeps the old one.
    setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(QFont(QStringLiteral("Gentium"))); });
    trigger(d, "mnuRightFont");
    setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(); });
    trigger(d, "mnuLeftFont");
    setFontDialog(nullptr);
  });
  EXPECT_EQ(G().settings.text(line::ReplaceFont), QStringLiteral("Gentium"));
  EXPECT_EQ(G().settings.text(line::FindFont), QStringLiteral("Old Greek"));
}

TEST(SymbolReplacementListTest, TheListEndsAtTheFirstLineThatIsNoPair) {
  struct Case {
    QString list;
    QStringList finds;
  } cases[] = {
      // A second line without a tab: only the first line's pair.
      {QStringLiteral("a\tA\nno tab\nc\tC"), {"a"}},
      {QStringLiteral("a\tA\n\nc\tC"), {"a"}},
      {QStringLiteral("a\tA\nb\t\nc\tC"), {"a"}},
      // The first line's second character is not looked at.
      {QStringLiteral("a A\nb\tB"), {"a", "b"}},
      {QStringLiteral("a\tA\n") + QChar(0xD835) + QChar(0xDC00) + QStringLiteral("\tZ"),
       {"a", QString(QChar(0xD835)) + QChar(0xDC00)}},
  };
  for (const Case &c : cases) {
    QTextDocument list;
    list.setPlainText(c.list);
    QStringList finds;
    for (const SymbolReplacement &p : readSymbolReplacements(&list)) finds << p.find;
    EXPECT_EQ(finds, c.finds) << c.list.toStdString();
  }
  QTextDocument list;
  list.setPlainText(QStringLiteral("a\tA\n") + QChar(0xD835) + QChar(0xDC00) + QStringLiteral("\tZ"));
  const QList<SymbolReplacement> pairs = readSymbolReplacements(&list);
  ASSERT_EQ(pairs.size(), 2);
  EXPECT_EQ(pairs[0].replacement.toPlainText(), QStringLiteral("A"));
  EXPECT_EQ(pairs[1].find.size(), 2);  // a character beyond the 16-bit range is one character
  EXPECT_EQ(pairs[1].replacement.toPlainText(), QStringLiteral("Z"));
  // The replacement is one character: what follows it is no part of it.
  QTextDocument longer;
  longer.setPlainText(QStringLiteral("a\tBC comment\nb\t") + QChar(0xD835) + QChar(0xDC01) + QStringLiteral("x"));
  const QList<SymbolReplacement> single = readSymbolReplacements(&longer);
  ASSERT_EQ(single.size(), 2);
  EXPECT_EQ(single[0].replacement.toPlainText(), QStringLiteral("B"));
  EXPECT_EQ(single[1].replacement.toPlainText(), QString(QChar(0xD835)) + QChar(0xDC01));
}

}  // namespace
}  // namespace vh::scribe
