#include "find_text/finds_rows.h"

#include <QFile>
#include <QFileInfo>

#include "common/testing/program_folder_fixture.h"
#include "find_text/search/search_engine.h"

namespace vh::seeker {
namespace {

class FindsRowsTest : public test::ProgramFolderTest {};

TEST_F(FindsRowsTest, RowOfAFindAndOfAFileThatIsGone) {
  const QString file = writeFile("sub/a.txt", "x");
  const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
  FindsRow row = rowOfFind({file, when, 12});
  EXPECT_EQ(row.name, "a.txt");
  EXPECT_EQ(row.folder, path("sub"));
  EXPECT_EQ(row.date, "5 Mar 2024, 14:07");
  EXPECT_EQ(row.location, "12");
  EXPECT_EQ(rowOfFind({file, when, 0}).location, "");
  // Gone since the search: only the name, so no command builds a path.
  QFile::remove(file);
  row = rowOfFind({file, when, 12});
  EXPECT_EQ(row.name, "a.txt");
  EXPECT_TRUE(row.folder.isEmpty());
  EXPECT_TRUE(rowPath(row.name, row.folder).isEmpty());
}

TEST(FindsRowsPathTest, PathsOfRows) {
  EXPECT_EQ(rowPath("a.txt", "/home/u"), "/home/u/a.txt");
  EXPECT_EQ(rowPath("a.txt", "/"), "/a.txt");  // a root gets no second "/"
  EXPECT_EQ(rowPath("a.txt", ""), "");
  EXPECT_EQ(rowPath("  ", "/home"), "");
  EXPECT_EQ(folderColumnText("/home/u/"), "/home/u");
  EXPECT_EQ(folderColumnText("/"), "/");
}

TEST(FindsRowsPathTest, ListLinesReadBack) {
  struct Case {
    QString line;
    FindsRow row;
  };
  const Case cases[] = {
      {"a.txt\t/home/u\t5 Mar 2024, 14:07\t12", {"a.txt", "/home/u", "5 Mar 2024, 14:07", "12"}},
      {"a.txt\t/home/u\t\t", {"a.txt", "/home/u", "", ""}},
      // More tabs: the location is what follows the last.
      {"a.txt\t/home/u\tdate\textra\t7", {"a.txt", "/home/u", "date", "7"}},
      // Fewer than three tabs: a name without a folder.
      {"a.txt\t/home/u\tdate", {"a.txt", "", "", ""}},
      {"/only/a/name", {"/only/a/name", "", "", ""}},
  };
  for (const Case &c : cases) {
    const FindsRow r = parseFindsListLine(c.line);
    EXPECT_EQ(r.name, c.row.name) << qPrintable(c.line);
    EXPECT_EQ(r.folder, c.row.folder) << qPrintable(c.line);
    EXPECT_EQ(r.date, c.row.date) << qPrintable(c.line);
    EXPECT_EQ(r.location, c.row.location) << qPrintable(c.line);
  }
  const FindsRow row{"a.txt", "/home/u", "5 Mar 2024, 14:07", "12"};
  EXPECT_EQ(parseFindsListLine(findsListLine(row)).folder, row.folder);
  EXPECT_TRUE(fitsFindsList(row));
  EXPECT_FALSE(fitsFindsList({"a\tb.txt", "/h", "", ""}));
  EXPECT_FALSE(fitsFindsList({"a\nb.txt", "/h", "", ""}));
}

TEST(FindsRowsPathTest, TabsAndLineBreaksInAFieldKeepTheLineWhole) {
  const FindsRow rows[] = {
      {"a\tb.txt", "/h", "1 Jan 2020, 10:00", "3"},
      {"line\nend\r.txt", "/h/x\ty", "", ""},
      {"\t", "/", "", "12"},
  };
  for (const FindsRow &r : rows) {
    const QString line = findsListLine(r);
    EXPECT_EQ(line.count(QLatin1Char('\t')), 3) << line.toStdString();
    EXPECT_FALSE(line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')));
    const FindsRow back = parseFindsListLine(line);
    EXPECT_EQ(back.name, r.name);
    EXPECT_EQ(back.folder, r.folder);
    EXPECT_EQ(back.date, r.date);
    EXPECT_EQ(back.location, r.location);
  }
}

}  // namespace
}  // namespace vh::seeker
