#include "list_processor/roster_list.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>

namespace vh::roster {
namespace {

QStringList rows(const RosterListModel &m) {
  QStringList out;
  for (int r = 0; r < m.rowCount(); ++r) out << m.data(m.index(r), Qt::DisplayRole).toString();
  return out;
}

TEST(RosterListModel, HeaderClicksSortOneWayThenTheOther) {
  RosterListModel m(QStringLiteral("Input 1"));
  EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Input 1");
  m.setItems({"pear", "Apple", "banana", "apple"});
  EXPECT_EQ(rows(m), (QStringList{"pear", "Apple", "banana", "apple"}));  // as given
  EXPECT_FALSE(m.sortingOn());
  m.sortByHeaderClick();
  EXPECT_EQ(m.order(), SortOrder::Ascending);
  EXPECT_EQ(rows(m), (QStringList{"Apple", "apple", "banana", "pear"}));  // letter case ignored, ties kept
  m.sortByHeaderClick();
  EXPECT_EQ(m.order(), SortOrder::Descending);
  EXPECT_EQ(rows(m), (QStringList{"pear", "banana", "Apple", "apple"}));
  // While sorting is on, new rows are sorted too; switched off they keep
  // their order.
  m.setItems({"b", "c", "a"});
  EXPECT_EQ(rows(m), (QStringList{"c", "b", "a"}));
  m.setSortingOn(false);
  m.setItems({"b", "c", "a"});
  EXPECT_EQ(rows(m), (QStringList{"b", "c", "a"}));
  // Switched on again: the direction the clicks left.
  m.setSortingOn(true);
  EXPECT_EQ(rows(m), (QStringList{"c", "b", "a"}));
}

TEST(RosterListModel, ALongListSortsInStepsThatCanBeStopped) {
  // More rows than one sorted run, with ties in letter case to keep in order.
  QStringList items;
  for (int i = 0; i < 150000; ++i)
    items << (i % 3 == 0 ? QStringLiteral("Row %1") : QStringLiteral("row %1")).arg((i * 7919) % 50000);
  QStringList expected = items;
  std::stable_sort(expected.begin(), expected.end(),
                   [](const QString &a, const QString &b) { return a.toCaseFolded() < b.toCaseFolded(); });

  RosterListModel m(QStringLiteral("Output"));
  m.setItems({"kept", "as", "loaded"});
  int steps = 0;
  EXPECT_FALSE(m.setItems(items, true, [&] { return ++steps < 2; }));
  EXPECT_EQ(rows(m), (QStringList{"kept", "as", "loaded"}));
  EXPECT_FALSE(m.sortingOn());

  steps = 0;
  EXPECT_TRUE(m.setItems(items, true, [&] { return ++steps, true; }));
  EXPECT_GT(steps, 3);  // each run and each merge
  EXPECT_TRUE(m.sortingOn());
  EXPECT_EQ(m.items().toStringList(), expected);
  // Unsorted: as given, whatever `goOn` would say.
  EXPECT_TRUE(m.setItems(items, false, [] { return false; }));
  EXPECT_EQ(m.items().toStringList(), items);
}

TEST(RosterListModel, SortingOnBeforeAnyClickIsAscending) {
  RosterListModel m(QStringLiteral("Output"));
  m.setSortingOn(true);
  m.setItems({"b", "a", "C"});
  EXPECT_EQ(rows(m), (QStringList{"a", "b", "C"}));
}

TEST(RosterListModel, SortingComparesCaseFoldedTextsBeyondAscii) {
  RosterListModel m(QStringLiteral("Input 1"));
  m.setItems({"\u00e9t\u00e9", "Zebra", "\u00c9te", "apple", "\u00c9T\u00c9", "\uFF41", "\U00010400", "Apple pie"});
  m.sortByHeaderClick();
  // UTF-16 order: a character beyond the first plane comes before U+FF41.
  EXPECT_EQ(rows(m), (QStringList{"apple", "Apple pie", "Zebra", "\u00c9te", "\u00e9t\u00e9", "\u00c9T\u00c9",
                                  "\U00010400", "\uFF41"}));
  m.sortByHeaderClick();
  EXPECT_EQ(rows(m), (QStringList{"\uFF41", "\U00010400", "\u00e9t\u00e9", "\u00c9T\u00c9", "\u00c9te", "Zebra",
                                  "Apple pie", "apple"}));
}

TEST(RosterListModel, ALongItemIsShownInPartAndKeptWhole) {
  RosterListModel m(QStringLiteral("Input 1"));
  const QString longItem(kShownItemChars * 10, QLatin1Char('x'));
  m.setItems({longItem});
  EXPECT_EQ(m.data(m.index(0), Qt::DisplayRole).toString().size(), kShownItemChars);
  EXPECT_EQ(m.items()[0], longItem);
}

class RosterListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.listModel()->setItems({"a", "b", "c", "d", "e"});
    view.resize(300, 200);
    view.show();
    QObject::connect(&view, &RosterListView::selectAllKey, [this] {
      ++selectAllKeys;
      view.selectAllRows();
    });
  }
  RosterListView view{QStringLiteral("Input 1")};
  int selectAllKeys = 0;
};

