// Locating strings with wildcards from the text (Ctrl+L): the first find
// after the caret, or every find of every text collected with its context;
// Alt+N goes to the next instance without the window.

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QMenuBar>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>

#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/text_windows/statistics_window.h"
#include "text_tool/document/find_window.h"
#include "text_tool/document/locate_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchLocateTest : public WorkbenchTest {
 protected:
  // Alt+Shift+N leaves the program's search direction backwards.
  void TearDown() override {
    findWindowState() = FindWindowState();
    WorkbenchTest::TearDown();
  }
  frmLocate *window() const { return frame->findChild<frmLocate *>(); }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  // The window over a text of 2,000 instances of "word" (opened after the
  // texts given), set to collect them and to look at the user's input
  // after every few finds, so a key sent at once lands in the run.
  // The window over one text, caret at its start, set to collect.
  frmLocate *collectingOver(const QByteArray &text) {
    start();
    openEach({writeFile("a.txt", text)});
    box()->setSelStart(0);
    if (!trigger("MenuEdit_Locate") || !window()) return nullptr;
    window()->Check3->setChecked(true);
    return window();
  }
  // Ctrl+L's window over one short text.
  frmLocate *shownOverOneText() {
    start();
    openEach({writeFile("a.txt", "text")});
    return trigger("MenuEdit_Locate") ? window() : nullptr;
  }
  // The window after a collecting run of `pattern` over one text.
  frmLocate *collectedOver(const QByteArray &text, const QString &pattern) {
    frmLocate *w = collectingOver(text);
    if (!w) return nullptr;
    w->LocString->setText(pattern);
    QTest::keyClick(w->LocString, Qt::Key_Return);
    return w;
  }
  frmLocate *collectingOverManyWords(const QStringList &before = {}) {
    QString text;
    for (int i = 0; i < 2000; ++i) text += QStringLiteral("word ");
    start();
    openEach(before + QStringList{writeFile("a.txt", text.toLatin1())});
    box()->setSelStart(0);
    if (!trigger("MenuEdit_Locate") || !window()) return nullptr;
    frmLocate *w = window();
    w->Check3->setChecked(true);
    w->yieldEveryMs = 0;
    w->LocString->setText(QStringLiteral("word"));
    return w;
  }
};

