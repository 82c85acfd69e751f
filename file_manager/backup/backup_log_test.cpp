#include "file_manager/backup/backup_log.h"

#include <gtest/gtest.h>
#include <QFile>

#include <cstdio>

#include <ctime>

#include "common/platform/system/ansi.h"
#include "file_manager/backup/test_backup_fixture.h"


namespace vh::shelver {
namespace {

const QDateTime kWhen(QDate(2024, 3, 5), QTime(14, 7));

TEST(BackupLogTest, FileLinesArePaddedToTheirFixedLengths) {
  struct Case {
    int pathLength;
    int lineLength;
  };
  // "1,234" and the 20-character date field follow the path: 25 characters.
  for (const Case c : {Case{10, 104}, Case{78, 104}, Case{79, 116}, Case{90, 116}, Case{91, 125}, Case{200, 234}}) {
    const QString path = QStringLiteral("/") + QString(c.pathLength - 1, QLatin1Char('p'));
    const QString line = logFileLine(path, 1234, kWhen, true);
    EXPECT_EQ(line.size(), c.lineLength) << c.pathLength;
    EXPECT_TRUE(line.endsWith(QStringLiteral("1,23405.03.2024  14:07   "))) << qPrintable(line);
  }
  EXPECT_EQ(logFileLine(QString(78, QLatin1Char('/')), 1234, kWhen, true).mid(78, 1), QStringLiteral(" "));
  EXPECT_EQ(logFiller(103), QStringLiteral(" "));
  EXPECT_EQ(logFiller(100), QStringLiteral("    "));
  EXPECT_EQ(logFiller(94), QStringLiteral("  . . .   "));
  EXPECT_EQ(logFiller(120), QStringLiteral("  . . .  "));
  EXPECT_EQ(logSizeText(0), QStringLiteral("0"));
  EXPECT_EQ(logDateField(kWhen, false), QStringLiteral("03/05/2024  14:07   "));
}

TEST(BackupLogTest, TheLineFromMadeFieldsAndTheKeptMinuteEqualTheirFreshForms) {
  // Times in one minute, the next minute, a minute before 1970, back to an
  // earlier minute, and both orders of day and month one after the other:
  // each field as a date read afresh gives it, each line as one made from
  // the size and the time.
  const qint64 base = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 0)).toSecsSinceEpoch();
  const qint64 seconds[] = {base, base + 1, base + 59, base + 60, base + 61, -61, -60, -1, 0, base + 30, base};
  for (const bool dayFirst : {true, false, true}) {
    for (const qint64 s : seconds) {
      SCOPED_TRACE(s);
      const QDateTime when = QDateTime::fromSecsSinceEpoch(s);
      const QString fresh = when.toString(dayFirst ? QStringLiteral("dd.MM.yyyy  hh:mm") : QStringLiteral("MM/dd/yyyy  hh:mm"))
                                .leftJustified(20, QLatin1Char(' '));
      EXPECT_EQ(logDateField(s, dayFirst), fresh);
      EXPECT_EQ(logDateField(when, dayFirst), fresh);
      for (const int length : {5, 79, 95, 200}) {
        const QString path = QStringLiteral("/") + QString(length - 1, QLatin1Char('q'));
        EXPECT_EQ(logFileLine(path, logSizeText(98765), logDateField(s, dayFirst)),
                  path + logFiller(int(path.size() + logSizeText(98765).size() + fresh.size())) + logSizeText(98765) + fresh);
      }
    }
  }
  // A line of plain ASCII and one that needs more are written as before.
  EXPECT_EQ(encodeLogLine(QStringLiteral("/data/plain.txt")), QByteArray("/data/plain.txt"));
  EXPECT_EQ(encodeLogLine(QString::fromUtf8("/data/caf\u00e9.txt")), toAnsi(QString::fromUtf8("/data/caf\u00e9.txt")));
  EXPECT_EQ(encodeLogLine(QString::fromUtf8("/data/\u4e2d.txt")), QString::fromUtf8("/data/\u4e2d.txt").toUtf8());
}

