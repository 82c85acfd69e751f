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
  // The whole path must match: a.htm is not a.html.
  UpdateRecentFileEntry(entries, QStringLiteral("C:\\web\\a.htm"), 5, when, QStringLiteral("Untitled"));
  EXPECT_EQ(entries[1], QStringLiteral("C:\\web\\a.html | 4*2020.01.01   10:00"));
  EXPECT_EQ(entries[2], QStringLiteral("C:\\web\\a.htm | 5*2026.03.04   09:05"));
  const QStringList before = entries;
  UpdateRecentFileEntry(entries, QString(), 1, when, QStringLiteral("Untitled"));
  UpdateRecentFileEntry(entries, QStringLiteral("Untitled_2.htm"), 1, when, QStringLiteral("Untitled"));
  EXPECT_EQ(entries, before);
  // Only a bare untitled name is left out: a saved file of that name counts.
  entries.append(QString());
  UpdateRecentFileEntry(entries, QStringLiteral("/tmp/Untitled notes.htm"), 2, when, QStringLiteral("Untitled"));
  EXPECT_EQ(entries[4], QStringLiteral("/tmp/Untitled notes.htm | 2*2026.03.04   09:05"));
  // A full list takes nothing new.
  QStringList full{QString(), QStringLiteral("x | 1*2020.01.01   10:00")};
  UpdateRecentFileEntry(full, QStringLiteral("y"), 1, when, QStringLiteral("Untitled"));
  EXPECT_EQ(full.size(), 2);
  EXPECT_EQ(full[1], QStringLiteral("x | 1*2020.01.01   10:00"));
}

QStringList recentPaths(const QStringList &entries) {
  QStringList paths;
  for (qsizetype i = 1; i < entries.size(); ++i)
    if (!entries[i].isEmpty()) paths << recentFileEntryPath(entries[i]);
  return paths;
}

TEST(EditorServices, RecordingPutsANewFileOnTopAndRewritesTheSameFileInPlace) {
  const QDateTime when(QDate(2026, 3, 4), QTime(9, 5));
  QStringList entries(kRecentFilesLimit + 2);
  int next = 1;
  const QString marker = QStringLiteral("Untitled");
  RecordRecentFile(entries, next, "/web/a.html", 1, when, marker, false);
  RecordRecentFile(entries, next, "/web/b.htm", 2, when, marker, false);
  EXPECT_EQ(next, 3);
  EXPECT_EQ(recentPaths(entries), (QStringList{"/web/b.htm", "/web/a.html"}));
  // a.htm is another file than a.html: a new entry on top.
  RecordRecentFile(entries, next, "/web/a.htm", 3, when, marker, false);
  EXPECT_EQ(recentPaths(entries), (QStringList{"/web/a.htm", "/web/b.htm", "/web/a.html"}));
  EXPECT_EQ(entries[3], QStringLiteral("/web/a.html | 1*2026.03.04   09:05"));
  // The same file in other case: rewritten where it stands, with the new text.
  RecordRecentFile(entries, next, "/WEB/B.HTM", 44, when, marker, false);
  EXPECT_EQ(entries[2], QStringLiteral("/WEB/B.HTM | 44*2026.03.04   09:05"));
  EXPECT_EQ(next, 4);
  // Bare untitled names are not recorded; a saved file of such a name is.
  RecordRecentFile(entries, next, "Untitled_1.htm", 0, when, marker, false);
  RecordRecentFile(entries, next, QString(), 0, when, marker, false);
  EXPECT_EQ(next, 4);
  RecordRecentFile(entries, next, "/Untitled/page.htm", 0, when, marker, false);
  RecordRecentFile(entries, next, "/web/Untitled_1.htm", 0, when, marker, false);
  EXPECT_EQ(recentPaths(entries).mid(0, 2), (QStringList{"/web/Untitled_1.htm", "/Untitled/page.htm"}));
}

TEST(EditorServices, AFullListDropsItsOldestOrIsCutToTheNewestEight) {
  const QDateTime when(QDate(2026, 3, 4), QTime(9, 5));
  const QString marker = QStringLiteral("Untitled");
  QStringList full(kRecentFilesLimit + 2);
  int next = 1;
  for (int i = kRecentFilesLimit; i >= 1; --i)
    RecordRecentFile(full, next, QStringLiteral("/f/%1.htm").arg(i), 0, when, marker, false);
  EXPECT_EQ(next, kRecentFilesLimit + 1);
  QStringList entries = full;
  RecordRecentFile(entries, next, "/f/new.htm", 0, when, marker, false);
  const QStringList paths = recentPaths(entries);
  ASSERT_EQ(paths.size(), kRecentFilesLimit);
  EXPECT_EQ(paths.first(), "/f/new.htm");
  EXPECT_EQ(paths.last(), "/f/71.htm");  // the 72nd dropped out
  EXPECT_EQ(next, kRecentFilesLimit + 1);
  // "Empty list when full": the eight newest stay, then the new one on top.
  entries = full;
  next = kRecentFilesLimit + 1;
  RecordRecentFile(entries, next, "/f/new.htm", 0, when, marker, true);
  EXPECT_EQ(recentPaths(entries),
            (QStringList{"/f/new.htm", "/f/1.htm", "/f/2.htm", "/f/3.htm", "/f/4.htm", "/f/5.htm", "/f/6.htm",
                         "/f/7.htm", "/f/8.htm"}));
  EXPECT_EQ(next, 10);
  // Below the mark nothing is cut.
  QStringList few(kRecentFilesLimit + 2);
  int fewNext = 1;
  for (int i = 0; i < 20; ++i) RecordRecentFile(few, fewNext, QStringLiteral("/g/%1").arg(i), 0, when, marker, true);
  EXPECT_EQ(recentPaths(few).size(), 20);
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
