#include "file_manager/core/command_line.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vh::shelver {
namespace {

TEST(CommandLine, Forms) {
  struct Case {
    QString text;
    QString folder;
    int batch;
    QString batchFile;
    bool twoDrives;
  };
  const Case cases[] = {
      {"", "", 0, "", false},
      {"/home/user/Texts", "/home/user/Texts", 0, "", false},
      {"\"/home/user/my texts\"", "/home/user/my texts", 0, "", false},
      {"\"/home/user/a\"b\"", "/home/user/a\"b", 0, "", false},
      {"/b-list.bks", "", 1, "list.bks", false},
      {"/R-Nightly Backup.lst", "", 2, "Nightly Backup.lst", false},
      {"/2", "", 0, "", true},
      {"random words", "", 0, "", false},
      {"\"", "", 0, "", false},
  };
  for (const Case &c : cases) {
    const CommandLine got = parseCommandLine(c.text);
    EXPECT_EQ(got.startFolder, c.folder) << c.text.toStdString();
    EXPECT_EQ(got.batchMode, c.batch) << c.text.toStdString();
    EXPECT_EQ(got.batchFile, c.batchFile) << c.text.toStdString();
    EXPECT_EQ(got.twoDrives, c.twoDrives) << c.text.toStdString();
  }
}

TEST(CommandLine, TwoWithABlankIsNoSwitch) {
  const CommandLine got = parseCommandLine("/2 ");
  EXPECT_FALSE(got.twoDrives);
  EXPECT_FALSE(QDir(got.startFolder).exists()) << "names no folder, so the start folder stays";
}

TEST(CommandLine, WindowsFormIsMappedOntoTheDriveTable) {
  // C is the root file system.
  EXPECT_EQ(parseCommandLine("C:\\").startFolder, "/");
  EXPECT_EQ(parseCommandLine("C:").startFolder, "/");
  EXPECT_EQ(parseCommandLine("\"C:\\\"").startFolder, "/");
}

TEST(CommandLine, ArgumentsAreTakenAsOneText) {
  EXPECT_EQ(parseCommandLine(joinArguments({"/home/user/my", "texts"})).startFolder, "/home/user/my texts");
}

}  // namespace
}  // namespace vh::shelver
