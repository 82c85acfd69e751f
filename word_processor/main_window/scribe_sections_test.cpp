// A topical list entry opened three ways, section replacement, the
// removal or collection of attribute runs and the line-end and case
// conversions, each reached from the program's own keys and windows.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/core/window_placement.h"
#include "common/text_windows/parameters_window.h"
#include "common/text_windows/quote_conversion.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "word_processor/core/file_load.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/document_table.h"
#include "word_processor/editing_aids/attribute_runs.h"
#include "word_processor/editing_aids/conversion_dialogs.h"
#include "word_processor/editing_aids/find_window.h"
#include "common/text_windows/replace_sections_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {

class ScribeSectionsTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmFindForm::setRunner({});
    frmReplaceSections::setRunner({});
    frmStrikethru::setRunner({});
    frmCleanLineEnds::setRunner({});
    frmTopicalList::setRunner({});
    frmParameters::setRunner({});
    frmConvertQuotes::setRunner({});
    frmOpenFileWith::setRunner({});
    frm_RTF_HTM::setRunner({});
    setProgramStarter({});
    frmCaseAlteration::setRunner({});
    setColourDialog(nullptr);
    sectionBoxes() = SectionBoxes{};
    ScribeTest::TearDown();
  }
  TextControl *startWith(const QByteArray &text, const QString &name = QStringLiteral("t.txt")) {
    start(writeFile(name, text));
    EXPECT_TRUE(active());
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static void key(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(t->editor(), k, m);
  }
  static vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
  // The extended replace window (Ctrl+Shift+R) left by its "&1: Replace
  // sections" menu.
  void openSections(TextControl *t) {
    frmFindForm::setRunner([](frmFindForm &f) {
      for (QAction *a : f.findChildren<QAction *>())
        if (a->objectName() == "mnuReplaceSections") a->trigger();
    });
    key(t, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  }
  // A bold "X" as the box's whole text.
  static void boldText(TextControl *box, const QString &text) {
    box->setText(QString());
    box->setFontBold(1);
    box->setSelText(text);
  }
};

TEST_F(ScribeSectionsTest, ATopicalEntryIsOpenedWithAProgramViewedAndLoadedFromF12) {
  start();
  const QString file = writeFile("texts/my notes.txt", "notes text");
  writeFile("work.lst", "my notes.txt\r\n" + path("texts").toUtf8() + "/\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program + "|" + s.arguments.join('|');
    return true;
  });
  frmOpenFileWith::setRunner([](frmOpenFileWith &) {
    Host::current().setValue("OpenWithCommand", "/usr/bin/editor");
    Host::current().DialogResult = 1;
  });
  QString viewed;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &) { viewed = Host::current().value("TextWindowFile").toString(); });
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.selectRow(0);
    w.mnuExternalEdit->trigger();  // Ctrl+F5
    w.mnuViewFile->trigger();      // Ctrl+F8
    w.mnuInternalEdit->trigger();  // F5
  });
  // The main window's "&Topical list of files" (F12).
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  // The chosen program gets the path, blank and all, as one argument.
  EXPECT_EQ(started, QStringList{"/usr/bin/editor|" + file});
  EXPECT_EQ(viewed, file);
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), file);
  EXPECT_EQ(active()->TXTextControl1->text(), "notes text");
}

// A topical entry already open in a window is said so from F12 and not
// opened again; the text in front stays there.
TEST_F(ScribeSectionsTest, ATopicalEntryAlreadyOpenIsSaidSoAndNotOpenedAgain) {
  start();
  const QString file = writeFile("texts/my notes.txt", "notes text");
  writeFile("work.lst", "my notes.txt\r\n" + path("texts").toUtf8() + "/\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  LoadTextFiles(file);
  DocumentWindow *other = openWritten("other.txt", "other text");
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(openWindows(), 2);
  frmTopicalList::setRunner([](frmTopicalList &w) {
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.selectRow(0);
    w.mnuInternalEdit->trigger();  // F5
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, alreadyLoadedText(file, false));
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(openWindows(), 2);
  EXPECT_EQ(active(), other);
}

// The menu bar and the button row both carry "&Proceed" and "E&xit": one
// press of the letter runs the command instead of moving the focus.
TEST_F(ScribeSectionsTest, AltLettersOfTheReplaceSectionsWindowRunItsButtons) {
  TextControl *t = startWith("a cat and a cat");
  ASSERT_TRUE(t);
  bool closed = false;
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtSectionToFind->setText("cat");
    w.txtSectionToReplace->setText("dog");
    w.chkConfirmSectionReplace->setChecked(false);
    w.txtSectionToFind->editor()->setFocus();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    closed = !w.isVisible();
    w.close();
  });
  openSections(t);
  EXPECT_TRUE(closed);
  EXPECT_EQ(t->text(), "a dog and a dog");
}

