// Lays VH_Workbench's settings file beside the built program, as an
// installation ships it: the defaults of every line, the program's own
// files named relative to its folder.

#include "common/platform/system/shipped_settings.h"
#include "text_tool/frame/workbench_settings.h"

int main(int argc, char *argv[]) {
  using vh::workbench::WorkbenchSettings;
  return vh::layShippedSettings(argc, argv, &WorkbenchSettings::defaultPath, [](const QString &path, QString *error) {
    WorkbenchSettings defaults;
    defaults.nameProgramFilesRelatively();
    return defaults.lines().writeFile(path, error);
  });
}
