#include "find_text/search_aids.h"

#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::seeker {
namespace {

class SearchAidsTest : public test::ProgramFolderTest {};

TEST_F(SearchAidsTest, HistoryIsWrittenWholeAndReadBackWithWhatWindows1252CannotHold) {
  const QStringList entries{"harbour", QStringLiteral("\u0416ournal"), " blanks kept ", "two\r\nlines"};
  QString error;
  ASSERT_TRUE(writeHistory(path("h.lst"), entries, &error)) << qPrintable(error);
  QStringList back;
  ASSERT_TRUE(readHistory(path("h.lst"), &back));
  EXPECT_EQ(back, QStringList({"harbour", QStringLiteral("\u0416ournal"), " blanks kept ", "two  lines"}));
  // A write that fails leaves the old file as it was.
  writeFile("old.lst", "old entry\r\n");
  {
    test::WriteLimit limit(4);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(writeHistory(path("old.lst"), QStringList(500, "a long entry"), &error));
  }
  EXPECT_EQ(readFile("old.lst"), "old entry\r\n");
  EXPECT_FALSE(readHistory(path("missing.lst"), &back));
}

TEST_F(SearchAidsTest, HistoryAddsAStringOnceComparedWithCase) {
  EXPECT_EQ(withHistoryString({"a"}, "a"), QStringList({"a"}));
  EXPECT_EQ(withHistoryString({"a"}, "A"), QStringList({"a", "A"}));
  EXPECT_EQ(withHistoryString({"a"}, ""), QStringList({"a"}));
}

TEST_F(SearchAidsTest, TemplatesOfTheTypeBoxes) {
  EXPECT_EQ(templateOfTypes(true, false, false, true),
            "*.rtf;*.htm;*.html;*.xhtml;*.php;*.css;*.js;*.cgi;*.pl");
  EXPECT_EQ(templateOfTypes(false, true, true, false), "*.doc;*.docx;*.txt;*.asc;*.lst");
  EXPECT_EQ(templateOfTypes(false, false, false, false), "");
}

TEST_F(SearchAidsTest, DayAndYearOfTheDateFilter) {
  for (const char *good : {"1", "09", " 31 ", "15"}) EXPECT_TRUE(validFilterDay(good)) << good;
  for (const char *bad : {"0", "32", "", "x", "1.5", "-1", "100"}) EXPECT_FALSE(validFilterDay(bad)) << bad;
  for (const char *good : {"2024", " 1999 ", "0999"}) EXPECT_TRUE(validFilterYear(good)) << good;
  for (const char *bad : {"24", "20245", "", "20x4", "-202"}) EXPECT_FALSE(validFilterYear(bad)) << bad;
}

}  // namespace
}  // namespace vh::seeker
