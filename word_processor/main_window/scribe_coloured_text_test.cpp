// The coloured-text finder, opened by Shift+Alt+Y in the text: stretches in
// the chosen colour collected into the list (once or every time, brackets
// cleaned), ticked entries saved and clipped, goto; the text mode copies
// the stretches and can cut them from the text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/text_colours_dialog.h"
#include "word_processor/editing_aids/coloured_text_finder.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

const char kColoured[] =
    "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}plain {\\cf1 red one} mid {\\cf1 red one} and {\\cf1 (red two)} end\\par}";

class ScribeColouredTextTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmFindColouredText::setRunner({});
    frmEditColourFinds::setRunner({});
    setListFileChooser({});
    ScribeTest::TearDown();
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  TextControl *startColoured() {
    start(writeFile(QStringLiteral("c.rtf"), kColoured));
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static void chooseRed(frmFindColouredText &w) {
    w.optFore->click();
    w.txtColourFore->setText(QStringLiteral("255"));
    w.txtColourBack->setText(QStringLiteral("-1"));
    w.cmdYes->click();
  }
  void openFinder(TextControl *t) { QTest::keyClick(t->editor(), Qt::Key_Y, Qt::ShiftModifier | Qt::AltModifier); }
  static QStringList texts(const QTreeWidget *list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(0);
    return out;
  }
};

// The found text takes 36/50 of the list's width, its position 16/100,
// at any size of the window.
TEST_F(ScribeColouredTextTest, TheListsColumnsShareItsWidth) {
  TextControl *t = startColoured();
  ASSERT_TRUE(t);
  int shown = 0;
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    ++shown;
    for (const int width : {900, 1300}) {
      w.resize(width, 640);
      w.show();
      QApplication::processEvents();
      const int inner = w.ListView1->viewport()->width();
      EXPECT_EQ(w.ListView1->columnWidth(0), inner * 36 / 50) << width;
      EXPECT_EQ(w.ListView1->columnWidth(1), inner * 16 / 100) << width;
    }
    w.cmdExit->click();
  });
  openFinder(t);
  EXPECT_EQ(shown, 1);
}

// Alt and the letter of "Select &all" presses that button at once, though
// Alt+A is a key of the whole program too; "C&lip selected items" and
// "Goto item in &list" share their letter, which moves the focus.
TEST_F(ScribeColouredTextTest, AltLettersOfTheButtonsRunThem) {
  TextControl *t = startColoured();
  ASSERT_TRUE(t);
  QStringList asked;
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    chooseRed(w);
    prompts().queueAnswer(mb::Yes);  // "... Proceed now?"
    w.cmdGetText->click();
    w.ListView1->setFocus();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(2));
    prompts().clear();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    for (const auto &m : prompts().messages) asked << m.text;
    prompts().queueAnswer(mb::Yes);  // "Close window? ... Data in list will be lost."
    w.cmdExit->click();
  });
  openFinder(t);
  EXPECT_EQ(asked, QStringList{QStringLiteral("Select 3 items?")});
}

TEST_F(ScribeColouredTextTest, ShiftAltYCollectsTheStretchesSavesTheTickedAndGoesToOne) {
  TextControl *t = startColoured();
  ASSERT_TRUE(t);
  const QString saved = path(QStringLiteral("finds.lst"));
  setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) { return saved; });
  int shown = 0;
  QStringList every, unique;
  QString selectedInText;
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    ++shown;
    chooseRed(w);
    EXPECT_TRUE(w.Frame1->isHidden());
    prompts().queueAnswer(mb::Yes);  // "... Proceed now?"
    w.cmdGetText->click();
    every = texts(w.ListView1);
    w.chkUnique->setChecked(true);
    prompts().queueAnswer(mb::Yes);
    w.cmdGetText->click();
    unique = texts(w.ListView1);
    // Nothing ticked: said, and no file is written.
    prompts().clear();
    w.cmdSaveList->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_FALSE(QFile::exists(saved));
    w.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    w.cmdSaveList->click();
    EXPECT_EQ(prompts().messages.last().text,
              QStringLiteral("[ 1 ] items save to file: \r\n\r\n") + saved);
    w.cmdClipList->click();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("1 items copied to clipboard."));
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.cmdGoTo->click();
    selectedInText = t->editor()->textCursor().selectedText();
    prompts().queueAnswer(mb::Yes);  // "Close window? ... Data in list will be lost."
    w.cmdExit->click();
  });
  openFinder(t);
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(every, (QStringList{QStringLiteral("red one"), QStringLiteral("red one"), QStringLiteral("red two")}));
  EXPECT_EQ(unique, (QStringList{QStringLiteral("red one"), QStringLiteral("red two")}));
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("red two\r\n"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("red two\r\n"));
  EXPECT_EQ(selectedInText, QStringLiteral("(red two)"));  // the stretch as found, brackets and all
  EXPECT_EQ(G().settings.number(895), 255);
  EXPECT_EQ(G().settings.number(906), 1);
  EXPECT_EQ(G().settings.number(905), 2);
}

