// The text transformations of the word processor, each from its own menu
// command or key with the main window shown: an auto-replace before a
// plural "s", a paragraph sort of a selection that ends inside a paragraph,
// a case change of ASCII letters only, markers to clips and back (near
// markers after a refused one, clips with the counter inside), a
// numbered attribute removal whose numbers are plain, and a passage
// replacement; and the settings a run cannot start with.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/auto_replace_window.h"
#include "common/text_windows/case_alteration_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/replace_sections_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_settings.h"
#include "word_processor/editing_aids/attribute_runs.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/editing_aids/numbering_window.h"
#include "word_processor/editing_aids/sort_windows.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {

class ScribeTransformsTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmAutoReplace::setRunner({});
    frmWhichSort::setRunner({});
    frmSortParagraph::setRunner({});
    frmCaseAlteration::setRunner({});
    frmNumbering::setRunner({});
    frmStrikethru::setRunner({});
    frmFindForm::setRunner({});
    frmReplaceSections::setRunner({});
    ScribeTest::TearDown();
  }
  TextControl *startWith(const QByteArray &text) {
    start(writeFile(QStringLiteral("t.txt"), text));
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static void key(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(t->editor(), k, m); }
  static vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
  static QString plain(TextControl *t) { return QString(t->text()).remove(QLatin1Char('\r')); }
  void numbering(const std::function<void(frmNumbering &)> &act) {
    frmNumbering::setRunner([&](frmNumbering &w) { act(w); });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Numbering")));
  }
};

TEST_F(ScribeTransformsTest, AFormBeforeAnSKeepsItsWholeReplacementAndTheTextBeforeTheCaretStays) {
  TextControl *t = startWith("colours first, Colours and colour, colours.");
  ASSERT_TRUE(t);
  t->setSelStart(8);  // behind the first word
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    w.Text1->setText(QStringLiteral("colour"));
    w.Text2->setText(QStringLiteral("color"));
    w.cmdPutInList->click();
    w.chkConfirmAutoReplace->setChecked(false);
    w.chkCaseSensitive->setChecked(false);
    w.SelectAll();
    prompts().queueAnswer(mb::Yes);  // "Auto replace 1 forms in this text ?"
    w.cmdOk->click();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("3 strings replaced.\r\n"));
    prompts().queueAnswer(mb::No);  // "List was changed. Save before exiting?"
    w.cmdExit->click();
  });
  key(t, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("colours first, colors and color, colors."));
}

TEST_F(ScribeTransformsTest, ASortTakesTheParagraphTheSelectionEndsInOnceAndALastOneWithoutLineEnd) {
  struct Case {
    const char *text;
    int selEnd;  // -1: the whole text
    const char *sorted;
  };
  const Case cases[] = {
      // The selection ends inside "apple two": taken whole, once.
      {"pear one\r\napple two\r\nkiwi three", 13, "apple two\r\npear one\r\nkiwi three"},
      // The last paragraph has no line end: it is sorted too.
      {"zed\r\nalpha", -1, "alpha\r\nzed"},
  };
  for (const Case &c : cases) {
    TextControl *t = startWith(c.text);
    ASSERT_TRUE(t);
    t->setSelStart(0);
    t->setSelLength(c.selEnd < 0 ? t->textLength() : c.selEnd);
    frmWhichSort::setRunner([](frmWhichSort &w) {
      w.optParagraphs->click();
      w.optAscending->click();
      w.cmdOK->click();
    });
    int rows = -1;
    frmSortParagraph::setRunner([&](frmSortParagraph &w) {
      rows = w.ListView1->topLevelItemCount();
      w.cmdCopyClipExit->click();
    });
    key(t, Qt::Key_S, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(rows, 2) << c.text;
    EXPECT_EQ(t->text(), QString::fromLatin1(c.sorted)) << c.text;
  }
}

TEST_F(ScribeTransformsTest, CaseChangesTouchOnlyAToZAndKeepEachLettersFormat) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString());
  QTextCursor c(t->document());
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  c.insertText(QStringLiteral("the "), QTextCharFormat());
  c.insertText(QStringLiteral("state"), bold);
  c.insertText(QStringLiteral(" of the art, \u00e9lan non-stop"), QTextCharFormat());
  G().settings.set(344, 1);  // Alt+D: the case window
  G().settings.set(345, 0);
  t->setSelStart(0);
  t->setSelLength(t->textLength());
  QString result;
  frmCaseAlteration::setRunner([&](frmCaseAlteration &w) {
    w.chkUserConfirm->click();
    w.chkOnlyApplyToItalics->click();
    prompts().queueAnswer(mb::Yes);  // skip the small words
    w.cmdProceed->click();
    result = w.TXTextControl1->text();
    w.cmdCopyBack->click();
  });
  key(t, Qt::Key_D, Qt::AltModifier);
  // An accented initial stays; "non" is one of the small words.
  EXPECT_EQ(result, QStringLiteral("the State of the Art, \u00e9lan non-stop"));
  EXPECT_EQ(t->text(), result);
  t->setSelStart(5);
  EXPECT_EQ(t->fontBold(), 1);
}

