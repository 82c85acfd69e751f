// The find window's searches driven from the Edit menu: Find next up and
// down and through all texts, Replace with its question, Replace All with
// plain strings, special codes and sections.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/character_table.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/editing_aids/find_window.h"
#include "common/text_windows/replace_sections_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/editing_aids/insert_break.h"
#include "word_processor/editing_aids/unicode_convert.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeFindReplaceTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmFindForm::setRunner({});
    frmSectionOption::setRunner({});
    frmUnicodeConvert::setRunner({});
    frmQuickNameSize::setRunner({});
    frmASCIIBox::setRunner({});
    findState() = FindState();
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
  // Opens a text whose plain text is `content` with the caret at the top.
  void openText(const char *name, const QString &content) {
    LoadTextFiles(writeFile(QLatin1String(name), QByteArray()));
    text()->setText(content);
    text()->setSelStart(0);
  }
  QStringList shown() const {
    QStringList out;
    for (const MessageRequest &m : prompts().messages) out << m.text;
    return out;
  }
};

TEST_F(ScribeFindReplaceTest, ReplaceAllNeverSearchesWhatItInsertedAndReports) {
  struct Case {
    const char *text, *find, *replace, *after, *count;
  } cases[] = {
      {"aaa", "a", "aa", "aaaaaa", "3"},
      {"abcabcabc", "abc", "x", "xxx", "3"},
      {"a\r\n\r\nb", "^p^p", "^p", "a\r\nb", "1"},
      {"a\r\n\r\nb", "^p", "^p^p", "a\r\n\r\n\r\nb", "1"},
  };
  start();
  for (const Case &c : cases) {
    openText("t.txt", QString::fromLatin1(c.text));
    frmFindForm::setRunner([&](frmFindForm &f) {
      f.show();
      f.txtFind->setText(QLatin1String(c.find));
      f.txtReplace->setText(QLatin1String(c.replace));
      prompts().clear();
      prompts().queueAnswer(mb::Yes);
      f.cmdReplaceAll->click();
      EXPECT_FALSE(f.isVisible());
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace")));
    EXPECT_EQ(text()->text(), QLatin1String(c.after)) << c.text;
    ASSERT_GE(prompts().messages.size(), 2);
    EXPECT_EQ(prompts().messages[0].title, QStringLiteral("Please confirm"));
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Replace all occurrences of\r\n\r\n\"") + QLatin1String(c.find) +
                                              QStringLiteral("\"\r\n\r\nwith this string\r\n\r\n\"") +
                                              QLatin1String(c.replace) + QStringLiteral("\"\r\n\r\nAre you sure?\r\n"));
    EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("No. of replacements:  ") + QLatin1String(c.count) +
                                                      QStringLiteral("\r\n\r\nFind\t\"")))
        << prompts().messages[1].text.toStdString();
    // Then the text asks whether the caret goes back.
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Return to outset position ?"));
  }
}

TEST_F(ScribeFindReplaceTest, ReplaceAllRefusedChangesNothing) {
  start();
  openText("t.txt", QStringLiteral("aaa"));
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.txtFind->setText(QStringLiteral("a"));
    f.txtReplace->setText(QStringLiteral("b"));
    prompts().queueAnswer(mb::No);
    f.cmdReplaceAll->click();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  EXPECT_EQ(text()->text(), QStringLiteral("aaa"));
}

TEST_F(ScribeFindReplaceTest, SectionsBetweenMarkersAreDeletedWithOneChoice) {
  start();
  openText("t.txt", QStringLiteral("a{b}c{d}e"));
  int asked = 0;
  frmSectionOption::setRunner([&](frmSectionOption &d) {
    ++asked;
    EXPECT_EQ(d.lblType->text(), QStringLiteral("All instances"));
    d.Option1[2]->setChecked(true);
    d.cmdProceed_Click();
  });
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.txtFind->setText(QStringLiteral("{"));
    f.chkFindSection->setChecked(true);
    f.txtFindSectionEnd->setText(QStringLiteral("}"));
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    f.cmdReplaceAll->click();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  EXPECT_EQ(asked, 1);  // once for all instances, not per section
  EXPECT_EQ(text()->text(), QStringLiteral("ace"));
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Do this operation for all instances?\r\n"));
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("Section operation executed  [ 2 ]  times"));
}

