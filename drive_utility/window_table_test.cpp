// Disk_Probe's window on the screens the suite is laid out for, with a
// system disk, a data disk and two USB sticks: it fits the work area and
// shows its controls whole.

#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/testing/layout_check.h"
#include "drive_utility/test_disk_probe.h"

namespace vh::drive_utility::test {
namespace {

class WindowTable : public DiskProbeTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  frmMain main;
  Host::current().setMainWindow(&main);
  main.startUp(QString());
  main.show();
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
  }));
  Host::current().setMainWindow(nullptr);
}

}  // namespace
}  // namespace vh::drive_utility::test
