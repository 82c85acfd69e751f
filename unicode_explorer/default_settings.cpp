// Lays GlyphAtlas's settings file beside the built program, as an
// installation ships it: every line at its start value, no folder named.

#include "common/platform/system/shipped_settings.h"
#include "unicode_explorer/glyphatlas_settings.h"

int main(int argc, char *argv[]) {
  using namespace vh::glyphatlas;
  return vh::layShippedSettings(argc, argv, &settingsPath, [](const QString &path, QString *error) {
    vh::PositionalSettings defaults(line::Count);
    declareGlyphAtlasSettings(defaults);
    return defaults.writeFile(path, error);
  });
}
