// Lays VH_Vault's settings file beside the built program: the defaults of
// every line, the program's own files named relative to its folder, and
// no width step, so the grid's columns fit their contents.

#include "common/platform/system/shipped_settings.h"
#include "database_editor/vault_settings.h"

int main(int argc, char *argv[]) {
  using namespace vh::vault;
  return vh::layShippedSettings(argc, argv, &VaultSettings::defaultPath, [](const QString &path, QString *error) {
    VaultSettings defaults;
    defaults.set(line::MacroFile, QStringLiteral("VH_Vault.mac"));
    defaults.set(line::ColumnWidthsFile, QStringLiteral("VH_Vault.clw"));
    // Never read back: the program takes its folder from where it runs.
    defaults.set(line::ProgramFolder, QString());
    defaults.set(line::CellWidthStep, -1);
    return defaults.lines().writeFile(path, error);
  });
}
