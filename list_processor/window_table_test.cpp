// VH_Roster's windows on the screens the suite is laid out for: each opens
// from its button, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>

#include "common/core/host.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "list_processor/roster_window.h"

namespace vh::roster {
namespace {

class WindowTable : public test::ProgramFolderTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  frmRoster main;
  Host::current().setMainWindow(&main);
  main.startUp();
  main.show();
  EXPECT_TRUE(test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
      {QStringLiteral("pending action"), [&] { main.cmdAction->click(); }, false, &main},
      {QStringLiteral("list parameters"), [&] { main.cmdColours->click(); }},
      {QStringLiteral("help"), [&] { main.imgQuickHelp->click(); }},
  }));
  Host::current().setMainWindow(nullptr);
}

}  // namespace
}  // namespace vh::roster