TEST_F(ScribeFindReplaceTest, ReplaceAsksPerFindAndCancelKeepsWhatWasDone) {
  start();
  openText("t.txt", QStringLiteral("c c c c"));
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.show();
    f.txtFind->setText(QStringLiteral("c"));
    f.txtReplace->setText(QStringLiteral("d"));
    prompts().clear();
    for (int a : {mb::Yes, mb::No, mb::Yes, mb::Cancel}) prompts().queueAnswer(a);
    // Enter in the replace box is Replace.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(f.txtReplace, &enter);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.cmdReplaceAll->isEnabled());  // enabled again after the run
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  EXPECT_EQ(text()->text(), QStringLiteral("d c d c"));
  ASSERT_GE(prompts().messages.size(), 4);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Exchange this instance?"));
  // Cancel ends the run without the report.
  EXPECT_EQ(prompts().messages[4].text, QStringLiteral("Return to outset position ?"));
}

TEST_F(ScribeFindReplaceTest, ReplaceToTheEndReportsTheCount) {
  start();
  openText("t.txt", QStringLiteral("x y x"));
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.txtFind->setText(QStringLiteral("x"));
    f.txtReplace->setText(QStringLiteral("z"));
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Yes);
    f.cmdReplace->click();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  EXPECT_EQ(text()->text(), QStringLiteral("z y z"));
  ASSERT_GE(prompts().messages.size(), 3);
  EXPECT_EQ(prompts().messages[2].text,
            QStringLiteral(" 2 replacements in this text.\r\n\r\nFind\t\"x\"\r\n\r\nReplace\t\"z\"\r\n"));
}

TEST_F(ScribeFindReplaceTest, FindNextDownAndUpStaysOpenAndAFailedFirstSearchCloses) {
  start();
  openText("t.txt", QStringLiteral("ab ab ab"));
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.show();
    f.txtFind->setText(QStringLiteral("ab"));
    f.cmdFindNext->click();
    EXPECT_EQ(text()->selStart(), 0);
    f.cmdFindNext->click();
    EXPECT_EQ(text()->selStart(), 3);
    EXPECT_TRUE(f.isVisible());
    // Upward from the find: the one before it.
    f.Image1->click();
    EXPECT_EQ(findState().FindUpward, 1);
    f.cmdFindNext->click();
    EXPECT_EQ(text()->selStart(), 0);
    EXPECT_EQ(text()->selLength(), 2);
    prompts().clear();
    f.cmdFindNext->click();  // nothing above: the report; finds were made, so it stays
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              QStringLiteral("No (further) find for string:\t\r\n\r\n\"ab\"\r\n\r\nString found 3 times\r\n\r\nTexts searched 1\r\n"));
    EXPECT_TRUE(f.isVisible());
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch"));
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.show();
    f.txtFind->setText(QStringLiteral("zz"));
    f.cmdFindNext->click();
    EXPECT_FALSE(f.isVisible());
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch"));
}

