// Lays VH_Tabulist's settings file beside the built program: a first start
// opens on the sample table as its model and the sample's report form,
// both named relative to the program's folder.

#include "common/platform/system/shipped_settings.h"
#include "report_forms/tabulist_settings.h"

int main(int argc, char *argv[]) {
  using namespace vh::tabulist;
  return vh::layShippedSettings(argc, argv, &TabulistSettings::defaultPath, [](const QString &path, QString *error) {
    TabulistSettings defaults;
    defaults.set(line::ModelDatabasePath, QStringLiteral("../Sample/Birds.dbf"));
    defaults.set(line::ReportFormPath, QStringLiteral("Birds.dbr"));
    defaults.set(line::ColumnWidthsPath, QStringLiteral("VH_Tabulist.clw"));
    return defaults.lines().writeFile(path, error);
  });
}
