// The pictures of VH_Workbench's list of current text files, its draft
// copies and the large view of a tile that the documentation shows.

#include <QApplication>
#include <QDir>
#include <QListWidget>

#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/testing/screenshot.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchYourFilesPictures : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmYourPrograms::setRunner({});
    frmDrafts::setRunner({});
    frmTileShow::setRunner({});
    WorkbenchTest::TearDown();
  }
};

TEST_F(WorkbenchYourFilesPictures, YourCurrentTextFiles) {
  start();
  const QString a = writeFile("texts/Harbour report.txt", "The boats are in.");
  const QString b = writeFile("texts/Letters.txt", "Dear friend,");
  frame->GLOBAL.settings.set(line::YourFilesList, writeFile("Varnholt.lst", (a + "\r\n\r\n" + b + "\r\n").toUtf8()));
  frmYourPrograms::setRunner([](frmYourPrograms &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-current-text-files.png"));
  });
  ASSERT_TRUE(trigger("mnuFile_FilesForAutoLoad"));
}

TEST_F(WorkbenchYourFilesPictures, DraftCopies) {
  QDir(folder()).mkdir("backup");
  frame->GLOBAL.settings.set(line::BackupFolder, path("backup"));
  start();
  openEach({writeFile("texts/Harbour report.txt", "The boats are in.\r\nThe quays are full of nets.\r\n")});
  frmDrafts::setRunner([](frmDrafts &w) {
    w.show();
    w.FirstActivation();
    w.SaveDraft();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-drafts.png"));
  });
  ASSERT_TRUE(trigger("cmdDrafts"));
}

TEST_F(WorkbenchYourFilesPictures, TileLargeView) {
  start();
  const QString file = writeFile("texts/Harbour report.txt", "The boats are in.\r\nThe quays are full of nets.\r\n");
  Host::current().setValue(QStringLiteral("TileShowFile"), file);
  frmTileShow::setRunner([](frmTileShow &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-tile-show.png"));
  });
  frame->ShowTileLargeView(frame.get());
}

}  // namespace
}  // namespace vh::workbench::test
