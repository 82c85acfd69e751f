// The word counts of the active text (Ctrl+Shift+W): so far or of the
// selection, leaving out short words or words in the exclusion colours,
// and over every open text; the words of each section (Shift+F8), nested
// sections included, sorted, copied and jumped to.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include "common/platform/widgets/text_control.h"
#include "common/text_windows/statistics_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/file_load.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/section_words.h"
#include "word_processor/structure/sections_words_window.h"
#include "word_processor/structure/total_word_list_window.h"
#include "word_processor/structure/words_so_far_window.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

// --- the counting itself ---

struct SectionCase {
  const char *name;
  QString text;
  QList<qint64> words, characters;
  QList<int> levels;
};

TEST(SectionWordsCount, SectionsRunToTheNextHeadingOfTheirLevelOrAbove) {
  const QString s = QStringLiteral("\u00a7");
  const QList<SectionCase> cases = {
      {"nested digits", s + "1A x\n" + s + "2B y z\n" + s + "2C w\n" + s + "1D v\n", {7, 3, 2, 2}, {}, {'1', '2', '2', '1'}},
      {"no level character ends every section", s + "1A x\n" + s + "B y\n" + s + "2C z\n", {2, 4, 2}, {6, 11, 6}, {'1', 1, '2'}},
      {"a letter ends at the next digit", s + "aA x\n" + s + "6B y\n", {2, 2}, {}, {'a', '6'}},
      {"text before the first heading is in no row", QStringLiteral("lead in\n") + s + "1A x", {2}, {5}, {'1'}},
      {"a word cut by the marker counts in both", QStringLiteral("word") + s + "1A x", {2}, {}, {'1'}},
      {"a marker ends the text", QStringLiteral("x ") + s, {1}, {1}, {1}},
  };
  for (const SectionCase &c : cases) {
    const SectionWords w = countSectionWords(c.text, s, QStringLiteral("#"), 1);
    QList<qint64> words, chars;
    QList<int> levels;
    for (const SectionFigures &f : w.rows) {
      words << f.words;
      chars << f.characters;
      levels << f.heading.levelCode;
    }
    EXPECT_EQ(words, c.words) << c.name;
    EXPECT_EQ(levels, c.levels) << c.name;
    if (!c.characters.isEmpty()) {
      EXPECT_EQ(chars, c.characters) << c.name;
    }
  }
}

TEST(SectionWordsCount, NamesAreIndentedByLevelAndStopAtAMarker) {
  const QList<SectionHeading> h = findSectionHeadings(
      QStringLiteral("\u00a71One\n\u00a73Three\tx\n\u00a7bLetter\u00a72Inline\n#2Two\n"), QStringLiteral("\u00a7"),
      QStringLiteral("#"), 3);
  // The search goes on after the marker that ended a title.
  ASSERT_EQ(h.size(), 4);
  EXPECT_EQ(h[0].name, QStringLiteral("One"));
  EXPECT_EQ(h[1].name, QString(12, u' ') + QStringLiteral("Three    x"));
  EXPECT_EQ(h[2].name, QString(36, u' ') + QStringLiteral("Letter"));
  EXPECT_EQ(h[3].name, QString(6, u' ') + QStringLiteral("Two"));
  // Marker 2 alone finds only its own headings; an empty marker nothing.
  EXPECT_EQ(findSectionHeadings(QStringLiteral("\u00a71a\n#1b\n"), QStringLiteral("\u00a7"), QStringLiteral("#"), 2).size(), 1);
  EXPECT_TRUE(findSectionHeadings(QStringLiteral("\u00a71a\n"), QString(), QString(), 1).isEmpty());
}

TEST(SectionWordsCount, PagesAndPercentFollowTheTotals) {
  SectionFigures f;
  f.words = 500;
  const SectionCells c = sectionCells(f, 1000, 250);
  EXPECT_EQ(c.pages, QStringLiteral("2"));
  EXPECT_EQ(c.percent, QStringLiteral("50"));
  const SectionCells none = sectionCells(f, 0, 0);
  EXPECT_TRUE(none.pages.isEmpty());
  EXPECT_TRUE(none.percent.isEmpty());
}