TEST_F(ScribeSectionsTest, SectionsAreReplacedFromTheExtendedReplaceWindowAndTheBoxesComeBack) {
  TextControl *t = startWith("a cat, a CAT and a dog");
  ASSERT_TRUE(t);
  int shown = 0;
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Replace sections in current text");
    w.txtSectionToFind->setText("cat");
    // The replacement holds the find: the run goes on after it.
    boldText(w.txtSectionToReplace, "big cat");
    w.chkConfirmSectionReplace->setChecked(false);
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.txtSectionToFind->editor(), Qt::Key_F12);
    w.cmdClose->click();
  });
  openSections(t);
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(t->text(), "a big cat, a big cat and a dog");
  EXPECT_EQ(prompts().messages.last().text, "2 find(s) for section with 2 replacement(s) carried out.");
  // Formatted as the right box was, and no paragraph end added.
  t->setSelStart(3);
  EXPECT_EQ(t->fontBold(), 1);
  EXPECT_EQ(t->document()->blockCount(), 1);
  EXPECT_TRUE(t->dataChanged());

  // Opened again: the same two formatted stretches, the option as left.
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    ++shown;
    EXPECT_EQ(w.txtSectionToFind->text(), "cat");
    EXPECT_EQ(w.txtSectionToReplace->text(), "big cat");
    w.txtSectionToReplace->setSelStart(1);
    EXPECT_EQ(w.txtSectionToReplace->fontBold(), 1);
    EXPECT_FALSE(w.chkConfirmSectionReplace->isChecked());
    // Confirming: No leaves a find, Cancel ends the run.
    w.chkConfirmSectionReplace->setChecked(true);
    w.txtSectionToFind->setText("a");
    w.txtSectionToReplace->setText("A");
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Cancel);
    w.cmdProceed->click();
    w.cmdClose->click();
  });
  openSections(t);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(t->text(), "a big cAt, a big cat and a dog");
  EXPECT_EQ(prompts().messages.last().text, "3 find(s) for section with 1 replacement(s) carried out.");
}

// "Replacements" counts the replacements, not the finds a confirming run
// passes over; Halt is there only while a run goes on.
TEST_F(ScribeSectionsTest, TheCounterShowsReplacementsAndHaltOnlyWhileRunning) {
  TextControl *t = startWith("a b a b a");
  ASSERT_TRUE(t);
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    EXPECT_FALSE(w.cmdStop->isEnabled());
    w.txtSectionToFind->setText("a");
    w.txtSectionToReplace->setText("x");
    w.chkConfirmSectionReplace->setChecked(true);
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    EXPECT_FALSE(w.cmdStop->isEnabled());
    EXPECT_EQ(w.lblFinds->text(), QStringLiteral(" 2"));
    w.cmdClose->click();
  });
  openSections(t);
  EXPECT_EQ(t->text(), "a b x b x");
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages.first().text, QStringLiteral("Replace left section above with section on right?\t\r\n"));
  EXPECT_EQ(prompts().messages.last().text, "3 find(s) for section with 2 replacement(s) carried out.");
}

TEST_F(ScribeSectionsTest, AnEmptyLeftBoxFindsNothingAndTheConfirmOptionIsKept) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    w.txtSectionToFind->setText(QString());
    w.txtSectionToReplace->setText("x");
    w.cmdProceed->click();
    w.cmdClose->click();
  });
  openSections(t);
  EXPECT_EQ(t->text(), "text");
  EXPECT_EQ(prompts().messages.last().text, "No find for section in above left box.");
  EXPECT_FALSE(t->dataChanged());
  EXPECT_TRUE(sectionBoxes().confirm);
}

