// VH_Scribe's tracked-changes window from "&Track changes" (Ctrl+Shift+E):
// each text records changes on its own, the listing of every loaded text,
// and accept all past a change the text refuses.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "common/platform/widgets/text_control.h"
#include "word_processor/core/file_load.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/track_changes_windows.h"

namespace vh::scribe {
namespace {

const char kChanges[] =
    "{\\rtf1\\ansi{\\*\\revtbl {Unknown;}{Kim Lee;}}"
    "One {\\revised\\revauth1\\revdttm132346458 new} two {\\deleted\\revauthdel0\\revdttmdel-941395366 old} three\\par}";

class ScribeTrackChangesTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmTrackChanges::setRunner({});
    frmReviewTrackedChanges::setRunner({});
    ScribeTest::TearDown();
  }
  void trackKey() {
    QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  }
};

TEST_F(ScribeTrackChangesTest, TheWindowShowsAndSwitchesTheActiveTextsOwnRecording) {
  start(writeFile(QStringLiteral("a.rtf"), kChanges));
  ASSERT_TRUE(active());
  TextControl *first = active()->TXTextControl1;
  int format = 0;
  ASSERT_TRUE(LoadFileIntoNewWindow(writeFile(QStringLiteral("b.txt"), "plain"), format));
  QApplication::processEvents();
  TextControl *second = active()->TXTextControl1;
  ASSERT_NE(first, second);
  EXPECT_FALSE(second->isTrackChangesEnabled());
  QStringList labels;
  frmTrackChanges::setRunner([&](frmTrackChanges &w) {
    labels << w.lbltrackChanges->text();
    w.findChild<QAction *>(QStringLiteral("&Toggle state"))->trigger();
    labels << w.lbltrackChanges->text();
    w.cmdExit->click();
  });
  trackKey();
  EXPECT_EQ(labels, QStringList({QStringLiteral("NO"), QStringLiteral("YES")}));
  EXPECT_TRUE(second->isTrackChangesEnabled());
  EXPECT_FALSE(first->isTrackChangesEnabled()) << "the other text keeps its own";
  EXPECT_EQ(G().settings.number(704), 1);
  // Every loaded text listed: the first text's changes under its name,
  // and the text's caret where it was.
  G().settings.set(960, 1);
  first->setSelStart(2);
  QString listed;
  frmTrackChanges::setRunner([&](frmTrackChanges &w) {
    EXPECT_TRUE(w.chkExamineAllTexts->isChecked());
    w.cmdShowChanges->click();
    listed = w.TXTextControl1->text();
    w.TXTextControl1->setText(QString());
    prompts().queueAnswer(mb::No);
    w.cmdExit->click();
  });
  trackKey();
  EXPECT_TRUE(listed.contains(QStringLiteral("FILE: ") + path(QStringLiteral("a.rtf")))) << listed.toStdString();
  EXPECT_EQ(listed.count(QStringLiteral("=> ")), 2);
  EXPECT_EQ(first->selStart(), 2);
}

TEST_F(ScribeTrackChangesTest, AcceptAllGoesOnPastAChangeTheTextRefusesAndSaysSo) {
  start(writeFile(QStringLiteral("a.rtf"), kChanges));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  ASSERT_EQ(t->trackChangeCount(), 2);
  t->editor()->setReadOnly(true);
  frmTrackChanges::setRunner([](frmTrackChanges &w) { w.findChild<QAction *>(QStringLiteral("&Accept all"))->trigger(); });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  trackKey();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Accept all changes ?"));
  EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("2 tracked change(s) could not be accepted")));
  EXPECT_EQ(t->trackChangeCount(), 2);
  // Writable again: the review's "A&ccept All" takes both.
  t->editor()->setReadOnly(false);
  t->setSelStart(0);
  frmReviewTrackedChanges::setRunner([](frmReviewTrackedChanges &w) { w.cmdAcceptAll->click(); });
  frmTrackChanges::setRunner([](frmTrackChanges &w) { w.cmdReviewing->click(); });
  trackKey();
  EXPECT_EQ(t->trackChangeCount(), 0);
  EXPECT_EQ(t->text().trimmed().simplified(), QStringLiteral("One new two three"));
  EXPECT_EQ(SlotOf(active())->Altered, -1);
}

}  // namespace
}  // namespace vh::scribe
