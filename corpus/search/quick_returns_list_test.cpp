#include "corpus/search/quick_returns_list.h"

#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace vh::corpus {
namespace {

// The returns list against a list widget filled as the window once filled
// it (a checkable item a row with its own text): the same calls on both
// must leave the same rows, ticks, selection and current row.
QuickReturns someRows(int n) {
  QuickReturns rows;
  for (int i = 0; i < n; ++i) {
    QuickReturn r;
    r.text = QStringLiteral("%1)  context [find] more   (t%1.txt [%1:1] :  %2) - label").arg(i).arg(i * 7);
    r.find = QStringLiteral("find");
    r.node = i + 1;
    r.position = i * 7;
    r.length = 4;
    rows << r;
  }
  return rows;
}

struct ListCase {
  const char *name;
  QList<int> ticks;
  QList<int> selected;  // ctrl-clicked in this order
  int current;          // set with the list widget's one-argument form
  QList<int> removed;   // ascending, as the window's ticked rows
};

void expectSame(QListWidget &before, QuickReturnsList &now, const char *name) {
  ASSERT_EQ(now.count(), before.count()) << name;
  for (int i = 0; i < before.count(); ++i) {
    EXPECT_EQ(now.rowText(i), before.item(i)->text()) << name << " row " << i;
    EXPECT_EQ(now.isTicked(i), before.item(i)->checkState() == Qt::Checked) << name << " row " << i;
    EXPECT_EQ(now.isRowSelected(i), before.item(i)->isSelected()) << name << " row " << i;
    EXPECT_EQ(now.indexOfRow(i).flags(), before.model()->index(i, 0).flags()) << name << " row " << i;
  }
  EXPECT_EQ(now.currentRow(), before.currentRow()) << name;
  EXPECT_EQ(now.selectedCount(), int(before.selectedItems().size())) << name;
}

TEST(QuickReturnsList, RowsTicksSelectionAndRemovalAsTheItemList) {
  const ListCase cases[] = {
      {"nothing", {}, {}, -1, {}},
      {"one ticked row removed", {3}, {}, 0, {3}},
      {"the current row removed", {4}, {}, 4, {4}},
      {"neighbours removed, current inside", {2, 3, 4}, {6}, 3, {2, 3, 4}},
      {"scattered rows removed, selection kept", {0, 2, 7, 9}, {1, 5, 8}, 5, {0, 2, 7, 9}},
      {"the last rows removed, current among them", {7, 8, 9}, {}, 8, {7, 8, 9}},
      {"every row removed", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {4}, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"ticked and selected rows are apart", {1, 6}, {1, 2, 6}, 9, {}},
  };
  for (const ListCase &c : cases) {
    QuickReturns rows = someRows(10);
    QListWidget before;
    before.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const QuickReturn &r : rows) {
      auto *item = new QListWidgetItem(r.text, &before);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    QuickReturnsList now(rows);
    now.setSelectionMode(QAbstractItemView::ExtendedSelection);
    expectSame(before, now, c.name);

    for (int i : c.ticks) {
      before.item(i)->setCheckState(Qt::Checked);
      now.setTicked(i, true);
    }
    if (c.current >= 0) {
      before.setCurrentRow(c.current);
      now.setCurrentRow(c.current);
    }
    for (int i : c.selected) {
      before.item(i)->setSelected(true);
      now.setRowSelected(i, true);
    }
    expectSame(before, now, c.name);

    for (qsizetype k = c.removed.size() - 1; k >= 0; --k) delete before.takeItem(c.removed[k]);
    now.removeRowsAt(c.removed);
    expectSame(before, now, c.name);
    ASSERT_EQ(rows.size(), now.count()) << c.name;
    for (int i = 0; i < now.count(); ++i) EXPECT_EQ(rows.textAt(i), now.rowText(i)) << c.name;

    // Every tick set, then every tick cleared.
    for (int i = 0; i < before.count(); ++i) before.item(i)->setCheckState(Qt::Checked);
    now.setAllTicked(true);
    expectSame(before, now, c.name);
    for (int i = 0; i < before.count(); ++i) before.item(i)->setCheckState(Qt::Unchecked);
    now.setAllTicked(false);
    expectSame(before, now, c.name);
  }
}

// A tick set through the model, as the check box's click and the space bar
// set it, is the row's tick; replaced rows start with none.
TEST(QuickReturnsList, TheCheckBoxSetsTheTickAndReplacedRowsStartWithoutTicks) {
  QuickReturns rows = someRows(4);
  QuickReturnsList list(rows);
  list.show();
  list.setFocus();
  list.setCurrentRow(2);
  QTest::keyClick(&list, Qt::Key_Space);
  EXPECT_EQ(list.tickedRows(), QList<int>{2});
  EXPECT_EQ(list.model()->data(list.indexOfRow(2), Qt::CheckStateRole).toInt(), int(Qt::Checked));
  EXPECT_TRUE(list.model()->setData(list.indexOfRow(0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(list.tickedRows(), (QList<int>{0, 2}));
  EXPECT_FALSE(list.model()->setData(list.indexOfRow(0), QStringLiteral("other text"), Qt::EditRole));
  EXPECT_EQ(list.rowText(0), rows.textAt(0));

  rows = someRows(6);
  list.rowsReplaced();
  EXPECT_EQ(list.count(), 6);
  EXPECT_TRUE(list.tickedRows().isEmpty());
  EXPECT_EQ(list.rowText(5), rows.textAt(5));
  rows.clear();
  list.rowsReplaced();
  EXPECT_EQ(list.count(), 0);
  EXPECT_FALSE(list.model()->data(list.model()->index(0, 0)).isValid());
}

// Rows longer than the list widen its one column: every row is laid out
// that wide, the heading "Returns" stands above them as wide, and both
// scroll sideways together, so the end of a long row can be read under
// its heading; a list wider than its rows fills it.
TEST(QuickReturnsList, LongRowsWidenTheColumnAndScrollWithTheirHeading) {
  QuickReturns rows = someRows(30);
  QuickReturn wide = rows.at(3);
  wide.text = QStringLiteral("long ").repeated(80) + QStringLiteral("end");
  QuickReturns longer;
  for (int i = 0; i < rows.size(); ++i)
    longer << (i == 3 ? wide : rows.at(i));
  QuickReturnsList list(longer);
  list.resize(400, 300);
  list.show();
  list.rowsReplaced();
  QApplication::processEvents();
  QHeaderView *header = list.header();
  ASSERT_TRUE(header);
  EXPECT_TRUE(header->isVisible());
  EXPECT_EQ(header->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Returns"));
  const int needed = list.fontMetrics().horizontalAdvance(wide.text);
  EXPECT_GE(header->sectionSize(0), needed);
  EXPECT_EQ(list.visualRect(list.indexOfRow(0)).width(), header->sectionSize(0));
  // The heading sits above the rows, not over them.
  EXPECT_LE(header->geometry().bottom(), list.viewport()->geometry().top());
  QScrollBar *sideways = list.horizontalScrollBar();
  ASSERT_GT(sideways->maximum(), 0);
  sideways->setValue(sideways->maximum());
  QApplication::processEvents();
  EXPECT_EQ(header->offset(), sideways->maximum());
  EXPECT_EQ(list.visualRect(list.indexOfRow(3)).left(), -sideways->maximum());

  QuickReturns few = someRows(2);
  QuickReturnsList roomy(few);
  roomy.resize(900, 300);
  roomy.show();
  roomy.rowsReplaced();
  QApplication::processEvents();
  EXPECT_GE(roomy.header()->sectionSize(0), roomy.viewport()->width() - 11);
  EXPECT_EQ(roomy.horizontalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace vh::corpus
