// The editing keys of the topical notes, opened by their key from a text:
// marker lines, brackets, swaps, case and formatting keys and the word list.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "common/core/host.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/held_word_list.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/text_stores/topical_notes.h"

namespace vh::scribe {
namespace {

class ScribeNotesKeysTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmHoldWordList::setRunner({});
    frmQuickNameSize::setRunner({});
    if (frmQuickClip *w = frmQuickClip::loaded()) {
      w->TXTextControl1->setDataChanged(false);
      w->close();
    }
    ScribeTest::TearDown();
  }
  // The notes by Alt+F1 in a text, holding `notes`, the caret at its end.
  TextControl *openNotes(const QString &notes) {
    G().settings.set(753, path(QStringLiteral("notes.rtf")));
    start(writeFile(QStringLiteral("a.txt"), "The harbour.\r\n"));
    main->show();
    G().InsertCallerCode = 0;
    QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_F1, Qt::AltModifier);
    frmQuickClip *w = frmQuickClip::loaded();
    if (!w) return nullptr;
    TextControl *t = w->TXTextControl1;
    t->setText(notes);
    t->setSelStart(t->textLength());
    t->setDataChanged(false);
    return t;
  }
  static void key(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(t->editor(), k, m); }
  static bool boldAt(TextControl *t, int position) {
    QTextCursor c(t->document());
    c.setPosition(position + 1);
    return c.charFormat().fontWeight() >= QFont::Bold;
  }
};

TEST_F(ScribeNotesKeysTest, BracketsGoRoundTheCaretOnlyWithoutASelection) {
  TextControl *t = openNotes(QStringLiteral("ab"));
  ASSERT_TRUE(t);
  key(t, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("ab\u201C\u201D"));
  EXPECT_EQ(t->selStart(), 3);
  EXPECT_TRUE(t->dataChanged());
  t->setSelStart(0);
  t->setSelLength(2);
  key(t, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("ab\u201C\u201D"));
  t->setSelStart(0);
  key(t, Qt::Key_8, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->text(), QStringLiteral("[]ab\u201C\u201D"));
}

TEST_F(ScribeNotesKeysTest, SwapChangesNothingAtTheEndsAndCaseKeepsEachCharactersFormat) {
  TextControl *t = openNotes(QStringLiteral("ab cd"));
  ASSERT_TRUE(t);
  t->setSelStart(0);
  key(t, Qt::Key_S, Qt::AltModifier);
  t->setSelStart(t->textLength());
  key(t, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("ab cd"));
  EXPECT_FALSE(t->dataChanged());
  t->setSelStart(1);
  key(t, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("ba cd"));
  // "cd" bold, then the whole text upper case: only "CD" is bold.
  t->setSelStart(3);
  t->setSelLength(2);
  key(t, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  t->setSelStart(0);
  t->setSelLength(5);
  key(t, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("BA CD"));
  EXPECT_FALSE(boldAt(t, 0));
  EXPECT_TRUE(boldAt(t, 3));
  key(t, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("ba cd"));
  EXPECT_TRUE(boldAt(t, 4));
}

TEST_F(ScribeNotesKeysTest, TheQuickFontsCaseChoicesKeepEachCharactersColour) {
  // "cd" red; each case choice of the quick font window (Ctrl+1) on
  // "ab cd" leaves "ab" black and "cd" red.
  struct Case {
    int choice;
    QString expected;
  };
  TextControl *t = openNotes(QString());
  ASSERT_TRUE(t);
  for (const Case &c : {Case{2, QStringLiteral("> AB CD")}, Case{3, QStringLiteral("> ab cd")},
                        Case{4, QStringLiteral("> Ab Cd")}}) {
    t->setText(QStringLiteral("> ab cd"));
    t->setSelStart(5);
    t->setSelLength(2);
    t->setForeColor(0x0000FF);
    t->setSelStart(2);
    t->setSelLength(5);
    bool shown = false;
    frmQuickNameSize::setRunner([&](frmQuickNameSize &d) {
      shown = true;
      d.lstAttr->setCurrentRow(c.choice);
      d.ApplyQuickFontChoice();
    });
    key(t, Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(shown) << c.choice;
    EXPECT_EQ(t->text(), c.expected) << c.choice;
    const auto colourAt = [t](int position) {
      QTextCursor cursor(t->document());
      cursor.setPosition(position + 1);
      return cursor.charFormat().foreground().color();
    };
    EXPECT_EQ(colourAt(2), colourAt(3)) << c.choice;
    EXPECT_NE(colourAt(2), colourAt(5)) << c.choice;
    EXPECT_EQ(colourAt(5), colourAt(6)) << c.choice;
  }
}

TEST_F(ScribeNotesKeysTest, TheMarkerGoesInInItsFormatAndTypingGoesOnInTheFormerOne) {
  TextControl *t = openNotes(QString());
  ASSERT_TRUE(t);
  G().settings.set(267, QStringLiteral("[mark]"));
  G().settings.set(881, 255);  // red
  G().settings.set(887, QStringLiteral("Courier New"));
  G().settings.set(888, 8);
  t->setFontSize(12);
  t->setForeColor(0);
  key(t, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->text(), QStringLiteral("[mark]\r\n"));
  t->setSelStart(1);
  t->setSelLength(1);
  EXPECT_EQ(t->foreColor(), 255);
  EXPECT_EQ(t->fontSize(), 8);
  t->setSelStart(t->textLength());
  t->setSelText(QStringLiteral("x"));
  t->setSelStart(t->textLength() - 1);
  t->setSelLength(1);
  EXPECT_EQ(t->foreColor(), 0);
  EXPECT_EQ(t->fontSize(), 12);
}

TEST_F(ScribeNotesKeysTest, TheWordListTakesTheSelectedLinesTrimmed) {
  TextControl *t = openNotes(QStringLiteral("  first line  \r\nsecond"));
  ASSERT_TRUE(t);
  int shown = 0;
  frmHoldWordList::setRunner([&](frmHoldWordList &) { ++shown; });
  Host::current().setValue(QStringLiteral("HeldWordListText"), QString());
  t->setSelStart(0);
  t->setSelLength(t->textLength());
  frmQuickClip::loaded()->action(QStringLiteral("cmdWordList"))->trigger();  // Ctrl+K
  EXPECT_EQ(shown, 1);
  const QStringList &held = findState().WordList.entries;
  EXPECT_TRUE(held.contains(QStringLiteral("first line"))) << held.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(held.contains(QStringLiteral("second")));
  // The menu's tools are there, not the not-available text.
  vh::test::PromptRecorder::current().clear();
  t->setSelLength(0);
  frmQuickClip::loaded()->action(QStringLiteral("cmdWordList"))->trigger();
  for (const auto &m : vh::test::PromptRecorder::current().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available")));
}

TEST_F(ScribeNotesKeysTest, ThePlainFormatKeyResetsEveryAttribute) {
  TextControl *t = openNotes(QStringLiteral("word"));
  ASSERT_TRUE(t);
  t->setSelStart(0);
  t->setSelLength(4);
  key(t, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  key(t, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  t->setForeColor(255);
  EXPECT_EQ(t->fontBold(), 1);
  EXPECT_EQ(t->fontStrikethru(), 1);
  key(t, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->fontBold(), 0);
  EXPECT_EQ(t->fontStrikethru(), 0);
  EXPECT_EQ(t->foreColor(), 0);
  EXPECT_EQ(t->baseLine(), 0);
}

}  // namespace
}  // namespace vh::scribe
