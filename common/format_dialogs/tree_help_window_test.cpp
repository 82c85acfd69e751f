#include "common/format_dialogs/tree_help_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTextEdit>
#include <QTreeWidget>

#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class TreeHelpTest : public test::ProgramFolderTest {};

TEST(HelpTopics, MarkedLinesInOrder) {
  const QList<HelpTopic> t = helpTopics(QStringLiteral("intro\n\u00a7 One\ntext \u00a7 not\n  \u00a7Two  \nend"));
  ASSERT_EQ(t.size(), 2);
  EXPECT_EQ(t[0].title, "One");
  EXPECT_EQ(t[0].position, 6);
  EXPECT_EQ(t[1].title, "Two");
}

TEST_F(TreeHelpTest, RtfHelpGivesTopicsAndFindsOnwards) {
  const QString file = writeFile("help.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\'a7 Start\\par words here\\par "
                                             "\\'a7 Second\\par more words\\par}");
  frmTreeHelp w(file);
  EXPECT_EQ(w.windowTitle(), "Help text   " + file);
  ASSERT_EQ(w.tvTopics->topLevelItemCount(), 2);
  EXPECT_EQ(w.tvTopics->topLevelItem(1)->text(0), "Second");
  w.ShowTopic(1);
  EXPECT_EQ(w.rtfHelp->textCursor().position(), w.topics[1].position);
  w.txtFind->setText("words");
  w.FindNext();  // "more words", after the topic shown
  EXPECT_TRUE(prompts().messages.isEmpty());
  w.FindNext();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No (further) find for :  \"words\"");
}

}  // namespace
}  // namespace vh
