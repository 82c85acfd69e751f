// VH_Tabulist's help window from "Load help": the tree of topics with the
// program's tools.

#include <QFile>
#include <QFrame>
#include <QImage>
#include <QPalette>
#include <QLabel>
#include <QMenuBar>
#include <QTextEdit>
#include <QTreeWidget>

#include "common/core/control_helpers.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/system/units.h"
#include "common/testing/layout_check.h"
#include "report_forms/test_tabulist.h"

namespace vh::tabulist {
namespace {

// The help text shipped beside the program opens on its topics, with no
// message, as a fresh installation shows it.
TEST_F(TabulistTest, TheShippedHelpTextOpensOnItsTopics) {
  writeSettings(sample(), QString());
  QFile shipped(QStringLiteral(VH_SOURCE_DIR "/sample/VH_Tabulist_Help.rtf"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  writeFile("VH_Tabulist_Help.rtf", shipped.readAll());
  frmTabulist &w = start();
  prompts().clear();
  QStringList topics;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    for (const HelpTopic &t : h.topics) topics << t.title;
    h.cmdExit->click();
  });
  w.runCommand("mnuHelp_Load");
  frmTreeHelp::setRunner(nullptr);
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_GE(topics.size(), 5);
  EXPECT_EQ(topics.first(), "The report-form generator");
  EXPECT_TRUE(topics.contains("Examine all databases"));
}

// The help window takes the main window's place and size, its tree a
// 3.5th of the width.
TEST_F(TabulistTest, TheHelpWindowCoversTheMainWindow) {
  writeSettings(sample(), QString());
  writeFile("VH_Tabulist_Help.rtf", "{\\rtf1\\ansi \\u167?Report forms\\par A form.\\par}");
  frmTabulist &w = start();
  w.resize(700, 520);
  QSize size;
  int tree = 0;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    h.show();
    size = h.size();
    tree = h.tvTopics->width();
    h.cmdExit->click();
  });
  w.runCommand("mnuHelp_Load");
  frmTreeHelp::setRunner(nullptr);
  EXPECT_EQ(size, w.size());
  EXPECT_NEAR(tree, int(size.width() / 3.5), 12);
}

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
    h.cmdExit->click();
  });
  w.runCommand("mnuHelp_Load");
  frmTreeHelp::setRunner(nullptr);
  EXPECT_EQ(topics, QStringList({"Report forms", "Exporting"}));
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(shownAgain);
  EXPECT_EQ(foundFirst, "Field");
  EXPECT_EQ(foundNext, "field");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No (further) find for :  \r\n\r\n\"field\"");
  ASSERT_EQ(info.size(), 6);
  EXPECT_EQ(info[0], "Name   VH_TABULIST_HELP.RTF");
  EXPECT_TRUE(info[2].startsWith("File size   "));
}

TEST_F(TabulistTest, HelpColoursAreKeptInTheSettingsAndNodesSwitchTheirPictures) {
  writeSettings(sample(), QString());
  writeFile("VH_Tabulist_Help.rtf", "{\\rtf1\\ansi \\u167?One\\par text\\par \\u167?Two\\par more\\par}");
  // Two pairs of node pictures, told apart by their size.
  for (const auto &[name, size] : {std::pair{"BK_CLOSE.BMP", 8}, {"BK_OPEN.BMP", 8}, {"FD_CLOSE.BMP", 16}, {"FD_OPEN.BMP", 16}}) {
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path(name), "BMP"));
  }
  frmTabulist &w = start();
  prompts().clear();
  const QColor chosen(0x20, 0x80, 0xC0);
  int asked = 0;
  setColourDialog([&](QWidget *, const QColor &, bool) -> std::optional<QColor> {
    ++asked;
    return chosen;
  });
  QColor textBack, treeBack, findBack;
  QList<QSize> pictures, switched;
  const auto pictureSizes = [](frmTreeHelp &h) {
    QList<QSize> sizes;
    for (int i = 0; i < h.tvTopics->topLevelItemCount(); ++i) {
      const QList<QSize> available = h.tvTopics->topLevelItem(i)->icon(0).availableSizes();
      sizes << (available.isEmpty() ? QSize() : available.first());
    }
    return sizes;
  };
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    pictures = pictureSizes(h);
    test::runCommand(&h, "mnuNodes");
    switched = pictureSizes(h);
    test::runCommand(&h, "mnuColours");
    textBack = h.rtfHelp->palette().color(QPalette::Base);
    treeBack = h.tvTopics->palette().color(QPalette::Base);
    findBack = h.txtFind->palette().color(QPalette::Base);
    h.cmdExit->click();
  });
  w.runCommand("mnuHelp_Load");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(textBack, chosen);
  EXPECT_EQ(treeBack, chosen);
  EXPECT_EQ(findBack, chosen);
  EXPECT_EQ(pictures, (QList<QSize>{QSize(8, 8), QSize(8, 8)}));
  EXPECT_EQ(switched, (QList<QSize>{QSize(16, 16), QSize(16, 16)}));
  EXPECT_EQ(w.settings.number(line::HelpColour), colourValue(chosen));
  // The next opening has the colour and the pictures chosen before; a
  // cancelled colour dialog keeps the colour.
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return std::nullopt; });
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    textBack = h.rtfHelp->palette().color(QPalette::Base);
    pictures = pictureSizes(h);
    test::runCommand(&h, "mnuColours");
    test::runCommand(&h, "mnuNodes");
    h.cmdExit->click();
  });
  w.runCommand("mnuHelp_Load");
  frmTreeHelp::setRunner(nullptr);
  setColourDialog(nullptr);
  EXPECT_EQ(textBack, chosen);
  EXPECT_EQ(pictures, (QList<QSize>{QSize(16, 16), QSize(16, 16)}));
  EXPECT_EQ(w.settings.number(line::HelpColour), colourValue(chosen));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(TabulistTest, AHelpTextWithoutTopicsIsToldAndTheFirstWindowKeepsTheTree) {
  writeSettings(sample(), QString());
  writeFile("VH_Tabulist_Help.rtf", "{\\rtf1\\ansi Only text, no topic.\\par}");
  frmTabulist &w = start();
  prompts().clear();
  QList<bool> treeShown;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    treeShown << h.tvTopics->isVisibleTo(&h);
    h.cmdWindow->click();
    treeShown << h.tvTopics->isVisibleTo(&h);
    h.cmdWindow->click();
    treeShown << h.tvTopics->isVisibleTo(&h);
    h.cmdExit->click();
  });
  w.runCommand("mnuHelp_Load");
  frmTreeHelp::setRunner(nullptr);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No markers in text!");
  EXPECT_EQ(treeShown, (QList<bool>{true, true, false}));
}

}  // namespace
}  // namespace vh::tabulist
