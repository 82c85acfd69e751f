// The sections the text's breaks divide (Alt+Shift+F5), the text blocks
// between markers collected, cut out and saved (Shift+F7), the comments
// collected and the walks of "Remove markers / Collect comments", the
// spell check's parameters, the paper sizes of the page setup and the
// notes of the running header, each reached from the program's own menu
// or keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/spell_check_windows.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_revisions.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/testing/prompt_recorder.h"
#include "common/platform/documents/text_format.h"
#include "common/text_windows/page_dialog.h"
#include "word_processor/core/document_table.h"
#include "word_processor/editing_aids/insert_break.h"
#include "word_processor/editing_aids/running_header_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/clean_text_window.h"
#include "word_processor/structure/sections_in_text_window.h"
#include "word_processor/structure/text_blocks_collect_window.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeSectionsBlocksTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    if (frmSections *w = frmSections::instance()) delete w;
    frmTextSections::setRunner({});
    frmCleanText::setRunner({});
    frmStartSpellCheck::setRunner({});
    frmSpellCheck::setRunner({});
    frmSpellCheckStats::setRunner({});
    frmPageDlg::setRunner({});
    frmRunningHeader::setRunner({});
    frmGetFileFromTree::setRunner({});
    setFileDialogHook({});
    ScribeTest::TearDown();
  }
  TextControl *startWith(const QByteArray &text) {
    start(writeFile(QStringLiteral("t.txt"), text));
    EXPECT_TRUE(active());
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  // The file question answers with a name in the test's folder ("" for
  // none chosen).
  void answerFileName(const QString &name) {
    G().settings.set(line::StandardFileDialog, 1);
    const QString chosen = name.isEmpty() ? QString() : path(name);
    setFileDialogHook([chosen](const FileDialogRequest &) -> std::optional<QString> {
      if (chosen.isEmpty()) return std::nullopt;
      return chosen;
    });
  }
};

TEST_F(ScribeSectionsBlocksTest, AltShiftF5ListsTheSectionsOfTheTextAndGoesViewsAndClips) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QStringLiteral("First part here\r\n\u00A72Second part\r\nmore\r\n"));
  const int breakAt = int(t->text().indexOf(QChar(0x00A7)));
  ASSERT_TRUE(t->sectionBreakInsert(breakAt, 512));
  ASSERT_EQ(t->sectionCount(), 2);
  const int second = t->sectionStart(2);
  EXPECT_EQ(t->text().mid(second, 3), QStringLiteral("\u00A72S"));
  EXPECT_EQ(t->sectionLength(1) + t->sectionLength(2), t->textLength());
  t->setSelStart(3);
  main->show();
  QApplication::processEvents();
  QTest::keyClick(t->editor(), Qt::Key_F5, Qt::AltModifier | Qt::ShiftModifier);
  frmSections *w = frmSections::instance();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Sections in text"));
  ASSERT_EQ(w->lstSections->count(), 2);
  EXPECT_EQ(w->lblSections->text(), QStringLiteral("2"));
  // The start is the control's own: the paragraph end before it counts two.
  EXPECT_TRUE(w->lstSections->item(1)->text().endsWith(QStringLiteral(" | ") + QString::number(second)))
      << w->lstSections->item(1)->text().toStdString();
  EXPECT_TRUE(w->lstSections->item(1)->text().contains(QStringLiteral("-> Second part more")))
      << w->lstSections->item(1)->text().toStdString();
  EXPECT_TRUE(w->lstSections->item(0)->text().startsWith(QStringLiteral(" 1  | ")));
  EXPECT_EQ(t->selStart(), 3);  // the caret is put back
  // Enter goes to the section and the window stays.
  w->lstSections->setCurrentRow(1);
  QTest::keyClick(w->lstSections, Qt::Key_Return);
  EXPECT_EQ(t->selStart(), second);
  EXPECT_TRUE(w->isVisible());
  // Clip: the section as rich text on the clipboard.
  w->cmdClip->click();
  const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->hasFormat(QStringLiteral("text/rtf")));
  EXPECT_TRUE(clip->text().contains(QStringLiteral("Second part")));
  EXPECT_EQ(t->selStart(), second);
  EXPECT_EQ(t->selLength(), t->sectionLength(2));
  // The menu item opens it anew; Esc closes it.
  QPointer<frmSections> old = w;
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_ShowDivisions")));
  QApplication::processEvents();
  EXPECT_FALSE(old);
  w = frmSections::instance();
  ASSERT_TRUE(w);
  QTest::keyClick(w->lstSections, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(frmSections::instance() && frmSections::instance()->isVisible());
}

