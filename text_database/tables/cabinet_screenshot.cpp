// The pictures of VH_Cabinet's row windows that the documentation shows:
// the row-colour window over the sample table.

#include <QApplication>
#include <QListWidget>

#include "common/table_files/table_grid_dialogs.h"
#include "common/testing/screenshot.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

TEST_F(CabinetTest, RowColourWindowPicture) {
  start({sample()});
  frame->resize(1200, 760);
  frame->show();
  frmRowColour::setRunner([](frmRowColour &w) {
    w.lstColourOptions->setCurrentRow(5);
    w.adjustSize();
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("cabinet-row-colour.png"));
    w.reject();
  });
  active()->mnuFormat_RowColour_Clack();
  frmRowColour::setRunner(nullptr);
}

}  // namespace
}  // namespace vh::cabinet::test
