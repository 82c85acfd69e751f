// Lays Dockstrip's settings file beside the built program, as an
// installation ships it: every line at its start value, no file chosen.

#include "common/platform/system/shipped_settings.h"
#include "side_bar/dockstrip_settings.h"

int main(int argc, char *argv[]) {
  using namespace vh::dockstrip;
  return vh::layShippedSettings(argc, argv, &settingsPath, [](const QString &path, QString *error) {
    vh::PositionalSettings defaults(line::Count);
    declareDockstripSettings(defaults);
    return defaults.writeFile(path, error);
  });
}