TEST(WordReports, TheTextSoFarStopsAtTheCaretAndShortWordsAreLeftOut) {
  const QString text = QStringLiteral("a bb ccc dddd");
  const FileFacts none;
  const QDateTime when(QDate(2026, 3, 4), QTime(9, 5));
  struct Case {
    int start, length, shortWords;
    const char *first;  // the first count's line, or "" for none
    const char *total;
  } cases[] = {
      {0, 0, 0, "", "Word total:  4   \u2013   Characters:  13"},
      {1, 0, 0, "", "Word total:  4"},
      {5, 0, 0, "Words in text so far:  2   -   Characters:  5", "Word total:  4"},
      {2, 0, 0, "Words in text so far:  1   -   Characters:  2", ""},
      {0, 4, 0, "", ""},  // a selection from the very start: the whole text alone
      {2, 6, 0, "Words in selected text:  2   -   Characters:  6", ""},
      {0, 0, 3, "", "Word total:  1   \u2013"},
  };
  for (const Case &c : cases) {
    const QString report =
        plainWordReport(text, c.start, c.length, text.mid(c.start, c.length), c.shortWords, none, when);
    if (*c.first) {
      EXPECT_TRUE(report.contains(QString::fromUtf8(c.first))) << report.toStdString();
    } else {
      EXPECT_FALSE(report.contains(QStringLiteral("Words in"))) << report.toStdString();
    }
    if (*c.total) {
      EXPECT_TRUE(report.contains(QString::fromUtf8(c.total))) << report.toStdString();
    }
    EXPECT_TRUE(report.endsWith(QStringLiteral("Date: Wednesday, 4 March 2026, Time: 09:05\r\n")));
  }
}

TEST(WordReports, AWordIsColourExcludedByItsLastCharacter) {
  const QString text = QStringLiteral("one two three");
  // Offsets 2 ("one"), 6 ("two"), 12 ("three") are the last characters.
  const ColourCount c = countWordsByColour(text, 0, [](int last) { return last == 6 || last == 12; });
  EXPECT_EQ(c.words, 3);
  EXPECT_EQ(c.excludedWords, 2);
  EXPECT_EQ(c.excludedCharacters, 8);
  const QString report = colourWordReport(c, text.size(), FileFacts{}, QDateTime::currentDateTime());
  EXPECT_TRUE(report.contains(QStringLiteral("Adjusted word count:  1   --   Chars:  5")));
}

// --- through the program ---

class ScribeWordCountsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmWordsSoFar::setRunner({});
    if (frmSectionsWords::instance()) delete frmSectionsWords::instance();
    ScribeTest::TearDown();
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
};

