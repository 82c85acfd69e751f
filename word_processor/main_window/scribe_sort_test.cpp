// Sorting a selection from the word processor's own command (Shift+Alt+S
// and Format "S&ort lines / paragraphs"): the chooser, the "Sorted list"
// of lines and the paragraph window, whose text goes back over the
// selection with its formatting and without the clipboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/sorted_list_window.h"
#include "word_processor/core/scribe_settings.h"
#include "word_processor/core/document_table.h"
#include "word_processor/editing_aids/sort_windows.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeSortTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmWhichSort::setRunner({});
    frmSortInput::setRunner({});
    frmSortParagraph::setRunner({});
    ScribeTest::TearDown();
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  TextControl *startWith(const char *content, const char *name = "a.txt") {
    start(writeFile(QLatin1String(name), content));
    return active() ? active()->TXTextControl1 : nullptr;
  }
  void selectAll(TextControl *t) {
    t->setSelStart(0);
    t->setSelLength(t->textLength());
  }
  void sortKey(TextControl *t) { QTest::keyClick(t->editor(), Qt::Key_S, Qt::ShiftModifier | Qt::AltModifier); }
  static QString plain(TextControl *t) { return QString(t->text()).remove(QLatin1Char('\r')); }
};

// Lines: the order of line 488 (1 descending, 0 ascending), case-sensitive
// sorting honours it too; blank lines are left out; "No. of lines" counts.
TEST_F(ScribeSortTest, LinesSortInTheChosenOrderAndCaseAndGoBackOverTheSelection) {
  struct Case {
    bool descending, caseSensitive;
    const char *sorted;
  };
  // The whole text selected: it ends in no line end, and gets none.
  const QList<Case> cases = {{false, false, "apple\nBanana\ncherry"},
                             {true, false, "cherry\nBanana\napple"},
                             {false, true, "Banana\napple\ncherry"},
                             {true, true, "cherry\napple\nBanana"}};
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  for (const Case &c : cases) {
    t->setText(QStringLiteral("cherry\r\n   \r\napple\r\nBanana"));
    selectAll(t);
    QString count;
    frmWhichSort::setRunner([&](frmWhichSort &w) {
      w.optLines->click();
      (c.descending ? w.optDescending : w.optAscending)->click();
      w.chkCaseSensLineSort->setChecked(c.caseSensitive);
      w.cmdOK->click();
    });
    frmSortInput::setRunner([&](frmSortInput &w) {
      count = w.lblHowMany->text();
      EXPECT_EQ(w.ListView1->headerItem()->text(0), QStringLiteral("Item"));
      w.cmdMarkAll->click();
      w.cmdCopyBack->click();
    });
    sortKey(t);
    EXPECT_EQ(count, QStringLiteral(" 3"));
    EXPECT_EQ(plain(t), QLatin1String(c.sorted));
    EXPECT_EQ(G().settings.number(488), c.descending ? 1 : 0);
    EXPECT_EQ(G().settings.number(1020), c.caseSensitive ? 1 : 0);
    EXPECT_EQ(G().settings.number(482), 0);
  }
}

