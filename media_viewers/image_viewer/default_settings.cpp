// Lays PixelGlance's settings file beside the built program, as an
// installation ships it: every line at its start value, no folder or
// program named.

#include "common/platform/system/shipped_settings.h"
#include "media_viewers/image_viewer/viewer_globals.h"

int main(int argc, char *argv[]) {
  using namespace vh::pixelglance;
  return vh::layShippedSettings(argc, argv, &settingsPath, [](const QString &path, QString *error) {
    return Globals().settings.writeFile(path, error);
  });
}