TEST_F(ScribeTransformsTest, ARefusedMarkerLeavesTheNextOneNearItAndClipsWithTheCounterInsideRevert) {
  TextControl *t = startWith("T ??T ?? x");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  numbering([&](frmNumbering &w) {
    w.txtMarker->setText(QStringLiteral("T ??"));
    w.txtTextClip->setText(QStringLiteral("Table #"));
    prompts().clear();
    for (const int a : {mb::Yes, mb::No, mb::Yes}) prompts().queueAnswer(a);
    w.cmdStart->click();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Text clip inserted  1 times.\r\n"));
    w.cmdExit->click();
  });
  EXPECT_EQ(t->text(), QStringLiteral("T ??Table 1 x"));

  // "[#]": the digits stand where "#" stands, also at the text's end.
  t->setText(QStringLiteral("[1] and [22], [] see [3]"));
  t->setSelStart(0);
  numbering([&](frmNumbering &w) {
    w.txtMarker->setText(QStringLiteral("T ??"));
    w.txtTextClip->setText(QStringLiteral("[#]"));
    w.chkConfirm->setChecked(false);
    prompts().queueAnswer(mb::Yes);  // "Revert text clips to markers ?"
    w.cmdRevert->click();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("4 text clips reverted to markers."));
    w.cmdExit->click();
  });
  EXPECT_EQ(t->text(), QStringLiteral("T ?? and T ??, T ?? see T ??"));
}

TEST_F(ScribeTransformsTest, SettingsARunCannotStartWithAreSaidAndTheTextStays) {
  TextControl *t = startWith("[a] T ?? Table 1");
  ASSERT_TRUE(t);
  struct Case {
    const char *marker, *clip, *left, *right;
    QPushButton *frmNumbering::*command;
    const char *message;
  };
  const Case cases[] = {
      {"T ??", "Table", "", "", &frmNumbering::cmdRevert, "The text clip holds no counter placeholder (#)."},
      {"T ??", "##", "", "", &frmNumbering::cmdRevert, "The text clip holds nothing but counter placeholders (#)."},
      {"", "Table #", "", "", &frmNumbering::cmdRevert,
       "Please check the settings before starting.\r\n\r\nIs the Marker correct and have you entered a Text Clip ?"},
      {"T ??", "#", "", "]", &frmNumbering::cmdReplace, "Please enter a left and a right delimiter before starting."},
  };
  for (const Case &c : cases) {
    t->setSelStart(0);
    numbering([&](frmNumbering &w) {
      w.chkConfirm->setChecked(false);
      w.txtMarker->setText(QLatin1String(c.marker));
      w.txtTextClip->setText(QLatin1String(c.clip));
      w.txtDelimLeft->setText(QLatin1String(c.left));
      w.txtDelimRight->setText(QLatin1String(c.right));
      prompts().queueAnswer(mb::Yes);
      (w.*c.command)->click();
      EXPECT_EQ(prompts().messages.last().text, QString::fromLatin1(c.message));
      w.cmdExit->click();
    });
    EXPECT_EQ(t->text(), QStringLiteral("[a] T ?? Table 1")) << c.message;
  }
}