TEST_F(ScribeSortTest, TheChoosersCancelAndCloseBoxChangeNothingAndCopyBackNeedsASelectedItem) {
  TextControl *t = startWith("b\r\na");
  ASSERT_TRUE(t);
  const QString before = t->text();
  int lists = 0;
  frmSortInput::setRunner([&](frmSortInput &) { ++lists; });
  frmWhichSort::setRunner([](frmWhichSort &w) { w.cmdCancel->click(); });
  selectAll(t);
  sortKey(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    QCloseEvent close;
    QCoreApplication::sendEvent(&w, &close);
  });
  selectAll(t);
  sortKey(t);
  EXPECT_EQ(lists, 0);
  EXPECT_EQ(t->text(), before);
  // "&Copy back" with nothing selected warns and the window stays; a
  // header click on one item changes nothing, on two turns the order.
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optLines->click();
    w.optAscending->click();
    w.cmdOK->click();
  });
  QStringList seen;
  frmSortInput::setRunner([&](frmSortInput &w) {
    w.ListView1->clearSelection();
    prompts().clear();
    w.cmdCopyBack->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No items selected!"));
    w.ListView1_ColumnClick();
    seen = w.rows();
    w.cmdExit->click();
  });
  selectAll(t);
  sortKey(t);
  EXPECT_EQ(seen, (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
  EXPECT_EQ(G().settings.number(488), 1);
  EXPECT_EQ(t->text(), before);
}

// Without letter case the lines sort as the list view does, by the
// language's letters: an umlaut stands with its vowel, not after "z"; a
// header click turns that order round.
TEST_F(ScribeSortTest, LinesWithUmlautsSortWithTheirVowelsAndTheHeaderClickTurnsThatOrder) {
  const QLocale before = QLocale();
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  TextControl *t = startWith("banana\r\n\xc3\x84pfel\r\napple\r\nZebra\r\n\r\n\xc3\xb6rtlich");
  ASSERT_TRUE(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optLines->click();
    w.optAscending->click();
    if (w.chkCaseSensLineSort->isChecked()) w.chkCaseSensLineSort->click();
    w.cmdOK->click();
  });
  QStringList listed, turned;
  frmSortInput::setRunner([&](frmSortInput &w) {
    listed = w.rows();
    w.ListView1_ColumnClick();
    turned = w.rows();
    w.ListView1_ColumnClick();
    w.cmdMarkAll_Click();
    w.cmdCopyBack->click();
  });
  selectAll(t);
  sortKey(t);
  QLocale::setDefault(before);
  // "\u00c4pfel" as "Apfel", before "apple"; "\u00f6rtlich" among the o's.
  const QStringList ascending = {QStringLiteral("\u00c4pfel"), QStringLiteral("apple"), QStringLiteral("banana"),
                                 QStringLiteral("\u00f6rtlich"), QStringLiteral("Zebra")};
  EXPECT_EQ(listed, ascending);
  QStringList descending = ascending;
  std::reverse(descending.begin(), descending.end());
  EXPECT_EQ(turned, descending);
  EXPECT_TRUE(plain(t).startsWith(ascending.join(QLatin1Char('\n')))) << plain(t).toStdString();
}

// "&Copy back" straight after the list shows puts every sorted line back:
// none of the selection is lost unless the user leaves rows out.
// The "Sorted list" takes the program's window style as it opens: white
// with the exit button in the accept colour in the flat style, the
// buttons in the system's face colour without it, its design with the
// button colours on.
TEST_F(ScribeSortTest, TheSortedListTakesTheWindowStyle) {
  TextControl *t = startWith("b\r\na");
  ASSERT_TRUE(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optLines->click();
    w.cmdOK->click();
  });
  struct Case {
    int colours, flat;
    QColor window, exitButton;
  };
  const QColor face = QApplication::palette().color(QPalette::Button);
  const QColor accept(0xED, 0xF8, 0xF3);
  const Case cases[] = {{0, 1, Qt::white, accept},
                        {0, 0, QApplication::palette().color(QPalette::Window), face},
                        {1, 1, QApplication::palette().color(QPalette::Window), face}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.colours * 10 + c.flat);
    G().settings.set(line::ButtonColours, c.colours);
    G().settings.set(line::Windows10Style, c.flat);
    QColor window, exitButton;
    frmSortInput::setRunner([&](frmSortInput &w) {
      window = w.palette().color(QPalette::Window);
      exitButton = w.cmdExit->palette().color(QPalette::Button);
      w.cmdExit->click();
    });
    selectAll(t);
    sortKey(t);
    EXPECT_EQ(window, c.window);
    EXPECT_EQ(exitButton, c.exitButton);
  }
}

TEST_F(ScribeSortTest, CopyBackAsTheListOpensKeepsEveryLineOfTheSelection) {
  TextControl *t = startWith("cherry\r\napple\r\nBanana\r\ntail");
  ASSERT_TRUE(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optLines->click();
    w.optAscending->click();
    w.cmdOK->click();
  });
  int current = -1;
  frmSortInput::setRunner([&](frmSortInput &w) {
    w.show();
    current = w.ListView1->indexOfTopLevelItem(w.ListView1->currentItem());
    w.cmdCopyBack->click();
  });
  t->setSelStart(0);
  t->setSelLength(int(QStringLiteral("cherry\r\napple\r\nBanana").size()));
  sortKey(t);
  EXPECT_EQ(current, 0);
  EXPECT_TRUE(plain(t).startsWith(QLatin1String("apple\nBanana\ncherry\n"))) << plain(t).toStdString();
  EXPECT_TRUE(plain(t).endsWith(QLatin1String("tail"))) << plain(t).toStdString();
}

