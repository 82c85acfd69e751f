// The reference check from the Structure menu's "Collect &references"
// (Ctrl+Shift+F3): all checks in one go through the dividing string, the
// single scans, the confirmation of finds, the comparison, editing a row
// and finding in the lists and the pane.

#include <gtest/gtest.h>

#include <QPointer>
#include <QFile>
#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QTextEdit>
#include <QTreeWidget>

#include "common/format_dialogs/align_indent_dialog.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/text_colours_dialog.h"
#include "word_processor/core/short_text_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/reference_check_window.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

const char kEssay[] =
    "As shown (Alder 2003) and (Birch and Cedar, 2004a: 12), the river rose (Elm 1999).\r\n"
    "References\r\n"
    "Alder, J. 2003. Rivers.\r\n"
    "Birch, K. and L. Cedar. 2004a. Towns.\r\n"
    "Dogwood, M. 2001. Hills.\r\n";

class ScribeReferenceCheckTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmCollectParams::setRunner({});
    frmEditReference::setRunner({});
    frmFindTextInRefs::setRunner({});
    frmVeryShortText::setRunner({});
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *c = qobject_cast<frmCollectRefs *>(w)) {
        PromptRecorder::current().queueAnswer(mb::Yes);
        c->close();
      }
    ScribeTest::TearDown();
  }
  frmCollectRefs *open() {
    frmCollectRefs *found = nullptr;
    EXPECT_TRUE(main->runCommand(QStringLiteral("mnuMisc_CollectRefs")));
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *c = qobject_cast<frmCollectRefs *>(w)) found = c;
    if (found) {
      // Its menu keys reach it while it is the active window.
      found->activateWindow();
      QApplication::setActiveWindow(found);
    }
    return found;
  }
  static QStringList texts(QTreeWidget *lv) {
    QStringList out;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) out << lv->topLevelItem(i)->text(0);
    return out;
  }
};

TEST_F(ScribeReferenceCheckTest, AllChecksInOneGoFillTheFourListsAndSumUp) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  G().settings.set(1165, QStringLiteral("\\nReferences"));
  G().settings.set(1158, 3);
  G().settings.set(1161, 2);
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("References in current text; File: ")));
  QString summary;
  frmVeryShortText::setRunner([&](frmVeryShortText &s) { summary = s.txtVeryShortString->text(); });
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);  // the cursor is between body and references
  const QSizeF pageBefore = w->rtfText->document()->pageSize();
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  EXPECT_EQ(texts(w->lvRefsInText), (QStringList{"Alder 2003", "Birch and Cedar 2004a", "Elm 1999"}));
  EXPECT_EQ(texts(w->lvReferenceItems), (QStringList{"Alder J 2003", "Birch K and L Cedar 2004a", "Dogwood M 2001"}));
  EXPECT_EQ(texts(w->lvMissingRefs), QStringList{"Elm 1999"});
  EXPECT_EQ(texts(w->lvSuperfluousRefs), QStringList{"Dogwood M 2001"});
  EXPECT_TRUE(summary.contains(QStringLiteral("Missing references:   1"))) << summary.toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("[ 0 ] footnotes")));
  // The text's selection followed the finds: it holds the last one.
  EXPECT_EQ(active()->TXTextControl1->selText(), QStringLiteral("Dogwood, M. 2001"));
  // Each stretch is the place of its item in the pane.
  const QString pane = w->rtfText->text();
  QTreeWidgetItem *first = w->lvRefsInText->topLevelItem(0);
  EXPECT_EQ(pane.mid(first->text(1).toInt(), first->text(2).toInt()), QStringLiteral("Alder 2003"));
  // Colours never set (0 and 0 of a new settings file) would hide the
  // citations: they are marked black on yellow, superfluous entries white
  // on red.
  w->rtfText->setSelStart(first->text(1).toInt());
  w->rtfText->setSelLength(3);
  EXPECT_EQ(w->rtfText->textBkColor(), 0x00FFFF);
  QTreeWidgetItem *extra = w->lvSuperfluousRefs->topLevelItem(0);
  w->rtfText->setSelStart(extra->text(1).toInt());
  w->rtfText->setSelLength(3);
  EXPECT_EQ(w->rtfText->textBkColor(), 0x0000FF);
  EXPECT_EQ(w->rtfText->foreColor(), 0xFFFFFF);
  // The marks leave the pane's page as it was, and its text is laid out
  // again to its end when that is asked for.
  QTextDocument *d = w->rtfText->document();
  EXPECT_EQ(d->pageSize(), pageBefore);
  EXPECT_GT(d->documentLayout()->blockBoundingRect(d->lastBlock()).height(), 0);
  EXPECT_GT(d->documentLayout()->blockBoundingRect(d->findBlock(extra->text(1).toInt())).height(), 0);
}

