// Lays VH_Seeker's settings file beside the built program, as an
// installation ships it, so that a first start finds it.

#include "common/platform/system/shipped_settings.h"
#include "find_text/seeker_settings.h"

int main(int argc, char *argv[]) {
  using vh::seeker::SeekerSettings;
  return vh::layShippedSettings(argc, argv, &SeekerSettings::defaultPath, vh::shippedBytes(&SeekerSettings::shippedDefaults));
}
