#pragma once
// The settings file an installation ships, laid into a program folder as
// the build lays it beside the program: by running the program's settings
// layer (<Program>_default_settings in the build's bin folder).  Included
// by test sources only, which know where that folder is.

#include <QProcess>
#include <QString>

#include "common/platform/system/suite_paths.h"

namespace vh::test {

inline bool layShippedSettings(const QString &program, const QString &folder) {
  QProcess layer;
  layer.start(QStringLiteral(VH_BIN_DIR "/") + program + QStringLiteral("_default_settings"), {folder});
  return layer.waitForFinished(10000) && layer.exitStatus() == QProcess::NormalExit && layer.exitCode() == 0;
}

// The program's name for the scope of a test, as its main() declares it.
class ProgramTitleScope {
 public:
  explicit ProgramTitleScope(const QString &title) : title_(programTitle()), relative_(programRelativeFolder()) {
    setProgramIdentity(title, relative_);
  }
  ~ProgramTitleScope() { setProgramIdentity(title_, relative_); }
  ProgramTitleScope(const ProgramTitleScope &) = delete;
  ProgramTitleScope &operator=(const ProgramTitleScope &) = delete;

 private:
  QString title_, relative_;
};

}  // namespace vh::test
