#include "dataset_maker/dataset_items.h"

#include <gtest/gtest.h>

#include "common/datasets/dataset.h"

namespace vh::grower {
namespace {

QList<DatasetItem> itemsOf(const QStringList &labels) {
  QList<DatasetItem> out;
  for (const QString &l : labels) out << DatasetItem{l, QStringLiteral("f.txt")};
  return out;
}

QStringList labelsOf(const QList<DatasetItem> &items) {
  QStringList out;
  for (const DatasetItem &i : items) out << i.label;
  return out;
}

TEST(DatasetItems, LevelRoundsHalfBlanksToEven) {
  const struct {
    int blanks, level;
  } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {6, 2}, {10, 2}, {14, 4}, {18, 4}, {20, 5}};
  for (const auto &c : cases) EXPECT_EQ(ItemLevel(QString(c.blanks, ' ') + "x"), c.level) << c.blanks;
}

TEST(DatasetItems, ShiftRightComparesWithTheShiftedPredecessorAndStopsWhenTooDeep) {
  // C is compared with the already shifted B, so both go one level down.
  QList<DatasetItem> items = itemsOf({"Root", "    A", "    B", "    C"});
  ShiftOutcome o = ShiftRight(items, 2, {2, 3});
  EXPECT_EQ(o.shifted, 2);
  EXPECT_FALSE(o.tooDeep);
  EXPECT_EQ(labelsOf(items), QStringList({"Root", "    A", "        B", "        C"}));
  // B is already below A: refused, and the later selected item stays too.
  items = itemsOf({"Root", "    A", "        B", "    C"});
  o = ShiftRight(items, 2, {2, 3});
  EXPECT_EQ(o.shifted, 0);
  EXPECT_TRUE(o.tooDeep);
  EXPECT_EQ(labelsOf(items), QStringList({"Root", "    A", "        B", "    C"}));
  o = ShiftRight(items, 0, {0});
  EXPECT_TRUE(o.firstItemRefused);
  EXPECT_EQ(o.shifted, 0);
}

TEST(DatasetItems, ShiftRightEndsAtTheFirstItemAmongTheSelected) {
  // The current item is B, but the first item is selected as well: it is
  // refused silently and nothing after it moves.
  QList<DatasetItem> items = itemsOf({"Root", "A", "B"});
  const ShiftOutcome o = ShiftRight(items, 2, {0, 1, 2});
  EXPECT_FALSE(o.firstItemRefused);
  EXPECT_FALSE(o.tooDeep);
  EXPECT_EQ(o.shifted, 0);
  EXPECT_EQ(labelsOf(items), QStringList({"Root", "A", "B"}));
}

TEST(DatasetItems, ShiftLeftLeavesTopLevelAndNormalisesBlanks) {
  QList<DatasetItem> items = itemsOf({"Root", "      Six", "Top"});
  const ShiftOutcome o = ShiftLeft(items, 1, {1, 2});
  EXPECT_EQ(o.shifted, 1);
  EXPECT_EQ(items[1].label, "    Six");
  EXPECT_EQ(items[2].label, "Top");
  items = itemsOf({"Root", "    A", "        B", "      Six"});
  EXPECT_EQ(ShiftRight(items, 3, {3}).shifted, 1);
  EXPECT_EQ(items[3].label, "            Six");
}

TEST(DatasetItems, MoveAtTheEndsChangesNothingButTheFirstLabelsBlanks) {
  QList<DatasetItem> items = itemsOf({"  Root  ", "    A"});
  EXPECT_EQ(MoveItem(items, 0, -1), 0);
  EXPECT_EQ(items[0].label, "Root");
  EXPECT_EQ(MoveItem(items, 1, 1), 1);
  EXPECT_EQ(MoveItem(items, 1, -1), 0);
  EXPECT_EQ(labelsOf(items), QStringList({"A", "Root"}));
  QList<DatasetItem> none;
  EXPECT_EQ(MoveItem(none, -1, 1), -1);
}

TEST(DatasetItems, AddDuplicateAndNoSelection) {
  QList<DatasetItem> items = itemsOf({"Root", "    A"});
  EXPECT_EQ(InsertNewItem(items, 0, 1), 0);
  EXPECT_EQ(labelsOf(items), QStringList({"(node text)", "Root", "    A"}));
  EXPECT_EQ(InsertNewItem(items, 2, 9), 2);
  EXPECT_EQ(labelsOf(items), QStringList({"(node text)", "Root", "    A", "    A"}));
  // Nothing selected: add appends, duplicate has nothing to copy.
  EXPECT_EQ(InsertNewItem(items, -1, 1), 4);
  EXPECT_EQ(InsertNewItem(items, -1, 9), -1);
  QList<DatasetItem> empty;
  EXPECT_EQ(InsertNewItem(empty, -1, 1), 0);
  EXPECT_EQ(empty.size(), 1);
}

TEST(DatasetItems, NamesFromTheDirectLoad) {
  const QList<DatasetItem> items = ItemsFromNames({"chapter1.txt", "notes", "", "a.b.c"});
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0], (DatasetItem{"chapter1", "chapter1.txt", "***"}));
  EXPECT_EQ(items[1], (DatasetItem{"notes", "notes", "***"}));
  EXPECT_EQ(items[2].label, "a");
}

