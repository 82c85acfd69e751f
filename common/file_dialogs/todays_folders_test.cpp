#include "common/file_dialogs/todays_folders.h"

#include <gtest/gtest.h>

#include <QDir>

#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class TodaysFoldersTest : public test::ProgramFolderTest {};

TEST_F(TodaysFoldersTest, ReadingDropsEmptyLinesAndWhatIsGone) {
  QDir().mkpath(path("work"));
  const QString file = writeFile("list.lst", (path("work") + "\r\n\r\n" + path("gone") + "\n" + path("list.lst") + "\r\n").toUtf8());
  const FoldersListRead read = readFoldersList(file);
  EXPECT_EQ(read.status, ListFileStatus::Ok);
  EXPECT_EQ(read.entries, (QStringList{path("work"), path("list.lst")}));
  EXPECT_EQ(read.dropped, 2);
  // The folder not there is kept to be written back; the blank line is not.
  EXPECT_EQ(read.missing, QStringList{path("gone")});
}

TEST_F(TodaysFoldersTest, VisitedFoldersMergeExactly) {
  EXPECT_EQ(mergeVisitedFolders({"/a/Work"}, {"/a/work", "/a/Work", "/b"}), (QStringList{"/a/Work", "/a/work", "/b"}));
}

TEST_F(TodaysFoldersTest, WritersKeepOrLeaveEmptyEntries) {
  ASSERT_TRUE(writeFoldersListText(path("t.lst"), {"/a", "", "/b"}));
  EXPECT_EQ(readFile("t.lst"), "/a\r\n\r\n/b\r\n");
  ASSERT_TRUE(writeFoldersListOnClose(path("c.lst"), {"/a", "", "/b"}));
  EXPECT_EQ(readFile("c.lst"), "/a\r\n/b\r\n");
  writeFile("plain", "x");
  EXPECT_FALSE(writeFoldersListOnClose(path("plain/c.lst"), {"/a"}));
  EXPECT_EQ(cannotChangeToText("/x/Downloads"), "Cannot change to:\r\n\r\n/x/Downloads");
}

}  // namespace
}  // namespace vh
