// Lays ToneCue's settings file beside the built program, as an
// installation ships it: every line at its start value, the sound folder
// the program's own (".").

#include "common/platform/system/shipped_settings.h"
#include "media_viewers/sound_player/tonecue_window.h"

int main(int argc, char *argv[]) {
  using namespace vh::tonecue;
  return vh::layShippedSettings(argc, argv, &settingsPath, [](const QString &path, QString *error) {
    vh::PositionalSettings defaults(kSettingsLines);
    declareToneCueSettings(defaults);
    defaults.setValue(line::SoundFolder, QStringLiteral("."));
    return defaults.writeFile(path, error);
  });
}