TEST_F(WorkbenchLocateTest, CtrlLLocatesTheFirstFindOrCollectsThemAll) {
  start();
  openEach({writeFile("b.txt", "singing and ringing\r\nsing"), writeFile("a.txt", "walking talking\r\nthing")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  w->LocString->setText(QStringLiteral("*ing"));
  w->Check3->setChecked(false);
  QTest::keyClick(w->LocString, Qt::Key_Return);
  EXPECT_EQ(box()->selText(), QStringLiteral("walking"));
  // Collect in every text: each find with its context and file.
  w->Check2->setChecked(true);
  w->Check3->setChecked(true);
  w->txtFlankingChars->setText(QStringLiteral("4"));
  w->cmdLocate->click();
  ASSERT_EQ(w->lstFinds->count(), 6);
  EXPECT_EQ(w->lblFinds->text(), QStringLiteral("6"));
  EXPECT_TRUE(w->lstFinds->rowText(0).contains(QStringLiteral("\u00ABwalking\u00BB")));
  EXPECT_TRUE(w->lstFinds->rowText(0).endsWith(QStringLiteral("(a.txt : 0)")));
  EXPECT_TRUE(w->lstFinds->rowText(3).contains(QStringLiteral("b.txt")));
  // Going to a find shows its text with the find selected.
  w->lstFinds->setCurrentRow(4);
  w->GotoText();
  EXPECT_TRUE(active()->Caption().endsWith(QStringLiteral("b.txt")));
  EXPECT_EQ(box()->selText(), QStringLiteral("ringing"));
  // Plain strings as whole words, and the wrong patterns said.
  w->Check2->setChecked(false);
  w->Check4->setChecked(true);
  w->LocString->setText(QStringLiteral("sing"));
  box()->setSelStart(0);
  w->cmdLocate->click();
  ASSERT_EQ(w->lstFinds->count(), 1);
  EXPECT_TRUE(w->lstFinds->rowText(0).endsWith(QStringLiteral(": 21)")));
  for (const char *bad : {"**", "a*b*"}) {
    prompts().clear();
    w->LocString->setText(QLatin1String(bad));
    w->cmdLocate->click();
    ASSERT_EQ(prompts().messages.size(), 1) << bad;
  }
  w->close();
}

// The case-for-case find gives the places QString::indexOf gives: needles
// of one to twenty characters at the text's start and end, across every
// place of an eight-character step, overlapping themselves, with halves of
// surrogate pairs, and from starts before, inside and past the text.
TEST(FindCaseForCase, FindsWhatIndexOfFinds) {
  const QString cases[][2] = {
      {"", "a"},           {"a", "a"},          {"a", "b"},          {"ab", "ab"},
      {"aaaaaaaaaaaaaaaaaaaa", "aa"},           {"abcabcabcabcabcabcabc", "cab"},
      {"xxxxxxxxxxxxxxxKorpus", "Korpus"},      {"Korpusxxxxxxxxxxxxxxx", "Korpus"},
      {"xxxxxxxKorpusxxxxxxxKorpus", "Korpus"}, {"KorpuKorpus korpus KORPUS", "Korpus"},
      {QString::fromUtf16(u"a\U0001F600b\U0001F600c"), QString::fromUtf16(u"\U0001F600")},
      {QString::fromUtf16(u"a\U0001F600b\U0001F601c"), QString::fromUtf16(u"\xD83D")},
      {"the same the same the same", "the same the same the same"},
      {"short", "longer than the text"}};
  for (const auto &[text, needle] : cases)
    for (qsizetype from = -2; from <= text.size() + 1; ++from)
      EXPECT_EQ(findCaseForCase(text, from, needle), text.indexOf(needle, std::max<qsizetype>(from, 0)))
          << text.toStdString() << " / " << needle.toStdString() << " from " << from;
  EXPECT_EQ(findCaseForCase(QStringLiteral("abc"), 1, QString()), 1);
  EXPECT_EQ(findCaseForCase(QStringLiteral("abc"), 3, QString()), 3);
  EXPECT_EQ(findCaseForCase(QStringLiteral("abc"), 4, QString()), -1);
  // Every find of a word in a long text of few letters, one after another.
  QString text;
  std::uint32_t seed = 7;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 1103515245u + 12345u;
    text += QChar(u"abKs "[(seed >> 16) % 5]);
  }
  for (const QString &needle : {QStringLiteral("Ks"), QStringLiteral("a"), QStringLiteral("bKsa"), QStringLiteral("K a")})
    for (qsizetype at = 0, ours = 0;; at = ours + 1) {
      ours = findCaseForCase(text, at, needle);
      ASSERT_EQ(ours, text.indexOf(needle, at)) << needle.toStdString() << " from " << at;
      if (ours < 0) break;
    }
}

// A case-sensitive collecting run from Ctrl+L lists each find of the word
// in every text, case for case, at the place indexOf gives it: at a text's
// start and end and in a long line, not the word in other cases.
TEST_F(WorkbenchLocateTest, ACaseSensitiveRunCollectsEachFindCaseForCase) {
  const QByteArray first = "Korpus korpus xKorpusx\r\n" + QByteArray(37, 'y') + "Korpus" + QByteArray(41, 'z') + "KORPUS Korpus";
  const QByteArray second = "Korpu Korpus";
  start();
  openEach({writeFile("a.txt", first), writeFile("b.txt", second)});
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  w->Check1->setChecked(true);
  w->Check2->setChecked(true);
  w->Check3->setChecked(true);
  w->Check4->setChecked(false);
  w->LocString->setText(QStringLiteral("Korpus"));
  box()->setSelStart(0);
  QTest::keyClick(w->LocString, Qt::Key_F12);
  QStringList ends;
  for (int row = 0; row < w->lstFinds->count(); ++row) ends << w->lstFinds->rowText(row).section(QLatin1Char('('), -1);
  // The run starts in the active text and goes round the others.
  const bool startsInFirst = active()->Caption().endsWith(QStringLiteral("a.txt"));
  const std::pair<QString, QString> a{QString::fromLatin1(first), QStringLiteral("a.txt")},
      b{QString::fromLatin1(second), QStringLiteral("b.txt")};
  QStringList expected;
  for (const auto &[text, name] : startsInFirst ? std::array{a, b} : std::array{b, a})
    for (qsizetype at = text.indexOf(QStringLiteral("Korpus")); at >= 0; at = text.indexOf(QStringLiteral("Korpus"), at + 1))
      expected << QStringLiteral("%1 : %2)").arg(name).arg(at);
  EXPECT_EQ(ends, expected);
  EXPECT_EQ(w->lstFinds->count(), 5);
  w->close();
}

TEST_F(WorkbenchLocateTest, ItsTextStatisticsCountTheActiveText) {
  start();
  openEach({writeFile("s.txt", "one two three")});
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  int shown = 0;
  frmStatistics::setRunner([&](frmStatistics &s) {
    ++shown;
    s.cmdCalcWhoelText->click();
    EXPECT_TRUE(s.txtResults->toPlainText().contains(QStringLiteral(" Total no. of words       3")))
        << s.txtResults->toPlainText().toStdString();
  });
  prompts().clear();
  for (QAction *a : w->findChildren<QAction *>())
    if (a->text() == QStringLiteral("Te&xt statistics")) a->trigger();
  frmStatistics::setRunner(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(messageTexts().isEmpty());
  w->close();
}

TEST_F(WorkbenchLocateTest, AltNFindsTheNextInstanceOfTheLocateString) {
  frame->GLOBAL.settings.set(line::LocateString, QStringLiteral("ab"));
  start();
  openEach({writeFile("a.txt", "ab cd ab")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(0);
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(box()->selStart(), 6);
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->selStart(), 0);
}

// Alt+Shift+N searches backwards and Alt+N forwards, and the find window
// searches in the direction they left.
TEST_F(WorkbenchLocateTest, AltNAndAltShiftNSetTheDirectionOfTheFindWindow) {
  frame->GLOBAL.settings.set(line::LocateString, QStringLiteral("ab"));
  start();
  openEach({writeFile("a.txt", "ab cd ab")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(8);
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->selStart(), 6);
  QTest::keyClick(box()->editor(), Qt::Key_F, Qt::ControlModifier);
  frmFindForm *find = frmFindForm::findWindow();
  ASSERT_NE(find, nullptr);
  EXPECT_TRUE(find->Image2->isVisibleTo(find));
  EXPECT_FALSE(find->Image1->isVisibleTo(find));
  box()->setSelStart(0);
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(box()->selStart(), 6);
  EXPECT_TRUE(find->Image1->isVisibleTo(find));
  EXPECT_FALSE(findWindowState().backwards);
  find->close();
}

// Alt+N goes on from the character after the selection: instances inside
// a selected stretch are passed over.
TEST_F(WorkbenchLocateTest, AltNGoesOnBehindTheWholeSelection) {
  frame->GLOBAL.settings.set(line::LocateString, QStringLiteral("ab"));
  start();
  openEach({writeFile("a.txt", "ab ab xy ab")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(0);
  box()->setSelLength(5);
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(box()->selStart(), 9);
  EXPECT_EQ(box()->selLength(), 2);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(WorkbenchLocateTest, EscapeStopsACollectingRunAndTheStringsGoToTheHistory) {
  frmLocate *w = collectingOverManyWords();
  ASSERT_NE(w, nullptr);
  w->Check2->setChecked(false);
  QString captionWhileRunning;
  QTimer::singleShot(0, w, [w, &captionWhileRunning] {
    captionWhileRunning = w->cmdLocate->text();
    QTest::keyClick(w->LocString, Qt::Key_Escape);
  });
  QTest::keyClick(w->LocString, Qt::Key_F12);
  EXPECT_EQ(captionWhileRunning, QStringLiteral("Esc = Stop"));
  EXPECT_FALSE(w->running());
  EXPECT_EQ(w->cmdLocate->text(), QStringLiteral("Locate"));
  EXPECT_LT(w->lstFinds->count(), 2000);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Each string searched is kept once; a history entry comes back into the
  // box by Enter.
  w->yieldEveryMs = 50;
  w->LocString->setText(QStringLiteral("zzz"));
  QTest::keyClick(w->LocString, Qt::Key_Return);
  w->LocString->setText(QStringLiteral("word"));
  QTest::keyClick(w->LocString, Qt::Key_Return);
  ASSERT_EQ(w->UserHistory->count(), 2);
  EXPECT_EQ(w->UserHistory->item(1)->text(), QStringLiteral("zzz"));
  w->UserHistory->setCurrentRow(1);
  QTest::keyClick(w->UserHistory, Qt::Key_Return);
  EXPECT_EQ(w->LocString->text(), QStringLiteral("zzz"));
  prompts().queueAnswer(mb::Yes);
  w->ClearHistory();
  EXPECT_EQ(w->UserHistory->count(), 0);
  // Escape without a run closes the window.
  QTest::keyClick(w->LocString, Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
}

// Escape stops the scan of the text being searched; through all texts the
// run goes on with the next one, whose finds are all collected.
TEST_F(WorkbenchLocateTest, EscapeInARunThroughAllTextsLeavesOnlyTheTextBeingSearched) {
  frmLocate *w = collectingOverManyWords({writeFile("b.txt", "one word, two word, three word")});
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(active()->Caption().endsWith(QStringLiteral("a.txt")));
  w->Check2->setChecked(true);
  QTimer::singleShot(0, w, [w] { QTest::keyClick(w->cmdLocate, Qt::Key_Escape); });
  prompts().clear();
  QTest::keyClick(w->LocString, Qt::Key_F12);
  EXPECT_FALSE(w->running());
  int inB = 0;
  for (int row = 0; row < w->lstFinds->count(); ++row)
    if (w->lstFinds->rowText(row).contains(QStringLiteral("(b.txt : "))) ++inB;
  EXPECT_EQ(inB, 3);
  EXPECT_LT(w->lstFinds->count(), 2003);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w->isVisible()) << "Escape on the button only stops the run";
  w->close();
}

// Closing during a run through all texts ends the whole run: the texts
// after the one being searched are not searched behind a closing window.
TEST_F(WorkbenchLocateTest, ClosingDuringARunThroughAllTextsSearchesNoFurtherText) {
  QPointer<frmLocate> w = collectingOverManyWords({writeFile("b.txt", "one word, two word, three word")});
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(active()->Caption().endsWith(QStringLiteral("a.txt")));
  w->Check2->setChecked(true);
  QTimer::singleShot(0, w, [w] { w->close(); });
  w->cmdLocate->click();
  QApplication::processEvents();
  EXPECT_TRUE(!w || !w->isVisible());
  int inB = 0;
  for (const auto &f : frame->GLOBAL.LocateFinds)
    if (f.slot != active()->Tag) ++inB;
  EXPECT_EQ(inB, 0);
}

// "E&xit" (Ctrl+Q) or the close box during a collecting run: the run stops
// and the window closes behind it, the finds so far kept.
TEST_F(WorkbenchLocateTest, ClosingTheWindowDuringARunStopsItFirst) {
  QPointer<frmLocate> w = collectingOverManyWords();
  ASSERT_NE(w, nullptr);
  bool runningWhenClosed = false;
  QTimer::singleShot(0, w, [w, &runningWhenClosed] {
    runningWhenClosed = w->running();
    for (QAction *a : w->findChildren<QAction *>())
      if (a->text() == QStringLiteral("E&xit")) a->trigger();
  });
  w->cmdLocate->click();
  QApplication::processEvents();
  EXPECT_TRUE(runningWhenClosed);
  EXPECT_TRUE(!w || !w->isVisible());
  EXPECT_GT(frame->GLOBAL.LocateFinds.size(), 0);
  EXPECT_LT(frame->GLOBAL.LocateFinds.size(), 2000);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::LocateString), QStringLiteral("word"));
}

// The finds list has its one column "Context" at 11/12 of its width, grid
// lines and whole rows selected.
TEST_F(WorkbenchLocateTest, TheFindsListShowsItsContextColumnWithGridLines) {
  start();
  openEach({writeFile("a.txt", "one two one")});
  box()->setSelStart(0);
  QTest::keyClick(box()->editor(), Qt::Key_L, Qt::ControlModifier);
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  LocateFindsList *list = w->lstFinds;
  EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Context"));
  EXPECT_TRUE(list->horizontalHeader()->isVisible());
  EXPECT_TRUE(list->showGrid());
  EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
  w->resize(w->width() + 120, w->height());
  QApplication::processEvents();
  EXPECT_EQ(list->columnWidth(0), list->width() * 11 / 12);
  w->Check3->setChecked(true);
  w->LocString->setText(QStringLiteral("one"));
  QTest::keyClick(w->LocString, Qt::Key_F12);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->selectedRows(), QList<int>{0});
  w->close();
}

TEST_F(WorkbenchLocateTest, TheKeptFontDressesTheBoxesAndLists) {
  start();
  // Start-up sets Arial 10; the font window changes it while the program runs.
  frame->GLOBAL.settings.set(line::LocateFontSize, 17);
  openEach({writeFile("a.txt", "text")});
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->LocString->font().pointSize(), 17);
  EXPECT_EQ(w->lstFinds->font().pointSize(), 17);
  EXPECT_EQ(w->UserHistory->font().pointSize(), 17);
}

TEST_F(WorkbenchLocateTest, TheFilesListTheRowsTheTopOfTextAndTheNoFindWarning) {
  start();
  openEach({writeFile("b.txt", "sing a song\r\nsing"), writeFile("a.txt", "one sing")});
  ASSERT_NE(active(), nullptr);
  type(QStringLiteral("x"));
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  // F5: the texts loaded, an altered one marked.
  QTest::keyClick(w->LocString, Qt::Key_F5);
  ASSERT_TRUE(w->frameFiles->isVisible());
  QStringList files;
  for (int i = 0; i < w->lstFilesLoaded->count(); ++i) files << w->lstFilesLoaded->item(i)->text();
  EXPECT_EQ(files, (QStringList{"b.txt", "a.txt    * * *"}));
  w->cmdCloseFileWindow->click();
  EXPECT_FALSE(w->frameFiles->isVisible());

  // Every find of both texts; Delete takes the selected rows and their
  // finds out, and the rows left still reach their own finds.
  w->Check2->setChecked(true);
  w->Check3->setChecked(true);
  box()->setSelStart(0);
  w->LocString->setText(QStringLiteral("sing"));
  w->cmdLocate->click();
  ASSERT_EQ(w->lstFinds->count(), 3);
  w->lstFinds->setCurrentRow(1);
  QTest::keyClick(w->lstFinds, Qt::Key_Delete);
  ASSERT_EQ(w->lstFinds->count(), 2);
  w->lstFinds->setCurrentRow(1);
  w->GotoText();
  EXPECT_TRUE(active()->Caption().endsWith(QStringLiteral("b.txt")));
  EXPECT_EQ(box()->selStart(), 13);
  // "&Select &all" (Ctrl+A) selects every row; "&Top of text" (Ctrl+T)
  // puts the caret at the text's top.
  const auto item = [w](const QString &caption, const QString &keys) {
    for (QAction *a : w->findChildren<QAction *>())
      if (a->text() == caption) {
        EXPECT_EQ(a->shortcut(), QKeySequence(keys)) << caption.toStdString();
        return a;
      }
    ADD_FAILURE() << caption.toStdString();
    return new QAction(w);
  };
  item(QStringLiteral("&Select &all"), QStringLiteral("Ctrl+A"))->trigger();
  EXPECT_EQ(w->lstFinds->selectedRows().size(), 2);
  item(QStringLiteral("&Top of text"), QStringLiteral("Ctrl+T"))->trigger();
  EXPECT_EQ(box()->selStart(), 0);
  EXPECT_EQ(box()->selLength(), 0);

  // Nothing found: the string, the case and the texts searched.
  prompts().clear();
  w->Check1->setChecked(true);
  w->LocString->setText(QStringLiteral("SING"));
  w->cmdLocate->click();
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("No (further) match for this input string :\r\n\r\n\"SING\"\r\n\r\n"
                                                       "Case sensitive search?   Yes\r\n\r\nTexts searched :   2")});
}

TEST_F(WorkbenchLocateTest, TheWindowStandsBesideTheMainWindowAndKeepsItsPlace) {
  frmLocate *w = shownOverOneText();
  ASSERT_NE(w, nullptr);
  const std::optional<TwipsRect> area = workAreaOf(w, frame.get());
  ASSERT_TRUE(area.has_value());
  // "Resize to &right": the main window left, the locate window at the
  // area's right edge, both as high as the area.
  QAction *right = nullptr;
  for (QAction *a : w->findChildren<QAction *>())
    if (a->text() == QStringLiteral("Resize to &right")) right = a;
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
  right->trigger();
  const TwipsRect own = placementOf(w), main = placementOf(frame.get());
  EXPECT_NEAR(own.left + own.width, area->left + area->width, 30);
  EXPECT_NEAR(main.left, area->left, 30);
  EXPECT_NEAR(main.width, area->width - 6480, 30);
  EXPECT_NEAR(own.height, area->height, 30);
  // Its place lasts to the next showing.
  w->close();
  QApplication::processEvents();
  EXPECT_NEAR(frame->GLOBAL.settings.number(line::LocateLeft), own.left, 30);
  EXPECT_NEAR(frame->GLOBAL.settings.number(line::LocateWidth), own.width, 30);
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  w = window();
  ASSERT_NE(w, nullptr);
  EXPECT_NEAR(placementOf(w).width, own.width, 30);
}

// The menu's keys reach their commands from the string box, which holds
// the focus, even where a box has a key of its own.
TEST_F(WorkbenchLocateTest, TheMenuKeysWorkFromTheStringBox) {
  frmLocate *w = collectedOver("ab ab ab", QStringLiteral("ab"));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->lstFinds->count(), 3);
  w->lstFinds->setCurrentRow(1);
  w->LocString->setFocus();
  w->LocString->setCursorPosition(0);
  QTest::keyClick(w->LocString, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(w->lstFinds->selectedRows(), (QList<int>{0, 1, 2})) << "\"&Select &all\"";
  EXPECT_TRUE(w->LocString->selectedText().isEmpty());
  const std::optional<TwipsRect> area = workAreaOf(w, frame.get());
  ASSERT_TRUE(area.has_value());
  for (QLineEdit *box : {w->LocString, w->txtWordDelimiters}) {
    w->resize(300, twipsToPixels(6000));
    QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
    const TwipsRect own = placementOf(w);
    EXPECT_NEAR(own.width, 6480, 30) << "\"Max height l&eft\" from " << box->objectName().toStdString();
    EXPECT_NEAR(own.height, area->height, 30) << box->objectName().toStdString();
  }
  w->close();
}

// Escape from a check box closes the window as its close box does: the
// string and the window's place are kept for the next showing.
TEST_F(WorkbenchLocateTest, EscapeFromACheckBoxKeepsTheStringAndThePlace) {
  frmLocate *w = shownOverOneText();
  ASSERT_NE(w, nullptr);
  w->ArrangeBesideMain(1);
  const TwipsRect own = placementOf(w);
  w->LocString->setText(QStringLiteral("typed"));
  w->Check1->setFocus();
  QTest::keyClick(w->Check1, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::LocateString), "typed");
  EXPECT_NEAR(frame->GLOBAL.settings.number(line::LocateLeft), own.left, 30);
  EXPECT_NEAR(frame->GLOBAL.settings.number(line::LocateHeight), own.height, 30);
}