// The pane types curly quotes while "Use smart quotes when typing" is on,
// and a Tab never replaces its selection.
TEST_F(ScribeReferenceCheckTest, ThePaneTypesSmartQuotesAndKeepsASelectionFromTab) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  G().settings.set(49, 1);
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  TextControl *pane = w->rtfText;
  pane->setSelStart(0);
  pane->setSelLength(0);
  QTest::keyClicks(pane->editor(), QStringLiteral("\"it's\" "));
  EXPECT_TRUE(pane->text().startsWith(QStringLiteral("\u201Cit\u2019s\u201D "))) << pane->text().left(12).toStdString();
  pane->setSelStart(0);
  pane->setSelLength(3);
  const QString before = pane->text();
  QTest::keyClick(pane->editor(), Qt::Key_Tab);
  EXPECT_EQ(pane->text(), before);
  G().settings.set(49, 0);
  pane->setSelStart(0);
  pane->setSelLength(0);
  QTest::keyClicks(pane->editor(), QStringLiteral("\""));
  EXPECT_TRUE(pane->text().startsWith(QStringLiteral("\"\u201C")));
}

TEST_F(ScribeReferenceCheckTest, ThePanesAlignWindowOffersNoShapesWhereTheTextsDoes) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  int shown = 0;
  bool shapes = true;
  frmIndent::setRunner([&](frmIndent &w) {
    ++shown;
    shapes = w.cmdStyle->isEnabled();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Align")));
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(shapes);
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w->rtfText->editor(), Qt::Key_2, Qt::ControlModifier);
  frmIndent::setRunner({});
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(shapes);
}

TEST_F(ScribeReferenceCheckTest, MarkingALongTextKeepsItsViewInPlace) {
  TextControl pane;
  pane.resize(600, 400);
  QString text;
  for (int i = 0; i < 3000; ++i) text += QStringLiteral("Line %1 of a long text (Alder 2003).\r\n").arg(i);
  pane.setTextAtStart(text);
  pane.show();
  QScrollBar *bar = pane.editor()->verticalScrollBar();
  QTextDocument *d = pane.document();
  d->documentLayout()->blockBoundingRect(d->lastBlock());
  QApplication::processEvents();
  bar->setValue(bar->maximum() / 2);
  const int top = bar->value();
  ASSERT_GT(top, 0);
  QList<std::pair<int, int>> finds;
  for (int i = 0; i < 3000; ++i) finds.append({int(text.indexOf(QStringLiteral("Alder"), i * 37)), 10});
  pane.colourRanges(finds, -1, 0x00FFFF);
  EXPECT_EQ(bar->value(), top);
  pane.setSelStart(finds[1500].first);
  pane.setSelLength(3);
  EXPECT_EQ(pane.textBkColor(), 0x00FFFF);
}

TEST_F(ScribeReferenceCheckTest, FootnotesGoInAtTheDividingPositionOnce) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  TextControl *doc = active()->TXTextControl1;
  doc->setSelStart(10);
  doc->setSelLength(0);
  ASSERT_TRUE(doc->footnoteInsert(QByteArray("{\\rtf1\\ansi Also (Fir 1990).}")));
  G().settings.set(1165, QStringLiteral("References"));
  G().settings.set(1158, 3);
  G().settings.set(741, 0);
  const QString before = doc->text();
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  // Before a dividing position is found the notes stay where they are.
  w->mnuCollectBodyRefs_Click();
  EXPECT_EQ(w->FootnotesCopied, 0);
  QString summary;
  frmVeryShortText::setRunner([&](frmVeryShortText &s) { summary = s.txtVeryShortString->text(); });
  PromptRecorder::current().queueAnswer(mb::Yes);
  w->mnuAllChecks_Click();
  EXPECT_EQ(w->FootnotesCopied, 1);
  EXPECT_TRUE(summary.contains(QStringLiteral("[ 1 ] footnotes"))) << summary.toStdString();
  EXPECT_TRUE(texts(w->lvRefsInText).contains(QStringLiteral("Fir 1990")));
  EXPECT_TRUE(texts(w->lvMissingRefs).contains(QStringLiteral("Fir 1990")));
  // The document itself is left alone without highlighting; the pane has
  // the note's text once more, before the references.
  EXPECT_EQ(doc->text(), before);
  const QString pane = w->rtfText->text();
  EXPECT_EQ(pane.count(QStringLiteral("1 Also (Fir 1990).")), 2) << pane.toStdString();
  EXPECT_LT(pane.lastIndexOf(QStringLiteral("1 Also")), pane.indexOf(QStringLiteral("References")));
}

