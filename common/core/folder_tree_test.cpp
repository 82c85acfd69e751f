#include "common/core/folder_tree.h"
#include "common/core/shell_info.h"

#include <gtest/gtest.h>

#include "common/testing/temporary_dir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vh {
namespace {

class FolderTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char *p : {"alpha/deep/deeper", "beta", ".dot/inner", "gamma/.only_hidden"}) QDir(root_.path()).mkpath(p);
    const Drive c = workDrive();
    Drive d;
    d.letter = 'D';
    d.root = "/nonexistent-mount";
    d.type = DriveType::Removable;
    d.label = "no label";
    setDriveTableOverride({c, d});
  }
  void TearDown() override { clearDriveTableOverride(); }
  // The fixed drive the tests' folders are on.
  Drive workDrive() const {
    Drive c;
    c.letter = 'C';
    c.root = root_.path();
    c.label = "Work";
    return c;
  }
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

// A folder gets its expand button when it holds a folder (a link to one
// counts, a file does not, a hidden one only while hidden folders show); a
// drive mounted below a folder shows under its label.
TEST_F(FolderTreeTest, ExpandButtonsFollowWhatEachFolderHoldsAndAMountedDriveShowsItsLabel) {
  QDir root(root_.path());
  root.mkpath("files");
  QFile file(root.filePath("files/a.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  root.mkpath("linked");
  ASSERT_TRUE(QFile::link(root.filePath("alpha"), root.filePath("linked/to_alpha")));
  Drive c;
  c.letter = 'C';
  c.root = root_.path();
  c.label = "Work";
  Drive e;
  e.letter = 'E';
  e.root = root.filePath("beta");
  e.label = "Stick";
  setDriveTableOverride({c, e});
  for (const bool hidden : {false, true}) {
    FolderTree tree;
    tree.setShowHidden(hidden);
    tree.FillDriveTree();
    QTreeWidgetItem *top = tree.topLevelItem(0);
    top->setExpanded(true);
    QStringList buttons;
    for (int i = 0; i < top->childCount(); ++i)
      if (top->child(i)->childCount() > 0) buttons << top->child(i)->text(0);
    EXPECT_EQ(buttons, hidden ? QStringList({".dot", "alpha", "gamma", "linked"}) : QStringList({"alpha", "linked"}))
        << hidden;
    EXPECT_TRUE(childTexts(top).contains("Stick")) << childTexts(top).join(',').toStdString();
    EXPECT_EQ(FolderTree::keyOf(top->child(int(childTexts(top).indexOf("Stick")))), root.filePath("beta"));
  }
}

// A drive mounted deeper down shows its label at its own level only; the
// folders above it keep their names.
TEST_F(FolderTreeTest, ADriveMountedDeeperShowsItsLabelOnlyWhereItIsMounted) {
  const Drive c = workDrive();
  Drive e;
  e.letter = 'E';
  e.root = QDir(root_.path()).filePath("alpha/deep");
  e.label = "Stick";
  setDriveTableOverride({c, e});
  FolderTree tree;
  tree.FillDriveTree();
  QTreeWidgetItem *top = tree.topLevelItem(0);
  top->setExpanded(true);
  EXPECT_EQ(childTexts(top), (QStringList{"alpha", "beta", "gamma"}));
  QTreeWidgetItem *alpha = top->child(0);
  alpha->setExpanded(true);
  ASSERT_EQ(alpha->childCount(), 1);
  EXPECT_NE(alpha->child(0)->text(0), "deep");
  EXPECT_TRUE(alpha->child(0)->text(0).contains("Stick")) << alpha->child(0)->text(0).toStdString();
  EXPECT_EQ(FolderTree::keyOf(alpha->child(0)), e.root);
}

// A tree started at one folder: one root node, opened at once, its
// subfolders in name order, expand buttons only where there is more below
// (a folder holding only dot folders has none); no folder, no tree.
TEST_F(FolderTreeTest, ATreeStartedAtOneFolderOpensItAndReadsDeeperFoldersOnOpening) {
  const QString wide = QStringLiteral("Ordner \u00e4\u00f6\u00fc \u4e2d\u6587 ") + QString(180, QLatin1Char('x'));
  ASSERT_TRUE(QDir(root_.path()).mkpath("alpha/" + wide));
  FolderTree tree;
  QTreeWidgetItem *top = tree.LoadFolderRoot(root_.path() + "/alpha");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(tree.topLevelItemCount(), 1);
  EXPECT_TRUE(top->isExpanded());
  EXPECT_EQ(tree.currentItem(), top);
  EXPECT_EQ(FolderTree::keyOf(top), QDir::cleanPath(root_.path() + "/alpha"));
  EXPECT_EQ(childTexts(top), (QStringList{"deep", wide}));
  QTreeWidgetItem *deep = top->child(0);
  EXPECT_EQ(deep->childCount(), 1);  // the button before it is read
  EXPECT_TRUE(FolderTree::isPlaceholder(deep->child(0)));
  EXPECT_EQ(top->child(1)->childCount(), 0);
  EXPECT_EQ(FolderTree::keyOf(top->child(1)), QDir::cleanPath(root_.path() + "/alpha/" + wide));
  deep->setExpanded(true);
  EXPECT_EQ(childTexts(deep), QStringList{"deeper"});

  QTreeWidgetItem *gamma = tree.LoadFolderRoot(root_.path() + "/gamma");
  ASSERT_NE(gamma, nullptr);
  EXPECT_EQ(tree.topLevelItemCount(), 1);
  EXPECT_EQ(gamma->childCount(), 0);

  EXPECT_EQ(tree.LoadFolderRoot(root_.path() + "/no such folder"), nullptr);
  EXPECT_EQ(tree.topLevelItemCount(), 0);
  QFile file(root_.path() + "/plain.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(tree.LoadFolderRoot(root_.path() + "/plain.txt"), nullptr);
}

// While a folder opened from the tree is read, the mouse pointer is the
// hourglass; afterwards it is the pointer it was.
TEST_F(FolderTreeTest, OpeningAFolderShowsTheHourglassWhileItIsRead) {
  FolderTree tree;
  tree.show();
  QTreeWidgetItem *top = tree.LoadFolderRoot(root_.path() + "/alpha");
  ASSERT_NE(top, nullptr);
  QTreeWidgetItem *deep = top->child(0);
  QList<int> shapes;
  QObject::connect(tree.model(), &QAbstractItemModel::rowsInserted, &tree, [&shapes] {
    shapes << (QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
  });
  tree.setCurrentItem(deep);
  tree.setFocus();
  QTest::keyClick(&tree, Qt::Key_Right);  // the keyboard's way of opening a node
  ASSERT_TRUE(deep->isExpanded());
  EXPECT_EQ(childTexts(deep), QStringList{"deeper"});
  ASSERT_FALSE(shapes.isEmpty());
  for (const int shape : shapes) EXPECT_EQ(shape, int(Qt::WaitCursor));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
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

TEST_F(FolderTreeTest, SetTreePathReadsAFolderAnewThatGotASubfolderSinceItWasRead) {
  FolderTree tree;
  tree.FillDriveTree();
  ASSERT_TRUE(tree.SetTreePath(root_.path() + "/alpha/deep/deeper"));
  const struct {
    const char *made;
  } cases[] = {{"/beta/new"},             // a folder read without subfolders
               {"/alpha/late"},           // beside the folder shown
               {"/alpha/deep/deeper/x"}};  // below the current node
  for (const auto &c : cases) {
    ASSERT_TRUE(QDir().mkpath(root_.path() + c.made));
    EXPECT_TRUE(tree.SetTreePath(root_.path() + c.made)) << c.made;
    EXPECT_EQ(tree.currentKey(), root_.path() + c.made);
  }
  EXPECT_EQ(childTexts(tree.itemForKey(root_.path() + "/alpha")), QStringList({"deep", "late"}));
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

TEST_F(FolderTreeTest, PicturesFollowExpandingChoosingAndShowingAPath) {
  FolderTree tree;
  tree.resize(300, 200);
  tree.FillDriveTree();
  QTreeWidgetItem *c = tree.topLevelItem(0);
  EXPECT_EQ(FolderTree::shownPicture(c, false), FolderTree::FixedDrive);
  EXPECT_EQ(FolderTree::shownPicture(tree.topLevelItem(1), false), FolderTree::RemovableDrive);
  c->setExpanded(true);
  QTreeWidgetItem *alpha = c->child(0);
  QTreeWidgetItem *beta = c->child(1);
  struct Case {
    const char *what;
    QTreeWidgetItem *item;
    bool selected;
    int picture;
  };
  auto check = [](const std::initializer_list<Case> &cases) {
    for (const Case &k : cases) {
      EXPECT_EQ(FolderTree::shownPicture(k.item, k.selected), k.picture) << k.what;
      // The icon the view draws shows that picture in that state; a closed
      // folder shows the desktop's icon of the folder itself.
      const QIcon::Mode mode = k.selected ? QIcon::Selected : QIcon::Normal;
      const int shell = k.item->data(0, FolderTree::ShellIconRole).toInt();
      const QIcon expected =
          k.picture == FolderTree::Folder && shell > 0 ? systemImageList().at(shell) : FolderTree::picture(k.picture);
      EXPECT_EQ(k.item->icon(0).pixmap(16, mode).toImage(), expected.pixmap(16).toImage()) << k.what;
    }
  };
  check({{"a folder", alpha, false, FolderTree::Folder},
         {"selected before it was chosen", alpha, true, FolderTree::Folder},
         {"a folder without subfolders", beta, false, FolderTree::Folder}});
  alpha->setExpanded(true);
  check({{"expanded with subfolders", alpha, false, FolderTree::OpenFolder}});
  alpha->setExpanded(false);
  check({{"shut again", alpha, false, FolderTree::Folder}});

  // Entered from the tree: open while selected.
  Q_EMIT tree.itemClicked(beta, 0);
  check({{"clicked, selected", beta, true, FolderTree::OpenFolder}, {"clicked, not selected", beta, false, FolderTree::Folder}});

  // A path shown: its own picture while selected, the folder picture once left.
  tree.SetTreePath(root_.path() + "/alpha/deep");
  QTreeWidgetItem *deep = tree.itemForKey(root_.path() + "/alpha/deep");
  check({{"shown at", deep, true, FolderTree::ShownFolder}, {"shown at, left", deep, false, FolderTree::Folder}});
  tree.SetTreePath(root_.path());
  check({{"a drive root keeps its picture", c, true, FolderTree::FixedDrive}});
}

TEST_F(FolderTreeTest, AFolderShowsItsShellNameIconAndLinkOverlay) {
  ASSERT_TRUE(QFile::link(root_.path() + "/alpha", root_.path() + "/zlink"));
  FolderTree tree;
  tree.FillDriveTree();
  QTreeWidgetItem *c = tree.topLevelItem(0);
  c->setExpanded(true);
  QTreeWidgetItem *alpha = tree.itemForKey(root_.path() + "/alpha");
  QTreeWidgetItem *link = tree.itemForKey(root_.path() + "/zlink");
  ASSERT_TRUE(alpha && link);
  EXPECT_EQ(link->text(0), GetShellDisplayName(root_.path() + "/zlink"));
  const int folderIcon = GetSystemIconIndex(root_.path() + "/alpha");
  EXPECT_EQ(alpha->data(0, FolderTree::ShellIconRole).toInt(), folderIcon);
  const QImage plain = systemImageList().at(folderIcon).pixmap(16).toImage();
  EXPECT_EQ(alpha->icon(0).pixmap(16).toImage(), plain);
  EXPECT_EQ(alpha->data(0, FolderTree::OverlayRole).toInt(), 0);
  EXPECT_EQ(link->data(0, FolderTree::OverlayRole).toInt(), IndexToOverlayMask(kLinkOverlay));
  EXPECT_EQ(link->icon(0).pixmap(16).toImage(),
            IconWithOverlay(systemImageList().at(folderIcon), kLinkOverlay).pixmap(16).toImage());
  EXPECT_NE(link->icon(0).pixmap(16).toImage(), plain);
}

TEST_F(FolderTreeTest, ExpandingBringsTheNodeAndWhatItHoldsIntoView) {
  for (int i = 0; i < 40; ++i) QDir(root_.path()).mkpath(QString("beta/sub%1").arg(i, 2, 10, QChar('0')));
  // Enough folders before it that the tree scrolls.
  for (int i = 0; i < 30; ++i) QDir(root_.path()).mkpath(QString("b%1").arg(i, 2, 10, QChar('0')));
  FolderTree tree;
  tree.resize(300, 160);
  tree.show();
  tree.FillDriveTree();
  tree.topLevelItem(0)->setExpanded(true);
  QTreeWidgetItem *beta = tree.itemForKey(root_.path() + "/beta");
  // The node stands on the last line of the view when it is opened.
  tree.scrollToItem(beta, QAbstractItemView::PositionAtBottom);
  beta->setExpanded(true);
  const int height = tree.viewport()->height();
  auto inView = [&](const QTreeWidgetItem *item) {
    const QRect r = tree.visualItemRect(item);
    return r.top() >= 0 && r.bottom() < height;
  };
  // The node stays in view and its first folders come into view below it.
  EXPECT_TRUE(inView(beta));
  EXPECT_TRUE(inView(beta->child(0)));
  EXPECT_TRUE(inView(beta->child(2)));
}

// The one-pass listing against what QDir reads of the same folder: links of
// each kind, hidden entries, names differing only in case, files beside
// folders, and what each subfolder holds.
TEST(ListSubfolders, AgreesWithQDirOnEveryKindOfEntry) {
  QTemporaryDir tmp;
  const QString r = tmp.path();
  QDir d(r);
  for (const char *p : {"alpha/deep", "Beta/file_only", "beta", "Émile", "eclair/.hidden_only", "links_inside",
                        ".dot/inner", "zeta"})
    ASSERT_TRUE(d.mkpath(p));
  auto touch = [](const QString &path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  };
  touch(r + "/plain_file");
  touch(r + "/Beta/file_only/x.txt");
  touch(r + "/zeta/y.txt");
  ASSERT_TRUE(QFile::link(r + "/alpha", r + "/to_alpha"));
  ASSERT_TRUE(QFile::link(r + "/to_alpha", r + "/to_to_alpha"));
  ASSERT_TRUE(QFile::link(r + "/nowhere", r + "/dangling"));
  ASSERT_TRUE(QFile::link(r + "/plain_file", r + "/to_file"));
  ASSERT_TRUE(QFile::link(r + "/alpha", r + "/.hidden_link"));
  ASSERT_TRUE(QFile::link(r + "/beta", r + "/links_inside/to_beta"));

  for (const bool withHidden : {false, true}) {
    SCOPED_TRACE(withHidden ? "with hidden" : "without hidden");
    QDir::Filters filter = QDir::Dirs | QDir::NoDotAndDotDot;
    if (withHidden) filter |= QDir::Hidden;
    const QFileInfoList expected = QDir(r).entryInfoList(filter, QDir::Name | QDir::IgnoreCase);
    const QList<SubfolderEntry> got = listSubfolders(r, withHidden, true);
    ASSERT_EQ(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(got.at(i).name.toStdString());
      // QDir leaves names that differ only in case in no set order.
      EXPECT_EQ(got.at(i).name.compare(expected.at(i).fileName(), Qt::CaseInsensitive), 0);
      const QFileInfo info(r + "/" + got.at(i).name);
      EXPECT_EQ(got.at(i).link, info.isSymLink());
      EXPECT_EQ(got.at(i).hasSubfolders, !QDir(info.filePath()).entryList(filter).isEmpty());
    }
    EXPECT_EQ(readSubfolders(r, withHidden).size(), expected.size());
  }
  const QStringList names = readSubfolders(r, false);
  EXPECT_LT(names.indexOf("Beta"), names.indexOf("beta"));
  EXPECT_TRUE(names.contains("to_to_alpha"));
  EXPECT_FALSE(names.contains("dangling"));
  EXPECT_FALSE(names.contains("to_file"));
  EXPECT_TRUE(listSubfolders(r + "/missing", true, true).isEmpty());
  EXPECT_TRUE(listSubfolders(r + "/plain_file", true, true).isEmpty());
}

// Names beyond ASCII in QDir's order, and names that are no text in the
// system's encoding left out, as QDir leaves them out.
TEST(ListSubfolders, OrdersAndLeavesOutNamesAsQDirDoes) {
  test::TemporaryDir tmp;
  const QString r = tmp.path();
  for (const QString &name : {QStringLiteral("İstanbul"), QStringLiteral("j"), QStringLiteral("µcontrol"),
                              QStringLiteral("ſa"), QStringLiteral("t"), QStringLiteral("Ärger"), QStringLiteral("zebra"),
                              QStringLiteral("Σίσυφος"), QStringLiteral("ς")})
    ASSERT_TRUE(QDir(r).mkdir(name));
  const QByteArray notText = QFile::encodeName(r) + "/bad\xff\xfename";
  ASSERT_EQ(::mkdir(notText.constData(), 0755), 0);
  const QStringList expected = QDir(r).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  EXPECT_EQ(readSubfolders(r, false), expected);
  EXPECT_EQ(listSubfolders(r, false, true).size(), expected.size());
}

// A subfolder whose whole path the system cannot open shows nothing when
// opened, so it gets no button, though it holds a folder.
TEST(ListSubfolders, ASubfolderTooDeepToOpenHasNoButton) {
  QTemporaryDir tmp;
  const QByteArray part(200, 'd');
  QByteArray path = QFile::encodeName(tmp.path());
  // Made relative to each open folder, which stays open for the clean-up:
  // past the limit no whole path reaches them.
  std::vector<int> held{::open(path.constData(), O_RDONLY | O_DIRECTORY)};
  ASSERT_GE(held.back(), 0);
  QString parent;
  for (int depth = 0; depth < 25; ++depth) {
    ASSERT_EQ(::mkdirat(held.back(), part.constData(), 0755), 0);
    if (parent.isEmpty() && path.size() + 1 + part.size() >= PATH_MAX) parent = QFile::decodeName(path);
    held.push_back(::openat(held.back(), part.constData(), O_RDONLY | O_DIRECTORY));
    ASSERT_GE(held.back(), 0);
    path += "/" + part;
  }
  ASSERT_FALSE(parent.isEmpty());
  const QList<SubfolderEntry> got = listSubfolders(parent, false, true);
  ASSERT_EQ(got.size(), 1);
  EXPECT_FALSE(got.front().hasSubfolders);
  EXPECT_TRUE(QDir(parent + "/" + got.front().name).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
  for (size_t i = held.size() - 1; i > 0; --i) {
    ::close(held[i]);
    EXPECT_EQ(::unlinkat(held[i - 1], part.constData(), AT_REMOVEDIR), 0);
  }
  ::close(held.front());
}

}  // namespace
}  // namespace vh
