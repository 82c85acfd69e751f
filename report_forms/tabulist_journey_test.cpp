// One table taken through the table viewer's tools from VH_Tabulist's own
// menu: found and replaced, edited through the row buffer, copied into a
// second table, put into the temporary storage and taken back, then read
// by the codec once the viewer has closed.

#include <QLabel>

#include "common/database_windows/record_dialogs.h"
#include "common/database_windows/record_storage.h"
#include "common/database_windows/table_source.h"
#include "report_forms/test_tabulist.h"

namespace vh::tabulist {
namespace {

class JourneyTest : public TabulistTest {
 protected:
  void TearDown() override {
    frmDatabase::setSearchFrameRunner(nullptr);
    frmRowBuffer::setRunner(nullptr);
    frmLimbo::setRunner(nullptr);
    frmChooseDbOutput::setRunner(nullptr);
    TabulistTest::TearDown();
  }
};

TEST_F(JourneyTest, ATableThroughFindReplaceRecordToolsASecondTableAndTheStorage) {
  writeSettings(sample(), QString());
  frmTabulist &w = start();
  recordStorage() = RecordStorage{};
  viewerSearch() = ViewerSearch{};
  prompts().clear();
  bool ran = false;
  int replaced = 0;
  frmDatabase::setRunner([&](frmDatabase &v) {
    ran = true;
    ASSERT_TRUE(v.tableOpen());
    TableSource &t = *v.source();
    // Replace "Laridae" by "Gulls" in every field, without asking.
    v.grdDataGrid->setBookmark(t.bookmark(0));
    v.grdDataGrid->setCol(0);
    frmDatabase::setSearchFrameRunner([](frmDatabase &f) {
      f.txtSearchString->setText("Laridae");
      f.txtReplace->setText("Gulls");
      f.chkSearchAllFields->setChecked(true);
      f.chkConfirmReplace->setChecked(false);
      f.cmdStartSearch->click();
    });
    v.runCommand("mnuSearch_Replace");
    int gulls = 0;
    for (int r = 0; r < t.rowCount(); ++r) gulls += t.text(r, 1).trimmed() == "Gulls" ? 1 : 0;
    EXPECT_GT(gulls, 0);
    replaced = gulls;
    // The first record copied into a new one through the row buffer.
    const int before = t.rowCount();
    v.grdDataGrid->setBookmark(t.bookmark(0));
    frmRowBuffer::setRunner([](frmRowBuffer &b) { b.cmdCancel->click(); });
    v.runCommand("mnuEdit_CopyRow");
    frmRowBuffer::setRunner([](frmRowBuffer &b) { b.cmdNew->click(); });
    v.runCommand("mnuEdit_PasteRow");
    ASSERT_EQ(t.rowCount(), before + 1);
    // Two records into a second table, deleted here after the copy.
    v.grdDataGrid->SelBookmarksAdd(t.bookmark(1));
    v.grdDataGrid->SelBookmarksAdd(t.bookmark(2));
    frmChooseDbOutput::setRunner([](frmChooseDbOutput &d) { d.cmdContinue->click(); });
    prompts().queueAnswer(mb::Yes);
    v.runCommand("mnuCopy_Selected");
    ASSERT_NE(v.secondSource(), nullptr);
    EXPECT_EQ(v.secondSource()->rowCount(), 2);
    EXPECT_EQ(t.rowCount(), before - 1);
    v.cmdHideSecond->click();
    // One record into the storage and back.
    v.grdDataGrid->SelBookmarksAdd(t.bookmark(0));
    frmLimbo::setRunner([](frmLimbo &l) { l.cmdExit->click(); });
    prompts().queueAnswer(mb::Yes);
    v.runCommand("mnuCopy_Transfer");
    EXPECT_EQ(t.rowCount(), before - 2);
    frmLimbo::setRunner([](frmLimbo &l) {
      l.ListView1->selectAll();
      l.cmdTransfer->click();
    });
    v.runCommand("mnuCopy_Storage");
    EXPECT_EQ(t.rowCount(), before - 1);
    v.close();
  });
  answers.push_back(sample());
  w.runCommand("mnuEdit_SelectDatabase");
  ASSERT_TRUE(ran);
  auto table = dbase::Table::open(sample(), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(table);
  int live = 0, gulls = 0;
  for (quint32 r = 0; r < table->recordCount(); ++r) {
    if (table->isDeleted(r)) continue;
    ++live;
    gulls += table->value(r, 1).trimmed() == "Gulls" ? 1 : 0;
  }
  // Nine, one more through the row buffer, two copied out, one stored and
  // taken back.
  EXPECT_EQ(live, 8);
  auto copy = dbase::Table::open(path("Sample/Output.dbf"), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->recordCount(), 2u);
  for (quint32 r = 0; r < copy->recordCount(); ++r) gulls += copy->value(r, 1).trimmed() == "Gulls" ? 1 : 0;
  EXPECT_EQ(gulls, replaced);
}

}  // namespace
}  // namespace vh::tabulist
