// The rows of the file-list window and their files: both forms read back,
// the path lines taken from the clipboard, moving and deleting rows.

#include <gtest/gtest.h>

#include "common/platform/system/list_file.h"
#include "common/testing/program_folder_fixture.h"
#include "file_manager/lists/file_list.h"

namespace vh::shelver {
namespace {

class FileListTest : public vh::test::ProgramFolderTest {};

FileListRow named(const QString &name, const QString &folder = {}) {
  FileListRow r;
  r.name = name;
  r.folder = folder;
  return r;
}

TEST_F(FileListTest, TheFullFormReadsBackEveryCellAndLeavesDeletedRowsOut) {
  const QString texts = path(QStringLiteral("texts/"));
  writeFile(QStringLiteral("texts/harbour.txt"), "Dear friend,");
  FileListRow present = rowForPath(texts + QStringLiteral("harbour.txt"));
  FileListRow heading = named(QStringLiteral("Letters"));
  FileListRow blank;
  FileListRow gone = named(QStringLiteral("old.txt"), texts);
  gone.ticked = true;
  QList<FileListRow> rows{heading, present, blank, gone};
  markTickedDeleted(rows);
  ASSERT_EQ(fileListRowsProblem(rows, true), QString());
  const QStringList lines = fullFormLines(rows);
  EXPECT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], "Letters\t\t\t\t");
  EXPECT_EQ(lines[2], "\t\t\t\t");
  const FileListRead read = parseFileList(joinListLines(lines));
  ASSERT_EQ(read.rows.size(), 3);
  EXPECT_EQ(read.rows[0].name, "Letters");
  EXPECT_EQ(read.rows[0].icon, FileListRow::Icon::None);
  EXPECT_EQ(read.rows[1].name, present.name);
  EXPECT_EQ(read.rows[1].folder, present.folder);
  EXPECT_EQ(read.rows[1].size, "12");
  EXPECT_EQ(read.rows[1].type, present.type);
  EXPECT_EQ(read.rows[1].date, present.date);
  EXPECT_EQ(read.rows[1].icon, FileListRow::Icon::Present);
  EXPECT_EQ(read.rows[2], FileListRow{});
}

TEST_F(FileListTest, APathFormLineReadsBackSplitIntoFolderAndName) {
  writeFile(QStringLiteral("texts/tides.txt"), "High water at six.");
  const QString folder = path(QStringLiteral("texts/"));
  const QList<FileListRow> rows{rowForPath(folder + QStringLiteral("tides.txt")), named(QStringLiteral("Heading")),
                                rowForPath(path(QStringLiteral("gone/none.txt")))};
  const QStringList lines = pathFormLines(rows);
  // Heading rows and rows whose folder has gone are not in the path form.
  ASSERT_EQ(lines, QStringList{folder + QStringLiteral("tides.txt")});
  const FileListRead read = parseFileList(joinListLines(lines));
  ASSERT_EQ(read.rows.size(), 1);
  EXPECT_EQ(read.rows[0].name, "tides.txt");
  EXPECT_EQ(read.rows[0].folder, folder);
  EXPECT_EQ(read.rows[0].size, "18");
  EXPECT_EQ(read.rows[0].icon, FileListRow::Icon::Present);
}

TEST_F(FileListTest, CommentLinesGiveNoRowAndEmptyLinesGiveBlankRows) {
  const FileListRead read = parseFileList("; a comment\r\n\r\nname\tC:\\\r\n");
  ASSERT_EQ(read.rows.size(), 2);
  FileListRow blank;
  blank.comments = QStringList{"; a comment"};
  EXPECT_EQ(read.rows[0], blank);
  EXPECT_EQ(read.rows[1].name, "name");
  EXPECT_EQ(read.rows[1].folder, "C:\\");
}

TEST_F(FileListTest, AListOfFortyThousandRowsIsReadWhole) {
  QStringList lines;
  for (int i = 0; i < 40000; ++i) lines << QStringLiteral("text %1.txt\t/corpus/\t\t\t").arg(i);
  const FileListRead read = parseFileList(joinListLines(lines));
  ASSERT_EQ(read.rows.size(), 40000);
  EXPECT_EQ(read.rows.last().name, "text 39999.txt");
}

TEST_F(FileListTest, AFileOfAnotherKindIsNotAList) {
  const FileListRead read = parseFileList(QByteArray("PK\x03\x04\0\0binary", 12));
  EXPECT_TRUE(read.rows.isEmpty());
  EXPECT_FALSE(read.problem.isEmpty());
}

