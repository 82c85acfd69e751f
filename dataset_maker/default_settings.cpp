// Lays VH_Grower.ini beside the built program, as an installation ships
// it: every line at its start value, no folder named.

#include "common/platform/system/shipped_settings.h"
#include "dataset_maker/grower_settings.h"

int main(int argc, char *argv[]) {
  return vh::layShippedSettings(argc, argv, &vh::grower::GrowerSettingsPath, [](const QString &path, QString *error) {
    return vh::grower::GrowerSettingsLayout().writeFile(path, error);
  });
}
