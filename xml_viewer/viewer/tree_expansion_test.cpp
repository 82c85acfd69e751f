#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <gtest/gtest.h>

#include "xml_viewer/viewer/xml_main_window.h"

namespace vh::xml {
namespace {

// A tree of uneven shape: `fanOut` children a node down to `levels`, the
// last child of each node a leaf.
void fill(QStandardItem *parent, int levels, int fanOut) {
  if (levels == 0) return;
  for (int i = 0; i < fanOut; ++i) {
    auto *child = new QStandardItem(parent->text() + QLatin1Char('.') + QString::number(i));
    parent->appendRow(child);
    if (i + 1 < fanOut) fill(child, levels - 1, fanOut - (i % 2));
  }
}

// The rows as shown, an open node marked "+" (a leaf shows no mark: Qt's
// own expansion marks leaves open too, which shows nothing).
std::string shownRows(QTreeView &view) {
  QStringList rows;
  for (QModelIndex i = view.model()->index(0, 0); i.isValid(); i = view.indexBelow(i))
    rows << i.data().toString() + (view.model()->hasChildren(i) && view.isExpanded(i) ? QStringLiteral("+") : QString());
  return rows.join(QLatin1Char(' ')).toStdString();
}

TEST(TreeExpansion, OpensTheSameNodesAsQtsExpandToDepth) {
  QStandardItemModel model;
  for (int top = 0; top < 2; ++top) {
    auto *item = new QStandardItem(QStringLiteral("n") + QString::number(top));
    model.appendRow(item);
    fill(item, 4, 4);
  }
  for (const int depth : {-1, 0, 1, 2, 3, 4, 9}) {
    QTreeView theirs, ours;
    theirs.setModel(&model);
    ours.setModel(&model);
    theirs.resize(300, 400);
    ours.resize(300, 400);
    theirs.show();
    ours.show();
    // Both from a tree closed as the window closes it first, and also
    // from one laid out already.
    theirs.collapseAll();
    ours.collapseAll();
    if (depth >= 0) theirs.expandToDepth(depth);
    expandTreeToDepth(&ours, depth);
    EXPECT_EQ(shownRows(ours), shownRows(theirs)) << depth;
    EXPECT_EQ(ours.indexBelow(ours.model()->index(0, 0)), theirs.indexBelow(theirs.model()->index(0, 0))) << depth;
  }
}

TEST(TreeExpansion, AnEmptyTreeAndNoModelAreLeftAlone) {
  QTreeView view;
  expandTreeToDepth(&view, 3);
  QStandardItemModel empty;
  view.setModel(&empty);
  expandTreeToDepth(&view, 3);
  EXPECT_FALSE(view.indexBelow(QModelIndex()).isValid());
}

}  // namespace
}  // namespace vh::xml