TEST_F(ScribeTransformsTest, NumbersInPlaceOfRemovedRunsArePlainAndAreNotRemovedAgain) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString());
  QTextCursor c(t->document());
  QTextCharFormat struck;
  struck.setFontStrikeOut(true);
  c.insertText(QStringLiteral("keep "), QTextCharFormat());
  c.insertText(QStringLiteral("gone"), struck);
  c.insertText(QStringLiteral(" and "), QTextCharFormat());
  c.insertText(QStringLiteral("end"), struck);  // the text's last characters
  G().settings.set(line::AttrKind, 1);
  G().settings.set(line::AttrJustCollect, 0);
  G().settings.set(line::AttrReplaceWithNumber, 0);
  G().settings.set(line::AttrHighlightBackground, 0);
  frmStrikethru::setRunner([&](frmStrikethru &w) {
    w.chkReplaceWithNumber->click();
    w.txtBegin->setText(QStringLiteral("["));
    w.txtEnd->setText(QStringLiteral("]"));
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("2 instances of chosen attribute removed from text."));
    // A second run finds nothing struck through.
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    EXPECT_EQ(prompts().messages.size(), 1);  // the question alone: no count of none
    w.close();
  });
  key(t, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("keep [1] and [2]"));
  for (const int at : {6, 15}) {
    t->setSelStart(at);
    EXPECT_EQ(t->fontStrikethru(), 0) << at;
  }
}

TEST_F(ScribeTransformsTest, APassageIsReplacedFromTheTopAfterTheQuestion) {
  TextControl *t = startWith("old text, old text");
  ASSERT_TRUE(t);
  t->setSelStart(12);  // the run starts at the top all the same
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    w.txtSectionToFind->setText(QStringLiteral("old text"));
    w.txtSectionToReplace->setText(QStringLiteral("new"));
    w.chkConfirmSectionReplace->setChecked(false);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    ASSERT_GE(prompts().messages.size(), 2);
    EXPECT_EQ(prompts().messages[0].text,
              QStringLiteral("Sections will be replaced without confirmation.\t\r\n\r\nAre you sure you wish to continue?"));
    w.cmdClose->click();
  });
  frmFindForm::setRunner([](frmFindForm &f) {
    for (QAction *a : f.findChildren<QAction *>())
      if (a->objectName() == QLatin1String("mnuReplaceSections")) a->trigger();
  });
  key(t, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->text(), QStringLiteral("new, new"));
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("2 find(s) for section with 2 replacement(s) carried out."));
}

TEST_F(ScribeTransformsTest, AConfirmedAutoReplaceShowsEachFormAndCancelEndsTheRunAndTheWindow) {
  TextControl *t = startWith("colour one, colour two");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  bool closedByCancel = false;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    QObject::connect(&w, &QDialog::finished, [&] { closedByCancel = true; });
    w.Text1->setText(QStringLiteral("colour"));
    w.Text2->setText(QStringLiteral("color"));
    w.cmdPutInList->click();
    w.chkConfirmAutoReplace->setChecked(true);
    w.SelectAll();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);     // the first find
    prompts().queueAnswer(mb::Cancel);  // the second: the run ends
    prompts().queueAnswer(mb::Ok);      // "User terminated process !"
    prompts().queueAnswer(mb::No);      // "List was changed. Save before exiting?"
    w.cmdOk->click();
    ASSERT_GE(prompts().messages.size(), 3);
    // Confirming, the run asks at each find only.
    EXPECT_EQ(prompts().messages[0].text,
              QStringLiteral("Replace this form ?\r\n\r\nInput    colour\r\n\r\nOutput  color\r\n\r\n"));
    EXPECT_EQ(prompts().messages[2].text, QStringLiteral("User terminated process !"));
    EXPECT_EQ(prompts().messages[2].icon, mb::Critical);
    if (!closedByCancel) w.cmdExit->click();
  });
  key(t, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(closedByCancel);
  EXPECT_EQ(t->text(), QStringLiteral("color one, colour two"));
}