TEST(DatasetItems, CountsIgnorePlaceholders) {
  QList<DatasetItem> items = {{"Root", "DUMMY.RTF"}, {"    a", "a.txt"}, {"    b", " *** "}, {"(node text)", ""}};
  EXPECT_EQ(ItemCountsText(items), "Nodes: 4  |  Terminal: 1");
}

TEST(DatasetFileBytes, WrittenAndReadBackAlike) {
  DatasetValues v;
  v.DatasetComment = "First line\r\n   indented\r\nlast without end";
  v.BaseFontName = "Calibri";
  v.ZoomFactor = 120;
  FillWriteDefaults(v, "/data");
  QList<DatasetItem> items = {{"Root", "DUMMY.RTF", "***"},
                              {"    Essay", "essays/one.txt", "pic.jpg"},
                              {"    Empty", "", ""}};
  // Added and never named: left out, its number skipped.
  ASSERT_EQ(InsertNewItem(items, 1, 1), 1);
  const QByteArray bytes = DatasetFileBytes(v, items, "/data/c.vhx");
  EXPECT_TRUE(bytes.startsWith("; First line\r\n;    indented\r\n; last without end\r\n/data\r\n---\r\n"));
  EXPECT_TRUE(bytes.contains("; File No.: 1\r\n"));
  EXPECT_FALSE(bytes.contains("; File No.: 2\r\n"));
  EXPECT_TRUE(bytes.contains("; File No.: 3\r\n; \r\n    Essay\r\nessays/one.txt\r\npic.jpg\r\n"));
  EXPECT_TRUE(bytes.contains("    Empty\r\nDUMMY.RTF\r\n***\r\n"));
  EXPECT_TRUE(bytes.endsWith(";\r\n;\r\n; /data/c.vhx\r\n;\r\n"));

  const LoadedDataset back = ReadDatasetBytes(bytes);
  EXPECT_EQ(back.comment, "First line\r\nindented\r\nlast without end\r\n");
  ASSERT_EQ(back.items.size(), 3);
  EXPECT_EQ(back.items[1], (DatasetItem{"    Essay", "essays/one.txt", "pic.jpg"}));
  EXPECT_EQ(back.items[2], (DatasetItem{"    Empty", "DUMMY.RTF", "***"}));
  DatasetValues r;
  ApplyHeader(r, back.header);
  EXPECT_EQ(r.HomeFolder, "/data");
  EXPECT_EQ(r.SplashFile, "---");
  EXPECT_EQ(r.FileExtension, "---");
  EXPECT_EQ(r.BaseFontName, "Calibri");
  EXPECT_EQ(r.ZoomFactor, 120);

  // The corpus program's reader sees the same tree.
  const DatasetContent shared = parseDataset(bytes, ";", QString());
  ASSERT_EQ(shared.nodes.size(), 3);
  EXPECT_EQ(shared.nodes[1].Level, 2);
  EXPECT_EQ(shared.nodes[1].FileName, "essays/one.txt");
}

// A node labelled "(node text)" in a dataset read from disk is the
// user's: it is written back with the others, where only an item added
// and never named is left out.
TEST(DatasetFileBytes, ANodeLabelledAsANewItemReadFromAFileIsWrittenBack) {
  DatasetValues v;
  FillWriteDefaults(v, "/data");
  const QList<DatasetItem> items = {{"Root", "DUMMY.RTF", "***"}, {"(node text)", "kept.txt", "***"}};
  const LoadedDataset read = ReadDatasetBytes(DatasetFileBytes(v, items, "/data/c.vhx"));
  ASSERT_EQ(read.items, items);
  QList<DatasetItem> edited = read.items;
  // Duplicating an added item copies an unnamed item: left out too.
  ASSERT_EQ(InsertNewItem(edited, 2, 1), 2);
  ASSERT_EQ(InsertNewItem(edited, 2, 9), 2);
  ASSERT_EQ(edited.size(), 4);
  const LoadedDataset back = ReadDatasetBytes(DatasetFileBytes(v, edited, "/data/c.vhx"));
  EXPECT_EQ(back.items, items);
  EXPECT_EQ(FirstUnwritableItem(edited), QString());
}

