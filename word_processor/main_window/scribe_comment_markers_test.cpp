// Comment-file markers put in with Shift+Alt+N and numbered in text order,
// and the comment tools chosen from View > Manage comments.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QAction>
#include <QFileInfo>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/annotations/comment_choice_window.h"
#include "word_processor/annotations/comment_file_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {


class ScribeCommentMarkersTest : public test::ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    // The comment file's window opens for each new marker; these tests
    // look at the document and close it.
    frmCommentFile::setRunner([this](frmCommentFile &w) {
      opened << w.request.markerNumber;
      w.TXTextControl1->setDataChanged(false);
      w.close();
    });
  }
  void TearDown() override {
    frmCommentFile::setRunner({});
    if (frmCommentFile *w = frmCommentFile::loaded()) {
      w->TXTextControl1->setDataChanged(false);
      w->close();
    }
    frmCommentChoice::setRunner({});
    ScribeTest::TearDown();
  }
  TextControl *startWith(const char *content) {
    start(writeFile(QStringLiteral("a.txt"), content));
    if (!active()) return nullptr;
    G().settings.set(967, QStringLiteral("{"));
    G().settings.set(968, QStringLiteral("}"));
    return active()->TXTextControl1;
  }
  static void shiftAltN(TextControl *t) { QTest::keyClick(t->editor(), Qt::Key_N, Qt::ShiftModifier | Qt::AltModifier); }
  static vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
  QStringList opened;  // the marker numbers the comment file opened for
};

TEST_F(ScribeCommentMarkersTest, ANewMarkerTakesItsPlaceInTheCountAndTheLaterOnesMoveOn) {
  TextControl *t = startWith("one {1} two {2} three");
  ASSERT_TRUE(t);
  // Between the two: it becomes 2 and the old 2 becomes 3.
  t->setSelStart(int(t->text().indexOf("two")));
  t->setSelLength(0);
  prompts().clear();
  shiftAltN(t);
  EXPECT_EQ(t->text(), QStringLiteral("one {1} {2}two {3} three"));
  // The caret stands before the new marker, which is bold.
  EXPECT_EQ(t->selStart(), int(t->text().indexOf("{2}")));
  t->setSelStart(t->selStart() + 1);
  EXPECT_EQ(t->fontBold(), 1);
  // The text typed after a marker is not bold.
  t->setSelStart(int(t->text().indexOf("two")) + 1);
  EXPECT_EQ(t->fontBold(), 0);
  EXPECT_NE(SlotOf(active())->Altered, 0);
  // Its entry is entered in the comment file's window.
  EXPECT_EQ(opened, QStringList{QStringLiteral("2")});

  // At the very start: number 1, all others one on.
  t->setSelStart(0);
  t->setSelLength(0);
  shiftAltN(t);
  EXPECT_EQ(t->text(), QStringLiteral("{1}one {2} {3}two {4} three"));
}

