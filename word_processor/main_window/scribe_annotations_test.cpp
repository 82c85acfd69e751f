// The annotation windows from VH_Scribe's menus: anchor/target pairs made,
// renumbered and deleted with their targets; footnotes inserted, listed and
// reached; Word-compatible comments shown with their replies, edited and
// written back.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include "common/core/host.h"
#include "common/platform/system/units.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/storage_area.h"
#include "word_processor/annotations/anchor_dialogs.h"
#include "word_processor/annotations/anchors_window.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/annotations/comments_window.h"
#include "word_processor/annotations/footnote_manager.h"
#include "word_processor/core/anchor_renumber.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeAnnotationsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmAnchorTargot::setRunner({});
    frmEnterAnchorTarget::setRunner({});
    frmFieldDelete::setRunner({});
    frmFootnoteManage::setRunner({});
    frmShowText::setRunner({});
    text_viewer::frmShowText::setRunner({});
    frmSmallStrings::setRunner({});
    frmShowTimer::setRunner({});
    frmHoldWordList::setRunner({});
    frmSymbolTables::setRunner({});
    frmMyGetFile::setRunner({});
    if (frmCommentInline::current()) {
      frmCommentInline::current()->Changed = false;
      delete frmCommentInline::current();
    }
    annotationValues() = AnnotationValues();
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
  QStringList fields() {
    QStringList out;
    for (int id = text()->fieldNext(0); id; id = text()->fieldNext(id)) {
      text()->setFieldCurrent(id);
      out << text()->fieldText() + QLatin1Char('=') + text()->fieldData();
    }
    return out;
  }
  template <class W>
  static void trigger(W &w, const char *name) {
    QAction *a = w.template findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
  // A pair through the anchors window: the anchor at the text's caret, the
  // target where the preview's caret is put.
  void newPair(int anchor, int targetInPreview) {
    text()->setSelStart(anchor);
    frmEnterAnchorTarget::setRunner([](frmEnterAnchorTarget &d) { d.cmdAccept->click(); });
    frmAnchorTargot::setRunner([targetInPreview](frmAnchorTargot &w) {
      w.TXTextControl1->setSelStart(targetInPreview < 0 ? w.TXTextControl1->textLength() : targetInPreview);
      QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_Insert);
      trigger(w, "mnuNew");
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  }
};

TEST_F(ScribeAnnotationsTest, AnchorsAreNumberedRenumberedAndDeletedWithTheirTargets) {
  start(writeFile(QStringLiteral("a.txt"), "First part. Second part.\r\nNotes\r\n"));
  ScribeSettings &s = G().settings;
  s.set(line::AnchorTemplate, QStringLiteral("[#]"));
  s.set(line::TargetTemplate, QStringLiteral("#."));
  s.set(line::AutoRenumberFields, 1);
  newPair(11, -1);
  EXPECT_EQ(fields(), QStringList({"[1]=AX-S1-1", "1.=TX-S1-1"}));
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1);
  // Before the first: number 1, and the first pair becomes 2.
  newPair(5, -1);
  EXPECT_EQ(fields(), QStringList({"[1]=AX-S1-1", "[2]=AX-S1-2", "2.=TX-S1-2", "1.=TX-S1-1"}));

  // The window shows every field; ticking a target refuses and unticks.
  frmAnchorTargot::setRunner([](frmAnchorTargot &w) {
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 4);
    EXPECT_EQ(w.ListView1->topLevelItem(2)->text(2), QStringLiteral("TX-S1-2"));
    w.ListView1->topLevelItem(2)->setCheckState(0, Qt::Checked);
    trigger(w, "mnuDelete");
    EXPECT_EQ(w.ListView1->topLevelItem(2)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(PromptRecorder::current().messages.back().text.startsWith(QStringLiteral("You ticked 1 Target rows")));
    // The first anchor goes with its target; the other pair is renumbered.
    w.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    frmFieldDelete::setRunner([](frmFieldDelete &d) {
      EXPECT_EQ(d.lblHowMany->text(), QStringLiteral(" 1"));
      d.chkInsertAsterisks->click();  // ticks "Remove field label(s)" too
      EXPECT_TRUE(d.chkRemoveFieldLabel->isChecked());
      d.cmdProceed->click();
    });
    PromptRecorder::current().queueAnswer(mb::Yes);  // the renumbering question
    trigger(w, "mnuDelete");
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 2);
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  EXPECT_EQ(fields(), QStringList({"[1]=AX-S1-1", "1.=TX-S1-1"}));
  EXPECT_EQ(text()->text().count(QStringLiteral("[del.:1]")), 2);
}

// Ctrl+R of the anchors window renumbers anchors and their targets behind
// characters beyond the basic plane, umlauts and tabs: only the numbers of
// the labels and data change, every other character stays.
TEST_F(ScribeAnnotationsTest, RenumberingChangesOnlyTheNumbersBehindEveryKindOfCharacter) {
  start(writeFile(QStringLiteral("a.txt"), "😀 Ärger\tß İ 𝄞 x\r\nNotes\r\n😀 "));
  TextControl *t = text();
  const auto field = [t](int at, const char *label, const char *data) {
    t->setSelStart(at);
    t->fieldInsert(QString::fromUtf8(label));
    t->setFieldData(QString::fromUtf8(data));
  };
  // Control positions: "😀 Ärger" is 7, the tab 7, "ß İ 𝄞" from 8.
  field(7, "[5]", "AX-S1-5");
  field(16, "[2]", "AX-S1-2");
  field(t->textLength(), "😀2.", "TX-S1-2");
  field(t->textLength(), "😀5.", "TX-S1-5");
  const QString before = t->text();
  t->setSelStart(0);
  frmAnchorTargot::setRunner([](frmAnchorTargot &w) {
    PromptRecorder::current().queueAnswer(mb::Yes);
    trigger(w, "mnuRenumber");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  EXPECT_EQ(fields(), QStringList({"[1]=AX-S1-1", "[2]=AX-S1-2", QString::fromUtf8("😀2.=TX-S1-2"),
                                   QString::fromUtf8("😀1.=TX-S1-1")}));
  QString expected = before;
  expected.replace(QStringLiteral("[5]"), QStringLiteral("[1]"));
  expected.replace(QString::fromUtf8("😀5."), QString::fromUtf8("😀1."));
  EXPECT_EQ(t->text(), expected);
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1);
}

TEST_F(ScribeAnnotationsTest, APairMadeAfterADeletionInTheSameWindowGoesWhereTheCaretWas) {
  start(writeFile(QStringLiteral("a.txt"), "First part. Second part. Third part.\r\nNotes\r\n"));
  ScribeSettings &s = G().settings;
  s.set(line::AnchorTemplate, QStringLiteral("[#]"));
  s.set(line::TargetTemplate, QStringLiteral("#."));
  newPair(11, -1);
  ASSERT_TRUE(text()->text().startsWith(QStringLiteral("First part.[1] Second part. Third")));
  // The caret after "Second part.": the old pair goes, its label with it.
  text()->setSelStart(27);
  frmEnterAnchorTarget::setRunner([](frmEnterAnchorTarget &d) { d.cmdAccept->click(); });
  frmFieldDelete::setRunner([](frmFieldDelete &d) {
    if (!d.chkRemoveFieldLabel->isChecked()) d.chkRemoveFieldLabel->click();
    d.cmdProceed->click();
  });
  frmAnchorTargot::setRunner([](frmAnchorTargot &w) {
    EXPECT_EQ(w.lbl2->text(), QStringLiteral(" 2"));
    w.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    trigger(w, "mnuDelete");
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    // The window shows the text as it is now: no old pair, the caret's
    // mark still after "Second part.", and the next anchor is number 1.
    EXPECT_TRUE(w.TXTextControl1->text().startsWith(QStringLiteral("First part. Second part.*** Third part.")))
        << w.TXTextControl1->text().toStdString();
    EXPECT_EQ(w.lbl2->text(), QStringLiteral(" 1"));
    w.TXTextControl1->setSelStart(w.TXTextControl1->textLength());
    QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_Insert);
    trigger(w, "mnuNew");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  // Before, the anchor went three characters on, into "Third".
  EXPECT_TRUE(text()->text().startsWith(QStringLiteral("First part. Second part.[1] Third part.\r\nNotes")))
      << text()->text().toStdString();
  EXPECT_EQ(fields(), QStringList({"[1]=AX-S1-1", "1.=TX-S1-1"}));
  frmFieldDelete::setRunner({});
}

TEST_F(ScribeAnnotationsTest, NoTargetNoPairAndTheCaretInAFieldOpensNoWindow) {
  start(writeFile(QStringLiteral("a.txt"), "Some text."));
  text()->setSelStart(4);
  frmAnchorTargot::setRunner([](frmAnchorTargot &w) { trigger(w, "mnuNew"); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  EXPECT_EQ(PromptRecorder::current().messages.back().text, QStringLiteral("Target position has not yet been set."));
  EXPECT_TRUE(fields().isEmpty());
  text()->setSelStart(2);
  text()->fieldInsert(QStringLiteral("[9]"));
  text()->setSelStart(3);
  bool shown = false;
  frmAnchorTargot::setRunner([&shown](frmAnchorTargot &) { shown = true; });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  EXPECT_FALSE(shown);
}

// An anchor whose label holds no number cannot be renumbered; the box
// tells so and the anchor keeps its label.
TEST_F(ScribeAnnotationsTest, RenumberingAnAnchorWithoutDigitsInformsAndChangesNothing) {
  start(writeFile(QStringLiteral("a.txt"), "Some text here.\r\nNotes\r\n"));
  text()->setSelStart(4);
  text()->fieldInsert(QStringLiteral("[note]"));
  text()->setFieldData(QStringLiteral("AX-S1-1"));
  text()->setSelStart(0);
  frmAnchorTargot::setRunner([](frmAnchorTargot &w) {
    PromptRecorder::current().messages.clear();
    trigger(w, "mnuRenumber");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  ASSERT_FALSE(PromptRecorder::current().messages.isEmpty());
  const MessageRequest &m = PromptRecorder::current().messages.back();
  EXPECT_EQ(m.text, QStringLiteral("No digits in text hyperlink fields; renumbering cancelled."));
  EXPECT_EQ(m.icon, mb::Information);
  EXPECT_EQ(fields(), QStringList({"[note]=AX-S1-1"}));
}

const QByteArray kFootnotes =
    "{\\rtf1\\ansi Main{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} First note.} text"
    "{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Second note.} end.}";

TEST_F(ScribeAnnotationsTest, FootnotesAreInsertedListedAndReached) {
  start(writeFile(QStringLiteral("f.rtf"), kFootnotes));
  QApplication::clipboard()->setText(QStringLiteral("clip before"));
  text()->setSelStart(text()->textLength());
  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    EXPECT_EQ(w.List1->count(), 2);
    EXPECT_EQ(w.List1->item(1)->text(), QStringLiteral("  2"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("2 footnote(s) in:  f.rtf"));
    w.TXNewFootnote->setText(QStringLiteral("Third note"));
    trigger(w, "mnuInsertFootnote");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  EXPECT_EQ(text()->viewMode(), TextControl::PageView);
  EXPECT_EQ(text()->footnoteNext(2), 3);
  EXPECT_EQ(text()->footnoteText(3), QStringLiteral("Third note"));
  // The clipboard is not used to carry the footnote.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip before"));
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1);

  // Listed all, then the second reached.
  text()->setSelStart(0);
  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    // The box as it was at the last closing comes back.
    EXPECT_EQ(w.TXNewFootnote->textLength(), 0);
    trigger(w, "mnuRecover");
    EXPECT_EQ(w.TXNewFootnote->text(), QStringLiteral("Third note"));
    trigger(w, "mnuListAll");
    const QString all = w.TXAllFootnotes->text();
    EXPECT_TRUE(all.contains(QStringLiteral("1 First note."))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("3 Third note"))) << all.toStdString();
    EXPECT_FALSE(w.cmdStopOp->isVisible());
    w.List1->setCurrentRow(1);
    trigger(w, "mnuGoto");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  EXPECT_TRUE(text()->text().left(text()->selStart()).endsWith(QStringLiteral("text")));
  EXPECT_TRUE(text()->text().mid(text()->selStart()).startsWith(QStringLiteral("22 Second")));

  // Exit inserts nothing, whatever the box holds.
  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    w.TXNewFootnote->setText(QStringLiteral("Not wanted"));
    trigger(w, "mnuExit");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  EXPECT_EQ(text()->footnoteNext(3), 0);
}

// A click on a list line shows that footnote in the text; a footnote
// inserted then goes before it, and every other note keeps its reference,
// its text, its umlauts and its pictures.  What is typed after "&Goto
// footnote" stays in the text when the notes are numbered anew.
TEST_F(ScribeAnnotationsTest, AFootnoteInsertedAfterAListClickLeavesTheOtherNotesWhole) {
  QImage red(4, 3, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "PNG");
  start(writeFile(QStringLiteral("f.rtf"),
                  "{\\rtf1\\ansi K\\'e4se{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Erste \\'e4 {\\pict\\pngblip "
                  "\\picw4\\pich3 " + png.toHex() + "}.} und{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Zweite.} "
                  "Ende{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Letzte.}}"));
  text()->setSelStart(0);
  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    w.show();
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, w.List1->visualItemRect(w.List1->item(1)).center());
    w.TXNewFootnote->setText(QStringLiteral("Neu"));
    trigger(w, "mnuInsertFootnote");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  EXPECT_EQ(text()->text().toStdString(), "K\u00e4se11 Erste \u00e4 \uFFFC. und22 Neu33 Zweite. Ende44 Letzte.");
  const QStringList expected = {QStringLiteral("Erste \u00e4 \uFFFC."), QStringLiteral("Neu"), QStringLiteral("Zweite."),
                                QStringLiteral("Letzte.")};
  QStringList notes;
  for (int n = text()->footnoteNext(0); n; n = text()->footnoteNext(n)) notes << text()->footnoteText(n);
  EXPECT_EQ(notes, expected);

  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    w.List1->setCurrentRow(2);
    trigger(w, "mnuGoto");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  QTest::keyClicks(text()->editor(), QStringLiteral(" getippt"));
  text()->setSelStart(0);
  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    w.TXNewFootnote->setText(QStringLiteral("Vorne"));
    trigger(w, "mnuInsertFootnote");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  EXPECT_EQ(text()->text().toStdString(),
            "11 VorneK\u00e4se22 Erste \u00e4 \uFFFC. und33 Neu getippt44 Zweite. Ende55 Letzte.");
}

// A click right between a footnote's reference and its note's number, or
// right after the number, and what is typed there goes into the text
// before the reference, not into the marks a new footnote numbers anew;
// typed at the note's end it follows the note in the text.  The file
// saved keeps every character where it was typed.
TEST_F(ScribeAnnotationsTest, WhatIsTypedAtAClickBesideAFootnoteSurvivesRenumberingAndSaving) {
  const QString file = writeFile(QStringLiteral("f.rtf"), kFootnotes);
  start(file);
  active()->showMaximized();
  QApplication::processEvents();
  const auto clickAndType = [this](int qtPosition, const QString &typed) {
    text()->setSelStart(0);
    QTextCursor c(text()->document());
    c.setPosition(qtPosition);
    text()->editor()->ensureCursorVisible();
    QTest::mouseClick(text()->editor()->viewport(), Qt::LeftButton, {}, text()->editor()->cursorRect(c).center());
    ASSERT_EQ(text()->editor()->textCursor().position(), qtPosition);
    QTest::keyClicks(text()->editor(), typed);
  };
  // "Main11 First note. text22 Second note. end."
  clickAndType(24, QStringLiteral("AB"));  // between the reference and the note's number
  clickAndType(27, QStringLiteral("CD"));  // between the note's number and its text
  clickAndType(42, QStringLiteral("EF"));  // right after the note
  ASSERT_EQ(text()->text().toStdString(), "Main11 First note. textABCD22 Second note.EF end.");
  text()->setSelStart(0);
  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    w.TXNewFootnote->setText(QStringLiteral("Vorne"));
    trigger(w, "mnuInsertFootnote");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  const std::string expected = "11 VorneMain22 First note. textABCD33 Second note.EF end.";
  EXPECT_EQ(text()->text().toStdString(), expected);
  EXPECT_EQ(text()->footnoteText(3), QStringLiteral("Second note."));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Save")));
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  TextControl back;
  back.selectAll();
  back.setRtfSelText(saved.readAll());
  EXPECT_EQ(back.text().toStdString(), expected);
  EXPECT_EQ(back.footnoteText(3), QStringLiteral("Second note."));
}

// "&Save to disk" never writes the box over a file "&Open footnote" did
// not read whole, and neither it nor "&Append to footnote" writes into a
// text a document window holds; another name saves.
TEST_F(ScribeAnnotationsTest, TheFootnoteFilesNeverGoOverAFileReadWithLossNorOverAnOpenText) {
  const QString document = writeFile(QStringLiteral("f.rtf"), kFootnotes);
  start(document);
  const QByteArray lossy = "{\\rtf1\\ansi Kept {\\pict\\wmetafile8\\picw10\\pich10 0102030405} note\\par}";
  const QString note = writeFile(QStringLiteral("note.rtf"), lossy);
  QStringList picks = {note, note, document, document, path(QStringLiteral("other.rtf"))};
  frmMyGetFile::setRunner([&picks](frmMyGetFile &) {
    Host::current().ChosenFile = picks.takeFirst();
    Host::current().DialogResult = 1;
  });
  QStringList said;
  const auto run = [&said](frmFootnoteManage &w, const char *command) {
    PromptRecorder::current().clear();
    PromptRecorder::current().queueAnswer(mb::No);  // the append's question: to the end
    trigger(w, command);
    said << (PromptRecorder::current().messages.isEmpty() ? QString() : PromptRecorder::current().messages.back().text);
  };
  QString opened;
  frmFootnoteManage::setRunner([&](frmFootnoteManage &w) {
    trigger(w, "mnuOpen");
    opened = w.TXNewFootnote->text();
    run(w, "mnuSave");
    run(w, "mnuSave");
    run(w, "mnuAppend");
    run(w, "mnuSave");
    trigger(w, "mnuExit");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  EXPECT_TRUE(opened.startsWith(QStringLiteral("Kept"))) << opened.toStdString();
  ASSERT_EQ(said.size(), 4);
  EXPECT_TRUE(said[0].startsWith(QStringLiteral("This text is not saved over its file, which was not read whole"))) << said[0].toStdString();
  EXPECT_TRUE(said[1].startsWith(QStringLiteral("This file is open in another window:"))) << said[1].toStdString();
  EXPECT_TRUE(said[2].startsWith(QStringLiteral("This file is open in another window:"))) << said[2].toStdString();
  EXPECT_EQ(said[3], QString());
  EXPECT_EQ(readFile(QStringLiteral("note.rtf")), lossy);
  EXPECT_EQ(readFile(QStringLiteral("f.rtf")), kFootnotes);
  TextControl other;
  ASSERT_TRUE(other.load(path(QStringLiteral("other.rtf")), 5));
  EXPECT_TRUE(other.text().startsWith(QStringLiteral("Kept"))) << other.text().toStdString();
}

// "&Append to footnote" on a named pipe or a device neither waits for the
// pipe nor writes anything: it says why and leaves them alone.
TEST_F(ScribeAnnotationsTest, AppendingAFootnoteToAPipeOrADeviceSaysSoAndWritesNothing) {
  start(writeFile(QStringLiteral("f.rtf"), kFootnotes));
  const QString pipe = path(QStringLiteral("notes.rtf"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QStringList picks = {pipe, QStringLiteral("/dev/null")};
  frmMyGetFile::setRunner([&picks](frmMyGetFile &) {
    Host::current().ChosenFile = picks.takeFirst();
    Host::current().DialogResult = 1;
  });
  QStringList said;
  frmFootnoteManage::setRunner([&said](frmFootnoteManage &w) {
    w.TXNewFootnote->setText(QStringLiteral("note"));
    for (int i = 0; i < 2; ++i) {
      PromptRecorder::current().clear();
      PromptRecorder::current().queueAnswer(mb::No);  // to the end
      trigger(w, "mnuAppend");
      said << PromptRecorder::current().messages.back().text;
    }
    trigger(w, "mnuExit");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  ASSERT_EQ(said.size(), 2);
  for (const QString &s : said)
    EXPECT_TRUE(s.contains(QStringLiteral("It is a device or a pipe, not a file."))) << s.toStdString();
  struct stat still {};
  ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &still), 0);
  EXPECT_TRUE(S_ISFIFO(still.st_mode));
}

// A place and size kept on a larger screen bring the window back inside
// this screen's work area.
TEST_F(ScribeAnnotationsTest, TheFootnoteWindowOpensInsideTheWorkArea) {
  start(writeFile(QStringLiteral("f.rtf"), kFootnotes));
  main->show();
  ScribeSettings &s = G().settings;
  s.set(line::FootnoteLeft, 60000);
  s.set(line::FootnoteTop, 45000);
  s.set(line::FootnoteWidth, 60000);
  s.set(line::FootnoteHeight, 40000);
  QRect shown;
  std::optional<TwipsRect> area;
  frmFootnoteManage::setRunner([&](frmFootnoteManage &w) {
    w.show();
    area = workAreaOf(&w);
    shown = w.frameGeometry();
    trigger(w, "mnuExit");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  ASSERT_TRUE(area);
  const QRect inside(twipsToPixels(area->left), twipsToPixels(area->top), twipsToPixels(area->width),
                     twipsToPixels(area->height));
  EXPECT_TRUE(inside.adjusted(-2, -2, 2, 2).contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width()
                                                              << "x" << shown.height();
}

// The new-footnote box has its own button bar and ruler: the bar's Bold
// makes the box's selection bold.
TEST_F(ScribeAnnotationsTest, TheNewFootnoteBoxHasItsOwnButtonBarAndRuler) {
  start(writeFile(QStringLiteral("f.rtf"), kFootnotes));
  int bold = -1;
  frmFootnoteManage::setRunner([&bold](frmFootnoteManage &w) {
    w.show();
    ASSERT_EQ(w.TXButtonBar1->textControl(), w.TXNewFootnote);
    ASSERT_EQ(w.TXRuler1->textControl(), w.TXNewFootnote);
    EXPECT_TRUE(w.TXButtonBar1->isVisible());
    EXPECT_TRUE(w.TXRuler1->isVisible());
    w.TXNewFootnote->setText(QStringLiteral("note"));
    w.TXNewFootnote->selectAll();
    w.TXButtonBar1->cmdBold->click();
    bold = w.TXNewFootnote->fontBold();
    trigger(w, "mnuExit");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  EXPECT_EQ(bold, 1);
}

// A footnote put before others moves their numbers; the text's Undo takes
// the new footnote away and the old numbers come back in one step.
TEST_F(ScribeAnnotationsTest, UndoTakesAnInsertedFootnoteBackWhole) {
  start(writeFile(QStringLiteral("f.rtf"), kFootnotes));
  const QString before = text()->text();
  text()->setSelStart(0);
  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    w.TXNewFootnote->setText(QStringLiteral("New first"));
    trigger(w, "mnuInsertFootnote");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  ASSERT_EQ(text()->footnoteText(1), QStringLiteral("New first"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuUndo")));
  EXPECT_EQ(text()->text(), before);
  EXPECT_EQ(text()->footnoteText(1), QStringLiteral("First note."));
}

// With nothing written in the new-footnote box, Insert makes a footnote of
// what the clipboard holds; with the box written, the clipboard is not used.
TEST_F(ScribeAnnotationsTest, InsertWithAnEmptyBoxPutsTheClipboardIntoTheNewFootnote) {
  start(writeFile(QStringLiteral("f.rtf"), kFootnotes));
  QApplication::clipboard()->setText(QStringLiteral("From the clipboard"));
  text()->setSelStart(text()->textLength());
  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    EXPECT_EQ(w.TXNewFootnote->textLength(), 0);
    trigger(w, "mnuInsertFootnote");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  ASSERT_EQ(text()->footnoteNext(2), 3);
  EXPECT_EQ(text()->footnoteText(3), QStringLiteral("From the clipboard"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("From the clipboard"));
}

// An empty text has no footnotes to manage: the warning, and the focus
// back in the text.
TEST_F(ScribeAnnotationsTest, AnEmptyTextHasNoFootnotesAndListingNoneSaysSo) {
  start(writeFile(QStringLiteral("e.txt"), ""));
  bool shown = false;
  frmFootnoteManage::setRunner([&shown](frmFootnoteManage &) { shown = true; });
  // Reached from the side bar's row, say: the text gets the focus back.
  main->show();
  QApplication::processEvents();
  main->activateWindow();
  main->iGrid1->setFocus();
  QApplication::processEvents();
  ASSERT_FALSE(text()->editor()->hasFocus());
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  EXPECT_FALSE(shown);
  EXPECT_EQ(PromptRecorder::current().messages.back().text, QStringLiteral("No contents in text."));
  EXPECT_TRUE(text()->editor()->hasFocus());
  text()->setText(QStringLiteral("words"));
  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("0 footnote(s) in:  ")));
    trigger(w, "mnuListAll");
    EXPECT_EQ(PromptRecorder::current().messages.back().text, QStringLiteral("No footnotes in text!"));
    trigger(w, "mnuGoto");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  EXPECT_EQ(annotationValues().FootnoteNumber, 0);
}

const QByteArray kComments =
    "{\\rtf1\\ansi Some {\\*\\atrfstart 1}commented{\\*\\atrfend 1} words."
    "{\\*\\atnid AB}{\\*\\atnauthor Anna Berg}\\chatn "
    "{\\*\\annotation{\\*\\atnref 1}{\\*\\atndate 1000}\\pard\\plain {\\chatn }First point}"
    "{\\*\\atnid CD}{\\*\\atnauthor }\\chatn {\\*\\annotation{\\*\\atnref 2}{\\*\\atnparent 1}\\pard\\plain Reply one}"
    "{\\*\\atnid EF}{\\*\\atnauthor Carl}\\chatn {\\*\\annotation{\\*\\atnref 3}{\\*\\atnparent 1}\\pard\\plain Reply two}"
    " More {\\*\\atrfstart 4}second{\\*\\atrfend 4}{\\*\\atnauthor Dora}\\chatn {\\*\\annotation{\\*\\atnref 4}\\pard Other}.}";

TEST_F(ScribeAnnotationsTest, ACommentWithTwoRepliesIsShownEditedAndWrittenBackWithoutThem) {
  start(writeFile(QStringLiteral("c.rtf"), kComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->lstComments->count(), 2);
  EXPECT_EQ(w->lstComments->item(1)->text(), QStringLiteral(" 4"));
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("2 comment(s) in:  c.rtf")));
  const QStringList lines = w->txComments->text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 7) << w->txComments->text().toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("First point"));
  EXPECT_EQ(lines[1], QString());
  EXPECT_EQ(lines[2], QStringLiteral("Reply one"));
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Unknown (")));
  EXPECT_EQ(lines[5], QStringLiteral("Reply two"));
  EXPECT_TRUE(lines[6].startsWith(QStringLiteral("Carl (")));
  EXPECT_EQ(w->lblReviewer->text(), QStringLiteral("Anna Berg"));
  // The reply lines stand indented, the author lines small.
  w->txComments->setSelStart(int(lines[0].size() + 2 + 2 + 1));
  EXPECT_EQ(w->txComments->indentL(), 300);
  w->txComments->setSelStart(w->txComments->textLength() - 1);
  EXPECT_EQ(w->txComments->fontSize(), 8);
  EXPECT_FALSE(w->Changed);

  // Edited and written back twice: the comment holds its own text only.
  w->txComments->setSelStart(0);
  w->txComments->setSelText(QStringLiteral("Edited "));
  EXPECT_TRUE(w->Changed);
  trigger(*w, "mnuWriteBack");
  EXPECT_EQ(text()->commentText(1), QStringLiteral("Edited First point"));
  trigger(*w, "mnuWriteBack");
  EXPECT_EQ(text()->commentText(1), QStringLiteral("Edited First point"));
  EXPECT_EQ(text()->commentText(2), QStringLiteral("Reply one"));
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1);
  // And so it is saved.
  TextControl back;
  back.setRtfSelText(text()->rtfSelText());
  EXPECT_EQ(back.commentText(1), QStringLiteral("Edited First point"));
  EXPECT_EQ(back.commentReplies(1), QList<int>({2, 3}));

  // Choosing the other comment after an edit asks without Cancel.
  w->txComments->setSelText(QStringLiteral("x"));
  PromptRecorder::current().queueAnswer(mb::No);
  QTest::mouseClick(w->lstComments->viewport(), Qt::LeftButton, {}, w->lstComments->visualItemRect(w->lstComments->item(1)).center());
  EXPECT_EQ(PromptRecorder::current().messages.back().buttons, mb::YesNo);
  EXPECT_EQ(w->txComments->text(), QStringLiteral("Other"));
  EXPECT_EQ(w->lblReviewer->text(), QStringLiteral("Dora"));
  // The commented range is selected in the text.
  EXPECT_EQ(text()->selText(), QStringLiteral("second"));
  EXPECT_EQ(text()->commentText(1), QStringLiteral("Edited First point"));
}

TEST_F(ScribeAnnotationsTest, TheCaretEnteringACommentShowsItAndTheBoxTypesSmartQuotesAndTags) {
  start(writeFile(QStringLiteral("c.rtf"), kComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  const int second = int(text()->text().indexOf(QStringLiteral("second")));
  text()->setSelStart(second + 2);
  EXPECT_EQ(w->txComments->text(), QStringLiteral("Other"));
  EXPECT_EQ(w->lstComments->currentRow(), 1);
  // Typed quotes become typographic ones while the setting is on; Tab types a tab.
  G().settings.set(line::SmartQuotes, 1);
  w->txComments->setSelStart(w->txComments->textLength());
  QTest::keyClicks(w->txComments->editor(), QStringLiteral(" \"it's"));
  EXPECT_EQ(w->txComments->text(), QStringLiteral("Other \u201Cit\u2019s"));
  QTest::keyClick(w->txComments->editor(), Qt::Key_Tab);
  EXPECT_TRUE(w->txComments->text().endsWith(QStringLiteral("s\t")));
  // Ctrl+Shift+B wraps the selection in tags.
  w->txComments->setSelStart(0);
  w->txComments->setSelLength(5);
  const QString untagged = w->txComments->text();
  QTest::keyClick(w->txComments->editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(w->txComments->text().startsWith(QStringLiteral("<B>Other</B> "))) << w->txComments->text().toStdString();
  // One undo takes back the pair, never one tag of it.
  w->txComments->editor()->undo();
  EXPECT_EQ(w->txComments->text(), untagged);
  w->Changed = false;
}

TEST_F(ScribeAnnotationsTest, SearchAllCommentsGoesDownTheListOnlyAndMatchesCase) {
  start(writeFile(QStringLiteral("c.rtf"), kComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  // Found further down: that comment is shown and the hit selected.
  w->txtFindInAll->setText(QStringLiteral("Oth"));
  trigger(*w, "mnuSearchAll");
  EXPECT_EQ(w->lstComments->currentRow(), 1);
  EXPECT_EQ(w->txComments->selText(), QStringLiteral("Oth"));
  // Only in an earlier comment, or in another case: not found, the last stays.
  for (const char *wanted : {"First", "other"}) {
    w->txtFindInAll->setText(QLatin1String(wanted));
    w->txComments->setSelStart(0);
    trigger(*w, "mnuSearchAll");
    EXPECT_EQ(w->lstComments->currentRow(), 1) << wanted;
    EXPECT_EQ(w->txComments->selLength(), 0) << wanted;
  }
  EXPECT_FALSE(w->lblCount->isVisible());
}

TEST_F(ScribeAnnotationsTest, ForeignCommentsAreListedAndLoseNothing) {
  // An orphan reply, a range without its end and a body without a tag.
  start(writeFile(QStringLiteral("f.rtf"), "{\\rtf1\\ansi A{\\*\\atrfstart 7}bc{\\*\\atnauthor X}\\chatn "
                                           "{\\*\\annotation{\\*\\atnref 7}{\\*\\atnparent 99}\\pard Orphan}"
                                           "d{\\*\\annotation untagged} end}"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->lstComments->count(), 2);
  EXPECT_EQ(w->txComments->text(), QStringLiteral("Orphan"));
  EXPECT_EQ(w->lblReviewer->text(), QStringLiteral("X"));
  w->lstComments->setCurrentRow(1);
  QString report;
  text_viewer::frmShowText::setRunner([&report](text_viewer::frmShowText &t) {
    t.show();
    QApplication::processEvents();
    report = t.TXTextControl1->editor()->toPlainText();
    t.close();
  });
  trigger(*w, "mnuExtractAll");
  EXPECT_TRUE(report.contains(QStringLiteral("+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+\nComment No.  1\n"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Unknown\n\nuntagged"))) << report.toStdString();
  EXPECT_EQ(text()->text().remove(QChar::ObjectReplacementCharacter), QStringLiteral("Abcd end"));
}

TEST_F(ScribeAnnotationsTest, DeleteAllRemovesEveryListedCommentAndTheWindowGoesWithItsText) {
  start(writeFile(QStringLiteral("c.rtf"), kComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  PromptRecorder::current().queueAnswer(mb::Yes);
  trigger(*w, "mnuDeleteAll");
  EXPECT_EQ(text()->commentCount(), 0);
  EXPECT_EQ(PromptRecorder::current().messages.back().text, QStringLiteral("[ 2 ] comments removed from current text."));
  EXPECT_EQ(text()->text(), QStringLiteral("Some commented words. More second."));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmCommentInline::current());
  // Without comments the window does not open.
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  EXPECT_EQ(PromptRecorder::current().messages.back().text, QStringLiteral("No MS-Word compatible comments in text."));
  EXPECT_FALSE(frmCommentInline::current());
}

// Esc in the comment box closes the window as "E&xit" does: an edited
// comment is asked about (Cancel keeps the window with the edit), and the
// window then goes for good, its settings kept.
TEST_F(ScribeAnnotationsTest, EscInTheCommentBoxAsksAboutTheEditAndClosesTheWindowForGood) {
  start(writeFile(QStringLiteral("c.rtf"), kComments));
  main->show();
  text()->setFocus();
  QTest::keyClick(text()->editor(), Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
  QPointer<frmCommentInline> w = frmCommentInline::current();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->isVisible());
  w->txtFindInAll->setText(QStringLiteral("kept search"));
  w->txComments->setSelStart(0);
  w->txComments->setSelText(QStringLiteral("Edited "));
  ASSERT_TRUE(w->Changed);
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Cancel);
  QTest::keyClick(w->txComments->editor(), Qt::Key_Escape);
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Comment was changed.\r\n\r\nWrite back to text?"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->txComments->text().startsWith(QStringLiteral("Edited ")));

  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w->txComments->editor(), Qt::Key_Escape);
  EXPECT_EQ(text()->commentText(1), QStringLiteral("Edited First point"));
  EXPECT_EQ(G().settings.text(line::CommentSearchText), QStringLiteral("kept search"));
  for (int round = 0; round < 3; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w) << "closed, not only hidden";
  EXPECT_FALSE(annotationValues().CommentsWindowListing);
}

// Commands that show other comments in the box ask about an edit first:
// "E&xtract all" and "Reread co&mments" with Cancel, the caret entering
// another comment of the text as a click into the list does.
TEST_F(ScribeAnnotationsTest, AnEditedCommentIsAskedAboutBeforeAnotherOneFillsTheBox) {
  start(writeFile(QStringLiteral("c.rtf"), kComments));
  main->show();
  text()->setFocus();
  QTest::keyClick(text()->editor(), Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->txComments->text().section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("First point"));
  w->txComments->setSelStart(0);
  w->txComments->setSelText(QStringLiteral("Edited "));
  bool reported = false;
  text_viewer::frmShowText::setRunner([&reported](text_viewer::frmShowText &t) {
    reported = true;
    t.close();
  });
  for (const char *command : {"mnuExtractAll", "mnuReread"}) {
    PromptRecorder::current().clear();
    PromptRecorder::current().queueAnswer(mb::Cancel);
    trigger(*w, command);
    ASSERT_EQ(PromptRecorder::current().messages.size(), 1) << command;
    EXPECT_EQ(PromptRecorder::current().messages[0].buttons & mb::YesNoCancel, mb::YesNoCancel) << command;
    EXPECT_TRUE(w->txComments->text().startsWith(QStringLiteral("Edited First point"))) << command;
    EXPECT_TRUE(w->Changed) << command;
  }
  EXPECT_FALSE(reported);
  // The caret going into the text's other comment: Yes writes the edit back.
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  text()->setSelStart(int(text()->text().indexOf(QStringLiteral("second"))) + 2);
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Comment was changed.\r\n\r\nWrite back to text?"));
  EXPECT_EQ(text()->commentText(1), QStringLiteral("Edited First point"));
  EXPECT_EQ(w->txComments->text(), QStringLiteral("Other"));
}

TEST_F(ScribeAnnotationsTest, CommentsWindowClosesWithItsTextAndLaterItemsSaySo) {
  start(writeFile(QStringLiteral("c.rtf"), kComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  ASSERT_TRUE(frmCommentInline::current());
  frmCommentInline::current()->txComments->setSelText(QStringLiteral("unsaved "));
  active()->unloadQuietly();
  for (int round = 0; round < 3; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmCommentInline::current());
  for (const char *name : {"mnuFormat_InternalStylesheet"}) {
    PromptRecorder::current().clear();
    ASSERT_TRUE(main->runCommand(QLatin1String(name)));
    ASSERT_FALSE(PromptRecorder::current().messages.isEmpty()) << name;
    EXPECT_EQ(PromptRecorder::current().messages.back().text, QStringLiteral("This option is not available in the Varnholt suite."));
  }
}

// Three comments by three authors, on "one", "two" and "three".
const QByteArray kThreeComments =
    "{\\rtf1\\ansi A {\\*\\atrfstart 1}one{\\*\\atrfend 1}{\\*\\atnauthor Anna}\\chatn {\\*\\annotation{\\*\\atnref 1}\\pard On one}"
    " B {\\*\\atrfstart 2}two{\\*\\atrfend 2}{\\*\\atnauthor Ben}\\chatn {\\*\\annotation{\\*\\atnref 2}\\pard On two}"
    " C {\\*\\atrfstart 3}three{\\*\\atrfend 3}{\\*\\atnauthor Cleo}\\chatn {\\*\\annotation{\\*\\atnref 3}\\pard On thr\\u233?e \\u-10179?\\u-8704?}.}";

// The comments of a text, as "author: text" in text order.
QStringList commentsOf(TextControl *t) {
  QStringList out;
  for (int n = 1; n <= t->commentCount(); ++n) out << t->commentUserName(n) + QStringLiteral(": ") + t->commentText(n);
  return out;
}

// The text's first comment deleted in the text itself, marks and all,
// while the comments window stays open: the comments after it move up.
void deleteFirstCommentInText(TextControl *t) {
  const int from = t->commentStart(1) - 2;  // its start mark
  // Its range, end mark, author, mark and body.
  const int to = int(t->text().indexOf(QStringLiteral("one"))) + 3 + 4;
  t->setSelStart(from);
  t->setSelLength(to - from);
  t->setSelText(QString());
  ASSERT_EQ(t->commentCount(), 2);
  ASSERT_EQ(t->commentUserName(1), QStringLiteral("Ben"));
}

// The comments window writes back into, and deletes, the comment it shows,
// also when a comment before it has gone from the text meanwhile and the
// comment shown has taken a lower number.
TEST_F(ScribeAnnotationsTest, TheCommentsWindowWritesAndDeletesTheCommentItShowsAfterTheCommentsMoved) {
  struct Case {
    const char *command;
    QStringList after;
  };
  const Case cases[] = {
      {"mnuWriteBack", {QStringLiteral("Ben: Edited On two"), QStringLiteral("Cleo: On thr\u00e9e \U0001F600")}},
      {"mnuDelete", {QStringLiteral("Cleo: On thr\u00e9e \U0001F600")}},
  };
  for (const Case &c : cases) {
    start(writeFile(QStringLiteral("three.rtf"), kThreeComments));
    ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
    frmCommentInline *w = frmCommentInline::current();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lstComments->count(), 3);
    QTest::mouseClick(w->lstComments->viewport(), Qt::LeftButton, {}, w->lstComments->visualItemRect(w->lstComments->item(1)).center());
    ASSERT_EQ(w->txComments->text(), QStringLiteral("On two"));
    w->txComments->setSelStart(0);
    w->txComments->setSelText(QStringLiteral("Edited "));
    deleteFirstCommentInText(text());
    const QString words = text()->text().remove(QChar::ObjectReplacementCharacter);
    PromptRecorder::current().clear();
    PromptRecorder::current().queueAnswer(mb::Yes);
    trigger(*w, c.command);
    EXPECT_EQ(commentsOf(text()), c.after) << c.command;
    EXPECT_EQ(text()->text().remove(QChar::ObjectReplacementCharacter), words) << c.command;
    EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1);
    w->Changed = false;
    delete w;
    G().RedundantCopy = 1;
    active()->unloadQuietly();
    G().RedundantCopy = 0;
  }
}

// A comment gone from the text takes no write-back: the box keeps the
// edit, says so, and no other comment is touched.
TEST_F(ScribeAnnotationsTest, AnEditOfACommentGoneFromTheTextIsKeptAndWritesNothing) {
  start(writeFile(QStringLiteral("three.rtf"), kThreeComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->txComments->text(), QStringLiteral("On one"));
  w->txComments->setSelStart(0);
  w->txComments->setSelText(QStringLiteral("Edited "));
  deleteFirstCommentInText(text());
  const QStringList before = commentsOf(text());
  PromptRecorder::current().clear();
  trigger(*w, "mnuWriteBack");
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Comment no longer found in text. Not written back."));
  EXPECT_EQ(commentsOf(text()), before);
  EXPECT_TRUE(w->Changed);
  EXPECT_EQ(w->txComments->text(), QStringLiteral("Edited On one"));
  // Closing asks; Yes finds nothing to write to and the window stays with
  // the edit; No closes it.
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  trigger(*w, "mnuExit");
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(commentsOf(text()), before);
  PromptRecorder::current().queueAnswer(mb::No);
  trigger(*w, "mnuExit");
  EXPECT_FALSE(w->isVisible());
}

// A write-back undone in the text leaves the comment as it was; the next
// write-back still goes to it.
TEST_F(ScribeAnnotationsTest, AWriteBackUndoneInTheTextStillLetsTheCommentBeWrittenBack) {
  start(writeFile(QStringLiteral("three.rtf"), kThreeComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  QTest::mouseClick(w->lstComments->viewport(), Qt::LeftButton, {}, w->lstComments->visualItemRect(w->lstComments->item(1)).center());
  w->txComments->setSelStart(0);
  w->txComments->setSelText(QStringLiteral("Edited "));
  trigger(*w, "mnuWriteBack");
  ASSERT_EQ(text()->commentText(2), QStringLiteral("Edited On two"));
  text()->editor()->undo();
  ASSERT_EQ(text()->commentText(2), QStringLiteral("On two"));
  w->txComments->setSelStart(0);
  w->txComments->setSelText(QStringLiteral("Again "));
  PromptRecorder::current().clear();
  trigger(*w, "mnuWriteBack");
  EXPECT_TRUE(PromptRecorder::current().messages.isEmpty()) << PromptRecorder::current().messages[0].text.toStdString();
  EXPECT_EQ(commentsOf(text()), QStringList({QStringLiteral("Anna: On one"), QStringLiteral("Ben: Again Edited On two"),
                                             QStringLiteral("Cleo: On thr\u00e9e \U0001F600")}));
  EXPECT_FALSE(w->Changed);
}

// Another text becoming active closes the comments window: an edit
// written back on the question goes to the comment shown in its own text.
TEST_F(ScribeAnnotationsTest, AnEditWrittenBackAsAnotherTextBecomesActiveGoesToItsComment) {
  start(writeFile(QStringLiteral("three.rtf"), kThreeComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  TextControl *first = text();
  const int slot = active()->Tag;
  QTest::mouseClick(w->lstComments->viewport(), Qt::LeftButton, {}, w->lstComments->visualItemRect(w->lstComments->item(2)).center());
  w->txComments->setSelStart(w->txComments->textLength());
  w->txComments->setSelText(QStringLiteral(" \u0416"));
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  LoadTextFiles(writeFile(QStringLiteral("other.txt"), "other text"));
  ASSERT_NE(active()->Tag, slot);
  ASSERT_FALSE(PromptRecorder::current().messages.isEmpty());
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Comment was changed.\r\n\r\nWrite back to text?"));
  for (const auto &m : PromptRecorder::current().messages)
    EXPECT_NE(m.text, QStringLiteral("You are not editing an existing comment. Please create one first."));
  EXPECT_EQ(commentsOf(first), QStringList({QStringLiteral("Anna: On one"), QStringLiteral("Ben: On two"),
                                            QStringLiteral("Cleo: On thr\u00e9e \U0001F600 \u0416")}));
  EXPECT_EQ(G().DocumentSlots[slot - 1].Altered, -1);
  EXPECT_EQ(active()->TXTextControl1->commentCount(), 0);
}

// Closing the text, or the program, with an edited comment in the comments
// window asks first: Cancel keeps the text, its window and the edit; Yes
// writes it back, and the text, altered by it, is then asked about.
TEST_F(ScribeAnnotationsTest, AnEditInTheCommentsWindowIsAskedAboutBeforeItsTextOrTheProgramGoes) {
  start(writeFile(QStringLiteral("three.rtf"), kThreeComments));
  main->show();
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  QPointer<frmCommentInline> w = frmCommentInline::current();
  ASSERT_TRUE(w);
  TextControl *t = text();
  w->txComments->setSelStart(0);
  w->txComments->setSelText(QStringLiteral("kept "));
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Cancel);
  answerSaveQuestion(closedecision::NoSave);
  active()->subWindow()->close();
  ASSERT_FALSE(PromptRecorder::current().messages.isEmpty());
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Comment was changed.\r\n\r\nWrite back to text?"));
  EXPECT_EQ(openWindows(), 1);
  ASSERT_TRUE(w && w->isVisible());
  EXPECT_TRUE(w->txComments->text().startsWith(QStringLiteral("kept On one")));

  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  answerSaveQuestion(closedecision::Cancel);
  EXPECT_FALSE(main->close());
  ASSERT_FALSE(PromptRecorder::current().messages.isEmpty());
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Comment was changed.\r\n\r\nWrite back to text?"));
  EXPECT_EQ(t->commentText(1), QStringLiteral("kept On one"));
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1);
  EXPECT_EQ(openWindows(), 1);
}

// "&Find" (and its button) opens the comment box's find dialog, "&Replace"
// its find-and-replace dialog.
TEST_F(ScribeAnnotationsTest, TheCommentsWindowsFindAndReplaceOpenTheirOwnDialogs) {
  start(writeFile(QStringLiteral("three.rtf"), kThreeComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  QList<bool> replaceShown;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) { replaceShown << !d.txtReplace->isHidden(); });
  trigger(*w, "mnuFind");
  w->cmdFind->click();
  trigger(*w, "mnuReplace");
  FindReplaceDialog::setRunner({});
  EXPECT_EQ(replaceShown, QList<bool>({false, false, true}));
}

// The report of "E&xtract all" is saved wherever the user names, but never
// over the file of a text the program holds open.
TEST_F(ScribeAnnotationsTest, TheExtractedCommentsAreNeverSavedOverAnOpenText) {
  const QString document = writeFile(QStringLiteral("three.rtf"), kThreeComments);
  start(document);
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  const QString other = path(QStringLiteral("report.txt"));
  QString target = document;
  setTextWindowPicker([&target](const TextWindowPick &) -> std::optional<QString> { return target; });
  QList<bool> saved;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &t) {
    t.show();
    QApplication::processEvents();
    for (const QString &name : {document, other}) {
      target = name;
      saved << t.SaveText();
    }
    t.close();
  });
  PromptRecorder::current().clear();
  trigger(*w, "mnuExtractAll");
  setTextWindowPicker({});
  text_viewer::frmShowText::setRunner({});
  EXPECT_EQ(saved, QList<bool>({false, true}));
  EXPECT_EQ(readFile(QStringLiteral("three.rtf")), kThreeComments);
  ASSERT_FALSE(PromptRecorder::current().messages.isEmpty());
  EXPECT_TRUE(PromptRecorder::current().messages[0].text.startsWith(QStringLiteral("This file is open in another window:")))
      << PromptRecorder::current().messages[0].text.toStdString();
  EXPECT_TRUE(readFile(QStringLiteral("report.txt")).contains("Comment No.  1")) << readFile(QStringLiteral("report.txt")).toStdString();
}

// The list follows the text's comments: a comment made in the text while
// the window is open gets its entry, and "E&xtract all" reports it too.
TEST_F(ScribeAnnotationsTest, TheListFollowsTheTextsCommentsAndExtractAllTakesThemAll) {
  start(writeFile(QStringLiteral("three.rtf"), kThreeComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->lstComments->count(), 3);
  QTest::mouseClick(w->lstComments->viewport(), Qt::LeftButton, {}, w->lstComments->visualItemRect(w->lstComments->item(2)).center());
  ASSERT_EQ(w->lblReviewer->text(), QStringLiteral("Cleo"));
  // A comment on the text's last word, after Cleo's: no entry moves.
  const int dot = int(text()->text().lastIndexOf(QLatin1Char('.')));
  text()->setSelStart(dot);
  text()->setSelLength(1);
  PromptRecorder::current().queueInput(QStringLiteral("Last"));
  ASSERT_TRUE(active()->run(QStringLiteral("InsertNewComment")));
  // One on the first letter, before all: every entry moves on by one.
  text()->setSelStart(0);
  text()->setSelLength(1);
  PromptRecorder::current().queueInput(QStringLiteral("First"));
  ASSERT_TRUE(active()->run(QStringLiteral("InsertNewComment")));
  ASSERT_EQ(text()->commentCount(), 5);
  QApplication::processEvents();
  QStringList entries;
  for (int row = 0; row < w->lstComments->count(); ++row) entries << w->lstComments->item(row)->text();
  EXPECT_EQ(entries, QStringList({QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4"),
                                  QStringLiteral(" 5")}));
  EXPECT_EQ(w->lstComments->currentRow(), 3) << "Cleo's comment, shown, keeps its entry";
  EXPECT_EQ(w->lblReviewer->text(), QStringLiteral("Cleo"));
  QString report;
  text_viewer::frmShowText::setRunner([&report](text_viewer::frmShowText &t) {
    t.show();
    QApplication::processEvents();
    report = t.TXTextControl1->editor()->toPlainText();
    t.close();
  });
  trigger(*w, "mnuExtractAll");
  text_viewer::frmShowText::setRunner({});
  EXPECT_EQ(report.count(QStringLiteral("Comment No. ")), 5) << report.toStdString();
  for (const char *note : {"First", "On one", "On two", "On thr\u00e9e", "Last"})
    EXPECT_TRUE(report.contains(QString::fromUtf8(note))) << note;
}

// Two comments on one word: choosing the inner one selects its range in the
// text, where the caret stands in the outer one too; the box, the list and
// the write-back stay with the comment chosen.
TEST_F(ScribeAnnotationsTest, OfTwoCommentsOnOneWordTheOneChosenIsShownAndWrittenBack) {
  start(writeFile(QStringLiteral("two.rtf"),
                  "{\\rtf1\\ansi Gr\\u252?\\u223?e \\u-10179?\\u-8704? {\\*\\atrfstart 1}{\\*\\atrfstart 2}word{\\*\\atrfend 2}"
                  "{\\*\\atrfend 1}{\\*\\atnauthor Ann}\\chatn {\\*\\annotation{\\*\\atnref 1}\\pard Outer}"
                  "{\\*\\atnauthor Bob}\\chatn {\\*\\annotation{\\*\\atnref 2}\\pard Inner} end}"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->lstComments->count(), 2);
  QTest::mouseClick(w->lstComments->viewport(), Qt::LeftButton, {}, w->lstComments->visualItemRect(w->lstComments->item(1)).center());
  EXPECT_EQ(w->txComments->text(), QStringLiteral("Inner"));
  EXPECT_EQ(w->lblReviewer->text(), QStringLiteral("Bob"));
  EXPECT_EQ(w->lstComments->currentRow(), 1);
  EXPECT_EQ(text()->selText(), QStringLiteral("word"));
  w->txComments->setSelStart(0);
  w->txComments->setSelText(QStringLiteral("Edited "));
  trigger(*w, "mnuWriteBack");
  EXPECT_EQ(commentsOf(text()), QStringList({QStringLiteral("Ann: Outer"), QStringLiteral("Bob: Edited Inner")}));
}

// "D&elete all comments" takes every comment the text holds, also one made
// after the list was filled, and counts what it took.
TEST_F(ScribeAnnotationsTest, DeleteAllTakesACommentMadeAfterTheListWasFilled) {
  start(writeFile(QStringLiteral("three.rtf"), kThreeComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->lstComments->count(), 3);
  const QString words = text()->text().remove(QChar::ObjectReplacementCharacter);
  // A new comment on the text's first letter, through the document's command.
  text()->setSelStart(0);
  text()->setSelLength(1);
  PromptRecorder::current().queueInput(QStringLiteral("New"));
  ASSERT_TRUE(active()->run(QStringLiteral("InsertNewComment")));
  ASSERT_EQ(text()->commentCount(), 4);
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  trigger(*w, "mnuDeleteAll");
  EXPECT_EQ(text()->commentCount(), 0);
  EXPECT_EQ(text()->text(), words);
  EXPECT_EQ(PromptRecorder::current().messages.back().text, QStringLiteral("[ 4 ] comments removed from current text."));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// The small strings window, opened from the footnote manager's menu or by
// Ctrl+9 in its new-footnote box, writes into that box; once the manager
// has closed it writes into the text again.
TEST_F(ScribeAnnotationsTest, SmallStringsFromTheFootnoteManagerGoIntoTheNewFootnoteBox) {
  start(writeFile(QStringLiteral("f.rtf"), kFootnotes));
  G().settings.set(line::SmallStringsFile, writeFile(QStringLiteral("strings.txt"), "ibid.\r\nop. cit.\r\n"));
  int opened = 0;
  frmSmallStrings::setRunner([&opened](frmSmallStrings &s) {
    ++opened;
    EXPECT_EQ(G().InsertCallerCode, -11);
    s.iGrid1->setCurRow(opened);
    s.cmdOk->click();
  });
  frmFootnoteManage::setRunner([](frmFootnoteManage &w) {
    trigger(w, "mnuSmallStrings");
    EXPECT_EQ(w.TXNewFootnote->text(), QStringLiteral("ibid."));
    w.TXNewFootnote->setSelStart(w.TXNewFootnote->textLength());
    QTest::keyClick(w.TXNewFootnote->editor(), Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(w.TXNewFootnote->text(), QStringLiteral("ibid.op. cit."));
    trigger(w, "mnuExit");
  });
  const QString before = text()->text();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(text()->text(), before);
  EXPECT_EQ(G().InsertCallerCode, 0);
  // The manager's box is gone: the next entry goes into the text.
  text()->setSelStart(0);
  frmSmallStrings::setRunner([](frmSmallStrings &s) {
    s.iGrid1->setCurRow(1);
    s.cmdOk->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSmallStrings")));
  EXPECT_TRUE(text()->text().startsWith(QStringLiteral("ibid."))) << text()->text().toStdString();
}

// Ctrl+K in the comments window: the selected lines join the word list;
// without a selection the entry picked there comes into the comment box.
TEST_F(ScribeAnnotationsTest, TheWordListTakesTheCommentsSelectionAndGivesAnEntryBack) {
  start(writeFile(QStringLiteral("c.rtf"), kComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  QStringList listed;
  frmHoldWordList::setRunner([&listed](frmHoldWordList &l) {
    for (int i = 0; i < l.lstWordList->count(); ++i) listed << l.lstWordList->item(i)->text();
    l.close();
  });
  w->txComments->setSelStart(0);
  w->txComments->setSelLength(5);
  trigger(*w, "mnuWordList");
  EXPECT_TRUE(listed.contains(QStringLiteral("First"))) << listed.join(QLatin1Char('|')).toStdString();
  frmHoldWordList::setRunner([](frmHoldWordList &l) {
    for (int i = 0; i < l.lstWordList->count(); ++i) l.lstWordList->item(i)->setSelected(l.lstWordList->item(i)->text() == QLatin1String("First"));
    l.mnuInsert_Click();
  });
  w->txComments->setSelStart(w->txComments->text().indexOf(QLatin1Char('\r')));
  trigger(*w, "mnuWordList");
  EXPECT_TRUE(w->txComments->text().startsWith(QStringLiteral("First pointFirst\r\n"))) << w->txComments->text().toStdString();
  EXPECT_EQ(G().InsertCallerCode, 0);
  w->Changed = false;
}

// A comments window opened for a second text takes over the comment box's
// caller code; the first window, going later, does not take it away.
TEST_F(ScribeAnnotationsTest, SmallStringsReachTheCommentsWindowOfTheTextNowActive) {
  start(writeFile(QStringLiteral("c.rtf"), kComments));
  G().settings.set(line::SmallStringsFile, writeFile(QStringLiteral("strings.txt"), "agreed\r\n"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *first = frmCommentInline::current();
  ASSERT_TRUE(first);
  ASSERT_TRUE(Host::current().openFile(writeFile(QStringLiteral("d.rtf"), kComments)));
  // The first window is closed but not yet deleted when the second opens.
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  for (int round = 0; round < 3; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  frmCommentInline *second = frmCommentInline::current();
  ASSERT_TRUE(second);
  ASSERT_EQ(second->document(), text());
  frmSmallStrings::setRunner([](frmSmallStrings &s) {
    s.iGrid1->setCurRow(1);
    s.cmdOk->click();
  });
  const QString document = text()->text();
  second->txComments->setSelStart(0);
  trigger(*second, "mnuSmallStrings");
  EXPECT_TRUE(second->txComments->text().startsWith(QStringLiteral("agreedFirst"))) << second->txComments->text().toStdString();
  EXPECT_EQ(text()->text(), document);
  second->Changed = false;
}

// The splitter bar comes back where it was left; a place too near the top
// or the bottom is replaced by the middle.
TEST_F(ScribeAnnotationsTest, TheFootnoteSplitterKeepsItsPlaceWithinLimits) {
  start(writeFile(QStringLiteral("f.rtf"), kFootnotes));
  struct Case {
    int saved;
    bool middle;
  } cases[] = {{10, true}, {150, false}, {100000, true}};
  for (const Case &c : cases) {
    G().settings.set(line::FootnoteSplitterTop, c.saved);
    int shown = -1, height = 0;
    frmFootnoteManage::setRunner([&](frmFootnoteManage &w) {
      w.show();
      shown = w.splitterBarTop();
      height = w.height();
      trigger(w, "mnuExit");
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
    if (c.middle)
      EXPECT_NEAR(shown, height / 2, 1) << c.saved;
    else
      EXPECT_EQ(shown, c.saved);
    EXPECT_EQ(G().settings.number(line::FootnoteSplitterTop), shown);
  }
}

// From the comments window's menu and by Ctrl+9 in its comment box, the
// small strings window writes into the comment box, which then counts as
// edited.
TEST_F(ScribeAnnotationsTest, SmallStringsFromTheCommentsWindowGoIntoTheCommentBox) {
  start(writeFile(QStringLiteral("c.rtf"), kComments));
  G().settings.set(line::SmallStringsFile, writeFile(QStringLiteral("strings.txt"), "agreed\r\n"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  int opened = 0;
  frmSmallStrings::setRunner([&opened](frmSmallStrings &s) {
    ++opened;
    EXPECT_EQ(G().InsertCallerCode, 45);
    s.iGrid1->setCurRow(1);
    s.cmdOk->click();
  });
  const QString document = text()->text();
  w->txComments->setSelStart(0);
  trigger(*w, "mnuSmallStrings");
  EXPECT_TRUE(w->txComments->text().startsWith(QStringLiteral("agreedFirst point"))) << w->txComments->text().toStdString();
  EXPECT_TRUE(w->Changed);
  w->txComments->setSelStart(0);
  QTest::keyClick(w->txComments->editor(), Qt::Key_9, Qt::ControlModifier);
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(w->txComments->text().startsWith(QStringLiteral("agreedagreedFirst"))) << w->txComments->text().toStdString();
  EXPECT_EQ(G().InsertCallerCode, 0);
  EXPECT_EQ(text()->text(), document);
  trigger(*w, "mnuWriteBack");
  EXPECT_EQ(text()->commentText(1), QStringLiteral("agreedagreedFirst point"));
  // The symbol tables opened from the box hand their small strings option
  // to the box as well.
  frmSymbolTables::setRunner([](frmSymbolTables &d) { trigger(d, "mnuSmallStrings"); });
  w->txComments->setSelStart(0);
  trigger(*w, "mnuUnicode");
  EXPECT_EQ(opened, 3);
  EXPECT_TRUE(w->txComments->text().startsWith(QStringLiteral("agreedagreedagreedFirst"))) << w->txComments->text().toStdString();
  EXPECT_EQ(text()->text(), document);
  w->Changed = false;
  // Shift+F11 in the box shows the clock.
  bool clock = false;
  frmShowTimer::setRunner([&clock](frmShowTimer &) { clock = true; });
  QTest::keyClick(w->txComments->editor(), Qt::Key_F11, Qt::ShiftModifier);
  EXPECT_TRUE(clock);
}

// The comment box is the storage area's and the clipboard viewer's
// receiver while the comments window is open.
TEST_F(ScribeAnnotationsTest, TheStorageAreaAndTheClipboardViewerInsertIntoTheCommentBox) {
  start(writeFile(QStringLiteral("c.rtf"), kComments));
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  frmCommentInline *w = frmCommentInline::current();
  ASSERT_TRUE(w);
  w->txComments->setSelStart(0);
  w->txComments->setSelLength(5);  // "First"
  QString deposit;
  frmClipTmp::setRunner([&](frmClipTmp &area) {
    deposit = Host::current().value(QStringLiteral("ClipDepositText")).toString();
    area.TXTempClip->setText(QStringLiteral("Stored "));
    area.TXTempClip->selectAll();
    area.InsertSelection();
  });
  trigger(*w, "mnuCumulative");
  EXPECT_TRUE(deposit.startsWith(QStringLiteral("{\\rtf"))) << deposit.toStdString();
  // The box's selection collapses: the stored text goes in before it.
  EXPECT_TRUE(w->txComments->text().startsWith(QStringLiteral("Stored First point"))) << w->txComments->text().toStdString();
  EXPECT_TRUE(w->Changed);

  QApplication::clipboard()->setText(QStringLiteral("Pasted"));
  w->txComments->setSelStart(0);
  w->txComments->setSelLength(0);
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) {
    v.FirstActivation();
    v.Retrieve();
  });
  QTest::keyClick(w->txComments->editor(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(w->txComments->text().startsWith(QStringLiteral("PastedStored"))) << w->txComments->text().toStdString();
  EXPECT_EQ(Host::current().value(QStringLiteral("CallerCode")).toInt(), 0);
}

// The new-footnote box takes the storage area's insertion; the clipboard
// viewer retrieves into the box last typed in.
TEST_F(ScribeAnnotationsTest, TheStorageAreaAndTheClipboardViewerInsertIntoTheFootnoteBoxes) {
  start(writeFile(QStringLiteral("f.rtf"), kFootnotes));
  QApplication::clipboard()->setText(QStringLiteral("clip"));
  QString newBox, allBox;
  frmFootnoteManage::setRunner([&](frmFootnoteManage &w) {
    w.TXNewFootnote->setText(QStringLiteral("note"));
    w.TXNewFootnote->setSelStart(4);
    frmClipTmp::setRunner([](frmClipTmp &area) {
      area.TXTempClip->setText(QStringLiteral(" stored"));
      area.TXTempClip->selectAll();
      area.InsertSelection();
    });
    trigger(w, "mnuCumulative");
    ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) {
      v.FirstActivation();
      v.Retrieve();
    });
    trigger(w, "mnuViewAndPaste");
    trigger(w, "mnuListAll");
    w.TXAllFootnotes->setSelStart(0);
    QTest::keyClick(w.TXAllFootnotes->editor(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    newBox = w.TXNewFootnote->text();
    allBox = w.TXAllFootnotes->text();
    trigger(w, "mnuExit");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFootnotes")));
  EXPECT_EQ(newBox, QStringLiteral("note storedclip"));
  EXPECT_TRUE(allBox.startsWith(QStringLiteral("clip"))) << allBox.toStdString();
}

}  // namespace
}  // namespace vh::scribe
