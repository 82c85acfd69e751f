// Appending a text to another file and sorting paragraphs in place, from the
// menu and the keys of a text.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTreeWidget>

#include "common/text_windows/paragraph_sort_window.h"
#include "common/text_windows/sorted_list_window.h"
#include "text_tool/document/sort_choice_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchAppendTest : public WorkbenchTest {
 protected:
  TextControl *box() const { return active()->rtfRichTextBox1; }
};

TEST_F(WorkbenchAppendTest, AppendingToTheEndKeepsTheFilesEncodingAndLineEnds) {
  // UTF-8, lines ended by a line feed alone.
  const QString target = writeFile("notes.txt", QByteArray("K\xC3\xA4se\nzwei\n"));
  start();
  openEach({writeFile("a.txt", "new part")});
  ASSERT_NE(active(), nullptr);
  answers.push_back(DialogAnswer{{target}});
  prompts().queueAnswer(mb::No);  // to the end
  prompts().queueAnswer(mb::No);  // keep the text open
  ASSERT_TRUE(trigger("mnuFile_Append"));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Append text to start of this file")));
  EXPECT_EQ(readFile("notes.txt"),
            QByteArray("K\xC3\xA4se\nzwei\n\n\n") + QByteArray(64, '+') + QByteArray("\n\nnew part\n"));
  EXPECT_EQ(box()->selStart(), 0);
  EXPECT_EQ(openTexts(), 1);
}

