// Lays the Magnifier's settings file beside the built program, as an
// installation ships it: every line at its start value.

#include "common/platform/system/shipped_settings.h"
#include "magnifier/magnifier_logic.h"

int main(int argc, char *argv[]) {
  using namespace vh::magnifier;
  return vh::layShippedSettings(argc, argv, &settingsPath, [](const QString &path, QString *error) {
    vh::PositionalSettings defaults(line::Count);
    declareMagnifierSettings(defaults);
    return defaults.writeFile(path, error);
  });
}
