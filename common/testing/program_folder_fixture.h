#pragma once
// A test whose program folder (and suite root) is a fresh temporary folder,
// so settings and list files a test writes never touch the build tree.

#include <QDir>
#include <QString>
#include <gtest/gtest.h>

#include "common/platform/system/drives.h"
#include "common/testing/environment_override.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/temporary_dir.h"

namespace vh::test {

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A path inside the temporary program folder.
  QString path(const QString &name) const { return dir_.filePath(name); }
  QString folder() const { return dir_.path(); }
  // Writes bytes to a file in the program folder and returns its path.
  QString writeFile(const QString &name, const QByteArray &bytes) const;
  QByteArray readFile(const QString &name) const;
  // Copies a folder tree (a bundled sample, say) into the program folder
  // under the given name.
  void copyFolder(const QString &from, const QString &name) const;
  // Fixed drives lettered as given, each root a folder in the program
  // folder named rootPrefix + letter ("driveC"), or the small letter alone
  // when rootPrefix is empty ("c").  The test adjusts them and installs
  // them with setDriveTableOverride; TearDown removes the override.
  QList<Drive> fakeDrives(const QString &letters, const QString &rootPrefix = QString()) const;
  PromptRecorder &prompts() const { return PromptRecorder::current(); }
  // Points the system's temporary folder (TMPDIR) at a folder in the
  // program folder until the test ends, for what a program writes there
  // under a fixed name (an export's folder).  Called once the program runs:
  // its hand-over socket stays where it was.
  void temporaryFolderInProgramFolder();

 private:
  // A short name: the test run's own temporary folder stands above it, and
  // paths in it stand in the windows the window tables check.
  TemporaryDir dir_{QDir::tempPath() + QStringLiteral("/p-XXXXXX")};
  QString savedCurrent_;
  EnvironmentOverride environment_;  // put back before the folder goes
};

}  // namespace vh::test