// The sorted lines take the selection's place with the line end it had
// after its last line, or none: the text after it stays where it was.
TEST_F(ScribeSortTest, SortedLinesEndAsTheSelectionEnded) {
  struct Case {
    const char *text;
    int start, length;
    const char *sorted;
  };
  const Case cases[] = {
      {"b\r\nä\tz\r\ntail", 0, 7, "b\nä\tz\ntail"},  // the selection's last line end with it
      {"ä\tz\r\nb\r\ntail", 0, 6, "b\nä\tz\ntail"},  // ending inside its last line
      {"x\r\nкот\r\nb", 3, 6, "x\nb\nкот"},          // up to the text's end
  };
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optLines->click();
    w.optAscending->click();
    w.chkCaseSensLineSort->setChecked(true);
    w.cmdOK->click();
  });
  frmSortInput::setRunner([](frmSortInput &w) {
    w.cmdMarkAll->click();
    w.cmdCopyBack->click();
  });
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    t->setText(QString::fromUtf8(c.text));
    t->setSelStart(c.start);
    t->setSelLength(c.length);
    sortKey(t);
    EXPECT_EQ(plain(t), QString::fromUtf8(c.sorted));
  }
}

TEST_F(ScribeSortTest, ToClipboardWithNothingSelectedLeavesAnEmptyTextAndNumberingCountsInListOrder) {
  TextControl *t = startWith("c\r\na\r\nb");
  ASSERT_TRUE(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optLines->click();
    w.optAscending->click();
    w.cmdOK->click();
  });
  QStringList numbered;
  frmSortInput::setRunner([&](frmSortInput &w) {
    w.cmdAddNumbering->click();
    numbered = w.rows();
    w.ListView1->clearSelection();
    w.cmdCopyToClipboard->click();
  });
  // The clipboard viewer shows what went there.
  int viewers = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &) { ++viewers; });
  QApplication::clipboard()->setText(QStringLiteral("before"));
  selectAll(t);
  sortKey(t);
  ClipboardViewerWindow::setRunner({});
  EXPECT_EQ(numbered, (QStringList{QStringLiteral("1)  a"), QStringLiteral("2)  b"), QStringLiteral("3)  c")}));
  EXPECT_EQ(QApplication::clipboard()->text(), QString());
  EXPECT_EQ(viewers, 1);
}

// Paragraphs keep their formatting and come back directly: the clipboard
// keeps what it held.  Deleted entries stay out of the text.
TEST_F(ScribeSortTest, ParagraphsComeBackSortedWithTheirFormattingWithoutTheClipboard) {
  TextControl *t = startWith("{\\rtf1\\ansi \\b zebra\\b0\\par apple\\par mango\\par}", "p.rtf");
  ASSERT_TRUE(t);
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optParagraphs->click();
    w.optAscending->click();
    w.cmdOK->click();
  });
  QString caption;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    caption = w.windowTitle();
    EXPECT_TRUE(w.textShown());
    // Delete works only in the list: switch, delete "mango", switch back.
    prompts().clear();
    w.cmdDelete->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Delete only available in list view mode"));
    w.cmdTextOrGrid->click();
    EXPECT_FALSE(w.textShown());
    w.cmdCopyClipExit->click();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Option only available with text view."));
    w.ListView1->clearSelection();
    w.ListView1->topLevelItem(1)->setSelected(true);
    EXPECT_EQ(w.ListView1->topLevelItem(1)->text(0), QStringLiteral("mango"));
    prompts().queueAnswer(mb::Yes);  // "Delete 1 items?"
    QTest::keyClick(w.ListView1, Qt::Key_Delete);
    EXPECT_EQ(w.ListView1->topLevelItem(1)->text(0), kDeletedParagraph);
    w.cmdTextOrGrid->click();
    w.cmdCopyClipExit->click();
  });
  selectAll(t);
  QAction *item = nullptr;
  for (QObject *o : {static_cast<QObject *>(active()), static_cast<QObject *>(main.get())})
    if (!item) item = o->findChild<QAction *>(QStringLiteral("mnuFormat_SortSelection"));
  ASSERT_TRUE(item);
  item->trigger();
  EXPECT_EQ(caption, QStringLiteral(" 3 paragraphs"));
  EXPECT_TRUE(plain(t).startsWith(QStringLiteral("apple\nzebra"))) << plain(t).toStdString();
  EXPECT_FALSE(plain(t).contains(QStringLiteral("mango")));
  t->setSelStart(8);
  EXPECT_EQ(t->fontBold(), 1);
  t->setSelStart(2);
  EXPECT_EQ(t->fontBold(), 0);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

