// VH_Eraser's windows on the screens the suite is laid out for: each opens as its
// user opens it, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include <QAction>

#include "common/core/host.h"
#include "common/testing/layout_check.h"
#include "file_deleter/eraser_window.h"
#include "file_deleter/test_eraser_fixture.h"

namespace vh::eraser::test {
namespace {

class WindowTable : public EraserFolderTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  Host host;
  Host::install(&host);
  frmDelete main;
  main.startUp();
  main.show();
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
      {QStringLiteral("find item"), [&] { main.mnuFind->trigger(); }},
  }));
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::eraser::test