TEST(SectionRun, AStopEndsTheRunAndNothingIsFoundTwice) {
  TextControl t;
  t.setText("aa aa");
  TextControl box;
  box.setText("aa aa");
  int asked = 0;
  const SectionRunResult r = replaceSections(t, "aa", wholeBoxFragment(box), {}, [&] { return ++asked > 2; });
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.replacements, 2);
  EXPECT_EQ(t.text(), "aa aa aa aa");
}

// Each find becomes exactly the right box: umlauts and Cyrillic found
// without regard to case, finds that overlap taken one after the other, a
// find at the very end, characters beyond U+FFFF before a find, and an
// empty right box deleting the finds (it left them, found for ever).
TEST(SectionRun, EachFindBecomesTheRightBoxAndAnEmptyBoxDeletesIt) {
  struct Case {
    QString text, find, replace, expected;
    int replacements;
  } cases[] = {
      {"GRÜSSE grüße Grüße", "grüße", "x", "GRÜSSE x x", 2},
      {"привет ПРИВЕТ", "привет", "мир", "мир мир", 2},
      {"aaaa a", "aa", "b", "bb a", 2},
      {"the end", "end", "END", "the END", 1},
      {"😀 cat 😀 cat", "cat", "dog", "😀 dog 😀 dog", 2},
      {"a cat, a cat", "cat", "", "a , a ", 2},
      {"cat", "cat", "", "", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " / " + c.find.toStdString());
    TextControl t;
    t.setText(c.text);
    TextControl box;
    box.setText(c.replace);
    int steps = 0;
    const SectionRunResult r = replaceSections(t, c.find, wholeBoxFragment(box), {}, [&] { return ++steps > 20; });
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(t.text(), c.expected);
    EXPECT_EQ(r.replacements, c.replacements);
  }
}

// A find inside a field becomes the field's new text, its data kept; a
// find that is the field's whole text ended the field with its data.
TEST(SectionRun, AFindInsideAFieldStaysInTheFieldWithItsData) {
  struct Case {
    QString fieldText, find, expectedField;
  } cases[] = {{"cat", "cat", "dog"}, {"big cat", "g c", "bidogat"}, {"Grüße", "GRÜ", "dogße"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fieldText.toStdString());
    TextControl t;
    t.setText("a ");
    t.setSelStart(2);
    const int id = t.fieldInsert(c.fieldText);
    ASSERT_GT(id, 0);
    t.setFieldCurrent(id);
    t.setFieldData(QStringLiteral("REF 12"));
    t.setSelStart(t.textLength());
    t.setSelText(" end");
    TextControl box;
    box.setText("dog");
    const SectionRunResult r = replaceSections(t, c.find, wholeBoxFragment(box), {}, {});
    EXPECT_EQ(r.replacements, 1);
    ASSERT_EQ(t.fieldNext(0), id);
    t.setFieldCurrent(id);
    EXPECT_EQ(t.fieldText(), c.expectedField);
    EXPECT_EQ(t.fieldData(), QStringLiteral("REF 12"));
    EXPECT_EQ(t.text(), "a " + c.expectedField + " end");
  }
}

// A find in a footnote's text stays in the footnote; a find in the body
// next to it stays in the body.
TEST(SectionRun, AFindInAFootnoteStaysInTheFootnote) {
  TextControl t;
  t.setText("cat here ");
  t.setSelStart(t.textLength());
  ASSERT_TRUE(t.footnoteInsert("{\\rtf1\\ansi a cat note}"));
  ASSERT_EQ(t.footnoteNext(0), 1);
  const QString noteBefore = t.footnoteText(1);
  ASSERT_TRUE(noteBefore.contains(QStringLiteral("cat"))) << noteBefore.toStdString();
  TextControl box;
  box.setText("dog");
  const SectionRunResult r = replaceSections(t, "cat", wholeBoxFragment(box), {}, {});
  EXPECT_EQ(r.replacements, 2);
  QString expected = noteBefore;
  EXPECT_EQ(t.footnoteText(1), expected.replace(QStringLiteral("cat"), QStringLiteral("dog")));
  EXPECT_EQ(t.footnoteNext(1), 0);
  EXPECT_TRUE(t.text().startsWith(QStringLiteral("dog here "))) << t.text().toStdString();
}