TEST_F(ScribeTransformsTest, AutoReplaceArrowsMoveTheEntryDownThenUpAndNoSelectionIsCritical) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  QStringList order;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    for (const char *form : {"a", "b"}) {
      w.Text1->setText(QLatin1String(form));
      w.Text2->setText(QStringLiteral("z"));
      w.cmdPutInList->click();
    }
    w.LV_Normalise->clearSelection();
    prompts().clear();
    w.cmdOk->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No forms selected yet !"));
    EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
    w.LV_Normalise->setCurrentItem(w.LV_Normalise->topLevelItem(0));
    w.Image1->click();  // down
    order << w.LV_Normalise->topLevelItem(0)->text(0) + w.LV_Normalise->topLevelItem(1)->text(0);
    w.Image2->click();  // up again
    order << w.LV_Normalise->topLevelItem(0)->text(0) + w.LV_Normalise->topLevelItem(1)->text(0);
    prompts().queueAnswer(mb::No);  // "List was changed. Save before exiting?"
    w.cmdExit->click();
  });
  key(t, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(order, (QStringList{QStringLiteral("ba"), QStringLiteral("ab")}));
}

TEST_F(ScribeTransformsTest, SortedParagraphsKeepTheirRowNumbersAndTheGridClipsChosenRowsWithTheirStart) {
  TextControl *t = startWith("pear\r\napple\r\nkiwi");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  t->setSelLength(t->textLength());
  G().settings.set(sortline::NumberParagraphs, 1);
  int viewers = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &) { ++viewers; });
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optParagraphs->click();
    w.optAscending->click();
    w.cmdOK->click();
  });
  QString numbered, clipped, caption, expected;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    caption = w.windowTitle();
    w.cmdTextOrGrid->click();  // to the grid
    // "kiwi", the second row, goes: the rows after it keep their numbers.
    w.ListView1->clearSelection();
    w.ListView1->topLevelItem(1)->setSelected(true);
    prompts().queueAnswer(mb::Yes);  // "Delete 1 items?"
    w.cmdDelete->click();
    w.ListView1->topLevelItem(0)->setSelected(true);
    w.ListView1->topLevelItem(2)->setSelected(true);
    for (const int row : {0, 2})
      expected += w.ListView1->topLevelItem(row)->text(0) + w.ListView1->topLevelItem(row)->text(1) + QStringLiteral("\r\n");
    w.cmdCopyToClip->click();
    clipped = QApplication::clipboard()->text();
    w.cmdTextOrGrid->click();  // back to the text
    numbered = QString(w.TXTextControl1->text()).remove(QLatin1Char('\r'));
    prompts().queueAnswer(mb::No);  // "Store text in Windows clipboard before exiting?"
    w.reject();
  });
  key(t, Qt::Key_S, Qt::ShiftModifier | Qt::AltModifier);
  ClipboardViewerWindow::setRunner({});
  EXPECT_EQ(caption, QStringLiteral(" 3 paragraphs"));
  EXPECT_TRUE(numbered.startsWith(QStringLiteral("1)\tapple\n3)\tpear"))) << numbered.toStdString();
  EXPECT_TRUE(clipped.startsWith(QStringLiteral("apple"))) << clipped.toStdString();
  EXPECT_EQ(clipped, expected);
  EXPECT_EQ(viewers, 1);
  bool tabbed = false;
  for (const auto &m : prompts().messages) tabbed |= m.text == QStringLiteral("Delete 1 items?\t");
  EXPECT_TRUE(tabbed);
}

TEST_F(ScribeTransformsTest, EachAttributeRunCollectsAfreshWithoutTheAttributeAndNumbersWithAColon) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString());
  QTextCursor c(t->document());
  QTextCharFormat struck;
  struck.setFontStrikeOut(true);
  c.insertText(QStringLiteral("a "), QTextCharFormat());
  c.insertText(QStringLiteral("one"), struck);
  c.insertText(QStringLiteral(" b "), QTextCharFormat());
  c.insertText(QStringLiteral("two"), struck);
  G().settings.set(line::AttrKind, 1);
  G().settings.set(line::AttrJustCollect, 1);
  G().settings.set(line::AttrReplaceWithNumber, 0);
  G().settings.set(line::AttrAddNumbering, 1);
  QStringList shown;
  bool struckInBox = true, tabTyped = false;
  frmStrikethru::setRunner([&](frmStrikethru &w) {
    EXPECT_FALSE(w.cmdStopOp->isEnabled());
    for (int run = 0; run < 2; ++run) {
      prompts().queueAnswer(mb::Yes);
      w.cmdProceed->click();
      shown << QString(w.TXTextControl1->text()).remove(QLatin1Char('\r'));
    }
    QTextCursor inside(w.TXTextControl1->document());
    inside.setPosition(5);  // in "one"
    struckInBox = inside.charFormat().fontStrikeOut();
    // The pane's own keys: Ctrl+A selects it all, Tab types a tab.
    QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.TXTextControl1->selLength(), w.TXTextControl1->textLength());
    w.TXTextControl1->setSelStart(0);
    QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_Tab);
    tabTyped = w.TXTextControl1->text().startsWith(QLatin1Char('\t'));
    w.close();
  });
  key(t, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
  // The second run shows its own items only, not the first run's again.
  EXPECT_EQ(shown, (QStringList{QStringLiteral("\n\n1:one\n\n2:two"), QStringLiteral("\n\n1:one\n\n2:two")}));
  EXPECT_FALSE(struckInBox);
  EXPECT_TRUE(tabTyped);
  EXPECT_EQ(t->text(), QStringLiteral("a one b two"));  // collected only
}