// "Clear &history" (Shift+F4) asks first, No the default; Yes empties the
// history the find window shares.
TEST_F(WorkbenchLocateTest, ClearHistoryAsksWithNoTheDefault) {
  frame->GLOBAL.SearchHistory = QStringList{QStringLiteral("one"), QStringLiteral("two")};
  frmLocate *w = shownOverOneText();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->UserHistory->count(), 2);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w->LocString, Qt::Key_F4, Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Clear history list now?");
  EXPECT_EQ(prompts().messages[0].defaultCode(), mb::No);
  EXPECT_EQ(w->UserHistory->count(), 2);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->LocString, Qt::Key_F4, Qt::ShiftModifier);
  EXPECT_EQ(w->UserHistory->count(), 0);
  EXPECT_TRUE(frame->GLOBAL.SearchHistory.isEmpty());
  w->close();
}

// However it is dragged, the window keeps the height of its list of finds.
TEST_F(WorkbenchLocateTest, TheWindowIsNeverLowerThanItsList) {
  start();
  openEach({writeFile("a.txt", "text")});
  QTest::keyClick(box()->editor(), Qt::Key_L, Qt::ControlModifier);
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  w->resize(50, 50);
  QApplication::processEvents();
  EXPECT_GE(w->height(), twipsToPixels(6000));
}

