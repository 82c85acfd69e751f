#include "text_database/frame/cabinet_starts.h"

namespace vh::cabinet {

LaunchOptions cabinetLaunchOptions() {
  LaunchOptions options;
  options.fallbackFolder = QString::fromLatin1(kSecondFamilyFolder);
  options.bringRunningCopyToFront = false;
  return options;
}

bool RunCabinetProgram(const QString &path, const QString &argument) {
  // A setting left empty names no program: nothing to start, nothing to say.
  if (path.trimmed().isEmpty()) return false;
  return RunSuiteProgram(path, argument, cabinetLaunchOptions());
}

}  // namespace vh::cabinet