TEST_F(ScribeTransformsTest, AFontRunWithTheChosenSizeGoesOnIntoOtherSizesOfTheFont) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString());
  QTextCursor c(t->document());
  QTextCharFormat big, small;
  big.setFontFamilies({QStringLiteral("Courier")});
  big.setFontPointSize(14);
  small = big;
  small.setFontPointSize(9);
  c.insertText(QStringLiteral("x "), QTextCharFormat());
  c.insertText(QStringLiteral("AB"), big);
  c.insertText(QStringLiteral("cd"), small);
  c.insertText(QStringLiteral(" y "), QTextCharFormat());
  c.insertText(QStringLiteral("ef"), small);  // no run begins in another size
  G().settings.set(line::AttrKind, 0);
  G().settings.set(line::AttrFontName, QStringLiteral("Courier"));
  G().settings.set(line::AttrFontSize, 14);
  G().settings.set(line::AttrCheckFontSize, 1);
  G().settings.set(line::AttrJustCollect, 0);
  G().settings.set(line::AttrReplaceWithNumber, 0);
  frmStrikethru::setRunner([&](frmStrikethru &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    w.close();
  });
  key(t, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("x  y ef"));
}

TEST_F(ScribeTransformsTest, ARemovedRunTakesAFootnoteWholeWithItsReferenceAndNeverReadsANotesText) {
  struct Case {
    const char *name;
    int noteAt;          // the footnote's reference goes here
    const char *note;    // its rich text
    const char *left;    // the text afterwards, the notes' text inline
    int notesLeft;
  };
  const Case cases[] = {
      // The reference stands in the struck word: its note goes with it,
      // none of the note's text stays behind as text of the body.
      {"reference in the run", 7, "{\\rtf1\\ansi a cat note}", "keep  stay", 0},
      // A struck word of a note's own text is the note's, not the body's.
      {"struck word in a note", 13, "{\\rtf1\\ansi a {\\strike cat} note}", "keep  sta11 a cat notey", 1},
  };
  for (const Case &k : cases) {
    TextControl *t = startWith("x");
    ASSERT_TRUE(t);
    t->setText(QString());
    QTextCursor c(t->document());
    QTextCharFormat struck;
    struck.setFontStrikeOut(true);
    c.insertText(QStringLiteral("keep "), QTextCharFormat());
    c.insertText(QStringLiteral("gone"), struck);
    c.insertText(QStringLiteral(" stay"), QTextCharFormat());
    t->setSelStart(k.noteAt);
    ASSERT_TRUE(t->footnoteInsert(QByteArray(k.note))) << k.name;
    t->setSelStart(0);
    G().settings.set(line::AttrKind, 1);
    G().settings.set(line::AttrJustCollect, 0);
    G().settings.set(line::AttrReplaceWithNumber, 0);
    frmStrikethru::setRunner([&](frmStrikethru &w) {
      prompts().queueAnswer(mb::Yes);
      w.cmdProceed->click();
      w.close();
    });
    key(t, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(t->text(), QString::fromLatin1(k.left)) << k.name;
    EXPECT_EQ(t->footnoteNext(0) != 0, k.notesLeft > 0) << k.name;
    if (k.notesLeft > 0) EXPECT_EQ(t->footnoteText(1), QStringLiteral("a cat note")) << k.name;
  }
}

TEST_F(ScribeTransformsTest, SmallCapitalsInTheCollectionLowerEachLetterInItsPlace) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  QString shown;
  frmStrikethru::setRunner([&](frmStrikethru &w) {
    TextControl *pane = w.TXTextControl1;
    // A dotted capital I lowers to two characters.
    pane->setText(QString::fromUtf8("A\u0130BC DEF \U0001F600G"));
    pane->setSelStart(0);
    pane->setSelLength(pane->textLength());
    QTest::keyClick(pane->editor(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    shown = pane->text();
    pane->setSelStart(5);
    EXPECT_EQ(pane->smallCaps(), 1);
    w.close();
  });
  key(t, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(shown, QString::fromUtf8("ai\u0307bc def \U0001F600g"));
}

TEST_F(ScribeTransformsTest, ACaseChangeOverTableCellsGoesBackIntoEachCellAndACopyThatNoLongerFitsIsRefused) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(344, 1);  // Alt+D: the case window
  G().settings.set(345, 0);
  // 1: a letter typed in; 2: a paragraph end in a letter's place, the
  // copy as long as before.
  for (const int edited : {0, 1, 2}) {
    t->setText(QString());
    QTextCursor c(t->document());
    c.insertText(QStringLiteral("before table"));
    c.insertBlock();
    QTextTable *table = c.insertTable(2, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("one cell"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("two cell"));
    table->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("three cell"));
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("four cell"));
    const QString before = t->document()->toRawText();
    // From inside the first cell to inside the one below it: a selection of
    // two cells.
    QTextCursor cells(t->document());
    cells.setPosition(table->cellAt(0, 0).firstPosition() + 2);
    cells.setPosition(table->cellAt(1, 0).firstPosition() + 3, QTextCursor::KeepAnchor);
    t->editor()->setTextCursor(cells);
    ASSERT_TRUE(t->editor()->textCursor().hasComplexSelection());
    frmCaseAlteration::setRunner([&](frmCaseAlteration &w) {
      w.chkUserConfirm->click();
      w.chkOnlyApplyToItalics->click();
      prompts().queueAnswer(mb::No);  // the small words too
      w.cmdProceed->click();
      if (edited == 1) {
        QTextCursor typed(w.TXTextControl1->document());
        typed.setPosition(2);
        typed.insertText(QStringLiteral("x"));
      } else if (edited == 2) {
        QTextCursor typed(w.TXTextControl1->document());
        typed.setPosition(2);
        typed.setPosition(3, QTextCursor::KeepAnchor);
        typed.insertBlock();
      }
      w.cmdCopyBack->click();
      if (edited) {
        EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("The copy no longer fits the table cells")));
        w.cmdExit->click();
      }
    });
    key(t, Qt::Key_D, Qt::AltModifier);
    QList<QTextTable *> tables;
    for (QTextFrame *f : t->document()->rootFrame()->childFrames())
      if (auto *x = qobject_cast<QTextTable *>(f)) tables << x;
    ASSERT_EQ(tables.size(), 1) << edited;
    EXPECT_TRUE(tables[0]->childFrames().isEmpty()) << edited;  // no table inside a cell
    if (edited) {
      EXPECT_EQ(t->document()->toRawText(), before);
      continue;
    }
    const auto cellText = [&](int r, int col) {
      QTextCursor in = tables[0]->cellAt(r, col).firstCursorPosition();
      in.setPosition(tables[0]->cellAt(r, col).lastPosition(), QTextCursor::KeepAnchor);
      return in.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), QStringLiteral("One Cell"));
    EXPECT_EQ(cellText(1, 0), QStringLiteral("Three Cell"));
    EXPECT_EQ(cellText(0, 1), QStringLiteral("two cell"));
    EXPECT_EQ(cellText(1, 1), QStringLiteral("four cell"));
    EXPECT_NE(SlotOf(active())->Altered, 0);
    t->editor()->undo();
    EXPECT_EQ(t->document()->toRawText(), before);
  }
}

