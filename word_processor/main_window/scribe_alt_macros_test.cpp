// The Alt-key macros from the Insert menu (Alt+Shift+9): the list file of
// ten lines, the boxes and their mark-up keys, the text typed by F12 and
// by Alt+digit, and the closing question.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/editing_aids/alt_macro_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

TEST(AltMacroList, TenLinesAtMostAltZeroLastAndALineBreakStaysInItsBox) {
  struct Case {
    QByteArray bytes;
    QStringList texts;  // index 0 = Alt+0
  } cases[] = {
      {"one\r\ntwo\r\nthree\r\n", {"", "one", "two", "three", "", "", "", "", "", ""}},
      {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0\r\neleven\r\ntwelve\r\n", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"", QStringList(10)},
      {"lf only\nnext\n", {"", "lf only", "next", "", "", "", "", "", "", ""}},
  };
  for (const Case &c : cases) EXPECT_EQ(readAltMacroList(c.bytes), c.texts) << c.bytes.constData();
  QStringList texts = {"zero", "one", "two\nlines", "", "", "", "", "", "", "nine"};
  const QByteArray bytes = altMacroListBytes(texts);
  EXPECT_EQ(bytes.count("\r\n"), 10);
  EXPECT_TRUE(bytes.startsWith("one\r\ntwo<NL>lines\r\n"));
  EXPECT_TRUE(bytes.endsWith("nine\r\nzero\r\n"));
  texts[2] = QStringLiteral("two<NL>lines");
  EXPECT_EQ(readAltMacroList(bytes), texts);
}

TEST(AltMacroList, ASymbolTheCodePageLacksSurvivesTheFileAndAnAnsiListStaysAnsi) {
  struct Case {
    QString macro;        // the Alt+1 text
    QByteArray firstLine; // as written
  } cases[] = {
      {QStringLiteral("caf\u00e9"), "caf\xe9\r\n"},
      {QStringLiteral("\u03b1\u03b2 <B>\u2192</B>"), "\xce\xb1\xce\xb2 <B>\xe2\x86\x92</B>\r\n"},
  };
  for (const Case &c : cases) {
    QStringList texts(10);
    texts[1] = c.macro;
    texts[0] = QStringLiteral("zero");
    const QByteArray bytes = altMacroListBytes(texts);
    EXPECT_TRUE(bytes.startsWith(c.firstLine)) << bytes.toHex().constData();
    EXPECT_EQ(readAltMacroList(bytes), texts);
  }
}

class ScribeAltMacroTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmAltMacro::setRunner({});
    altMacroState() = AltMacroState();
    ScribeTest::TearDown();
  }
  static void key(QWidget *w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, k, m);
    QCoreApplication::sendEvent(w, &e);
  }
};

