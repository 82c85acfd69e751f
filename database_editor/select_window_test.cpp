// Selecting records through a list, from the menu command: rows already
// selected start ticked, the ticked rows become the grid's selection, and
// proceeding without a filled list keeps the grid's selection.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/database_windows/select_window.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

class SelectWindowTest : public VaultTest {
 protected:
  void TearDown() override {
    frmSelect::setRunner(nullptr);
    VaultTest::TearDown();
  }
};

TEST_F(SelectWindowTest, TickedRowsBecomeTheGridsSelection) {
  start();
  TableWindow *t = frame->OpenTable(sample());
  ASSERT_TRUE(t);
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{5});
  frmSelect::setRunner([](frmSelect &w) {
    w.lstFieldsofDatabase->item(0)->setCheckState(Qt::Checked);
    w.lstFieldsofDatabase->item(2)->setCheckState(Qt::Checked);
    w.cmdFill->click();
    ASSERT_EQ(w.lstFieldSelection->count(), 9);
    EXPECT_EQ(w.lstFieldSelection->item(5)->checkState(), Qt::Checked);
    EXPECT_TRUE(w.lstFieldSelection->item(0)->text().endsWith(QStringLiteral("      ")));
    w.lstFieldSelection->item(1)->setCheckState(Qt::Checked);
    w.lstFieldSelection->item(3)->setCheckState(Qt::Checked);
    EXPECT_EQ(w.lblSelected->text(), QStringLiteral("3"));
    w.cmdProceed->click();
  });
  ASSERT_TRUE(trigger("MnuDisplay_Select"));
  QList<qint64> selected = t->grdDataGrid->SelBookmarks();
  std::sort(selected.begin(), selected.end());
  EXPECT_EQ(selected, (QList<qint64>{1, 3, 5}));
  EXPECT_EQ(selectFieldFlags().value(0), 1);
  EXPECT_EQ(selectFieldFlags().value(1), 0);
}

TEST_F(SelectWindowTest, ProceedingWithoutAFilledListKeepsTheSelection) {
  start();
  TableWindow *t = frame->OpenTable(sample());
  ASSERT_TRUE(t);
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{2, 4});
  frmSelect::setRunner([](frmSelect &w) { w.cmdProceed->click(); });
  prompts().clear();
  ASSERT_TRUE(trigger("MnuDisplay_Select"));
  EXPECT_EQ(t->grdDataGrid->SelBookmarks().size(), 2);
  // The settings use no column-widths file: nothing is said about one.
  ASSERT_NE(frame->settings.number(line::UseColumnWidthsFile), 1);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.first().text.toStdString();
}

}  // namespace
}  // namespace vh::vault::test
