#include "corpus/frame/view_helpers.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vh::corpus {
namespace {

// A report list of three columns: name, number, date.
struct ReportList {
  QTreeWidget list;
  explicit ReportList(const QList<QStringList> &rows) {
    list.setColumnCount(3);
    for (const QStringList &r : rows) new QTreeWidgetItem(&list, r);
  }
  QStringList column(int c) const {
    QStringList out;
    for (int i = 0; i < list.topLevelItemCount(); ++i) out << list.topLevelItem(i)->text(c);
    return out;
  }
};

const QList<QStringList> kRows = {{"b", "1,200", "2021.03.01   10:00"},
                                  {"a", "30", "2020.12.31   23:59"},
                                  {"C", "", "2021.03.01   09:00"}};

TEST(MListView, ThreeSortsAgreeOnNumbersAndDates) {
  using SortFn = void (*)(QTreeWidget *, int, int, int);
  for (SortFn sort : {SortFn(&MListView::SortByText), SortFn(&MListView::SortByPreparedValues),
                      SortFn(&MListView::SortByItemObjects)}) {
    ReportList r(kRows);
    sort(&r.list, 1, MListView::kSortNumbers, 0);
    EXPECT_EQ(r.column(0), QStringList({"C", "a", "b"}));  // an empty text counts 0
    sort(&r.list, 2, MListView::kSortDates, 1);
    EXPECT_EQ(r.column(0), QStringList({"b", "C", "a"}));
    EXPECT_EQ(r.list.header()->sortIndicatorSection(), 2);
    EXPECT_EQ(r.list.header()->sortIndicatorOrder(), Qt::DescendingOrder);
  }
}

TEST(MListView, TextSortsByCodeOrCaseAndSortByTextLeavesOtherKindsAlone) {
  ReportList r(kRows);
  MListView::SortByText(&r.list, 0, MListView::kSortCodes, 0);
  EXPECT_EQ(r.column(0), QStringList({"b", "a", "C"}));
  EXPECT_EQ(r.list.header()->sortIndicatorSection(), 0);  // remembered all the same
  MListView::SortByItemObjects(&r.list, 0, MListView::kSortCodes, 0);
  EXPECT_EQ(r.column(0), QStringList({"C", "a", "b"}));
  MListView::SortByItemObjects(&r.list, 0, MListView::kSortNoCase, 0);
  EXPECT_EQ(r.column(0), QStringList({"a", "b", "C"}));
}

TEST(MListView, CheckStatesColumnsAndStyles) {
  ReportList r(kRows);
  EXPECT_TRUE(MListView::IsItemChecked(&r.list, 1));  // no check box
  EXPECT_TRUE(MListView::SetItemCheckState(&r.list, 1, false));
  EXPECT_FALSE(MListView::IsItemChecked(&r.list, 1));
  EXPECT_TRUE(MListView::SetItemCheckState(&r.list, 1, true));
  EXPECT_TRUE(MListView::IsItemChecked(&r.list, 1));
  EXPECT_FALSE(MListView::SetItemCheckState(&r.list, 4, true));

  EXPECT_FALSE(MListView::SetColumnOrder(&r.list, {1, 0}));
  EXPECT_FALSE(MListView::SetColumnOrder(&r.list, {1, 1, 0}));
  EXPECT_EQ(MListView::GetColumnOrder(&r.list), QList<int>({0, 1, 2}));
  EXPECT_TRUE(MListView::SetColumnOrder(&r.list, {2, 0, 1}));
  EXPECT_EQ(MListView::GetColumnOrder(&r.list), QList<int>({2, 0, 1}));

  MListView::SetColumnWidth(&r.list, 2, 77);
  EXPECT_EQ(r.list.columnWidth(1), 77);
  MListView::SetColumnWidth(&r.list, 4, 10);  // no such column: nothing

  EXPECT_TRUE(MListView::SetExtendedStyle(&r.list, MListView::kFullRowSelect, false));
  EXPECT_EQ(MListView::ExtendedStyle(&r.list) & MListView::kFullRowSelect, 0);
  MListView::SetExtendedStyle(&r.list, MListView::kFullRowSelect | MListView::kGridLines, true);
  MListView::SetExtendedStyle(&r.list, MListView::kGridLines, false);
  EXPECT_EQ(MListView::ExtendedStyle(&r.list), MListView::kFullRowSelect);

  MListView::SetHeaderButtons(&r.list, 0);
  EXPECT_FALSE(r.list.header()->sectionsClickable());
  MListView::SetHeaderButtons(&r.list, 2);
  EXPECT_FALSE(r.list.header()->sectionsClickable());
  MListView::SetHeaderButtons(&r.list, 1);
  EXPECT_TRUE(r.list.header()->sectionsClickable());

  EXPECT_TRUE(MOD_LV::SelectAllListItems(&r.list));
  EXPECT_EQ(r.list.selectedItems().size(), 3);
}

TEST(TreeHelpers, NavigateSiblingsParentsAndCounts) {
  QTreeWidget tree;
  auto *root = new QTreeWidgetItem(&tree, {"root"});
  auto *a = new QTreeWidgetItem(root, {"b"});
  auto *b = new QTreeWidgetItem(root, {"a"});
  new QTreeWidgetItem(b, {"leaf"});
  using namespace mTreeview;
  EXPECT_EQ(TreeViewGetRoot(&tree), root);
  EXPECT_EQ(TreeViewGetChild(root), a);
  EXPECT_EQ(TreeViewGetNextSibling(&tree, a), b);
  EXPECT_EQ(TreeViewGetPrevSibling(&tree, a), nullptr);
  EXPECT_EQ(TreeViewGetParent(b), root);
  EXPECT_EQ(TreeViewGetCount(&tree), 4);
  EXPECT_TRUE(TreeViewExpand(&tree, root, kToggle));
  EXPECT_TRUE(root->isExpanded());
  EXPECT_FALSE(TreeViewExpand(&tree, root, 9));
  EXPECT_TRUE(TreeViewSortChildren(&tree, root, false));
  EXPECT_EQ(TreeViewGetChild(root)->text(0), "a");
  EXPECT_TRUE(TreeViewSelect(&tree, b));
  EXPECT_EQ(TreeViewGetSelection(&tree), b);
  EXPECT_TRUE(TreeViewDeleteItem(&tree, b));
  EXPECT_EQ(TreeViewGetCount(&tree), 2);
}

// Texts without regard to case stand in the order of the language: the
// umlaut with its letter, not after "z".
TEST(MListView, TextsWithoutRegardToCaseSortUmlautsWithTheirLetters) {
  ReportList r({{"Zebra"}, {"\u00C4pfel"}, {"birne"}, {"apfel"}, {"\u00D6l"}, {"Ofen"}});
  MListView::SortByItemObjects(&r.list, 0, MListView::kSortNoCase, 0);
  EXPECT_EQ(r.column(0), (QStringList{"apfel", "\u00C4pfel", "birne", "Ofen", "\u00D6l", "Zebra"}));
  MListView::SortByItemObjects(&r.list, 0, MListView::kSortNoCase, 1);
  EXPECT_EQ(r.column(0), (QStringList{"Zebra", "\u00D6l", "Ofen", "birne", "\u00C4pfel", "apfel"}));
}

// The whole tree sorts by its labels as the language orders them; the top
// level alone leaves the branches below as they were, and open branches
// stay open.  A chain thousands of levels deep sorts too.
TEST(TreeHelpers, SortingChildrenKeepsOpenBranchesAndReachesTheDeepestLevel) {
  using namespace mTreeview;
  QTreeWidget tree;
  auto *z = new QTreeWidgetItem(&tree, {"zoo"});
  auto *oe = new QTreeWidgetItem(&tree, {"\u00D6l"});
  new QTreeWidgetItem(&tree, {"Ofen"});
  new QTreeWidgetItem(z, {"b"});
  new QTreeWidgetItem(z, {"a"});
  tree.show();
  z->setExpanded(true);
  const auto labels = [](QTreeWidgetItem *parent) {
    QStringList out;
    for (int i = 0; i < parent->childCount(); ++i) out << parent->child(i)->text(0);
    return out;
  };
  EXPECT_TRUE(TreeViewSortChildren(&tree, nullptr, false));
  EXPECT_EQ(labels(tree.invisibleRootItem()), (QStringList{"Ofen", "\u00D6l", "zoo"}));
  EXPECT_EQ(labels(z), (QStringList{"b", "a"})) << "only the top level";
  EXPECT_TRUE(z->isExpanded());
  EXPECT_FALSE(oe->isExpanded());
  EXPECT_TRUE(TreeViewSortChildren(&tree, nullptr, true));
  EXPECT_EQ(labels(z), (QStringList{"a", "b"}));
  EXPECT_TRUE(z->isExpanded());

  QTreeWidget deep;
  QTreeWidgetItem *at = new QTreeWidgetItem(&deep, {"level"});
  QTreeWidgetItem *deepest = at;
  for (int level = 0; level < 20000; ++level) deepest = new QTreeWidgetItem(deepest, {"level"});
  new QTreeWidgetItem(deepest, {"y"});
  new QTreeWidgetItem(deepest, {"x"});
  EXPECT_TRUE(TreeViewSortChildren(&deep, at, true));
  EXPECT_EQ(labels(deepest), (QStringList{"x", "y"}));
  EXPECT_EQ(TreeViewGetCount(&deep), 20003);
}

TEST(WordHelpers, LowAndHighWordsAreSigned) {
  EXPECT_EQ(LoWord(0x0001FFFF), -1);
  EXPECT_EQ(HiWord(0x0001FFFF), 1);
  EXPECT_EQ(HiWord(qint32(0x80000000)), -32768);
  EXPECT_TRUE(IsDirectory(QDir::tempPath()));
  EXPECT_FALSE(IsDirectory(QString()));
}

TEST(Pictures, ScaledKeepingTheShapeOnTheBackground) {
  QTemporaryDir dir;
  const QString file = dir.filePath("wide.png");
  QImage wide(40, 10, QImage::Format_RGB32);
  wide.fill(Qt::red);
  ASSERT_TRUE(wide.save(file));
  const auto box = LoadPictureScaled(file, 20, 20, Qt::white);
  ASSERT_TRUE(box);
  const QImage shown = box->toImage();
  EXPECT_EQ(shown.size(), QSize(20, 20));
  EXPECT_EQ(QColor(shown.pixel(10, 1)), QColor(Qt::white));  // letterboxed
  EXPECT_EQ(QColor(shown.pixel(10, 10)), QColor(Qt::red));
  const auto own = LoadPictureScaled(file, -1, -1, Qt::white);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->size(), QSize(40, 10));
  QString error;
  EXPECT_FALSE(LoadPictureScaled(dir.filePath("none.png"), 5, 5, Qt::white, &error));
  EXPECT_EQ(error, "Error loading picture " + dir.filePath("none.png"));
}

}  // namespace
}  // namespace vh::corpus
