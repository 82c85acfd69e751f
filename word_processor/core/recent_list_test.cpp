#include "word_processor/core/recent_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "common/platform/system/positional_settings.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::scribe {
namespace {

const QDateTime kWhen(QDate(2024, 3, 7), QTime(14, 5));

class RecentListTest : public test::ProgramFolderTest {};

TEST_F(RecentListTest, EntriesAndTheirUpdates) {
  RecentList r;
  r.add(QStringLiteral("/a/b.rtf"), 1534, kWhen);
  EXPECT_EQ(r.entries.first(), QStringLiteral("/a/b.rtf | 1534*2024.03.07   14:05"));
  r.add(QStringLiteral("/a/c.txt"), 0, kWhen);
  EXPECT_EQ(r.entries.first(), QStringLiteral("/a/c.txt | 0*2024.03.07   14:05"));
  // Closing a file not listed appends it at the end.
  r.update(QStringLiteral("/x/y.rtf"), 9, kWhen);
  EXPECT_EQ(r.entries.last(), QStringLiteral("/x/y.rtf | 9*2024.03.07   14:05"));
  // A closing file's entry is found ignoring case and keeps its place.
  r.update(QStringLiteral("/A/B.RTF"), 12, kWhen);
  EXPECT_EQ(r.entries[1], QStringLiteral("/a/b.rtf | 12*2024.03.07   14:05"));
  r.add(QStringLiteral("/somewhere/Untitled_1.rtf"), 0, kWhen);
  EXPECT_EQ(r.count(), 3);
}

TEST_F(RecentListTest, WrittenAndReadBackWithoutGrowingPastTheLimit) {
  RecentList r;
  for (int i = 0; i < 1100; ++i) r.add(QStringLiteral("/f/%1.rtf").arg(i), i, kWhen);
  EXPECT_EQ(r.entries.size(), kRecentLimit);
  ASSERT_TRUE(r.write(path(kRecentFileName)));
  RecentList back;
  back.read(path(kRecentFileName));
  EXPECT_EQ(back.entries.size(), kRecentLimit);
  EXPECT_EQ(back.entries.first(), r.entries.first());
  RecentList missing;
  missing.read(path(QStringLiteral("none.rec")));
  EXPECT_TRUE(missing.entries.isEmpty());
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(RecentListTest, AnEntryIsFoundByItsWholePathAlone) {
  RecentList r;
  r.add(QStringLiteral("/a/b.rtf.bak"), 7, kWhen);
  // Another file whose path the backup's entry merely holds.
  r.add(QStringLiteral("/a/b.rtf"), 3, kWhen);
  ASSERT_EQ(r.count(), 2);
  EXPECT_EQ(r.entries[0], QStringLiteral("/a/b.rtf | 3*2024.03.07   14:05"));
  EXPECT_EQ(r.entries[1], QStringLiteral("/a/b.rtf.bak | 7*2024.03.07   14:05"));
  // The same file again is renewed where it stands.
  r.add(QStringLiteral("/a/b.rtf.bak"), 9, kWhen);
  EXPECT_EQ(r.count(), 2);
  EXPECT_EQ(r.entries[1], QStringLiteral("/a/b.rtf.bak | 9*2024.03.07   14:05"));
}

TEST_F(RecentListTest, ALineWithoutSeparatorIsNoOtherFilesEntry) {
  RecentList r;
  r.entries = {QStringLiteral("damaged line"), QStringLiteral("/a/b.rtf | 1*2024.01.01   10:00")};
  r.update(QStringLiteral("/a/c.rtf"), 5, kWhen);
  EXPECT_EQ(r.entries[0], QStringLiteral("damaged line"));
  EXPECT_EQ(r.entries[1], QStringLiteral("/a/b.rtf | 1*2024.01.01   10:00"));
  EXPECT_EQ(r.entries[2], QStringLiteral("/a/c.rtf | 5*2024.03.07   14:05"));
  r.add(QStringLiteral("damaged"), 0, kWhen);
  EXPECT_EQ(r.entries[1], QStringLiteral("damaged line"));
  EXPECT_EQ(r.count(), 4);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// A list file grown past the limit by hand is read up to the limit, and
// a list that cannot be written leaves the old file as it was.
TEST_F(RecentListTest, AnOverlongFileIsReadUpToTheLimitAndAFailedWriteKeepsTheOld) {
  QByteArray bytes;
  for (int i = 0; i < 2000; ++i) bytes += "/f/" + QByteArray::number(i) + ".rtf | 0*2024.01.01   10:00\r\n";
  ASSERT_TRUE(writeWholeFile(path(kRecentFileName), bytes));
  RecentList r;
  r.read(path(kRecentFileName));
  ASSERT_EQ(r.entries.size(), kRecentLimit);
  EXPECT_EQ(r.entries.last(), QStringLiteral("/f/1023.rtf | 0*2024.01.01   10:00"));
  // A folder where the file should be: the write fails with a reason.
  QDir(folder()).mkpath(QStringLiteral("blocked.rec"));
  QString error;
  EXPECT_FALSE(r.write(path(QStringLiteral("blocked.rec")), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("blocked.rec"))).isDir());
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

QByteArray utf16(const QString &text, bool bigEndian) {
  QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
  for (const QChar c : text) {
    const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
    out += bigEndian ? QByteArray{&hi, 1} + QByteArray{&lo, 1} : QByteArray{&lo, 1} + QByteArray{&hi, 1};
  }
  return out;
}

// The list is read by its characters in every form an editor may have left
// it in, and what the exit writes reads back as the same entries.
TEST_F(RecentListTest, EveryEncodingIsReadByItsCharactersAndWrittenBackWhole) {
  const QString umlauts = QStringLiteral("/texte/Grüße aus München.rtf | 12*2024.03.07   14:05");
  const QString cyrillic = QStringLiteral("/тексты/Привет файл.txt | 0*2024.03.08   09:30");
  const QString both = umlauts + QStringLiteral("\r\n") + cyrillic + QStringLiteral("\r\n");
  const struct {
    const char *form;
    QByteArray bytes;
  } forms[] = {
      {"UTF-16 LE", utf16(both, false)},
      {"UTF-16 BE", utf16(both, true)},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + both.toUtf8()},
      {"UTF-8", both.toUtf8()},
      {"Windows-1252 and UTF-8 lines", encodeFileLine(umlauts) + "\r\n" + cyrillic.toUtf8() + "\r\n"},
      {"line ends CR alone", encodeFileLine(umlauts) + "\r" + cyrillic.toUtf8() + "\r"},
  };
  for (const auto &f : forms) {
    SCOPED_TRACE(f.form);
    writeFile(kRecentFileName, f.bytes);
    RecentList r;
    r.read(path(kRecentFileName));
    ASSERT_EQ(r.entries, (QStringList{umlauts, cyrillic}));
    ASSERT_TRUE(r.write(path(kRecentFileName)));
    RecentList back;
    back.read(path(kRecentFileName));
    EXPECT_EQ(back.entries, r.entries);
  }
}

// A file that is no list (a zero byte: a picture, a program saved over it)
// or whose wide characters are broken gives an empty list, and the exit's
// write leaves it as it was and says why.
TEST_F(RecentListTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  const struct {
    const char *kind;
    QByteArray bytes;
  } files[] = {
      {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"broken UTF-16", QByteArray("\xFF\xFE/\x00" "a\x00\x00\xD8", 8)},
  };
  for (const auto &f : files) {
    SCOPED_TRACE(f.kind);
    const QString file = writeFile(QStringLiteral("%1.rec").arg(QLatin1String(f.kind)), f.bytes);
    RecentList r;
    r.read(file);
    EXPECT_TRUE(r.entries.isEmpty());
    r.add(QStringLiteral("/a/b.rtf"), 0, kWhen);
    QString error;
    EXPECT_FALSE(r.write(file, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(QStringLiteral("%1.rec").arg(QLatin1String(f.kind))), f.bytes);
  }
}

TEST_F(RecentListTest, ANameWithALineBreakIsNotRecorded) {
  RecentList r;
  r.add(QStringLiteral("/a/two\nlines.rtf"), 0, kWhen);
  r.update(QStringLiteral("/a/two\rlines.rtf"), 0, kWhen);
  r.add(QStringLiteral("/a/b.rtf"), 0, kWhen);
  EXPECT_EQ(r.count(), 1);
  ASSERT_TRUE(r.write(path(kRecentFileName)));
  RecentList back;
  back.read(path(kRecentFileName));
  EXPECT_EQ(back.entries, r.entries);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// A name may hold " | " itself: the entry's path runs to its last
// separator, so the file keeps one entry, renewed in place by a use and by
// its closing.
TEST_F(RecentListTest, APathHoldingTheSeparatorKeepsOneEntry) {
  const QString odd = QStringLiteral("/texte/a | b.rtf");
  RecentList r;
  r.add(QStringLiteral("/texte/other.rtf"), 0, kWhen);
  r.add(odd, 5, kWhen);
  r.add(odd, 9, kWhen);
  r.update(odd, 12, kWhen);
  ASSERT_EQ(r.count(), 2) << r.entries.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(r.entries[0], odd + QStringLiteral(" | 12*2024.03.07   14:05"));
  EXPECT_EQ(RecentList::pathOf(r.entries[0]), odd);
}

}  // namespace
}  // namespace vh::scribe
