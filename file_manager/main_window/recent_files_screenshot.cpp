// The picture of VH_Shelver's recent files and folders the documentation
// shows: a few letters and notes, two of them checked, one gone from disk.

#include <QApplication>
#include <QTreeWidget>

#include "common/file_dialogs/topical_list_window.h"
#include "common/testing/screenshot.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class RecentFilesPictures : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/To the harbour master.txt", "Dear sir,\r\n");
    writeFile("texts/Tides of the autumn season.txt", "High water at six.\r\n");
    writeFile("texts/Berths and fees.txt", "Berth 1: two shillings.\r\n");
  }
};

TEST_F(RecentFilesPictures, RecentFilesWithTwoChecked) {
  start({root});
  for (const char *name : {"To the harbour master.txt", "Tides of the autumn season.txt", "Berths and fees.txt",
                           "Old list of moorings.txt"})
    window->recentFiles.add(root + QLatin1Char('/') + QLatin1String(name));
  window->recentFiles.add(root);
  frmTopicalList::setRunner([](frmTopicalList &w) {
    w.resize(1000, 560);
    w.show();
    QApplication::processEvents();
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      if (w.ListView1->topLevelItem(i)->text(0).startsWith(QLatin1String("T")))
        w.ListView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
    w.selectRow(0);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-recent-files-mode.png"));
    w.reject();
  });
  window->mnuEdit_RecentFiles_Click();
  frmTopicalList::setRunner({});
}

}  // namespace
}  // namespace vh::shelver
