#include "file_manager/core/access_log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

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


QByteArray utf16le(const QString &text) {
  QByteArray bytes("\xff\xfe");
  for (const QChar c : text) bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  return bytes;
}

QByteArray utf16be(const QString &text) {
  QByteArray bytes("\xfe\xff");
  for (const QChar c : text) bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
  return bytes;
}

QByteArray utf32le(const QString &text) {
  QByteArray bytes("\xff\xfe\x00\x00", 4);
  for (const char32_t c : text.toUcs4())
    bytes.append(char(c & 0xFF)).append(char((c >> 8) & 0xFF)).append(char((c >> 16) & 0xFF)).append(char(c >> 24));
  return bytes;
}

// Every form an editor leaves a log in names the same files; what the
// program writes back at its end reads back as the same entries.
TEST_F(AccessLogFileTest, ALogInAnyEncodingAndWithAnyLineEndsNamesItsFiles) {
  const QString muller = QString::fromUtf8("/texte/M\u00fcller.txt | 2025.02.17 09.05");
  const QString cyrillic = QString::fromUtf8("/texte/\u0422\u0435\u043a\u0441\u0442 1.txt | 2025.02.18 10.00");
  const QString lines = muller + "\r\n" + cyrillic + "\r\n";
  struct Case {
    const char *what;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"UTF-8, CR LF", lines.toUtf8()},
      {"UTF-8 with a byte-order mark", "\xef\xbb\xbf" + lines.toUtf8()},
      {"UTF-8, lone LF", QString(lines).replace("\r\n", "\n").toUtf8()},
      {"UTF-8, lone CR", QString(lines).replace("\r\n", "\r").toUtf8()},
      {"UTF-8, last line without its end", lines.chopped(2).toUtf8()},
      {"UTF-16 LE", utf16le(lines)},
      {"UTF-16 BE, lone CR", utf16be(QString(lines).replace("\r\n", "\r"))},
      {"UTF-32 LE", utf32le(lines)},
      {"blank lines between", ("\r\n\r\n" + muller + "\r\n\r\n\n\r" + cyrillic + "\r\n\r\n").toUtf8()},
  };
  for (const Case &c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath("access.log");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    prompts().messages.clear();
    AccessLog log;
    QString setting = path;
    ASSERT_TRUE(ReadAccessLog(log, setting, false)) << c.what;
    EXPECT_TRUE(prompts().messages.isEmpty()) << c.what;
    EXPECT_EQ(log.entries, (QStringList{muller, cyrillic})) << c.what;
    EXPECT_EQ(log.count, 2) << c.what;
    // Recording a logged file updates its entry; no second one comes.
    EXPECT_TRUE(log.record(QString::fromUtf8("/texte/M\u00fcller.txt"), kMorning.addDays(1), true));
    EXPECT_EQ(log.entries.size(), 2) << c.what;
    ASSERT_TRUE(SaveAccessLog(log, path)) << c.what;
    AccessLog back;
    setting = path;
    ASSERT_TRUE(ReadAccessLog(back, setting, false)) << c.what;
    EXPECT_EQ(back.entries, log.entries) << c.what;
  }
}

// A file the reader cannot take whole is said, not read, and never
// written over: neither at the end nor by a save of the log under its
// name.
TEST_F(AccessLogFileTest, ALogThatCannotBeReadWholeIsToldAndLeftAsItIs) {
  struct Case {
    const char *what;
    QByteArray bytes;
    const char *reason;
  };
  const QString lines = QString::fromUtf8("/texte/M\u00fcller.txt | 2025.02.17 09.05\r\n");
  const Case cases[] = {
      {"UTF-16 cut short inside a character", utf16le(lines).chopped(1), "cannot be read in the form"},
      {"UTF-16 whose units make no characters", QByteArray("\xff\xfe\x00\xdc\x41\x00", 6), "cannot be read in the form"},
      {"zero bytes", QByteArray("/a.txt | 2025.02.17 09.05\r\n\0\0\x01\x02", 31), "zero bytes"},
  };
  for (const Case &c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath("access.log");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    prompts().messages.clear();
    AccessLog log;
    QString setting = path;
    EXPECT_FALSE(ReadAccessLog(log, setting, true)) << c.what;
    EXPECT_EQ(log.count, -1) << c.what;
    EXPECT_TRUE(log.entries.isEmpty()) << c.what;
    ASSERT_EQ(prompts().messages.size(), 1) << c.what;
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot read this file :")) << c.what;
    EXPECT_TRUE(prompts().messages[0].text.contains(c.reason)) << prompts().messages[0].text.toStdString();
    log.entries = {"/new.txt | 2025.03.01 08.00"};
    log.count = 1;
    prompts().messages.clear();
    EXPECT_FALSE(SaveAccessLog(log, path)) << c.what;
    EXPECT_EQ(prompts().messages.size(), 1) << c.what;
    EXPECT_EQ(logBytes(path), c.bytes) << c.what;
  }
  prompts().messages.clear();
}

// A pipe, a device or a folder under the log's name is no log: the read
// says so at once (a pipe would block it for good), and nothing is written.
TEST_F(AccessLogFileTest, APipeADeviceOrAFolderAsTheLogIsToldAndNeverRead) {
  QTemporaryDir dir;
  const QString pipe = dir.filePath("pipe.log");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString zero = dir.filePath("zero.log");
  ASSERT_TRUE(QFile::link("/dev/zero", zero));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.log"));
  struct Case {
    QString path;
    const char *reason;
  };
  for (const Case &c : {Case{pipe, "a device or a pipe"}, Case{zero, "a device or a pipe"},
                        Case{dir.filePath("folder.log"), "Cannot locate the following program/file:"}}) {
    prompts().messages.clear();
    AccessLog log;
    QString setting = c.path;
    EXPECT_FALSE(ReadAccessLog(log, setting, false)) << c.path.toStdString();
    EXPECT_EQ(log.count, -1);
    ASSERT_EQ(prompts().messages.size(), 1) << c.path.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(c.reason)) << prompts().messages[0].text.toStdString();
    log.entries = {"/new.txt | 2025.03.01 08.00"};
    log.count = 1;
    prompts().messages.clear();
    EXPECT_FALSE(SaveAccessLog(log, c.path)) << c.path.toStdString();
  }
  EXPECT_FALSE(QFileInfo(pipe).isFile());
  EXPECT_TRUE(QFileInfo(pipe).exists());
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.log")).isDir());
  prompts().messages.clear();
}

}  // namespace
}  // namespace vh::shelver