TEST_F(ScribeTransformsTest, SortedParagraphsCollectedRunsAndTheCaseCopyShowTheirPicturesInThePanes) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString());
  QImage picture(6, 6, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QUrl name(QStringLiteral("g3-picture"));
  t->document()->addResource(QTextDocument::ImageResource, name, picture);
  QTextCursor c(t->document());
  QTextCharFormat struck;
  struck.setFontStrikeOut(true);
  c.insertText(QStringLiteral("zeta "), QTextCharFormat());
  QTextImageFormat image;
  image.setName(name.toString());
  image.setFontStrikeOut(true);
  c.insertImage(image);
  c.insertText(QStringLiteral(" struck"), struck);
  c.insertBlock();
  c.insertText(QStringLiteral("alpha"), QTextCharFormat());
  const auto shows = [&name, &picture](TextControl *pane) {
    return qvariant_cast<QImage>(pane->document()->resource(QTextDocument::ImageResource, name)) == picture;
  };
  bool inSortPane = false, inCollection = false, inCaseCopy = false;
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optParagraphs->click();
    w.cmdOK->click();
  });
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    inSortPane = shows(w.TXTextControl1);
    w.cmdCopyClipExit->click();
  });
  t->setSelStart(0);
  t->setSelLength(t->textLength());
  key(t, Qt::Key_S, Qt::ShiftModifier | Qt::AltModifier);
  G().settings.set(line::AttrKind, 1);
  G().settings.set(line::AttrJustCollect, 1);
  G().settings.set(line::AttrReplaceWithNumber, 0);
  frmStrikethru::setRunner([&](frmStrikethru &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    inCollection = shows(w.TXTextControl1);
    w.close();
  });
  t->setSelStart(0);
  key(t, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
  G().settings.set(344, 1);  // Alt+D: the case window
  frmCaseAlteration::setRunner([&](frmCaseAlteration &w) {
    inCaseCopy = shows(w.TXTextControl1);
    w.cmdExit->click();
  });
  t->setSelStart(0);
  t->setSelLength(t->textLength());
  key(t, Qt::Key_D, Qt::AltModifier);
  EXPECT_TRUE(inSortPane);
  EXPECT_TRUE(inCollection);
  EXPECT_TRUE(inCaseCopy);
}

