// The picture of the corpus program's table window the documentation
// shows: two rows marked and the index card of a record.

#include <QApplication>

#include "common/database_windows/record_form.h"
#include "common/testing/screenshot.h"
#include "corpus/file_interface/test_database_tables.h"

namespace vh::corpus {
namespace {

TEST_F(DatabaseTablesTest, PictureOfTheTableWindow) {
  frmDataBase w(window.settings, window.fontDialog, path("Tables/a.dbf"));
  w.resize(900, 560);
  w.show();
  QApplication::processEvents();
  for (int row : {0, 1}) w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(row));
  w.ShowIndexCard();
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("corpus-table-window.png"));
  w.close();
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

TEST_F(DatabaseTablesTest, PictureOfTheOneRecordView) {
  frmDataBase w(window.settings, window.fontDialog, path("Tables/a.dbf"));
  frmFullScreen::setRunner([](frmFullScreen &f) {
    f.resize(900, 520);
    f.show();
    f.GoToRecordNumber(2);
    QApplication::processEvents();
    vh::test::keepPicture(f, QStringLiteral("corpus-record-view.png"));
  });
  w.show();
  w.BrowseView();
  frmFullScreen::setRunner({});
  w.close();
}

}  // namespace
}  // namespace vh::corpus
