// ToneCue's window on the screens the suite is laid out for, with a sound
// loaded: it fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include "common/sound_window/test_sound_backend.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "media_viewers/sound_player/tonecue_window.h"

namespace vh::tonecue {
namespace {

class WindowTable : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    test::FakeSoundBackend::install();
  }
  void TearDown() override {
    setSoundBackendFactory(nullptr);
    ProgramFolderTest::TearDown();
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  const QString sound = writeFile(QStringLiteral("music/a slow tune from the harbour.mp3"), "ID3");
  ToneCueWindow main;
  main.startUp(sound);
  main.show();
  EXPECT_TRUE(test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
  }));
}

}  // namespace
}  // namespace vh::tonecue
