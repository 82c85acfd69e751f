// VH_Hunter's windows on the screens the suite is laid out for: each opens as its
// user opens it, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_main_window.h"

namespace vh::hunter {
namespace {

class WindowTable : public vh::test::ProgramFolderTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  writeFile(QStringLiteral("texts/A letter from the harbour.txt"), "Dear friend,");
  frmHunter main;
  HunterHost host(main);
  Host::install(&host);
  main.startUp({path(QStringLiteral("texts"))});
  main.TreeView1_NodeClick(path(QStringLiteral("texts")));
  main.show();
  // A find to copy.
  main.settings().set(line::Template, "*.*");
  main.searchFragmentList({QStringLiteral("letter")});
  auto command = [&](const char *name) { return [&main, name] { vh::test::runCommand(&main, QLatin1String(name)); }; };
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
      {QStringLiteral("program window size"), command("mnuWindowSize")},
      {QStringLiteral("user settings"), command("mnuUserSettings")},
      {QStringLiteral("office program locations"), command("mnuOfficeLocations")},
      {QStringLiteral("favourite locations"), command("mnuFavouriteLocations")},
      {QStringLiteral("detailed view of all files"), command("mnuDetailedView")},
      {QStringLiteral("CSV settings"), command("mnuSaveCsv")},
      {QStringLiteral("clone list"), command("mnuCloneList")},
      {QStringLiteral("duplicates"), command("mnuHighlightDuplicates")},
      {QStringLiteral("compare source and tree"), command("mnuCompareSource")},
      {QStringLiteral("folder search"), command("mnuFindFolder")},
      {QStringLiteral("folders of today"), command("mnuFoldersWindow")},
      {QStringLiteral("template and string"), command("mnuFile_CustomTemplate")},
      {QStringLiteral("list of name fragments"), command("mnuUseListForSearch")},
      {QStringLiteral("find item in list"), command("mnuFindItem")},
      {QStringLiteral("copy found files"),
       [&main] {
         main.SelectAllRows();
         vh::test::runCommand(&main, QStringLiteral("mnuCopyFiles"));
       }},
  }));
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::hunter
