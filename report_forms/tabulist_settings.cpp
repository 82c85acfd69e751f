#include "report_forms/tabulist_settings.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/launcher.h"
#include "common/database_windows/table_messages.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"

namespace vh::tabulist {

QString tabulistFile(const QString &name) { return QDir(programFolder()).filePath(name); }

TabulistSettings::TabulistSettings() : lines_(kSettingsLines) {
  using T = SettingType;
  for (int n : {line::SavedDrive, line::SavedFolder, line::ModelDatabasePath, line::YourProgramPath,
                line::GridFontName, line::MenuFontName, line::ExamineSourceFolder})
    lines_.declare(n, T::Text, QString());
  lines_.declare(line::ReportFormPath, T::Text, tabulistFile(QStringLiteral("Default.dbr")));
  lines_.declare(line::ColumnWidthsPath, T::Text, tabulistFile(QStringLiteral("VH_Tabulist.clw")));
  for (int n : {line::HelpColour, line::WindowLeft, line::WindowTop, line::WindowWidth, line::WindowHeight})
    lines_.declare(n, T::Int32, 0);
  for (int n : {line::GridFontSize, line::GridFontStyle, line::UseStoredWidths, line::CellHeightStep,
                line::CellWidthStep, line::MenuFontSize, line::MenuFontBold, line::Unused18})
    lines_.declare(n, T::Int16, 0);
}

QString TabulistSettings::defaultPath() { return tabulistFile(QStringLiteral("VH_Tabulist.ini")); }

bool TabulistSettings::read(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path, CannotLocateForm::Short);
    return false;
  }
  const PositionalSettings::ReadReport report = lines_.readFile(path);
  if (!report.opened) return false;
  // No settings file comes near the size the reader takes; what lies beyond
  // it is not read, and the exit leaves the file as it is rather than lose it.
  if (report.tooLarge)
    msgBox(joinLines({QStringLiteral("The settings file could not be read completely:"), QString(), path, QString(),
                      QStringLiteral("It is far larger than any settings file; only its first 16 MB were read."),
                      QStringLiteral("The file is left as it is when you leave the program.")}),
           mb::OkOnly | mb::Exclamation);
  if (text(line::ColumnWidthsPath).isEmpty())
    set(line::ColumnWidthsPath, tabulistFile(QStringLiteral("VH_Tabulist.clw")));
  // The shipped file names the sample table and form relative to the
  // program's folder, so that a copied suite still finds them.
  for (int n : {line::ModelDatabasePath, line::ReportFormPath, line::ColumnWidthsPath})
    set(n, pathInProgramFolder(text(n)));
  // The folder the program was left in, when it is still there.
  const QString folder = text(line::SavedFolder);
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) QDir::setCurrent(folder);
  return true;
}

bool TabulistSettings::write(const QString &path) {
  const QString current = QDir::currentPath();
  set(line::SavedFolder, current);
  const auto drive = driveOfPath(current);
  set(line::SavedDrive, drive ? QString(drive->letter) + QLatin1Char(':') : QString());
  QString error;
  if (lines_.writeFile(path, &error)) return true;
  ReportFileSaveError(path, false, error);
  return false;
}

}  // namespace vh::tabulist