TEST_F(ScribeReferenceCheckTest, ScansNeedASelectionAndTheComparisonTwoLists) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  PromptRecorder::current().clear();
  // No dividing position yet: the body scan has nothing selected.
  QTest::keyClick(w, Qt::Key_F12);
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("No text selected yet. Cannot proceed with command."));
  QTest::keyClick(w, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(PromptRecorder::current().messages.last().text, QStringLiteral("Text references list is empty."));
  // The pane's right-button menu runs the same comparison.
  PromptRecorder::current().clear();
  for (QAction *a : w->mnuPanePopup->actions())
    if (a->text() == QStringLiteral("Missing references")) a->trigger();
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Text references list is empty."));
  // An empty dividing string and one the text lacks are named.
  G().settings.set(1165, QString());
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  EXPECT_EQ(PromptRecorder::current().messages.last().text, QStringLiteral("Enter dividing string."));
  G().settings.set(1165, QStringLiteral("Literature"));
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  EXPECT_EQ(PromptRecorder::current().messages.last().text,
            QStringLiteral("No find for this dividing string: \r\n\r\n\"Literature\""));
}

TEST_F(ScribeReferenceCheckTest, CommandsWaitWhileAScanRuns) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  G().settings.set(1165, QStringLiteral("\\nReferences"));
  G().settings.set(1158, 3);
  // Opening the checker copies the text and leaves the user's caret where it was.
  active()->TXTextControl1->setSelStart(12);
  active()->TXTextControl1->setSelLength(5);
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(active()->TXTextControl1->selStart(), 12);
  EXPECT_EQ(active()->TXTextControl1->selLength(), 5);
  frmVeryShortText::setRunner([](frmVeryShortText &) {});
  QList<QAction *> started;
  for (QMenu *m : {w->mnuFile, w->mnuSearch})
    for (QAction *a : m->actions())
      if (a->text() == QStringLiteral("&Missing / superfluous items") ||
          a->text() == QStringLiteral("&References in body of text") ||
          a->text() == QStringLiteral("Search in te&xt references"))
        started << a;
  ASSERT_EQ(started.size(), 3);
  int findWindows = 0;
  frmFindTextInRefs::setRunner([&](frmFindTextInRefs &) { ++findWindows; });
  // The scan lets the message loop turn for every find: the commands the
  // user gives then wait, so nothing refills or compares half-made lists.
  QTimer::singleShot(0, w, [&] {
    for (QAction *a : started) a->trigger();
  });
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_TRUE(PromptRecorder::current().messages[0].text.startsWith(QStringLiteral("Is the cursor positioned")));
  EXPECT_EQ(findWindows, 0);
  EXPECT_EQ(texts(w->lvRefsInText), (QStringList{"Alder 2003", "Birch and Cedar 2004a", "Elm 1999"}));
  EXPECT_EQ(texts(w->lvMissingRefs), QStringList{"Elm 1999"});
  // The parameters window names the mode of the last scan.
  QString label;
  frmCollectParams::setRunner([&](frmCollectParams &p) { label = p.lblText->text(); });
  QTest::keyClick(w, Qt::Key_F3);
  EXPECT_EQ(label, QStringLiteral("Items in references section will be transferred to grid [2]"));
}

TEST_F(ScribeReferenceCheckTest, TheCitationsColourPointsToTheBackgroundFrame) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  QStringList frames;  // the background frame's look, each time the colour window opens
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &c) {
    auto *frame = c.findChild<QGroupBox *>(QStringLiteral("BackgroundFrame"));
    frames << (frame ? frame->styleSheet() : QStringLiteral("none"));
  });
  frmCollectParams::setRunner([](frmCollectParams &p) {
    p.cmdRefsColour->click();
    p.cmdSuperfluousColour->click();
  });
  QTest::keyClick(w, Qt::Key_F3);
  frmSetForegroundColour::setRunner({});
  ASSERT_EQ(frames.size(), 2);
  EXPECT_TRUE(frames[0].contains(QStringLiteral("blue")));
  EXPECT_TRUE(frames[1].isEmpty());
}

TEST_F(ScribeReferenceCheckTest, TheTextIsMarkedOnlyWhileItIsTheCopy) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  TextControl *doc = active()->TXTextControl1;
  G().settings.set(1165, QStringLiteral("\\nReferences"));
  G().settings.set(1158, 3);
  G().settings.set(741, 1);  // highlight in the text as well
  frmVeryShortText::setRunner([](frmVeryShortText &) {});
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  const int alder = int(doc->text().indexOf(QStringLiteral("Alder 2003")));
  doc->setSelStart(alder);
  doc->setSelLength(3);
  EXPECT_EQ(doc->textBkColor(), 0x00FFFF);
  const int dogwood = int(doc->text().indexOf(QStringLiteral("Dogwood")));
  doc->setSelStart(dogwood);
  doc->setSelLength(3);
  EXPECT_EQ(doc->textBkColor(), 0x0000FF);
  // Once the text is edited the pane's offsets mean other places there:
  // the text is left alone, and that is said once.
  doc->setSelStart(0);
  doc->setSelLength(0);
  doc->setSelText(QStringLiteral("Preface. "));
  const QByteArray rtf = doc->rtfSelText();
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  int said = 0;
  for (const auto &m : PromptRecorder::current().messages) said += m.text.startsWith(QStringLiteral("The text has changed"));
  EXPECT_EQ(said, 1);
  doc->setSelStart(0);
  doc->setSelLength(0);
  EXPECT_EQ(doc->rtfSelText(), rtf);
  EXPECT_EQ(texts(w->lvMissingRefs), QStringList{"Elm 1999"});
}

