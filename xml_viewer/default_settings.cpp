// Lays VH_Tagscope's settings file beside the built program, as an
// installation ships it: every line at its start value, no folder or
// program named.

#include "common/platform/system/shipped_settings.h"
#include "xml_viewer/viewer/tagscope_settings.h"

int main(int argc, char *argv[]) {
  using namespace vh::xml;
  return vh::layShippedSettings(argc, argv, &settingsPath, [](const QString &path, QString *error) {
    vh::PositionalSettings defaults(line::Count);
    declareTagscopeSettings(defaults);
    return defaults.writeFile(path, error);
  });
}
