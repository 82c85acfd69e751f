#include "find_text/search/file_find.h"

#include <QDir>
#include <QFile>

#include "common/testing/program_folder_fixture.h"

namespace vh::seeker {
namespace {

class FileFindTest : public test::ProgramFolderTest {
 protected:
  QStringList names(const FileFindOutcome &o) {
    QStringList out;
    for (const FoundFile &f : o.files) out << f.name;
    out.sort();
    return out;
  }
};

TEST_F(FileFindTest, APartOfTheNameOverridesTheTemplateAndTheSizeLimitKeepsItsEqual) {
  writeFile("d/notes.txt", QByteArray(100, 'a'));
  writeFile("d/sub/NOTES2.log", QByteArray(101, 'a'));
  writeFile("d/other.txt", "x");
  FileFindRequest r;
  r.startFolder = path("d");
  r.templates = "*.txt";
  EXPECT_EQ(names(findFiles(r)), QStringList({"notes.txt", "other.txt"}));
  r.partOfName = "otes";
  EXPECT_EQ(names(findFiles(r)), QStringList({"NOTES2.log", "notes.txt"}));
  r.sizeLimitOn = true;
  r.sizeLimit = 100;
  EXPECT_EQ(names(findFiles(r)), QStringList({"notes.txt"}));
  r.partOfName = "   ";
  EXPECT_EQ(names(findFiles(r)), QStringList({"notes.txt", "other.txt"}));
}

TEST_F(FileFindTest, DeletingMarksOnlyTheRowsWhoseFilesAreGone) {
  const QString a = writeFile("del/a.txt", "a");
  // A folder where a file should be cannot be removed as a file.
  ASSERT_TRUE(QDir().mkpath(path("del/b.txt")));
  writeFile("del/b.txt/inside", "x");
  QList<FoundFile> rows{{"a.txt", path("del") + "/", QDateTime::currentDateTime(), 1},
                        {"b.txt", path("del") + "/", QDateTime::currentDateTime(), 1}};
  QStringList failed;
  deleteFoundFiles(rows, {0, 1}, &failed);
  EXPECT_TRUE(rows[0].gone());
  EXPECT_FALSE(QFile::exists(a));
  EXPECT_FALSE(rows[1].gone());
  EXPECT_EQ(rows[1].name, "b.txt");
  ASSERT_EQ(failed.size(), 1);
  EXPECT_TRUE(failed[0].contains("b.txt"));
}

TEST_F(FileFindTest, TheSavedListLeavesOutDeletedRowsAndKeepsNamesWithTabsToTheirLines) {
  const QList<FoundFile> rows{{"one.txt", "/d/", {}, 1},
                              {"- - -", "", {}, 0},
                              {"tab\there.txt", "/d/", {}, 1},
                              {"line\nend.txt", "/d/", {}, 1},
                              {"two.txt", "/e/", {}, 1}};
  // The tab and the line feed as U+E009 and U+E00A, in UTF-8.
  EXPECT_EQ(fileListBytes(rows), QByteArray("\r\none.txt\t\t/d/\r\ntab\xEE\x80\x89here.txt\t\t/d/\r\n"
                                            "line\xEE\x80\x8A" "end.txt\t\t/d/\r\ntwo.txt\t\t/e/\r\n"));
}

TEST_F(FileFindTest, SizesAndDatesAsTheListShowsThem) {
  EXPECT_EQ(foundSizeText(1234567), "1,234,567");
  EXPECT_EQ(foundSizeText(0), "0");
  EXPECT_EQ(foundDateText(QDateTime(QDate(2024, 3, 5), QTime(9, 7))), "03/05/2024  09:07");
  EXPECT_EQ(sizeLimits().size(), 13);
  EXPECT_EQ(sizeLimits()[7].bytes, 2500000);
}

TEST_F(FileFindTest, OnlyFilesMarkedExecutableAreStartedAsPrograms) {
  const QString bat = writeFile("x/run.bat", "echo hi");
  EXPECT_EQ(viewRouteOf(bat), ViewRoute::NotAProgram);
  QFile::setPermissions(bat, QFile::permissions(bat) | QFileDevice::ExeOwner);
  EXPECT_EQ(viewRouteOf(bat), ViewRoute::Program);
  EXPECT_EQ(viewRouteOf(path("x/readme.txt")), ViewRoute::Routine);
  EXPECT_EQ(viewRouteOf(path("x/link.LNK")), ViewRoute::Shortcut);
}

}  // namespace
}  // namespace vh::seeker
