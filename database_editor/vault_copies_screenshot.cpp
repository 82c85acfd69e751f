// Pictures of VH_Vault's record tools the documentation shows: the filter
// below the grid, the purge list of the sort and delete window, and the
// temporary storage.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "common/database_windows/record_storage.h"
#include "common/testing/screenshot.h"
#include "database_editor/filter_frame.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

TEST_F(VaultTest, PictureOfTheFilter) {
  startWith({{line::CellWidthStep, "2"}}, {sample()});
  frame->resize(1200, 720);
  frame->show();
  ASSERT_TRUE(trigger("mnuCopy_Filter"));
  FilterFrame *f = active()->FrameFilter;
  f->cmdField[0]->click();
  f->lstFields->setCurrentRow(1);
  Q_EMIT f->lstFields->itemClicked(f->lstFields->item(1));
  f->txtFieldContents[0]->setText(QStringLiteral("dae"));
  QApplication::processEvents();
  vh::test::keepPicture(*frame, QStringLiteral("vault-filter.png"));
}

TEST_F(VaultTest, PictureOfThePurgeList) {
  const QString p = copyOfSample("Purge");
  {
    auto t = dbase::Table::open(p, dbase::Table::Mode::Exclusive);
    t->setDeleted(2, true);
  }
  startWith({{line::StandardFileDialog, "1"}});
  frame->resize(1200, 720);
  frame->show();
  answers = {p};
  frmSortDel::setRunner([](frmSortDel &w) {
    w.show();
    w.cmdDoDelete->click();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vault-sort-delete.png"));
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
}

TEST_F(VaultTest, PictureOfTheTemporaryStorage) {
  start({sample()});
  frame->resize(1200, 720);
  frame->show();
  active()->grdDataGrid->SelBookmarksAdd(QList<qint64>{0, 3, 4});
  frmLimbo::setRunner([](frmLimbo &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vault-storage.png"));
  });
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("mnuCopy_Transfer"));
  frmLimbo::setRunner(nullptr);
  recordStorage() = RecordStorage();
}

}  // namespace
}  // namespace vh::vault::test
