#include "corpus/frame/corpus_host.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/platform/system/message_box.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_main_window.h"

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

}  // namespace
}  // namespace vh::corpus
