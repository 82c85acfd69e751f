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
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

// One character, two units of a QString.
const QString kWide = QString::fromUtf8("\xF0\x9F\x98\x80");

class ScribeTextPositionsTest : public test::ScribeTest {
 protected:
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

}  // namespace
}  // namespace vh::scribe