// From the program's own entry: an empty right box deletes every find,
// reports the count and marks the text altered.
TEST_F(ScribeSectionsTest, AnEmptyRightBoxDeletesTheSectionsAndTheRunEnds) {
  TextControl *t = startWith("one [x] two [x] end[x]");
  ASSERT_TRUE(t);
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    w.txtSectionToFind->setText("[x]");
    w.txtSectionToReplace->setText(QString());
    w.chkConfirmSectionReplace->setChecked(false);
    prompts().queueAnswer(mb::Yes);  // without confirmation
    // A run that never ended is halted after a while, so the test ends.
    int ticks = 0;
    QTimer halt;
    QObject::connect(&halt, &QTimer::timeout, &w, [&] {
      if (++ticks > 200) w.cmdStop->click();
    });
    halt.start(0);
    w.cmdProceed->click();
    halt.stop();
    w.cmdClose->click();
  });
  openSections(t);
  EXPECT_EQ(t->text(), "one  two  end");
  EXPECT_EQ(prompts().messages.last().text, "3 find(s) for section with 3 replacement(s) carried out.");
  EXPECT_TRUE(t->dataChanged());
}

// A text with struck-through, underlined and Courier runs.
void fillAttributes(TextControl *t) {
  t->setText(QString());
  QTextCursor c(t->document());
  QTextCharFormat plain, struck, under, courier;
  struck.setFontStrikeOut(true);
  under.setFontUnderline(true);
  courier.setFontFamilies({QStringLiteral("Courier New")});
  courier.setFontPointSize(10);
  c.insertText("one ", plain);
  c.insertText("gone", struck);
  c.insertText(" two ", plain);
  c.insertText("li", under);
  c.insertText("ne", [&] {
    QTextCharFormat f = under;
    f.setFontWeight(QFont::Bold);
    return f;
  }());
  c.insertText(" ", plain);
  c.insertText("code", courier);
  c.insertText(" end", plain);
}

TEST(AttributeRuns, PiecesOfOneRunAreOneRunAndTheFontSizeCountsWhenAsked) {
  TextControl t;
  fillAttributes(&t);
  const QTextDocument &doc = *t.document();
  const int end = doc.characterCount() - 1;
  const struct {
    AttributeQuery query;
    QStringList runs;
  } cases[] = {
      {{AttrByStrikethru, {}, 0, false}, {"gone"}},
      {{AttrByUnderline, {}, 0, false}, {"line"}},
      {{AttrByFontName, "courier new", 0, false}, {"code"}},
      {{AttrByFontName, "Courier New", 10, true}, {"code"}},
      {{AttrByFontName, "Courier New", 12, true}, {}},
      {{AttrByFontName, "", 0, false}, {}},
  };
  for (const auto &c : cases) {
    QStringList found;
    for (const AttributeRun &r : findAttributeRuns(doc, 0, end, c.query)) {
      QTextCursor sel(const_cast<QTextDocument *>(&doc));
      sel.setPosition(r.start);
      sel.setPosition(r.end, QTextCursor::KeepAnchor);
      found << sel.selectedText();
    }
    EXPECT_EQ(found, c.runs) << c.query.kind << " " << c.query.fontName.toStdString();
  }
  // Within a range only.
  EXPECT_TRUE(findAttributeRuns(doc, 0, 4, {AttrByStrikethru, {}, 0, false}).isEmpty());
}

TEST(AttributeRuns, CollectedItemsAreNumberedInPlainCharacters) {
  TextControl t;
  QTextCursor c(t.document());
  QTextCharFormat struck;
  struck.setFontStrikeOut(true);
  c.insertText("a ");
  c.insertText("one", struck);
  c.insertText(" b ", QTextCharFormat());
  c.insertText("two", struck);
  QTextDocument box;
  AttributeAction collect;
  collect.justCollect = true;
  collect.addNumbering = true;
  const QList<AttributeRun> runs = findAttributeRuns(*t.document(), 0, t.document()->characterCount() - 1,
                                                     {AttrByStrikethru, {}, 0, false});
  EXPECT_EQ(applyAttributeRuns(*t.document(), runs, collect, &box, {}, {}, {}).done, 2);
  // Each item after a line end, a numbered one after a further one.
  EXPECT_EQ(box.toPlainText(), "\n\n1:one\n\n2:two");
  EXPECT_EQ(t.text(), "a one b two");  // collected only
  for (const int at : {3, 4, 10, 11}) {  // behind "1", ":", "2", ":"
    QTextCursor number(&box);
    number.setPosition(at);
    EXPECT_FALSE(number.charFormat().fontStrikeOut()) << at;
  }
}

