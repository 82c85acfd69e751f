// VH_Abacus's windows on the screens the suite is laid out for: each opens
// from its menu command, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include "calculator/abacus_globals.h"
#include "calculator/abacus_window.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::abacus {
namespace {

class WindowTable : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    resetGlobals();
  }
  void TearDown() override {
    resetGlobals();
    ProgramFolderTest::TearDown();
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  frmCalc main;
  main.startUp();
  main.show();
  EXPECT_TRUE(test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
      {QStringLiteral("calculator keypad"), [&] { test::runCommand(&main, QStringLiteral("mnuCalculator")); }},
      {QStringLiteral("history"), [&] { test::runCommand(&main, QStringLiteral("mnuEdit_History")); }},
      {QStringLiteral("running total"), [&] { test::runCommand(&main, QStringLiteral("mnuRunningTotal")); }},
      {QStringLiteral("decimal precision"), [&] { test::runCommand(&main, QStringLiteral("mnuEdit_DecimalPrecision")); }},
      {QStringLiteral("find string"), [&] { test::runCommand(&main, QStringLiteral("mnuEdit_Find")); }},
      {QStringLiteral("file information"), [&] { test::runCommand(&main, QStringLiteral("mnuInfo")); }},
      {QStringLiteral("custom browser"), [&] { test::runCommand(&main, QStringLiteral("mnuCustomBrowser")); }},
  }));
}

}  // namespace
}  // namespace vh::abacus