TEST_F(ScribeColouredTextTest, TheTextModeCopiesTheStretchesAndCanCutThemFromTheText) {
  TextControl *t = startColoured();
  ASSERT_TRUE(t);
  QString result;
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    chooseRed(w);
    prompts().clear();
    w.cmdSort->click();
    EXPECT_TRUE(prompts().messages.isEmpty());
    w.chkCopyTargetToText->setChecked(true);
    w.chkDeleteAfterCopy->setChecked(true);
    w.cmdSort->click();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Option not available in TEXT mode."));
    prompts().queueAnswer(mb::Yes);  // proceed
    prompts().queueAnswer(mb::No);   // no question for each copy
    w.cmdGetText->click();
    result = w.TXTextControl1->document()->toPlainText();
    prompts().queueAnswer(mb::No);  // "Close window?": No keeps it
    w.cmdExit->click();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Close window?\r\n\r\nN.B.: Data in text will be lost."));
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  openFinder(t);
  EXPECT_EQ(result, QStringLiteral("red one\nred one\n(red two)"));
  EXPECT_EQ(QString(t->text()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')), QStringLiteral("plain  mid  and  end"));
  EXPECT_EQ(G().settings.number(1033), 1);
}

// While changes are tracked in the text, the stretches cut from it are
// marked as deletions, one for each stretch, as the user's own would be.
TEST_F(ScribeColouredTextTest, StretchesCutWhileChangesAreTrackedAreMarkedDeleted) {
  TextControl *t = startColoured();
  ASSERT_TRUE(t);
  t->setTrackChangesEnabled(true);
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    chooseRed(w);
    w.chkCopyTargetToText->setChecked(true);
    w.chkDeleteAfterCopy->setChecked(true);
    prompts().queueAnswer(mb::Yes);  // proceed
    prompts().queueAnswer(mb::No);   // no question for each copy
    w.cmdGetText->click();
    prompts().queueAnswer(mb::Yes);  // "Close window? ..."
    w.cmdExit->click();
  });
  openFinder(t);
  QStringList deleted;
  for (int id = t->trackChangeNext(0); id != 0; id = t->trackChangeNext(id)) {
    t->setSelStart(t->trackChangeStart(id));
    t->setSelLength(t->trackChangeLength(id));
    deleted << t->selText();
  }
  EXPECT_EQ(deleted, (QStringList{QStringLiteral("red one"), QStringLiteral("red one"), QStringLiteral("(red two)")}));
}

// The list searches the text's selection, or the whole text when nothing
// is selected: so after a run of the text mode, which leaves nothing
// selected, the list mode still finds every stretch.
TEST_F(ScribeColouredTextTest, TheListSearchesTheWholeTextWhenNothingIsSelected) {
  TextControl *t = startColoured();
  ASSERT_TRUE(t);
  G().settings.set(colourline::CopyToText, 1);
  QStringList listed;
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    chooseRed(w);
    ASSERT_TRUE(w.chkCopyTargetToText->isChecked());
    prompts().queueAnswer(mb::Yes);  // proceed
    prompts().queueAnswer(mb::No);   // no question for each copy
    w.cmdGetText->click();
    ASSERT_EQ(t->selLength(), 0);
    w.chkCopyTargetToText->setChecked(false);
    prompts().queueAnswer(mb::Yes);  // proceed
    w.cmdGetText->click();
    listed = texts(w.ListView1);
    w.TXTextControl1->setText(QString());
    prompts().queueAnswer(mb::Yes);  // "Close window? ..."
    w.cmdExit->click();
  });
  openFinder(t);
  EXPECT_EQ(listed, (QStringList{QStringLiteral("red one"), QStringLiteral("red one"), QStringLiteral("red two")}));
}