TEST_F(WorkbenchLocateTest, F2ChoosesTheFontOfTheBoxesAndLists) {
  frmLocate *w = shownOverOneText();
  ASSERT_NE(w, nullptr);
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstSize->setCurrentItem(q.lstSize->findItems(QStringLiteral("16"), Qt::MatchExactly).value(0));
    q.cmdApply->click();
  });
  QTest::keyClick(w->LocString, Qt::Key_F2);
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(frame->GLOBAL.settings.number(line::LocateFontSize), 16);
  EXPECT_EQ(w->lstFinds->font().pointSize(), 16);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(WorkbenchLocateTest, F3F6AndF8InTheStringBoxSwitchTheirOptions) {
  frmLocate *w = shownOverOneText();
  ASSERT_NE(w, nullptr);
  const bool caseSensitive = w->Check1->isChecked(), allTexts = w->Check2->isChecked(), collect = w->Check3->isChecked();
  QTest::keyClick(w->LocString, Qt::Key_F3);
  QTest::keyClick(w->LocString, Qt::Key_F6);
  QTest::keyClick(w->LocString, Qt::Key_F8);
  EXPECT_NE(w->Check1->isChecked(), caseSensitive);
  EXPECT_NE(w->Check2->isChecked(), allTexts);
  EXPECT_NE(w->Check3->isChecked(), collect);
  // Each stands in its setting at once.
  EXPECT_EQ(frame->GLOBAL.settings.number(line::SearchCompare), w->Check1->isChecked() ? 0 : 1);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::SearchAllTexts), w->Check2->isChecked() ? 1 : 0);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::LocateCollect), w->Check3->isChecked() ? 1 : 0);
}

