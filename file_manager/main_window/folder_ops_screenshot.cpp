// The pictures of VH_Shelver the documentation shows: the chooser
// "Folder operations" (F8) over the main window, on a folder of texts, and
// the main window with its QuickView box on a text.

#include <QApplication>
#include <QTableView>

#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "file_manager/main_window/folder_op_windows.h"
#include "file_manager/main_window/quick_view.h"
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

TEST_F(FolderOpsPicture, PictureOfTheQuickViewBox) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"),
            "Dear friend,\r\n\r\nThe boats came in late tonight, and the quay was full of nets.\r\n");
  writeFile(QStringLiteral("texts/Letters/Notes on the tides.txt"), "High water at six.");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))});
  shelver.main.resize(1400, 760);
  QApplication::processEvents();
  shelver.main.action(QStringLiteral("Show QuickView box"))->trigger();
  // Wide enough for the text's bars.
  for (int i = 0; i < 10; ++i) shelver.main.QuickViewWidthStep(1);
  shelver.main.selectNames({QStringLiteral("A letter from the harbour.txt")});
  QApplication::processEvents();
  EXPECT_TRUE(shelver.main.QuickViewFrame->isVisible());
  vh::test::keepPicture(shelver.main, QStringLiteral("shelver-quickview.png"));
}

}  // namespace
}  // namespace vh::shelver
