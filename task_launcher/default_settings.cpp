// Lays Chore_Board's settings file beside the built program, as an
// installation ships it; a file already there is the user's own and is left
// as it is.

#include "common/platform/system/shipped_settings.h"
#include "task_launcher/launcher_settings.h"

int main(int argc, char *argv[]) {
  using namespace vh::chore;
  return vh::layShippedSettings(argc, argv, &LauncherSettings::defaultPath, vh::shippedBytes(&shippedLauncherSettings));
}