TEST_F(WorkbenchLocateTest, ALeadingAsteriskLeavesWholeWordsOnForTheRunsAfterIt) {
  start();
  openEach({writeFile("a.txt", "sing singer")});
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  w->Check4->setChecked(false);
  w->Check3->setChecked(true);
  w->LocString->setText(QStringLiteral("*ng"));
  w->cmdLocate->click();
  EXPECT_TRUE(w->Check4->isChecked());
  EXPECT_EQ(frame->GLOBAL.settings.number(line::LocateWholeWord), 1);
  // "sing" as a whole word: not inside "singer".
  w->LocString->setText(QStringLiteral("sing"));
  w->cmdLocate->click();
  EXPECT_EQ(w->lstFinds->count(), 1);
}

// A whole word with a wildcard inside stands between delimiters too, and
// a leading "?" never stands for a blank.
TEST_F(WorkbenchLocateTest, WildcardFindsKeepToWholeWords) {
  frmLocate *w = collectingOver("abcde bcd b d a b xb");
  ASSERT_NE(w, nullptr);
  struct Case {
    const char *pattern;
    bool wholeWord;
    QList<int> offsets;
  };
  for (const Case &c : {Case{"b?d", true, {6}}, Case{"b?d", false, {1, 6, 10}}, Case{"?b", false, {0, 18}}}) {
    w->Check4->setChecked(c.wholeWord);
    w->LocString->setText(QLatin1String(c.pattern));
    QTest::keyClick(w->LocString, Qt::Key_F12);
    QList<int> offsets;
    for (const Workbench::LocateFind &f : frame->GLOBAL.LocateFinds) offsets << f.offset;
    EXPECT_EQ(offsets, c.offsets) << c.pattern << " whole word " << c.wholeWord;
  }
}

