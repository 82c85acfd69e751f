// F1 in a text: VH_Workbench's help text in the help window of the text
// tool's form, its topics from the "§" headings, "&Find" case-sensitive
// after the caret, "&Info" on the help file.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/format_dialogs/tree_help_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchHelpWindowTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmTreeHelp::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
};

TEST_F(WorkbenchHelpWindowTest, F1ShowsTheTopicsAndTheFindTellsCaseAndTheEnd) {
  writeFile("VH_Workbench_Help.rtf",
            "{\\rtf1\\ansi \\u167?Opening texts\\par Help opens a text.\\par \\u167?Saving\\par The Help saves it.\\par}");
  start();
  openEach({writeFile("a.txt", "alpha")});
  QStringList topics, found;
  QString info;
  bool placed = false;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    for (int i = 0; i < h.tvTopics->topLevelItemCount(); ++i) topics << h.tvTopics->topLevelItem(i)->text(0);
    const QRect main = frame->frameGeometry();
    placed = h.width() <= main.width() && h.height() <= main.height();
    h.show();
    QApplication::processEvents();
    // "Help" with a capital H, twice; the small "help" is not it.
    h.txtFind->setText(QStringLiteral("Help"));
    for (int i = 0; i < 2; ++i) {
      h.cmdFind->click();
      found << h.rtfHelp->textCursor().selectedText() + QLatin1Char('@') +
                   QString::number(h.rtfHelp->textCursor().selectionStart());
    }
    prompts().clear();
    h.cmdFind->click();
    ASSERT_NE(h.cmdInfo, nullptr);
    h.cmdInfo->click();
    info = h.lblInfo->text();
    h.close();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F1);
  EXPECT_EQ(topics, (QStringList{"Opening texts", "Saving"}));
  EXPECT_TRUE(placed);
  ASSERT_EQ(found.size(), 2);
  EXPECT_TRUE(found[0].startsWith(QStringLiteral("Help@")));
  EXPECT_TRUE(found[1].startsWith(QStringLiteral("Help@")));
  EXPECT_NE(found[0], found[1]);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No (further) find for :  \r\n\r\n\"Help\""));
  EXPECT_TRUE(info.startsWith(QStringLiteral("Name   VH_WORKBENCH_HELP.RTF")));
}

TEST_F(WorkbenchHelpWindowTest, AHelpTextWithoutTopicsOpensWithAnEmptyTreeAndSaysSo) {
  writeFile("VH_Workbench_Help.rtf", "{\\rtf1\\ansi No headings here.\\par}");
  start();
  openEach({writeFile("a.txt", "alpha")});
  int shown = 0, nodes = -1;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    ++shown;
    nodes = h.tvTopics->topLevelItemCount();
  });
  prompts().clear();
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(nodes, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The help text has no topics")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("VH_Workbench_Help.rtf")));
}

// The help window takes the user's control font for its buttons and its
// find box.
TEST_F(WorkbenchHelpWindowTest, TheHelpWindowTakesTheControlFont) {
  writeFile("VH_Workbench_Help.rtf", "{\\rtf1\\ansi \\u167?Opening texts\\par Help opens a text.\\par}");
  WorkbenchSettings &set = frame->GLOBAL.settings;
  set.set(line::UseControlFont, 1);
  set.set(line::ControlFontName, QStringLiteral("Liberation Serif"));
  set.set(line::ControlFontSize, 13);
  start();
  openEach({writeFile("a.txt", "alpha")});
  QStringList plain;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    for (const QWidget *c : {static_cast<QWidget *>(h.cmdFind), static_cast<QWidget *>(h.txtFind)})
      if (c->font().family() != QLatin1String("Liberation Serif") || c->font().pointSize() != 13)
        plain << c->objectName();
    h.close();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F1);
  EXPECT_TRUE(plain.isEmpty()) << plain.join(QLatin1Char(' ')).toStdString();
}

// With "Use Windows 10/11 style" the help window is white, as the program's
// other windows are.
TEST_F(WorkbenchHelpWindowTest, TheHelpWindowTakesTheWindowStyle) {
  writeFile("VH_Workbench_Help.rtf", "{\\rtf1\\ansi \\u167?Opening texts\\par Help opens a text.\\par}");
  frame->GLOBAL.settings.set(line::WindowsTenStyle, 1);
  frame->GLOBAL.settings.set(line::DisplayButtonsInColour, 0);
  start();
  openEach({writeFile("a.txt", "alpha")});
  QColor ground;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    ground = h.palette().color(QPalette::Window);
    h.close();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F1);
  EXPECT_EQ(ground, QColor(Qt::white));
}

}  // namespace
}  // namespace vh::workbench::test
