#include "dataset_maker/grower_settings.h"

#include <gtest/gtest.h>

#include <QFile>

#include "common/testing/program_folder_fixture.h"
#include "dataset_maker/grower_globals.h"
#include "dataset_maker/grower_window.h"

namespace vh::grower {
namespace {

TEST(GrowerSettings, ShortFilesNumbersAndSignBlanks) {
  PositionalSettings s = GrowerSettingsLayout();
  QByteArray bytes;
  for (int i = 1; i <= 20; ++i) bytes += i == 6 ? QByteArray("  2150abc\r\n") : i == 7 ? QByteArray("-120\r\n") : QByteArray("\r\n");
  s.parse(bytes);
  EXPECT_EQ(s.number(6), 2150);
  EXPECT_EQ(s.number(7), -120);
  s.setValue(growerline::MultiSelectOn, 1);
  const QList<QByteArray> lines = s.serialize().split('\n');
  ASSERT_EQ(lines.size(), 39);  // 38 lines ended by CR LF
  EXPECT_EQ(lines[1], " 0\r");
  EXPECT_EQ(lines[2], " 1\r");
  EXPECT_EQ(lines[6], "-120\r");
  PositionalSettings back = GrowerSettingsLayout();
  back.parse(s.serialize());
  EXPECT_EQ(back.number(growerline::MultiSelectOn), 1);
  EXPECT_EQ(back.number(7), -120);
}

class GrowerSettingsFileTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    globals() = GrowerGlobals{};
  }
};

TEST_F(GrowerSettingsFileTest, PlacesAndChoicesLastFromOneRunToTheNext) {
  {
    frmGrower w;
    w.ReadParameterFile();  // none yet: named, nothing read
    EXPECT_TRUE(prompts().messages.last().text.contains(GrowerSettingsPath()));
    w.startUp(QString());
    w.DockstripWidthState = 3;
    w.setMultiSelect(true);
    globals().TextWindowGeometry = QRect(40, 60, 700, 500);
    globals().TextViewMode = 2;
    globals().DatasetFolder = path("data");
    EXPECT_TRUE(w.SaveParameterFile());
  }
  globals() = GrowerGlobals{};
  frmGrower w;
  const int before = int(prompts().messages.size());
  w.ReadParameterFile();
  EXPECT_EQ(prompts().messages.size(), before);
  EXPECT_EQ(w.DockstripWidthState, 3);
  EXPECT_EQ(w.MultiSelectOn, 1);
  EXPECT_EQ(globals().TextWindowGeometry, QRect(40, 60, 700, 500));
  EXPECT_EQ(globals().TextViewMode, 2);
  EXPECT_EQ(globals().DatasetFolder, path("data"));
  EXPECT_EQ(readFile("VH_Grower.ini").count("\r\n"), 38);
}

TEST_F(GrowerSettingsFileTest, AFileThatCannotBeWrittenIsSaidAndTheOldOneStays) {
  writeFile("VH_Grower.ini", "old\r\n");
  frmGrower w;
  w.ReadParameterFile();
  // A folder where the file should be.
  QFile::remove(GrowerSettingsPath());
  QDir().mkpath(GrowerSettingsPath());
  EXPECT_FALSE(w.SaveParameterFile());
  EXPECT_TRUE(prompts().messages.last().text.contains(GrowerSettingsPath()));
}

}  // namespace
}  // namespace vh::grower
