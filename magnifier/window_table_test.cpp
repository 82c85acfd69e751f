// The magnifier's window on the screens the suite is laid out for: it fits
// the work area and shows its controls whole.

#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "magnifier/magnifier_window.h"

namespace vh::magnifier {
namespace {

class WindowTable : public test::ProgramFolderTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  Host host;
  Host::install(&host);
  frmMagnifier main;
  host.setMainWindow(&main);
  main.startUp();
  main.show();
  EXPECT_TRUE(test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
  }));
  host.setMainWindow(nullptr);
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::magnifier
