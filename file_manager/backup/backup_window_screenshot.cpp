// The pictures of VH_Shelver's backup the documentation shows: the backup
// window with its boxes ticked and two target drives chosen, and the
// results as a table.

#include <QApplication>

#include "common/testing/screenshot.h"
#include "file_manager/backup/test_backup_window.h"

namespace vh::shelver {
namespace {

TEST_F(BackupWindowTest, PicturesOfTheBackupAndResultsWindows) {
  frmBackup::setRunner([&](frmBackup &w) {
    w.resize(1000, 720);
    w.show();
    tick(w.chkLogFile, true);
    tick(w.chkRange, true);
    tick(w.chkUpdate, true);
    chooseOnly(w, {"D:", "E:"});
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-backup-window.png"));
    w.cmdOk->click();
  });
  frmBackupResults::setRunner([&](frmBackupResults &r) {
    r.resize(1000, 520);
    r.show();
    r.ViewAsTable();
    r.CheckAllRows(1);
    QApplication::processEvents();
    vh::test::keepPicture(r, QStringLiteral("shelver-backup-results.png"));
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
}

}  // namespace
}  // namespace vh::shelver
