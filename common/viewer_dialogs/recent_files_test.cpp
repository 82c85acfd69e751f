#include "common/viewer_dialogs/recent_files.h"

#include <QDir>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

TEST(RecentEntry, ReadsPathOffsetDateAndPosition) {
  struct Case {
    QString entry, path, offset, date;
    qint64 position;
  };
  const QList<Case> cases = {
      {"/t/a.tdb | 0*2024.01.02   10:11", "/t/a.tdb", " 0*2024.01.02   10:11", "2024.01.02   10:11", 0},
      {"/t/b.rtf | 1234*2023.12.31   09:00", "/t/b.rtf", " 1234*2023.12.31   09:00", "2023.12.31   09:00", 1234},
      // Without a blank before "|" the path loses its last character.
      {"/t/c.tdb| 5*2024.01.01   00:00", "/t/c.td", " 5*2024.01.01   00:00", "2024.01.01   00:00", 5},
      // Bars and stars in the path stay in the path, out of Offset and Date.
      {"/t/x|y.txt | 7*d", "/t/x|y.txt", " 7*d", "d", 7},
      {"/t/x | y*z.tdb | 12*2024.03.04   05:06", "/t/x | y*z.tdb", " 12*2024.03.04   05:06",
       "2024.03.04   05:06", 12},
      {"/t/d.tdb | 3", "/t/d.tdb", " 3", "/t/d.tdb | 3", 3},  // no "*": the whole entry is the date
      {"   ", "", "", "   ", 0},
      {"no bar", "", "", "no bar", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.entry.toStdString());
    EXPECT_EQ(recentEntryPath(c.entry), c.path);
    EXPECT_EQ(recentEntryOffsetText(c.entry), c.offset);
    EXPECT_EQ(recentEntryDateText(c.entry), c.date);
    EXPECT_EQ(recentOffsetPosition(c.offset), c.position);
  }
}

QStringList fullTable(int filled) {
  QStringList t(kRecentTableSlots);
  for (int slot = 1; slot <= filled; ++slot) t[slot] = QString("/t/f%1.tdb | 0*2024.01.01   00:00").arg(slot);
  return t;
}

