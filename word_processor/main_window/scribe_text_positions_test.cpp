// The document window's letter swap, marker strings, go-to keys and held
// positions count the text as its positions do: a character beyond the
// basic plane (two units of a string) is one, a picture one, and each
// character keeps its own format.  Driven through the program's own keys
// and menus.

#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/held_positions_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

// One character, two units of a QString.
const QString kWide = QString::fromUtf8("\xF0\x9F\x98\x80");

class ScribeTextPositionsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmHoldPosition::setRunner({});
    frmQuickReposition::setRunner({});
    if (frmHoldPosition *w = frmHoldPosition::current()) delete w;
    ScribeTest::TearDown();
  }
  TextControl *startWith(const char *content) {
    start(writeFile(QStringLiteral("a.txt"), content));
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static void key(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(t->editor(), k, m); }
  static void select(TextControl *t, int start, int length) {
    t->setSelStart(start);
    t->setSelLength(length);
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  static int pictures(const QTextDocument &doc) {
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) ++n;
    return n;
  }
  // The positions [from, to) of the text in the text colour, and none of
  // their neighbours.
  static void expectColouredExactly(TextControl *t, int from, int to, long colour) {
    for (int at = std::max(0, from - 1); at <= to && at < t->textLength(); ++at) {
      select(t, at, 1);
      if (at >= from && at < to) {
        EXPECT_EQ(t->foreColor(), colour) << at;
      } else {
        EXPECT_NE(t->foreColor(), colour) << at;
      }
    }
  }
};

