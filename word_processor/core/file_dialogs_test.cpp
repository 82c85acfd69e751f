#include "word_processor/core/file_dialogs.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {
namespace {

class ScribeFileMessages : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ResetGlobal(folder());
  }
};

TEST(ScribeFileInformation, TimeSinceThePreviousVersion) {
  const QDateTime previous(QDate(2024, 1, 10), QTime(10, 50));
  struct Case {
    QDateTime now;
    const char *text;
  } cases[] = {
      {previous.addDays(400), "1 years 1 months 4 days "},
      {previous.addDays(700), "1 years 10 months 25 days "},
      {previous.addDays(31), "31 days "},
      {QDateTime(QDate(2024, 1, 10), QTime(12, 20)), "1 hours 30 mins. "},
      {QDateTime(QDate(2024, 1, 10), QTime(10, 50)), ""},
      {QDateTime(QDate(2024, 1, 10), QTime(13, 5)), "2 hours 15 mins. "},
      {QDateTime(QDate(2024, 1, 10), QTime(13, 55)), "3 hours 5 mins. "},
      {QDateTime(QDate(2024, 1, 10), QTime(11, 50)), "1 hours "},
      {QDateTime(QDate(2024, 1, 10), QTime(10, 59)), "9 mins. "},
      // A previous version dated later than the file has no time since.
      {QDateTime(QDate(2024, 1, 10), QTime(10, 20)), ""},
      {previous.addDays(-3), ""},
  };
  for (const Case &c : cases) EXPECT_EQ(timeSinceText(previous, c.now), QLatin1String(c.text)) << c.text;
}

TEST(ScribeFileInformation, ParagraphsOfAtLeastTheMinimumEndedByALineFeed) {
  EXPECT_EQ(countParagraphs("abc\nde\n\nxyz", 2), 2);  // the last run has no line feed
  EXPECT_EQ(countParagraphs("abc\nde\n\nxyz", 3), 1);
  EXPECT_EQ(countParagraphs("", 1), 0);
}

TEST(ScribeFileDialog, AMultipleSelectionJoinsEachNameToItsFolder) {
  const QChar nul(0);
  EXPECT_EQ(joinMultipleSelection(QStringLiteral("/") + nul + "a.rtf" + nul + "b.rtf"),
            (QStringList{QStringLiteral("/a.rtf"), QStringLiteral("/b.rtf")}));
  EXPECT_EQ(joinMultipleSelection(QStringLiteral("/texts") + nul + "a.rtf" + nul + "b.rtf"),
            (QStringList{QStringLiteral("/texts/a.rtf"), QStringLiteral("/texts/b.rtf")}));
  EXPECT_EQ(joinMultipleSelection(QStringLiteral("/texts/one.rtf")), QStringList{QStringLiteral("/texts/one.rtf")});
}

TEST_F(ScribeFileMessages, AnEmptyMissingPathIsNamedAsEmpty) {
  ReportMissingFile(QString(), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages.first().text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_TRUE(prompts().messages.first().text.contains(QStringLiteral("( Filename empty! )")));
}

TEST_F(ScribeFileMessages, AFailedDeleteIsSaidUnlessSilent) {
  G().settings.set(line::ShowErrorMessages, 1);
  // A file no one may remove, not even the superuser.
  const QString fixed = QStringLiteral("/proc/version");
  ASSERT_TRUE(QFileInfo(fixed).isFile()) << "no /proc";
  EXPECT_FALSE(DeleteFileIfPresent(fixed, 99));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_FALSE(DeleteFileIfPresent(fixed, 0));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages.first().text.startsWith(QStringLiteral("Cannot delete this file :")));
  const QString file = writeFile(QStringLiteral("gone.txt"), "x");
  EXPECT_TRUE(DeleteFileIfPresent(file, 0));
  EXPECT_FALSE(QFileInfo::exists(file));
}

}  // namespace
}  // namespace vh::scribe
