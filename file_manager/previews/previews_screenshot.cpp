// The pictures of VH_Shelver the documentation shows: the file preview on a
// folder of letters (Alt+V) and the two-drive display (F6) on two folders.

#include <QApplication>
#include <QListWidget>

#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "file_manager/main_window/test_shelver_main.h"
#include "file_manager/main_window/two_drive_commands.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/two_drive/double_window.h"

namespace vh::shelver {
namespace {

class PreviewsPicture : public vh::test::ProgramFolderTest {};

TEST_F(PreviewsPicture, PictureOfTheFilePreview) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"),
            "Dear friend,\r\n\r\nThe boats came in late tonight, and the quay was full of nets.\r\n");
  writeFile(QStringLiteral("texts/Letters/Notes on the tides.txt"), "High water at six.");
  writeFile(QStringLiteral("texts/Letters/Winter accounts.xlsx"), "x");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))}, [](frmFileManager &m) { installPreviewCommands(m); });
  shelver.main.action(QStringLiteral("Prev&iew files   ( Alt-V )"))->trigger();
  QApplication::processEvents();
  frmFilePreview *w = shelver.main.findChild<frmFilePreview *>();
  ASSERT_TRUE(w);
  w->resize(1100, 640);
  w->List1->setCurrentRow(0);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("shelver-file-preview.png"));
  w->close();
}

TEST_F(PreviewsPicture, PictureOfTheTwoDriveDisplay) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  writeFile(QStringLiteral("texts/Copies/Notes on the tides.txt"), "High water at six.");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))}, [](frmFileManager &m) { installTwoDriveCommands(m); });
  Host::current().setSetting(QStringLiteral("Double.BottomFolder"), path(QStringLiteral("texts/Copies")));
  bool shot = false;
  frmDouble::setRunner([&shot](frmDouble &d) {
    d.resize(1200, 760);
    d.show();
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("shelver-two-drive-display.png"));
    shot = true;
    d.close();
  });
  OpenTwoDriveDisplay(shelver.main, true);
  frmDouble::setRunner({});
  EXPECT_TRUE(shot);
}

}  // namespace
}  // namespace vh::shelver