TEST_F(WorkbenchAppendTest, AppendingTheSelectionToTheStartByItsKey) {
  const QString target = writeFile("notes.txt", "old\r\n");
  start();
  openEach({writeFile("a.txt", "keep this")});
  ASSERT_NE(active(), nullptr);
  box()->setSelStart(5);
  box()->setSelLength(4);
  answers.push_back(DialogAnswer{{target}});
  prompts().queueAnswer(mb::Yes);  // to the start
  prompts().queueAnswer(mb::No);
  QTest::keyClick(box()->editor(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(prompts().messages.value(0).text.startsWith(QStringLiteral("Append selection to start")));
  EXPECT_EQ(readFile("notes.txt"), QByteArray("\r\nthis\r\nold\r\n"));
}

TEST_F(WorkbenchAppendTest, AFileThatCannotBeReadWholeIsNotWritten) {
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  start();
  openEach({writeFile("a.txt", "new part")});
  ASSERT_NE(active(), nullptr);
  for (const Case &c : {Case{"data.txt", QByteArray("ab\0cd", 5)}, Case{"cut.rtf", QByteArray("{\\rtf1\\ansi half a te")},
                        Case{"plain.rtf", QByteArray("not rich text")}}) {
    prompts().clear();
    const QString target = writeFile(QLatin1String(c.name), c.bytes);
    answers.push_back(DialogAnswer{{target}});
    ASSERT_TRUE(trigger("mnuFile_Append"));
    ASSERT_EQ(prompts().messages.size(), 1) << c.name;
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot read the following file whole")))
        << c.name;
    EXPECT_EQ(readFile(QLatin1String(c.name)), c.bytes) << c.name;
  }
  // A cancelled choice writes nothing and asks nothing.
  prompts().clear();
  answers.push_back(std::nullopt);
  ASSERT_TRUE(trigger("mnuFile_Append"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(WorkbenchAppendTest, ARichTextFileTakesTheSelectionAsRichText) {
  const QString target = writeFile("r.rtf", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 Old text.\\par}");
  start();
  openEach({writeFile("a.rtf", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 {\\b Bold} words.\\par}")});
  ASSERT_NE(active(), nullptr);
  answers.push_back(DialogAnswer{{target}});
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::Yes);  // and close the text
  ASSERT_TRUE(trigger("mnuFile_Append"));
  const QByteArray written = readFile("r.rtf");
  EXPECT_TRUE(written.startsWith("{\\rtf"));
  EXPECT_TRUE(written.contains("Old text."));
  EXPECT_TRUE(written.contains("Bold"));
  EXPECT_TRUE(written.contains("\\b"));
  EXPECT_EQ(openTexts(), 0);
}

TEST_F(WorkbenchAppendTest, CtrlAltYSortsTheSelectedParagraphsWithoutTheClipboard) {
  start();
  openEach({writeFile("a.txt", "top\r\nbeta\r\nalpha\r\ncharlie\r\nend")});
  ASSERT_NE(active(), nullptr);
  QApplication::clipboard()->setText(QStringLiteral("clip"));
  box()->setSelStart(5);
  box()->setSelLength(18);  // beta, alpha, charlie
  QTest::keyClick(box()->editor(), Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("top\r\nalpha\r\nbeta\r\ncharlie\r\nend"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
  EXPECT_EQ(frame->GLOBAL.DocSlots[1].Altered, -1);
}

// Ctrl+Alt+Y collects as the paragraph window does: the empty paragraphs are
// no entries, and the last one is taken without a line end.
TEST_F(WorkbenchAppendTest, CtrlAltYLeavesOutEmptyParagraphsAsTheWindowDoes) {
  start();
  openEach({writeFile("a.txt", "pear\r\n\r\napple\r\n   \r\nfig")});
  QTest::keyClick(box()->editor(), Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("apple\r\nfig\r\npear"));
}

TEST_F(WorkbenchAppendTest, EscapeStopsCtrlAltYBeforeTheTextChanges) {
  QByteArray lines;
  for (int i = 3000; i > 0; --i) lines += "line " + QByteArray::number(i) + "\r\n";
  start();
  openEach({writeFile("a.txt", lines)});
  const QString before = box()->text();
  prompts().clear();
  // Waiting when the sort first lets its input in; typing meanwhile does
  // not reach the text.
  QCoreApplication::postEvent(box()->editor(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q"));
  QCoreApplication::postEvent(box()->editor(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  QTest::keyClick(box()->editor(), Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(box()->text(), before);
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("User aborted process !")});
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);
}

}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {

class WorkbenchSortChoiceTest : public WorkbenchAppendTest {
 protected:
  void TearDown() override {
    frmWhichSort::setRunner(nullptr);
    frmSortInput::setRunner(nullptr);
    frmSortParagraph::setRunner(nullptr);
    WorkbenchAppendTest::TearDown();
  }
};

TEST_F(WorkbenchSortChoiceTest, CtrlAltSSortsTheParagraphsDescendingAndKeepsTheChoice) {
  start();
  openEach({writeFile("a.txt", "b\r\na\r\nc\r\nend")});
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optParagraphs->setChecked(true);
    w.chkAscending->setChecked(false);
    w.cmdOk->click();
  });
  // The paragraph window opens on the sorted text, which goes back over
  // the selection.
  int windows = 0;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    ++windows;
    EXPECT_TRUE(w.textShown());
    w.cmdCopyClipExit->click();
  });
  box()->setSelStart(0);
  box()->setSelLength(9);  // b, a, c
  QTest::keyClick(box()->editor(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(windows, 1);
  QApplication::processEvents();
  EXPECT_EQ(box()->text(), QStringLiteral("c\r\nb\r\na\r\nend"));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::SortOrder), 1);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::SortParagraphs), 1);
}

TEST_F(WorkbenchSortChoiceTest, TheLinesChoiceShowsTheSortedLinesAndCancelDoesNothing) {
  start();
  openEach({writeFile("a.txt", "b\r\na\r\n\r\nc")});
  QStringList shown;
  frmSortInput::setRunner([&](frmSortInput &w) { shown = w.rows(); });
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optLines->setChecked(true);
    w.chkAscending->setChecked(true);
    w.cmdOk->click();
  });
  box()->selectAll();
  ASSERT_TRUE(trigger("mnuFormat_SortSelection"));
  EXPECT_EQ(shown, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
  const QString before = box()->text();
  frmWhichSort::setRunner([](frmWhichSort &w) { w.cmdCancel->click(); });
  ASSERT_TRUE(trigger("mnuFormat_SortSelection"));
  EXPECT_EQ(box()->text(), before);
}

}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {

class WorkbenchParagraphSortTest : public WorkbenchAppendTest {
 protected:
  void SetUp() override {
    WorkbenchAppendTest::SetUp();
    frmWhichSort::setRunner([](frmWhichSort &w) {
      w.optParagraphs->setChecked(true);
      w.chkAscending->setChecked(true);
      w.cmdOk->click();
    });
  }
  void TearDown() override {
    frmWhichSort::setRunner(nullptr);
    frmSortParagraph::setRunner(nullptr);
    WorkbenchAppendTest::TearDown();
  }
  QStringList rows(const frmSortParagraph &w) const {
    QStringList out;
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) out << w.ListView1->topLevelItem(i)->text(0);
    return out;
  }
};

TEST_F(WorkbenchParagraphSortTest, WithNothingSelectedTheWholeTextIsSortedOnceTheLastParagraphIncluded) {
  start();
  openEach({writeFile("a.txt", "pear\r\n\r\napple\r\nfig")});
  QStringList seen;
  QString caption;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    caption = w.windowTitle();
    w.cmdTextOrGrid->click();
    seen = rows(w);
    w.cmdTextOrGrid->click();
    w.cmdCopyClipExit->click();
  });
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("mnuFormat_SortSelection"));
  EXPECT_EQ(seen, (QStringList{QStringLiteral("apple"), QStringLiteral("fig"), QStringLiteral("pear")}));
  EXPECT_EQ(caption, QStringLiteral(" 3 paragraphs"));
  EXPECT_EQ(box()->text(), QStringLiteral("apple\r\nfig\r\npear"));
  EXPECT_TRUE(frame->GLOBAL.DocSlots[active()->Tag].Altered == -1);
}

