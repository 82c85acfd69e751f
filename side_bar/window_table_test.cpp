// Dockstrip's windows on the screens the suite is laid out for: each opens
// from its menu command, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "side_bar/dockstrip_window.h"

namespace vh::dockstrip {
namespace {

class WindowTable : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    setProgramStarter([](const ProgramStart &) { return true; });
  }
  void TearDown() override {
    setProgramStarter({});
    ProgramFolderTest::TearDown();
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  Host host;
  Host::install(&host);
  frmDockstrip main;
  host.setMainWindow(&main);
  auto command = [&](const char *name) { return [&main, name] { test::runCommand(&main, QLatin1String(name)); }; };
  main.startUp();
  main.show();
  EXPECT_TRUE(test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
      {QStringLiteral("settings"), command("mnuSettings")},
      {QStringLiteral("list of websites"), command("mnuWebsites")},
      {QStringLiteral("your program"), command("mnuYourProgram")},
  }));
  host.setMainWindow(nullptr);
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::dockstrip
