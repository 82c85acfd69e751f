// VH_Tabulist's help window from "Load help": the tree of topics with the
// program's tools.

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QTextEdit>
#include <QTreeWidget>

#include "common/format_dialogs/tree_help_window.h"
#include "common/testing/layout_check.h"
#include "report_forms/test_tabulist.h"

namespace vh::tabulist {
namespace {

TEST_F(TabulistTest, LoadHelpShowsTheTopicsWithFindNextWindowAndInfo) {
  writeSettings(sample(), QString());
  writeFile("VH_Tabulist_Help.rtf",
            "{\\rtf1\\ansi \\u167?Report forms\\par A form says how each Field is written.\\par "
            "\\u167?Exporting\\par The field values go to the clipboard.\\par}");
  frmTabulist &w = start();
  prompts().clear();
  QStringList topics, info;
  bool hidden = false, shownAgain = false;
  QString foundFirst, foundNext;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    for (const HelpTopic &t : h.topics) topics << t.title;
    ASSERT_NE(h.cmdWindow, nullptr);
    h.cmdWindow->click();
    hidden = !h.tvTopics->isVisibleTo(&h);
    h.cmdWindow->click();
    shownAgain = h.tvTopics->isVisibleTo(&h);
    // "&Find" ignores case from the start, "&Next" compares it exactly.
    h.txtFind->setText("field");
    h.cmdFind->click();
    foundFirst = h.rtfHelp->textCursor().selectedText();
    h.cmdNext->click();
    foundNext = h.rtfHelp->textCursor().selectedText();
    h.cmdNext->click();
    test::runCommand(&h, "mnuInfo");
    info = h.lblInfo->text().split('\n');
    h.cmdInfoOk->click();
    EXPECT_FALSE(h.frameInfo->isVisible());
    test::runCommand(&h, "mnuColours");
    h.cmdExit->click();
  });
  w.runCommand("mnuHelp_Load");
  frmTreeHelp::setRunner(nullptr);
  EXPECT_EQ(topics, QStringList({"Report forms", "Exporting"}));
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(shownAgain);
  EXPECT_EQ(foundFirst, "Field");
  EXPECT_EQ(foundNext, "field");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "No (further) find for :  \r\n\r\n\"field\"");
  EXPECT_EQ(prompts().messages[1].text, "This option is not available in the Varnholt suite.");
  ASSERT_EQ(info.size(), 6);
  EXPECT_EQ(info[0], "Name   VH_TABULIST_HELP.RTF");
  EXPECT_TRUE(info[2].startsWith("File size   "));
}

}  // namespace
}  // namespace vh::tabulist
