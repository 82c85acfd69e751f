// Appending a text to another file and sorting paragraphs in place, from the
// menu and the keys of a text.

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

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

}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {

class WorkbenchSortChoiceTest : public WorkbenchAppendTest {
 protected:
  void TearDown() override {
    frmWhichSort::setRunner(nullptr);
    frmSortInput::setRunner(nullptr);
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
  box()->setSelStart(0);
  box()->setSelLength(9);  // b, a, c
  QTest::keyClick(box()->editor(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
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
