// The walk over a text's tracked changes, the review window and the
// question about one change, on texts read from RTF as other word
// processors write their changes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_revisions.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/review_changes.h"

namespace vh {
namespace {

// "A new word old end tail": "new" inserted by Kim Lee, "old" deleted by
// nobody named, "tail" inserted by Ann.
const QByteArray kThreeChanges =
    "{\\rtf1\\ansi{\\*\\revtbl {Unknown;}{Kim Lee;}{Ann;}}"
    "A {\\revised\\revauth1\\revdttm132346458 new} word "
    "{\\deleted\\revauthdel0\\revdttmdel-941395366 old} end {\\revised\\revauth2\\revdttm132346458 tail}\\par}";

void loadChanges(TextControl &t, const QByteArray &rtf = kThreeChanges) {
  t.setText(QString());
  t.setSelStart(0);
  t.setRtfSelText(rtf);
  t.setSelStart(0);
}

QString plain(const TextControl &t) { return t.text().trimmed(); }

class ReviewChanges : public ::testing::Test {
 protected:
  void TearDown() override {
    frmReviewTrackedChanges::setRunner({});
    frmAskInsertDelete::setRunner({});
    prompts().clear();
  }
  test::PromptRecorder &prompts() { return test::PromptRecorder::current(); }
};

TEST_F(ReviewChanges, TheWalkFindsEachChangeByPositionAndItsAuthors) {
  TextControl t;
  loadChanges(t);
  ASSERT_EQ(t.trackChangeCount(), 3);
  EXPECT_EQ(plain(t), QStringLiteral("A new word old end tail"));
  EXPECT_EQ(trackChangeEnd(t, 1), 5);
  EXPECT_EQ(trackChangeEnd(t, 4), -1);
  EXPECT_EQ(trackChangeUsers(t), QStringLiteral("Kim Lee, Ann"));
  // The first change starting at or after a position.
  EXPECT_EQ(firstChangeFrom(t, 0), 1);
  EXPECT_EQ(firstChangeFrom(t, 3), 2);
  EXPECT_EQ(firstChangeFrom(t, 20), 0);
  // The change holding a position, from its start to its end.
  EXPECT_EQ(changeHolding(t, 0), 0);
  EXPECT_EQ(changeHolding(t, 2), 1);
  EXPECT_EQ(changeHolding(t, 5), 1);
  EXPECT_EQ(changeHolding(t, 12), 2);
  EXPECT_EQ(changeHolding(t, 16), 0);
  EXPECT_EQ(trackChangeShownAuthor(t, 2, QString()), QStringLiteral("Unidentified"));
  EXPECT_EQ(trackChangeShownAuthor(t, 2, QStringLiteral("Bo")), QStringLiteral("Bo"));
  EXPECT_EQ(trackChangeShownAuthor(t, 1, QStringLiteral("Bo")), QStringLiteral("Kim Lee"));
}

TEST_F(ReviewChanges, AllChangesAreTakenAndATextThatRefusesThemEndsTheRun) {
  struct Case {
    bool accept;
    const char *after;
  };
  for (const Case &c : {Case{true, "A new word end tail"}, Case{false, "A word old end"}}) {
    TextControl t;
    loadChanges(t);
    const ResolvedChanges done = resolveAllChanges(t, c.accept, RefusedChange::Stop);
    EXPECT_EQ(done.taken, 3);
    EXPECT_EQ(done.refused, 0);
    EXPECT_EQ(t.trackChangeCount(), 0);
    EXPECT_EQ(plain(t).simplified(), QLatin1String(c.after));
    EXPECT_TRUE(refusedChangesText(done, c.accept, RefusedChange::Stop).isEmpty());
  }
  // A read-only text takes no change: the run comes to an end, either
  // at the first change or past all of them, and says so.
  for (const RefusedChange mode : {RefusedChange::Stop, RefusedChange::GoOnPast}) {
    TextControl t;
    loadChanges(t);
    t.editor()->setReadOnly(true);
    const ResolvedChanges done = resolveAllChanges(t, true, mode);
    EXPECT_EQ(done.taken, 0);
    EXPECT_EQ(done.refused, mode == RefusedChange::Stop ? 1 : 3);
    EXPECT_EQ(t.trackChangeCount(), 3);
    EXPECT_FALSE(refusedChangesText(done, true, mode).isEmpty());
  }
}

TEST_F(ReviewChanges, TheReviewStartsAtTheCaretMovesOnAndClosesWhenNoneIsLeft) {
  TextControl t;
  loadChanges(t);
  t.setSelStart(8);  // in "word": the first change at or after it is "old"
  int altered = 0;
  ReviewChangesForm form;
  form.markAltered = [&altered] { ++altered; };
  QStringList seen;
  bool closedByItself = false;
  frmReviewTrackedChanges::setRunner([&](frmReviewTrackedChanges &w) {
    w.show();
    seen << w.lblChangeType->text() + QLatin1Char('/') + w.lblReviewer->text();
    EXPECT_TRUE(w.txChange->text().startsWith(QStringLiteral("old")));
    w.cmdNext->click();  // "tail"
    seen << w.lblChangeType->text() + QLatin1Char('/') + w.lblReviewer->text();
    w.cmdNext->click();  // wraps round to "new"
    seen << w.lblChangeType->text() + QLatin1Char('/') + w.lblReviewer->text();
    w.cmdReject->click();  // "new" goes, "old" is next
    seen << w.lblChangeType->text();
    w.cmdAccept->click();  // "old" goes, "tail" is next
    seen << w.lblChangeType->text();
    w.cmdAccept->click();  // the last: the window closes
    closedByItself = !w.isVisible();
  });
  frmReviewTrackedChanges::showModal(t, form);
  EXPECT_EQ(seen, QStringList({QStringLiteral("DELETION/Unidentified"), QStringLiteral("INSERTION/Ann"),
                               QStringLiteral("INSERTION/Kim Lee"), QStringLiteral("DELETION"),
                               QStringLiteral("INSERTION")}));
  EXPECT_TRUE(closedByItself);
  EXPECT_EQ(altered, 3);
  EXPECT_EQ(t.trackChangeCount(), 0);
  EXPECT_EQ(plain(t).simplified(), QStringLiteral("A word end tail"));
}

TEST_F(ReviewChanges, AfterTheLastChangeNothingIsShownUntilNextAndRejectAllCloses) {
  TextControl t;
  loadChanges(t);
  t.setSelStart(t.textLength());
  int altered = 0;
  ReviewChangesForm form;
  form.markAltered = [&altered] { ++altered; };
  frmReviewTrackedChanges::setRunner([&](frmReviewTrackedChanges &w) {
    w.show();
    EXPECT_EQ(w.currentChange(), 0);
    EXPECT_TRUE(w.lblChangeType->text().isEmpty());
    EXPECT_FALSE(w.cmdAccept->isEnabled());
    w.cmdNext->click();
    EXPECT_EQ(w.lblChangeType->text(), QStringLiteral("INSERTION"));
    EXPECT_TRUE(w.cmdAccept->isEnabled());
    w.cmdRejectAll->click();
    EXPECT_FALSE(w.isVisible());
  });
  frmReviewTrackedChanges::showModal(t, form);
  EXPECT_EQ(t.trackChangeCount(), 0);
  EXPECT_EQ(plain(t).simplified(), QStringLiteral("A word old end"));
  EXPECT_EQ(altered, 1);
}

TEST_F(ReviewChanges, AcceptAllInAReadOnlyTextSaysTheChangesStay) {
  TextControl t;
  loadChanges(t);
  t.editor()->setReadOnly(true);
  ReviewChangesForm form;
  form.onRefusal = RefusedChange::GoOnPast;
  frmReviewTrackedChanges::setRunner([](frmReviewTrackedChanges &w) { w.cmdAcceptAll->click(); });
  frmReviewTrackedChanges::showModal(t, form);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("3 tracked change(s) could not be accepted")));
  EXPECT_EQ(t.trackChangeCount(), 3);
}

