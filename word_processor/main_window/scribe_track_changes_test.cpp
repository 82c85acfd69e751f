// VH_Scribe's tracked-changes window from "&Track changes" (Ctrl+Shift+E):
// each text records changes on its own, the listing of every loaded text,
// and accept all past a change the text refuses.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "common/file_dialogs/file_pick.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/review_changes.h"
#include "word_processor/core/document_table.h"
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
    frmAskInsertDelete::setRunner({});
    FindReplaceDialog::setRunner({});
    setTextWindowPicker({});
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

// The window's own text types curly quotes while "Use smart quotes when
// typing" is ticked; Tab types a tab, but never over a selection.
TEST_F(ScribeTrackChangesTest, TheWindowsTextTypesSmartQuotesAndTabKeepsASelection) {
  start(writeFile(QStringLiteral("a.rtf"), kChanges));
  ASSERT_TRUE(active());
  G().settings.set(49, 1);
  QString typed, afterTab, overSelection;
  frmTrackChanges::setRunner([&](frmTrackChanges &w) {
    TextControl *box = w.TXTextControl1;
    box->setFocus();
    QTest::keyClicks(box->editor(), QStringLiteral("\"it's\" "));
    typed = box->text();
    QTest::keyClick(box->editor(), Qt::Key_Tab);
    afterTab = box->text();
    box->setSelStart(0);
    box->setSelLength(3);
    QTest::keyClick(box->editor(), Qt::Key_Tab);
    overSelection = box->text();
    prompts().queueAnswer(mb::No);
    w.cmdExit->click();
  });
  trackKey();
  EXPECT_EQ(typed, QStringLiteral("\u201Cit\u2019s\u201D "));
  EXPECT_EQ(afterTab, typed + QLatin1Char('\t'));
  EXPECT_EQ(overSelection, afterTab);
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
  G().ChangedSinceBackup = false;
  trackKey();
  EXPECT_TRUE(G().ChangedSinceBackup) << "the review marks the document as its own edits do";
  EXPECT_EQ(t->trackChangeCount(), 0);
  EXPECT_EQ(t->text().trimmed().simplified(), QStringLiteral("One new two three"));
  EXPECT_EQ(SlotOf(active())->Altered, -1);
}

TEST_F(ScribeTrackChangesTest, TheWindowsFindAndReplaceKeysEachOpenTheirDialog) {
  start(writeFile(QStringLiteral("a.rtf"), kChanges));
  ASSERT_TRUE(active());
  QStringList opened;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
    opened << (d.txtReplace->isVisibleTo(&d) ? QStringLiteral("replace") : QStringLiteral("find"));
  });
  frmTrackChanges::setRunner([&](frmTrackChanges &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.TXTextControl1->setFocus();
    // The menu's Ctrl+R and the box's own are one key, not two that cancel out.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_R, Qt::ControlModifier}, {Qt::Key_F, Qt::ControlModifier}, {Qt::Key_E, Qt::ControlModifier}};
    for (const auto &[key, mods] : keys) QTest::keyClick(w.TXTextControl1->editor(), key, mods);
    w.cmdExit->click();
  });
  trackKey();
  EXPECT_EQ(opened, QStringList({QStringLiteral("replace"), QStringLiteral("find"), QStringLiteral("find")}));
}

TEST_F(ScribeTrackChangesTest, TheQuestionAtTheCaretOffersTheChangeThatStartsThere) {
  start(writeFile(QStringLiteral("a.txt"), "one two three"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  t->setTrackChangesEnabled(true);
  // Typing over "two" keeps it as a deletion followed by the insertion "2".
  t->setSelStart(4);
  t->setSelLength(3);
  t->editor()->setFocus();
  QTest::keyClicks(t->editor(), QStringLiteral("2"));
  ASSERT_EQ(t->trackChangeCount(), 2);
  ASSERT_EQ(t->trackChangeKind(1), 2);
  const int insertion = t->trackChangeStart(2);
  QStringList asked;
  frmAskInsertDelete::setRunner([&](frmAskInsertDelete &w) {
    asked << w.lblType->text();
    w.cmdCancel->click();
  });
  // Caret at the insertion's start, right after the deletion; inside the
  // deletion; at the insertion's end; in no change.
  for (const int at : {insertion, insertion - 1, insertion + 1, 1}) {
    t->setSelStart(at);
    t->setSelLength(0);
    main->RunDocumentCommand(QStringLiteral("AcceptRejectChange"));
  }
  EXPECT_EQ(asked, QStringList({QStringLiteral("Accept this INSERTION ?"), QStringLiteral("Accept this DELETION ?"),
                                QStringLiteral("Accept this INSERTION ?")}));
  EXPECT_EQ(t->trackChangeCount(), 2) << "Cancel leaves both";
}


TEST_F(ScribeTrackChangesTest, TheQuestionsAnswerChangesOnlyATextThatTakesIt) {
  for (const bool readOnly : {false, true}) {
    // An emoji before it, the change at the very end.
    start(writeFile(QStringLiteral("q%1.txt").arg(readOnly), QStringLiteral("\U0001F600 one two").toUtf8()));
    ASSERT_TRUE(active());
    TextControl *t = active()->TXTextControl1;
    t->setTrackChangesEnabled(true);
    const int end = t->textLength();
    t->setSelStart(end);
    t->editor()->setFocus();
    QTest::keyClicks(t->editor(), QStringLiteral(" ab"));
    ASSERT_EQ(t->trackChangeCount(), 1);
    t->setDataChanged(false);
    SlotOf(active())->Altered = 0;
    t->editor()->setReadOnly(readOnly);
    frmAskInsertDelete::setRunner([](frmAskInsertDelete &w) { w.cmdYes->click(); });
    prompts().clear();
    t->setSelStart(end + 1);
    t->setSelLength(0);
    main->RunDocumentCommand(QStringLiteral("AcceptRejectChange"));
    EXPECT_EQ(t->trackChangeCount(), readOnly ? 1 : 0) << readOnly;
    EXPECT_EQ(t->text(), QStringLiteral("\U0001F600 one two ab")) << readOnly;
    EXPECT_EQ(SlotOf(active())->Altered, readOnly ? 0 : -1) << readOnly;
    ASSERT_EQ(prompts().messages.size(), readOnly ? 1 : 0) << readOnly;
    if (readOnly)
      EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("1 tracked change(s) could not be accepted")));
    t->editor()->setReadOnly(false);
  }
}