TEST_F(ScribeTextPositionsTest, AltSSwapsAPictureAWideCharacterAndFormattedLettersAsTheyAre) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  DocumentSlot *slot = SlotOf(active());
  ASSERT_TRUE(slot);
  // A picture beside a letter: it changes places and stays a picture.
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  const QString png = writeFile(QStringLiteral("p.png"), QByteArray());
  ASSERT_TRUE(red.save(png, "PNG"));
  t->setText(QStringLiteral("ab"));
  ASSERT_TRUE(t->objectInsertAsChar(png, 1));
  ASSERT_EQ(pictures(*t->document()), 1);
  const QString withPicture = t->text();
  t->document()->clearUndoRedoStacks();
  slot->Altered = 0;
  select(t, 1, 0);
  key(t, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(t->text(), QString(withPicture.at(1)) + QStringLiteral("ab"));
  EXPECT_EQ(pictures(*t->document()), 1);
  EXPECT_EQ(t->selStart(), 2);
  EXPECT_EQ(slot->Altered, -1);
  // One undo takes the swap back.
  key(t, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(t->text(), withPicture);
  EXPECT_EQ(pictures(*t->document()), 1);

  // A character beyond the basic plane on either side of the caret.
  struct Case {
    QString text;
    int caret;
    QString swapped;
  };
  const QList<Case> cases = {
      {QStringLiteral("a") + kWide + QStringLiteral("b"), 1, kWide + QStringLiteral("ab")},
      {QStringLiteral("a") + kWide + QStringLiteral("b"), 2, QStringLiteral("ab") + kWide},
      {kWide + kWide + QStringLiteral("\t"), 2, kWide + QStringLiteral("\t") + kWide},
  };
  for (const Case &c : cases) {
    t->setText(c.text);
    select(t, c.caret, 0);
    key(t, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(t->text(), c.swapped) << c.caret;
    EXPECT_EQ(t->selStart(), c.caret + 1);
  }

  // Inside a field the letters swap; at its edges a letter would go into
  // the field's text or out of it, so nothing changes.
  struct FieldCase {
    int caret;
    QString text, fieldText;
  };
  const QList<FieldCase> fieldCases = {
      {2, QStringLiteral("aLFDb cd"), QStringLiteral("LFD")},
      {1, QStringLiteral("aFLDb cd"), QStringLiteral("FLD")},
      {4, QStringLiteral("aFLDb cd"), QStringLiteral("FLD")},
  };
  for (const FieldCase &c : fieldCases) {
    t->setText(QStringLiteral("ab cd"));
    select(t, 1, 0);
    const int id = t->fieldInsert(QStringLiteral("FLD"));
    ASSERT_NE(id, 0);
    ASSERT_EQ(t->text(), QStringLiteral("aFLDb cd"));
    select(t, c.caret, 0);
    key(t, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(t->text(), c.text) << c.caret;
    t->setFieldCurrent(id);
    EXPECT_EQ(t->fieldText(), c.fieldText) << c.caret;
  }

  // While changes are tracked the swap is a tracked edit; a picture, which
  // cannot be typed, stays where it is.
  t->setText(QStringLiteral("a") + kWide + QStringLiteral("b"));
  t->setTrackChangesEnabled(true);
  select(t, 2, 0);
  key(t, Qt::Key_S, Qt::AltModifier);
  EXPECT_GT(t->trackChangeCount(), 0);
  t->setTrackChangesEnabled(false);
  for (int id = t->trackChangeNext(0); id != 0; id = t->trackChangeNext(0)) ASSERT_TRUE(t->trackChangeAccept(id, true));
  EXPECT_EQ(t->text(), QStringLiteral("ab") + kWide);
  t->setText(QStringLiteral("ab"));
  ASSERT_TRUE(t->objectInsertAsChar(png, 1));
  t->setTrackChangesEnabled(true);
  select(t, 1, 0);
  key(t, Qt::Key_S, Qt::AltModifier);
  t->setTrackChangesEnabled(false);
  EXPECT_EQ(t->trackChangeCount(), 0);
  EXPECT_EQ(t->text(), withPicture);
  EXPECT_EQ(pictures(*t->document()), 1);

  // Each letter keeps its own format.
  t->setText(QStringLiteral("ab"));
  select(t, 0, 1);
  t->setFontBold(1);
  select(t, 1, 0);
  key(t, Qt::Key_S, Qt::AltModifier);
  ASSERT_EQ(t->text(), QStringLiteral("ba"));
  select(t, 0, 1);
  EXPECT_EQ(t->fontBold(), 0);
  select(t, 1, 1);
  EXPECT_EQ(t->fontBold(), 1);
}

TEST_F(ScribeTextPositionsTest, TheGotoKeysSelectTheMarkerAfterWideCharacters) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  // Ctrl+PageUp/Down and Ctrl+G on the comment string.
  G().settings.set(74, 2);
  G().settings.set(75, 2);
  G().settings.set(1086, 0);
  for (const QString &marker : {QStringLiteral("##"), QString(kWide + QStringLiteral("#"))}) {
    G().settings.set(77, marker);
    const int m = 2;  // either marker is two characters
    // Positions: two wide characters, "ab ", the marker at 5, " cd ", the
    // marker again at 5 + m + 4.
    t->setText(kWide + kWide + QStringLiteral("ab ") + marker + QStringLiteral(" cd ") + marker + QStringLiteral(" ef"));
    const int first = 5, second = 5 + m + 4;
    select(t, 0, 0);
    key(t, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(t->selStart(), first);
    EXPECT_EQ(t->selText(), marker);
    key(t, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(t->selStart(), second);
    EXPECT_EQ(t->selText(), marker);
    key(t, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(t->selStart(), first);
    EXPECT_EQ(t->selText(), marker);
    select(t, 0, 0);
    key(t, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(t->selStart(), first);
    EXPECT_EQ(t->selText(), marker);
    select(t, t->textLength(), 0);
    key(t, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(t->selStart(), second);
    EXPECT_EQ(t->selText(), marker);
    // Past the last one: said, and the selection stays.
    prompts().clear();
    key(t, Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages.back().text.startsWith(QStringLiteral("No (further) find for this string:")));
    EXPECT_EQ(t->selStart(), second);
    EXPECT_EQ(t->selText(), marker);
  }
}

TEST_F(ScribeTextPositionsTest, HeldPositionsCountWideCharactersOnce) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  // A first paragraph of 60 wide characters, then 60 letters and "TAIL";
  // the caret before "TAIL" at position 60 + 2 + 60.
  QString wide;
  for (int i = 0; i < 60; ++i) wide += kWide;
  t->setText(wide + QStringLiteral("\r\n") + QString(60, u'a') + QStringLiteral("TAIL"));
  t->editor()->setLineWrapMode(QTextEdit::NoWrap);
  select(t, 122, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_HoldPosition")));
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->igBookmarks->rowCount(), 1);
  // The line feed lies within the 96 characters before the caret: its
  // line's start is held, and the caret goes there.
  EXPECT_EQ(w->igBookmarks->item(0, 1)->text(), QStringLiteral("62"));
  EXPECT_EQ(w->igBookmarks->item(0, 0)->text(), QStringLiteral("Line 2:  ") + QString(60, u'a') + QStringLiteral("TAIL"));
  EXPECT_EQ(t->selStart(), 62);

  // The quick hold's stretch begins with the character before the caret.
  t->setText(kWide + kWide + kWide + QStringLiteral("abcdef"));
  select(t, 3, 0);
  key(t, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(active()->quickHeldPosition(), 3);
  QString label;
  frmQuickReposition::setRunner([&](frmQuickReposition &q) {
    label = q.lblTextStretch->text();
    q.Goto();
  });
  select(t, 8, 0);
  key(t, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(label, kWide + QStringLiteral("abcdef"));
  EXPECT_EQ(t->selStart(), 3);
}

TEST_F(ScribeTextPositionsTest, WideMarkerStringsAreColouredWholeAndTheCaretFollowsThem) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(460, 0x0000FF);  // Alt+G text colour
  G().settings.set(317, 0x00FF00);  // markers' text colour
  // Alt+G: one wide symbol before, one after the selected word.
  G().settings.set(318, kWide);
  G().settings.set(761, kWide);
  t->setText(QStringLiteral("one word two"));
  select(t, 4, 4);
  key(t, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("one ") + kWide + QStringLiteral("word") + kWide + QStringLiteral(" two"));
  EXPECT_EQ(t->selStart(), 5);
  expectColouredExactly(t, 4, 10, 0x0000FF);
  // Alt+J: the joker string at the caret, the caret after it.
  G().settings.set(76, QString(kWide + QStringLiteral("J")));
  t->setText(QStringLiteral("abc"));
  select(t, 1, 0);
  key(t, Qt::Key_J, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("a") + kWide + QStringLiteral("Jbc"));
  EXPECT_EQ(t->selStart(), 3);
  expectColouredExactly(t, 1, 3, 0x00FF00);
  // Alt+C: the marker before the selection, both coloured.
  G().settings.set(77, kWide);
  t->setText(QStringLiteral("abc def"));
  select(t, 4, 3);
  key(t, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("abc ") + kWide + QStringLiteral("def"));
  EXPECT_EQ(t->selStart(), 5);
  expectColouredExactly(t, 4, 8, 0x00FF00);
}

// The word just typed is corrected where it stands, after characters
// beyond the basic plane too, and the caret goes on after the correction.
TEST_F(ScribeTextPositionsTest, AutoCorrectionReplacesTheWordTypedAfterWideCharacters) {
  const QString list = writeFile(QStringLiteral("corr.lst"), "teh\r\nthe\r\n");
  QByteArray settings;
  for (int i = 1; i <= 1245; ++i)
    settings += (i == 51 ? QByteArray("1") : i == 52 ? list.toUtf8() : QByteArray()) + "\r\n";
  writeFile(kSettingsFileName, settings);
  start(writeFile(QStringLiteral("a.txt"), "x\r\n"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  t->setText(kWide + kWide + QStringLiteral(" ab"));
  select(t, 3, 0);
  QTest::keyClicks(t->editor(), QStringLiteral("teh x"));
  EXPECT_EQ(t->text(), kWide + kWide + QStringLiteral(" the xab"));
  EXPECT_EQ(t->selStart(), 8);
}

}  // namespace
}  // namespace vh::scribe
