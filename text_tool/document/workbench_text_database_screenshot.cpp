// The picture of VH_Workbench's text database window that the
// documentation shows.

#include <QApplication>

#include "common/platform/widgets/grid.h"
#include "common/testing/screenshot.h"
#include "text_tool/analysis/text_database_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchTextDatabasePicture : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmTxtDb::setRunner({});
    WorkbenchTest::TearDown();
  }
};

TEST_F(WorkbenchTextDatabasePicture, TextDatabase) {
  frame->GLOBAL.settings.set(
      61, writeFile("Harbour words.tbx",
                    ";\r\n!16777215\r\n!DejaVu Sans\r\n!10\r\n!240\r\n!1200\r\n!Word\r\n!Meaning\r\n!Source\r\n"
                    "@row_1\r\n@col_1\r\nberth\r\n@col_2\r\na ship's place at a quay\r\n@col_3\r\nharbour log\r\n"
                    "@row_2\r\n@col_1\r\nbollard\r\n@col_2\r\na post to moor a ship to\r\n@col_3\r\nquay plan\r\n"
                    "@row_3\r\n@col_1\r\nfender\r\n@col_2\r\na cushion between hull and quay\r\n@col_3\r\nharbour log\r\n"
                    "@row_4\r\n@col_1\r\nslipway\r\n@col_2\r\na ramp to take boats out of the water\r\n@col_3\r\nyard notes\r\n"));
  start();
  openEach({writeFile("a.txt", "Words of the harbour:\r\n")});
  frmTxtDb::setRunner([](frmTxtDb &w) {
    w.show();
    w.RefreshColumnWidths();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-text-database.png"));
    w.close();
  });
  ASSERT_TRUE(trigger("mnuDatabase_TxtDb"));
}

}  // namespace
}  // namespace vh::workbench::test