TEST(RecentTable, WhenFullRuleKeepsSixteen) {
  struct Case {
    const char *name;
    int filled;
    QString slot72;
    bool flag, emptied;
  };
  const QList<Case> cases = {
      {"full, flag on", 72, QString(), true, true},
      {"full, flag off", 72, QString(), false, false},
      {"slot 72 empty", 71, QString(), true, false},
      {"slot 72 blanks only", 71, "   ", true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QStringList t = fullTable(c.filled);
    if (!c.slot72.isNull()) t[72] = c.slot72;
    t[73] = "beyond";
    const QStringList before = t;
    EXPECT_EQ(applyRecentWhenFullRule(t, c.flag), c.emptied);
    if (c.emptied) {
      EXPECT_EQ(t.mid(0, 17), before.mid(0, 17));
      for (int slot = 17; slot <= 73; ++slot) EXPECT_TRUE(t[slot].isEmpty()) << slot;
    } else {
      EXPECT_EQ(t, before);
    }
  }
}

TEST(RecentTable, DeleteEmptiesTheSlotsOfTheWholePathOnly) {
  QStringList t(kRecentTableSlots);
  t[1] = "/t/a.tdb | 0*x";
  t[2] = "/u/a.tdb | 0*x";      // same name, other folder: kept
  t[3] = "/t/data.tdb | 0*x";   // a longer name ending in it: kept
  t[4] = "/t/A.TDB | 0*x";      // case differs: kept
  t[5] = "/t/a.tdb | 9*y";      // the same path again: emptied
  t[6] = "no bar";
  t[7] = "/t/a.tdb.bak | 0*x";  // the path is part of it: kept
  const QStringList before = t;
  RecentFileRow row;
  row.slot = 1;
  row.file = "a.tdb";
  row.storedPath = "/t/a.tdb";
  deleteRecentEntries(t, row);
  EXPECT_TRUE(t[1].isEmpty());
  EXPECT_TRUE(t[5].isEmpty());
  for (int slot : {2, 3, 4, 6, 7}) EXPECT_EQ(t[slot], before[slot]) << slot;

  // A row without a path takes only its own slot, not the whole table.
  RecentFileRow nameless;
  nameless.slot = 6;
  deleteRecentEntries(t, nameless);
  EXPECT_TRUE(t[6].isEmpty());
  EXPECT_EQ(t[7], before[7]);

  emptyRecentTable(t);
  t[0] = "zero";
  for (int slot = 1; slot <= 72; ++slot) EXPECT_TRUE(t[slot].isEmpty());
}

TEST(RecentTable, AddRewritesTheSlotOfTheWholePathElseMovesDown) {
  const QDateTime when(QDate(2024, 3, 4), QTime(5, 6, 59));
  EXPECT_EQ(recentEntryText("/t/a.tdb", 0, when), "/t/a.tdb | 0*2024.03.04   05:06");
  QStringList t(kRecentTableSlots);
  t[1] = "/t/a.tdb.bak | 0*2024.01.01   00:00";
  t[2] = "/t/a.tdb | 0*2024.01.01   00:00";
  addRecentTableEntry(t, "/t/a.tdb", 0, when);  // its own slot, not the longer path's
  EXPECT_EQ(t[1], "/t/a.tdb.bak | 0*2024.01.01   00:00");
  EXPECT_EQ(t[2], "/t/a.tdb | 0*2024.03.04   05:06");
  addRecentTableEntry(t, "/t/a", 0, when);  // part of listed paths: a new entry
  EXPECT_EQ(t[1], "/t/a | 0*2024.03.04   05:06");
  EXPECT_EQ(t[2], "/t/a.tdb.bak | 0*2024.01.01   00:00");
  EXPECT_EQ(t[3], "/t/a.tdb | 0*2024.03.04   05:06");
  for (const QString &ignored : {QString(), QStringLiteral("Untitled1.tdb")}) {
    const QStringList before = t;
    addRecentTableEntry(t, ignored, 0, when);
    EXPECT_EQ(t, before);
  }
  // A full table drops slot 72's entry; slot 73 is not written.
  for (int slot = 1; slot <= 72; ++slot) t[slot] = QString("/t/f%1 | 0*d").arg(slot);
  addRecentTableEntry(t, "/t/new", 0, when);
  EXPECT_EQ(t[1], "/t/new | 0*2024.03.04   05:06");
  EXPECT_EQ(t[72], "/t/f71 | 0*d");
  EXPECT_TRUE(t[73].isEmpty());
  EXPECT_EQ(t.size(), kRecentTableSlots);
}

TEST(RecentTable, SortStateSharesOneOrderFlag) {
  RecentSortState s;
  EXPECT_EQ(s.column, 3);
  EXPECT_EQ(s.order, 1);
  EXPECT_FALSE(s.click(0, 1));
  EXPECT_EQ(s.column, 3);
  EXPECT_TRUE(s.click(3, 2));
  EXPECT_EQ(s.order, 0);  // the same column: ascending, then descending
  s.click(3, 2);
  EXPECT_EQ(s.order, 1);
  s.click(0, 2);  // another column keeps toggling the shared order
  EXPECT_EQ(s.column, 0);
  EXPECT_EQ(s.order, 0);

  QList<RecentFileRow> rows(3);
  rows[0].date = "2023.12.31   23:59";
  rows[1].date = "2024.01.02   08:00";
  rows[2].date = "2024.01.02   07:59";
  sortRecentRows(rows, RecentSortState());
  EXPECT_EQ(rows[0].date, "2024.01.02   08:00");
  EXPECT_EQ(rows[2].date, "2023.12.31   23:59");
}

TEST(RecentTable, TextsAndColumnWidths) {
  EXPECT_EQ(recentCountText(0), "Files:  0");
  EXPECT_EQ(whenToEmptyQuestion(true),
            "Empty list when full ?  (16 of 72 items retained )\r\n\r\nCurrent value: YES\r\n");
  EXPECT_TRUE(whenToEmptyQuestion(false).endsWith("Current value: NO\r\n"));
  EXPECT_EQ(recentColumnWidths(960, true), (std::array<int, 4>{680, 0, 0, 160}));
  EXPECT_EQ(recentColumnWidths(960, false), (std::array<int, 4>{260, 400, 53, 120}));
}

class RecentRowsTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    setDriveTableOverride(fakeDrives("CE", "drive"));
  }
  void TearDown() override {
    clearDriveTableOverride();
    test::ProgramFolderTest::TearDown();
  }
};

