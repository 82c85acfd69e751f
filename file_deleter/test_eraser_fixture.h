#pragma once
// A program folder with two fake drives C and G (folders driveC and
// driveG in it) and a trash of its own, so the deletion run's files go to
// a folder the test can look into.

#include <QDir>
#include <QFileInfo>

#include "common/testing/program_folder_fixture.h"

namespace vh::eraser::test {

class EraserFolderTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("home"))));
    setDriveTableOverride(fakeDrives(QStringLiteral("CG"), QStringLiteral("drive")));
  }
  void TearDown() override {
    if (savedDataHome_.isEmpty())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", savedDataHome_);
    ProgramFolderTest::TearDown();
  }
  QString file(const QString &name, const QByteArray &bytes = "abc") { return writeFile(name, bytes); }
  bool inTrash(const QString &name) const {
    return QFileInfo(path(QStringLiteral("home/Trash/files/") + name)).exists();
  }

 private:
  QByteArray savedDataHome_;
};

}  // namespace vh::eraser::test
