#include "file_manager/core/access_log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/testing/program_folder_fixture.h"
#include "common/platform/system/test_write_limit.h"

namespace vh::shelver {
namespace {

class AccessLogFileTest : public vh::test::ProgramFolderTest {};

const QDateTime kMorning(QDate(2025, 2, 17), QTime(9, 5));

QByteArray logBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AccessLog, AnEntryIsThePathTheSeparatorAndThePointedDateAndTime) {
  EXPECT_EQ(accessLogEntry("D:\\Texts\\letter.rtf", kMorning), "D:\\Texts\\letter.rtf | 2025.02.17 09.05");
  EXPECT_EQ(accessLogPath("D:\\Texts\\letter.rtf | 2025.02.17 09.05"), "D:\\Texts\\letter.rtf");
  // A line without the separator names a file all the same: its path is
  // the whole line, so it is never shown or written back empty.
  EXPECT_EQ(accessLogPath("a foreign line"), "a foreign line");
}

TEST(AccessLog, AnEntrySplitsAtItsLastSeparatorAndJoinsBackToTheSameParts) {
  struct Case {
    const char *entry, *path, *time;
  };
  const Case cases[] = {
      {"/t/a.txt | 2024.01.01 10.00", "/t/a.txt", "2024.01.01 10.00"},
      {"  /t/a.txt   |   2024.01.01 10.00  ", "/t/a.txt", "2024.01.01 10.00"},
      {"/t/a | b.txt | 2024.01.01 10.00", "/t/a | b.txt", "2024.01.01 10.00"},
      {"/t/no time.txt", "/t/no time.txt", ""},
      {"/t/a bar.txt |", "/t/a bar.txt |", ""},
      {" | 2024.01.01 10.00", "", "2024.01.01 10.00"},
      {"| 2024.01.01 10.00", "", "2024.01.01 10.00"},
      {"|", "|", ""},
      {"", "", ""},
  };
  for (const Case &c : cases) {
    const AccessLogParts parts = splitAccessLogEntry(QString::fromUtf8(c.entry));
    EXPECT_EQ(parts.path, QString::fromUtf8(c.path)) << c.entry;
    EXPECT_EQ(parts.time, QString::fromUtf8(c.time)) << c.entry;
    // Written as the writer writes (trimmed), read back as the same parts.
    EXPECT_EQ(splitAccessLogEntry(joinAccessLogEntry(parts.path, parts.time).trimmed()), parts) << c.entry;
  }
  EXPECT_EQ(joinAccessLogEntry("/t/a.txt", ""), "/t/a.txt");
}

TEST(AccessLog, RecordingFollowsTheTable) {
  struct Case {
    const char *what;
    QStringList before;
    int count;
    bool ticked;
    QString path;
    bool recorded;
    QStringList after;
  };
  const QString t = " | 2025.02.17 09.05";
  const QList<Case> cases = {
      {"a new path goes last", {"/a.txt | 2024.01.01 10.00"}, 1, true, "/b.txt", true,
       {"/a.txt | 2024.01.01 10.00", "/b.txt" + t}},
      {"a known path takes the new time in its place", {"/a.txt | 2024.01.01 10.00", "/b.txt | 2024.01.01 10.00"}, 2,
       true, "/a.txt", true, {"/a.txt" + t, "/b.txt | 2024.01.01 10.00"}},
      {"letter case counts", {"c:/a.txt | 2024.01.01 10.00"}, 1, true, "C:/a.txt", true,
       {"c:/a.txt | 2024.01.01 10.00", "C:/a.txt" + t}},
      {"a line without the separator does not end the search", {"foreign line", "/a.txt | 2024.01.01 10.00"}, 2, true,
       "/a.txt", true, {"foreign line", "/a.txt" + t}},
      {"a path logged without a time takes one", {"/a.txt", "/b.txt | 2024.01.01 10.00"}, 2, true, "/a.txt", true,
       {"/a.txt" + t, "/b.txt | 2024.01.01 10.00"}},
      {"not ticked records nothing", {}, 0, false, "/a.txt", false, {}},
      {"a log not read records nothing", {}, -1, true, "/a.txt", false, {}},
      {"a line break in the path is not logged", {}, 0, true, "/a\r\n/b.txt", false, {}},
      {"an empty path is not logged", {}, 0, true, "", false, {}},
  };
  for (const Case &c : cases) {
    AccessLog log;
    log.entries = c.before;
    log.count = c.count;
    EXPECT_EQ(log.record(c.path, kMorning, c.ticked), c.recorded) << c.what;
    EXPECT_EQ(log.entries, c.after) << c.what;
  }
}

TEST(AccessLog, BlankLinesAreDroppedOnReadingAndBlankEntriesOnWriting) {
  AccessLog log;
  log.parse("/a.txt | 2024.01.01 10.00\r\n\r\n  /b.txt | 2024.01.02 11.00  \r\n\r\n");
  EXPECT_EQ(log.count, 2);
  log.entries << "   ";
  EXPECT_EQ(log.serialize(), QByteArray("/a.txt | 2024.01.01 10.00\r\n/b.txt | 2024.01.02 11.00\r\n"));
  // A name the code page cannot hold reads back as it was written.
  AccessLog wide;
  wide.count = 0;
  wide.record(QString::fromUtf8("/Текст.txt"), kMorning, true);
  AccessLog again;
  again.parse(wide.serialize());
  EXPECT_EQ(again.entries, wide.entries);
}

TEST_F(AccessLogFileTest, AMissingFileIsToldOnlyAfterTheStart) {
  QTemporaryDir dir;
  prompts().messages.clear();
  AccessLog log;
  QString setting = dir.filePath("none.log");
  EXPECT_FALSE(ReadAccessLog(log, setting, true));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(log.count, -1);
  EXPECT_FALSE(ReadAccessLog(log, setting, false));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "Log of files previously accessed");
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  prompts().messages.clear();
}

