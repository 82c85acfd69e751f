// Lays VH_Abacus's settings file beside the built program, as an
// installation ships it: every line at its start value, the text-box file
// named without a folder, so that it is taken in the program's folder.

#include "calculator/abacus_settings.h"
#include "common/platform/system/shipped_settings.h"

int main(int argc, char *argv[]) {
  using namespace vh::abacus;
  return vh::layShippedSettings(argc, argv, &settingsPath, [](const QString &path, QString *error) {
    vh::PositionalSettings defaults(line::Count);
    declareAbacusSettings(defaults, QString());
    defaults.setValue(line::TextBoxFile, QStringLiteral("CalcOutput.txt"));
    return defaults.writeFile(path, error);
  });
}
