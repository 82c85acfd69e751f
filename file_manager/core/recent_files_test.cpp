#include "file_manager/core/recent_files.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/platform/system/positional_settings.h"
#include "common/platform/system/test_write_limit.h"

namespace vh::shelver {
namespace {

const QDateTime kNoon(QDate(2024, 5, 6), QTime(12, 30));

QByteArray readAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(RecentFiles, APathIsRecordedOnceAndCaseCounts) {
  RecentFiles r;
  EXPECT_TRUE(r.add("/texts/A.rtf", kNoon));
  EXPECT_TRUE(r.add("/texts/A.rtf", kNoon.addSecs(60)));
  EXPECT_TRUE(r.add("/texts/a.rtf", kNoon));
  EXPECT_TRUE(r.add("\"/texts/quoted file.txt\"", kNoon));
  EXPECT_FALSE(r.add("/bin/SETUP.EXE", kNoon));
  EXPECT_EQ(r.RecentPaths.mid(0, 4), (QStringList{"/texts/A.rtf", "/texts/a.rtf", "/texts/quoted file.txt", ""}));
  EXPECT_EQ(r.RecentTimes[0], "2024.05.06 12:31");
}

TEST(RecentFiles, APathWithALineBreakIsNeverRecordedNorWritten) {
  RecentFiles r;
  EXPECT_FALSE(r.add("/texts/two\r\nlines.txt", kNoon));
  r.RecentPaths[0] = "/texts/bro\nken";
  r.RecentTimes[0] = "2024.05.06 12:30";
  r.RecentPaths[1] = "/texts/fine.txt";
  r.RecentTimes[1] = "2024.05.06 12:30";
  const QByteArray bytes = r.serialize();
  EXPECT_EQ(bytes.count("\r\n"), 720);
  EXPECT_EQ(bytes.count('\n'), 720) << "no slot is shifted";
  RecentFiles back;
  EXPECT_EQ(back.parse(bytes), QString());
  EXPECT_EQ(back.RecentPaths[0], "");
  EXPECT_EQ(back.RecentPaths[1], "/texts/fine.txt");
}

TEST(RecentFiles, ShortAndLongRecordsAreReadAsFarAsTheyGoAndSaySo) {
  RecentFiles r;
  EXPECT_EQ(r.parse("/a\r\n2024.01.01 10:00\r\n/b\r\n2024.01.02 10:00\r\n/c\r\n"), QString());
  EXPECT_EQ(r.RecentPaths.mid(0, 4), (QStringList{"/a", "/b", "/c", ""}));
  EXPECT_EQ(r.RecentTimes[2], "");
  QByteArray longRecord;
  for (int i = 0; i < 800; ++i) longRecord += "line" + QByteArray::number(i) + "\r\n";
  const QString problem = r.parse(longRecord);
  EXPECT_TRUE(problem.contains("800 lines")) << problem.toStdString();
  EXPECT_EQ(r.RecentPaths[359], "line718");
  EXPECT_EQ(r.serialize().count("\r\n"), 720);
}

TEST(RecentFiles, TheRecordIsWrittenWholeOrLeftAsItWas) {
  QTemporaryDir dir;
  const QString path = dir.filePath("VH_Shelver.rec");
  RecentFiles r;
  r.add("/texts/first.txt", kNoon);
  ASSERT_TRUE(r.write(path));
  const QByteArray before = readAll(path);
  EXPECT_TRUE(before.startsWith("/texts/first.txt\r\n2024.05.06 12:30\r\n"));
  for (int i = 0; i < 300; ++i) r.add(QStringLiteral("/texts/a longer name of a file, number %1.txt").arg(i), kNoon);
  {
    test::WriteLimit limit(before.size() + 64);
    ASSERT_TRUE(limit.active());
    QString error;
    EXPECT_FALSE(r.write(path, &error));
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_EQ(readAll(path), before);
  // A folder where the record should be: refused, nothing lost.
  const QString blocked = dir.filePath("blocked.rec");
  QDir().mkpath(blocked + "/inside");
  EXPECT_FALSE(r.write(blocked));
  EXPECT_TRUE(QFileInfo(blocked + "/inside").isDir());
  RecentFiles missing;
  EXPECT_EQ(missing.read(dir.filePath("none.rec")), QString());
  EXPECT_EQ(missing.RecentPaths.size(), kRecentSlots);
}

// A record that is there but cannot be read is said at start and left as
// it is at the close: the files opened meanwhile do not replace it.
TEST(RecentFiles, ARecordThatCannotBeReadIsNeverWrittenOver) {
  QTemporaryDir dir;
  const QString record = dir.filePath("VH_Shelver.rec");
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), record));
  RecentFiles r;
  const QString problem = r.read(record);
  EXPECT_TRUE(problem.startsWith("The list of recent files cannot be read:")) << qPrintable(problem);
  EXPECT_TRUE(problem.endsWith("It is left as it is: the files opened now are not kept in it.")) << qPrintable(problem);
  EXPECT_TRUE(r.add("/texts/a.txt", kNoon));
  QString error;
  EXPECT_FALSE(r.write(record, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(QFileInfo(record).symLinkTarget(), "/proc/self/mem");
  // Elsewhere the record is written as usual.
  ASSERT_TRUE(r.write(dir.filePath("other.rec")));
  EXPECT_TRUE(readAll(dir.filePath("other.rec")).startsWith("/texts/a.txt\r\n2024.05.06 12:30\r\n"));
}

// A record saved in an editor's "Unicode" form is read by its characters
// and written back in the record's own form; a file that is no record
// (zero bytes, units that make no characters) is said and left as it is.
TEST(RecentFiles, ARecordInUtf16IsReadByItsCharactersAndNoRecordIsLeftAsItIs) {
  QTemporaryDir dir;
  const QString record = dir.filePath("VH_Shelver.rec");
  const QString names[] = {QStringLiteral("/texts/Grüße Ä.txt"), QStringLiteral("/texts/Привет мир.txt"),
                           QStringLiteral("/texts/with  blanks .txt")};
  QString text;
  for (const QString &n : names) text += n + "\r\n2024.05.06 12:30\r\n";
  QByteArray wide("\xff\xfe");
  for (const QChar c : text) wide += QByteArray(1, char(c.unicode() & 0xff)) + char(c.unicode() >> 8);
  {
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wide);
  }
  RecentFiles r;
  EXPECT_EQ(r.read(record), QString());
  EXPECT_EQ(r.RecentPaths.mid(0, 4), (QStringList{names[0], names[1], names[2], ""}));
  EXPECT_EQ(r.RecentTimes[1], "2024.05.06 12:30");
  ASSERT_TRUE(r.write(record));
  RecentFiles back;
  EXPECT_EQ(back.read(record), QString());
  EXPECT_EQ(back.RecentPaths, r.RecentPaths);

  const struct {
    const char *what;
    QByteArray bytes;
  } notRecords[] = {
      {"zero bytes", QByteArray("/texts/a.txt\r\n2024.05.06 12:30\r\n\0\x01\x02\r\n", 37)},
      {"a lone surrogate", wide + QByteArray("\x00\xd8", 2)},
  };
  for (const auto &c : notRecords) {
    SCOPED_TRACE(c.what);
    {
      QFile f(record);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(c.bytes);
    }
    RecentFiles other;
    EXPECT_TRUE(other.read(record).startsWith("The list of recent files cannot be read:"));
    other.add("/texts/new.txt", kNoon);
    QString error;
    EXPECT_FALSE(other.write(record, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(readAll(record) == c.bytes);
  }
}

// A record brought from Windows names its files in that form; they are
// read as this machine's paths (C: is "/"), so the files open and a file
// opened again keeps its one slot.
TEST(RecentFiles, PathsInWindowsFormNameTheFilesOfThisMachine) {
  QTemporaryDir dir;
  const QString file = dir.filePath("Grüße Ä.txt");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QString windowsForm = QStringLiteral("C:") + file;
  windowsForm.replace(QLatin1Char('/'), QLatin1Char('\\'));
  RecentFiles r;
  EXPECT_EQ(r.parse(encodeFileLine(windowsForm) + "\r\n2024.05.06 12:30\r\n-+-+-+-+\r\n\r\n/texts/a.txt\r\n\r\n"),
            QString());
  EXPECT_EQ(r.RecentPaths.mid(0, 3), (QStringList{file, "-+-+-+-+", "/texts/a.txt"}));
  EXPECT_TRUE(r.add(file, kNoon.addSecs(3600)));
  EXPECT_EQ(r.RecentPaths.count(file), 1);
  EXPECT_EQ(r.RecentTimes[0], "2024.05.06 13:30");
}

// A name of bytes the system's encoding cannot give back comes with
// stand-in characters, whichever window opened it: recorded so, the
// record would name a file that is not there.  A file whose name holds
// that character itself is recorded.
TEST(RecentFiles, ANameWithStandInCharactersIsRecordedOnlyWhenItIsThere) {
  QTemporaryDir dir;
  const QByteArray raw = QFile::encodeName(dir.path()) + "/raw\xe4name.txt";
  {
    FILE *out = std::fopen(raw.constData(), "w");
    ASSERT_NE(out, nullptr);
    std::fclose(out);
  }
  const QString shown = QFile::decodeName(raw);
  ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));
  RecentFiles r;
  EXPECT_FALSE(r.add(shown, kNoon));
  const QString real = dir.filePath(QStringLiteral("real\ufffdname.txt"));
  {
    QFile f(real);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_TRUE(r.add(real, kNoon));
  EXPECT_EQ(r.RecentPaths.mid(0, 2), (QStringList{real, ""}));
}

}  // namespace
}  // namespace vh::shelver