TEST_F(ScribeCommentMarkersTest, WithoutMarkerCharactersNothingIsPutInAndItIsSaid) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  G().settings.set(968, QString());
  prompts().clear();
  shiftAltN(t);
  EXPECT_EQ(t->text(), QStringLiteral("text"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No begin and end characters are set for comment markers."));
}

TEST_F(ScribeCommentMarkersTest, AMarkerWithoutItsEndIsPassedOverAndNoTextIsTaken) {
  TextControl *t = startWith("a {1} b {2 c {3}");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  t->setSelLength(0);
  shiftAltN(t);
  // "{2 c {3}" is no marker: the end after it belongs to the next one, so
  // nothing between is replaced, and the marker after it moves on too.
  EXPECT_EQ(t->text(), QStringLiteral("{1}a {2} b {2 c {4}"));
}

// Braces in ordinary text ("{see note}", "{x}") are no markers: they are
// not counted for the new number, and the markers after them move on, so
// no two markers share a number.
TEST_F(ScribeCommentMarkersTest, OtherPairsOfTheCharactersNeitherCountNorStopTheNumbering) {
  TextControl *t = startWith("{1} a {see note} b {x} {2} c");
  ASSERT_TRUE(t);
  t->setSelStart(int(t->text().indexOf("b")));
  t->setSelLength(0);
  shiftAltN(t);
  EXPECT_EQ(t->text(), QStringLiteral("{1} a {see note} {2}b {x} {3} c"));
  EXPECT_EQ(opened.value(0), QStringLiteral("2"));
}

TEST_F(ScribeCommentMarkersTest, ManageCommentsRunsTheChosenToolAndCancelRunsNone) {
  TextControl *t = startWith("some text");
  ASSERT_TRUE(t);
  QAction *item = main->findChild<QAction *>(QStringLiteral("mnuView_CommentFile"));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(), QStringLiteral("Manage c&omments    ( Ctrl-Alt-C )"));
  // A new Word comment without a selection says what it needs.
  frmCommentChoice::setRunner([](frmCommentChoice &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Compose MS Word compatible comment"));
    w.optChoice[0]->setChecked(true);
    w.cmdOK->click();
  });
  t->setSelLength(0);
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CommentFile")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Select text before inserting a comment."));

  // The list of Word comments: the text has none.
  frmCommentChoice::setRunner([](frmCommentChoice &w) {
    w.optChoice[1]->setChecked(true);
    w.cmdOK->click();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CommentFile")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No MS-Word compatible comments in text."));

  // The custom editor: the comment file's window for browsing.
  frmCommentChoice::setRunner([](frmCommentChoice &w) {
    w.optChoice[2]->setChecked(true);
    w.cmdOK->click();
  });
  commentFileRequest() = {};
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CommentFile")));
  ASSERT_TRUE(frmCommentFile::loaded());
  EXPECT_TRUE(frmCommentFile::loaded()->isVisible());
  frmCommentFile::loaded()->close();

  frmCommentChoice::setRunner([](frmCommentChoice &w) { w.cmdCancel->click(); });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CommentFile")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(t->text(), QStringLiteral("some text"));
}

