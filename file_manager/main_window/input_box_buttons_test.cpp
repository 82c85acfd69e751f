// The program's input boxes carry the file scanner button, which starts
// the small explorer on the folder of the main window's path box.

#include <QPushButton>
#include <gtest/gtest.h>

#include "common/testing/environment_override.h"
#include "common/text_windows/input_box.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class InputBoxButtonsTest : public ShelverFixture {};

TEST_F(InputBoxButtonsTest, TheScannerButtonStartsTheSmallExplorerOnThePathBox) {
  start({root});
  test::EnvironmentOverride env;
  installSmallExplorer(env);
  frmMyInputBox box(window.get());
  box.show();
  EXPECT_TRUE(box.cmdScanner->isVisible()) << "the program names what its scanner button runs";
  box.cmdScanner->click();
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0], "SmallExplorer " + window->txtFullPath->text());
  expectSmallExplorerOnFullPath();
  box.close();
}

}  // namespace
}  // namespace vh::shelver
