#include "corpus/frame/corpus_host.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/core/window_placement.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/platform/system/message_box.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {
namespace {

class CorpusHostTest : public vh::test::ProgramFolderTest {
 protected:
  void TearDown() override {
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
};

TEST_F(CorpusHostTest, SharedWindowsMeetTheCorpusProgram) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  Host &h = Host::current();
  EXPECT_EQ(h.mainWindow(), &w);
  EXPECT_EQ(h.settingsStore(), &w.settings.lines());

  // An option the program lacks, and the hooks of windows it does not
  // carry, are told in the corpus program's own words.
  const std::function<void()> unavailable[] = {
      [&] { h.showOptionUnavailable(); },
      [&] { h.showTextWindow(); },
      [&] { h.showFindString(); },
  };
  for (const auto &ask : unavailable) {
    prompts().clear();
    ask();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "This option is not available in the Varnholt suite.");
    EXPECT_EQ(prompts().messages[0].icon, mb::Information);
    EXPECT_EQ(prompts().messages[0].buttons, mb::OkOnly);
  }
}

TEST_F(CorpusHostTest, TheWebsiteListCommandShowsTheListOfTheSettings) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  writeFile("sites.lst", "News\r\nhttps://news.example\r\n1\r\n***\r\n");
  w.settings.set(69, path("sites.lst"));
  w.settings.set(505, 600);
  QString caption;
  int left = 0;
  frmWebList::setRunner([&](frmWebList &l) {
    caption = l.windowTitle();
    left = placementOf(&l).left;
    l.close();
  });
  EXPECT_TRUE(CorpusCommands::shared().run(QStringLiteral("WebsiteList")));  // Alt+W
  frmWebList::setRunner(nullptr);
  EXPECT_EQ(caption, "Website list :  " + path("sites.lst") + "  ( 1 entries )");
  EXPECT_NEAR(left, 600, 20);
}

// The file window's name window keeps its width and font size on the
// program's own lines.
TEST_F(CorpusHostTest, TheFileNameWindowKeepsItsPlaceOnTheProgramsLines) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  w.settings.set(393, 9000);
  w.settings.set(394, 14);
  EXPECT_EQ(Host::current().setting(QStringLiteral("FileNameEntry.Width")).toInt(), 9000);
  EXPECT_EQ(Host::current().setting(QStringLiteral("FileNameEntry.FontSize")).toInt(), 14);
  Host::current().setSetting(QStringLiteral("FileNameEntry.FontSize"), 16);
  EXPECT_EQ(w.settings.number(394), 16);
}

}  // namespace
}  // namespace vh::corpus
