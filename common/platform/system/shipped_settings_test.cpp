#include "common/platform/system/shipped_settings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/platform/system/suite_paths.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class ShippedSettingsTest : public test::ProgramFolderTest {
 protected:
  QString settingsPath() const { return QDir(programFolder()).filePath(QStringLiteral("P.ini")); }
  int lay(const QStringList &args) {
    return layShippedSettings(args, [this] { return settingsPath(); }, shippedBytes([] { return QByteArray("1\r\n2\r\n"); }));
  }
};

TEST_F(ShippedSettingsTest, TheFileIsLaidInTheFolderNamedAndAUsersOwnFileStays) {
  QDir().mkpath(path("suite/P"));
  EXPECT_EQ(lay({"P_default_settings", path("suite/P")}), 0);
  EXPECT_EQ(readFile("suite/P/P.ini"), "1\r\n2\r\n");
  writeFile("suite/P/P.ini", "mine\r\n");
  EXPECT_EQ(lay({"P_default_settings", path("suite/P")}), 0);
  EXPECT_EQ(readFile("suite/P/P.ini"), "mine\r\n");
}

TEST_F(ShippedSettingsTest, AFolderThatCannotHoldTheFileAndAWrongCommandLineFail) {
  // A regular file where the program folder should be.
  writeFile("notafolder", "x");
  EXPECT_EQ(lay({"P_default_settings", path("notafolder")}), 1);
  EXPECT_EQ(lay({"P_default_settings"}), 2);
}

TEST(FileBesideProgram, OnlyABareNameIsTakenBesideTheProgram) {
  const struct {
    const char *value, *expected;
  } cases[] = {
      {"LIST.LST", "/opt/P/LIST.LST"}, {"", ""},
      {"/home/u/LIST.LST", "/home/u/LIST.LST"}, {"sub/LIST.LST", "sub/LIST.LST"},
      {"C:\\P\\LIST.LST", "C:\\P\\LIST.LST"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(fileBesideProgram(QString::fromLatin1(c.value), QStringLiteral("/opt/P")), QString::fromLatin1(c.expected))
        << c.value;
  }
}

}  // namespace
}  // namespace vh
