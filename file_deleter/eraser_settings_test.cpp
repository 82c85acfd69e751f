#include "file_deleter/eraser_settings.h"

#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"

namespace vh::eraser {
namespace {

class EraserSettingsTest : public vh::test::ProgramFolderTest {
 protected:
  PositionalSettings s{line::Count};
  void SetUp() override {
    ProgramFolderTest::SetUp();
    declareEraserSettings(s);
  }
};

TEST_F(EraserSettingsTest, ShortAndLongFilesAndNumberLines) {
  writeFile(QStringLiteral("VH_Eraser.ini"), "/lists/a.lst\r\n  1200\r\n12.6\r\n8000\r\nabc\r\n1\r\n1\r\n");
  s.readFile(settingsPath());
  EXPECT_EQ(s.text(line::ListPath), QStringLiteral("/lists/a.lst"));
  EXPECT_EQ(s.number(line::MainTop), 1200);
  EXPECT_EQ(s.number(line::MainLeft), 13);
  EXPECT_EQ(s.number(line::MainHeight), 0) << "a number line without digits reads as 0";
  EXPECT_EQ(s.number(line::AutoSaveOnExit), 1);
  EXPECT_EQ(s.text(line::FindText), QString());
  EXPECT_EQ(s.number(line::FileInfoWidth), 0);

  QByteArray twenty;
  for (int i = 1; i <= 20; ++i) twenty += (i == 8 ? QByteArray("  find me") : QByteArray::number(i)) + "\r\n";
  writeFile(QStringLiteral("VH_Eraser.ini"), twenty);
  PositionalSettings t{line::Count};
  declareEraserSettings(t);
  t.readFile(settingsPath());
  EXPECT_EQ(t.text(line::FindText), QStringLiteral("  find me")) << "a find text keeps its leading blanks";
  EXPECT_EQ(t.number(line::FileInfoWidth), 15);
  ASSERT_TRUE(t.writeFile(settingsPath()));
  EXPECT_EQ(readFile(QStringLiteral("VH_Eraser.ini")).count("\r\n"), 15);
}

TEST_F(EraserSettingsTest, ListPathFallsBackToTheDriveFolderThenToTheDefault) {
  setDriveTableOverride(fakeDrives(QStringLiteral("CE"), QStringLiteral("drive")));
  EXPECT_EQ(resolveListPath(QString()), defaultListPath());
  EXPECT_EQ(resolveListPath(QStringLiteral("E:\\Lists\\a.lst")), defaultListPath());
  const QString copy = writeFile(QStringLiteral("driveC/Drive_E/Lists/a.lst"), "x");
  EXPECT_EQ(resolveListPath(QStringLiteral("E:\\Lists\\a.lst")), copy);
  const QString own = writeFile(QStringLiteral("driveE/Lists/a.lst"), "x");
  EXPECT_EQ(resolveListPath(own), own);
  EXPECT_EQ(defaultListPath(), path(QStringLiteral("ToDeleteList.lst")));
}

}  // namespace
}  // namespace vh::eraser
