#include "task_launcher/launcher_routines.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/format_dialogs/program_path.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "task_launcher/launcher_settings.h"

namespace vh::chore {

namespace {

bool isExistingFile(const QString &path) { return !path.isEmpty() && QFileInfo(nativeFormPath(path)).isFile(); }

// The program file a path of the user's names: a path from a root (or in
// Windows form) as it stands, or without its ".exe"; a bare name a program
// on PATH.  Never a file of the current folder: a program looked up there
// would be whatever lies in the folder the launcher was started from.
QString userProgramFile(const QString &path) {
  if (path.trimmed().isEmpty()) return QString();
  const QString native = nativeFormPath(path);
  QString found;
  if (QDir::isAbsolutePath(native)) return programFileExists(native, &found) ? found : QString();
  found = userProgramPath(path);
  if (found.isEmpty() && path.trimmed().endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
    found = userProgramPath(path.trimmed().chopped(4));
  return found;
}

void restoreCursor() {
  if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

bool startAsUser(const QString &program, const QStringList &arguments, const QString &folder) {
  return startProgramOrTell(ProgramStart{program, arguments, folder});
}

// inItsFolder: started as a program by its path is, in the browser's own
// folder; otherwise in the current one.
bool runBrowser(const QString &argument, const QString &caption, bool inItsFolder = false) {
  const QString stored = settings().text(line::CustomBrowserPath);
  const QString browser = userProgramFile(stored);
  if (browser.isEmpty()) {
    ShowCannotLocate(stored, caption);
    return false;
  }
  if (AddressRefused(argument)) return false;
  QCoreApplication::processEvents();
  const QString a = argument.trimmed();
  const QStringList arguments = a.isEmpty() ? QStringList() : QStringList{a};
  if (inItsFolder) return ExecuteProcess(browser, arguments, launchElevated());
  return startAsUser(browser, arguments, QString());
}

bool openFileIn(const QString &storedFile, const QString &programDefault) {
  const QString file = SwitchDriveFolderPath(storedFile);
  if (file.isEmpty() || !isExistingFile(file)) {
    ShowCannotLocate(file.isEmpty() ? storedFile.trimmed() : file, QString());
    return false;
  }
  const QString program = resolveLauncherProgram(programDefault);
  return ExecuteProcess(program, {QFileInfo(nativeFormPath(file)).absoluteFilePath()}, launchElevated());
}

}  // namespace

QString cannotLocateMessage(const QString &path) {
  return joinLines({QStringLiteral("Cannot locate the following program/file:"), QString(),
                    path.isEmpty() ? QStringLiteral("( Filename empty! )") : path, QString(), QString()});
}

void ShowCannotLocate(const QString &path, const QString &caption) {
  msgBox(cannotLocateMessage(path), mb::OkOnly | mb::Critical, caption.isEmpty() ? QStringLiteral(" ") : caption);
  restoreCursor();
}

QString SwitchDriveFolderPath(const QString &path) {
  if (path.trimmed().isEmpty()) return QString();
  if (isExistingFile(path)) return path;
  const QString mapped = MapDriveFolderPath(path);
  return mapped != path && isExistingFile(mapped) ? mapped : path;
}

QString FolderOfPath(const QString &path) {
  const int cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
  return cut < 0 ? QString() : path.left(cut);
}

bool launchElevated() { return false; }

bool ExecuteProcess(const QString &programPath, const QStringList &parameters, bool elevated) {
  const QString program = userProgramFile(programPath);
  if (program.isEmpty()) {
    ShowCannotLocate(programPath, QString());
    return false;
  }
  return StartProgramInItsFolder(program, parameters, elevated);
}

QString resolveLauncherProgram(const QString &defaultPath) {
  // The drive utility and the magnifier are programs of this suite.
  return ResolveSiblingProgram(defaultPath, {QStringLiteral("Disk_Probe"), QStringLiteral("Magnifier")});
}

bool NowLoadThisProgram(const QString &defaultPath) {
  return ExecuteProcess(resolveLauncherProgram(defaultPath), {}, launchElevated());
}

bool LoadOfficeProgram(const QString &exeName, const QString &file) {
  const OfficeProgram office = LocateOfficeProgram(exeName);
  if (!office.found) {
    ShowCannotLocate(office.program, QString());
    return false;
  }
  QCoreApplication::processEvents();
  // A full path, so that a file name beginning with "-" is never a switch.
  const QStringList fileArgument = file.isEmpty() ? QStringList() : QStringList{QFileInfo(file).absoluteFilePath()};
  return startAsUser(office.program, office.arguments + fileArgument, QString());
}

bool RunCustomBrowser(const QString &argument) { return runBrowser(argument, QStringLiteral("Custom Browser")); }

bool OpenInCustomBrowser(const QString &argument) { return runBrowser(argument, QString()); }

bool LoadDeadlinesFile() {
  const QString stored = settings().text(line::DeadlinesFile);
  const bool lattice = SwitchDriveFolderPath(stored).toLower().endsWith(QLatin1String(".ltr"));
  return openFileIn(stored, lattice ? QStringLiteral("C:\\Drive_G\\Pellbrook\\PB_LatticeTree\\PB_LatticeTree.exe")
                                    : QStringLiteral("C:\\Drive_G\\Pellbrook\\PB_Scratchpad\\PB_Scratchpad.exe"));
}

bool LoadAddressesFile() {
  return openFileIn(settings().text(line::AddressesFile),
                    QStringLiteral("C:\\Drive_G\\Pellbrook\\PB_Lattice\\PB_Lattice.exe"));
}

bool SetWebmailAddress() {
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Enter URL for webmail interface"), QString(), settings().text(line::WebmailAddress));
  if (!answer || answer->isEmpty()) return false;
  settings().set(line::WebmailAddress, *answer);
  return runBrowser(*answer, QString(), true);
}

void ExploreCurrentFolder() { ExploreFolder(QDir::currentPath()); }

bool RunSuiteProgram(const QString &programPath, const QString &argument) {
  QString arg = argument;
  if (arg.contains(QLatin1Char('"'))) arg = arg.size() >= 2 ? arg.mid(1, arg.size() - 2) : QString();
  if (programPath.trimmed().isEmpty()) return false;
  // A bare name ("firefox") is a program on PATH first; the fall-back
  // folders follow for it as for any other path.
  const bool bare = !isWindowsFormPath(programPath) && !programPath.contains(QLatin1Char('/'));
  QString found = bare ? userProgramFile(programPath) : QString();
  if (found.isEmpty()) {
    const QString program = ResolveProgramPath(programPath);
    if (!QDir::isAbsolutePath(program) || !programFileExists(program, &found)) {
      ShowCannotLocate(program, QString());
      return false;
    }
  }
  if (arg.isEmpty()) {
    QString name = QFileInfo(found).fileName();
    if (name.endsWith(QLatin1String(".exe"))) name.chop(4);
    if (runningCopyTitled(name)) {
      msgBox(QStringLiteral("Program running already"), mb::OkOnly);
      bringRunningCopyToFront(name);
      return true;
    }
  }
  restoreCursor();
  return startAsUser(found, arg.isEmpty() ? QStringList() : QStringList{arg}, QString());
}

}  // namespace vh::chore
