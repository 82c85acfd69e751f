#include "common/platform/widgets/item_grid_lines.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTreeWidget>

#include "common/testing/layout_check.h"

namespace vh {
namespace {

// A list as the programs build them: whole rows selected, a check box in
// the first column, the second row current.
void fill(QTreeWidget &list) {
  list.setColumnCount(2);
  list.setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size")});
  list.setRootIsDecorated(false);
  list.setSelectionBehavior(QAbstractItemView::SelectRows);
  list.setAllColumnsShowFocus(true);
  for (const char *name : {"a.txt", "b.txt", "c.txt"}) {
    auto *item = new QTreeWidgetItem(&list, {QString::fromLatin1(name), QStringLiteral("12 KB")});
    item->setCheckState(0, Qt::Checked);
  }
  list.resize(320, 200);
  list.show();
  list.setCurrentItem(list.topLevelItem(1));
  list.topLevelItem(1)->setSelected(true);
}

TEST(ItemGridLinesTest, TheCurrentRowKeepsItsHighlightAndReadableText) {
  QTreeWidget list;
  fill(list);
  showItemGridLines(&list, item_lines::Both, QColor(0xd8, 0xd8, 0xd8));
  EXPECT_TRUE(test::currentRowReadable(&list));
}

TEST(ItemGridLinesTest, LinesAreDrawnBelowAndRightOfEachCell) {
  QTreeWidget list;
  fill(list);
  showItemGridLines(&list, item_lines::Both, QColor(0xff, 0, 0));
  const QImage shot = list.viewport()->grab().toImage();
  const QRect cell = list.visualItemRect(list.topLevelItem(0));
  const QRect first = list.visualRect(list.model()->index(0, 0));
  EXPECT_EQ(shot.pixelColor(cell.center().x(), cell.bottom()), QColor(0xff, 0, 0));
  EXPECT_EQ(shot.pixelColor(first.right(), first.center().y()), QColor(0xff, 0, 0));
  // Only below: no line at the right of a cell.
  QTreeWidget below;
  fill(below);
  showItemGridLines(&below, item_lines::Below, QColor(0xff, 0, 0));
  const QImage belowShot = below.viewport()->grab().toImage();
  const QRect belowFirst = below.visualRect(below.model()->index(0, 0));
  EXPECT_EQ(belowShot.pixelColor(belowFirst.center().x(), belowFirst.bottom()), QColor(0xff, 0, 0));
  EXPECT_NE(belowShot.pixelColor(belowFirst.right(), belowFirst.top() + 2), QColor(0xff, 0, 0));
}

// What the lines replace: a style sheet on the items drew them, and the
// current row then showed its text in the highlight's text colour on the
// plain background.  The check of the lists' tests sees that.
TEST(ItemGridLinesTest, TheRowCheckSeesTheTextAStyleSheetOnTheItemsHides) {
  QTreeWidget list;
  fill(list);
  list.setStyleSheet(QStringLiteral("QTreeView::item { border-bottom: 1px solid #d8d8d8; }"));
  EXPECT_FALSE(test::currentRowReadable(&list));
}

}  // namespace
}  // namespace vh