// The way up chosen in one opening stays for the next, and the arrow says
// so; the replace window always shows (and runs) the way down.
TEST_F(ScribeFindReplaceTest, TheArrowShowsTheDirectionKeptFromTheLastOpening) {
  start();
  openText("t.txt", QStringLiteral("ab ab ab"));
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.show();
    EXPECT_FALSE(f.Image1->isHidden());
    EXPECT_TRUE(f.Image2->isHidden());
    f.Image1->click();
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch"));
  ASSERT_EQ(findState().FindUpward, 1);
  text()->setSelStart(8);
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.show();
    EXPECT_TRUE(f.Image1->isHidden());
    EXPECT_FALSE(f.Image2->isHidden());
    f.txtFind->setText(QStringLiteral("ab"));
    f.cmdFindNext->click();
    EXPECT_EQ(text()->selStart(), 6);
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch"));
  frmFindForm::setRunner([&](frmFindForm &f) {
    EXPECT_FALSE(f.Image1->isHidden());
    EXPECT_TRUE(f.Image2->isHidden());
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
}

TEST_F(ScribeFindReplaceTest, AllTextsWalksThroughEveryOpenTextAndGivesTheFirstItsPlaceBack) {
  start();
  openText("a.txt", QStringLiteral("nothing here"));
  text()->setSelStart(3);
  openText("b.txt", QStringLiteral("one needle"));
  openText("c.txt", QStringLiteral("needle two"));
  DocumentInSlot(1)->showDocument();
  ASSERT_EQ(active()->Tag, 1);
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.show();
    f.txtFind->setText(QStringLiteral("needle"));
    f.Image1->click();  // upward, which all texts turn round
    ASSERT_TRUE(f.Image2->isVisibleTo(&f));
    if (!f.chkAllTexts->isChecked()) f.ToggleAllTexts();
    f.cmdFindNext->click();
    EXPECT_TRUE(f.Image1->isVisibleTo(&f));
    EXPECT_FALSE(f.Image2->isVisibleTo(&f));
    EXPECT_EQ(findState().CurrentSlot, 2);
    EXPECT_EQ(DocumentInSlot(2)->TXTextControl1->selStart(), 4);
    EXPECT_EQ(DocumentInSlot(2)->TXTextControl1->selLength(), 6);
    f.cmdFindNext->click();
    EXPECT_EQ(findState().CurrentSlot, 3);
    EXPECT_EQ(DocumentInSlot(3)->TXTextControl1->selStart(), 0);
    prompts().clear();
    f.cmdFindNext->click();  // round to the first text: the walk is over
    EXPECT_FALSE(f.isVisible());
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("String found 2 times\r\n\r\nTexts searched 3")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(active()->Tag, 1);
  EXPECT_EQ(text()->selStart(), 3);
}

TEST_F(ScribeFindReplaceTest, AnEmptyFindStringFindsNothing) {
  start();
  openText("t.txt", QStringLiteral("abc"));
  G().settings.set(246, QString());
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.txtFind->clear();
    f.txtReplace->setText(QStringLiteral("x"));
    prompts().queueAnswer(mb::Yes);
    f.cmdReplaceAll->click();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  EXPECT_EQ(text()->text(), QStringLiteral("abc"));
}

TEST_F(ScribeFindReplaceTest, ConvertTurnsSymbolsOfTheTableFontWithinObliquesAndBrackets) {
  start();
  const QString table = writeFile(QStringLiteral("Symbol_(conversion_table).rtf"),
                                  "{\\rtf1\\ansi{\\fonttbl{\\f0 Symbol;}{\\f1 Arial;}}\\f0 a\\f1 =\\u945?\\f0 b\\f1 =\\u946?\\par}");
  struct Case {
    int range;
    const char *after;
    const char *counts;
  } cases[] = {
      {0, "/\u03B1\u03B2/ [\u03B1] a", "3\r\n\r\nWithin obliques:  2\r\n\r\nWithin square brackets:  1"},
      {1, "/\u03B1\u03B2/ [a] a", "2\r\n\r\nWithin obliques:  2\r\n\r\nWithin square brackets:  0"},
      {2, "/ab/ [\u03B1] a", "1\r\n\r\nWithin obliques:  0\r\n\r\nWithin square brackets:  1"},
  };
  for (const Case &c : cases) {
    openText("t.txt", QStringLiteral("/ab/ [a] a"));
    // Every "a" and "b" but the last in the symbol font.
    for (int at : {1, 2, 6}) {
      text()->setSelStart(at);
      text()->setSelLength(1);
      text()->setFontName(QStringLiteral("Symbol"));
    }
    text()->setSelStart(0);
    frmUnicodeConvert::setRunner([&](frmUnicodeConvert &d) {
      d.txtUnicodeControlFile->setText(table);
      d.Option1[c.range]->setChecked(true);
      d.cmdOk_Click();
    });
    frmFindForm::setRunner([&](frmFindForm &f) {
      prompts().clear();
      f.findChild<QAction *>(QStringLiteral("mnuConvert"))->trigger();
    });
    main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
    EXPECT_EQ(text()->text(), QString::fromUtf8(c.after)) << c.range;
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(prompts().messages[0].text,
              QStringLiteral("Font for conversion: Symbol\r\n\r\nNo. of conversions:  ") + QLatin1String(c.counts));
  }
}

// The convert dialog's Help is the help of the find functions.
TEST_F(ScribeFindReplaceTest, TheConvertDialogsHelpShowsTheFindAndReplaceHelp) {
  start();
  openText("t.txt", QStringLiteral("/ab/"));
  writeFile(QStringLiteral("VH_FindReplaceHelp.rtf"), "{\\rtf1 Use ^p for a paragraph end.}");
  QString title;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &w) {
    w.show();
    QApplication::processEvents();
    title = w.windowTitle();
  });
  frmUnicodeConvert::setRunner([](frmUnicodeConvert &d) {
    d.findChild<QPushButton *>(QStringLiteral("cmdHelp"))->click();
    d.cmdCancel_Click();
  });
  frmFindForm::setRunner([](frmFindForm &f) { f.findChild<QAction *>(QStringLiteral("mnuConvert"))->trigger(); });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  text_viewer::frmShowText::setRunner({});
  EXPECT_EQ(title, QStringLiteral("VH_FindReplaceHelp.rtf"));
}

