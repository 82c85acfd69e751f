// Sets of files: the ".sof" file read back, files that are not sets, the
// pairing of folders and names, pasted paths.

#include <gtest/gtest.h>

#include "common/platform/system/list_file.h"
#include "file_manager/lists/sets_of_files.h"

namespace vh::shelver {
namespace {

FileSet set(const QString &title, const QString &files, const QString &paths, const QString &program = {}) {
  return FileSet{title, files, paths, program};
}

TEST(SetsOfFilesTest, AWrittenGridReadsBackWithItsCellsTrimmed) {
  const QList<FileSet> rows{
      set(QStringLiteral("  Letters "), QStringLiteral("one.txt\r\ntwo.txt"), QStringLiteral("/a/\r\n/b/"), QStringLiteral("VH_Scribe.exe")),
      set(QString(), QString(), QString()),
      set(QStringLiteral("Ελληνικά"), QStringLiteral("日本.txt"), QStringLiteral("/c/"))};
  const QStringList lines = setsOfFilesLines(rows);
  EXPECT_EQ(lines.mid(0, 8), (QStringList{";", "]Row: 1", "Letters", "]Col: 1", "one.txt", "two.txt", "]Col: 2", "/a/"}));
  const SetsOfFilesRead read = parseSetsOfFiles(joinListLines(lines));
  ASSERT_EQ(read.problem, QString());
  ASSERT_EQ(read.rows.size(), 3);
  EXPECT_EQ(read.rows[0], set(QStringLiteral("Letters"), rows[0].files, rows[0].paths, rows[0].program));
  EXPECT_EQ(read.rows[1], rows[1]);
  EXPECT_EQ(read.rows[2], rows[2]);
}

TEST(SetsOfFilesTest, FilesThatAreNotSetsAreRefusedWithAReason) {
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"no row line", "one.txt\r\n]Col: 1\r\n"},
      {"text without rows", "just some notes\r\n"},
      {"a fifth column", ";\r\n]Row: 1\r\na\r\n]Col: 1\r\nb\r\n]Col: 2\r\nc\r\n]Col: 3\r\nd\r\n]Col: 4\r\ne\r\n]Col: 5\r\n"},
      {"binary", QByteArray("\x89PNG\0\0\0", 7)},
      {"text before the first row", "Sets of the harbour\r\n;\r\n]Row: 1\r\na\r\n]Col: 1\r\n"},
      {"text after the fourth column", ";\r\n]Row: 1\r\na\r\n]Col: 1\r\n]Col: 2\r\n]Col: 3\r\n]Col: 4\r\nstray\r\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const SetsOfFilesRead read = parseSetsOfFiles(c.bytes);
    EXPECT_FALSE(read.problem.isEmpty());
    EXPECT_TRUE(read.rows.isEmpty());
  }
  // An empty file is an empty grid.
  EXPECT_EQ(parseSetsOfFiles(QByteArray()).problem, QString());
}

TEST(SetsOfFilesTest, ACellLeftOpenBeforeTheNextSetKeepsItsTextWhenWrittenAgain) {
  // The first set's "]Col: 2" line and all after it are gone.
  const QByteArray bytes(";\r\n]Row: 1\r\nLetters\r\n]Col: 1\r\none.txt\r\ntwo.txt\r\n"
                         ";\r\n]Row: 2\r\nTides\r\n]Col: 1\r\nthree.txt\r\n]Col: 2\r\n/c/\r\n]Col: 3\r\n\r\n]Col: 4\r\n");
  const SetsOfFilesRead read = parseSetsOfFiles(bytes);
  ASSERT_EQ(read.problem, QString());
  ASSERT_EQ(read.rows.size(), 2);
  EXPECT_EQ(read.rows[0], set(QStringLiteral("Letters"), QStringLiteral("one.txt\r\ntwo.txt"), QString()));
  EXPECT_EQ(read.rows[1], set(QStringLiteral("Tides"), QStringLiteral("three.txt"), QStringLiteral("/c/")));
  EXPECT_EQ(parseSetsOfFiles(joinListLines(setsOfFilesLines(read.rows))).rows, read.rows);
}

TEST(SetsOfFilesTest, ACellLineThatWouldReadBackAsACommentOrAMarkerIsNamed) {
  for (const QString &line : {QStringLiteral(";draft.txt"), QStringLiteral("]Row: 2"), QStringLiteral("]Col: 9")}) {
    SCOPED_TRACE(line.toStdString());
    EXPECT_FALSE(setsOfFilesProblem({set(QStringLiteral("t"), QStringLiteral("a.txt\r\n") + line, QStringLiteral("/a/"))}).isEmpty());
  }
  EXPECT_EQ(setsOfFilesProblem({set(QStringLiteral("t"), QStringLiteral("a;b.txt"), QStringLiteral("/a/"))}), QString());
  // A file name with a line break in it would read back as another name.
  FileSet broken = set(QStringLiteral("t"), QString(), QString());
  addFileToRow(broken, QStringLiteral("/a/first.txt"));
  addFileToRow(broken, QStringLiteral("/a/two\nlines.txt"));
  EXPECT_FALSE(setsOfFilesProblem({broken}).isEmpty());
  EXPECT_EQ(setsOfFilesProblem({set(QStringLiteral("t"), QStringLiteral("a.txt\r\nb.txt"), QStringLiteral("/a/\r\n/b/"))}), QString());
}

TEST(SetsOfFilesTest, FoldersAndNamesPairUpLineByLine) {
  const struct {
    const char *files, *paths;
    bool separator;
    QStringList paired;
  } cases[] = {
      {"a.txt\r\nb.txt\r\nc.txt", "/one\r\n/two/", true, {"/one/a.txt", "/two/b.txt"}},
      {"a.txt", "/one/\r\n/two/", false, {"/one/a.txt", "/two/"}},
      {"", "", true, {}},
      {"a.txt", "", false, {"a.txt"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.files);
    EXPECT_EQ(pairedPaths(set({}, QString::fromUtf8(c.files), QString::fromUtf8(c.paths)), c.separator), c.paired);
  }
}

TEST(SetsOfFilesTest, RowsCopiedFromTheFileListGiveTheirFiles) {
  FileSet row = set(QStringLiteral("t"), QString(), QString());
  addPathsToRow(row, QStringLiteral("Harbour letters\t\t\t\t\r\n"
                                    "A letter.txt\t/texts/\t12\tText file\t2027/01/03 01:08\r\n"
                                    "\t\t\t\t\r\n"
                                    "Grüße am Kai.txt\t/texts/Кириллица/\t\tText file\t\r\n"));
  EXPECT_EQ(row.files, "A letter.txt\r\nGrüße am Kai.txt");
  EXPECT_EQ(row.paths, "/texts/\r\n/texts/Кириллица/");
}

TEST(SetsOfFilesTest, PastedPathsAreAppendedWithAnyLineEnds) {
  FileSet row = set(QStringLiteral("t"), QStringLiteral("a.txt"), QStringLiteral("/one/"));
  addPathsToRow(row, QStringLiteral("/two/b.txt\n\n/three/notes;draft.txt"));
  EXPECT_EQ(row.files, "a.txt\r\nb.txt\r\nnotes;draft.txt");
  EXPECT_EQ(row.paths, "/one/\r\n/two/\r\n/three/");
  FileSet empty = set(QStringLiteral("t"), QString(), QString());
  addPathsToRow(empty, QStringLiteral("/x/single.txt"));
  EXPECT_EQ(empty.files, "single.txt");
  EXPECT_EQ(empty.paths, "/x/");
}

TEST(SetsOfFilesTest, ThePlainListIsTheGridAsItStands) {
  FileSet row = set(QStringLiteral("t"), QStringLiteral("a.txt"), QStringLiteral("/one/"));
  addFileToRow(row, QStringLiteral("/two/b.txt"));
  EXPECT_EQ(plainListLines({row, set(QStringLiteral("u"), QStringLiteral("c.txt"), QStringLiteral("/three/"))}),
            (QStringList{"/one/a.txt", "/two/b.txt", "/three/c.txt"}));
}

}  // namespace
}  // namespace vh::shelver
