// The group file of the sets of lists and the rows of its grid.

#include <QDir>
#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"
#include "file_manager/lists/sets_of_lists.h"

namespace vh::shelver {
namespace {

TEST(GroupFile, EveryLineIsAPathAndEveryPathEndsInCrLfWhenWritten) {
  const struct {
    const char *bytes;
    QStringList paths;
    const char *written;
  } cases[] = {
      {"", {}, ""},
      {"/a/x.cfl\r\n/b/y.cfl\r\n", {"/a/x.cfl", "/b/y.cfl"}, "/a/x.cfl\r\n/b/y.cfl\r\n"},
      // The last line without its end is read; written again it has one.
      {"/a/x.cfl\r\n/b/y.cfl", {"/a/x.cfl", "/b/y.cfl"}, "/a/x.cfl\r\n/b/y.cfl\r\n"},
      // Empty lines are rows too; a lone LF ends a line as CR LF does.
      {"/a/x.cfl\n\r\n;not a comment\r\n", {"/a/x.cfl", "", ";not a comment"}, "/a/x.cfl\r\n\r\n;not a comment\r\n"},
      // Windows-1252 in, and a name it cannot hold out as UTF-8.
      {"/a/caf\xe9.cfl\r\n", {"/a/caf\u00e9.cfl"}, "/a/caf\xe9.cfl\r\n"},
      {"/a/\xd0\x9a.cfl\r\n", {"/a/\u041a.cfl"}, "/a/\xd0\x9a.cfl\r\n"},
  };
  for (const auto &c : cases) {
    const QStringList read = parseGroupFile(QByteArray(c.bytes));
    EXPECT_EQ(read, c.paths) << c.bytes;
    EXPECT_EQ(groupFileBytes(read), QByteArray(c.written)) << c.bytes;
    EXPECT_EQ(parseGroupFile(groupFileBytes(read)), read) << c.bytes;
  }
}

TEST(GroupFile, ALineOfAnyLengthIsOnePath) {
  const QString longPath = QStringLiteral("/") + QString(100000, QLatin1Char('x'));
  const QStringList read = parseGroupFile(longPath.toUtf8() + "\r\n/b.cfl\r\n");
  ASSERT_EQ(read.size(), 2);
  EXPECT_EQ(read[0], longPath);
}

class GroupRowTest : public vh::test::ProgramFolderTest {};

TEST_F(GroupRowTest, ARowSplitsItsPathAndShowsSizeAndDateOnlyOfAFileThatIsThere) {
  writeFile("lists/Work.cfl", "0123456789");
  const GroupListRow there = groupListRow(path("lists/Work.cfl"));
  EXPECT_EQ(there.name, "Work.cfl");
  EXPECT_EQ(there.folder, path("lists") + "/");
  EXPECT_EQ(there.size, "10");
  EXPECT_FALSE(there.modified.isEmpty());
  EXPECT_EQ(there.path(), path("lists/Work.cfl"));
  const GroupListRow gone = groupListRow(path("lists/Gone.cfl"));
  EXPECT_EQ(gone.name, "Gone.cfl");
  EXPECT_EQ(gone.folder, path("lists") + "/");
  EXPECT_TRUE(gone.size.isEmpty());
  EXPECT_TRUE(gone.modified.isEmpty());
  const GroupListRow empty = groupListRow(QString());
  EXPECT_TRUE(empty.name.isEmpty() && empty.folder.isEmpty());
}

}  // namespace
}  // namespace vh::shelver