TEST_F(ScribeAltMacroTest, TheWindowReadsTheListMarksUpAndTypesTheMacroIntoTheText) {
  start(writeFile(QStringLiteral("a.txt"), "start"));
  const QString list = writeFile(QStringLiteral("macros.lst"), "first\r\nsecond\r\nthird\r\n");
  G().settings.set(324, list);
  G().settings.set(624, 0);
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(t->textLength());
  frmAltMacro::setRunner([&](frmAltMacro &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("File: ") + list);
    EXPECT_EQ(w.AltMacro[1]->text(), QStringLiteral("first"));
    EXPECT_EQ(w.AltMacro[3]->text(), QStringLiteral("third"));
    EXPECT_TRUE(w.AltMacro[0]->text().isEmpty());
    EXPECT_TRUE(w.optMacro->isChecked());
    EXPECT_EQ(altMacroState().current, 1);
    // Alt+B round the selection, Down and Up round the ten boxes.
    w.AltMacro[1]->setSelection(0, 5);
    key(w.AltMacro[1], Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(w.AltMacro[1]->text(), QStringLiteral("<B>first</B>"));
    EXPECT_TRUE(w.altered);
    key(w.AltMacro[1], Qt::Key_Up);
    EXPECT_EQ(altMacroState().current, 0);
    key(w.AltMacro[0], Qt::Key_Up);
    EXPECT_EQ(altMacroState().current, 9);
    key(w.AltMacro[9], Qt::Key_Down);
    // Alt+L puts "<NL>" at the selection's start and keeps the selected
    // text; a key in a box makes its macro the current one.
    w.AltMacro[3]->setSelection(1, 3);
    key(w.AltMacro[3], Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(w.AltMacro[3]->text(), QStringLiteral("t<NL>hird"));
    EXPECT_EQ(altMacroState().current, 3);
    key(w.AltMacro[0], Qt::Key_PageUp);
    EXPECT_EQ(altMacroState().current, 1);
    // F12 types the current macro; closing after it asks nothing.
    key(w.AltMacro[1], Qt::Key_F12);
    EXPECT_FALSE(w.altered);
    prompts().clear();
    w.close();
    EXPECT_TRUE(prompts().messages.isEmpty());
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_AltMacro")));
  EXPECT_EQ(t->text(), QStringLiteral("startfirst"));
  QTextCursor c(t->document());
  c.setPosition(7);
  EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
  // Alt+2 in the text types the second macro.
  QTest::keyClick(t->editor(), Qt::Key_2, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("startfirstsecond"));
  // The list file was not written.
  EXPECT_EQ(readFile(QStringLiteral("macros.lst")), QByteArray("first\r\nsecond\r\nthird\r\n"));
}

// "<NL>" in a macro ends the paragraph, as Enter does; a "<" that begins
// no code is typed as it stands.
TEST_F(ScribeAltMacroTest, NewLineCodeInAMacroEndsTheParagraph) {
  start(writeFile(QStringLiteral("a.txt"), "start"));
  const QString list = writeFile(QStringLiteral("macros.lst"), "<B>Hi</B><NL>a < b\r\n");
  G().settings.set(324, list);
  G().settings.set(624, 0);
  TextControl *t = active()->TXTextControl1;
  frmAltMacro::setRunner([](frmAltMacro &w) { w.close(); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_AltMacro")));
  t->setSelStart(t->textLength());
  QTest::keyClick(t->editor(), Qt::Key_1, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("startHi\r\na < b"));
  EXPECT_EQ(t->document()->blockCount(), 2);
  QTextCursor c(t->document());
  c.setPosition(6);
  EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
  c.setPosition(10);
  EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(ScribeAltMacroTest, AlteredBoxesAskOnClosingAndAFailedWriteKeepsTheEdits) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  writeFile(QStringLiteral("plain"), "a regular file");
  G().settings.set(324, path(QStringLiteral("plain/macros.lst")));
  frmAltMacro::setRunner([&](frmAltMacro &w) {
    w.AltMacro[4]->setText(QStringLiteral("line one"));
    w.altered = true;
    // Cancel keeps the window; Yes with a file that cannot be written says
    // so and keeps the window and the edits.
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    w.close();
    EXPECT_TRUE(w.altered);
    prompts().queueAnswer(mb::Yes);
    w.close();
    ASSERT_GE(prompts().messages.size(), 3);
    EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Cannot save this file :")));
    EXPECT_TRUE(w.altered);
    // No drops the edits; heading mode is kept.
    w.optHeading->setChecked(true);
    prompts().queueAnswer(mb::No);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_AltMacro")));
  EXPECT_EQ(G().settings.number(624), -1);
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("plain"))).isFile());
}

TEST_F(ScribeAltMacroTest, AListItCannotShowWholeIsNeverWrittenOver) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  struct Case {
    const char *name;
    QByteArray bytes;
    QString firstBox;  // what box 1 shows
  } cases[] = {
      {"twelve.lst", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0\r\neleven\r\ntwelve\r\n", QStringLiteral("1")},
      {"image.lst", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), QString()},
  };
  for (const Case &c : cases) {
    altMacroState() = AltMacroState();
    const QString list = writeFile(QString::fromLatin1(c.name), c.bytes);
    G().settings.set(324, list);
    prompts().clear();
    frmAltMacro::setRunner([&](frmAltMacro &w) {
      EXPECT_EQ(w.AltMacro[1]->text(), c.firstBox) << c.name;
      w.AltMacro[1]->setText(QStringLiteral("edited"));
      w.altered = true;
      // Yes is refused with the save failure; the window and the edits stay.
      prompts().queueAnswer(mb::Yes);
      w.close();
      EXPECT_TRUE(w.altered) << c.name;
      ASSERT_FALSE(prompts().messages.isEmpty());
      EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Cannot save this file :"))) << c.name;
      prompts().queueAnswer(mb::No);
      w.close();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_AltMacro")));
    EXPECT_EQ(readFile(QString::fromLatin1(c.name)), c.bytes) << c.name;
  }
}

}  // namespace
}  // namespace vh::scribe
