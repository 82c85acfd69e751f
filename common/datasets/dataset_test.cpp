#include <algorithm>
#include "common/datasets/dataset.h"

#include <QDir>
#include <QFileInfo>

#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class DatasetTest : public vh::test::ProgramFolderTest {};

TEST(DatasetLevels, LeadingBlanksGiveTheLevelAndTheTreeText) {
  struct Case {
    QString label;
    int level;
    QString treeText;
    QString label_;
  };
  const Case cases[] = {
      {"Root", 1, "Root", "Root"},       {"   Three", 1, "   Three", "Three"},
      {"    Four", 2, "Four", "Four"},   {"     Five", 2, " Five", "Five"},
      {"        Eight", 3, "Eight", "Eight"}, {QString(20, ' ') + "T", 6, "T", "T"},
      {QString(24, ' ') + "T", 6, "    T", "T"},
  };
  for (const Case &c : cases) {
    const QByteArray bytes = QByteArray("h\r\n").repeated(11) + c.label.toLatin1() + "\r\nf.txt\r\n***\r\n";
    const DatasetContent d = parseDataset(bytes, ";", "/p/DUMMY.RTF");
    ASSERT_EQ(d.nodes.size(), 1) << c.label.toStdString();
    EXPECT_EQ(d.nodes[0].Level, c.level) << c.label.toStdString();
    EXPECT_EQ(d.nodes[0].TreeText, c.treeText);
    EXPECT_EQ(d.nodes[0].Label, c.label_);
    EXPECT_EQ(d.nodes[0].LabelLine, c.label + "\r\n");
  }
}

// Comments anywhere, an empty header line that counts, empty node lines
// that do not, the placeholder in any case, and a last node without its
// third line.
const QByteArray kFixture =
    "; made by hand\r\n"
    "$\r\n"
    "; between header lines\r\n"
    "\r\n"  // header line 2 is empty and still counts
    "Empty.fil\r\nEmpty.fil\r\nEmpty.fil\r\n"
    "Arial\r\n  11.6pt\r\n90\r\n---\r\n2\r\n1\r\n"
    ";\r\n"
    "Corpus\r\nDUMMY.RTF\r\n***\r\n"
    "\r\n"
    "    Part A\r\nsub\\dummy.rtf\r\n***\r\n"
    "        Text one\r\na\\one.txt\r\n***\r\n"
    "; a comment inside the nodes\r\n"
    "            Deep\r\n***\r\n***\r\n"
    "Second top\r\nC:\\texts\\two.txt\r\nextra\r\n"
    "    Cut off\r\nlast.txt\r\n";

TEST(DatasetReader, ReadsHeaderAndNodesOfAFixture) {
  const DatasetContent d = parseDataset(kFixture, ";", "/prog/DUMMY.RTF");
  EXPECT_EQ(d.header, QStringList({"$", "", "Empty.fil", "Empty.fil", "Empty.fil", "Arial", "  11.6pt", "90", "---", "2", "1"}));
  ASSERT_EQ(d.nodes.size(), 5);
  struct Expect {
    QString label;
    int level;
    QString file;
    QString extra;
    bool heading;
  };
  const Expect e[] = {
      {"Corpus", 1, "/prog/DUMMY.RTF", "***", true},
      {"Part A", 2, "/prog/DUMMY.RTF", "***", false},  // icon test is case-sensitive
      {"Text one", 3, "a\\one.txt", "***", false},
      {"Deep", 4, "***", "***", true},
      {"Second top", 1, "C:\\texts\\two.txt", "extra", false},
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.nodes[i].Label, e[i].label);
    EXPECT_EQ(d.nodes[i].Level, e[i].level);
    EXPECT_EQ(d.nodes[i].FileName, e[i].file);
    EXPECT_EQ(d.nodes[i].Extra, e[i].extra);
    EXPECT_EQ(d.nodes[i].Heading, e[i].heading);
  }

  const HeaderValues h = interpretHeader(d.header);
  EXPECT_EQ(h.fontName, "Arial");
  EXPECT_EQ(h.fontSize, 12);
  EXPECT_EQ(h.textExtension, "***");
  EXPECT_EQ(h.levelsVisible, 2);
  EXPECT_TRUE(h.has[10]);

  // Another comment indicator makes ";" lines ordinary lines.
  const DatasetContent hash = parseDataset("# c\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n;11\r\n", "#", "");
  EXPECT_EQ(hash.header.size(), 11);
  EXPECT_EQ(hash.header.last(), ";11");
}