// Leaving the paragraph window asks whether to keep the text on the
// clipboard: Cancel stays, No leaves clipboard and text alone, Yes copies.
TEST_F(ScribeSortTest, LeavingTheParagraphWindowAsksAboutTheClipboardAndNumberingNumbersTheText) {
  TextControl *t = startWith("b\r\na");
  ASSERT_TRUE(t);
  const QString before = t->text();
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optParagraphs->click();
    w.optAscending->click();
    w.cmdOK->click();
  });
  QString numberedText;
  bool stayed = false;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    w.chkAddNumberingToParagraphs->setChecked(true);
    numberedText = w.TXTextControl1->document()->toPlainText();
    w.chkAddNumberingToParagraphs->setChecked(false);
    prompts().queueAnswer(mb::Cancel);
    w.cmdCancel->click();
    stayed = prompts().messages.last().text == QStringLiteral("Store text in Windows clipboard before exiting?");
    prompts().queueAnswer(mb::No);
    w.cmdCancel->click();
  });
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  selectAll(t);
  sortKey(t);
  EXPECT_EQ(numberedText, QStringLiteral("1)\ta\n2)\tb"));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(G().settings.number(561), 0);
  EXPECT_EQ(t->text(), before);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdCancel->click();
  });
  selectAll(t);
  sortKey(t);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\nb"));
  EXPECT_EQ(t->text(), before);
}

// The paragraph window's text pane comes with its button bar, ruler and
// status bar, which go with it when the list shows; Ctrl+F and Ctrl+R in
// the pane open its find and its find-and-replace dialogs.
TEST_F(ScribeSortTest, TheParagraphTextPaneHasItsBarsAndItsFindAndReplaceKeys) {
  TextControl *t = startWith("b\r\na\r\n");
  ASSERT_TRUE(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optParagraphs->click();
    w.cmdOK->click();
  });
  QList<bool> barsWithText, barsWithList, replaceShown;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) { replaceShown << !d.txtReplace->isHidden(); });
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    for (QWidget *bar : {static_cast<QWidget *>(w.TXButtonBar1), static_cast<QWidget *>(w.TXRuler1),
                         static_cast<QWidget *>(w.TXStatusBar1)})
      barsWithText << !bar->isHidden();
    QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_R, Qt::ControlModifier);
    w.cmdTextOrGrid->click();
    for (QWidget *bar : {static_cast<QWidget *>(w.TXButtonBar1), static_cast<QWidget *>(w.TXRuler1),
                         static_cast<QWidget *>(w.TXStatusBar1)})
      barsWithList << !bar->isHidden();
    w.cmdCancel->click();
  });
  prompts().queueAnswer(mb::No);  // "Store text in Windows clipboard before exiting?"
  selectAll(t);
  sortKey(t);
  FindReplaceDialog::setRunner({});
  EXPECT_EQ(barsWithText, (QList<bool>{true, true, true}));
  EXPECT_EQ(barsWithList, (QList<bool>{false, false, false}));
  EXPECT_EQ(replaceShown, (QList<bool>{false, true}));
}

// Alt+F3 in the text pane: the page view on the background the user chose
// for page views (dark where the setting is 1), and back.
TEST_F(ScribeSortTest, ThePanesPageViewTakesThePageViewBackgroundSetting) {
  TextControl *t = startWith("b\r\na\r\n");
  ASSERT_TRUE(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optParagraphs->click();
    w.cmdOK->click();
  });
  QList<int> views;
  QList<bool> dark;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    for (const int setting : {1, 0}) {
      G().settings.set(line::DarkPageBackground, setting);
      QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_F3, Qt::AltModifier);
      views << w.TXTextControl1->viewMode();
      dark << w.TXTextControl1->darkPageBackground();
      QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_F3, Qt::AltModifier);
      views << w.TXTextControl1->viewMode();
    }
    w.cmdCancel->click();
  });
  prompts().queueAnswer(mb::No);  // "Store text in Windows clipboard before exiting?"
  selectAll(t);
  sortKey(t);
  EXPECT_EQ(views, (QList<int>{TextControl::PageView, TextControl::NormalView, TextControl::PageView,
                               TextControl::NormalView}));
  EXPECT_EQ(dark, (QList<bool>{true, false}));
}

