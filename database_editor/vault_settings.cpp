#include "database_editor/vault_settings.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/password_hash.h"
#include "common/platform/system/suite_paths.h"

namespace vh::vault {

namespace {

// Text lines; every other line holds a number.
constexpr int kTextLines[] = {4,  9,  10, 11, 12, 13, 17, 18, 19,  22,  23,  29,  31,  44,
                              45, 50, 51, 57, 58, 63, 67, 72, 83, 92, 101, 116, 121, 123, 124};

constexpr int kWordListLine = 67;

bool isTextLine(int n) {
  for (int t : kTextLines)
    if (t == n) return true;
  return false;
}

}  // namespace

QString vaultFile(const QString &name) { return QDir(programFolder()).filePath(name); }

VaultSettings::VaultSettings() : lines_(kSettingsLines) {
  // The last line counts though no line end follows it.
  lines_.setLoneCrKeepsNextByte(true);
  for (int n = 1; n <= kSettingsLines; ++n) {
    if (isTextLine(n))
      lines_.declare(n, SettingType::Text, QString());
    else
      lines_.declare(n, SettingType::Int32, 0);
  }
  lines_.declare(line::LocateIgnoreCase, SettingType::Int32, 1);
  lines_.declare(line::MacroFile, SettingType::Text, vaultFile(QStringLiteral("VH_Vault.mac")));
  lines_.declare(line::Delimiter, SettingType::Text, QStringLiteral("|"));
  lines_.declare(line::LeftMarker, SettingType::Text, QStringLiteral("» "));
  lines_.declare(line::RightMarker, SettingType::Text, QStringLiteral("« "));
  lines_.declare(line::ProgramFolder, SettingType::Text, programFolder());
  lines_.declare(line::ColumnWidthsFile, SettingType::Text, vaultFile(QStringLiteral("VH_Vault.clw")));
  lines_.declare(line::ButtonColour, SettingType::Int32, -1);
}

QString VaultSettings::defaultPath() { return vaultFile(QStringLiteral("VH_Vault.ini")); }

bool VaultSettings::read(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return false;
  }
  // The suite's reader: a file saved as UTF-16 or UTF-32 by its characters,
  // and a file it could not read whole (a read error, cut inside a
  // character, far too large) kept as it is by the exit's write.
  const PositionalSettings::ReadReport report = lines_.readFile(path);
  if (!report.opened) return false;
  const QString folder = programFolder();
  // Reading the folder back would move the program to where it once was.
  set(line::ProgramFolder, folder);
  if (text(line::ColumnWidthsFile).isEmpty()) set(line::ColumnWidthsFile, vaultFile(QStringLiteral("VH_Vault.clw")));
  // A file kept on Windows names its files there ("D:\Forms\Names.dbr"):
  // the drive table says where they are here.
  for (int n : {line::YourProgram, line::ReportFormPath, line::MacroFile, line::ShortcutFile, line::CopyMoveFolder,
                line::FileDialogFolder, kWordListLine, line::ColumnWidthsFile, line::WallpaperFile, line::WebBrowser})
    if (hasWindowsDriveForm(text(n))) set(n, nativeFormPath(text(n)));
  // The shipped file names the program's own files by name alone.
  for (int n : {line::MacroFile, line::ShortcutFile, line::ColumnWidthsFile})
    set(n, pathInProgramFolder(text(n)));
  set(line::ReturnPassword, protectedPassword(text(line::ReturnPassword)));
  return !report.tooLarge && !report.undecodable;
}

bool VaultSettings::write(const QString &path) {
  const QString current = QDir::currentPath();
  const auto drive = driveOfPath(current);
  set(line::SavedDrive, drive ? QString(drive->letter) : QString());
  set(line::SavedFolder, current);
  set(line::SavedPattern, QStringLiteral("*.*"));
  set(line::ProgramFolder, programFolder());
  set(line::ReturnPassword, protectedPassword(text(line::ReturnPassword)));
  QString error;
  if (lines_.writeFile(path, &error)) return true;
  // The file-error box of the suite, shown only when line 77 asks for it.
  if (number(line::ShowFileErrors) == 1) ReportFileError(path, false, error);
  return false;
}

void VaultSettings::setReturnPassword(const QString &plain) { set(line::ReturnPassword, hashPassword(plain)); }

}  // namespace vh::vault