// "?" and "*" take a character beyond the Basic Multilingual Plane whole:
// the finds are the words with the emoji in them, selected where they stand.
TEST_F(WorkbenchLocateTest, WildcardsTakeAnEmojiWhole) {
  frmLocate *w = collectingOver("\xF0\x9F\x98\x80 c\xF0\x9F\x98\x80t cot b\xF0\x9F\x8E\x89k");
  ASSERT_NE(w, nullptr);
  struct Case {
    const char *pattern;
    QList<int> offsets;
    QStringList found;
  };
  for (const Case &c : {Case{"c?t", {2, 6}, {QStringLiteral("c\U0001F600t"), QStringLiteral("cot")}},
                        Case{"b*k", {10}, {QStringLiteral("b\U0001F389k")}}}) {
    w->Check4->setChecked(false);
    w->LocString->setText(QLatin1String(c.pattern));
    QTest::keyClick(w->LocString, Qt::Key_F12);
    QList<int> offsets;
    QStringList found;
    for (const Workbench::LocateFind &f : frame->GLOBAL.LocateFinds) {
      offsets << f.offset;
      found << f.found;
    }
    EXPECT_EQ(offsets, c.offsets) << c.pattern;
    EXPECT_EQ(found, c.found) << c.pattern;
  }
}