// Stretches cut from the text by the text mode are not listed again from
// the copy the list took before: the list searches the text as it is now.
TEST_F(ScribeColouredTextTest, TheListNeverShowsStretchesCutFromTheText) {
  TextControl *t = startColoured();
  ASSERT_TRUE(t);
  QStringList before, after;
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    chooseRed(w);
    prompts().queueAnswer(mb::Yes);  // proceed
    w.cmdGetText->click();
    before = texts(w.ListView1);
    w.chkCopyTargetToText->setChecked(true);
    w.chkDeleteAfterCopy->setChecked(true);
    prompts().queueAnswer(mb::Yes);  // proceed
    prompts().queueAnswer(mb::No);   // no question for each copy
    w.cmdGetText->click();
    w.chkCopyTargetToText->setChecked(false);
    prompts().queueAnswer(mb::Yes);  // proceed
    w.cmdGetText->click();
    after = texts(w.ListView1);
    w.TXTextControl1->setText(QString());
    prompts().queueAnswer(mb::Yes);  // "Close window? ..."
    w.cmdExit->click();
  });
  openFinder(t);
  EXPECT_EQ(before.size(), 3);
  EXPECT_EQ(after, QStringList());
  EXPECT_FALSE(t->text().contains(QStringLiteral("red")));
}

// A collecting run leaves the text with nothing selected, in either mode,
// though the window selected the whole text as its range at opening.
TEST_F(ScribeColouredTextTest, ACollectingRunLeavesNothingSelectedInTheText) {
  TextControl *t = startColoured();
  ASSERT_TRUE(t);
  std::vector<int> selected;
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    chooseRed(w);
    selected.push_back(t->selLength());
    prompts().queueAnswer(mb::Yes);  // proceed
    w.cmdGetText->click();
    selected.push_back(t->selLength());
    w.chkCopyTargetToText->setChecked(true);
    t->setSelStart(0);
    t->setSelLength(6);
    prompts().queueAnswer(mb::Yes);  // proceed
    prompts().queueAnswer(mb::No);   // no question for each copy
    w.cmdGetText->click();
    selected.push_back(t->selLength());
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  openFinder(t);
  ASSERT_EQ(selected.size(), 3u);
  EXPECT_GT(selected[0], 0);  // the whole text, as the window opened
  EXPECT_EQ(selected[1], 0);
  EXPECT_EQ(selected[2], 0);
}

TEST_F(ScribeColouredTextTest, NothingInTheColourIsSaidAndBracketsAreCleaned) {
  EXPECT_EQ(CleanOfBrackets(QStringLiteral("(a) b")), QStringLiteral("a b"));
  EXPECT_EQ(CleanOfBrackets(QStringLiteral("()")), QString());
  EXPECT_EQ(CleanOfBrackets(QStringLiteral("plain")), QStringLiteral("plain"));
  TextControl *t = startColoured();
  ASSERT_TRUE(t);
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    w.optFore->click();
    w.txtColourFore->setText(QString::number(0x00FF00));
    w.cmdYes->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdGetText->click();
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(prompts().messages.last().text,
              QStringLiteral("Check you chose the right text colour (set this with Alt-Shift-Z)."));
    w.cmdExit->click();
  });
  openFinder(t);
}

TEST_F(ScribeColouredTextTest, TheColourWindowsChoiceBecomesTheSamplesColour) {
  TextControl *t = startColoured();
  ASSERT_TRUE(t);
  qint64 handedFore = -1;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &c) {
    c.lstColourOptions->setCurrentRow(1);
    c.cmdApply->click();
    handedFore = Host::current().value(QStringLiteral("TextForeColour")).toLongLong();
  });
  QString typed;
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    EXPECT_GE(w.minimumWidth(), twipsToPixels(8040));  // never narrower than its tool bar
    w.txtColourFore->setText(QStringLiteral("12345"));
    w.cmdColourFore->click();
    typed = w.txtColourFore->text();
    w.cmdExit->click();
  });
  openFinder(t);
  frmSetForegroundColour::setRunner({});
  ASSERT_GE(handedFore, 0);
  EXPECT_EQ(typed, QString::number(handedFore));
}

// Opened from the finder's colour button, "Get colours in c&urrent text"
// reads the active document's colours at its caret, as from the Format
// menu.
TEST_F(ScribeColouredTextTest, TheColourWindowFromTheFinderGetsTheCurrentTextsColours) {
  TextControl *t = startColoured();
  ASSERT_TRUE(t);
  long gotFore = -2, gotBack = -2;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &c) {
    // The caret in "red one" of the active document.
    t->setSelStart(8);
    t->setSelLength(0);
    c.DefaultForeColour = 0x123456;
    c.DefaultBackColour = 0x654321;
    c.cmdGetCurrentColours->click();
    gotFore = c.DefaultForeColour;
    gotBack = c.DefaultBackColour;
    c.cmdCancel->click();
  });
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    w.cmdColourFore->click();
    w.cmdExit->click();
  });
  openFinder(t);
  frmSetForegroundColour::setRunner({});
  EXPECT_EQ(gotFore, 0x0000FF);
  // No background of its own: the sample keeps its colour.
  EXPECT_EQ(gotBack, 0x654321);
}

