// Comment-file markers put in with Shift+Alt+N and numbered in text order,
// and the comment tools chosen from View > Manage comments.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/annotations/comment_choice_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

const QString kUnavailable = QStringLiteral("This option is not available in the Varnholt suite.");

class ScribeCommentMarkersTest : public test::ScribeTest {
 protected:
  void TearDown() override {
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
  // Its entry would open in the comment file's window, which says so.
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, kUnavailable);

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

TEST_F(ScribeCommentMarkersTest, AMarkerWithoutItsEndStopsTheNumberingAndNoTextIsTaken) {
  TextControl *t = startWith("a {1} b {2 c {3}");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  t->setSelLength(0);
  shiftAltN(t);
  // "{2 c {3}" is no marker: the end after it belongs to the next one, so
  // nothing between is replaced and the numbering stops there.
  EXPECT_EQ(t->text(), QStringLiteral("{1}a {2} b {2 c {3}"));
}

TEST_F(ScribeCommentMarkersTest, ManageCommentsRunsTheChosenToolAndCancelRunsNone) {
  TextControl *t = startWith("some text");
  ASSERT_TRUE(t);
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

  // The custom editor is not built.
  frmCommentChoice::setRunner([](frmCommentChoice &w) {
    w.optChoice[2]->setChecked(true);
    w.cmdOK->click();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CommentFile")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, kUnavailable);

  frmCommentChoice::setRunner([](frmCommentChoice &w) { w.cmdCancel->click(); });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CommentFile")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(t->text(), QStringLiteral("some text"));
}

}  // namespace
}  // namespace vh::scribe
