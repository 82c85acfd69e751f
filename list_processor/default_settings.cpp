// Lays VH_Roster's settings file beside the built program, as an
// installation ships it: the look and place of a first start.

#include "common/platform/system/shipped_settings.h"
#include "list_processor/roster_settings.h"

int main(int argc, char *argv[]) {
  using vh::roster::RosterSettings;
  return vh::layShippedSettings(argc, argv, &RosterSettings::defaultPath,
                                [](const QString &path, QString *error) { return RosterSettings().write(path, error); });
}