// Without collecting, each press of "Locate" goes on to the next find: the
// one selected at the caret is passed over, in this text and in the next.
TEST_F(WorkbenchLocateTest, LocatePressedAgainGoesOnToTheNextFind) {
  start();
  openEach({writeFile("b.txt", "ab"), writeFile("a.txt", "ab ab a*b")});
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  w->Check3->setChecked(false);
  w->Check2->setChecked(false);
  w->LocString->setText(QStringLiteral("ab"));
  w->cmdLocate->click();
  EXPECT_EQ(box()->selStart(), 0);
  w->cmdLocate->click();
  EXPECT_EQ(box()->selStart(), 3);
  EXPECT_EQ(box()->selLength(), 2);
  QTest::keyClick(w->LocString, Qt::Key_F12);
  EXPECT_EQ(box()->selStart(), 3) << "no further find in this text";
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("No (further) match for this input string :")));
  // With wildcards too.
  box()->setSelStart(0);
  w->LocString->setText(QStringLiteral("a?"));
  w->cmdLocate->click();
  EXPECT_EQ(box()->selStart(), 0);
  w->cmdLocate->click();
  EXPECT_EQ(box()->selStart(), 3);
  w->cmdLocate->click();
  EXPECT_EQ(box()->selStart(), 6);
}

// Enter on a row goes to its find and nothing else: no new run, so the
// rows and the current one stay.
TEST_F(WorkbenchLocateTest, EnterInTheListOnlyGoesToTheFind) {
  frmLocate *w = collectedOver("ab ab ab", QStringLiteral("ab"));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->lstFinds->count(), 3);
  box()->setText(QStringLiteral("xx ab"));
  w->lstFinds->setCurrentRow(1);
  QTest::keyClick(w->lstFinds, Qt::Key_Return);
  EXPECT_EQ(w->lstFinds->count(), 3);
  EXPECT_EQ(w->lstFinds->currentRow(), 1);
  EXPECT_EQ(box()->selStart(), 3);
  EXPECT_EQ(box()->selLength(), 2);
}

