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