// A character beyond the basic plane in the first section counts one
// place: the second section's preview begins with its own text.
TEST_F(ScribeSectionsBlocksTest, TheSectionPreviewAfterCharactersBeyondTheBasicPlaneBeginsAtTheSection) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  t->setText(smile + smile + QStringLiteral(" first\r\nSecond part\r\n"));
  ASSERT_TRUE(t->sectionBreakInsert(StringPositions(t->text()).position(t->text().indexOf(QLatin1Char('S'))), 512));
  ASSERT_EQ(t->sectionCount(), 2);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_ShowDivisions")));
  QApplication::processEvents();
  frmSections *w = frmSections::instance();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->lstSections->count(), 2);
  EXPECT_TRUE(w->lstSections->item(0)->text().contains(QStringLiteral("-> ") + smile + smile + QStringLiteral(" first ")))
      << w->lstSections->item(0)->text().toStdString();
  EXPECT_TRUE(w->lstSections->item(1)->text().contains(QStringLiteral("-> Second part")))
      << w->lstSections->item(1)->text().toStdString();
}

// The window's menu runs the commands of its buttons, and "&Font" asks the
// font dialog for the list's font and keeps it.
TEST_F(ScribeSectionsBlocksTest, TheSectionsMenuGoesClipsAndChoosesTheListFontInTheFontDialog) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QStringLiteral("First part here\r\nSecond part\r\n"));
  ASSERT_TRUE(t->sectionBreakInsert(int(t->text().indexOf(QStringLiteral("Second"))), 512));
  G().settings.set(sectionsline::FontName, QStringLiteral("Liberation Serif"));
  G().settings.set(sectionsline::FontSize, 11);
  main->show();
  QApplication::processEvents();
  QTest::keyClick(t->editor(), Qt::Key_F5, Qt::AltModifier | Qt::ShiftModifier);
  frmSections *w = frmSections::instance();
  ASSERT_TRUE(w);
  auto *bar = w->findChild<QMenuBar *>();
  ASSERT_TRUE(bar);
  QStringList captions;
  for (QAction *a : bar->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"&Goto", "&View", "&Clip", "&Font", "E&xit"}));
  EXPECT_TRUE(test::altKeysOf(*w).shared.isEmpty());
  auto menu = [&](const QString &caption) {
    for (QAction *a : bar->actions())
      if (a->text() == caption) return a;
    return static_cast<QAction *>(nullptr);
  };
  // Alt+G is the menu's alone.
  w->lstSections->setCurrentRow(1);
  t->setSelStart(0);
  w->activateWindow();
  QApplication::setActiveWindow(w);
  QTest::keyClick(w->lstSections, Qt::Key_G, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(t->selStart(), t->sectionStart(2));
  t->setSelStart(0);
  menu(QStringLiteral("&Goto"))->trigger();
  EXPECT_EQ(t->selStart(), t->sectionStart(2));
  menu(QStringLiteral("&Clip"))->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Second part")));
  QFont offered;
  setFontDialog([&offered](QWidget *, const QFont &initial) -> std::optional<QFont> {
    offered = initial;
    QFont chosen(QStringLiteral("Liberation Mono"));
    chosen.setPointSizeF(13.4);
    return chosen;
  });
  menu(QStringLiteral("&Font"))->trigger();
  setFontDialog(nullptr);
  EXPECT_EQ(offered.family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(offered.pointSize(), 11);
  EXPECT_EQ(G().settings.text(sectionsline::FontName), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(G().settings.number(sectionsline::FontSize), 13);
  EXPECT_EQ(w->lstSections->font().family(), QStringLiteral("Liberation Mono"));
  // A cancelled dialog changes nothing.
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> { return std::nullopt; });
  menu(QStringLiteral("&Font"))->trigger();
  setFontDialog(nullptr);
  EXPECT_EQ(G().settings.text(sectionsline::FontName), QStringLiteral("Liberation Mono"));
  QPointer<frmSections> gone = w;
  menu(QStringLiteral("E&xit"))->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(gone && gone->isVisible());
}

// Ctrl+G with the next section break as its target goes there, beside
// the list of sections; after the last break it offers the break window.
TEST_F(ScribeSectionsBlocksTest, CtrlGToTheNextSectionBreakMovesTheCaretThere) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QStringLiteral("First part here\r\n\u00A72Second part\r\nmore\r\n"));
  ASSERT_TRUE(t->sectionBreakInsert(int(t->text().indexOf(QChar(0x00A7))), 512));
  ASSERT_EQ(t->sectionCount(), 2);
  const int second = t->sectionStart(2);
  G().settings.set(75, 9);
  G().settings.set(1086, 0);
  int breakWindows = 0;
  frmInsertBreak::setRunner([&breakWindows](frmInsertBreak &w) {
    ++breakWindows;
    w.reject();
  });
  main->show();
  QApplication::processEvents();
  t->setSelStart(3);
  t->setSelLength(0);
  QTest::keyClick(t->editor(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(frmSections::instance());
  EXPECT_EQ(t->selStart(), second);
  EXPECT_EQ(frmSections::instance()->lstSections->currentRow(), 1);
  EXPECT_EQ(breakWindows, 0);
  // Back from the end of the text: the same break.
  t->setSelStart(t->textLength());
  QTest::keyClick(t->editor(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->selStart(), second);
  // No break after the caret: the break window.
  QTest::keyClick(t->editor(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(breakWindows, 1);
  EXPECT_EQ(t->selStart(), second);
  frmInsertBreak::setRunner({});
}

TEST_F(ScribeSectionsBlocksTest, ShiftF7CollectsTheBlocksCutsThemOutAndSavesThem) {
  TextControl *t = startWith("intro\r\n[[one]]\r\nmiddle\r\n[[two]][[three]]\r\nend");
  ASSERT_TRUE(t);
  G().settings.set(textblocksline::Begin, QStringLiteral("[["));
  G().settings.set(textblocksline::End, QStringLiteral("]]"));
  G().settings.set(textblocksline::CutOut, 1);
  G().settings.set(textblocksline::TransferMarkers, 0);
  t->setSelStart(0);
  answerFileName(QStringLiteral("blocks.rtf"));
  QStringList listed;
  QString collected, caption;
  frmTextSections::setRunner([&](frmTextSections &w) {
    for (int i = 0; i < w.List1->count(); ++i) listed << w.List1->item(i)->text();
    collected = w.txtSections->text();
    // The blocks cut out at opening are a change to save.
    EXPECT_TRUE(w.Altered);
    EXPECT_TRUE(w.SaveCollectedText());
    EXPECT_FALSE(w.Altered);
    caption = w.windowTitle();
    w.reject();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TextSections")));
  EXPECT_EQ(listed, QStringList({QStringLiteral(" 1        |7"), QStringLiteral(" 2        |21"),
                                 QStringLiteral(" 3        |25")}));
  // Each block right after another is found, and only the text between the
  // markers went: the markers stay.
  EXPECT_EQ(t->text(), QStringLiteral("intro\r\n[[]]\r\nmiddle\r\n[[]][[]]\r\nend"));
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  EXPECT_TRUE(collected.startsWith(QStringLiteral("1) one"))) << collected.toStdString();
  EXPECT_TRUE(collected.contains(QStringLiteral("2) two")));
  EXPECT_TRUE(collected.contains(QStringLiteral("3) three")));
  EXPECT_TRUE(collected.contains(QStringLiteral("\u2014 \u2014 \u2014")));
  const QString saved = path(QStringLiteral("blocks.rtf"));
  EXPECT_EQ(caption, QStringLiteral("Saving this file to disk :  ") + saved);
  TextControl back;
  ASSERT_TRUE(back.load(saved, TextFormatFromExtension(saved)));
  EXPECT_TRUE(back.text().contains(QStringLiteral("3) three")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  // One undo in the text brings every block that was cut back.
  t->undo();
  EXPECT_EQ(t->text(), QStringLiteral("intro\r\n[[one]]\r\nmiddle\r\n[[two]][[three]]\r\nend"));
}

// A character beyond the basic plane counts one place in the text and two
// in its string: blocks after it are cut and shown exactly, no neighbour
// of theirs with them.
TEST_F(ScribeSectionsBlocksTest, TextBlocksAfterCharactersBeyondTheBasicPlaneAreCutExactly) {
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  const QString original = smile + smile + QStringLiteral(" a [[\u00fcber]] b ") + smile +
                           QStringLiteral(" [[\u0436") + smile + QStringLiteral("]] c");
  TextControl *t = startWith(original.toUtf8());
  ASSERT_TRUE(t);
  ASSERT_EQ(t->text(), original);
  G().settings.set(textblocksline::Begin, QStringLiteral("[["));
  G().settings.set(textblocksline::End, QStringLiteral("]]"));
  G().settings.set(textblocksline::CutOut, 1);
  G().settings.set(textblocksline::TransferMarkers, 1);
  t->setSelStart(0);
  QString collected;
  QStringList listed;
  frmTextSections::setRunner([&](frmTextSections &w) {
    collected = w.txtSections->text();
    for (int i = 0; i < w.List1->count(); ++i) listed << w.List1->item(i)->text();
    w.Altered = false;
    w.reject();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TextSections")));
  EXPECT_EQ(t->text(), smile + smile + QStringLiteral(" a  b ") + smile + QStringLiteral("  c"));
  EXPECT_TRUE(collected.startsWith(QStringLiteral("1) [[\u00fcber]]\r\n"))) << collected.toStdString();
  EXPECT_TRUE(collected.contains(QStringLiteral("2) [[\u0436") + smile + QStringLiteral("]]\r\n"))) << collected.toStdString();
  // Each entry names the block's caret place in the text as it then stood.
  EXPECT_EQ(listed, QStringList({QStringLiteral(" 1        |5"), QStringLiteral(" 2        |10")}));
  t->undo();
  EXPECT_EQ(t->text(), original);
}

// A save of the collected blocks that cannot be written is said, never
// counted as saved, and never goes over the text the blocks came from.
TEST_F(ScribeSectionsBlocksTest, AFailedSaveOfTheBlocksIsSaidAndTheOpenTextIsNeverItsTarget) {
  TextControl *t = startWith("a [[x]] b");
  ASSERT_TRUE(t);
  G().settings.set(textblocksline::Begin, QStringLiteral("[["));
  G().settings.set(textblocksline::End, QStringLiteral("]]"));
  G().settings.set(textblocksline::CutOut, 1);
  G().settings.set(textblocksline::TransferMarkers, 1);
  t->setSelStart(0);
  writeFile(QStringLiteral("plain"), "a file");
  bool closedWithoutSave = true;
  frmTextSections::setRunner([&](frmTextSections &w) {
    w.show();
    w.Altered = true;
    for (const QString &name : {QStringLiteral("plain/under.rtf"), QStringLiteral("t.txt")}) {
      answerFileName(name);
      prompts().clear();
      EXPECT_FALSE(w.SaveCollectedText());
      ASSERT_FALSE(prompts().messages.isEmpty()) << name.toStdString();
      EXPECT_TRUE(w.Altered);
      EXPECT_FALSE(w.windowTitle().startsWith(QStringLiteral("Saving this file to disk")));
      EXPECT_TRUE(w.FileName.isEmpty());
    }
    EXPECT_TRUE(prompts().messages.last().text.contains(QStringLiteral("already been loaded")));
    // Yes to the closing question and a save that fails: the window stays.
    answerFileName(QStringLiteral("plain/under.rtf"));
    prompts().queueAnswer(mb::Yes);
    w.reject();
    closedWithoutSave = !w.isVisible();
    prompts().queueAnswer(mb::No);
    w.reject();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TextSections")));
  EXPECT_FALSE(closedWithoutSave);
  EXPECT_EQ(readFile(QStringLiteral("t.txt")), QByteArray("a [[x]] b"));
  EXPECT_EQ(t->text(), QStringLiteral("a  b"));
}

// Blocks cut out of the text at opening live only in the collected text:
// closing asks to save them, and a cancel keeps the window; without a cut
// the first collection is no change and closing asks nothing.
TEST_F(ScribeSectionsBlocksTest, BlocksCutOutAtOpeningAreOfferedForSavingOnClosing) {
  TextControl *t = startWith("a [[x]] b");
  ASSERT_TRUE(t);
  G().settings.set(textblocksline::Begin, QStringLiteral("[["));
  G().settings.set(textblocksline::End, QStringLiteral("]]"));
  G().settings.set(textblocksline::TransferMarkers, 1);
  for (const int cut : {0, 1}) {
    G().settings.set(textblocksline::CutOut, cut);
    t->setSelStart(0);
    bool stayed = false;
    frmTextSections::setRunner([&](frmTextSections &w) {
      w.show();
      prompts().clear();
      prompts().queueAnswer(mb::Cancel);
      w.reject();
      stayed = w.isVisible();
      if (stayed) {
        EXPECT_EQ(prompts().messages.last().text, QStringLiteral("This text was altered. Save it to disk?"));
        prompts().queueAnswer(mb::No);
        w.reject();
      }
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TextSections")));
    EXPECT_EQ(stayed, cut == 1);
  }
  EXPECT_EQ(t->text(), QStringLiteral("a  b"));
}

// With changes tracked a cut block stays in the text as a deletion: the
// next block is still cut where it stands, and no other character goes.
TEST_F(ScribeSectionsBlocksTest, BlocksCutWhileChangesAreTrackedAreTheBlocksAlone) {
  TextControl *t = startWith("a [[one]] b [[two]] c");
  ASSERT_TRUE(t);
  G().settings.set(textblocksline::Begin, QStringLiteral("[["));
  G().settings.set(textblocksline::End, QStringLiteral("]]"));
  G().settings.set(textblocksline::CutOut, 1);
  G().settings.set(textblocksline::TransferMarkers, 1);
  t->setTrackChangesEnabled(true);
  t->setSelStart(0);
  QString collected;
  frmTextSections::setRunner([&](frmTextSections &w) {
    collected = w.txtSections->text();
    w.Altered = false;
    w.reject();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TextSections")));
  EXPECT_TRUE(collected.contains(QStringLiteral("1) [[one]]"))) << collected.toStdString();
  EXPECT_TRUE(collected.contains(QStringLiteral("2) [[two]]"))) << collected.toStdString();
  // The two blocks, and they alone, are marked as deleted.
  EXPECT_EQ(t->text(), QStringLiteral("a [[one]] b [[two]] c"));
  QList<QPair<int, int>> deleted;
  for (int id = t->trackChangeNext(0); id; id = t->trackChangeNext(id))
    if (t->trackChangeKind(id) == 2) deleted.append({t->trackChangeStart(id), t->trackChangeLength(id)});
  EXPECT_EQ(deleted, (QList<QPair<int, int>>{{2, 7}, {12, 7}}));
  t->setTrackChangesEnabled(false);
  EXPECT_EQ(trackChangeResolveAll(*t, true), 2);
  EXPECT_EQ(t->text(), QStringLiteral("a  b  c"));
}

// Marking a block puts its markers around the selection exactly, also
// when a marker holds a character beyond the basic plane; the window then
// finds the block whole.
TEST_F(ScribeSectionsBlocksTest, MarkingABlockWithMarkersBeyondTheBasicPlaneWrapsTheSelectionExactly) {
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  TextControl *t = startWith("a word b");
  ASSERT_TRUE(t);
  G().settings.set(textblocksline::Begin, QString(QStringLiteral("\u00ab") + smile));
  G().settings.set(textblocksline::End, QString(smile + QStringLiteral("\u00bb")));
  t->setSelStart(2);
  t->setSelLength(4);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_MarkSection")));
  EXPECT_EQ(t->text(), QStringLiteral("a \u00ab") + smile + QStringLiteral("\r\nword\r\n") + smile + QStringLiteral("\u00bb b"));
  // The markers are red, the text between and after them is not.
  t->setSelStart(StringPositions(t->text()).position(t->text().indexOf(QLatin1Char('w'))) + 1);
  EXPECT_NE(t->foreColor(), 0x0000FF);
  t->setSelStart(t->textLength() - 1);
  EXPECT_NE(t->foreColor(), 0x0000FF);
  t->setSelStart(t->textLength() - 2);
  EXPECT_EQ(t->foreColor(), 0x0000FF);
}

TEST_F(ScribeSectionsBlocksTest, TextBlocksRefuseEmptyMarkersAndAnUnsavedCollectionKeepsTheWindowOpen) {
  TextControl *t = startWith("a [[x]] b");
  ASSERT_TRUE(t);
  G().settings.set(textblocksline::Begin, QString());
  G().settings.set(textblocksline::End, QStringLiteral("]]"));
  G().settings.set(textblocksline::CutOut, 1);
  t->setSelStart(0);
  bool stayedOpen = false;
  frmTextSections::setRunner([&](frmTextSections &w) {
    w.show();
    EXPECT_EQ(w.List1->count(), 0);
    prompts().clear();
    EXPECT_FALSE(w.Refresh());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Type the marker of the block beginning first."));
    EXPECT_EQ(t->text(), QStringLiteral("a [[x]] b"));
    // Typing the marker keeps it at once; the collection then cuts.
    w.SectionBeginning->setText(QStringLiteral("[["));
    EXPECT_EQ(G().settings.text(textblocksline::Begin), QStringLiteral("[["));
    EXPECT_TRUE(w.Refresh());
    EXPECT_EQ(t->text(), QStringLiteral("a [[]] b"));
    // Typing a blank does not alter the collected text, a letter does.
    w.Altered = false;
    QTest::keyClick(w.txtSections->editor(), Qt::Key_Space);
    EXPECT_FALSE(w.Altered);
    QTest::keyClick(w.txtSections->editor(), Qt::Key_Q);
    EXPECT_TRUE(w.Altered);
    // Yes to the save question but no name: nothing is written and the
    // window stays with its text.
    answerFileName(QString());
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.reject();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This text was altered. Save it to disk?"));
    stayedOpen = w.isVisible();
    prompts().queueAnswer(mb::No);
    w.reject();
    EXPECT_FALSE(w.isVisible());
  });
  G().MeasureUnit = 2;
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TextSections")));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(G().MeasureUnit, 2);  // opening leaves the program's unit alone
}

TEST_F(ScribeSectionsBlocksTest, CommentsAreCollectedToTheEndTickedOnesCopiedAndNothingTickedSaysSo) {
  TextControl *t = startWith("text\r\n;first note\r\n;second note\r\nbody ;last");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  QStringList entries;
  QString clip;
  QStringList messages;
  frmCleanText::setRunner([&](frmCleanText &w) {
    w.txtCommentMarker->setText(QStringLiteral(";"));
    w.mnuCollect->trigger();
    for (int i = 0; i < w.lstComments->count(); ++i) entries << w.lstComments->item(i)->text();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    prompts().clear();
    w.mnuCopyComments->trigger();
    for (const auto &m : prompts().messages) messages << m.text;
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    w.mnuSelectAll->trigger();
    w.lstComments->item(1)->setCheckState(Qt::Unchecked);
    w.mnuCopyComments->trigger();
    clip = QGuiApplication::clipboard()->text();
    // No selection: "Delete empty lines" says so and the dialog stays.
    prompts().clear();
    w.mnuDeleteEmptyLines->trigger();
    for (const auto &m : prompts().messages) messages << m.text;
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  EXPECT_EQ(entries, QStringList({QStringLiteral(";first note"), QStringLiteral(";second note"), QStringLiteral(";last")}));
  EXPECT_EQ(messages, QStringList({QStringLiteral("No comment is ticked."), QStringLiteral("No text selected.")}));
  EXPECT_EQ(clip, QStringLiteral(";first note\r\n;last\r\n"));
  EXPECT_EQ(t->text(), QStringLiteral("text\r\n;first note\r\n;second note\r\nbody ;last"));
  EXPECT_EQ(G().settings.text(line::CommentMarker), QStringLiteral(";"));
}

// A comment marker that is the text's last character marks no comment; one
// on the last line before it still does, umlauts and emoji kept.
TEST_F(ScribeSectionsBlocksTest, AMarkerAtTheVeryEndOfTheTextIsNoComment) {
  TextControl *t = startWith("text\r\n;M\xc3\xbcller \xf0\x9f\x98\x80\r\nend ;");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  QStringList entries;
  frmCleanText::setRunner([&](frmCleanText &w) {
    w.txtCommentMarker->setText(QStringLiteral(";"));
    w.mnuCollect->trigger();
    for (int i = 0; i < w.lstComments->count(); ++i) entries << w.lstComments->item(i)->text();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  EXPECT_EQ(entries, QStringList{QString::fromUtf8(";M\xc3\xbcller \xf0\x9f\x98\x80")});
  EXPECT_EQ(t->text(), QString::fromUtf8("text\r\n;M\xc3\xbcller \xf0\x9f\x98\x80\r\nend ;"));
}

// Answers as the recorder does, and keeps what the text showed marked at
// each question: the place asked about must be visible behind it.
class SelectionAtQuestion : public vh::test::PromptRecorder {
 public:
  explicit SelectionAtQuestion(TextControl *&text) : text_(text) {}
  int message(const MessageRequest &request) override {
    if (text_ && !text_->editor()->hasFocus())
      shown << (text_->selectionShownWhileInactive() ? text_->selText() : QStringLiteral("(hidden)"));
    return PromptRecorder::message(request);
  }
  QStringList shown;

 private:
  TextControl *&text_;
};

TEST_F(ScribeSectionsBlocksTest, TheCleanUpWalksShowThePlaceTheyAskAbout) {
  TextControl *t = startWith("M\xc3\xbc  two. x");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  const bool before = t->selectionShownWhileInactive();
  SelectionAtQuestion watch(t);
  PromptInterceptor *installed = promptInterceptor();
  setPromptInterceptor(&watch);
  frmCleanText::setRunner([](frmCleanText &w) { w.mnuExcessSpaces->trigger(); });
  watch.queueAnswer(mb::No);
  main->runCommand(QStringLiteral("mnuMerge_CleanText"));
  frmCleanText::setRunner([](frmCleanText &w) { w.mnuCapitals->trigger(); });
  watch.queueAnswer(mb::No);
  main->runCommand(QStringLiteral("mnuMerge_CleanText"));
  setPromptInterceptor(installed);
  EXPECT_EQ(watch.shown, (QStringList{QStringLiteral("  "), QStringLiteral("x")}));
  EXPECT_EQ(t->text(), QString::fromUtf8("M\xc3\xbc  two. x"));
  EXPECT_EQ(t->selectionShownWhileInactive(), before);
}

// A character beyond the BMP (an emoji) is two units of the text's string
// but one place of the text: the walks offer and change the very pair and
// letter they found after it, and collecting starts at the caret.
// "Confirm all removals": each commented line asked about is marked in the
// text behind its question.
TEST_F(ScribeSectionsBlocksTest, RemovalsAskedAboutAreShownInTheText) {
  TextControl *t = startWith("\xf0\x9f\x98\x80 keep\r\n;one\r\nx ;two");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  const bool before = t->selectionShownWhileInactive();
  SelectionAtQuestion watch(t);
  PromptInterceptor *installed = promptInterceptor();
  setPromptInterceptor(&watch);
  frmCleanText::setRunner([](frmCleanText &w) {
    w.txtCommentMarker->setText(QStringLiteral(";"));
    w.chkCommentedLines->setChecked(true);
    w.chkConfirm->setChecked(true);
    w.cmdProceed_Click();
  });
  watch.queueAnswer(mb::Yes);
  watch.queueAnswer(mb::No);
  main->runCommand(QStringLiteral("mnuMerge_CleanText"));
  setPromptInterceptor(installed);
  ASSERT_EQ(watch.shown.size(), 2);
  EXPECT_TRUE(watch.shown[0].startsWith(QStringLiteral(";one"))) << watch.shown[0].toStdString();
  EXPECT_EQ(watch.shown[1], QStringLiteral(";two"));
  EXPECT_EQ(t->text(), QString::fromUtf8("\xf0\x9f\x98\x80 keep\r\nx ;two"));
  EXPECT_EQ(t->selectionShownWhileInactive(), before);
}

TEST_F(ScribeSectionsBlocksTest, TheCleanUpWalksChangeTheRightCharactersAfterAnEmoji) {
  TextControl *t = startWith("\xf0\x9f\x98\x80 a  b. c\r\n\xf0\x9f\x98\x80;one\r\n;two\r\nend");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  SelectionAtQuestion watch(t);
  PromptInterceptor *installed = promptInterceptor();
  setPromptInterceptor(&watch);
  frmCleanText::setRunner([](frmCleanText &w) { w.mnuExcessSpaces->trigger(); });
  watch.queueAnswer(mb::Yes);
  main->runCommand(QStringLiteral("mnuMerge_CleanText"));
  frmCleanText::setRunner([](frmCleanText &w) { w.mnuCapitals->trigger(); });
  watch.queueAnswer(mb::Yes);
  main->runCommand(QStringLiteral("mnuMerge_CleanText"));
  setPromptInterceptor(installed);
  EXPECT_EQ(watch.shown, (QStringList{QStringLiteral("  "), QStringLiteral("c")}));
  EXPECT_EQ(t->text(), QString::fromUtf8("\xf0\x9f\x98\x80 a b. C\r\n\xf0\x9f\x98\x80;one\r\n;two\r\nend"));
  // From a caret on the second comment line, only the comments from there.
  const int caret = int(QString::fromUtf8("\xf0\x9f\x98\x80 a b. C\r\n\xf0\x9f\x98\x80;").size()) - 2;
  t->setSelStart(caret);
  QStringList entries;
  frmCleanText::setRunner([&](frmCleanText &w) {
    w.txtCommentMarker->setText(QStringLiteral(";"));
    w.mnuCollect->trigger();
    for (int i = 0; i < w.lstComments->count(); ++i) entries << w.lstComments->item(i)->text();
    w.mnuExit->trigger();
  });
  main->runCommand(QStringLiteral("mnuMerge_CleanText"));
  EXPECT_EQ(entries, QStringList{QStringLiteral(";two")});
  EXPECT_EQ(t->selStart(), caret);
}

// The clean-up window's controls carry their own names, by which the
// program's other parts and its pictures find them.
TEST_F(ScribeSectionsBlocksTest, TheCleanUpWindowsControlsCarryTheirNames) {
  ASSERT_TRUE(startWith("x"));
  QStringList missing;
  frmCleanText::setRunner([&](frmCleanText &w) {
    for (const char *name : {"txtCommentMarker", "txtTOC_Marker", "txtTOC_Marker_2", "chkNonbreakingSpaces",
                             "optRemoveVerticalTabs", "optVerticalTabsToSpaces", "optNewlinesToSpace", "chkCommentMarker",
                             "chkKeywordMarker", "chkTOC_Marker", "chkTOC_Marker_2", "lstToCMarkers", "chkConfirmAll",
                             "lstComments"})
      if (!w.findChild<QWidget *>(QLatin1String(name))) missing << QLatin1String(name);
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ScribeSectionsBlocksTest, TheCleanUpWalksAskAtEachPlace) {
  TextControl *t = startWith("One  two  three. four. Five. six");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  frmCleanText::setRunner([](frmCleanText &w) { w.mnuExcessSpaces->trigger(); });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Replace these two spaces by one space?"));
  EXPECT_EQ(t->text(), QStringLiteral("One two  three. four. Five. six"));
  EXPECT_EQ(t->selStart(), 0);
  frmCleanText::setRunner([](frmCleanText &w) { w.mnuCapitals->trigger(); });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Cancel);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  // "Five" is a capital already and not offered; Cancel ends the pass.
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Convert this letter to uppercase?"));
  EXPECT_EQ(t->text(), QStringLiteral("One two  three. Four. Five. six"));
}

TEST_F(ScribeSectionsBlocksTest, SpellCheckParametersLockTheCaretBoxAtTheStartAndKeepTheirChoices) {
  TextControl *t = startWith("Good words here.");
  ASSERT_TRUE(t);
  G().settings.set(518, 1);
  t->setSelStart(0);
  bool enabled = true, ticked = false, entire = false;
  QString rangeCaption;
  frmStartSpellCheck::setRunner([&](frmStartSpellCheck &w) {
    ASSERT_TRUE(w.chkStartFromCursor);
    enabled = w.chkStartFromCursor->isEnabled();
    ticked = w.chkStartFromCursor->isChecked();
    entire = w.optEntireText->isChecked();
    rangeCaption = qobject_cast<QGroupBox *>(w.chkStartFromCursor->parentWidget())->title();
    w.optBritish->setChecked(true);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSpellChecker")));
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(ticked);
  EXPECT_TRUE(entire);
  EXPECT_EQ(rangeCaption, QStringLiteral(" Checking range "));
  // From the caret: only the rest of the text is checked.
  t->setSelStart(5);
  QString checkedFrom;
  frmStartSpellCheck::setRunner([&](frmStartSpellCheck &w) {
    EXPECT_TRUE(w.chkStartFromCursor->isEnabled());
    w.optAmerican->setChecked(true);
    w.cmdStart->click();
  });
  int characters = -1;
  frmSpellCheck::setRunner([&](frmSpellCheck &w) { w.cmdClose->click(); });
  frmSpellCheckStats::setRunner([&](frmSpellCheckStats &w) {
    characters = w.lblCharacters->text().toInt();
    w.cmdOK->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSpellChecker")));
  EXPECT_EQ(characters, t->textLength() - 5);
  EXPECT_EQ(G().settings.number(518), 1);
  EXPECT_EQ(G().settings.number(519), 1);
}

TEST_F(ScribeSectionsBlocksTest, PageSetupMatchesTypedPaperSizesByValue) {
  TextControl *t = startWith("a page");
  ASSERT_TRUE(t);
  G().MeasureUnit = 2;
  QStringList chosen;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    d.txtPaperWidth->setText(QStringLiteral("21,00"));
    d.txtPaperHeight->setText(QStringLiteral("29,7"));
    d.MatchPaperSize();
    chosen << d.cboPaperSize->currentText();
    d.txtPaperWidth->setText(QStringLiteral("21x"));
    d.MatchPaperSize();
    chosen << d.cboPaperSize->currentText();
    // A width of letters is no page: said, nothing applied.
    prompts().clear();
    d.btnOK_Click();
    EXPECT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(d.DialogResult, 0);
    d.close();
  });
  const int width = t->pageWidth();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_PageSetup")));
  EXPECT_EQ(chosen, QStringList({QStringLiteral("A4"), QStringLiteral("User Defined")}));
  EXPECT_EQ(t->pageWidth(), width);
}

TEST_F(ScribeSectionsBlocksTest, ARunningHeaderOfSeveralPageMarksOrALoneItalicTagIsNamedAndWritten) {
  EXPECT_TRUE(runningHeaderTextNote(QStringLiteral("Page # of $"), false).isEmpty());
  EXPECT_TRUE(runningHeaderTextNote(QStringLiteral("<I>Title</I> #"), false).isEmpty());
  EXPECT_FALSE(runningHeaderTextNote(QStringLiteral("# and #"), false).isEmpty());
  EXPECT_FALSE(runningHeaderTextNote(QStringLiteral("$$"), true).isEmpty());
  EXPECT_FALSE(runningHeaderTextNote(QStringLiteral("<I>Title"), false).isEmpty());
  EXPECT_FALSE(runningHeaderTextNote(QStringLiteral("</I>x<I>"), false).isEmpty());
  EXPECT_FALSE(runningHeaderTextNote(QStringLiteral("<I>x</I>"), true).isEmpty());
  TextControl *t = startWith("body");
  ASSERT_TRUE(t);
  frmRunningHeader::setRunner([](frmRunningHeader &w) {
    w.txtHeaderText->setText(QStringLiteral("No # of # <I>lone"));
    w.cmdHeader->click();
    w.close();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_RunningHeader")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Only the last \"#\"")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("\"<I>\" needs")));
  EXPECT_EQ(t->headerFooter() & 1, 1);
  EXPECT_TRUE(runningHeaderText(*t, false, false).startsWith(QStringLiteral("No # of ")));
  EXPECT_TRUE(t->text().trimmed().endsWith(QStringLiteral("body")));  // and the page break of a one-page text
}

}  // namespace
}  // namespace vh::scribe
