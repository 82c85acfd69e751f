// Tracked changes in VH_Shelver's editor, from its tool button and its
// "Track / Revi&ew changes" command (Ctrl+Shift+E).

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/core/control_helpers.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/review_changes.h"
#include "common/text_windows/track_changes.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "common/platform/system/message_box.h"
#include "file_manager/editors/editor_track_changes.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

// "One new two old three more": three changes, two insertions by Kim Lee
// and a deletion.
const QByteArray kChanges =
    "{\\rtf1\\ansi{\\*\\revtbl {Unknown;}{Kim Lee;}}"
    "One {\\revised\\revauth1\\revdttm132346458 new} two {\\deleted\\revauthdel0\\revdttmdel-941395366 old} three "
    "{\\revised\\revauth1\\revdttm132346458 more}\\par}";

class EditorTrackChangesTest : public EditorFixture {
 protected:
  void makeFiles() override {
    EditorFixture::makeFiles();
    ASSERT_TRUE(writeTo(root + "/changes.rtf", kChanges));
  }
  void TearDown() override {
    frmTrackChanges::setRunner({});
    frmReviewTrackedChanges::setRunner({});
    frmAskInsertDelete::setRunner({});
    FindReplaceDialog::setRunner({});
    EditorFixture::TearDown();
  }
  static void trackKey(frm_RTF_HTM &w) { QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier); }
};

// A field made with "Ente&r field" while changes are recorded is an
// insertion and its selection a deletion: reject all gives the text of
// before, accept all the text with the field.
TEST_F(EditorTrackChangesTest, AFieldMadeWhileRecordingIsTakenOutByRejectAllAndKeptByAcceptAll) {
  startShelver();
  const QString before = QStringLiteral("Gr\u00FC\u00DFe und mehr Text");
  QStringList texts;
  QList<int> changes, fields;
  for (const bool accept : {false, true}) {
    inEditor("a.rtf", [&](frm_RTF_HTM &w) {
      QApplication::setActiveWindow(&w);
      TextControl &t = *w.ThisTextCtrl;
      t.setText(before);
      t.setTrackChangesEnabled(true);
      t.setSelStart(10);
      t.setSelLength(4);
      t.editor()->setFocus();
      frmViewEditField::setRunner([](frmViewEditField &f) {
        f.optTextField->setChecked(true);
        f.txtFieldEntry->setText(QStringLiteral("data"));
        f.mnuNewField_Click();
      });
      QTest::keyClick(t.editor(), Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
      QApplication::processEvents();
      frmViewEditField::setRunner({});
      w.activateWindow();
      changes << t.trackChangeCount();
      frmTrackChanges::setRunner([accept](frmTrackChanges &tw) {
        tw.findChild<QAction *>(accept ? QStringLiteral("&Accept all") : QStringLiteral("&Reject all"))->trigger();
      });
      prompts().queueAnswer(mb::Yes);
      trackKey(w);
      t.setTrackChangesEnabled(false);
      texts << t.text();
      fields << (t.fieldNext(0) != 0 ? 1 : 0);
      changes << t.trackChangeCount();
    });
  }
  EXPECT_EQ(texts, (QStringList{before, before}));
  EXPECT_EQ(fields, (QList<int>{0, 1}));
  EXPECT_EQ(changes, (QList<int>{2, 0, 2, 0}));
}

TEST_F(EditorTrackChangesTest, TheToolButtonSwitchesRecordingAndShowsItInItsColour) {
  startShelver();
  window->settings.set(761, 1);
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl *t = w.ThisTextCtrl;
    auto *button = w.findChild<QPushButton *>(QStringLiteral("cmdTrackChanges"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(t->isTrackChangesEnabled()) << "the kept state applies as the window loads";
    EXPECT_EQ(button->palette().color(QPalette::Button), colourFromValue(14801150)) << "and shows on the button";
    prompts().messages.clear();
    button->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("\"Track changes\" turned: \r\n\r\n\tOFF"));
    EXPECT_FALSE(t->isTrackChangesEnabled());
    EXPECT_EQ(window->settings.number(761), 0);
    EXPECT_EQ(button->palette().color(QPalette::Button), colourFromValue(16777215));
    button->click();
    EXPECT_EQ(prompts().messages[1].text, QStringLiteral("\"Track changes\" turned: \r\n\r\n\tON"));
    EXPECT_EQ(button->palette().color(QPalette::Button), colourFromValue(14801150));
    // Typed text is kept as an insertion now.
    t->setSelStart(0);
    t->editor()->setFocus();
    QTest::keyClicks(t->editor(), QStringLiteral("Z"));
    EXPECT_EQ(t->trackChangeCount(), 1);
  });
}

