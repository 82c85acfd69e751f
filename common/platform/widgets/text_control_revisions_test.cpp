#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_revisions.h"

namespace vh {
namespace {

// `text`, its changes recorded as Ada's.
void startTracking(TextControl &t, const QString &text) {
  t.setText(text);
  t.setTrackChangesEnabled(true);
  t.setRevisionAuthor(QStringLiteral("Ada"));
}

void type(TextControl &t, const QString &text) {
  for (QChar c : text) QTest::keyClick(t.editor(), c.toLatin1());
}

TEST(TrackedChanges, TypingIsAnInsertionAndDeletingKeepsTheTextStruckThrough) {
  TextControl t;
  startTracking(t, QStringLiteral("one two three"));
  t.setSelStart(4);
  type(t, QStringLiteral("big "));
  EXPECT_EQ(t.text(), QStringLiteral("one big two three"));
  ASSERT_EQ(t.trackChangeCount(), 1);
  EXPECT_EQ(t.trackChangeKind(1), 1);
  EXPECT_EQ(t.trackChangeStart(1), 4);
  EXPECT_EQ(t.trackChangeLength(1), 4);
  EXPECT_EQ(t.trackChangeAuthor(1), QStringLiteral("Ada"));
  EXPECT_TRUE(t.trackChangeTime(1).isValid());
  // Delete keeps "two" as a deletion, struck through.
  t.setSelStart(8);
  for (int i = 0; i < 3; ++i) QTest::keyClick(t.editor(), Qt::Key_Delete);
  EXPECT_EQ(t.text(), QStringLiteral("one big two three"));
  ASSERT_EQ(t.trackChangeCount(), 2);
  EXPECT_EQ(t.trackChangeKind(2), 2);
  t.setSelStart(8);
  t.setSelLength(3);
  EXPECT_EQ(t.fontStrikethru(), 1);
  // Backspace over one's own insertion takes it away at once.
  t.setSelStart(8);
  QTest::keyClick(t.editor(), Qt::Key_Backspace);
  EXPECT_EQ(t.text(), QStringLiteral("one bigtwo three"));
  // Rejecting the deletion gives "two" back unstruck; accepting the
  // insertion leaves "big" as plain text.
  ASSERT_EQ(t.trackChangeCount(), 2);
  EXPECT_TRUE(t.trackChangeAccept(2, false));
  EXPECT_TRUE(t.trackChangeAccept(1, true));
  EXPECT_EQ(t.trackChangeCount(), 0);
  EXPECT_EQ(t.text(), QStringLiteral("one bigtwo three"));
  t.setSelStart(7);
  t.setSelLength(3);
  EXPECT_EQ(t.fontStrikethru(), 0);
  t.setSelStart(4);
  t.setSelLength(3);
  EXPECT_EQ(t.fontUnderline(), 0);
  EXPECT_FALSE(t.trackChangeAccept(1, true));
}

TEST(TrackedChanges, AcceptedDeletionsAndRejectedInsertionsGoAndTypingOverASelectionKeepsIt) {
  TextControl t;
  t.setText(QStringLiteral("red car"));
  t.setTrackChangesEnabled(true);
  t.setSelStart(0);
  t.setSelLength(3);
  type(t, QStringLiteral("blue"));
  EXPECT_EQ(t.text(), QStringLiteral("redblue car"));
  ASSERT_EQ(t.trackChangeCount(), 2);
  EXPECT_EQ(t.trackChangeKind(1), 2);
  EXPECT_EQ(t.trackChangeKind(2), 1);
  t.setSelStart(1);
  EXPECT_EQ(t.trackChangeAtInputPos(), 1);
  EXPECT_TRUE(t.trackChangeAccept(1, true));
  EXPECT_EQ(t.text(), QStringLiteral("blue car"));
  EXPECT_TRUE(t.trackChangeAccept(1, false));
  EXPECT_EQ(t.text(), QStringLiteral(" car"));
  // Without tracking keys edit as ever.
  t.setTrackChangesEnabled(false);
  t.setSelStart(0);
  QTest::keyClick(t.editor(), Qt::Key_Delete);
  EXPECT_EQ(t.text(), QStringLiteral("car"));
  EXPECT_EQ(t.trackChangeCount(), 0);
}

// A character the program types instead of the key's own (a typographic
// quote) over a selection is tracked as the key's would be: the selection
// stays as a deletion, the character is an insertion.
TEST(TrackedChanges, ACharacterTypedInsteadOfTheKeysOwnIsTrackedToo) {
  TextControl t;
  startTracking(t, QStringLiteral("say red now"));
  QObject::connect(&t, &TextControl::KeyPress, [](int &code) {
    if (code == '"') code = 0x93;
  });
  t.setSelStart(4);
  t.setSelLength(3);
  type(t, QStringLiteral("\""));
  EXPECT_EQ(t.text(), QStringLiteral("say red\u201c now"));
  ASSERT_EQ(t.trackChangeCount(), 2);
  EXPECT_EQ(t.trackChangeKind(1), 2);
  EXPECT_EQ(t.trackChangeKind(2), 1);
  EXPECT_EQ(t.trackChangeStart(2), 7);
  EXPECT_EQ(t.trackChangeLength(2), 1);
}

// Ctrl+Z while changes are tracked gives back what was there: an accepted
// deletion comes back as a deletion, not as new text typed in.
TEST(TrackedChanges, UndoKeyGivesBackAnAcceptedDeletionAsItWas) {
  TextControl t;
  startTracking(t, QStringLiteral("one two three"));
  t.setSelStart(4);
  t.setSelLength(0);
  for (int i = 0; i < 4; ++i) QTest::keyClick(t.editor(), Qt::Key_Delete);
  ASSERT_EQ(t.trackChangeCount(), 1);
  ASSERT_EQ(t.trackChangeKind(1), 2);
  ASSERT_TRUE(t.trackChangeAccept(1, true));
  ASSERT_EQ(t.text(), QStringLiteral("one three"));
  QTest::keyClick(t.editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(t.text(), QStringLiteral("one two three"));
  ASSERT_EQ(t.trackChangeCount(), 1);
  EXPECT_EQ(t.trackChangeKind(1), 2);
  EXPECT_EQ(t.trackChangeAuthor(1), QStringLiteral("Ada"));
  // Redo takes it again, and marks nothing new.
  QTest::keyClick(t.editor(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t.text(), QStringLiteral("one three"));
  EXPECT_EQ(t.trackChangeCount(), 0);
}

// All changes at once, as accept-all and reject-all take them: each kind
// goes or stays as one by one would, the authors are named once, one undo
// brings every change back, and a read-only text takes none.
TEST(TrackedChanges, AllChangesAreTakenAtOnceInOneUndoStep) {
  struct Case {
    bool accept;
    const char *left;
  } cases[] = {{true, "one big three four"}, {false, "one two three"}};
  for (const Case &k : cases) {
    TextControl t;
    t.setText(QStringLiteral("one two three"));
    t.setTrackChangesEnabled(true);
    t.setRevisionAuthor(QStringLiteral("Ada"));
    t.setSelStart(4);
    t.setSelLength(3);
    type(t, QStringLiteral("big"));  // "two" deleted, "big" inserted after it
    t.setRevisionAuthor(QStringLiteral("Ben"));
    t.setSelStart(t.textLength());
    type(t, QStringLiteral(" four"));
    ASSERT_EQ(t.trackChangeCount(), 3);
    EXPECT_EQ(trackChangeUsers(t), QStringLiteral("Ada, Ben"));
    const QString marked = t.text();
    EXPECT_EQ(trackChangeResolveAll(t, k.accept), 3) << k.accept;
    EXPECT_EQ(t.text(), QString::fromLatin1(k.left)) << k.accept;
    EXPECT_EQ(t.trackChangeCount(), 0) << k.accept;
    t.undo();
    EXPECT_EQ(t.text(), marked) << k.accept;
    EXPECT_EQ(t.trackChangeCount(), 3) << k.accept;
    t.editor()->setReadOnly(true);
    EXPECT_EQ(trackChangeResolveAll(t, k.accept), -1);
    EXPECT_EQ(t.text(), marked);
    EXPECT_EQ(t.trackChangeCount(), 3);
  }
}

TEST(TrackedChanges, CutPasteOverASelectionAndTheProgramsOwnReplacementsAreTracked) {
  TextControl t;
  startTracking(t, QStringLiteral("alpha beta gamma"));
  // Ctrl+X copies "beta" and keeps it, struck through.
  t.setSelStart(6);
  t.setSelLength(4);
  QTest::keyClick(t.editor(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(t.text(), QStringLiteral("alpha beta gamma"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("beta"));
  ASSERT_EQ(t.trackChangeCount(), 1);
  EXPECT_EQ(t.trackChangeKind(1), 2);
  EXPECT_EQ(t.trackChangeStart(1), 6);
  EXPECT_EQ(t.trackChangeLength(1), 4);
  // Pasting over "gamma": it stays as a deletion, the paste is an insertion.
  QApplication::clipboard()->setText(QStringLiteral("delta"));
  t.setSelStart(11);
  t.setSelLength(5);
  QTest::keyClick(t.editor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(t.text(), QStringLiteral("alpha beta gammadelta"));
  ASSERT_EQ(t.trackChangeCount(), 3);
  EXPECT_EQ(t.trackChangeKind(2), 2);
  EXPECT_EQ(t.trackChangeKind(3), 1);
  EXPECT_EQ(t.trackChangeStart(3), 16);
  EXPECT_EQ(t.trackChangeLength(3), 5);
  // A command of the program replacing the selection: the same.
  t.setSelStart(0);
  t.setSelLength(5);
  t.setSelText(QStringLiteral("ALPHA"));
  EXPECT_EQ(t.text(), QStringLiteral("alphaALPHA beta gammadelta"));
  EXPECT_EQ(t.trackChangeKind(1), 2);
  EXPECT_EQ(t.trackChangeKind(2), 1);
  EXPECT_EQ(t.trackChangeLength(2), 5);
  // Rejecting everything gives the text back as it was.
  while (t.trackChangeCount() > 0) ASSERT_TRUE(t.trackChangeAccept(1, false));
  EXPECT_EQ(t.text(), QStringLiteral("alpha beta gamma"));
  t.selectAll();
  EXPECT_EQ(t.fontStrikethru(), 0);
}

TEST(TrackedChanges, AnAcceptedInsertionKeepsTheUnderlineItWasTypedWith) {
  TextControl t;
  t.setText(QStringLiteral("ab"));
  t.setTrackChangesEnabled(true);
  t.setSelStart(1);
  t.setFontUnderline(1);
  type(t, QStringLiteral("xy"));
  ASSERT_EQ(t.trackChangeCount(), 1);
  ASSERT_TRUE(t.trackChangeAccept(1, true));
  t.setSelStart(1);
  t.setSelLength(2);
  EXPECT_EQ(t.fontUnderline(), 1);
  EXPECT_EQ(t.fontStrikethru(), 0);
}

TEST(TrackedChanges, ASavedTextReopensWithItsChanges) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("changed.rtf"));
  {
    TextControl t;
    t.setText(QStringLiteral("one two three"));
    t.setTrackChangesEnabled(true);
    t.setRevisionAuthor(QStringLiteral("Ada"));
    t.setSelStart(4);
    type(t, QStringLiteral("big "));
    t.setSelStart(12);
    for (int i = 0; i < 5; ++i) QTest::keyClick(t.editor(), Qt::Key_Delete);
    ASSERT_TRUE(t.save(path, textformat::Rtf));
  }
  TextControl back;
  ASSERT_TRUE(back.load(path, textformat::Rtf));
  EXPECT_EQ(back.text(), QStringLiteral("one big two three"));
  ASSERT_EQ(back.trackChangeCount(), 2);
  EXPECT_EQ(back.trackChangeKind(1), 1);
  EXPECT_EQ(back.trackChangeStart(1), 4);
  EXPECT_EQ(back.trackChangeLength(1), 4);
  EXPECT_EQ(back.trackChangeAuthor(1), QStringLiteral("Ada"));
  EXPECT_TRUE(back.trackChangeTime(1).isValid());
  EXPECT_EQ(back.trackChangeKind(2), 2);
  EXPECT_EQ(back.trackChangeStart(2), 12);
  EXPECT_EQ(back.trackChangeLength(2), 5);
  // Reopened changes are accepted and rejected as before the save.
  EXPECT_TRUE(back.trackChangeAccept(2, true));
  EXPECT_TRUE(back.trackChangeAccept(1, false));
  EXPECT_EQ(back.text(), QStringLiteral("one two "));
  back.selectAll();
  EXPECT_EQ(back.fontUnderline(), 0);
}

}  // namespace
}  // namespace vh
