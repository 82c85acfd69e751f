// Lays VH_Hunter's settings file beside the built program, as an
// installation ships it, so that a first start finds it.

#include "common/platform/system/shipped_settings.h"
#include "find_files/hunter_settings.h"

int main(int argc, char *argv[]) {
  using vh::hunter::HunterSettings;
  return vh::layShippedSettings(argc, argv, &HunterSettings::defaultPath, vh::shippedBytes(&HunterSettings::shippedDefaults));
}
