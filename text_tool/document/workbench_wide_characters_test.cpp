// A character outside the Basic Multilingual Plane (an emoji) counts once
// in the text's positions and twice in a copy of its characters: the fast
// find and the auto correction while typing act on the characters they
// name all the same.

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/text_windows/find_string_dialog.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchWideCharactersTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmFindString::setRunner({});
    WorkbenchTest::TearDown();
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(active()->rtfRichTextBox1->editor(), k, mods);
    QApplication::processEvents();
  }
  // Ctrl+Shift+F, `s` found in the direction given, the dialog closed; what
  // the text then has selected.
  QString fastFind(const QString &s, bool up, bool caseSensitive = true) {
    frmFindString::setRunner([&](frmFindString &w) {
      w.cboFindString->setEditText(s);
      (up ? w.optUp : w.optDown)->setChecked(true);
      w.chkCase->setChecked(caseSensitive);
      w.cmdFind_Click();
      w.reject();
    });
    key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    return active()->rtfRichTextBox1->selText();
  }
};

TEST_F(WorkbenchWideCharactersTest, TheFastFindSelectsEachFindBehindAnEmojiWhereItStands) {
  start();
  openEach({writeFile("a.txt", "\xF0\x9F\x98\x80 abc Gr\xC3\xBC\xC3\x9F""e \xF0\x9F\x98\x80 \xD0\x9F\xD1\x80\xD0\xB8 abc")});
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(0);
  EXPECT_EQ(fastFind(QStringLiteral("abc"), false), QStringLiteral("abc"));
  EXPECT_EQ(box->selStart(), 2);
  EXPECT_EQ(fastFind(QStringLiteral("abc"), false), QStringLiteral("abc"));
  EXPECT_EQ(box->selStart(), 18);
  // Upwards from there: the first again; case-blind Cyrillic and umlauts.
  EXPECT_EQ(fastFind(QStringLiteral("abc"), true), QStringLiteral("abc"));
  EXPECT_EQ(box->selStart(), 2);
  EXPECT_EQ(fastFind(QStringLiteral("пРИ"), false, false), QStringLiteral("При"));
  box->setSelStart(0);
  EXPECT_EQ(fastFind(QStringLiteral("grüße"), false, false), QStringLiteral("Grüße"));
}

TEST_F(WorkbenchWideCharactersTest, AWordTypedBehindAnEmojiIsCorrectedWhereItStands) {
  frame->GLOBAL.settings.set(line::AutoCorrectListFile, writeFile("ac.lst", "teh\r\nthe\r\n"));
  frame->GLOBAL.settings.set(line::AutoCorrectWhileTyping, 1);
  start();
  openEach({writeFile("a.txt", "\xF0\x9F\x98\x80 ")});
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(2);
  type(QStringLiteral("teh so teh."));
  EXPECT_EQ(box->text(), QStringLiteral("\U0001F600 the so the."));
  EXPECT_EQ(box->selStart(), 13);
}

}  // namespace
}  // namespace vh::workbench::test