TEST_F(ScribeTransformsTest, AttributeRunsOfASelectionOfTableCellsAreTakenInThoseCellsOnly) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString());
  QTextCursor c(t->document());
  QTextCharFormat struck;
  struck.setFontStrikeOut(true);
  QTextTable *table = c.insertTable(2, 2);
  for (int r = 0; r < 2; ++r)
    for (int col = 0; col < 2; ++col) {
      QTextCursor in = table->cellAt(r, col).firstCursorPosition();
      in.insertText(QStringLiteral("keep "), QTextCharFormat());
      in.insertText(QStringLiteral("gone"), struck);
    }
  // From inside the first cell to inside the one below it: the left column.
  QTextCursor cells(t->document());
  cells.setPosition(table->cellAt(0, 0).firstPosition() + 1);
  cells.setPosition(table->cellAt(1, 0).firstPosition() + 2, QTextCursor::KeepAnchor);
  t->editor()->setTextCursor(cells);
  ASSERT_TRUE(t->editor()->textCursor().hasComplexSelection());
  G().settings.set(line::AttrKind, 1);
  G().settings.set(line::AttrJustCollect, 0);
  G().settings.set(line::AttrReplaceWithNumber, 0);
  frmStrikethru::setRunner([&](frmStrikethru &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("2 instances of chosen attribute removed from text."));
    w.close();
  });
  key(t, Qt::Key_F9, Qt::ShiftModifier | Qt::AltModifier);
  const auto cellText = [&](int r, int col) {
    QTextCursor in = table->cellAt(r, col).firstCursorPosition();
    in.setPosition(table->cellAt(r, col).lastPosition(), QTextCursor::KeepAnchor);
    return in.selectedText();
  };
  EXPECT_EQ(cellText(0, 0), QStringLiteral("keep "));
  EXPECT_EQ(cellText(1, 0), QStringLiteral("keep "));
  EXPECT_EQ(cellText(0, 1), QStringLiteral("keep gone"));
  EXPECT_EQ(cellText(1, 1), QStringLiteral("keep gone"));
}

}  // namespace
}  // namespace vh::scribe::test