// The kept minute in zones where a UTC minute is not one local minute: one
// that counts leap seconds, and an offset with seconds of its own (Liberia
// until 1972); each field equals the date read afresh.
TEST(BackupLogTest, TheKeptMinuteHoldsInZonesWithLeapSecondsAndOddOffsets) {
  const QByteArray before = qgetenv("TZ");
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  struct Case {
    const char *zone;
    qint64 from;
  };
  // 2024-03-05 14:00 UTC and 1972-01-06 23:30 UTC.
  for (const Case &c : {Case{"right/Europe/Berlin", 1709647200}, Case{"Africa/Monrovia", 63070200}}) {
    SCOPED_TRACE(c.zone);
    ASSERT_TRUE(QFile::exists(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(c.zone)));
    qputenv("TZ", c.zone);
    ::tzset();
    int checked = 0;
    for (qint64 s = c.from; s < c.from + 3 * 3600; s += 7) {
      const time_t asTime = time_t(s);
      struct tm t {};
      ASSERT_TRUE(::localtime_r(&asTime, &t));
      char text[48];
      std::snprintf(text, sizeof text, "%02d.%02d.%04d  %02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour,
                    t.tm_min);
      const QString fresh = QString::fromLatin1(text).leftJustified(20, QLatin1Char(' '));
      ASSERT_EQ(logDateField(s, true), fresh) << s;
      ++checked;
    }
    EXPECT_GT(checked, 1000);
  }
  if (hadZone)
    qputenv("TZ", before);
  else
    qunsetenv("TZ");
  ::tzset();
}

TEST(BackupLogTest, APathReadBackIsThePathWritten) {
  // Blanks and dots in a path once cut it short at the first blank after
  // its first dot, so the line named another file.
  const QStringList paths = {QStringLiteral("/data/report.txt"),
                             QStringLiteral("/data/v1.2 notes/a b.txt"),
                             QStringLiteral("/data/x. . . y/file"),
                             QStringLiteral("/data/ends in dots..."),
                             QStringLiteral("/data/12345"),
                             QStringLiteral("/") + QString(150, QLatin1Char('q')) + QStringLiteral(" . z"),
                             QStringLiteral("/data/\u0416\u0443\u0440\u043d\u0430\u043b 1.txt"),
                             QStringLiteral("/data/caf\u00e9.txt")};
  for (const QString &path : paths) {
    for (qint64 size : {1LL, 999LL, 1234567890LL}) {
      const QString line = logFileLine(path, size, kWhen, true);
      const QString back = decodeLogLine(encodeLogLine(line));
      EXPECT_EQ(back, line);
      EXPECT_EQ(logLinePathCandidates(back).value(0), path) << qPrintable(line);
    }
  }
  // What the code page can hold stays ANSI; a line it cannot hold is UTF-8.
  EXPECT_EQ(encodeLogLine(QStringLiteral("caf\u00e9")), QByteArray("caf\xe9"));
  EXPECT_EQ(encodeLogLine(QStringLiteral("\u0416")), QByteArray("\xd0\x96"));
  // ANSI that would read as UTF-8 is written as UTF-8, so it reads back the same.
  const QString mojibake = QStringLiteral("/data/\u00c3\u00a9.txt");
  EXPECT_EQ(decodeLogLine(encodeLogLine(mojibake)), mojibake);
}

TEST(BackupLogTest, APathEndingInBlanksIsFoundAmongTheReadings) {
  const QString path = QStringLiteral("/data/name ");
  const QString line = logFileLine(path, 10, kWhen, true);
  const QStringList candidates = logLinePathCandidates(line);
  EXPECT_TRUE(candidates.contains(path));
  EXPECT_EQ(logLinePath(line, [&](const QString &p) { return p == path; }), path);
}

TEST(BackupLogTest, LinesThatAreNoFileLinesGiveNoPath) {
  for (const char *line : {"", "Backup made on Monday, 4 March 2024 10:00", "File control:  Only those newer than on target",
                           "Files found :  12", "++++++++++", "/data/a.txt  . . .  1,20305.03.2024  14:07",
                           "/data/a.txt 12 not a date at all here!!"})
    EXPECT_TRUE(logLinePathCandidates(QString::fromLatin1(line)).isEmpty()) << line;
}

TEST(BackupLogTest, TheFilePathsOfAWholeLogInOrder) {
  QByteArray log = "\r\nBackup made on Tuesday, 5 March 2024 14:07\r\n\r\n";
  log += encodeLogLine(logFileLine(QStringLiteral("/d/a.txt"), 5, kWhen, true)) + "\r\n";
  log += "\r\n";
  log += encodeLogLine(logFileLine(QStringLiteral("/d/\u0416.txt"), 5, kWhen, false)) + "\r\n";
  log += encodeLogLine(logFileLine(QStringLiteral("/d/gone.txt"), 5, kWhen, true)) + "\r\n";
  const QStringList paths = logFilePaths(log, [](const QString &p) { return !p.contains(QLatin1String("gone")); });
  EXPECT_EQ(paths, QStringList({QStringLiteral("/d/a.txt"), QStringLiteral("/d/\u0416.txt")}));
}

}  // namespace
}  // namespace vh::shelver