// "&Save" never writes the window's text over a file that "&Open" could
// not read whole (here a picture the text cannot show), nor over a text
// that a document window holds; another name saves.
TEST_F(ScribeTrackChangesTest, SaveNeverWritesOverAFileReadWithLossNorOverAnOpenText) {
  const QString document = writeFile(QStringLiteral("a.rtf"), kChanges);
  start(document);
  ASSERT_TRUE(active());
  const QByteArray lossy = "{\\rtf1\\ansi Listed {\\pict\\wmetafile8\\picw10\\pich10 0102030405} here\\par}";
  const QString listing = writeFile(QStringLiteral("listing.rtf"), lossy);
  QStringList picks;
  setTextWindowPicker([&picks](const TextWindowPick &) -> std::optional<QString> { return picks.takeFirst(); });
  picks = {listing, listing, document, path(QStringLiteral("other.rtf"))};
  QString opened;
  QStringList said;
  frmTrackChanges::setRunner([&](frmTrackChanges &w) {
    w.findChild<QAction *>(QStringLiteral("&Open"))->trigger();
    opened = w.TXTextControl1->text();
    w.TXTextControl1->setSelStart(0);
    w.TXTextControl1->setSelText(QStringLiteral("Typed "));
    for (int i = 0; i < 3; ++i) {
      prompts().clear();
      w.findChild<QAction *>(QStringLiteral("&Save"))->trigger();
      said << (prompts().messages.isEmpty() ? QString() : prompts().messages.back().text);
    }
    EXPECT_FALSE(w.textAltered());
    w.cmdExit->click();
  });
  trackKey();
  EXPECT_TRUE(opened.contains(QStringLiteral("Listed"))) << opened.toStdString();
  ASSERT_EQ(said.size(), 3);
  EXPECT_TRUE(said[0].startsWith(QStringLiteral("This text is not saved over its file, which was not read whole"))) << said[0].toStdString();
  EXPECT_TRUE(said[1].startsWith(QStringLiteral("This file is open in another window:"))) << said[1].toStdString();
  EXPECT_EQ(said[2], QString());
  EXPECT_EQ(readFile(QStringLiteral("listing.rtf")), lossy);
  EXPECT_EQ(readFile(QStringLiteral("a.rtf")), QByteArray(kChanges));
  TextControl saved;
  ASSERT_TRUE(saved.load(path(QStringLiteral("other.rtf")), 5));
  EXPECT_TRUE(saved.text().startsWith(QStringLiteral("Typed Listed"))) << saved.text().toStdString();
}


// Ctrl+Shift+B, I and U in the window's text switch the selection's bold,
// italic and underline on, and off again.
TEST_F(ScribeTrackChangesTest, TheWindowsTextTogglesBoldItalicAndUnderlineByItsKeys) {
  start(writeFile(QStringLiteral("a.rtf"), kChanges));
  ASSERT_TRUE(active());
  QList<int> seen;
  frmTrackChanges::setRunner([&](frmTrackChanges &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    TextControl *box = w.TXTextControl1;
    box->setFocus();
    box->setText(QStringLiteral("abc def"));
    box->setSelStart(0);
    box->setSelLength(3);
    const std::pair<Qt::Key, int (TextControl::*)() const> keys[] = {
        {Qt::Key_B, &TextControl::fontBold}, {Qt::Key_I, &TextControl::fontItalic}, {Qt::Key_U, &TextControl::fontUnderline}};
    for (int round = 0; round < 2; ++round)
      for (const auto &[key, attribute] : keys) {
        QTest::keyClick(box->editor(), key, Qt::ControlModifier | Qt::ShiftModifier);
        seen << (box->*attribute)();
      }
    prompts().queueAnswer(mb::No);
    w.cmdExit->click();
  });
  trackKey();
  EXPECT_EQ(seen, QList<int>({1, 1, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace vh::scribe
