// Lays VH_Pagewright's settings file beside the built program, as an
// installation ships it (pagewrightShippedSettings).

#include "common/platform/system/shipped_settings.h"
#include "common/platform/system/suite_paths.h"
#include "html_editor/frame/pagewright_settings.h"

int main(int argc, char *argv[]) {
  return vh::layShippedSettings(
      argc, argv, [] { return vh::programFolder() + QStringLiteral("/VH_Pagewright.ini"); },
      [](const QString &path, QString *error) {
        return vh::pagewright::pagewrightShippedSettings().writeFile(path, error);
      });
}
