// VH_Foundry's windows on the screens the suite is laid out for: each opens
// from its menu command, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include <QFile>

#include "common/core/host.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "report_forms/new_table/foundry_window.h"

namespace vh::foundry {
namespace {

class WindowTable : public test::ProgramFolderTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  QFile::copy(QStringLiteral(VH_SOURCE_DIR "/VH_Foundry_Help.rtf"), path(QStringLiteral("VH_Foundry_Help.rtf")));
  frmFoundry main;
  Host host;
  host.setMainWindow(&main);
  Host::install(&host);
  auto command = [&](const char *name) { return [&main, name] { test::runCommand(&main, QLatin1String(name)); }; };
  main.startUp();
  main.show();
  EXPECT_TRUE(test::windowsShowWhole({
      {QStringLiteral("main window"), {}, true, &main},
      {QStringLiteral("field editor"), command("mnuEditField")},
      {QStringLiteral("help text"), command("mnuHelp")},
  }));
  main.hide();
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::foundry