TEST_F(WorkbenchParagraphSortTest, ASelectionEndingInAParagraphTakesItWholeAndReplacesOnlyWhatWasCollected) {
  start();
  openEach({writeFile("a.txt", "top\r\nzeta one\r\nalpha two\r\nbottom")});
  frmSortParagraph::setRunner([&](frmSortParagraph &w) { w.cmdCopyClipExit->click(); });
  box()->setSelStart(5);
  box()->setSelLength(14);  // "zeta one", then "alpha" of the next
  ASSERT_TRUE(trigger("mnuFormat_SortSelection"));
  EXPECT_EQ(box()->text(), QStringLiteral("top\r\nalpha two\r\nzeta one\r\nbottom"));
}

TEST_F(WorkbenchParagraphSortTest, DeletedRowsLeaveGapsInTheNumbersAndTheGridListGoesToTheClipboard) {
  frame->GLOBAL.settings.set(line::SortParagraphNumbering, 0);
  start();
  openEach({writeFile("a.txt", "c\r\nb\r\na\r\nd")});
  QString numbered, list;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    w.cmdTextOrGrid->click();  // to the grid
    EXPECT_TRUE(w.cmdDelete->isEnabled());
    w.ListView1->clearSelection();
    w.ListView1->topLevelItem(1)->setSelected(true);  // b
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.ListView1, Qt::Key_Delete);
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Delete 1 items?\t"));
    w.ListView1->clearSelection();
    w.ListView1->topLevelItem(2)->setSelected(true);  // c
    w.cmdCopyToClip->click();
    list = QApplication::clipboard()->text();
    w.chkAddNumberingToParagraphs->setChecked(true);
    numbered = w.TXTextControl1->text();
    w.cmdTextOrGrid->click();
    w.cmdCopyClipExit->click();
  });
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("mnuFormat_SortSelection"));
  EXPECT_EQ(list, QStringLiteral("c0\r\n"));
  EXPECT_EQ(numbered, QStringLiteral("1)\ta\r\n3)\tc\r\n4)\td"));
  EXPECT_EQ(box()->text(), QStringLiteral("1)\ta\r\n3)\tc\r\n4)\td"));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::SortParagraphNumbering), 1);
}

