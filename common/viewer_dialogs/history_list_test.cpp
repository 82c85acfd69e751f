// The history list as the file manager reads it: an incomplete last entry
// is kept, and what is written never shifts the entries after it.

#include <gtest/gtest.h>

#include "common/platform/system/list_file.h"
#include "common/viewer_dialogs/bookmark_list.h"
#include "common/viewer_dialogs/history_list.h"

namespace vh {
namespace {

QStringList fieldsOf(const QByteArray &bytes) { return pageListFields(splitListLines(bytes)); }

TEST(HistoryListKeepingTheLast, OddLineCountsKeepTheLastEntryWithEmptyFields) {
  struct Case {
    QByteArray file;
    QList<HistoryEntry> read;
  };
  const Case cases[] = {
      {"n1\r\nu1\r\nd1\r\n", {{"n1", "u1", "d1"}}},
      {"n1\r\nu1\r\nd1\r\nn2\r\nu2\r\n", {{"n1", "u1", "d1"}, {"n2", "u2", ""}}},
      {"n1\r\nu1\r\nd1\r\nn2\r\n", {{"n1", "u1", "d1"}, {"n2", "", ""}}},
      {"n1\r\nu1\r\n", {{"n1", "u1", ""}}},
      {"", {}},
  };
  for (const Case &c : cases) EXPECT_EQ(historyFromFields(fieldsOf(c.file), true), c.read) << c.file.toStdString();
}

TEST(HistoryListKeepingTheLast, BlankFieldsAreWrittenSoThatNothingShifts) {
  const QList<HistoryEntry> list = {{"", "http://a.org/", "2024/01/02"},
                                    {"no address", " ", "2024/01/03"},
                                    {"b", "http://b.org/", ""},
                                    {"c", "http://c.org/", "2024/01/04"}};
  int leftOut = -1;
  const QStringList lines = historyLines(list, &leftOut);
  EXPECT_EQ(leftOut, 1);
  EXPECT_EQ(lines, (QStringList{"http://a.org/", "http://a.org/", "2024/01/02", "b", "http://b.org/", "- - -", "c",
                                "http://c.org/", "2024/01/04"}));
  // Read back: the same three, in order.
  const QList<HistoryEntry> again = historyFromFields(fieldsOf(joinListLines(lines)), true);
  ASSERT_EQ(again.size(), 3);
  EXPECT_EQ(again[2], (HistoryEntry{"c", "http://c.org/", "2024/01/04"}));
}

// The file manager's lists take every line as a field in turn; whatever
// they read is written back so that it reads the same.
TEST(PageListsInTurn, EveryLineIsAFieldAndReadsBackTheSame) {
  struct Case {
    QByteArray file;
    QList<BookmarkEntry> bookmarks;
    QList<HistoryEntry> history;
  };
  const Case cases[] = {
      {"", {}, {}},
      {"n1\r\nu1\r\n", {{"n1", "u1"}}, {{"n1", "u1", ""}}},
      {"\r\nu1\r\nn2\r\nu2\r\n", {{"", "u1"}, {"n2", "u2"}}, {{"", "u1", "n2"}, {"u2", "", ""}}},
      {"n1\r\nu1\r\n\r\nn2\r\nu2\r\nd2\r\n", {{"n1", "u1"}, {"", "n2"}, {"u2", "d2"}}, {{"n1", "u1", ""}, {"n2", "u2", "d2"}}},
      {"n1\r\nu1\r\nd1\r\n", {{"n1", "u1"}, {"d1", ""}}, {{"n1", "u1", "d1"}}},
      {"  \r\n\n\r\n", {{"  ", ""}, {"", ""}}, {{"  ", "", ""}}},
      {"lone\r", {{"lone", ""}}, {{"lone", "", ""}}},
  };
  for (const Case &c : cases) {
    const QStringList lines = splitListLines(c.file);
    EXPECT_EQ(bookmarksInTurn(lines), c.bookmarks) << c.file.toStdString();
    EXPECT_EQ(historyInTurn(lines), c.history) << c.file.toStdString();
    EXPECT_EQ(bookmarksInTurn(splitListLines(joinListLines(bookmarkLinesInTurn(c.bookmarks)))), c.bookmarks)
        << c.file.toStdString();
    EXPECT_EQ(historyInTurn(splitListLines(joinListLines(historyLinesInTurn(c.history)))), c.history)
        << c.file.toStdString();
  }
}

// A visit is kept without the password of its address; an address without
// one, a local file and text that is no address stay as they were opened.
TEST(HistoryVisits, APasswordInTheAddressIsNotKept) {
  struct Case {
    const char *opened, *kept;
  };
  const Case cases[] = {
      {"http://ann:pw@example.org/a?b=1", "http://ann@example.org/a?b=1"},
      {"ftp://ann:pw@files.example.org/", "ftp://ann@files.example.org/"},
      {"http://ann@example.org/", "http://ann@example.org/"},
      {"https://Example.org/Some%20Page", "https://Example.org/Some%20Page"},
      {"/home/ann/page one.html", "/home/ann/page one.html"},
      {"example.org", "example.org"},
  };
  for (const Case &c : cases) {
    QList<HistoryEntry> list;
    ASSERT_TRUE(recordVisit(list, QString::fromUtf8(c.opened), QString::fromUtf8(c.opened), QDate(2026, 5, 4))) << c.opened;
    EXPECT_EQ(list[0].Url, QString::fromUtf8(c.kept)) << c.opened;
    EXPECT_EQ(list[0].Name, QString::fromUtf8(c.kept)) << c.opened;
    // The same page opened again is the visit already kept.
    EXPECT_FALSE(recordVisit(list, QString::fromUtf8(c.opened), QStringLiteral("Title"), QDate(2026, 5, 5))) << c.opened;
  }
}

}  // namespace
}  // namespace vh
