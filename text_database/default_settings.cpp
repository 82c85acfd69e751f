// Lays VH_Cabinet's settings file beside the built program: the defaults
// of all 215 lines.

#include "common/platform/system/shipped_settings.h"
#include "text_database/frame/cabinet_settings.h"

int main(int argc, char *argv[]) {
  using namespace vh::cabinet;
  return vh::layShippedSettings(argc, argv, &CabinetSettings::defaultPath, [](const QString &path, QString *error) {
    CabinetSettings defaults;
    // The reader ends a line at a CR: the word delimiters are kept without
    // theirs, as every later write keeps them.
    defaults.set(line::WordDelimiters, defaults.text(line::WordDelimiters).remove(QLatin1Char('\r')));
    return defaults.lines().writeFile(path, error);
  });
}
