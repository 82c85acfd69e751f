// The picture of VH_Shelver's folder operations the documentation shows:
// the chooser "Folder operations" (F8) over the main window, on a folder
// of texts.

#include <QApplication>

#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "file_manager/main_window/folder_op_windows.h"
#include "file_manager/main_window/test_shelver_main.h"

namespace vh::shelver {
namespace {

class FolderOpsPicture : public vh::test::ProgramFolderTest {};

TEST_F(FolderOpsPicture, PictureOfTheFolderOperationsChooser) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))});
  bool shot = false;
  frmDirOps::setRunner([&shot](frmDirOps &w) {
    w.show();
    w.lstTopics->setCurrentRow(2);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-folder-operations.png"));
    shot = true;
    w.reject();
  });
  shelver.main.action(QStringLiteral("Folder operations"))->trigger();
  frmDirOps::setRunner({});
  EXPECT_TRUE(shot);
}

}  // namespace
}  // namespace vh::shelver
