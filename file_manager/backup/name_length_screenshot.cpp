// The picture of VH_Shelver's check for over-long names the documentation
// shows: a branch with a few long paths, the longest checked.

#include <QApplication>

#include "common/testing/screenshot.h"
#include "file_manager/backup/name_length_window.h"
#include "file_manager/backup/test_backup_window.h"

namespace vh::shelver {
namespace {

TEST_F(BackupWindowTest, PictureOfTheNameLengthCheck) {
  installNameLengthCommand(*window);
  for (const char *name : {"Letters/To the harbour master about the moorings of the autumn season.txt",
                           "Letters/Replies/From the harbour master, with the list of berths and the fees for each.txt",
                           "Notes/tides.txt"})
    ASSERT_TRUE(test::makeBackupFile(c + "/Data/" + QLatin1String(name), "text", jan2));
  frmCheckNameLength::setRunner([&](frmCheckNameLength &w) {
    w.show();
    QApplication::processEvents();
    w.resize(1000, 560);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-name-length.png"));
  });
  menuCommand(QStringLiteral("Chec&k for overlong names    ( Alt-L )"))->trigger();
  frmCheckNameLength::setRunner({});
}

}  // namespace
}  // namespace vh::shelver