TEST_F(RosterListViewTest, SelectedRowsInListOrder) {
  auto *sel = view.selectionModel();
  sel->select(view.listModel()->index(3), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  sel->select(view.listModel()->index(1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  sel->select(view.listModel()->index(2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(view.selectedRows(), (QList<qsizetype>{1, 2, 3}));
  EXPECT_EQ(view.selectedCount(), 3);
  view.selectAllRows();
  EXPECT_EQ(view.selectedCount(), 5);
  EXPECT_EQ(view.selectedRows(), (QList<qsizetype>{0, 1, 2, 3, 4}));
}

TEST_F(RosterListViewTest, OnlyCtrlASelectsAll) {
  const struct {
    const char *name;
    Qt::KeyboardModifiers modifiers;
    int keys;
  } cases[] = {
      {"Ctrl+A", Qt::ControlModifier, 1},
      {"Ctrl+Shift+A", Qt::ControlModifier | Qt::ShiftModifier, 0},
      {"Alt+A", Qt::AltModifier, 0},
      {"A", Qt::NoModifier, 0},
  };
  for (const auto &c : cases) {
    view.clearSelection();
    selectAllKeys = 0;
    QTest::keyClick(&view, Qt::Key_A, c.modifiers);
    EXPECT_EQ(selectAllKeys, c.keys) << c.name;
    EXPECT_EQ(view.selectedCount() == 5, c.keys == 1) << c.name;
  }
}

TEST(RosterListView, AMillionItemsLoadSortAndSelect) {
  RosterListView view(QStringLiteral("Input 1"));
  QStringList items;
  items.reserve(1000000);
  for (int i = 0; i < 1000000; ++i) items << QStringLiteral("item %1").arg((qint64(i) * 7919) % 1000000);
  view.listModel()->setItems(items);
  view.listModel()->sortByHeaderClick();
  EXPECT_EQ(view.listModel()->items().at(0), "item 0");
  view.selectAllRows();
  EXPECT_EQ(view.selectedCount(), 1000000);
}

TEST(ListDisplay, FontAndColourOntoAWidget) {
  QPlainTextEdit box;
  box.setFont(QFont(QStringLiteral("Carlito"), 9));
  applyListDisplay(&box, {QStringLiteral("Liberation Serif"), 14, -1, 0, 0x0000FF});
  EXPECT_EQ(box.font().family(), "Liberation Serif");
  EXPECT_EQ(box.font().pointSizeF(), 14.25);  // 19 whole pixels
  EXPECT_TRUE(box.font().bold());
  EXPECT_FALSE(box.font().italic());
  EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 0, 0));  // red in the low byte
  // An empty name, a size of 0 and no colour value leave those as they were;
  // any non-zero bold counts.
  applyListDisplay(&box, {QString(), 0, 1, 5, -2147483643});
  EXPECT_EQ(box.font().family(), "Liberation Serif");
  EXPECT_EQ(box.font().pointSizeF(), 14.25);
  EXPECT_TRUE(box.font().bold());
  EXPECT_TRUE(box.font().italic());
  EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 0, 0));
}

TEST(ListDisplay, SizesShowInWholePixels) {
  struct Case {
    double points, shown;
  };
  const Case cases[] = {{11, 11.25}, {10, 9.75}, {10.5, 10.5}, {8, 8.25}, {12, 12}, {0.2, 0.75}};
  for (const Case &c : cases) EXPECT_EQ(shownPointSize(c.points), c.shown) << c.points;
}

}  // namespace
}  // namespace vh::roster
