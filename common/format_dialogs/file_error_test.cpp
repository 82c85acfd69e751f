#include "common/format_dialogs/file_error.h"

#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/test_host_settings.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

TEST(FileErrorTest, TextNamesTheFileAndTheReason) {
  EXPECT_EQ(fileErrorText("/t/a.lst", false, "Disk full"),
            "Cannot save this file :\r\n\r\n/t/a.lst\r\n\r\nPossible reason :  \"Disk full\"");
  EXPECT_EQ(fileErrorText("  ", true, QString()),
            "Cannot delete this file :\r\n\r\n( no name specified or name is empty ! )\r\n\r\n"
            "Possible reason :  (unknown)");
}

TEST(FileErrorTest, TheProgramsSwitchDecidesWhetherTheBoxShows) {
  auto &prompts = test::PromptRecorder::current();
  prompts.clear();
  ReportFileError("/t/a.lst", false, "denied");  // no switch kept: shown
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(prompts.messages[0].icon, mb::Critical);

  test::ScopedSettingsHost settings({"ShowFileErrors"});
  settings.host().setSetting("ShowFileErrors", 0);
  ReportFileError("/t/a.lst", false, "denied");
  ReportFileError("/t/b.lst", true, "denied");
  EXPECT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(Host::current().value("FileErrorLog").toString(),
            "- - - - - - - - - - - -\r\n- - - - - - - - - - - -\r\n");
}

}  // namespace
}  // namespace vh