// The find the window selects in the text can be seen while the focus
// stays in the window: a located find, and a row's find by "&Goto text".
TEST_F(WorkbenchLocateTest, TheSelectedFindShowsWhileTheWindowHasTheFocus) {
  start();
  openEach({writeFile("a.txt", "one ab two ab")});
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = window();
  ASSERT_NE(w, nullptr);
  const auto selectionShows = [this] {
    const QPalette p = box()->editor()->palette();
    return p.color(QPalette::Inactive, QPalette::Highlight) != p.color(QPalette::Active, QPalette::Base);
  };
  w->Check3->setChecked(false);
  w->LocString->setText(QStringLiteral("ab"));
  QTest::keyClick(w->LocString, Qt::Key_Return);
  EXPECT_EQ(box()->selStart(), 4);
  EXPECT_FALSE(box()->editor()->hasFocus());
  EXPECT_TRUE(selectionShows());
  w->Check3->setChecked(true);
  box()->setSelStart(0);
  w->cmdLocate->click();
  ASSERT_EQ(w->lstFinds->count(), 2);
  w->lstFinds->setCurrentRow(1);
  w->GotoText();
  EXPECT_EQ(box()->selStart(), 11);
  EXPECT_FALSE(box()->editor()->hasFocus());
  EXPECT_TRUE(selectionShows());
  // Once the window is closed the text keeps its own way again.
  w->close();
  QApplication::processEvents();
  EXPECT_FALSE(box()->selectionShownWhileInactive());
}

// A row shows the context before the find and the rest of a window of
// the find's length and twice the context and one more.
TEST_F(WorkbenchLocateTest, ARowShowsTheContextOfItsWindowAroundTheFind) {
  frmLocate *w = collectingOver("one two three sing four five six");
  ASSERT_NE(w, nullptr);
  struct Case {
    const char *pattern;
    QString row;
  };
  for (const Case &c : {Case{"sing", QStringLiteral("ee \u00ABsing\u00BB four    (a.txt : 14)")},
                        Case{"two", QStringLiteral("ne \u00ABtwo\u00BB three   (a.txt : 4)")},
                        Case{"one", QStringLiteral("\u00ABone\u00BB two thre   (a.txt : 0)")},
                        Case{"six", QStringLiteral("ve \u00ABsix\u00BB   (a.txt : 29)")}}) {
    w->txtFlankingChars->setText(QStringLiteral("4"));
    w->LocString->setText(QLatin1String(c.pattern));
    w->cmdLocate->click();
    ASSERT_EQ(w->lstFinds->count(), 1) << c.pattern;
    EXPECT_EQ(w->lstFinds->rowText(0), c.row) << c.pattern;
  }
}

// A text closed after the run takes its finds with it: another text opened
// in its place is not searched for them.
TEST_F(WorkbenchLocateTest, GotoTextLeavesATextThatTookTheSlotOfAClosedOne) {
  frmLocate *w = collectingOver("x ab");
  ASSERT_NE(w, nullptr);
  w->LocString->setText(QStringLiteral("ab"));
  w->cmdLocate->click();
  ASSERT_EQ(w->lstFinds->count(), 1);
  const int slot = active()->Tag;
  ASSERT_TRUE(active()->close());
  QApplication::processEvents();
  openEach({writeFile("b.txt", "other text")});
  ASSERT_NE(active(), nullptr);
  ASSERT_EQ(active()->Tag, slot);
  box()->setSelStart(3);
  w->lstFinds->setCurrentRow(0);
  QTest::keyClick(w->lstFinds, Qt::Key_Return);
  EXPECT_EQ(box()->selStart(), 3);
  EXPECT_EQ(box()->selLength(), 0);
}

TEST_F(WorkbenchLocateTest, ARowShowsItsFindAsTheTextWasWhenItWasSearched) {
  frmLocate *w = collectingOver("one sing two");
  ASSERT_NE(w, nullptr);
  w->txtFlankingChars->setText(QStringLiteral("4"));
  w->LocString->setText(QStringLiteral("sing"));
  w->cmdLocate->click();
  ASSERT_EQ(w->lstFinds->count(), 1);
  // The text changes before the row is first shown (the context starts
  // three characters before the find).
  box()->setText(QStringLiteral("changed entirely"));
  EXPECT_EQ(w->lstFinds->rowText(0), QStringLiteral("ne \u00ABsing\u00BB two   (a.txt : 4)"));
  // Kept while the program runs: the window opened again lists it.
  w->close();
  QApplication::processEvents();
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  w = window();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->lstFinds->count(), 1);
  EXPECT_EQ(w->lstFinds->rowText(0), QStringLiteral("ne \u00ABsing\u00BB two   (a.txt : 4)"));
}

}  // namespace
}  // namespace vh::workbench::test
