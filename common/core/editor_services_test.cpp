#include "common/core/editor_services.h"

#include <QList>
#include <gtest/gtest.h>

namespace vh {
namespace {

struct Slot {
  int Free = 0;
};

TEST(EditorServices, AnyTextLoadedLooksFromSlotOneUp) {
  QList<Slot> slots(3);
  slots[1].Free = -1;
  slots[2].Free = -1;
  EXPECT_FALSE(AnyTextLoaded(slots));  // slot 0 is never used
  slots[2].Free = 0;
  EXPECT_TRUE(AnyTextLoaded(slots));
  EXPECT_FALSE(AnyTextLoaded(QList<Slot>(1)));
}

TEST(EditorServices, TheCaretEntryRewritesTheMatchingPathOrFillsTheFirstEmptyPlace) {
  const QDateTime when(QDate(2026, 3, 4), QTime(9, 5));
  QStringList entries{QString(), QStringLiteral("C:\\web\\a.html | 4*2020.01.01   10:00"), QString(),
                      QStringLiteral("C:\\web\\b.htm | 1*2020.01.01   10:00"), QString()};
  // Case ignored, and the entry takes the new path text.
  UpdateRecentFileEntry(entries, QStringLiteral("C:\\WEB\\B.HTM"), 77, when, QStringLiteral("Untitled"));
  EXPECT_EQ(entries[3], QStringLiteral("C:\\WEB\\B.HTM | 77*2026.03.04   09:05"));
  // The match looks only as far as the path goes.
  UpdateRecentFileEntry(entries, QStringLiteral("C:\\web\\a.htm"), 5, when, QStringLiteral("Untitled"));
  EXPECT_EQ(entries[1], QStringLiteral("C:\\web\\a.htm | 5*2026.03.04   09:05"));
  UpdateRecentFileEntry(entries, QStringLiteral("/tmp/new.htm"), 0, when, QStringLiteral("Untitled"));
  EXPECT_EQ(entries[2], QStringLiteral("/tmp/new.htm | 0*2026.03.04   09:05"));
  const QStringList before = entries;
  UpdateRecentFileEntry(entries, QString(), 1, when, QStringLiteral("Untitled"));
  UpdateRecentFileEntry(entries, QStringLiteral("Untitled_2.htm"), 1, when, QStringLiteral("Untitled"));
  EXPECT_EQ(entries, before);
  // A full list takes nothing new.
  QStringList full{QString(), QStringLiteral("x | 1*2020.01.01   10:00")};
  UpdateRecentFileEntry(full, QStringLiteral("y"), 1, when, QStringLiteral("Untitled"));
  EXPECT_EQ(full.size(), 2);
  EXPECT_EQ(full[1], QStringLiteral("x | 1*2020.01.01   10:00"));
}

TEST(EditorServices, TheBackupRunsWhenTheIntervalHasPassedAndAChangeWaits) {
  BackupMinuteCount count;
  EXPECT_FALSE(count.tick(0, true));  // no interval: no backups
  EXPECT_FALSE(count.tick(2, true));
  EXPECT_TRUE(count.tick(2, true));
  // Without a change the count waits at the interval.
  EXPECT_FALSE(count.tick(2, false));
  EXPECT_FALSE(count.tick(2, false));
  EXPECT_TRUE(count.tick(2, true));
  EXPECT_FALSE(count.tick(2, true));
}

}  // namespace
}  // namespace vh
