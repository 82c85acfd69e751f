// The text tool's text viewer (frmShowText in the text tool's form), from
// the tagging window's Help: the advice file as rich text under its path,
// "Si&ze", the docking keys, x, and the question before it closes.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/core/file_helpers.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/show_text_window.h"
#include "text_tool/analysis/tagging_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchTextViewerTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmShowText::setRunner(nullptr);
    frmTagging::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  void fromTaggingHelp(std::function<void(frmShowText &)> act) {
    frmShowText::setRunner(std::move(act));
    frmTagging::setRunner([](frmTagging &w) { w.cmdHelp->click(); });
    ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging")));
  }
};

TEST_F(WorkbenchTextViewerTest, TheAdviceShowsUnderItsPathAndClosingAsksFirst) {
  const QString advice = writeFile("Tagging_Advice.rtf", "{\\rtf1\\ansi {\\b Tag} the forms.\\par}");
  start();
  openEach({writeFile("a.txt", "cat and dog")});
  QString caption, text;
  bool bold = false, closedOnNo = true, closedOnYes = false;
  QStringList menus;
  fromTaggingHelp([&](frmShowText &w) {
    caption = w.windowTitle();
    text = w.rtfText->toPlainText();
    QTextCursor c(w.rtfText->document());
    c.setPosition(1);
    bold = c.charFormat().fontWeight() >= QFont::Bold;
    for (QAction *a : w.menuBar->actions()) menus << a->text();
    w.show();
    QApplication::processEvents();
    // Ctrl+Shift+L keeps the width beside the main window.
    const int width = w.width();
    QTest::keyClick(w.rtfText, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.width(), width);
    // The capital X keeps it open; the small x asks, and No keeps it.
    prompts().clear();
    QTest::keyClick(w.rtfText, 'X');
    EXPECT_TRUE(prompts().messages.isEmpty());
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.rtfText, 'x');
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, showTextClosingQuestion());
    closedOnNo = !w.isVisible();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.rtfText, Qt::Key_Escape);
    closedOnYes = !w.isVisible();
  });
  EXPECT_EQ(QDir::cleanPath(caption), QDir::cleanPath(advice));
  EXPECT_EQ(text, QStringLiteral("Tag the forms."));
  EXPECT_TRUE(bold);
  EXPECT_EQ(menus, (QStringList{"E&xit", "Si&ze"}));
  EXPECT_FALSE(closedOnNo);
  EXPECT_TRUE(closedOnYes);
}

TEST_F(WorkbenchTextViewerTest, AMissingAdviceFileIsNamedAndTheWindowStaysEmpty) {
  start();
  openEach({writeFile("a.txt", "cat and dog")});
  QFile::remove(QDir(programFolder()).filePath(QStringLiteral("Tagging_Advice.rtf")));
  bool empty = false;
  int shown = 0;
  prompts().clear();
  QString caption = QStringLiteral("-");
  fromTaggingHelp([&](frmShowText &w) {
    ++shown;
    empty = w.rtfText->document()->isEmpty();
    caption = w.windowTitle();
  });
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(empty);
  // The caption names a file only when the window shows it.
  EXPECT_EQ(caption, QString());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
}

}  // namespace
}  // namespace vh::workbench::test
