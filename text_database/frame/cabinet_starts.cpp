#include "text_database/frame/cabinet_starts.h"

namespace vh::cabinet {

LaunchOptions cabinetLaunchOptions() {
  LaunchOptions options;
  options.fallbackFolder = QString::fromLatin1(kSecondFamilyFolder);
  options.bringRunningCopyToFront = false;
  return options;
}

bool RunCabinetProgram(const QString &path, const QString &argument) {
  return RunSuiteProgram(path, argument, cabinetLaunchOptions());
}

}  // namespace vh::cabinet