TEST_F(ScribeReferenceCheckTest, ItsKeysWinOverTheMainWindowsBesideIt) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  G().settings.set(1165, QStringLiteral("\\nReferences"));
  G().settings.set(1158, 3);
  // The main window's menu keys work in every window of the program; F12,
  // Ctrl+F11 and the others of the checker are its own while it is in front.
  main->show();
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  PromptRecorder::current().clear();
  QTest::keyClick(w->rtfText->editor(), Qt::Key_F12);
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("No text selected yet. Cannot proceed with command."));
  frmVeryShortText::setRunner([](frmVeryShortText &) {});
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w->lvRefsInText, Qt::Key_F11, Qt::ControlModifier);
  EXPECT_EQ(texts(w->lvMissingRefs), QStringList{"Elm 1999"});
}

TEST_F(ScribeReferenceCheckTest, FindsAreConfirmedAndTheParametersAskedFirst) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  G().settings.set(1158, 1);  // confirm in the set of references
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  QString label;
  frmCollectParams::setRunner([&](frmCollectParams &p) {
    label = p.lblText->text();
    p.cmdProceed->click();
  });
  int asked = 0;
  QString context;
  frmEditReference::setRunner([&](frmEditReference &e) {
    ++asked;
    context = e.TextSection->toPlainText();
    EXPECT_TRUE(e.cmdCancel->isVisibleTo(&e));
    (asked == 2 ? e.cmdReject : e.cmdAccept)->click();
  });
  const int from = int(w->rtfText->text().indexOf(QStringLiteral("Alder, J.")));
  w->rtfText->setSelStart(from);
  w->rtfText->setSelLength(int(w->rtfText->text().size()) - from);
  QTest::keyClick(w, Qt::Key_F12, Qt::ControlModifier);
  EXPECT_EQ(label, QStringLiteral("Items in references section will be transferred to grid [2]"));
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(context.contains(QStringLiteral("Dogwood, M. 2001"))) << context.toStdString();
  EXPECT_EQ(texts(w->lvReferenceItems), (QStringList{"Alder J 2003", "Dogwood M 2001"}));
  EXPECT_EQ(w->lblReferences->text(), QStringLiteral("2"));
}

TEST_F(ScribeReferenceCheckTest, EditingARowStripsItsPunctuationAndFindingWalksTheList) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  G().settings.set(1165, QStringLiteral("References"));
  G().settings.set(1158, 3);
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  PromptRecorder::current().queueAnswer(mb::Yes);
  frmVeryShortText::setRunner([](frmVeryShortText &) {});
  w->mnuAllChecks_Click();
  w->lvRefsInText->setCurrentItem(w->lvRefsInText->topLevelItem(0));
  QString heading;
  frmEditReference::setRunner([&](frmEditReference &e) {
    heading = e.Label1->text();
    EXPECT_FALSE(e.cmdCancel->isVisibleTo(&e));
    e.Text1->setText(QStringLiteral(" Alder, (ed.) 2003 "));
    e.cmdAccept->click();
  });
  QTest::keyClick(w, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(heading, QStringLiteral("Edit reference:  \"Alder 2003\""));
  EXPECT_EQ(w->lvRefsInText->topLevelItem(0)->text(0), QStringLiteral("Alder ed 2003"));

  // Search in list [2] from its first row: each Search goes on from the
  // last match; past the end it says so.
  w->lvReferenceItems->setCurrentItem(w->lvReferenceItems->topLevelItem(0));
  QStringList found;
  frmFindTextInRefs::setRunner([&](frmFindTextInRefs &f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Find string inLIST"));
    f.txtStrToFind->setText(QStringLiteral("20"));
    for (int i = 0; i < 4; ++i) {
      f.cmdSearch->click();
      found << w->lvReferenceItems->currentItem()->text(0);
    }
    f.cmdClose->click();
  });
  PromptRecorder::current().clear();
  QTest::keyClick(w, Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_EQ(found, (QStringList{"Alder J 2003", "Birch K and L Cedar 2004a", "Dogwood M 2001", "Dogwood M 2001"}));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("No (further) match for this string:\r\n\r\n\"20\""));
  EXPECT_EQ(RefsState().LastRefsFindString, QStringLiteral("20"));

  // In the pane a string the text lacks is said once, never asked again.
  frmFindTextInRefs::setRunner([&](frmFindTextInRefs &f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Find string inTEXT"));
    f.txtStrToFind->setText(QStringLiteral("Zebra"));
    f.cmdSearch->click();
    f.txtStrToFind->setText(QStringLiteral("river"));
    f.cmdSearch->click();
  });
  PromptRecorder::current().clear();
  w->rtfText->setSelStart(0);  // the search starts at the pane's caret
  w->rtfText->setSelLength(0);
  QTest::keyClick(w, Qt::Key_F7);
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].buttons, mb::OkOnly);
  EXPECT_EQ(w->rtfText->selText(), QStringLiteral("river"));
}