// Every row deleted: "Clip, exit and c&opy" says the text box is empty and
// hands nothing over; the selection stays as it was.
TEST_F(ScribeSortTest, ClipExitAndCopyWithEveryRowDeletedSaysSoAndKeepsTheText) {
  TextControl *t = startWith("b\r\na\r\nc");
  ASSERT_TRUE(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optParagraphs->click();
    w.cmdOK->click();
  });
  bool stayedOpen = false;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    bool closed = false;
    QObject::connect(&w, &QDialog::finished, &w, [&closed] { closed = true; });
    w.cmdTextOrGrid->click();  // the grid
    w.ListView1->selectAll();
    prompts().queueAnswer(mb::Yes);  // "Delete 3 items?"
    QTest::keyClick(w.ListView1, Qt::Key_Delete);
    w.cmdTextOrGrid->click();  // the text, empty now
    w.cmdCopyClipExit->click();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Text box empty."));
    stayedOpen = !closed && w.ParagraphSortResult != 99;
    prompts().queueAnswer(mb::No);  // "Store text in Windows clipboard before exiting?"
    w.cmdCancel->click();
  });
  selectAll(t);
  sortKey(t);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(plain(t), QStringLiteral("b\na\nc"));
  EXPECT_EQ(SlotOf(active())->Altered, 0);
}

// A paragraph of a tab alone is text: it is listed and goes back with the
// others; blanks alone are left out.
TEST_F(ScribeSortTest, AParagraphOfATabAloneIsSortedAndKept) {
  TextControl *t = startWith("b\r\n\t\r\n  \r\na");
  ASSERT_TRUE(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optParagraphs->click();
    w.optAscending->click();
    w.cmdOK->click();
  });
  int rows = 0;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    rows = w.ListView1->topLevelItemCount();
    w.cmdCopyClipExit->click();
  });
  selectAll(t);
  sortKey(t);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(plain(t), QStringLiteral("\t\na\nb"));
}

// The line sort too: a line of a tab alone is listed and goes back.
TEST_F(ScribeSortTest, ALineOfATabAloneIsListedAndGoesBack) {
  TextControl *t = startWith("b\r\n\t\r\n  \r\na\r\ntail");
  ASSERT_TRUE(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optLines->click();
    w.optAscending->click();
    w.cmdOK->click();
  });
  int rows = 0;
  frmSortInput::setRunner([&](frmSortInput &w) {
    w.show();
    rows = w.ListView1->topLevelItemCount();
    w.cmdCopyBack->click();
  });
  t->setSelStart(0);
  t->setSelLength(int(QStringLiteral("b\r\n\t\r\n  \r\na\r\n").size()));
  sortKey(t);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(plain(t), QStringLiteral("\t\na\nb\ntail"));
}

// Both list windows sort as a list view does, without regard to case: the
// paragraph grid at once, "Sorted list" at a header click.
TEST_F(ScribeSortTest, TheListsSortWithoutRegardToCase) {
  TextControl *t = startWith("Banana\r\napple\r\ncherry\r\n");
  ASSERT_TRUE(t);
  const auto column = [](const QTreeWidget *list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(0);
    return out;
  };
  QStringList grid, clicked;
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optParagraphs->click();
    w.optAscending->click();
    w.cmdOK->click();
  });
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    grid = column(w.ListView1);
    w.cmdCancel->click();
  });
  prompts().queueAnswer(mb::No);
  selectAll(t);
  sortKey(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optLines->click();
    w.optAscending->click();
    w.cmdOK->click();
  });
  frmSortInput::setRunner([&](frmSortInput &w) {
    w.ListView1_ColumnClick();
    clicked = column(w.ListView1);
    w.cmdExit->click();
  });
  selectAll(t);
  sortKey(t);
  EXPECT_EQ(grid, (QStringList{QStringLiteral("apple"), QStringLiteral("Banana"), QStringLiteral("cherry")}));
  EXPECT_EQ(clicked, (QStringList{QStringLiteral("cherry"), QStringLiteral("Banana"), QStringLiteral("apple")}));
}

// The user turns the sorted lines round by clicking the list's header with
// the mouse, as the list's own header offers it.
TEST_F(ScribeSortTest, AMouseClickOnTheSortedListsHeaderTurnsTheOrderRound) {
  TextControl *t = startWith("b\r\na\r\nc\r\n");
  ASSERT_TRUE(t);
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optLines->click();
    w.optAscending->click();
    w.cmdOK->click();
  });
  QStringList before, after;
  frmSortInput::setRunner([&](frmSortInput &w) {
    w.show();
    QHeaderView *header = w.ListView1->header();
    before = w.rows();
    const QPoint inFirstColumn(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inFirstColumn);
    after = w.rows();
    w.cmdExit->click();
  });
  selectAll(t);
  sortKey(t);
  EXPECT_EQ(before, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
  EXPECT_EQ(after, (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
}

}  // namespace
}  // namespace vh::scribe
