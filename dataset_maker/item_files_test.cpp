#include "dataset_maker/item_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dataset_maker/item_windows.h"

namespace vh::grower {
namespace {

class ItemFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.filePath("corpus/sub"));
    for (const char *f : {"corpus/a.txt", "corpus/sub/c.txt", "outside.txt"}) {
      QFile file(dir.filePath(f));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("text");
    }
  }
  QString base() const { return dir.filePath("corpus"); }
  QTemporaryDir dir;
};

TEST_F(ItemFilesTest, APickedFileIsNamedBelowTheBaseFolderOrRefusedOutsideIt) {
  EXPECT_EQ(NameBelowBaseFolder(base(), dir.filePath("corpus/a.txt")), std::optional<QString>("a.txt"));
  EXPECT_EQ(NameBelowBaseFolder(base(), dir.filePath("corpus/sub/c.txt")), std::optional<QString>("sub/c.txt"));
  // Outside, beside it under a name that begins alike, and the folder itself.
  EXPECT_EQ(NameBelowBaseFolder(base(), dir.filePath("outside.txt")), std::nullopt);
  EXPECT_EQ(NameBelowBaseFolder(base(), dir.filePath("corpus-x/a.txt")), std::nullopt);
  EXPECT_EQ(NameBelowBaseFolder(base(), base()), std::nullopt);
  EXPECT_EQ(NameBelowBaseFolder(base() + "/", dir.filePath("corpus/a.txt")), std::optional<QString>("a.txt"));
  EXPECT_EQ(NameBelowBaseFolder("/", "/etc/hosts"), std::optional<QString>("etc/hosts"));
  EXPECT_EQ(NameBelowBaseFolder(QString(), dir.filePath("corpus/a.txt")), std::nullopt);
}

TEST_F(ItemFilesTest, PresenceIsYesOnlyForAFileThatIsThere) {
  EXPECT_EQ(ItemPresence(base(), "a.txt", false), "YES");
  EXPECT_EQ(ItemPresence(base(), "\\sub\\c.txt", false), "YES");
  EXPECT_EQ(ItemPresence(base(), "sub/c.txt", true), "YES");
  EXPECT_EQ(ItemPresence(base(), "missing.txt", false), "NO");
  EXPECT_EQ(ItemPresence(base(), "", false), "NO");
  EXPECT_EQ(ItemPresence(base(), "***", true), "NO");
  EXPECT_EQ(ItemPresence(base(), "sub", false), "NO");  // a folder is no file
  // Paths the system cannot test: through a regular file, far too long.
  EXPECT_EQ(ItemPresence(base(), "a.txt/inner.txt", false), "NO");
  EXPECT_EQ(ItemPresence(base(), QString(5000, 'x') + ".txt", false), "NO");
}

TEST(ItemFilesLogic, TheViewerFollowsTheEndingInAnyCase) {
  EXPECT_EQ(ViewerForFile("a.HTM"), ItemViewer::Browser);
  EXPECT_EQ(ViewerForFile("a.html"), ItemViewer::Browser);
  EXPECT_EQ(ViewerForFile("p.Jpg"), ItemViewer::Image);
  EXPECT_EQ(ViewerForFile("p.tif"), ItemViewer::Image);
  EXPECT_EQ(ViewerForFile("s.mp3"), ItemViewer::Sound);
  EXPECT_EQ(ViewerForFile("s.WAV"), ItemViewer::Sound);
  EXPECT_EQ(ViewerForFile("t.rtf"), ItemViewer::Text);
  EXPECT_EQ(ViewerForFile("jpg"), ItemViewer::Text);
}

TEST(ItemFilesLogic, AHeaderValueThatWouldShiftTheHeaderIsRefused) {
  EXPECT_EQ(HeaderValueFault(""), "");
  EXPECT_EQ(HeaderValueFault("txt"), "");
  EXPECT_EQ(HeaderValueFault(QString(500, 'F')), "");
  EXPECT_FALSE(HeaderValueFault(";txt").isEmpty());
  EXPECT_FALSE(HeaderValueFault("t\r\nxt").isEmpty());
  EXPECT_FALSE(HeaderValueFault("t\nxt").isEmpty());
  EXPECT_FALSE(HeaderValueFault("   ").isEmpty());
}

TEST(ItemFilesLogic, TheFileListMarksItemsWithChildren) {
  const QList<DatasetItem> items = {{"Part A", "DUMMY.RTF", "***"}, {"    Text 1", "t1.txt", "p.jpg"}};
  const QString text = FileListText("/d/x.vhx", items);
  EXPECT_EQ(text,
            "\r\nList of files needed for tree: /d/x.vhx\r\n\r\nN.B.: \"->\" after node label means it is not terminal "
            "and has a placeholder as file name (DUMMY.RTF).\r\n"
            "\r\nPart A ->\r\nDUMMY.RTF\r\n***\r\n"
            "\r\nText 1\r\nt1.txt\r\np.jpg\r\n");
  EXPECT_EQ(TreeAsText(items), "Part A\r\n    Text 1\r\n");
}

TEST(ItemFilesLogic, PickEntriesGiveTheirLeadingNumber) {
  EXPECT_EQ(PickEntryNumber("   100%   "), 100);
  EXPECT_EQ(PickEntryNumber("    8   "), 8);
  EXPECT_EQ(PickEntryNumber("x"), 0);
}

TEST(ItemFilesLogic, ThePreviewHangsEachItemBelowTheLastNodeOfTheLevelAbove) {
  EXPECT_EQ(PreviewLevel("Top"), 1);
  EXPECT_EQ(PreviewLevel("  x"), 2);          // 1.5 to the even 2
  EXPECT_EQ(PreviewLevel("      x"), 2);      // 2.5 to 2
  EXPECT_EQ(PreviewLevel("          x"), 4);  // 3.5 to 4
  const QList<DatasetItem> items = {{"Root"},
                                    {"    A", "a.txt"},
                                    {""},
                                    {"    B", "DUMMY.RTF"},
                                    {"        b1", "b.txt"},
                                    {"Top"},
                                    {"            four", "f.txt"},
                                    {"                five", "g.txt"},
                                    {"                        seven", "s.txt"}};
  const QList<PreviewPlace> p = PreviewTree(items);
  const QList<int> parents = {-1, 0, -2, 0, 3, -1, 4, 6, 7};
  for (int i = 0; i < items.size(); ++i) {
    EXPECT_EQ(p[i].parent, parents[i]) << i;
  }
  // A first item indented below the top level is still the root.
  EXPECT_EQ(PreviewTree({{"    Root"}})[0].parent, -1);
  EXPECT_TRUE(p[0].folder);   // the first item, whatever its files
  EXPECT_FALSE(p[1].folder);
  EXPECT_TRUE(p[3].folder);   // a placeholder
  // A level-3 item with no level-2 node since the start gets none, nor
  // anything below it.
  const QList<PreviewPlace> q = PreviewTree({{"Top"}, {"        three", "t.txt"}, {"            four", "f.txt"}});
  EXPECT_EQ(q[1].parent, -2);
  EXPECT_EQ(q[2].parent, -2);
  // An empty first label: nothing can hang anywhere.
  const QList<PreviewPlace> r = PreviewTree({{""}, {"Top"}, {"    a"}});
  for (const PreviewPlace &x : r) {
    EXPECT_EQ(x.parent, -2);
  }
}

}  // namespace
}  // namespace vh::grower