TEST_F(ScribeReferenceCheckTest, NewAndDuplicateRowsGoThroughTheEditor) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  QString heading;
  frmEditReference::setRunner([&](frmEditReference &e) {
    heading = e.Label1->text();
    e.Text1->setText(QStringLiteral("Fir (1990)"));
    e.cmdAccept->click();
  });
  QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(heading, QStringLiteral("Edit reference:  (new item)"));
  EXPECT_EQ(texts(w->lvRefsInText), QStringList{"Fir 1990"});
  EXPECT_EQ(w->lblRefsInText->text(), QStringLiteral("1"));
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::No);
  QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(texts(w->lvRefsInText), (QStringList{"Fir 1990", "Fir 1990"}));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Edit this duplicate now?\r\n\r\n\"Fir 1990\""));
}

TEST_F(ScribeReferenceCheckTest, ClosingAsksFirst) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::No);
  QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Exit \"Check references\" level?"));
  // Yes closes it and keeps its place, never below its least size.
  w->resize(100, 100);
  const QPointer<frmCollectRefs> kept(w);
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(!kept || !kept->isVisible());
  // The close box asks the same, and Yes closes the window there too.
  frmCollectRefs *again = open();
  ASSERT_NE(again, nullptr);
  const QPointer<frmCollectRefs> second(again);
  PromptRecorder::current().queueAnswer(mb::Yes);
  again->close();
  QApplication::processEvents();
  EXPECT_TRUE(!second || !second->isVisible());
  EXPECT_GE(G().settings.number(744), pixelsToTwips(twipsToPixels(10000)));
  EXPECT_GE(G().settings.number(745), pixelsToTwips(twipsToPixels(8000)));
}

