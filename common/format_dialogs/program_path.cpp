#include "common/format_dialogs/program_path.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"

namespace vh {

bool programFileExists(const QString &path, QString *found) {
  if (path.isEmpty()) return false;
  if (QFileInfo(path).isFile()) {
    if (found) *found = path;
    return true;
  }
  if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
    const QString bare = path.chopped(4);
    if (QFileInfo(bare).isFile()) {
      if (found) *found = bare;
      return true;
    }
  }
  return false;
}

QString ResolveProgramPath(const QString &programPath) {
  if (programPath.isEmpty()) return programPath;
  const bool windowsForm = isWindowsFormPath(programPath);
  const QString native = windowsForm ? nativeListPath(programPath) : programPath;
  QString found;
  // A path that begins at no root is never taken from the current folder.
  if (QDir::isAbsolutePath(native) && programFileExists(native, &found)) return found;

  const int cut = programPath.lastIndexOf(windowsForm ? QLatin1Char('\\') : QLatin1Char('/'));
  const QString name = cut < 0 ? programPath : programPath.mid(cut + 1);
  const QString own = joinDrivePath(programFolder(), name);
  if (programFileExists(own, &found)) return found;

  // L:\Drive_X\rest as X:\rest, else as Drive_X on every drive from C on;
  // X:\rest as Drive_X on every drive.
  QStringList forms;
  if (const std::optional<DrivePathParts> form = splitDriveFolderForm(native)) {
    if (const std::optional<Drive> d = driveForLetter(form->letter)) forms << joinDrivePath(d->root, form->rest);
    for (const Drive &d : driveTable()) forms << driveFolderPath(d, form->letter, form->rest);
  } else if (const std::optional<DrivePathParts> part = splitDrivePath(native)) {
    for (const Drive &d : driveTable()) forms << driveFolderPath(d, part->letter, part->rest);
  }
  for (const QString &form : forms)
    if (programFileExists(resolvePathCase(form), &found)) return found;

  if (const std::optional<Drive> c = driveForLetter(QLatin1Char('C'))) {
    const QString installed = joinDrivePath(joinDrivePath(c->root, QStringLiteral("Pellbrook")), name);
    if (programFileExists(installed, &found)) return found;
  }
  return own;
}

QString ResolveSiblingProgram(const QString &programPath, const QStringList &ownPrograms) {
  const QString resolved = ResolveProgramPath(programPath);
  if (programFileExists(resolved)) return resolved;
  const QString name = QFileInfo(QString(programPath).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName();
  if (ownPrograms.contains(name)) {
    const QString own = suiteProgramPath(name);
    if (programFileExists(own)) return own;
  }
  return resolved;
}

bool StartProgramInItsFolder(const QString &program, const QStringList &parameters, bool elevated) {
  const QString folder = QFileInfo(program).absolutePath();
  if (elevated) return startElevated(ProgramStart{program, parameters, folder});
  return startProgramOrTell(ProgramStart{program, parameters, folder});
}


}  // namespace vh