// The text of fillAttributes with the window set to collect its
// struck-through runs only.
void collectStruckThrough(TextControl *t) {
  fillAttributes(t);
  G().settings.set(line::AttrKind, 1);
  G().settings.set(line::AttrJustCollect, 1);
  G().settings.set(line::AttrReplaceWithNumber, 0);
}

TEST_F(ScribeSectionsTest, StruckThroughRunsAreRemovedAndCollectedFromShiftAltF9) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  collectStruckThrough(t);
  int shown = 0;
  frmStrikethru::setRunner([&](frmStrikethru &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Remove/collect instances of attributes/font name");
    EXPECT_EQ(w.lblRange->text(), "Entire text");
    EXPECT_TRUE(w.optStrikethru->isChecked());
    EXPECT_TRUE(w.chkJustCollectItems->isChecked());
    // The two ways of dealing with a run exclude each other.
    w.chkReplaceWithNumber->click();
    EXPECT_FALSE(w.chkJustCollectItems->isChecked());
    EXPECT_EQ(G().settings.number(line::AttrJustCollect), 0);
    w.chkJustCollectItems->click();
    EXPECT_FALSE(w.chkReplaceWithNumber->isChecked());
    EXPECT_EQ(G().settings.number(line::AttrReplaceWithNumber), 0);
    w.chkJustCollectItems->click();  // remove, not only collect
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    EXPECT_EQ(w.TXTextControl1->text(), "\r\ngone");  // each item after a line end
    w.close();
  });
  key(t, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(t->text(), "one  two line code end");
  EXPECT_EQ(prompts().messages.last().text, "1 instances of chosen attribute removed from text.");
  EXPECT_TRUE(t->dataChanged());
}

// "&Proceed" and "E&xit" stand in the menu bar and on the buttons: one press
// of the letter runs the command.
TEST_F(ScribeSectionsTest, AltLettersOfTheAttributeWindowRunItsCommands) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  collectStruckThrough(t);
  QStringList asked;
  bool closed = false;
  frmStrikethru::setRunner([&](frmStrikethru &w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.TXTextControl1->editor()->setFocus();
    prompts().clear();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    for (const auto &m : prompts().messages) asked << m.text;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    closed = !w.isVisible();
    w.close();
  });
  key(t, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].startsWith("Operation will examine every character in the current text.")) << asked[0].toStdString();
  EXPECT_TRUE(closed);
}

TEST_F(ScribeSectionsTest, RunsOfAFontBecomeFlankedNumbersAndBlackIsAHighlightColour) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  fillAttributes(t);
  G().settings.set(line::AttrKind, 0);
  G().settings.set(line::AttrHighlightColour, 0xFFFF);
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(Qt::black)); });
  frmStrikethru::setRunner([&](frmStrikethru &w) {
    // No font chosen yet: said, nothing done.
    w.cmdProceed->click();
    EXPECT_EQ(prompts().messages.last().text, "No font name chosen.");
    G().settings.set(line::AttrFontName, QStringLiteral("Courier New"));
    w.cmdBackgroundColour->click();
    EXPECT_EQ(G().settings.number(line::AttrHighlightColour), 0);
    w.chkReplaceWithNumber->click();
    w.chkHighlightBackground->click();
    w.txtBegin->setText("[");
    w.txtEnd->setText("]");
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    // Numbers in the text do not number the items: "Add numbering" does.
    EXPECT_EQ(w.TXTextControl1->text(), "\r\ncode");
    w.close();
  });
  key(t, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), "one gone two line [1] end");
  EXPECT_EQ(G().settings.text(line::AttrLeftFlank), "[");
  EXPECT_EQ(G().settings.number(line::AttrReplaceWithNumber), 1);
}