TEST_F(ReviewChanges, TheQuestionShowsTheChangeUnmarkedAndCounted) {
  TextControl t;
  loadChanges(t, "{\\rtf1\\ansi{\\*\\revtbl {Unknown;}}Keep {\\deleted\\revauthdel0\\revdttmdel-941395366 two words} here\\par}");
  ASSERT_EQ(t.trackChangeCount(), 1);
  selectTrackChange(t, 1);
  struct Case {
    const char *button;
    int answer;
  };
  for (const Case &c : {Case{"cmdYes", 1}, Case{"cmdNo", 0}, Case{"cmdCancel", -1}, Case{"", -1}}) {
    frmAskInsertDelete::setRunner([&](frmAskInsertDelete &w) {
      w.show();
      EXPECT_EQ(w.lblType->text(), QStringLiteral("Accept this DELETION ?"));
      EXPECT_EQ(w.lblUsers->text(), QStringLiteral("Unidentified"));
      const QString shown = w.TXTextControl1->text();
      EXPECT_TRUE(shown.startsWith(QStringLiteral("Words: 2   -   Characters: 9     ( change type: DELETION )")))
          << shown.toStdString();
      EXPECT_TRUE(shown.contains(QStringLiteral("two words")));
      EXPECT_EQ(w.TXTextControl1->trackChangeCount(), 0) << "no change mark stays in the box";
      if (*c.button) w.findChild<QPushButton *>(QLatin1String(c.button))->click();
      else w.close();  // the close box
    });
    EXPECT_EQ(frmAskInsertDelete::ask(QStringLiteral("DELETION"), t.rtfSelText(), QString(), QString(), {}), c.answer)
        << c.button;
  }
  // Ctrl+8 outside a table warns; Tab types a tab in the box.
  frmAskInsertDelete::setRunner([&](frmAskInsertDelete &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.TXTextControl1->setFocus();
    QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_8, Qt::ControlModifier);
    w.TXTextControl1->setSelStart(0);
    QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_Tab);
    EXPECT_TRUE(w.TXTextControl1->text().startsWith(QLatin1Char('\t')));
    w.cmdCancel->click();
  });
  frmAskInsertDelete::ask(QStringLiteral("DELETION"), t.rtfSelText(), QString(), QString(), {});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Cursor not within a table or more than one cell is selected."));
}

}  // namespace
}  // namespace vh
