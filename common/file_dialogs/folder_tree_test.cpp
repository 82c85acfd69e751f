#include "common/file_dialogs/folder_tree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace vh {
namespace {

class FolderTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char *p : {"alpha/deep/deeper", "beta", ".dot/inner", "gamma/.only_hidden"}) QDir(root_.path()).mkpath(p);
    Drive c;
    c.letter = 'C';
    c.root = root_.path();
    c.label = "Work";
    Drive d;
    d.letter = 'D';
    d.root = "/nonexistent-mount";
    d.type = DriveType::Removable;
    d.label = "no label";
    setDriveTableOverride({c, d});
  }
  void TearDown() override { clearDriveTableOverride(); }
  QStringList childTexts(QTreeWidgetItem *item) {
    QStringList t;
    for (int i = 0; i < item->childCount(); ++i) t.append(item->child(i)->text(0));
    return t;
  }
  QTemporaryDir root_;
};

TEST_F(FolderTreeTest, DrivesComeFirstWithPlaceholdersAndFoldersAreReadOnOpening) {
  FolderTree tree;
  tree.FillDriveTree();
  ASSERT_EQ(tree.topLevelItemCount(), 2);
  QTreeWidgetItem *c = tree.topLevelItem(0);
  EXPECT_EQ(c->text(0), "C:[ Work ]  " + root_.path());
  EXPECT_EQ(tree.topLevelItem(1)->text(0), "D:[ no label ]  /nonexistent-mount");
  ASSERT_EQ(c->childCount(), 1);
  EXPECT_TRUE(FolderTree::isPlaceholder(c->child(0)));

  c->setExpanded(true);
  EXPECT_EQ(childTexts(c), (QStringList{"alpha", "beta", "gamma"}));  // dot folders left out
  QTreeWidgetItem *alpha = c->child(0);
  EXPECT_EQ(FolderTree::keyOf(alpha), root_.path() + "/alpha");
  EXPECT_EQ(alpha->childCount(), 1);       // placeholder: it has subfolders
  EXPECT_EQ(c->child(1)->childCount(), 0);  // beta has none
  EXPECT_EQ(c->child(2)->childCount(), 0);  // gamma's only folder is hidden
  alpha->setExpanded(true);
  EXPECT_EQ(childTexts(alpha), QStringList{"deep"});

  // An unreadable drive simply gets no children.
  tree.topLevelItem(1)->setExpanded(true);
  EXPECT_EQ(tree.topLevelItem(1)->childCount(), 0);
}

TEST_F(FolderTreeTest, HiddenFoldersWhenAsked) {
  FolderTree tree;
  tree.setShowHidden(true);
  tree.FillDriveTree();
  tree.topLevelItem(0)->setExpanded(true);
  EXPECT_EQ(childTexts(tree.topLevelItem(0)), (QStringList{".dot", "alpha", "beta", "gamma"}));
}

TEST_F(FolderTreeTest, SetTreePathOpensTheAncestorsAndStopsWhereThePathEnds) {
  FolderTree tree;
  tree.FillDriveTree();
  EXPECT_TRUE(tree.SetTreePath(root_.path() + "/alpha/deep"));
  EXPECT_EQ(tree.currentKey(), root_.path() + "/alpha/deep");
  EXPECT_TRUE(tree.itemForKey(root_.path() + "/alpha")->isExpanded());
  EXPECT_FALSE(tree.currentItem()->isExpanded());  // the folder itself stays shut
  EXPECT_TRUE(tree.SetTreePath(root_.path()));
  EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
  EXPECT_FALSE(tree.SetTreePath(root_.path() + "/beta/gone"));
  EXPECT_EQ(tree.currentKey(), root_.path() + "/beta");
}

TEST_F(FolderTreeTest, ClickingANodeChoosesItsFolder) {
  FolderTree tree;
  tree.FillDriveTree();
  tree.SetTreePath(root_.path() + "/beta");
  QStringList chosen;
  QObject::connect(&tree, &FolderTree::folderChosen, [&](const QString &p) { chosen.append(p); });
  Q_EMIT tree.itemClicked(tree.currentItem(), 0);
  EXPECT_EQ(chosen, QStringList{root_.path() + "/beta"});
}

}  // namespace
}  // namespace vh