TEST_F(ScribeSectionsTest, TheCollectedTextsBoxKeysTransposeAndSwitchFormats) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  t->setSelLength(2);
  frmStrikethru::setRunner([&](frmStrikethru &w) {
    EXPECT_EQ(w.lblRange->text(), "Selection");
    TextControl *box = w.TXTextControl1;
    box->setText("ab");
    box->setSelStart(1);
    QTest::keyClick(box->editor(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(box->text(), "ba");
    box->selectAll();
    QTest::keyClick(box->editor(), Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->fontStrikethru(), 1);
    QTest::keyClick(box->editor(), Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->fontStrikethru(), 0);
    QTest::keyClick(box->editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->fontBold(), 1);
    QTest::keyClick(box->editor(), Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->fontBold(), 0);
    // Alt+F3: page view with the program's page-view background, and back.
    for (const int dark : {1, 0}) {
      G().settings.set(line::DarkPageBackground, dark);
      QTest::keyClick(box->editor(), Qt::Key_F3, Qt::AltModifier);
      EXPECT_EQ(box->viewMode(), TextControl::PageView);
      EXPECT_EQ(box->darkPageBackground(), dark == 1) << dark;
      QTest::keyClick(box->editor(), Qt::Key_F3, Qt::AltModifier);
      EXPECT_EQ(box->viewMode(), TextControl::NormalView);
    }
    w.close();
  });
  key(t, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
}

// Alt+S swaps whole characters: one beyond the basic plane is never torn
// into halves, and each character keeps its own format.
TEST_F(ScribeSectionsTest, TransposeSwapsCharactersBeyondTheBasicPlaneWhole) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  const QString smile = QString::fromUtf16(u"\U0001F600");
  const QString clef = QString::fromUtf16(u"\U0001D11E");
  frmStrikethru::setRunner([&](frmStrikethru &w) {
    TextControl *box = w.TXTextControl1;
    const struct {
      QString text;
      int caret;
      QString swapped;
    } cases[] = {
        {smile + QStringLiteral("a"), 1, QStringLiteral("a") + smile},
        {QStringLiteral("\u00e4") + smile, 1, smile + QStringLiteral("\u00e4")},
        {smile + clef, 1, clef + smile},
        {QStringLiteral("ab"), 1, QStringLiteral("ba")},
    };
    for (const auto &c : cases) {
      box->setText(c.text);
      box->setSelStart(c.caret);
      box->setSelLength(0);
      QTest::keyClick(box->editor(), Qt::Key_S, Qt::AltModifier);
      EXPECT_EQ(box->text(), c.swapped) << c.text.toStdString();
    }
    // The bold letter stays bold where it goes.
    box->setText(QStringLiteral("ab"));
    box->setSelStart(0);
    box->setSelLength(1);
    box->setFontBold(1);
    box->setSelStart(1);
    box->setSelLength(0);
    QTest::keyClick(box->editor(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(box->text(), QStringLiteral("ba"));
    box->setSelStart(1);
    box->setSelLength(1);
    EXPECT_EQ(box->fontBold(), 1);
    box->setSelStart(0);
    box->setSelLength(1);
    EXPECT_EQ(box->fontBold(), 0);
    w.close();
  });
  key(t, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
}

TEST_F(ScribeSectionsTest, ExecuteNowRemovesTheLineEndsWithTheBoxesAsShown) {
  TextControl *t = startWith("one\r\ntwo\r\nthree");
  ASSERT_TRUE(t);
  G().settings.set(312, 0);
  G().settings.set(344, 0);
  t->setSelStart(0);
  // "&Accept" keeps the boxes and removes nothing.
  frmCleanLineEnds::setRunner([](frmCleanLineEnds &w) {
    EXPECT_EQ(w.windowTitle(), "Remove excess line-ends");
    w.chkAltD->click();
    EXPECT_EQ(G().settings.number(344), 4);
    w.chkLineSpacing->click();
    w.cmdAccept->click();
  });
  key(t, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), "one\r\ntwo\r\nthree");
  EXPECT_EQ(G().settings.number(316), 1);
  // The justify box ticked and "E&xecute now" at once: justified.
  frmCleanLineEnds::setRunner([](frmCleanLineEnds &w) {
    EXPECT_TRUE(w.chkAltD->isChecked());
    w.chkLineSpacing->click();
    w.chkJustify->click();
    w.cmdExecuteNow->click();
  });
  prompts().queueAnswer(mb::Yes);
  key(t, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(prompts().messages.last().text, "Remove line ends from text from here to the end?");
  EXPECT_EQ(G().settings.number(312), 1);
  EXPECT_FALSE(t->text().contains("\r\n"));
  EXPECT_EQ(t->alignment(), TextControl::AlignJustify);
}

TEST_F(ScribeSectionsTest, CaseIsAlteredInACopyOfTheSelectionAndCopiedBackFromAltD) {
  TextControl *t = startWith("the cat and the dog. end");
  ASSERT_TRUE(t);
  G().settings.set(344, 1);
  G().settings.set(345, 0);
  // Nothing selected: said, no window.
  int shown = 0;
  frmCaseAlteration::setRunner([&](frmCaseAlteration &) { ++shown; });
  t->setSelStart(0);
  key(t, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(prompts().messages.last().text, "No text selected yet!");
  t->setSelStart(0);
  t->setSelLength(19);
  frmCaseAlteration::setRunner([&](frmCaseAlteration &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Alter case of selected text");
    EXPECT_EQ(w.TXTextControl1->text(), "the cat and the dog");
    EXPECT_TRUE(w.chkUserConfirm->isChecked());
    EXPECT_TRUE(w.chkOnlyApplyToItalics->isChecked());
    // Only italics: the plain words stay as they are.
    prompts().queueAnswer(mb::No);
    w.cmdProceed->click();
    EXPECT_EQ(w.TXTextControl1->text(), "the cat and the dog");
    w.chkOnlyApplyToItalics->click();
    prompts().queueAnswer(mb::Yes);  // skip the short words
    prompts().queueAnswer(mb::Yes);  // "cat"
    prompts().queueAnswer(mb::No);   // "dog"
    w.cmdProceed->click();
    EXPECT_EQ(prompts().messages.last().text, "This word to upper case ?");
    EXPECT_EQ(w.TXTextControl1->text(), "the Cat and the dog");
    w.optTextToLowercase->setChecked(true);
    w.cmdCopyBack->click();
  });
  key(t, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(t->text(), "the Cat and the dog. end");
  EXPECT_EQ(t->selStart(), 0);
  EXPECT_EQ(t->selLength(), 19);
  EXPECT_EQ(G().settings.number(345), 2);
  EXPECT_TRUE(t->dataChanged());
}

TEST_F(ScribeSectionsTest, HandlingQuotesConvertsTheSelectionOnlyAfterProceed) {
  TextControl *t = startWith("say \"hi\" and 'bye'");
  ASSERT_TRUE(t);
  G().settings.set(49, 0);
  frmParameters::setRunner([](frmParameters &w) {
    QAction *a = w.findChild<QAction *>(QStringLiteral("mnuQuotes"));
    ASSERT_TRUE(a);
    a->trigger();  // "Handling &quotes"
  });
  // Closed after choosing: nothing converted.
  frmConvertQuotes::setRunner([](frmConvertQuotes &w) {
    EXPECT_TRUE(w.optPlainToSmart->isChecked());
    w.optDoubleToSingle->setChecked(true);
    w.chkSmartWhenTyping->click();
    w.cmdClose->click();
    EXPECT_EQ(w.ChosenOption, 3);
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  EXPECT_EQ(t->text(), "say \"hi\" and 'bye'");
  EXPECT_EQ(G().settings.number(49), 1);
  // Proceed: plain to smart over the whole text from the caret.
  t->setSelStart(0);
  frmConvertQuotes::setRunner([](frmConvertQuotes &w) { w.cmdProceed->click(); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  EXPECT_EQ(t->text(), QStringLiteral("say \u201Chi\u201D and \u2018bye\u2019"));
  EXPECT_EQ(prompts().messages.last().text, "4 replacements made.");
  EXPECT_TRUE(t->dataChanged());
}

TEST_F(ScribeSectionsTest, HandlingQuotesShowsItsOptionsBesideTheSmallSettingsWindowAndMarksTheTextEvenWithoutFinds) {
  TextControl *t = startWith("no quotes here");
  ASSERT_TRUE(t);
  main->move(40, 30);
  TwipsRect during{}, before{}, after{};
  QWidget *settings = nullptr;
  frmParameters::setRunner([&](frmParameters &w) {
    settings = &w;
    w.show();
    w.move(300, 200);
    before = placementOf(&w);
    QPushButton *convert = w.findChild<QPushButton *>(QStringLiteral("cmdConvert"));
    ASSERT_TRUE(convert);
    convert->click();  // "Handling &Quotes"
    after = placementOf(&w);
    w.close();
  });
  frmConvertQuotes::setRunner([&](frmConvertQuotes &w) {
    ASSERT_TRUE(settings);
    during = placementOf(settings);
    w.cmdProceed->click();
  });
  t->setSelStart(0);
  t->setDataChanged(false);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  const TwipsRect corner = placementOf(main.get());
  EXPECT_EQ(during.left, corner.left);
  EXPECT_EQ(during.top, corner.top);
  // Small: 4305 by 5175 twips, whatever room its controls would take.
  EXPECT_NEAR(during.width, kQuotesPlaceWidth, 30);
  EXPECT_NEAR(during.height, kQuotesPlaceHeight, 30);
  EXPECT_EQ(after, before);
  EXPECT_EQ(prompts().messages.last().text, "0 replacements made.");
  EXPECT_EQ(t->text(), "no quotes here");
  EXPECT_TRUE(t->dataChanged());
}

TEST(AlterCase, TheThreeModesKeepEachLettersFormat) {
  const struct {
    int mode;
    const char *text, *result;
  } cases[] = {{CaseInitialsUpper, "war and peace", "War And Peace"},
               {CaseInitialsLower, "War And PEACE", "war and pEACE"},
               // Capital initials stay unless asked for and confirmed.
               {CaseTextLower, "War And PEACE", "War And Peace"}};
  for (const auto &c : cases) {
    QTextDocument doc;
    QTextCursor cur(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cur.insertText(QString::fromLatin1(c.text), bold);
    CaseOptions options;
    options.mode = c.mode;
    options.asciiLettersOnly = true;
    EXPECT_GT(AlterCaseByLetters(doc, 0, options, {}), 0);
    EXPECT_EQ(doc.toPlainText(), QString::fromLatin1(c.result));
    QTextCursor first(&doc);
    first.setPosition(1);
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold);
  }
}

// The topical list's note from the main window's command: Alt+U follows the
// link in its selection, Ctrl+Shift+1 colours it from the colour window;
// the preview's find box shows the program's last find string.
TEST_F(ScribeSectionsTest, TheTopicalNoteFollowsItsLinkAndTakesTheNoteColours) {
  start();
  writeFile("texts/a.txt", "alpha");
  writeFile("work.lst", "a.txt\r\n" + path("texts").toUtf8() + "/\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  QString shown;
  frmShowFieldContents::setRunner([&shown](frmShowFieldContents &w) { shown = w.txtContents->text(); });
  int coloursShown = 0;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &) {
    ++coloursShown;
    Host::current().DialogResult = 1;
  });
  G().settings.set(line::NoteForeColour, 0x0000FF);
  G().settings.set(line::NoteBackColour, 0x00FFFF);
  // The preview's find box starts from the program's last find string.
  G().settings.set(line::TopicalPreview, 1);
  G().settings.set(line::LastFindString, "alpha");
  long fore = -1, back = -1;
  QString findBox;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    findBox = w.txtFind->text();
    TextControl *note = w.rtfTextNote;
    note->setText("see www.example.org for more");
    note->setSelStart(0);
    note->setSelLength(note->textLength());
    QTest::keyClick(note->editor(), Qt::Key_U, Qt::AltModifier);
    note->setSelStart(4);
    note->setSelLength(3);
    QTest::keyClick(note->editor(), Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    fore = note->foreColor();
    back = note->textBkColor();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  EXPECT_EQ(findBox, "alpha");
  EXPECT_EQ(shown, "www.example.org");
  EXPECT_EQ(coloursShown, 1);
  EXPECT_EQ(fore, 0x0000FF);
  EXPECT_EQ(back, 0x00FFFF);
  frmShowFieldContents::setRunner({});
  frmSetForegroundColour::setRunner({});
}

}  // namespace
}  // namespace vh::scribe::test