TEST_F(FileListTest, NamesTheCodePageCannotHoldReadBackWhole) {
  const QList<FileListRow> rows{named(QStringLiteral("Ελληνικά κείμενα.txt"), QStringLiteral("/corpus/日本/")),
                                named(QStringLiteral("café.txt"), QStringLiteral("/corpus/"))};
  const QByteArray bytes = joinListLines(fullFormLines(rows));
  // The line Windows-1252 holds stays in it; the other is UTF-8, never "?".
  EXPECT_TRUE(bytes.contains("caf\xe9.txt"));
  EXPECT_FALSE(bytes.contains('?'));
  const FileListRead read = parseFileList(bytes);
  ASSERT_EQ(read.rows.size(), 2);
  EXPECT_EQ(read.rows[0].name, rows[0].name);
  EXPECT_EQ(read.rows[0].folder, rows[0].folder);
  EXPECT_EQ(read.rows[1].name, rows[1].name);
}

TEST_F(FileListTest, EntriesThatWouldNotReadBackAreNamedBeforeAnythingIsWritten) {
  const struct {
    FileListRow row;
    bool fullInfo;
  } cases[] = {
      {named(QStringLiteral("a\tb.txt"), QStringLiteral("/x/")), true},
      {named(QStringLiteral("a\nb.txt"), QStringLiteral("/x/")), false},
      {named(QStringLiteral(";notes.txt")), true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.row.name.toStdString());
    EXPECT_FALSE(fileListRowsProblem({c.row}, c.fullInfo).isEmpty());
  }
  EXPECT_EQ(fileListRowsProblem({named(QStringLiteral("notes;draft.txt"), QStringLiteral("/x/"))}, true), QString());
}

TEST_F(FileListTest, ClipboardTextGivesOneEntryALineAndKeepsSemicolons) {
  const struct {
    const char *text;
    QStringList entries;
  } cases[] = {
      {"/a/one.txt\r\n/a/two.txt\r\n", {"/a/one.txt", "/a/two.txt"}},
      {"/a/one.txt\n\n   \n/a/two.txt", {"/a/one.txt", "/a/two.txt"}},
      {"/a/one.txt\r/a/two.txt", {"/a/one.txt", "/a/two.txt"}},
      {"/a/notes;draft.txt", {"/a/notes;draft.txt"}},
      {"", {}},
      {"\r\n\r\n", {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(clipboardEntries(QString::fromUtf8(c.text)), c.entries);
  }
}

TEST_F(FileListTest, APathOfAMissingFileStillGivesARowWithoutSizeAndDate) {
  const FileListRow r = rowForPath(QStringLiteral("/no/such/folder/notes.rtf"));
  EXPECT_EQ(r.name, "notes.rtf");
  EXPECT_EQ(r.folder, "/no/such/folder/");
  EXPECT_TRUE(r.size.isEmpty());
  EXPECT_TRUE(r.date.isEmpty());
  EXPECT_FALSE(r.type.isEmpty());
}

TEST_F(FileListTest, MovingARowMovesItsTickAndIconWithIt) {
  FileListRow a = named(QStringLiteral("a"));
  a.ticked = true;
  a.icon = FileListRow::Icon::Present;
  QList<FileListRow> rows{a, named(QStringLiteral("b")), named(QStringLiteral("c"))};
  ASSERT_TRUE(moveRow(rows, 0, 1));
  EXPECT_EQ(rows[1].name, "a");
  EXPECT_TRUE(rows[1].ticked);
  EXPECT_EQ(rows[1].icon, FileListRow::Icon::Present);
  EXPECT_FALSE(rows[0].ticked);
  EXPECT_FALSE(moveRow(rows, 0, -1));
  EXPECT_FALSE(moveRow(rows, 2, 1));
}

TEST_F(FileListTest, TheTickedRowsGoToTheClipboardInListOrder) {
  QList<FileListRow> rows{named(QStringLiteral("a"), QStringLiteral("/x/")), named(QStringLiteral("b"), QStringLiteral("/y/"))};
  EXPECT_EQ(tickedRowsText(rows), QString());
  rows[0].ticked = rows[1].ticked = true;
  rows[1].size = QStringLiteral("1,024");
  EXPECT_EQ(tickedRowsText(rows), "a\t/x/\t\t\t\r\nb\t/y/\t1,024\t\t\r\n");
  EXPECT_EQ(markTickedDeleted(rows), 2);
  EXPECT_EQ(rows[0].name, "---");
  EXPECT_EQ(tickedCount(rows), 0);
}

}  // namespace
}  // namespace vh::shelver
