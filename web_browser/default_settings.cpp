// Lays the browser's settings file beside the built program, as an
// installation ships it (roamerShippedSettings).

#include "common/platform/system/shipped_settings.h"
#include "common/platform/system/suite_paths.h"
#include "web_browser/roamer_settings.h"

int main(int argc, char *argv[]) {
  return vh::layShippedSettings(
      argc, argv, [] { return vh::programFolder() + QStringLiteral("/VH_Roamer.ini"); },
      [](const QString &path, QString *error) { return vh::roamer::roamerShippedSettings().writeFile(path, error); });
}