TEST(DatasetFileBytes, AFileNameWithALineBreakStaysInItsTrailerComment) {
  DatasetValues v;
  FillWriteDefaults(v, "/data");
  const QList<DatasetItem> items = {{"Root", "DUMMY.RTF", "***"}, {"    Essay", "one.txt", "***"}};
  for (const char *name : {"/data/two\nlines.vhx", "/data/two\rlines.vhx", "/data/a\r\nb.vhx"}) {
    const QByteArray bytes = DatasetFileBytes(v, items, QString::fromLatin1(name));
    const LoadedDataset back = ReadDatasetBytes(bytes);
    EXPECT_EQ(back.danglingLines, 0) << name;
    EXPECT_EQ(back.items, items) << name;
    EXPECT_EQ(parseDataset(bytes, ";", QString()).nodes.size(), 2) << name;
  }
}

TEST(DatasetFileBytes, ShortHeaderKeepsFormerValuesAndEmptyLinesAmongNodesAreSkipped) {
  DatasetValues v;
  v.LevelsVisible = 4;
  v.NodeIcons = 1;
  const LoadedDataset d = ReadDatasetBytes("h\r\n\r\nm\r\nf\r\nx\r\nArial\r\n99999\r\n-7\r\n***\r\n");
  ApplyHeader(v, d.header);
  EXPECT_EQ(v.SplashFile, "");
  EXPECT_EQ(v.BaseFontSize, 32767);
  EXPECT_EQ(v.ZoomFactor, -7);
  EXPECT_EQ(v.LevelsVisible, 4);
  EXPECT_EQ(v.NodeIcons, 1);
  EXPECT_TRUE(d.items.isEmpty());
  const LoadedDataset n = ReadDatasetBytes(QByteArray("h\r\n").repeated(11) + "A\r\n\r\na.txt\r\n***\r\nB\r\nb.txt\r\n");
  ASSERT_EQ(n.items.size(), 1);
  EXPECT_EQ(n.items[0].file1, "a.txt");
  EXPECT_EQ(n.danglingLines, 2);
}

TEST(DatasetFileBytes, ItemsThatWouldReadBackWrongAreRefusedByName) {
  const struct {
    DatasetItem item;
    const char *fault;
  } cases[] = {{{"   "}, "label is empty"},
               {{";Top"}, "which marks a comment"},
               {{"Top", ";notes.txt"}, "which marks a comment"},
               {{"Top", "a\nb.txt"}, "line break"},
               {{"Top\r"}, "line break"}};
  for (const auto &c : cases) {
    const QString fault = FirstUnwritableItem({{"Root"}, c.item});
    EXPECT_TRUE(fault.startsWith("Item 2 (")) << fault.toStdString();
    EXPECT_TRUE(fault.contains(c.fault)) << fault.toStdString();
  }
  EXPECT_EQ(FirstUnwritableItem({{"Root"}, {"    ;indented is fine"}, {"(node text)", ""}}), QString());
  EXPECT_EQ(FirstUnwritableItem({{"Root", ""}}), QString());
}

TEST(DatasetFileBytes, SuggestedName) {
  EXPECT_EQ(SuggestedSaveName("/data/corpus.old.txt"), "/data/corpus.old.vhx");
  EXPECT_EQ(SuggestedSaveName("/data/corpus"), "vhx");
}

TEST(DatasetFileBytes, BinaryIsNoDataset) {
  EXPECT_FALSE(datasetBytesFault(QByteArray("abc\0def", 7)).isEmpty());
  EXPECT_TRUE(datasetBytesFault("a\tb\r\nc").isEmpty());
}

// Old editors end a text with end-of-file marks (Ctrl+Z): such a dataset
// opens with all its items, as in Varnholt; a Ctrl+Z elsewhere still marks
// a file that is none.
TEST(DatasetFileBytes, EndOfFileMarksAtTheEndOfADatasetAreNoBinary) {
  DatasetValues v;
  FillWriteDefaults(v, "/data");
  const QList<DatasetItem> items = {{"Root", "DUMMY.RTF", "***"}, {"Text", "one.txt", "***"}};
  const QByteArray bytes = DatasetFileBytes(v, items, "/data/c.vhx");
  for (const QByteArray &end : {QByteArray("\x1a"), QByteArray("\x1a\x1a")}) {
    EXPECT_EQ(datasetBytesFault(bytes + end), QString());
    EXPECT_EQ(ReadDatasetBytes(bytes + end).items, items);
  }
  EXPECT_FALSE(datasetBytesFault(bytes + "\x1a\r\n;\r\n").isEmpty());
  EXPECT_FALSE(datasetBytesFault("\x1a" + bytes).isEmpty());
}

}  // namespace
}  // namespace vh::grower
