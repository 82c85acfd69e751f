// VH_Grower's windows on the screens the suite is laid out for: each opens as its
// user opens it, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "dataset_maker/grower_globals.h"
#include "dataset_maker/grower_window.h"

namespace vh::grower {
namespace {

class WindowTable : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    globals() = GrowerGlobals{};
    setProgramStarter([](const ProgramStart &) { return true; });
  }
  void TearDown() override {
    setProgramStarter({});
    globals() = GrowerGlobals{};
    ProgramFolderTest::TearDown();
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  writeFile(QStringLiteral("texts/Essays/On walking.txt"), "Walking is");
  frmGrower main;
  Host::current().setMainWindow(&main);
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window and its start question"), [&] {
         main.startUp(path(QStringLiteral("texts")));
         main.show();
       }},
      {QStringLiteral("main window"), {}, false, &main},
  }));
  Host::current().setMainWindow(nullptr);
}

}  // namespace
}  // namespace vh::grower
