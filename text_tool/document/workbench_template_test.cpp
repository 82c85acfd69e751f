// A template from the template list (Alt+F8): inserted into the text, or
// opened as a new untitled text that never writes over the template.

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/file_dialogs/templates_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench_settings.h"

namespace vh::workbench::test {
namespace {

class WorkbenchTemplateTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmTemplates::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  void choose(const QString &path, int insert) {
    frmTemplates::setRunner([path, insert](frmTemplates &w) {
      Host::current().setValue(QStringLiteral("ChosenTemplatePath"), path);
      Host::current().setValue(QStringLiteral("TemplateInsertFlag"), insert);
      w.reject();
    });
  }
};

TEST_F(WorkbenchTemplateTest, TheTemplateWindowTakesTheButtonColourOnlyWhenButtonsAreInColour) {
  struct Case {
    long colour;
    int windows10, inColour;
    bool coloured;
  } cases[] = {{0x00FFCC99, 0, 1, true}, {0x00FFCC99, 1, 1, false}, {0x00FFCC99, 0, 0, false}, {-1, 0, 1, false}};
  start();
  openEach({writeFile("a.txt", "text")});
  ASSERT_NE(active(), nullptr);
  for (const Case &c : cases) {
    frame->GLOBAL.settings.set(line::ButtonColour, qint64(c.colour));
    frame->GLOBAL.settings.set(line::WindowsTenStyle, c.windows10);
    frame->GLOBAL.settings.set(line::DisplayButtonsInColour, c.inColour);
    QColor window, button;
    frmTemplates::setRunner([&](frmTemplates &w) {
      window = w.palette().color(QPalette::Window);
      if (QPushButton *b = w.findChild<QPushButton *>()) button = b->palette().color(QPalette::Button);
      w.reject();
    });
    QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F8, Qt::AltModifier);
    const QColor blue(0x99, 0xCC, 0xFF);
    EXPECT_EQ(window == blue, c.coloured) << c.colour << c.windows10 << c.inColour;
    EXPECT_EQ(button == blue, c.coloured) << c.colour << c.windows10 << c.inColour;
  }
}

TEST_F(WorkbenchTemplateTest, OpenedATemplateIsANewUntitledText) {
  const QString tpl = writeFile("letter.txt", "Dear Sir,\r\n");
  start();
  openEach({writeFile("a.txt", "text")});
  ASSERT_NE(active(), nullptr);
  choose(tpl, 0);
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F8, Qt::AltModifier);
  ASSERT_EQ(openTexts(), 2);
  EXPECT_TRUE(isUntitled(active()->Caption()));
  EXPECT_NE(active()->Caption(), tpl);
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("Dear Sir,\r\n"));
  // Saving the untitled text asks for a name; the template stays.
  answers.push_back(std::nullopt);
  ASSERT_TRUE(trigger("MenuFile_Save"));
  EXPECT_EQ(readFile("letter.txt"), QByteArray("Dear Sir,\r\n"));
}

TEST_F(WorkbenchTemplateTest, InsertedATemplateGoesAtTheSelection) {
  const QString tpl = writeFile("sig.txt", "Yours");
  writeFile("Templates.lst", "");
  start();
  openEach({writeFile("a.txt", "Text. ")});
  ASSERT_NE(active(), nullptr);
  active()->rtfRichTextBox1->setSelStart(6);
  choose(tpl, 1);
  ASSERT_TRUE(trigger("mnuMacro_Template"));
  EXPECT_EQ(openTexts(), 1);
  EXPECT_TRUE(active()->rtfRichTextBox1->text().startsWith(QStringLiteral("Text. Yours")));
  // A template that is gone is named.
  choose(path("gone.txt"), 0);
  ASSERT_TRUE(trigger("mnuMacro_Template"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("gone.txt")));
}

}  // namespace
}  // namespace vh::workbench::test