// The ticked rows of list [1] go to a list file from the File menu, and a
// list file comes back from it: also one an editor saved as UTF-16, which
// holds the same rows (its comment line skipped, its Cyrillic kept).
TEST_F(ScribeReferenceCheckTest, TickedRowsGoToAListFileAndAUtf16ListIsReadBack) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  G().settings.set(1165, QStringLiteral("\\nReferences"));
  G().settings.set(1158, 3);
  G().settings.set(1161, 2);
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  frmVeryShortText::setRunner([](frmVeryShortText &) {});
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  ASSERT_EQ(w->lvRefsInText->topLevelItemCount(), 3);
  auto action = [w](const char *text) {
    for (QAction *a : w->findChildren<QAction *>())
      if (a->text() == QLatin1String(text)) return a;
    return static_cast<QAction *>(nullptr);
  };
  QStringList names;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(names.takeFirst());
    p.Accept();
  });
  QTreeWidgetItem *alder = w->lvRefsInText->topLevelItem(0), *elm = w->lvRefsInText->topLevelItem(2);
  alder->setCheckState(0, Qt::Checked);
  elm->setCheckState(0, Qt::Checked);
  names << QStringLiteral("refs.lst");
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);  // Save [ 2 ] Text references to disk ?
  ASSERT_NE(action("Sa&ve text references"), nullptr);
  action("Sa&ve text references")->trigger();
  ASSERT_FALSE(PromptRecorder::current().messages.isEmpty());
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Save [ 2 ] Text references to disk ?"));
  const QByteArray expected = "Alder 2003|" + alder->text(1).toLatin1() + "|" + alder->text(2).toLatin1() +
                              "\r\nElm 1999|" + elm->text(1).toLatin1() + "|" + elm->text(2).toLatin1() + "\r\n";
  EXPECT_EQ(readFile(QStringLiteral("refs.lst")), expected);

  const QString text = QStringLiteral(";kept by hand\r\nAlder 2003|3|10\r\n\u041f\u0451\u0442\u0440 2000|40|9\r\n");
  for (const bool little : {true, false}) {
    QByteArray utf16 = little ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff");
    for (const QChar c : text) {
      const char lo = char(c.unicode() & 0xff), hi = char(c.unicode() >> 8);
      utf16.append(little ? lo : hi).append(little ? hi : lo);
    }
    writeFile(QStringLiteral("unicode.lst"), utf16);
    names << QStringLiteral("unicode.lst");
    PromptRecorder::current().clear();
    action("L&oad text references")->trigger();
    EXPECT_TRUE(PromptRecorder::current().messages.isEmpty()) << little;
    EXPECT_EQ(texts(w->lvRefsInText), (QStringList{"Alder 2003", QStringLiteral("\u041f\u0451\u0442\u0440 2000")}))
        << little;
    ASSERT_EQ(w->lvRefsInText->topLevelItemCount(), 2);
    EXPECT_EQ(w->lvRefsInText->topLevelItem(1)->text(1), QStringLiteral("40"));
    EXPECT_EQ(w->lvRefsInText->topLevelItem(1)->text(2), QStringLiteral("9"));
  }
  frmGetFileFromTree::setRunner({});
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// The list files are the user's: a pipe, a device, a picture, a file
// too large or in a form whose characters cannot be read fill no list and
// are named with the reason; the pane's text and the lists never go over
// a text the program holds open.
TEST_F(ScribeReferenceCheckTest, ListFilesNotReadAreNamedAndOpenTextsAreNeverWrittenOver) {
  const QString essay = writeFile(QStringLiteral("essay.txt"), kEssay);
  start(essay);
  G().settings.set(1165, QStringLiteral("\\nReferences"));
  G().settings.set(1158, 3);
  frmVeryShortText::setRunner([](frmVeryShortText &) {});
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  ASSERT_EQ(w->lvRefsInText->topLevelItemCount(), 3);
  auto action = [w](const char *text) {
    for (QAction *a : w->findChildren<QAction *>())
      if (a->text() == QLatin1String(text)) return a;
    return static_cast<QAction *>(nullptr);
  };
  QString chosen;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    Host::current().setValue(QStringLiteral("PickerFilePath"), chosen);
    Host::current().DialogResult = 1;
    p.close();
  });
  const QString pipe = folder() + QStringLiteral("/refs pipe");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QByteArray oddUtf16("\xff\xfe" "A\0l\0d\0e\0r\0" "|", 13);
  const struct {
    QString path;
    QString reason;
  } refused[] = {{pipe, QStringLiteral("It is a device or a pipe, not a file.")},
                 {QStringLiteral("/dev/zero"), QStringLiteral("It is a device or a pipe, not a file.")},
                 {writeFile(QStringLiteral("picture.lst"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), QString()},
                 {writeFile(QStringLiteral("short.lst"), oddUtf16), QString()}};
  for (const auto &r : refused) {
    chosen = r.path;
    PromptRecorder::current().clear();
    action("L&oad text references")->trigger();
    EXPECT_EQ(w->lvRefsInText->topLevelItemCount(), 3) << r.path.toStdString();
    ASSERT_EQ(PromptRecorder::current().messages.size(), 1) << r.path.toStdString();
    const QString said = PromptRecorder::current().messages[0].text;
    EXPECT_TRUE(said.contains(r.path)) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("locate"), Qt::CaseInsensitive)) << said.toStdString();
    if (!r.reason.isEmpty()) EXPECT_TRUE(said.contains(r.reason)) << said.toStdString();
  }
  // The open text is neither the pane's nor a list's target.
  const QByteArray before = readFile(QStringLiteral("essay.txt"));
  w->lvRefsInText->topLevelItem(0)->setCheckState(0, Qt::Checked);
  chosen = essay;
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);  // Save [ 1 ] Text references to disk ?
  action("Sa&ve text references")->trigger();
  EXPECT_EQ(readFile(QStringLiteral("essay.txt")), before);
  EXPECT_TRUE(PromptRecorder::current().messages.last().text.contains(QStringLiteral("already been loaded")));
  PromptRecorder::current().clear();
  action("&Save text box")->trigger();
  EXPECT_EQ(readFile(QStringLiteral("essay.txt")), before);
  ASSERT_FALSE(PromptRecorder::current().messages.isEmpty());
  EXPECT_TRUE(PromptRecorder::current().messages.last().text.contains(QStringLiteral("already been loaded")));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("References in current text; File: ") + active()->caption());
  frmGetFileFromTree::setRunner({});
}

