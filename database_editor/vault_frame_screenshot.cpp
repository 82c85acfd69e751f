// The picture of VH_Vault the documentation shows: the sample table with
// the side bar and the loaded-files panel.

#include <QApplication>

#include "common/testing/screenshot.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

TEST_F(VaultTest, PictureOfTheWindowOnTheSample) {
  startWith({{line::SideBarShown, "1"}, {line::PanelShown, "1"}, {line::PanelDockSide, "2"}, {line::CellWidthStep, "2"},
             {line::GridBackColour, "15794175"}},
            {sample()});
  frame->resize(1200, 720);
  frame->show();
  frame->ArrangeLoadedFilesPanel();
  moveTo(active(), 1, 5);
  QApplication::processEvents();
  vh::test::keepPicture(*frame, QStringLiteral("vault-main-window.png"));
}

}  // namespace
}  // namespace vh::vault::test
