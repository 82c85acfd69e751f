#include "corpus/frame/sibling_programs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::corpus {
namespace {

class SiblingProgramsTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    const QString scribe = suiteProgramPath(QStringLiteral("VH_Scribe"));
    QDir().mkpath(QFileInfo(scribe).path());
    QFile f(scribe);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return true;
    });
  }
  void TearDown() override {
    setProgramStarter({});
    ProgramFolderTest::TearDown();
  }
  QList<ProgramStart> started;
};

// The corpus program hands on a bare name, or a file found nowhere else, as
// the file of that name beside itself; the current folder is kept.
TEST_F(SiblingProgramsTest, NamesAndMissingFilesAreTakenFromTheProgramFolder) {
  QDir().mkpath(path("work"));
  QDir::setCurrent(path("work"));
  const QString here = writeFile("work/a.rtf", "x");
  runSiblingProgram(QStringLiteral("VH_Scribe"), QStringLiteral("notes.rtf"));
  runSiblingProgram(QStringLiteral("VH_Scribe"), path("gone/b.rtf"));
  runSiblingProgram(QStringLiteral("VH_Scribe"), here);
  ASSERT_EQ(started.size(), 3);
  EXPECT_EQ(started[0].arguments, QStringList{QDir(programFolder()).filePath("notes.rtf")});
  EXPECT_EQ(started[1].arguments, QStringList{QDir(programFolder()).filePath("b.rtf")});
  EXPECT_EQ(started[2].arguments, QStringList{here});
  EXPECT_EQ(QDir::currentPath(), QDir(path("work")).canonicalPath());
}

}  // namespace
}  // namespace vh::corpus
