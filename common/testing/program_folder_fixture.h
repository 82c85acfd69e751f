#pragma once
// A test whose program folder (and suite root) is a fresh temporary folder,
// so settings and list files a test writes never touch the build tree.

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/system/drives.h"
#include "common/testing/prompt_recorder.h"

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

 private:
  QTemporaryDir dir_;
  QString savedCurrent_;
};

}  // namespace vh::test