TEST_F(ScribeCommentMarkersTest, NewMarkersGetEntriesInTheCommentFileAndAnEntryGoesWithItsMarker) {
  TextControl *t = startWith("one two three");
  ASSERT_TRUE(t);
  const QString comments = path(QStringLiteral("comments.rtf"));
  G().settings.set(972, comments);
  G().settings.set(969, 0x00FFFF);
  G().settings.set(970, 0xFF0000);
  const QString header = QStringLiteral("=>FILE: ") + active()->caption() + QLatin1Char('\n');
  QString seen;
  frmCommentFile::setRunner([&seen](frmCommentFile &w) {
    seen = w.TXTextControl1->text();
    EXPECT_TRUE(w.SaveCommentFileDirect());
    EXPECT_FALSE(w.TXTextControl1->dataChanged());
    w.close();
  });
  // The first marker: a missing comment file is said, and a section with
  // its entry is made.
  t->setSelStart(int(t->text().indexOf("two")));
  prompts().clear();
  shiftAltN(t);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(comments));
  EXPECT_TRUE(seen.contains(header + QStringLiteral("\n{1}  [ two three... ]\n\n")));
  ASSERT_TRUE(QFileInfo(comments).isFile());
  // A marker before it: its entry comes first, the old one becomes 2.
  t->setSelStart(0);
  t->setSelLength(0);
  shiftAltN(t);
  EXPECT_EQ(t->text(), QStringLiteral("{1}one {2}two three"));
  EXPECT_TRUE(seen.contains(QStringLiteral("{1}  [ one {2}two three... ]\n\n{2}  [ two three... ]")));

  // Browsing (Alt+Shift+L): the first entry and its marker deleted; the
  // other marker and entry become 1.
  frmCommentFile::setRunner({});
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
  frmCommentFile *w = frmCommentFile::loaded();
  ASSERT_TRUE(w);
  TextControl *box = w->TXTextControl1;
  box->setSelStart(int(box->text().indexOf(QStringLiteral("{1}"))) + 1);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(w->action(QStringLiteral("mnuGotoDelete")));
  w->action(QStringLiteral("mnuGotoDelete"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Delete this marker and its comment?"));
  EXPECT_EQ(t->text(), QStringLiteral("one {1}two three"));
  EXPECT_TRUE(box->text().contains(header + QStringLiteral("\n{1}  [ two three... ]\n\n")));
  EXPECT_FALSE(box->text().contains(QStringLiteral("[ one")));
  EXPECT_TRUE(box->dataChanged());

  // A marker the document lacks: asked once whether to start again, then
  // said once.
  ControlCommentText(*box, 0x00FFFF, 0xFF0000, -1, 0).replace(box->textLength(), 0, QStringLiteral("{9}"), true);
  box->setSelStart(box->textLength() - 2);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->action(QStringLiteral("mnuGoto"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("No find in text for comment marker: {9}\r\n\r\nStart from beginning of text?"));
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("No find in text for comment marker: {9}"));

  // Alt and the left button on an entry go to its marker in the document.
  {
    QTextCursor at(box->editor()->document());
    at.setPosition(int(box->text().indexOf(QStringLiteral("{1}"))) + 1);
    const QPoint spot = box->editor()->cursorRect(at).center();
    t->setSelStart(0);
    t->setSelLength(0);
    prompts().clear();
    prompts().queueAnswer(mb::No);
    QTest::mouseClick(box->editor()->viewport(), Qt::LeftButton, Qt::AltModifier, spot);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Goto next comment marker ?\r\n\r\nCurrent marker: {1}"));
    EXPECT_EQ(t->selText(), QStringLiteral("{1}"));
  }

  // Esc closes nothing: the altered file stays open, unasked.
  prompts().clear();
  QTest::keyClick(box->editor(), Qt::Key_Escape);
  EXPECT_EQ(frmCommentFile::loaded(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty());

  // Closing an altered file asks; Cancel keeps it open with its text.
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  w->close();
  EXPECT_EQ(frmCommentFile::loaded(), w);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Save altered text before unloading ?"));
}

// One comment file serves two texts; browsing it from the second, the
// entry at the caret may be one of the first text's.  Its marker number is
// the number of another marker in the text in front: neither that marker
// nor the entry is deleted.
TEST_F(ScribeCommentMarkersTest, GotoAndDeleteTouchesNoMarkerOfAnotherTextsSection) {
  TextControl *a = startWith("one two");
  ASSERT_TRUE(a);
  G().settings.set(972, path(QStringLiteral("comments.rtf")));
  G().settings.set(969, 0x00FFFF);
  G().settings.set(970, 0xFF0000);
  frmCommentFile::setRunner([](frmCommentFile &w) {
    EXPECT_TRUE(w.SaveCommentFileDirect());
    w.close();
  });
  a->setSelStart(0);
  shiftAltN(a);
  const QString b = writeFile(QStringLiteral("b.txt"), "three four");
  LoadTextFiles(b);
  ASSERT_TRUE(active());
  ASSERT_EQ(active()->caption(), b);
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  shiftAltN(t);
  ASSERT_EQ(t->text(), QStringLiteral("{1}three four"));
  frmCommentFile::setRunner({});
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
  frmCommentFile *w = frmCommentFile::loaded();
  ASSERT_TRUE(w);
  TextControl *box = w->TXTextControl1;
  const QString before = box->text();
  const qsizetype firstSection = before.indexOf(QStringLiteral("=>FILE: ") + path(QStringLiteral("a.txt")));
  ASSERT_GE(firstSection, 0);
  box->setSelStart(int(before.indexOf(QStringLiteral("{1}"), firstSection)) + 1);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->action(QStringLiteral("mnuGotoDelete"))->trigger();
  EXPECT_EQ(t->text(), QStringLiteral("{1}three four"));
  EXPECT_EQ(box->text(), before);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("another text"))) << prompts().messages[0].text.toStdString();
  box->setDataChanged(false);
}

// With the comment file's window open for browsing, Shift+Alt+N puts no
// marker in: the window stays open with the entries typed into it, and
// the user is told to close it first.
TEST_F(ScribeCommentMarkersTest, ANewMarkerWaitsUntilTheOpenCommentFileIsClosed) {
  TextControl *t = startWith("one {1} two");
  ASSERT_TRUE(t);
  G().settings.set(972, path(QStringLiteral("comments.rtf")));
  frmCommentFile::setRunner({});
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
  frmCommentFile *w = frmCommentFile::loaded();
  ASSERT_TRUE(w);
  w->TXTextControl1->setSelText(QStringLiteral("an entry not saved yet"));
  t->setSelStart(int(t->text().indexOf("two")));
  t->setSelLength(0);
  prompts().clear();
  shiftAltN(t);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Close comment file window before adding a new comment."));
  EXPECT_EQ(t->text(), QStringLiteral("one {1} two"));
  EXPECT_EQ(frmCommentFile::loaded(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->TXTextControl1->text().contains(QStringLiteral("an entry not saved yet")));
}

}  // namespace
}  // namespace vh::scribe