// Leaving the convert dialog by Esc keeps its file and range, as its
// buttons and close box do.
TEST_F(ScribeFindReplaceTest, EscInTheConvertDialogKeepsItsFileAndRange) {
  start();
  openText("t.txt", QStringLiteral("/ab/"));
  conversionRange() = 0;
  G().settings.set(line::ConversionTableFile, QString());
  frmUnicodeConvert::setRunner([](frmUnicodeConvert &d) {
    d.show();
    d.txtUnicodeControlFile->setText(QStringLiteral("/nowhere/Symbol_(conversion_table).rtf"));
    d.Option1[2]->setChecked(true);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  frmFindForm::setRunner([](frmFindForm &f) { f.findChild<QAction *>(QStringLiteral("mnuConvert"))->trigger(); });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  EXPECT_EQ(G().settings.text(line::ConversionTableFile), QStringLiteral("/nowhere/Symbol_(conversion_table).rtf"));
  EXPECT_EQ(conversionRange(), 2);
}

TEST_F(ScribeFindReplaceTest, EachModeOpensWithItsOwnCommandsAndReplacingOffersTheOutsetBack) {
  start();
  openText("t.txt", QStringLiteral("one two one"));
  G().settings.set(374, 1);  // through all texts
  G().settings.set(246, QStringLiteral("abc"));
  G().settings.set(248, 1500);
  G().settings.set(249, 1500);
  text()->setSelStart(4);
  text()->setSelLength(3);
  auto action = [](frmFindForm &f, const char *name) { return f.findChild<QAction *>(QLatin1String(name)); };
  frmFindForm::setRunner([&](frmFindForm &f) {
    // The last find string stands selected.
    EXPECT_EQ(f.txtFind->selectedText(), QStringLiteral("abc"));
    EXPECT_FALSE(action(f, "mnuReplaceSections")->isEnabled());
    EXPECT_FALSE(action(f, "mnuReplaceWithFont")->isEnabled());
    EXPECT_FALSE(action(f, "mnuReplace")->isEnabled());
    EXPECT_FALSE(f.lblReplace->isEnabled());
    EXPECT_TRUE(f.chkAllTexts->isChecked());
    EXPECT_FALSE(f.cmdGotoOutset->isEnabled());  // the outset of which text?
    f.show();
    EXPECT_EQ(f.txtFind->text(), QStringLiteral("two"));  // the text's selection
    EXPECT_EQ(f.pos(), QPoint(100, 100));                  // where it was left
    f.close();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch")));
  EXPECT_TRUE(prompts().messages.isEmpty());  // finding asks nothing afterwards
  EXPECT_EQ(text()->selStart(), 4);
  // Replacing begins after the selection and, closed without a run, still
  // offers the outset back.
  frmFindForm::setRunner([&](frmFindForm &f) {
    EXPECT_TRUE(action(f, "mnuReplaceSections")->isEnabled());
    EXPECT_FALSE(f.chkAllTexts->isEnabled());
    EXPECT_TRUE(f.cmdGotoOutset->isEnabled());
    EXPECT_EQ(text()->selStart(), 7);
    EXPECT_EQ(text()->selLength(), 0);
    f.close();
  });
  prompts().queueAnswer(mb::Yes);
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Return to outset position ?"));
  EXPECT_EQ(text()->selStart(), 4);
  // "&1: Replace sections" opens a window of its own instead, without the
  // outset question.
  prompts().clear();
  int sections = 0;
  frmReplaceSections::setRunner([&](frmReplaceSections &w) {
    ++sections;
    w.cmdClose->click();
  });
  frmFindForm::setRunner([&](frmFindForm &f) { action(f, "mnuReplaceSections")->trigger(); });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  frmReplaceSections::setRunner({});
  EXPECT_EQ(sections, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ScribeFindReplaceTest, TheSectionOperationIsKeptInTheSettingsFile) {
  start();
  openText("t.txt", QStringLiteral("a{b}c"));
  G().settings.set(682, 2);
  frmSectionOption::setRunner([&](frmSectionOption &d) {
    EXPECT_TRUE(d.Option1[2]->isChecked());  // the kept choice
    d.Option1[0]->setChecked(true);
    d.cmdProceed_Click();
  });
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.txtFind->setText(QStringLiteral("{"));
    f.chkFindSection->setChecked(true);
    f.txtFindSectionEnd->setText(QStringLiteral("}"));
    prompts().queueAnswer(mb::Yes);
    f.cmdReplaceAll->click();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  EXPECT_EQ(text()->text(), QStringLiteral("a{b}c"));  // copied, not cut
  EXPECT_EQ(G().settings.number(682), 0);
}

TEST_F(ScribeFindReplaceTest, TheFontButtonChoosesTheFormatThatUseThisFontGivesTheReplacements) {
  start();
  openText("t.txt", QStringLiteral("one Two three"));
  int asked = 0;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    ++asked;
    q.chkStyle[1]->setChecked(true);  // italic
    q.lstSize->setCurrentItem(q.lstSize->findItems(QStringLiteral("14"), Qt::MatchExactly).value(0));
    q.lstAttr->setCurrentRow(3);  // "Lowercase" goes over the style
    q.cmdApply_Click();
  });
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.cmdFontSizeAttr->click();
    EXPECT_EQ(f.txtFontSize->text(), QStringLiteral("14"));
    EXPECT_EQ(f.txtFontAttr->text(), QStringLiteral("Lowercase"));
    f.txtFind->setText(QStringLiteral("Two"));
    f.txtReplace->setText(QStringLiteral("BIG"));
    f.chkUseFontForReplace->setChecked(true);
    prompts().queueAnswer(mb::Yes);
    f.cmdReplaceAll->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace")));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(text()->text(), QStringLiteral("one big three"));
  text()->setSelStart(5);
  EXPECT_EQ(text()->fontSize(), 14);
  text()->setSelStart(1);
  EXPECT_NE(text()->fontSize(), 14) << "only the replacement takes the format";
  // Kept in the settings file for the next opening.
  EXPECT_EQ(G().settings.number(684), 14);
  EXPECT_EQ(G().settings.number(685), 6);
  frmFindForm::setRunner([&](frmFindForm &f) {
    EXPECT_EQ(f.txtFontAttr->text(), QStringLiteral("Lowercase"));
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch"));
}

TEST(FindReplacementAttribute, FirstTickedStyleUnlessACaseIsChosen) {
  const struct {
    std::array<int, 7> flags;
    int caseEntry, attribute;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0}, 0, 0}, {{1, 1, 0, 0, 0, 0, 0}, 0, 2}, {{0, 1, 1, 0, 0, 0, 0}, 0, 3},
      {{0, 0, 1, 0, 0, 0, 0}, 0, 4}, {{0, 0, 0, 1, 1, 0, 0}, 0, 9}, {{0, 0, 0, 0, 1, 1, 0}, 0, 7},
      {{0, 0, 0, 0, 0, 1, 0}, 0, 8}, {{1, 0, 0, 0, 0, 0, 0}, 2, 5}, {{0, 0, 0, 0, 0, 1, 0}, 3, 6},
      {{0, 1, 0, 0, 0, 0, 0}, 1, 3},
  };
  for (const auto &c : cases) EXPECT_EQ(replacementAttribute(c.flags, c.caseEntry), c.attribute) << c.caseEntry;
}

TEST_F(ScribeFindReplaceTest, CtrlIAndShiftF6PutACharacterOfTheTableIntoEitherBox) {
  start();
  openText("t.txt", QStringLiteral("x"));
  QStringList picks = {QStringLiteral("\u00e9"), QStringLiteral("\u00a7"), QStringLiteral("\u00b6")};
  int tables = 0;
  frmASCIIBox::setRunner([&](frmASCIIBox &t) { t.ChosenCharacter = picks.value(tables++); });
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.txtFind->setText(QStringLiteral("ab"));
    f.txtFind->setSelection(1, 1);
    QTest::keyClick(f.txtFind, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(f.txtFind->text(), QStringLiteral("a\u00e9"));
    f.txtReplace->setText(QString());
    QTest::keyClick(f.txtReplace, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(f.txtReplace->text(), QStringLiteral("\u00a7"));
    // In this mode the menu only says where the keys work.
    prompts().clear();
    f.findChild<QAction *>(QStringLiteral("mnuChars"))->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Go to Find or Replace line.")));
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace")));
  // Finding only: the menu opens the table for the find box.
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.txtFind->setText(QString());
    f.findChild<QAction *>(QStringLiteral("mnuChars"))->trigger();
    EXPECT_EQ(f.txtFind->text(), QStringLiteral("\u00b6"));
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch")));
  EXPECT_EQ(tables, 3);
  for (const MessageRequest &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available")));
}

}  // namespace
}  // namespace vh::scribe