TEST(DatasetReader, ShortFilesAndEmptyInputs) {
  EXPECT_TRUE(parseDataset("", ";", "").header.isEmpty());
  const DatasetContent h = parseDataset("$\r\nx\r\n", ";", "");
  EXPECT_EQ(h.header.size(), 2);
  EXPECT_FALSE(interpretHeader(h.header).has[2]);
  EXPECT_TRUE(parseDataset(QByteArray("h\r\n").repeated(11), ";", "").nodes.isEmpty());
}

TEST(DatasetReader, EmptyBinaryAndHeaderOnlyFilesAreNoDatasets) {
  QByteArray random;
  quint32 x = 12345;
  for (int i = 0; i < 4096; ++i) {
    x = x * 1664525u + 1013904223u;
    random.append(char(x >> 24));
  }
  struct Case {
    const char *name;
    QByteArray bytes;
    bool dataset;
  };
  const Case cases[] = {
      {"the fixture", kFixture, true},
      {"empty", "", false},
      {"header only", QByteArray("h\r\n").repeated(11), false},
      {"random bytes", random, false},
      {"a zero byte in a node line",
       QByteArray("h\r\n").repeated(11) + QByteArray("Corpus\r\nDUMMY.RTF\r\n**\0*\r\n", 26), false},
      {"UTF-16", QByteArray("h\0\r\0\n\0", 6).repeated(20), false},
      {"a vertical tab and form feed are text",
       QByteArray("h\r\n").repeated(11) + "Cor\vpus\r\nDUMMY.RTF\f\r\n***\r\n", true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(isDatasetContent(c.bytes, parseDataset(c.bytes, ";", "")), c.dataset) << c.name;
}

TEST_F(DatasetTest, HomeFolderOfHeaderLineOne) {
  QDir().mkpath(path("Texts"));
  EXPECT_EQ(homeFolderOfLine("$", folder(), true), "");
  EXPECT_EQ(homeFolderOfLine("$anything", folder(), true), "");
  EXPECT_EQ(homeFolderOfLine("/data/x", folder(), false), "");
  EXPECT_EQ(homeFolderOfLine("App.path+texts", folder(), true), path("Texts"));
  EXPECT_EQ(homeFolderOfLine("App.path+\\Texts", folder(), true), path("Texts"));
  EXPECT_EQ(homeFolderOfLine(folder() + "/texts", folder(), true), path("Texts"));
}

TEST_F(DatasetTest, ListedNamesResolveLikeWindowsNames) {
  QDir().mkpath(path("Sub"));
  writeFile("Sub/Text.TXT", "x");
  EXPECT_EQ(resolveListedPath(folder(), "sub\\text.txt"), path("Sub/Text.TXT"));
  EXPECT_EQ(resolveListedPath(folder(), "\\Sub\\Text.TXT"), path("Sub/Text.TXT"));
  EXPECT_EQ(resolveListedPath("/elsewhere", path("sub/text.txt")), path("Sub/Text.TXT"));
  EXPECT_EQ(resolveListedPath(folder(), ""), "");
  EXPECT_EQ(resolveListedPath(folder(), "missing.txt"), path("missing.txt"));
}

TEST(DatasetWriter, ListWriterLayoutByteForByte) {
  EXPECT_EQ(datasetBaseName("/x/my.set.vhx"), "my");
  EXPECT_EQ(datasetBaseName("C:\\x\\plain"), "plain");
  const QByteArray bytes = serializeDataset(listDataset("mine", {"a.txt", "b.rtf"}, ";"));
  EXPECT_EQ(bytes,
            ";\r\n; Header parameters\r\n;\r\n"
            "$\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nCourier New\r\n9\r\n90\r\n***\r\n3\r\n1\r\n"
            ";\r\n;\r\n"
            "mine\r\nDUMMY.RTF\r\n***\r\n"
            ";\r\n    a.txt\r\na.txt\r\n***\r\n"
            ";\r\n    b.rtf\r\nb.rtf\r\n***\r\n"
            ";\r\n;\r\n; End of File\r\n;\r\n");
  // What the writer writes, the reader reads back.
  const DatasetContent d = parseDataset(bytes, ";", "P");
  ASSERT_EQ(d.nodes.size(), 3);
  EXPECT_EQ(d.nodes[2].Level, 2);
  EXPECT_EQ(d.nodes[2].FileName, "b.rtf");

  const QByteArray hash = serializeDataset(listDataset("m", {}, "#"));
  EXPECT_TRUE(hash.startsWith("#\r\n# Header parameters\r\n#\r\n$\r\n"));
  EXPECT_TRUE(hash.endsWith("#\r\n#\r\n# End of File\r\n#\r\n"));
}

TEST(DatasetWriter, MakerLayoutAndCharactersOutsideTheCodePage) {
  QList<DatasetWriteNode> nodes;
  nodes << DatasetWriteNode{{}, "Top", "DUMMY.RTF", "***"};
  nodes << DatasetWriteNode{{}, QString::fromUtf8("    \u0416 text"), QString::fromUtf8("\u00e9t\u00e9.txt"), "***"};
  const QByteArray bytes = serializeDataset(makerDataset({"My corpus"}, defaultHeader("Calibri", "11"), nodes, "/c/my.vhx"));
  EXPECT_EQ(bytes,
            "; My corpus\r\n"
            "$\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nCalibri\r\n11\r\n90\r\n***\r\n3\r\n1\r\n"
            "; \r\n; File No.: 1\r\n; \r\nTop\r\nDUMMY.RTF\r\n***\r\n"
            "; \r\n; File No.: 2\r\n; \r\n    \xd0\x96 text\r\n\xe9t\xe9.txt\r\n***\r\n"
            ";\r\n;\r\n; /c/my.vhx\r\n;\r\n");
  const DatasetContent d = parseDataset(bytes, ";", "P");
  ASSERT_EQ(d.nodes.size(), 2);
  EXPECT_EQ(d.nodes[1].Label, QString::fromUtf8("\u0416 text"));
  EXPECT_EQ(d.nodes[1].FileName, QString::fromUtf8("\u00e9t\u00e9.txt"));
}

TEST_F(DatasetTest, FilesAreWrittenWhole) {
  const QString p = writeFile("set.vhx", "old");
  EXPECT_TRUE(writeDatasetFile(p, "new"));
  EXPECT_EQ(readFile("set.vhx"), "new");
  QString error;
  EXPECT_FALSE(writeDatasetFile(path("no/such/folder/set.vhx"), "x", &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(DatasetTest, AWriteTheDiskCutsShortLeavesTheOldFile) {
  const QString p = writeFile("set.vhx", "old");
  QString error;
  {
    test::WriteLimit full(4096);
    ASSERT_TRUE(full.active());
    EXPECT_FALSE(writeDatasetFile(p, QByteArray(100000, 'x'), &error));
  }
  EXPECT_EQ(readFile("set.vhx"), "old");
  EXPECT_FALSE(error.isEmpty());
}

TEST(DatasetWriter, BranchFoldersSortBySectionsSoEachFolderLeadsItsOwn) {
  // "A" and "a" are two folders: the one's subtree never falls inside the
  // other's.
  QStringList folders = {"/t/a b", "/t/a/c", "/t", "/t/A/d", "/t/a", "/t/B", "/t/A"};
  sortBranchFolders(folders);
  EXPECT_EQ(folders, (QStringList{"/t", "/t/A", "/t/A/d", "/t/a", "/t/a/c", "/t/a b", "/t/B"}));
}

TEST(DatasetWriter, BranchLayoutByteForByte) {
  const QList<BranchFolder> folders = {
      {"/d/T", {"t.txt"}}, {"/d/T/a", {"x.txt"}}, {"/d/T/b", {}}};
  const QByteArray bytes = serializeDataset(quickBranchDataset("/d/T", folders, ";", "/d/T"));
  EXPECT_EQ(bytes,
            ";\r\n; Header parameters\r\n;\r\n"
            "$\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nCalibri\r\n11\r\n90\r\n***\r\n3\r\n1\r\n"
            ";\r\n"
            ";\r\nT\r\nDUMMY.RTF\r\n***\r\n"
            ";\r\n    t.txt\r\n/d/T/t.txt\r\n***\r\n"
            ";\r\n    a\r\nDUMMY.RTF\r\n***\r\n"
            ";\r\n        x.txt\r\n\\a\\x.txt\r\n***\r\n"
            ";\r\n    b\r\nDUMMY.RTF\r\n***\r\n");
}

// Saved beside its branch, above it or somewhere else: every text is
// still found, and the reader builds the folders' tree again.
TEST_F(DatasetTest, BranchDatasetFindsItsTextsWhereverItIsSaved) {
  QDir().mkpath(path("T/a/c"));
  QDir().mkpath(path("T/a b"));
  QDir().mkpath(path("elsewhere"));
  writeFile("T/t.txt", "t");
  writeFile("T/a/x.txt", "x");
  writeFile("T/a/c/y.txt", "y");
  writeFile("T/a b/z.txt", "z");
  const QString top = path("T");
  QStringList names = {top, path("T/a b"), path("T/a/c"), path("T/a")};
  sortBranchFolders(names);
  QList<BranchFolder> folders;
  for (const QString &f : names) folders << BranchFolder{f, QDir(f).entryList(QDir::Files, QDir::Name)};
  for (const QString &saveFolder : {path("T"), folder(), path("elsewhere")}) {
    const DatasetContent d =
        parseDataset(serializeDataset(quickBranchDataset(top, folders, ";", saveFolder)), ";", "/p/DUMMY.RTF");
    QStringList tree;
    for (const NodeRecord &n : d.nodes) {
      tree << QString::number(n.Level) + n.Label;
      if (n.FileName != "/p/DUMMY.RTF") {
        EXPECT_TRUE(QFileInfo::exists(resolveListedPath(saveFolder, n.FileName))) << n.FileName.toStdString();
      }
    }
    EXPECT_EQ(tree, (QStringList{"1T", "2t.txt", "2a", "3x.txt", "3c", "4y.txt", "2a b", "3z.txt"}));
  }
}

TEST(DatasetWriter, BranchAtARootKeepsAVisibleTopLabel) {
  const DatasetContent d =
      parseDataset(serializeDataset(quickBranchDataset("/", {{"/", {"r.txt"}}}, ";", "/")), ";", "P");
  ASSERT_EQ(d.nodes.size(), 2);
  EXPECT_EQ(d.nodes[0].Label, "/");
  EXPECT_EQ(d.nodes[1].FileName, "/r.txt");
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST(BranchDataset, EachFolderIsFollowedByItsOwnSubtree) {
  // Sorted as plain text "/c/a-b" would fall between "/c/a" and "/c/a/c".
  QList<BranchFolder> folders = {{"/c/a/c", {"x.txt"}}, {"/c", {}}, {"/c/a-b", {"y.txt"}}, {"/c/a", {}}};
  const QByteArray bytes = branchDataset("/c", folders, "/c");
  const EditableDataset d = parseEditableDataset(bytes);
  QStringList labels, files;
  for (const DatasetWriteNode &n : d.nodes) {
    labels << n.labelLine;
    files << n.fileName;
  }
  EXPECT_EQ(labels, QStringList({"c", "    a", "        c", "            x.txt", "    a-b", "        y.txt"}));
  EXPECT_EQ(files, QStringList({"DUMMY.RTF", "DUMMY.RTF", "DUMMY.RTF", "a/c/x.txt", "DUMMY.RTF", "a-b/y.txt"}));
  EXPECT_EQ(d.header.value(0), "$");
}

// Folders handed over in order (as the folder walk hands them) and the same
// folders shuffled give one dataset, names beyond ASCII and by case too.
TEST(BranchDataset, FoldersInOrderOrShuffledGiveOneDataset) {
  const QList<BranchFolder> ordered = {{"/c", {"r.txt"}},         {"/c/a", {}},          {"/c/a/c", {"x.txt"}},
                                       {"/c/A-b", {"y.txt"}},     {"/c/a-b", {"z.txt"}}, {"/c/\u00c9t\u00e9", {"\u00e9.txt"}},
                                       {"/c/\u00e9t\u00e9/d", {"w.txt"}}};
  QList<BranchFolder> shuffled = ordered;
  std::reverse(shuffled.begin(), shuffled.end());
  std::swap(shuffled[1], shuffled[4]);
  QList<BranchFolder> sorted = shuffled;
  sortBranchFolders(sorted);
  QStringList order;
  for (const BranchFolder &f : sorted) order << f.path;
  EXPECT_EQ(order, QStringList({"/c", "/c/a", "/c/a/c", "/c/A-b", "/c/a-b", "/c/\u00c9t\u00e9", "/c/\u00e9t\u00e9/d"}));
  EXPECT_EQ(branchDataset("/c", ordered, "/c"), branchDataset("/c", shuffled, "/c"));
}

TEST(BranchDataset, SavedElsewhereTheStartFolderIsTheHome) {
  const QByteArray bytes = branchDataset("/texts", {{"/texts", {"a.txt"}}, {"/texts/sub", {"b.txt"}}}, "/out");
  EXPECT_TRUE(bytes.startsWith(";\r\n; Header parameters\r\n;\r\n/texts\r\nEmpty.fil\r\n"));
  EXPECT_TRUE(bytes.endsWith(";\r\n;\r\n; End of File\r\n;\r\n"));
  const DatasetContent c = parseDataset(bytes, ";", QString());
  ASSERT_EQ(c.nodes.size(), 4);
  EXPECT_EQ(c.nodes[1].FileName, "/texts/a.txt");
  EXPECT_EQ(c.nodes[3].FileName, "sub/b.txt");
  EXPECT_EQ(c.nodes[3].Level, 3);
  // The root of the file system has no name of its own; its subfolders are one level below it.
  const EditableDataset root = parseEditableDataset(branchDataset("/", {{"/", {}}, {"/etc", {"\u00e9t\u00e9 \u4e2d.txt"}}}, "/"));
  ASSERT_EQ(root.nodes.size(), 3);
  EXPECT_EQ(root.nodes[0].labelLine, "/");
  EXPECT_EQ(root.nodes[1].labelLine, "    etc");
  // Names beyond the code page come back whole.
  EXPECT_EQ(root.nodes[2].fileName, "etc/\u00e9t\u00e9 \u4e2d.txt");
}

TEST(EditableDataset, CommentBlockAndNamesAsWritten) {
  const QByteArray bytes = ";  first\r\n;second\r\n" + QByteArray("h\r\n").repeated(11) +
                           "; between\r\nRoot\r\nnotes/DUMMY.RTF\r\n***\r\n    a\r\n";
  const EditableDataset e = parseEditableDataset(bytes);
  EXPECT_EQ(e.comment, QStringList({"first", "second"}));
  ASSERT_EQ(e.nodes.size(), 1);
  EXPECT_EQ(e.nodes[0].fileName, "notes/DUMMY.RTF");
  EXPECT_EQ(e.danglingLines, 1);
}

// Names in any case and beyond ASCII sort as Qt compares them ignoring case,
// the exact comparison breaking ties, section by section.
TEST(BranchDataset, FoldersSortByNameIgnoringCaseThenExactly) {
  const QStringList names = {"b", "B", "a", "\u00c9t\u00e9", "\u00e9t\u00e9", "e", "E", "_x", "[y", "Zed", "zed",
                             "\u00df", "ss", "a b", "a-b", "ab", "A", "\u0130", "i"};
  QList<BranchFolder> folders;
  for (const QString &n : names) folders << BranchFolder{"/c/" + n, {}};
  folders << BranchFolder{"/c/b/a", {}} << BranchFolder{"/c/B/a", {}} << BranchFolder{"/c", {}};
  sortBranchFolders(folders);
  const auto before = [](const QString &x, const QString &y) {
    const QStringList a = x.split('/', Qt::SkipEmptyParts), b = y.split('/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
      if (const int c = QString::compare(a[i], b[i], Qt::CaseInsensitive)) return c < 0;
      if (const int c = QString::compare(a[i], b[i])) return c < 0;
    }
    return a.size() < b.size();
  };
  for (qsizetype i = 1; i < folders.size(); ++i)
    EXPECT_TRUE(before(folders[i - 1].path, folders[i].path))
        << folders[i - 1].path.toStdString() << " before " << folders[i].path.toStdString();
}

// The editable form reads the same header and nodes as the reader, in any
// arrangement of comments, blank lines and line ends.
TEST(EditableDataset, ReadsWhatTheReaderReads) {
  const QByteArray header = QByteArray("h\r\n").repeated(5) + "\r\n" + QByteArray("g\r\n").repeated(5);
  const QByteArray cases[] = {
      QByteArray(),
      ";only a comment\r\n",
      header,
      ";  c\r\n;\r\n" + header + "Root\r\nDUMMY.RTF\r\n***\r\n    a.txt\r\na.txt\r\n***\r\n",
      header + "\r\nRoot\r\n\r\n; between\r\nDUMMY.RTF\r\n\r\n***\r\n    b\r\n",
      "h\rh\nh\r\n; c\r\n" + QByteArray("h\n").repeated(8) + "Root\rx.txt\n***\r\n    \xc3\xa9t\xc3\xa9\r\ny\r\n***\r\n",
      header + "Root\r\nDUMMY.RTF\r\n***\r\n    a\r\na.txt\r\n",
      "; c\r\n  ; not a comment\r\n" + header + "Root\r\nDUMMY.RTF\r\n;***\r\n***",
  };
  for (const QByteArray &bytes : cases) {
    SCOPED_TRACE(bytes.constData());
    const EditableDataset e = parseEditableDataset(bytes);
    const DatasetContent c = parseDataset(bytes, ";", QString());
    EXPECT_EQ(e.header, c.header);
    ASSERT_EQ(e.nodes.size(), c.nodes.size());
    for (qsizetype i = 0; i < c.nodes.size(); ++i) {
      EXPECT_EQ(e.nodes[i].labelLine + "\r\n", c.nodes[i].LabelLine);
      EXPECT_EQ(e.nodes[i].fileName, c.nodes[i].FileName);
      EXPECT_EQ(e.nodes[i].extra, c.nodes[i].Extra);
    }
  }
  EXPECT_EQ(parseEditableDataset(cases[4]).danglingLines, 1);
  EXPECT_EQ(parseEditableDataset(cases[6]).danglingLines, 2);
  EXPECT_EQ(parseEditableDataset(cases[3]).comment, QStringList({"c", ""}));
  EXPECT_EQ(parseEditableDataset(cases[5]).nodes.value(1).labelLine, "    \u00e9t\u00e9");
}

}  // namespace
}  // namespace vh