TEST_F(ScribeWordCountsTest, CtrlShiftWCountsTheTextSoFarTheWholeTextAndEveryOpenText) {
  const QString first = writeFile(QStringLiteral("first.txt"), "one two three four");
  const QString second = writeFile(QStringLiteral("second.txt"), "five six");
  start(second);
  LoadTextFiles(first);
  ASSERT_EQ(openWindows(), 2);
  TextControl *t = active()->TXTextControl1;
  ASSERT_EQ(t->text(), QStringLiteral("one two three four"));
  t->setSelStart(8);
  QString soFar, shortLeftOut, all;
  int shown = 0;
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) {
    ++shown;
    soFar = w.txtInfo->toPlainText();
    w.cboSmallWords->setCurrentText(QStringLiteral("3"));
    w.cmdRecalc->click();
    shortLeftOut = w.txtInfo->toPlainText();
    w.cmdWordsForAllTexts->click();
    all = w.txtInfo->toPlainText();
  });
  QTest::keyClick(t->editor(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(shown, 1);
  EXPECT_TRUE(soFar.contains(QStringLiteral("Words in text so far:  2   -   Characters:  8"))) << soFar.toStdString();
  EXPECT_TRUE(soFar.contains(QStringLiteral("Word total:  4   \u2013   Characters:  18")));
  EXPECT_TRUE(soFar.contains(QStringLiteral("File: first.txt")));
  EXPECT_TRUE(shortLeftOut.contains(QStringLiteral("Word total:  2   \u2013"))) << shortLeftOut.toStdString();
  EXPECT_EQ(G().settings.number(wordsline::ShortWordLength), 3);
  EXPECT_TRUE(all.contains(QStringLiteral("Files loaded:  2")));
  EXPECT_TRUE(all.contains(QStringLiteral("File:  second.txt")));
  // "three", "four" and "five" are longer than three letters.
  EXPECT_TRUE(all.contains(QStringLiteral("Word total:  3   \u2013-   Chars:  26"))) << all.toStdString();
}

TEST_F(ScribeWordCountsTest, TheColourCountLeavesOutWordsInTheColoursAndKeepsTheSelection) {
  start(writeFile(QStringLiteral("c.rtf"),
                  "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}plain {\\cf1 red} words {\\cf1 reds}\\par}"));
  TextControl *t = active()->TXTextControl1;
  ASSERT_TRUE(t->text().startsWith(QStringLiteral("plain red words reds")));
  G().settings.set(wordsline::ExcludeWithColour, 1);
  G().settings.set(wordsline::ExclusionFore, 255);
  G().settings.set(wordsline::ExclusionBack, 0xFFFFFF);
  t->setSelStart(6);
  t->setSelLength(3);
  QString report;
  bool allEnabled = true;
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) {
    report = w.txtInfo->toPlainText();
    allEnabled = w.cmdWordsForAllTexts->isEnabled();
    w.chkWordsExcludeWithColour->click();
    EXPECT_TRUE(w.cmdWordsForAllTexts->isEnabled());
  });
  QTest::keyClick(t->editor(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(allEnabled);
  EXPECT_TRUE(report.contains(QStringLiteral("Words in text:  4"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Colour excluded words:  2   --   Chars:  7"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Adjusted word count:  2")));
  EXPECT_EQ(t->selStart(), 6);
  EXPECT_EQ(t->selLength(), 3);
  EXPECT_EQ(G().settings.number(wordsline::ExcludeWithColour), 0);
}

TEST_F(ScribeWordCountsTest, ColourTakesTheExclusionColourTheColourWindowHandsBack) {
  start(writeFile(QStringLiteral("k.txt"), "one two three"));
  TextControl *t = active()->TXTextControl1;
  G().settings.set(wordsline::ExclusionFore, 0);
  G().settings.set(wordsline::ExclusionBack, 0xFFFFFF);
  int colourShown = 0;
  qint64 chosenFore = -1;
  bool cancel = false;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &c) {
    ++colourShown;
    if (cancel) return c.cmdCancel->click();
    c.Option1[1]->setChecked(true);  // "Only foreground"
    c.lstColourOptions->setCurrentRow(1);
    c.cmdApply->click();
    chosenFore = Host::current().value(QStringLiteral("TextForeColour")).toLongLong();
  });
  QString sample;
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) {
    w.cmdGetColour->click();
    sample = w.lblExclusionColours->styleSheet();
    // Cancelled, the colours stay as they are.
    cancel = true;
    G().settings.set(wordsline::ExclusionFore, 7);
    w.cmdGetColour->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  frmSetForegroundColour::setRunner({});
  ASSERT_EQ(colourShown, 2);
  // Only the text colour was taken, and the sample shows it.
  ASSERT_GE(chosenFore, 0);
  EXPECT_NE(chosenFore, 0);
  EXPECT_TRUE(sample.contains(QColor(int(chosenFore & 0xFF), int((chosenFore >> 8) & 0xFF), int((chosenFore >> 16) & 0xFF)).name()))
      << sample.toStdString();
  EXPECT_EQ(G().settings.number(wordsline::ExclusionFore), 7);
  EXPECT_EQ(G().settings.number(wordsline::ExclusionBack), 0xFFFFFF);
  EXPECT_EQ(Host::current().DialogResult, 0);
}

