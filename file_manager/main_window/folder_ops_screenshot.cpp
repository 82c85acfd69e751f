// The picture of VH_Shelver's folder operations the documentation shows:
// the chooser "Folder operations" (F8) over the main window, on a folder
// of texts.

#include <QApplication>

#include "common/core/host.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "file_manager/main_window/folder_op_windows.h"
#include "file_manager/main_window/shelver_host.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {
namespace {

class FolderOpsPicture : public vh::test::ProgramFolderTest {};

TEST_F(FolderOpsPicture, PictureOfTheFolderOperationsChooser) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  frmFileManager main;
  ShelverHost host(main);
  Host::install(&host);
  main.startUp({path(QStringLiteral("texts/Letters"))});
  main.show();
  bool shot = false;
  frmDirOps::setRunner([&shot](frmDirOps &w) {
    w.show();
    w.lstTopics->setCurrentRow(2);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-folder-operations.png"));
    shot = true;
    w.reject();
  });
  main.action(QStringLiteral("Folder operations"))->trigger();
  frmDirOps::setRunner({});
  EXPECT_TRUE(shot);
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::shelver