// Ctrl with a left click on an entry goes to it; the text pane's style
// keys switch bold, italic and underline, Alt+F3 its page view.
TEST_F(ScribeColouredTextTest, CtrlClickGoesToAnEntryAndTheTextPanesStyleKeysSwitch) {
  TextControl *t = startColoured();
  ASSERT_TRUE(t);
  QString selectedInText;
  int bold = -1, italic = -1, underline = -1, view = -1;
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    chooseRed(w);
    prompts().queueAnswer(mb::Yes);
    w.cmdGetText->click();
    w.show();
    QApplication::processEvents();
    const QRect row = w.ListView1->visualItemRect(w.ListView1->topLevelItem(2));
    QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
    selectedInText = t->editor()->textCursor().selectedText();
    w.chkCopyTargetToText->setChecked(true);
    w.TXTextControl1->setText(QStringLiteral("copied"));
    w.TXTextControl1->editor()->selectAll();
    QWidget *pane = w.TXTextControl1->editor();
    QTest::keyClick(pane, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(pane, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(pane, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(pane, Qt::Key_F3, Qt::AltModifier);
    bold = w.TXTextControl1->fontBold();
    italic = w.TXTextControl1->fontItalic();
    underline = w.TXTextControl1->fontUnderline();
    view = w.TXTextControl1->viewMode();
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  openFinder(t);
  EXPECT_EQ(selectedInText, QStringLiteral("(red two)"));
  EXPECT_EQ(bold, 1);
  EXPECT_EQ(italic, 1);
  EXPECT_EQ(underline, 1);
  EXPECT_EQ(view, TextControl::PageView);
}

// "S&ort list" and a click on the text column's header sort as a list
// view does, without regard to case.
TEST_F(ScribeColouredTextTest, TheListSortsWithoutRegardToCase) {
  start(writeFile(QStringLiteral("m.rtf"),
                  "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}{\\cf1 Banana} x {\\cf1 apple} y {\\cf1 cherry}\\par}"));
  TextControl *t = active() ? active()->TXTextControl1 : nullptr;
  ASSERT_TRUE(t);
  QStringList sorted, descending;
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    chooseRed(w);
    prompts().queueAnswer(mb::Yes);
    w.cmdGetText->click();
    w.cmdSort->click();
    sorted = texts(w.ListView1);
    w.ListView1->header()->sectionClicked(0);
    w.ListView1->header()->sectionClicked(0);
    descending = texts(w.ListView1);
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  openFinder(t);
  EXPECT_EQ(sorted, (QStringList{QStringLiteral("apple"), QStringLiteral("Banana"), QStringLiteral("cherry")}));
  EXPECT_EQ(descending, (QStringList{QStringLiteral("cherry"), QStringLiteral("Banana"), QStringLiteral("apple")}));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class ScribeColouredTextEndTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmFindColouredText::setRunner({});
    FindReplaceDialog::setRunner({});
    ScribeTest::TearDown();
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
};

// A stretch that ends the text keeps its last character; each stretch's
// question names it; the panes insert a tab, the user texts and open the
// control's own dialogs.
TEST_F(ScribeColouredTextEndTest, AStretchAtTheEndKeepsItsLastCharacterAndThePanesKeysWork) {
  start(writeFile(QStringLiteral("e.rtf"),
                  "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}plain {\\cf1 middle} text {\\cf1 last}}"));
  TextControl *t = active()->TXTextControl1;
  ASSERT_TRUE(t);
  G().settings.set(line::TextSnippet1 + 1, QStringLiteral("[second]"));
  QStringList listed, asked;
  QString pane;
  int finds = 0;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &) { ++finds; });
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    w.optFore->click();
    w.txtColourFore->setText(QStringLiteral("255"));
    w.txtColourBack->setText(QStringLiteral("-1"));
    w.cmdYes->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdGetText->click();
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) listed << w.ListView1->topLevelItem(i)->text(0);
    EXPECT_TRUE(prompts().messages.first().text.contains(
        QStringLiteral("For longer\r\ntexts/selections, this can take several minutes.\r\n\r\nN.B. The list will be cleared")));
    // The text window, each stretch confirmed.
    w.chkCopyTargetToText->setChecked(true);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // proceed
    prompts().queueAnswer(mb::Yes);  // confirm each
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Yes);
    w.cmdGetText->click();
    for (const MessageRequest &m : prompts().messages) {
      if (m.text.startsWith(QStringLiteral("Copy this coloured section?"))) asked << m.text;
      // Enter at the confirmation question copies without asking only when meant.
      if (m.text == QStringLiteral("Confirm each copy of coloured find?")) {
        EXPECT_EQ(m.defaultCode(), mb::No);
      }
    }
    EXPECT_FALSE(w.cmdGetText->isHidden());
    QWidget *editor = w.TXTextControl1->editor();
    w.TXTextControl1->setSelStart(0);
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClick(editor, Qt::Key_Return, Qt::AltModifier);
    pane = w.TXTextControl1->text();
    QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(w.tmpTextControl->editor(), Qt::Key_R, Qt::ControlModifier);
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_Y, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(listed, (QStringList{QStringLiteral("middle"), QStringLiteral("last")}));
  EXPECT_EQ(asked, (QStringList{QStringLiteral("Copy this coloured section?\r\n\r\n\"middle\""),
                                QStringLiteral("Copy this coloured section?\r\n\r\n\"last\"")}));
  EXPECT_TRUE(pane.startsWith(QStringLiteral("\t[second]middle"))) << pane.toStdString();
  EXPECT_TRUE(pane.contains(QStringLiteral("last")));
  EXPECT_EQ(finds, 2);
}