TEST_F(EditorTrackChangesTest, TheWindowFromCtrlShiftERejectsAllAcceptsAllAndStartsTheReview) {
  startShelver();
  inEditor("changes.rtf", [&](frm_RTF_HTM &w) {
    TextControl *t = w.ThisTextCtrl;
    ASSERT_EQ(t->trackChangeCount(), 3);
    // The window lists the text's changes and hands back reject all.
    QString listed;
    frmTrackChanges::setRunner([&](frmTrackChanges &tw) {
      EXPECT_EQ(tw.lbltrackChanges->text(), QStringLiteral("NO"));
      EXPECT_FALSE(tw.chkExamineAllTexts->isVisibleTo(&tw));
      tw.cmdShowChanges->click();
      listed = tw.TXTextControl1->text();
      tw.TXTextControl1->setDataChanged(false);
      prompts().queueAnswer(mb::No);  // the box is not saved
      tw.findChild<QAction *>(QStringLiteral("&Reject all"))->trigger();
    });
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);
    trackKey(w);
    EXPECT_EQ(listed.count(QStringLiteral("=> ")), 3);
    EXPECT_TRUE(listed.contains(QStringLiteral("Document users: Kim Lee")));
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_EQ(prompts().messages[1].text, QStringLiteral("Reject all changes ?"));
    EXPECT_EQ(t->trackChangeCount(), 3) << "No changes nothing";
    EXPECT_EQ(Host::current().DialogResult, 0);
    // Reject all, Yes: the text as before the changes.
    frmTrackChanges::setRunner([&](frmTrackChanges &tw) { tw.findChild<QAction *>(QStringLiteral("&Reject all"))->trigger(); });
    prompts().queueAnswer(mb::Yes);
    trackKey(w);
    EXPECT_EQ(t->trackChangeCount(), 0);
    EXPECT_EQ(t->text().trimmed().simplified(), QStringLiteral("One two old three"));
    EXPECT_TRUE(w.TextAltered);
    // No change left: the review says so.
    prompts().messages.clear();
    frmTrackChanges::setRunner([&](frmTrackChanges &tw) { tw.cmdReviewing->click(); });
    trackKey(w);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("The document does not contain any tracked changes."));
  });
}

TEST_F(EditorTrackChangesTest, TheReviewWalksFromTheCaretAndAcceptAllStopsAtAChangeTheTextRefuses) {
  startShelver();
  inEditor("changes.rtf", [&](frm_RTF_HTM &w) {
    TextControl *t = w.ThisTextCtrl;
    t->setSelStart(9);  // in "two": the first change from here is "old"
    QStringList seen;
    frmReviewTrackedChanges::setRunner([&](frmReviewTrackedChanges &r) {
      seen << r.lblChangeType->text();
      r.cmdAccept->click();
      seen << r.lblChangeType->text();
      r.cmdClose->click();
    });
    frmTrackChanges::setRunner([&](frmTrackChanges &tw) { tw.findChild<QAction *>(QStringLiteral("Re&view changes"))->trigger(); });
    trackKey(w);
    EXPECT_EQ(seen, QStringList({QStringLiteral("DELETION"), QStringLiteral("INSERTION")}));
    EXPECT_EQ(t->trackChangeCount(), 2);
    EXPECT_TRUE(w.TextAltered);
    // A text that takes no change: accept all stops at once and says so.
    t->editor()->setReadOnly(true);
    frmTrackChanges::setRunner([&](frmTrackChanges &tw) { tw.findChild<QAction *>(QStringLiteral("&Accept all"))->trigger(); });
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    trackKey(w);
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("A tracked change could not be accepted")));
    EXPECT_EQ(t->trackChangeCount(), 2);
    t->editor()->setReadOnly(false);
  });
}

TEST_F(EditorTrackChangesTest, TheChangeAtTheCaretIsOfferedAndNoneOutsideEveryChange) {
  startShelver();
  inEditor("changes.rtf", [&](frm_RTF_HTM &w) {
    TextControl *t = w.ThisTextCtrl;
    int asked = 0;
    QString type;
    frmAskInsertDelete::setRunner([&](frmAskInsertDelete &a) {
      ++asked;
      type = a.lblType->text();
      a.cmdNo->click();
    });
    t->setSelStart(1);
    AcceptRejectChange(w);
    EXPECT_EQ(asked, 0);
    t->setSelStart(13);  // inside "old", the second of three
    AcceptRejectChange(w);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(type, QStringLiteral("Accept this DELETION ?"));
    EXPECT_EQ(t->trackChangeCount(), 2);
    EXPECT_EQ(t->selLength(), 0) << "nothing stays selected";
    EXPECT_TRUE(t->text().contains(QStringLiteral("old")));
  });
}

TEST_F(EditorTrackChangesTest, TheWindowsReplaceKeyOpensTheReplaceDialog) {
  startShelver();
  inEditor("changes.rtf", [&](frm_RTF_HTM &w) {
    QStringList opened;
    FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
      opened << (d.txtReplace->isVisibleTo(&d) ? QStringLiteral("replace") : QStringLiteral("find"));
    });
    frmTrackChanges::setRunner([&](frmTrackChanges &tw) {
      tw.show();
      QApplication::setActiveWindow(&tw);
      tw.TXTextControl1->setFocus();
      QTest::keyClick(tw.TXTextControl1->editor(), Qt::Key_R, Qt::ControlModifier);
      QTest::keyClick(tw.TXTextControl1->editor(), Qt::Key_F, Qt::ControlModifier);
      tw.cmdExit->click();
    });
    trackKey(w);
    EXPECT_EQ(opened, QStringList({QStringLiteral("replace"), QStringLiteral("find")}));
  });
}

}  // namespace
}  // namespace vh::shelver