TEST_F(AccessLogFileTest, AFailedSaveKeepsTheOldFileWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath("access.log");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("/old.txt | 2024.01.01 10.00\r\n");
  f.close();
  AccessLog log;
  QString setting = path;
  ASSERT_TRUE(ReadAccessLog(log, setting, true));
  for (int i = 0; i < 200; ++i) log.record(QStringLiteral("/texts/file%1.txt").arg(i), kMorning, true);
  prompts().messages.clear();
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(SaveAccessLog(log, path));
  }
  EXPECT_EQ(logBytes(path), QByteArray("/old.txt | 2024.01.01 10.00\r\n"));
  EXPECT_EQ(prompts().messages.size(), 1);
  prompts().messages.clear();
  EXPECT_TRUE(SaveAccessLog(log, path));
  AccessLog back;
  back.parse(logBytes(path));
  EXPECT_EQ(back.entries, log.entries);
}

TEST_F(AccessLogFileTest, ALogTooLargeToBeALogIsToldAndNotRead) {
  QTemporaryDir dir;
  const QString path = dir.filePath("huge.log");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Sparse: no disk is filled.
  ASSERT_TRUE(f.resize(kAccessLogMaxBytes + 1));
  f.close();
  prompts().messages.clear();
  AccessLog log;
  log.entries = {"/kept.txt | 2024.01.01 10.00"};
  QString setting = path;
  EXPECT_FALSE(ReadAccessLog(log, setting, true));
  EXPECT_EQ(log.entries, QStringList{"/kept.txt | 2024.01.01 10.00"});
  EXPECT_EQ(log.count, -1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot read this file :"));
  EXPECT_TRUE(prompts().messages[0].text.contains("huge.log"));
  prompts().messages.clear();
}

TEST_F(AccessLogFileTest, AFolderWhereTheLogShouldBeIsNotWrittenOver) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("log"));
  AccessLog log;
  log.count = 0;
  log.record("/a.txt", kMorning, true);
  prompts().messages.clear();
  EXPECT_FALSE(SaveAccessLog(log, dir.filePath("log")));
  EXPECT_TRUE(QFileInfo(dir.filePath("log")).isDir());
  EXPECT_EQ(prompts().messages.size(), 1);
  prompts().messages.clear();
}

}  // namespace
}  // namespace vh::shelver