TEST_F(ScribeWordCountsTest, ShiftF8ListsTheSectionsSortsCopiesAndJumps) {
  const QString s = QStringLiteral("\u00a7");
  start(writeFile(QStringLiteral("s.txt"),
                  (s + "1First\none two\n" + s + "2Inner\nthree four five six\n" + s + "1Last\nseven eight\n").toUtf8()));
  G().settings.set(sectionwordsline::WordsPerPage, 3);
  TextControl *t = active()->TXTextControl1;
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_SectionsWords")));
  QApplication::processEvents();
  frmSectionsWords *w = frmSectionsWords::instance();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Document sections :   3"));
  QTreeWidget *g = w->ListView1;
  ASSERT_EQ(g->topLevelItemCount(), 3);
  EXPECT_EQ(g->topLevelItem(0)->text(0), QStringLiteral("First"));
  EXPECT_EQ(g->topLevelItem(1)->text(0), QStringLiteral("      Inner"));
  // First holds its own words and Inner's (a heading's words count too).
  EXPECT_EQ(g->topLevelItem(0)->text(2), QStringLiteral("8"));
  EXPECT_EQ(g->topLevelItem(1)->text(2), QStringLiteral("5"));
  EXPECT_EQ(g->topLevelItem(2)->text(2), QStringLiteral("3"));
  EXPECT_EQ(g->topLevelItem(0)->text(3), QStringLiteral("3"));
  EXPECT_EQ(g->topLevelItem(0)->text(4).toInt() + g->topLevelItem(2)->text(4).toInt(), 100);
  EXPECT_EQ(w->lblWordCount->text(), QStringLiteral("11"));
  // Sorting by words orders as numbers; switching it off gives text order.
  w->cmdSort->click();
  w->SortByColumn(2);
  EXPECT_EQ(g->topLevelItem(0)->text(0), QStringLiteral("First"));
  w->SortByColumn(2);
  EXPECT_EQ(g->topLevelItem(0)->text(0), QStringLiteral("Last"));
  EXPECT_EQ(w->lblSortField->text(), QStringLiteral("Words"));
  w->cmdSort->click();
  EXPECT_EQ(g->topLevelItem(0)->text(0), QStringLiteral("First"));
  EXPECT_EQ(w->lblSortField->text(), QStringLiteral("(none)"));
  // On again, it sorts by the column and order it last had.
  w->cmdSort->click();
  EXPECT_EQ(g->topLevelItem(0)->text(0), QStringLiteral("Last"));
  EXPECT_EQ(w->lblSortField->text(), QStringLiteral("Words"));
  w->cmdSort->click();
  EXPECT_EQ(g->topLevelItem(0)->text(0), QStringLiteral("First"));
  w->cmdPutInClip->click();
  const QString clip = QApplication::clipboard()->text();
  EXPECT_TRUE(clip.startsWith(QStringLiteral("\r\nWord counts for 3 sections\r\n\r\nSection name    \tFirst\r\n")));
  EXPECT_TRUE(clip.endsWith(QStringLiteral("Total word count  \t11\r\n\r\n")));
  // Enter jumps: the 8 characters after the marker are selected.
  g->setCurrentItem(g->topLevelItem(1));
  QTest::keyClick(g, Qt::Key_Return);
  const int marker = g->topLevelItem(1)->text(5).toInt();
  EXPECT_EQ(t->selStart(), marker);
  EXPECT_EQ(t->selText(), t->text().mid(marker, 8));
  EXPECT_TRUE(t->selText().startsWith(QStringLiteral("2Inner")));
  // Esc closes the window and keeps its place.
  QTest::keyClick(g, Qt::Key_Escape);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmSectionsWords::instance(), nullptr);
  EXPECT_GT(G().settings.number(sectionwordsline::Width), 0);
}

