#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>

#include "xml_viewer/viewer/element_tree_view.h"

namespace vh::xml {
namespace {

// A tree of uneven shape: `fanOut` children a node down to `levels`, the
// last child of each node a leaf.
void fill(QString &xml, const QString &name, int levels, int fanOut) {
  xml += QLatin1Char('<') + name + QLatin1Char('>');
  if (levels > 0)
    for (int i = 0; i < fanOut; ++i) {
      const QString child = name + QLatin1Char('.') + QString::number(i);
      if (i + 1 < fanOut) fill(xml, child, levels - 1, fanOut - (i % 2));
      else xml += QLatin1Char('<') + child + QStringLiteral("/>");
    }
  xml += QStringLiteral("</") + name + QLatin1Char('>');
}

std::shared_ptr<const NodeTable> unevenTable() {
  QString xml;
  fill(xml, QStringLiteral("n"), 4, 4);
  return std::make_shared<NodeTable>(NodeTable::parse(xml));
}

// The rows as shown, an open node marked "+" (a leaf shows no mark: Qt's
// own expansion marks leaves open too, which shows nothing).
std::string shownRows(QTreeView &view) {
  QStringList rows;
  for (QModelIndex i = view.model()->index(0, 0); i.isValid(); i = view.indexBelow(i))
    rows << i.data().toString() + (view.model()->hasChildren(i) && view.isExpanded(i) ? QStringLiteral("+") : QString());
  return rows.join(QLatin1Char(' ')).toStdString();
}

std::string shownRows(ElementTreeView &view) {
  QStringList rows;
  for (int row = 0; row < view.shownRowCount(); ++row) {
    const QModelIndex i = view.nodeIndexAtRow(row);
    EXPECT_EQ(view.rowOfNode(i), row);
    // What the row shows is the node's own name.
    EXPECT_EQ(view.model()->index(row, 0).data().toString(), i.data().toString());
    rows << i.data().toString() + (view.treeModel()->hasChildren(i) && view.isExpanded(i) ? QStringLiteral("+") : QString());
  }
  return rows.join(QLatin1Char(' ')).toStdString();
}

// Qt's tree view and this list over the same model, both shown.
struct TwoViews {
  ElementTreeModel model;
  QTreeView theirs;
  ElementTreeView ours{&model};
  TwoViews() {
    model.setTable(unevenTable());
    theirs.setModel(&model);
    for (QWidget *view : {static_cast<QWidget *>(&theirs), static_cast<QWidget *>(&ours)}) {
      view->resize(300, 400);
      view->show();
    }
  }
  QModelIndex node(const char *key) const { return model.indexOf(model.table()->nodeForKey(QString::fromLatin1(key))); }
};

TEST(TreeExpansion, ShowsTheSameRowsAsQtsExpandToDepth) {
  TwoViews v;
  for (const int depth : {-1, 0, 1, 2, 3, 4, 9, 2, -1}) {
    // From a tree closed as the window closes it first, and from one
    // opened to another depth already.
    v.theirs.collapseAll();
    if (depth >= 0) v.theirs.expandToDepth(depth);
    v.ours.expandToDepth(depth);
    EXPECT_EQ(shownRows(v.ours), shownRows(v.theirs)) << depth;
  }
}

TEST(TreeExpansion, OpensAndClosesSingleNodesAsQtsTreeViewDoes) {
  TwoViews v;
  const char *const steps[][2] = {{"+", ":0"},     {"+", ":0:1"},   {"+", ":0:1:0"}, {"-", ":0:1"},   {"+", ":0:0"},
                                  {"+", ":0:1"},   {"-", ":0"},     {"+", ":0:2:0"}, {"+", ":0"},     {"+", ":0:2"},
                                  {"-", ":0:1:0"}, {"+", ":0:1:0"}, {"+", ":0:1:0"}, {"-", ":0:3"},   {"-", ":0:2:0"}};
  for (const auto &[what, key] : steps) {
    const QModelIndex index = v.node(key);
    ASSERT_TRUE(index.isValid()) << key;
    if (*what == '+') {
      v.theirs.expand(index);
      v.ours.expand(index);
    } else {
      v.theirs.collapse(index);
      v.ours.collapse(index);
    }
    EXPECT_EQ(shownRows(v.ours), shownRows(v.theirs)) << what << key;
    EXPECT_EQ(v.ours.isExpanded(index), v.theirs.isExpanded(index)) << what << key;
  }
  v.theirs.collapseAll();
  v.ours.collapseAll();
  EXPECT_EQ(shownRows(v.ours), shownRows(v.theirs));
  v.theirs.expandAll();
  v.ours.setCurrentNodeIndex(v.node(":0"));
  QKeyEvent star(QEvent::KeyPress, Qt::Key_Asterisk, Qt::NoModifier);
  QApplication::sendEvent(&v.ours, &star);  // the whole branch
  EXPECT_EQ(shownRows(v.ours), shownRows(v.theirs));
}

TEST(TreeExpansion, AHiddenNodeMadeCurrentOpensWhatHoldsItAndKeysMoveAsInATree) {
  TwoViews v;
  const QModelIndex deep = v.node(":0:1:1:0");
  v.ours.setCurrentNodeIndex(deep);
  EXPECT_EQ(v.ours.currentNodeIndex(), deep);
  for (QModelIndex a = deep.parent(); a.isValid(); a = a.parent()) EXPECT_TRUE(v.ours.isExpanded(a));
  EXPECT_EQ(shownRows(v.ours), "n+ n.0 n.1+ n.1.0 n.1.1+ n.1.1.0 n.1.1.1 n.1.2 n.2 n.3");
  auto key = [&](int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&v.ours, &press);
  };
  key(Qt::Key_Left);  // a closed node: to its parent
  EXPECT_EQ(v.ours.currentNodeIndex(), v.node(":0:1:1"));
  key(Qt::Key_Left);  // an open one closes
  EXPECT_FALSE(v.ours.isExpanded(v.node(":0:1:1")));
  EXPECT_EQ(v.ours.currentNodeIndex(), v.node(":0:1:1"));
  key(Qt::Key_Right);  // opens
  EXPECT_TRUE(v.ours.isExpanded(v.node(":0:1:1")));
  key(Qt::Key_Right);  // to the first child
  EXPECT_EQ(v.ours.currentNodeIndex(), v.node(":0:1:1:0"));
  key(Qt::Key_Down);
  EXPECT_EQ(v.ours.currentNodeIndex(), v.node(":0:1:1:1"));
  // Closing a node over the current one leaves its own row current.
  v.ours.collapse(v.node(":0:1"));
  EXPECT_EQ(v.ours.currentNodeIndex(), v.node(":0:1"));
  EXPECT_TRUE(v.ours.selectionModel()->isSelected(v.ours.currentIndex()));
}

TEST(TreeExpansion, TheBranchMarkOpensAndClosesWithoutChoosingTheRow) {
  TwoViews v;
  v.ours.setCurrentNodeIndex(v.node(":0"));
  v.ours.expand(v.node(":0"));
  const QModelIndex book = v.node(":0:1");
  const QRect row = v.ours.visualRect(v.ours.model()->index(v.ours.rowOfNode(book), 0));
  const QPoint mark(row.left() + v.ours.indentation() + v.ours.indentation() / 2, row.center().y());
  int clicks = 0;
  QObject::connect(&v.ours, &ElementTreeView::nodeClicked, [&](const QModelIndex &) { ++clicks; });
  QMouseEvent press(QEvent::MouseButtonPress, mark, v.ours.viewport()->mapToGlobal(mark), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, mark, v.ours.viewport()->mapToGlobal(mark), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(v.ours.viewport(), &press);
  QApplication::sendEvent(v.ours.viewport(), &release);
  EXPECT_TRUE(v.ours.isExpanded(book));
  EXPECT_EQ(v.ours.currentNodeIndex(), v.node(":0"));
  EXPECT_EQ(clicks, 0);
  // On the name: chosen, and the click told.
  const QPoint name(row.left() + 3 * v.ours.indentation(), row.center().y());
  QMouseEvent onName(QEvent::MouseButtonPress, name, v.ours.viewport()->mapToGlobal(name), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QMouseEvent offName(QEvent::MouseButtonRelease, name, v.ours.viewport()->mapToGlobal(name), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(v.ours.viewport(), &onName);
  QApplication::sendEvent(v.ours.viewport(), &offName);
  EXPECT_EQ(v.ours.currentNodeIndex(), book);
  EXPECT_EQ(clicks, 1);
  QApplication::sendEvent(v.ours.viewport(), &press);
  EXPECT_FALSE(v.ours.isExpanded(book));
}

// A double click as the window system hands it to a widget: press,
// release, the double click in place of the second press, release.
void doubleClick(QAbstractItemView &view, QPoint at) {
  const QPoint global = view.viewport()->mapToGlobal(at);
  for (const QEvent::Type type :
       {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
  }
}

// A double click on a node's mark or on its name leaves it open or closed
// as Qt's tree view does, and tells as many clicks.
TEST(TreeExpansion, ADoubleClickOnTheMarkOrTheNameTogglesAsQtsTreeViewDoes) {
  for (const bool onMark : {true, false}) {
    TwoViews v;
    v.theirs.expand(v.node(":0"));
    v.ours.expand(v.node(":0"));
    QApplication::processEvents();
    const QModelIndex book = v.node(":0:1");
    int theirClicks = 0, ourClicks = 0;
    QObject::connect(&v.theirs, &QAbstractItemView::clicked, [&](const QModelIndex &) { ++theirClicks; });
    QObject::connect(&v.ours, &ElementTreeView::nodeClicked, [&](const QModelIndex &) { ++ourClicks; });
    const int indent = v.ours.indentation();
    const QRect theirRow = v.theirs.visualRect(book);
    const QRect ourRow = v.ours.visualRect(v.ours.model()->index(v.ours.rowOfNode(book), 0));
    ASSERT_EQ(v.theirs.indentation(), indent);
    // Qt's row starts after the indent of its level; ours at the left edge.
    const QPoint theirs = onMark ? QPoint(theirRow.left() - indent / 2, theirRow.center().y())
                                 : QPoint(theirRow.left() + indent, theirRow.center().y());
    const QPoint ours = onMark ? QPoint(ourRow.left() + indent + indent / 2, ourRow.center().y())
                               : QPoint(ourRow.left() + 3 * indent, ourRow.center().y());
    for (int round = 0; round < 2; ++round) {
      doubleClick(v.theirs, theirs);
      doubleClick(v.ours, ours);
      QApplication::processEvents();
      EXPECT_EQ(v.ours.isExpanded(book), v.theirs.isExpanded(book)) << onMark << round;
      EXPECT_EQ(shownRows(v.ours), shownRows(v.theirs)) << onMark << round;
      EXPECT_EQ(ourClicks, theirClicks) << onMark << round;
    }
  }
}

// The rows take the height of the tree's font (the settings window sets it).
TEST(TreeExpansion, RowsFollowTheFont) {
  TwoViews v;
  v.ours.expandToDepth(3);
  QApplication::processEvents();
  const int before = v.ours.visualRect(v.ours.model()->index(1, 0)).height();
  QFont big = v.ours.font();
  big.setPointSize(big.pointSize() * 3);
  v.ours.setFont(big);
  QApplication::processEvents();
  const QRect row = v.ours.visualRect(v.ours.model()->index(1, 0));
  EXPECT_GT(row.height(), before * 2);
  EXPECT_GE(row.height(), QFontMetrics(big).height());
}

TEST(TreeExpansion, AnEmptyTreeAndThePlaceholderAreLeftAlone) {
  ElementTreeModel model;
  ElementTreeView view(&model);
  view.expandToDepth(3);
  view.collapseAll();
  EXPECT_EQ(view.shownRowCount(), 0);
  model.setTable(std::make_shared<NodeTable>());  // a text without a root element
  view.expandToDepth(3);
  ASSERT_EQ(view.shownRowCount(), 1);
  EXPECT_EQ(view.model()->index(0, 0).data().toString(), u"First Node");
  view.setCurrentNodeIndex(model.index(0, 0));
  EXPECT_EQ(view.currentNodeIndex(), model.index(0, 0));
  EXPECT_FALSE(view.isExpanded(model.index(0, 0)));
}

}  // namespace
}  // namespace vh::xml
