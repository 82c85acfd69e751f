// The suite's forms of the shared program windows fit both screens: the
// website list, the custom programs panel, the office program locations.

#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/core/custom_programs_panel.h"
#include "common/file_dialogs/custom_programs_commands.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class SuiteWindowsLayoutTest : public test::ProgramFolderTest {};

TEST_F(SuiteWindowsLayoutTest, TheSuitesFormsShowTheirControlsWholeOnBothScreens) {
  for (const QSize size : {test::kLargeScreenWindow, test::kSmallScreenWindow}) {
    frmWebList list(standardWebListOptions());
    EXPECT_EQ(test::layoutProblemsAt(&list, size), QStringList()) << "web list " << size.width();
    frmCustomPrograms::Options o;
    o.buildCommands = [](frmCustomPrograms &panel, QVBoxLayout *area) {
      BuildSuitePanelCommands(panel, area, CustomProgramsForm::TextTool);
    };
    o.namedEntriesOnly = true;
    frmCustomPrograms panel(o);
    EXPECT_EQ(test::layoutProblemsAt(&panel, size), QStringList()) << "custom programs " << size.width();
    frmProgramLocations::Options l;
    l.suiteForm = true;
    frmProgramLocations locations(l);
    EXPECT_EQ(test::layoutProblemsAt(&locations, size), QStringList()) << "locations " << size.width();
  }
}

}  // namespace
}  // namespace vh
