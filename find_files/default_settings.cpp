// Lays VH_Hunter's settings file beside the built program, as an
// installation ships it, so that a first start finds it.

#include <QCoreApplication>

#include "common/platform/system/shipped_settings.h"
#include "find_files/hunter_settings.h"

int main(int argc, char *argv[]) {
  using vh::hunter::HunterSettings;
  QCoreApplication app(argc, argv);
  return vh::layShippedSettings(app.arguments(), &HunterSettings::defaultPath, &HunterSettings::shippedDefaults);
}