TEST_F(WorkbenchParagraphSortTest, TheSortedTextsKeysFormatItBeforeItGoesBack) {
  start();
  openEach({writeFile("a.txt", "b\r\na")});
  frmSortParagraph::setRunner([](frmSortParagraph &w) {
    QTextEdit *pane = w.TXTextControl1->editor();
    QTest::keyClick(pane, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pane, Qt::Key_B, Qt::AltModifier);
    w.TXTextControl1->setSelStart(0);
    QTest::keyClick(pane, Qt::Key_Tab);
    w.cmdCopyClipExit->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_SortSelection"));
  EXPECT_EQ(box()->text(), QStringLiteral("\ta\r\nb"));
  box()->setSelStart(4);
  box()->setSelLength(1);
  EXPECT_EQ(box()->fontBold(), 1);
}

TEST_F(WorkbenchParagraphSortTest, ExitAsksAboutTheClipboardAndCancelKeepsTheWindow) {
  start();
  openEach({writeFile("a.txt", "b\r\na")});
  int asked = 0, finishedAfterCancel = -1, finished = 0;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    QObject::connect(&w, &QDialog::finished, [&finished] { ++finished; });
    prompts().queueAnswer(mb::Cancel);
    w.cmdCancel->click();
    asked = int(prompts().messages.size());
    finishedAfterCancel = finished;
    prompts().queueAnswer(mb::No);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_SortSelection"));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(finishedAfterCancel, 0);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(prompts().messages.value(0).text, QStringLiteral("Store text in Windows clipboard before exiting?"));
  EXPECT_EQ(box()->text(), QStringLiteral("b\r\na"));
}

// The commands' Alt letters are shown on the menu items and on the buttons
// alike; pressed, each runs its command.
TEST_F(WorkbenchParagraphSortTest, TheAltLettersRunTheirCommands) {
  start();
  openEach({writeFile("a.txt", "b\r\na")});
  bool gridAfterAltT = false;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(w.textShown());
    QTest::keyClick(&w, Qt::Key_T, Qt::AltModifier);
    gridAfterAltT = !w.textShown();
    QTest::keyClick(&w, Qt::Key_T, Qt::AltModifier);
    prompts().queueAnswer(mb::No);
    QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
  });
  ASSERT_TRUE(trigger("mnuFormat_SortSelection"));
  EXPECT_TRUE(gridAfterAltT);
  EXPECT_EQ(prompts().messages.value(0).text, QStringLiteral("Store text in Windows clipboard before exiting?"));
  EXPECT_EQ(box()->text(), QStringLiteral("b\r\na"));
}

TEST_F(WorkbenchParagraphSortTest, ClipAndExitFromTheTextAsksTheClosingQuestionAndCancelStays) {
  start();
  openEach({writeFile("a.txt", "b\r\na")});
  QApplication::clipboard()->setText(QStringLiteral("before"));
  bool stayed = false;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    prompts().queueAnswer(mb::Cancel);
    w.cmdCopyToClip->click();
    stayed = w.result.isEmpty() && prompts().messages.size() == 1;
    prompts().queueAnswer(mb::No);
    w.cmdCopyToClip->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_SortSelection"));
  EXPECT_TRUE(stayed);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages.value(1).text, QStringLiteral("Store text in Windows clipboard before exiting?"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\nb"));
  EXPECT_EQ(box()->text(), QStringLiteral("b\r\na"));
}

// Each run of a format, a list item and a table cell come back as they were.
TEST_F(WorkbenchParagraphSortTest, TheSortedTextKeepsEachRunsFormat) {
  start();
  openEach({writeFile("a.txt", "x")});
  const struct {
    const char *html;
    QString sorted;
    bool list;  // the first paragraph a list item
  } cases[] = {
      {"<p>zed <i>tail</i></p><p>alpha <b>bold</b> end</p>", QStringLiteral("alpha bold end\r\nzed tail"), false},
      {"<p>zed <i>tail</i></p><ul><li>alpha <b>bold</b> end</li></ul>", QStringLiteral("alpha bold end\r\nzed tail"), true},
  };
  for (const auto &c : cases) {
    box()->document()->setHtml(QString::fromLatin1(c.html));
    box()->setSelStart(0);
    frmSortParagraph::setRunner([](frmSortParagraph &w) { w.cmdCopyClipExit->click(); });
    ASSERT_TRUE(trigger("mnuFormat_SortSelection"));
    EXPECT_EQ(box()->text(), c.sorted) << c.html;
    EXPECT_EQ(box()->document()->firstBlock().textList() != nullptr, c.list) << c.html;
    EXPECT_EQ(box()->document()->lastBlock().textList(), nullptr) << c.html;
    box()->setSelStart(7);  // in "bold"
    box()->setSelLength(2);
    EXPECT_EQ(box()->fontBold(), 1) << c.html;
    box()->setSelStart(2);
    box()->setSelLength(2);
    EXPECT_EQ(box()->fontBold(), 0) << c.html;
    box()->setSelStart(21);  // in "tail"
    box()->setSelLength(2);
    EXPECT_EQ(box()->fontItalic(), 1) << c.html;
  }
}

TEST_F(WorkbenchParagraphSortTest, AnEmptyRangeIsABlankAndNoughtParagraphs) {
  start();
  openEach({writeFile("a.txt", "\r\n  \r\n")});
  QString caption;
  frmSortParagraph::setRunner([&](frmSortParagraph &w) {
    caption = w.windowTitle();
    w.cmdCopyClipExit->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_SortSelection"));
  EXPECT_EQ(caption, QStringLiteral(" 0 paragraphs"));
}

}  // namespace
}  // namespace vh::workbench::test