// Goto selects exactly the stretch found, though its entry was trimmed,
// cleaned of brackets or edited, and after umlauts, Cyrillic, a character
// beyond the basic plane, paragraph ends and a table's cells; the
// position shown counts as the text control does.
TEST_F(ScribeColouredTextTest, GotoSelectsExactlyTheStretchFound) {
  start(writeFile(QStringLiteral("g.rtf"),
                  "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}"
                  "\\u228?\\u1078? \\u-10179?\\u-8704? x{\\cf1  (\\u246?l) }y\\par\\pard "
                  "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b{\\cf1 cell}c\\cell\\row\\pard "
                  "end {\\cf1 last}}"));
  TextControl *t = active()->TXTextControl1;
  ASSERT_TRUE(t);
  QStringList listed, positions, selected;
  const bool shownBefore = t->selectionShownWhileInactive();
  bool shownWhileOpen = false;
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    shownWhileOpen = t->selectionShownWhileInactive();
    chooseRed(w);
    prompts().queueAnswer(mb::Yes);  // "... Proceed now?"
    w.cmdGetText->click();
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
      listed << w.ListView1->topLevelItem(i)->text(0);
      positions << w.ListView1->topLevelItem(i)->text(1);
    }
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
      if (i == 1) {
        w.ListView1->setCurrentItem(w.ListView1->topLevelItem(i));
        frmEditColourFinds::setRunner([](frmEditColourFinds &e) {
          e.txtEditItem->setText(QStringLiteral("edited"));
          e.cmdAccept->click();
        });
        w.cmdEdit->click();
      }
      w.ListView1->setCurrentItem(w.ListView1->topLevelItem(i));
      w.cmdGoTo->click();
      selected << t->selText();
    }
    prompts().queueAnswer(mb::Yes);  // "Close window? ... Data in list will be lost."
    w.cmdExit->click();
  });
  openFinder(t);
  // Goto's selection is seen in the text while the window has the focus.
  EXPECT_TRUE(shownWhileOpen);
  EXPECT_EQ(t->selectionShownWhileInactive(), shownBefore);
  EXPECT_EQ(listed, (QStringList{QStringLiteral("\u00f6l"), QStringLiteral("cell"), QStringLiteral("last")}));
  EXPECT_EQ(selected, (QStringList{QStringLiteral(" (\u00f6l) "), QStringLiteral("cell"), QStringLiteral("last")}));
  // "\u00e4\u0436 \U0001F600 x" is six positions; the cell's paragraph
  // begins behind two paragraph ends and the cell "a".
  const QString text = t->text();
  EXPECT_EQ(positions.first(), QStringLiteral("7"));
  for (int i = 0; i < positions.size(); ++i) {
    t->setSelStart(positions[i].toInt() - 1);
    t->setSelLength(int(QStringView(selected[i]).toUcs4().size()));
    EXPECT_EQ(t->selText(), selected[i]) << i;
  }
}

}  // namespace
}  // namespace vh::scribe
