// Lays VH_Shelver's settings file beside the built program, as an
// installation ships it (ShelverSettings::shippedDefaults).

#include "common/platform/system/shipped_settings.h"
#include "file_manager/core/shelver_settings.h"

int main(int argc, char *argv[]) {
  using vh::shelver::ShelverSettings;
  return vh::layShippedSettings(argc, argv, &ShelverSettings::defaultPath, vh::shippedBytes(&ShelverSettings::shippedDefaults));
}