// A character beyond the BMP (an emoji) is one place of the text but two
// units of its string: the rows' stretches, the marks and the selections
// are places, so each still holds its own item after one.
TEST_F(ScribeReferenceCheckTest, StretchesAfterAnEmojiAreTheItemsOwn) {
  start(writeFile(QStringLiteral("essay.txt"),
                  QStringLiteral("As \U0001F600 shown (Alder 2003) and (Birch 2004).\r\n"
                                 "References\r\n"
                                 "Alder, J. 2003. \U0001F600 Rivers.\r\n"
                                 "\U0001F600 Dogwood, M. 2001. Hills.\r\n")
                      .toUtf8()));
  G().settings.set(1165, QStringLiteral("\\nReferences"));
  G().settings.set(1158, 3);
  G().settings.set(1161, 2);
  G().settings.set(741, 1);
  frmVeryShortText::setRunner([](frmVeryShortText &) {});
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  EXPECT_EQ(texts(w->lvRefsInText), (QStringList{"Alder 2003", "Birch 2004"}));
  EXPECT_EQ(texts(w->lvReferenceItems), (QStringList{"Alder J 2003", QStringLiteral("\U0001F600 Dogwood M 2001")}));
  // Return on a row selects its stretch in the pane.
  const struct {
    QTreeWidget *list;
    int row;
    QString stretch;
  } rows[] = {{w->lvRefsInText, 0, QStringLiteral("Alder 2003")},
              {w->lvRefsInText, 1, QStringLiteral("Birch 2004")},
              {w->lvReferenceItems, 0, QStringLiteral("Alder, J. 2003")},
              {w->lvReferenceItems, 1, QStringLiteral("\U0001F600 Dogwood, M. 2001")}};
  for (const auto &r : rows) {
    r.list->setFocus();
    r.list->setCurrentItem(r.list->topLevelItem(r.row));
    QTest::keyClick(r.list, Qt::Key_Return);
    EXPECT_EQ(w->rtfText->selText(), r.stretch) << r.stretch.toStdString();
  }
  // The marks lie on the items in the pane and in the text, and on
  // nothing before them.
  TextControl *doc = active()->TXTextControl1;
  for (TextControl *t : {w->rtfText, doc}) {
    const QString text = t->text();
    const StringPositions places(text);
    auto backAt = [&](const QString &what, int plus) {
      t->setSelStart(places.position(text.indexOf(what)) + plus);
      t->setSelLength(1);
      return t->textBkColor();
    };
    EXPECT_NE(backAt(QStringLiteral("(Alder"), 0), 0x00FFFF);
    EXPECT_EQ(backAt(QStringLiteral("(Alder"), 1), 0x00FFFF);
    EXPECT_EQ(backAt(QStringLiteral("2003)"), 3), 0x00FFFF);
    EXPECT_NE(backAt(QStringLiteral("2003)"), 4), 0x00FFFF);
    EXPECT_EQ(backAt(QStringLiteral("Dogwood"), 0), 0x0000FF);
    EXPECT_NE(backAt(QStringLiteral(". Hills"), 0), 0x0000FF);
  }
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// Return on a row does what a double-click does: the pane selects the
// row's stretch and the text is scrolled to it.
TEST_F(ScribeReferenceCheckTest, ReturnOnARowScrollsTheTextAsADoubleClickDoes) {
  QByteArray text;
  for (int i = 0; i < 300; ++i) text += "A line of the body that cites nobody at all.\r\n";
  text += "At last (Alder 2003).\r\nReferences\r\nAlder, J. 2003. Rivers.\r\n";
  start(writeFile(QStringLiteral("essay.txt"), text));
  G().settings.set(1165, QStringLiteral("\\nReferences"));
  G().settings.set(1158, 3);
  frmVeryShortText::setRunner([](frmVeryShortText &) {});
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  ASSERT_EQ(texts(w->lvRefsInText), QStringList{"Alder 2003"});
  TextControl *doc = active()->TXTextControl1;
  for (const bool byReturn : {true, false}) {
    doc->setScrollPosY(0);
    w->rtfText->setSelStart(0);
    w->lvRefsInText->setFocus();
    w->lvRefsInText->setCurrentItem(w->lvRefsInText->topLevelItem(0));
    if (byReturn) {
      QTest::keyClick(w->lvRefsInText, Qt::Key_Return);
    } else {
      Q_EMIT w->lvRefsInText->itemDoubleClicked(w->lvRefsInText->topLevelItem(0), 0);
    }
    QTest::qWait(20);
    EXPECT_EQ(w->rtfText->selText(), QStringLiteral("Alder 2003")) << byReturn;
    EXPECT_GT(doc->scrollPosY(), 0) << byReturn;
  }
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// A reference section without entries leaves every citation missing: the
// comparison says the list is empty, and lists [3] and [4] (and the
// summary) never keep the answers of an earlier comparison.
TEST_F(ScribeReferenceCheckTest, AnEmptyReferenceSectionLeavesEveryCitationMissing) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  G().settings.set(1165, QStringLiteral("\\nReferences"));
  G().settings.set(1158, 3);
  G().settings.set(1161, 2);
  QString summary;
  frmVeryShortText::setRunner([&](frmVeryShortText &s) { summary = s.txtVeryShortString->text(); });
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  ASSERT_EQ(texts(w->lvMissingRefs), QStringList{"Elm 1999"});
  ASSERT_EQ(texts(w->lvSuperfluousRefs), QStringList{"Dogwood M 2001"});
  // Now the references begin after their last entry: none is left.
  G().settings.set(1165, QStringLiteral("Hills."));
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  ASSERT_EQ(w->lvReferenceItems->topLevelItemCount(), 0);
  ASSERT_GT(w->lvRefsInText->topLevelItemCount(), 0);
  EXPECT_EQ(PromptRecorder::current().messages.last().text, QStringLiteral("References list is empty."));
  EXPECT_EQ(texts(w->lvMissingRefs), texts(w->lvRefsInText));
  EXPECT_EQ(w->lvSuperfluousRefs->topLevelItemCount(), 0);
  EXPECT_EQ(w->lblMissingRefs->text(), QString::number(w->lvRefsInText->topLevelItemCount()));
  EXPECT_EQ(w->lblSuperfluousRefs->text(), QStringLiteral("0"));
  EXPECT_TRUE(summary.contains(QStringLiteral("Missing references:   ") + w->lblMissingRefs->text() + QStringLiteral("\r\n")))
      << summary.toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("Superfluous references:   0\r\n"))) << summary.toStdString();
  // With no citations left, nothing of the last comparison stays either.
  w->lvRefsInText->clear();
  PromptRecorder::current().clear();
  QTest::keyClick(w, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(PromptRecorder::current().messages.last().text, QStringLiteral("Text references list is empty."));
  EXPECT_EQ(w->lvMissingRefs->topLevelItemCount(), 0);
  EXPECT_EQ(w->lblMissingRefs->text(), QStringLiteral("0"));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// "Remove duplicates in left grid" leaves the first row of each text as it
// was, its tick too: the ticks are the user's choice of rows to save.
TEST_F(ScribeReferenceCheckTest, RemovingDuplicatesKeepsTheTicksOfTheRowsLeft) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  QTreeWidget *lv = w->lvRefsInText;
  for (const char *t : {"Alder 2003", "Birch 2004", "Alder 2003", "Cedar 2005"}) {
    auto *row = new QTreeWidgetItem(lv, {QString::fromLatin1(t), QStringLiteral("1"), QStringLiteral("2")});
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(0, Qt::Unchecked);
  }
  lv->topLevelItem(0)->setCheckState(0, Qt::Checked);
  lv->topLevelItem(3)->setCheckState(0, Qt::Checked);
  QAction *remove = nullptr;
  for (QAction *a : w->mnuFile->actions())
    if (a->text() == QStringLiteral("Remove duplicates in left &grid")) remove = a;
  ASSERT_NE(remove, nullptr);
  remove->trigger();
  EXPECT_EQ(texts(lv), (QStringList{"Alder 2003", "Birch 2004", "Cedar 2005"}));
  ASSERT_EQ(lv->topLevelItemCount(), 3);
  EXPECT_EQ(lv->topLevelItem(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(lv->topLevelItem(1)->checkState(0), Qt::Unchecked);
  EXPECT_EQ(lv->topLevelItem(2)->checkState(0), Qt::Checked);
  EXPECT_EQ(w->lblRefsInText->text(), QStringLiteral("3"));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// The frame of "Clip all lists" shows its heading whole, centred in the
// window.
TEST_F(ScribeReferenceCheckTest, TheFrameOfClipAllListsShowsItsHeadingWhole) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  w->show();
  QTest::keyClick(w, Qt::Key_F2, Qt::ControlModifier);
  QGroupBox *frame = w->frameCopyLists;
  ASSERT_TRUE(frame->isVisible());
  EXPECT_GE(frame->width(), frame->fontMetrics().horizontalAdvance(frame->title()) + 16);
  EXPECT_LE(std::abs(frame->geometry().center().x() - w->rect().center().x()), 2);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// A row the list file would read back as a comment (its text begins with
// ";") is never written: the save says so and writes nothing, where the
// file would lose the row unseen.
TEST_F(ScribeReferenceCheckTest, ARowTheListFileWouldLoseIsNotSaved) {
  start(writeFile(QStringLiteral("essay.txt"), kEssay));
  frmCollectRefs *w = open();
  ASSERT_NE(w, nullptr);
  QTreeWidget *lv = w->lvRefsInText;
  for (const char *t : {"Alder 2003", ";Birch fc"}) {
    auto *row = new QTreeWidgetItem(lv, {QString::fromLatin1(t), QStringLiteral("1"), QStringLiteral("2")});
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(0, Qt::Checked);
  }
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("refs.lst"));
    p.Accept();
  });
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);  // Save [ 2 ] Text references to disk ?
  for (QAction *a : w->mnuFile->actions())
    if (a->text() == QStringLiteral("Sa&ve text references")) a->trigger();
  frmGetFileFromTree::setRunner({});
  EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/refs.lst")));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 2);
  EXPECT_TRUE(PromptRecorder::current().messages[1].text.contains(QStringLiteral(";Birch fc")))
      << PromptRecorder::current().messages[1].text.toStdString();
}

}  // namespace
}  // namespace vh::scribe
