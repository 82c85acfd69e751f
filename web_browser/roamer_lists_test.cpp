#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/platform/system/list_file.h"
#include "common/testing/program_folder_fixture.h"
#include "common/viewer_dialogs/bookmark_list.h"
#include "common/viewer_dialogs/history_list.h"

namespace vh::roamer::test {
namespace {

QStringList fieldsOf(const QByteArray &bytes) { return pageListFields(splitListLines(bytes)); }

TEST(RoamerHistoryList, SevenLinesGiveTwoEntriesAndTheSeventhIsDropped) {
  const QList<HistoryEntry> list = historyFromFields(fieldsOf("n1\r\nu1\r\nd1\r\nn2\r\nu2\r\nd2\r\nn3\r\n"));
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(list[1], (HistoryEntry{"n2", "u2", "d2"}));
  EXPECT_EQ(historyLines(list).size(), 6);
}

TEST(RoamerHistoryList, BlankLinesAnywhereAreSkippedAndOthersKeptWhole) {
  const QList<HistoryEntry> list = historyFromFields(fieldsOf("a\r\n\r\nb\r\n   \r\n c \r\n"));
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0], (HistoryEntry{"a", "b", " c "}));
}

TEST(RoamerHistoryList, AVisitIsRecordedOnceDatedTheFirstTimeAndCaseCounts) {
  QList<HistoryEntry> list;
  EXPECT_TRUE(recordVisit(list, "http://x.org/", "", QDate(2024, 3, 5)));
  EXPECT_FALSE(recordVisit(list, "http://x.org/", "Later", QDate(2025, 1, 1)));
  EXPECT_TRUE(recordVisit(list, "http://X.org/", "Title", QDate(2025, 1, 1)));
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(list[0], (HistoryEntry{"http://x.org/", "http://x.org/", "2024/03/05"}));
  EXPECT_EQ(list[1].Name, "Title");
  // Nothing the file could not hold as one line each.
  EXPECT_FALSE(recordVisit(list, "   ", "", QDate(2025, 1, 1)));
  EXPECT_FALSE(recordVisit(list, "a\nb", "", QDate(2025, 1, 1)));
  EXPECT_TRUE(recordVisit(list, "c", "two\nlines", QDate(2025, 1, 1)));
  EXPECT_EQ(list.last().Name, "c");
}

TEST(RoamerBookmarkList, FiveLinesGiveTwoEntries) {
  const QList<BookmarkEntry> list = bookmarksFromFields(fieldsOf("a\r\n1\r\nb\r\n2\r\nc\r\n"));
  EXPECT_EQ(list, (QList<BookmarkEntry>{{"a", "1"}, {"b", "2"}}));
}

TEST(RoamerBookmarkList, AnEmptiedNameOrAddressShiftsNoLaterPair) {
  int leftOut = 0;
  const QStringList lines = bookmarkLines({{"", "u1"}, {"n2", ""}, {"n3", "   "}, {"n4", "u4"}}, &leftOut);
  EXPECT_EQ(leftOut, 2);
  EXPECT_EQ(bookmarksFromFields(pageListFields(lines)), (QList<BookmarkEntry>{{"u1", "u1"}, {"n4", "u4"}}));
}

class PageListFileTest : public vh::test::ProgramFolderTest {};

TEST_F(PageListFileTest, FilesThatAreNoListAreUnreadableAndAMissingOneIsSaidApart) {
  EXPECT_EQ(readPageListFields(path("none.lst")).status, PageListRead::Missing);
  EXPECT_EQ(readPageListFields(QString()).status, PageListRead::Missing);
  QDir().mkpath(path("folder.lst"));
  EXPECT_EQ(readPageListFields(path("folder.lst")).status, PageListRead::Unreadable);
  writeFile("binary.lst", QByteArray("a\r\n\0b\r\n", 7));
  EXPECT_EQ(readPageListFields(path("binary.lst")).status, PageListRead::Unreadable);
  // One no list is that long is not read into memory at all.
  {
    QFile huge(path("huge.lst"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(kPageListFileLimit));
  }
  const PageListRead tooLarge = readPageListFields(path("huge.lst"));
  EXPECT_EQ(tooLarge.status, PageListRead::Unreadable);
  EXPECT_FALSE(tooLarge.error.isEmpty());
  writeFile("ok.lst", "n\r\n\xe9t\xe9\r\n");
  const PageListRead read = readPageListFields(path("ok.lst"));
  ASSERT_EQ(read.status, PageListRead::Ok);
  EXPECT_EQ(read.fields, (QStringList{"n", QString::fromUtf8("\xc3\xa9t\xc3\xa9")}));
}

}  // namespace
}  // namespace vh::roamer::test

#include "web_browser/roamer_chooser.h"

namespace vh::roamer::test {
namespace {

TEST(RoamerChooser, TheModifiedColumnTakesItsFormatFromTheDateAndClockSettings) {
  EXPECT_EQ(chooserDateFormat(true, true), "dd.mm.yyyy  hh:mm");
  EXPECT_EQ(chooserDateFormat(true, false), "dd.mm.yyyy  hh:mm AM/PM");
  EXPECT_EQ(chooserDateFormat(false, true), "mm/dd/yyyy  hh:mm");
  EXPECT_EQ(chooserDateFormat(false, false), "mm/dd/yyyy  hh:mm AM/PM");
}

TEST(RoamerChooser, FourteenPatternsAndATitleForEachKind) {
  const QStringList patterns = chooserPatterns();
  ASSERT_EQ(patterns.size(), 14);
  EXPECT_EQ(patterns[0], "*.*");
  EXPECT_EQ(patterns[4], "*.lst;*.txt;*.asc");
  EXPECT_EQ(patterns[6], "*.htm;*.html;*.xhtml");
  EXPECT_EQ(patterns[11], "*.dbf;*.mdb;*.accdb");
  EXPECT_EQ(patterns[13], "*.mp4;*.flv;*.mpg;*.mpeg");
  EXPECT_EQ(chooserTitle(chooserkind::Open, 12, 1234567), "Retrieve a file  ( 12 files matching *.*  |  Total size: 1,234,567");
  EXPECT_TRUE(chooserTitle(chooserkind::Lister, 0, 0).startsWith("Directory lister  ( 0 files"));
  EXPECT_TRUE(chooserTitle(chooserkind::SaveCurrent, 1, 0).startsWith("Save current file  ( 1 files"));
}

}  // namespace
}  // namespace vh::roamer::test

#include "common/viewer_dialogs/image_view_window.h"

namespace vh::roamer::test {
namespace {

TEST(RoamerImageWindow, NaturalSizeCentredAndGrownByTheSmallerSlack) {
  const QSize wide(400, 200);
  const QRect natural = naturalImageBox(wide, {100, 100});
  EXPECT_EQ(natural, QRect(150, 50, 100, 100));
  EXPECT_EQ(grownImageBox(wide, natural), QRect(100, 0, 200, 200));
  // Wider than the window: its left part, cut at the right edge; F12
  // fits the width and grows the height by as much.
  const QRect cut = naturalImageBox(wide, {600, 100});
  EXPECT_EQ(cut, QRect(0, 50, 400, 100));
  EXPECT_EQ(grownImageBox(wide, cut), QRect(0, 50, 400, 100));
  EXPECT_TRUE(isViewerPicture("/a/B.PNG"));
  EXPECT_FALSE(isViewerPicture("/a/b.html"));
}

}  // namespace
}  // namespace vh::roamer::test