// A character beyond the Basic Multilingual Plane is one character and one
// position of the text: the counts so far end at the caret, the colour
// count reads the colour of each word's own last character, and the
// sections' places are the text's, so a jump lands after the marker.
TEST_F(ScribeWordCountsTest, CharactersBeyondTheBasicPlaneCountOnceInEveryCount) {
  start(writeFile(QStringLiteral("e.txt"), QStringLiteral("\U0001F600\U0001F600 one two").toUtf8()));
  TextControl *t = active()->TXTextControl1;
  ASSERT_EQ(t->textLength(), 10);
  t->setSelStart(5);  // after "on"
  QString soFar, all;
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) {
    soFar = w.txtInfo->toPlainText();
    w.cmdWordsForAllTexts->click();
    all = w.txtInfo->toPlainText();
  });
  QTest::keyClick(t->editor(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(soFar.contains(QStringLiteral("Words in text so far:  2   -   Characters:  5"))) << soFar.toStdString();
  EXPECT_TRUE(soFar.contains(QStringLiteral("Word total:  3   \u2013   Characters:  10"))) << soFar.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("Word total:  3   \u2013-   Chars:  10"))) << all.toStdString();

  // "two" in red, the rest black.
  t->setSelStart(7);
  t->setSelLength(3);
  t->setForeColor(255);
  t->setSelStart(0);
  G().settings.set(wordsline::ExcludeWithColour, 1);
  G().settings.set(wordsline::ExclusionFore, 255);
  G().settings.set(wordsline::ExclusionBack, 0xFFFFFF);
  QString colour;
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) { colour = w.txtInfo->toPlainText(); });
  QTest::keyClick(t->editor(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(colour.contains(QStringLiteral("Words in text:  3   --   Chars:  10"))) << colour.toStdString();
  EXPECT_TRUE(colour.contains(QStringLiteral("Colour excluded words:  1   --   Chars:  3"))) << colour.toStdString();
  G().settings.set(wordsline::ExcludeWithColour, 0);

  const QString s = QStringLiteral("\u00a7");
  LoadTextFiles(writeFile(QStringLiteral("s.txt"), (QStringLiteral("\U0001F600\U0001F600 x\n") + s + "1A one\n" + s + "1B \U0001F600").toUtf8()));
  t = active()->TXTextControl1;
  ASSERT_EQ(t->textLength(), 20);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_SectionsWords")));
  QApplication::processEvents();
  frmSectionsWords *w = frmSectionsWords::instance();
  ASSERT_TRUE(w);
  QTreeWidget *g = w->ListView1;
  ASSERT_EQ(g->topLevelItemCount(), 2);
  EXPECT_EQ(g->topLevelItem(0)->text(5), QStringLiteral("7"));
  EXPECT_EQ(g->topLevelItem(1)->text(5), QStringLiteral("16"));
  EXPECT_EQ(g->topLevelItem(1)->text(1), QStringLiteral("5"));
  EXPECT_EQ(w->lblCharTotal->text(), QStringLiteral("20"));
  g->setCurrentItem(g->topLevelItem(1));
  QTest::keyClick(g, Qt::Key_Return);
  EXPECT_EQ(t->selText(), QStringLiteral("1B \U0001F600"));
}

// A picture stands in the text as one object character: no word of its
// own and no letter of the words beside it, in every count.
TEST_F(ScribeWordCountsTest, APictureIsNoWordInAnyCount) {
  const QByteArray picture = "{\\pict\\pngblip 89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001049444154789c63f8cfc000440c100a001fee03fd8b5f14d40000000049454e44ae426082}";
  start(writeFile(QStringLiteral("p.rtf"), "{\\rtf1\\ansi \\u167?1Head " + picture + "\\par one " + picture + " two" + picture +
                                               "\\par}"));
  TextControl *t = active()->TXTextControl1;
  ASSERT_EQ(t->text().count(QChar::ObjectReplacementCharacter), 3);
  G().settings.set(86, 0);
  QString statistics, soFar;
  QStringList listed;
  frmStatistics::setRunner([&](frmStatistics &w) {
    w.chkCalcUniqueWords->setChecked(true);
    w.cmdCalcWhoelText->click();
    statistics = w.txtResults->toPlainText();
    for (int i = 0; i < w.lstUniqueWords->count(); ++i) listed << w.lstUniqueWords->item(i)->text();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_WordStatistics")));
  frmStatistics::setRunner({});
  EXPECT_TRUE(statistics.contains(QStringLiteral(" Total no. of words       3\n"))) << statistics.toStdString();
  EXPECT_EQ(listed, (QStringList{"one", "two", QStringLiteral("\u00a71head")}));
  QStringList built;
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    for (int i = 0; i < w.WordListView->topLevelItemCount(); ++i) built << w.WordListView->topLevelItem(i)->text(0);
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  frmTotalWordList::setRunner({});
  EXPECT_EQ(built, (QStringList{"one", "two", QStringLiteral("\u00a71Head")}));
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) { soFar = w.txtInfo->toPlainText(); });
  QTest::keyClick(t->editor(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(soFar.contains(QStringLiteral("Word total:  3   \u2013"))) << soFar.toStdString();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_SectionsWords")));
  QApplication::processEvents();
  frmSectionsWords *w = frmSectionsWords::instance();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
  EXPECT_EQ(w->ListView1->topLevelItem(0)->text(2), QStringLiteral("3"));
  EXPECT_EQ(w->lblWordCount->text(), QStringLiteral("3"));
}

// A footnote's number stands glued to the word before it ("Main" and its
// superscript 1, then the note's own 1) but is no letter of it.
TEST_F(ScribeWordCountsTest, AFootnoteNumberIsNoLetterOfTheWordBeforeIt) {
  start(writeFile(QStringLiteral("f.rtf"),
                  "{\\rtf1\\ansi Main{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} First note.} text end.}"));
  TextControl *t = active()->TXTextControl1;
  ASSERT_EQ(t->text(), QStringLiteral("Main11 First note. text end."));
  G().settings.set(86, 0);
  QStringList listed, built;
  QString statistics, soFar;
  frmStatistics::setRunner([&](frmStatistics &w) {
    w.chkCalcUniqueWords->setChecked(true);
    w.cmdCalcWhoelText->click();
    statistics = w.txtResults->toPlainText();
    for (int i = 0; i < w.lstUniqueWords->count(); ++i) listed << w.lstUniqueWords->item(i)->text();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_WordStatistics")));
  frmStatistics::setRunner({});
  EXPECT_EQ(listed, (QStringList{"end.", "first", "main", "note.", "text"}));
  EXPECT_TRUE(statistics.contains(QStringLiteral(" Maximum word length      5\n"))) << statistics.toStdString();
  EXPECT_TRUE(statistics.contains(QStringLiteral(" Total no. of characters  28\n"))) << statistics.toStdString();
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    for (int i = 0; i < w.WordListView->topLevelItemCount(); ++i) built << w.WordListView->topLevelItem(i)->text(0);
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  frmTotalWordList::setRunner({});
  EXPECT_EQ(built, (QStringList{"end.", "First", "Main", "note.", "text"}));
  // Words of four characters or fewer left out: "Main" is one of them.
  G().settings.set(wordsline::ShortWordLength, 4);
  t->setSelStart(0);
  t->setSelLength(6);  // "Main11"
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) { soFar = w.txtInfo->toPlainText(); });
  QTest::keyClick(t->editor(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(soFar.contains(QStringLiteral("Word total:  2   \u2013   Characters:  28"))) << soFar.toStdString();
  EXPECT_FALSE(soFar.contains(QStringLiteral("Words in selected text:  1"))) << soFar.toStdString();
}

// The rows are places in the text that was read: once it is closed, a
// jump moves no caret in the text that is left.
TEST_F(ScribeWordCountsTest, AJumpAfterTheReadTextClosedMovesNoOtherText) {
  const QString s = QStringLiteral("\u00a7");
  start(writeFile(QStringLiteral("other.txt"), "plain words only here and nothing else"));
  TextControl *other = active()->TXTextControl1;
  other->setSelStart(3);
  LoadTextFiles(writeFile(QStringLiteral("s.txt"), (QStringLiteral("lead\n") + s + "1First\none two\n").toUtf8()));
  ASSERT_EQ(openWindows(), 2);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_SectionsWords")));
  QApplication::processEvents();
  frmSectionsWords *w = frmSectionsWords::instance();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
  active()->subWindow()->close();
  QApplication::processEvents();
  ASSERT_EQ(openWindows(), 1);
  ASSERT_EQ(active()->TXTextControl1, other);
  w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
  QTest::keyClick(w->ListView1, Qt::Key_Return);
  EXPECT_EQ(other->selStart(), 3);
  EXPECT_EQ(other->selLength(), 0);
}

TEST_F(ScribeWordCountsTest, ATextWithoutHeadingsIsSaid) {
  start(writeFile(QStringLiteral("plain.txt"), "no headings here"));
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_SectionsWords")));
  QApplication::processEvents();
  frmSectionsWords *w = frmSectionsWords::instance();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Document sections :   0"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.first().text.startsWith(QStringLiteral("No Table of Contents markers in text.")));
}

}  // namespace
}  // namespace vh::scribe