TEST_F(RecentRowsTest, RowsOfExistingMissingAndMirroredFiles) {
  const QString here = writeFile("driveE/texts/here.tdb", "x");
  writeFile("driveC/Drive_E/old/moved.tdb", "x");
  QStringList t(kRecentTableSlots);
  t[1] = here + " | 0*2024.01.05   10:00";
  t[2] = path("driveE/gone.tdb") + " | 0*2024.01.04   10:00";
  t[3] = path("driveE/old/moved.tdb") + " | 0*2024.01.03   10:00";  // only its mirror exists
  t[5] = "   ";
  const QStringList before = t;
  const QList<RecentFileRow> rows = buildRecentRows(t, false);
  EXPECT_EQ(t, before);  // the table keeps the stored forms
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[0].file, "here.tdb");
  EXPECT_EQ(rows[0].location, path("driveE/texts"));
  EXPECT_EQ(rows[0].offset, " 0*2024.01.05   10:00");
  EXPECT_EQ(rows[0].date, "2024.01.05   10:00");
  EXPECT_TRUE(rows[0].exists);
  EXPECT_EQ(rows[1].file, "gone.tdb");
  EXPECT_FALSE(rows[1].exists);
  EXPECT_TRUE(rows[1].offset.isEmpty() && rows[1].date.isEmpty());
  EXPECT_TRUE(rows[2].exists);
  EXPECT_EQ(rows[2].location, path("driveC/Drive_E/old"));
  EXPECT_EQ(rows[3].slot, 5);
  EXPECT_FALSE(rows[3].exists);
}

class RecentListFileTest : public test::ProgramFolderTest {};

TEST_F(RecentListFileTest, WritesTheNonEmptySlotsByteForByteAndReadsThemBack) {
  QStringList t(kRecentTableSlots);
  t[0] = "slot 0 is not written";
  t[1] = "/t/x | y*z.tdb | 12*2024.03.04   05:06";
  t[3] = "/t/caf\u00e9.tdb | 0*2024.01.02   10:11";
  t[4] = "   ";
  t[73] = "slot 73 is not written";
  ASSERT_TRUE(saveRecentTableList(path("VH_Cabinet.rec"), t));
  EXPECT_EQ(readFile("VH_Cabinet.rec"),
            QByteArray("/t/x | y*z.tdb | 12*2024.03.04   05:06\r\n/t/caf\xe9.tdb | 0*2024.01.02   10:11\r\n   \r\n"));
  const QStringList back = readRecentTableList(path("VH_Cabinet.rec"));
  ASSERT_EQ(back.size(), kRecentTableSlots);
  EXPECT_EQ(back.mid(1, 3), (QStringList{t[1], t[3], t[4]}));
  EXPECT_EQ(recentEntryPath(back[1]), "/t/x | y*z.tdb");
  EXPECT_EQ(recentOffsetPosition(recentEntryOffsetText(back[1])), 12);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RecentListFileTest, ReadsAtMost72LinesAndAMissingFileGivesAnEmptyTable) {
  QByteArray bytes;
  for (int i = 1; i <= 80; ++i) bytes += "/t/f" + QByteArray::number(i) + " | 0*d\n";
  writeFile("many.rec", bytes);
  const QStringList t = readRecentTableList(path("many.rec"));
  EXPECT_EQ(t[72], "/t/f72 | 0*d");
  EXPECT_TRUE(t[73].isEmpty());
  const QStringList none = readRecentTableList(path("missing.rec"));
  ASSERT_EQ(none.size(), kRecentTableSlots);
  for (const QString &slot : none) EXPECT_TRUE(slot.isEmpty());
}

TEST_F(RecentListFileTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  writeFile("VH_Cabinet.rec", "old\r\n");
  QStringList t(kRecentTableSlots);
  t[1] = "/t/a | 0*d";
  t[2] = "/t/b\nc | 0*d";  // a line break would shift every later line
  EXPECT_FALSE(saveRecentTableList(path("VH_Cabinet.rec"), t));
  EXPECT_EQ(readFile("VH_Cabinet.rec"), "old\r\n");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

class RecentLongListTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    Host::install(&host_);
    host_.setValue("RecentLastSlot", 1024);
  }
  void TearDown() override {
    Host::install(nullptr);
    test::ProgramFolderTest::TearDown();
  }
  Host host_;
};

TEST_F(RecentLongListTest, EntriesAfterGapsAndBeyondSlot72AllBecomeRows) {
  QStringList table(1026);
  table[2] = writeFile("a.rtf", "x") + " | 3*2024.01.01   10:00";
  table[500] = writeFile("b.rtf", "x") + " | 4*2024.01.02   10:00";
  table[1024] = path("gone.rtf") + " | 5*2024.01.03   10:00";
  const QList<RecentFileRow> rows = buildRecentRows(table, false);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[1].slot, 500);
  EXPECT_EQ(rows[2].file, "gone.rtf");
  // With the when-full rule the last slot counts, not slot 72.
  EXPECT_TRUE(applyRecentWhenFullRule(table, true));
  EXPECT_TRUE(table[500].isEmpty());
  EXPECT_FALSE(table[2].isEmpty());
  EXPECT_EQ(whenToEmptyQuestion(true).left(44), "Empty list when full ?  (16 of 1024 items re");
}

}  // namespace
}  // namespace vh
