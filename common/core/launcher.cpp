#include "common/core/launcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>
#include <QRegularExpression>
#include <QStandardPaths>
#include <optional>

#include "common/core/host.h"
#include "common/core/single_instance.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"

namespace vh {
namespace {

ProgramStarter &starter() {
  static ProgramStarter s;
  return s;
}

UrlOpener &urlOpener() {
  static UrlOpener o;
  return o;
}

ElevatedStarter &elevatedStarter() {
  static ElevatedStarter s;
  return s;
}

RunningCopyActivator &activator() {
  static RunningCopyActivator a;
  return a;
}

RunningCopyQuery &runningQuery() {
  static RunningCopyQuery q;
  return q;
}

bool isFile(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }
bool exists(const QString &path) { return !path.isEmpty() && QFileInfo::exists(path); }

// A Windows-form path as it comes from a default path, a list or a dataset.
bool isWindowsForm(const QString &path) {
  return path.contains(QLatin1Char('\\')) ||
         (path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() && path[0].unicode() < 128);
}

QString toNative(const QString &path) { return isWindowsForm(path) ? nativeListPath(path) : path; }

// Programs are looked for on fixed drives only: a same-named program on a
// stick or a share someone else controls must not start unasked.
bool mayHoldPrograms(const Drive &d) { return d.type != DriveType::Removable && d.type != DriveType::Network; }

QString programCommandToNative(const QString &command) {
  if (command.startsWith(QLatin1String("C:\\Drive_G\\Varnholt\\"), Qt::CaseInsensitive))
    return defaultProgramPath(command);
  if (!isWindowsForm(command)) return command;
  QString p = nativeListPath(command);
  if (p.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) && !isFile(p)) p.chop(4);
  return p;
}

bool looksLikeUrl(const QString &arg) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  return scheme.match(arg).hasMatch();
}

bool isSwitch(const QString &arg) { return arg.startsWith(QLatin1Char('-')); }

// Only a copy whose main window bears exactly the program's name counts:
// "VH_Vault - [a.dbf]" is busy with a file, and a new copy is started.
bool activateRunningCopyTitled(const QString &name) {
  const std::optional<QString> title = queryRunningTitle(name);
  return title && *title == name && activateRunningCopy(name);
}

// The callers have found the program: one that still will not start is
// named with the system's reason, not as missing.
bool start(const QString &program, const QStringList &arguments) {
  return startProgramOrTell(ProgramStart{program, arguments, QString()});
}

}  // namespace

QString userProgramPath(const QString &setting) {
  // A program whose name begins or ends with a blank is the one named;
  // blanks around a name that is no file are no part of it.
  if (QDir::isAbsolutePath(setting) && isFile(setting)) return setting;
  const QString named = setting.trimmed();
  if (named.isEmpty()) return QString();
  const QString native = nativeFormPath(named);
  if (QDir::isAbsolutePath(native)) return isFile(native) ? native : QString();
  if (native.contains(QLatin1Char('/'))) return QString();
  return QStandardPaths::findExecutable(native);
}

bool startUserProgramWith(const QString &setting, const QString &file) {
  const QString program = userProgramPath(setting);
  if (program.isEmpty()) {
    ShowCannotLocate(setting);
    return false;
  }
  return startProgramOrTell(ProgramStart{program, {file}, QString()});
}

void setProgramStarter(ProgramStarter s) { starter() = std::move(s); }
void setRunningCopyActivator(RunningCopyActivator a) { activator() = std::move(a); }
void setRunningCopyQuery(RunningCopyQuery q) { runningQuery() = std::move(q); }

bool bringRunningCopyToFront(const QString &programName) {
  return activator() ? activator()(programName) : activateRunningCopyTitled(programName);
}

bool runningCopyTitled(const QString &programName) {
  if (runningQuery()) return runningQuery()(programName);
  const std::optional<QString> title = queryRunningTitle(programName);
  return title && *title == programName;
}
void setUrlOpener(UrlOpener o) { urlOpener() = std::move(o); }

bool openWithDesktop(const QUrl &url) {
  if (urlOpener()) return urlOpener()(url);
  return QDesktopServices::openUrl(url);
}

bool startProgram(const QString &program, const QStringList &arguments) {
  if (program.isEmpty()) return false;
  if (starter()) return starter()(ProgramStart{program, arguments, QString()});
  return QProcess::startDetached(program, arguments, QDir::currentPath());
}

bool startProgramIn(const ProgramStart &start, QString *reason) {
  if (start.program.isEmpty()) {
    if (reason) *reason = QStringLiteral("No program was named.");
    return false;
  }
  if (starter()) {
    const bool started = starter()(start);
    if (!started && reason) *reason = QStringLiteral("The program could not be started.");
    return started;
  }
  QProcess process;
  process.setProgram(start.program);
  process.setArguments(start.arguments);
  process.setWorkingDirectory(start.workingFolder.isEmpty() ? QDir::currentPath() : start.workingFolder);
  if (process.startDetached()) return true;
  if (reason) *reason = process.errorString();
  return false;
}

bool startProgramOrTell(const ProgramStart &start) {
  QString reason;
  if (startProgramIn(start, &reason)) return true;
  msgBox(joinLines({QStringLiteral("The program could not be started:"), QString(),
                    QDir::toNativeSeparators(start.program), QString(),
                    reason.isEmpty() ? QStringLiteral("(unknown)") : reason}),
         mb::OkOnly | mb::Critical);
  return false;
}

void setElevatedStarter(ElevatedStarter s) { elevatedStarter() = std::move(s); }

namespace {
void tellElevationOutcome(const QString &program, int code) {
  if (code == -2)
    msgBox(joinLines({QStringLiteral("Cannot run this program as Administrator:"), QString(), program, QString(),
                      QStringLiteral("pkexec (Debian package pkexec) is not installed.")}),
           mb::OkOnly | mb::Exclamation);
  else
    msgBox(joinLines({QStringLiteral("The program was not started as Administrator:"), QString(), program, QString(),
                      QStringLiteral("The request was refused or failed.")}),
           mb::OkOnly | mb::Exclamation);
}
}  // namespace

bool startElevated(const ProgramStart &start) {
  if (elevatedStarter()) {
    const int code = elevatedStarter()(start);
    if (code != 0) tellElevationOutcome(start.program, code);
    return code == 0;
  }
  const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
  if (pkexec.isEmpty()) {
    tellElevationOutcome(start.program, -2);
    return false;
  }
  // pkexec answers only once the user has agreed or refused (126 dismissed,
  // 127 not authorised), so the answer is told when it comes and the window
  // stays usable meanwhile.  The process has no parent: closing the program
  // that asked does not end the program it started.
  auto *process = new QProcess;
  const QString program = start.program;
  QObject::connect(process, &QProcess::finished, process, [process, program](int code, QProcess::ExitStatus) {
    if (code == 126 || code == 127) tellElevationOutcome(program, code);
    process->deleteLater();
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [process, program](QProcess::ProcessError e) {
    if (e != QProcess::FailedToStart) return;
    tellElevationOutcome(program, -1);
    process->deleteLater();
  });
  // The program goes by its absolute path, so it is never read as one of
  // pkexec's options; --keep-cwd keeps the working folder, which pkexec
  // would otherwise change to the administrator's home.
  QStringList arguments;
  if (!start.workingFolder.isEmpty()) {
    process->setWorkingDirectory(start.workingFolder);
    arguments << QStringLiteral("--keep-cwd");
  }
  process->start(pkexec, arguments + QStringList{QFileInfo(program).absoluteFilePath()} + start.arguments);
  return true;
}

namespace {
CannotLocateForm &programCannotLocateForm() {
  static CannotLocateForm form = CannotLocateForm::WithAdvice;
  return form;
}
}  // namespace

void setCannotLocateForm(CannotLocateForm form) { programCannotLocateForm() = form; }

QString cannotLocateText(const QString &path) { return cannotLocateText(path, programCannotLocateForm()); }

QString cannotLocateText(const QString &path, CannotLocateForm form) {
  QStringList lines{QStringLiteral("Cannot locate the following program/file:"), QString(),
                    path.isEmpty() ? QStringLiteral("( Filename empty! )") : path};
  if (form == CannotLocateForm::Brief || form == CannotLocateForm::BriefInFolder)
    return joinLines(lines) + QStringLiteral("\r\n");
  lines << QString() << QStringLiteral("Check the path before the name and see whether")
        << QStringLiteral("the program/file exists on your hard disk.");
  if (form == CannotLocateForm::WithAdvice)
    lines << QStringLiteral("(the error may be due to an unavailable")
          << QStringLiteral("minor option of the Varnholt suite)");
  return joinLines(lines);
}

void ShowCannotLocate(const QString &path, CannotLocateForm form) {
  const bool gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
  if (form == CannotLocateForm::BriefInFolder) {
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
    msgBox(cannotLocateText(path, form), mb::OkOnly | mb::Exclamation, QDir::toNativeSeparators(QDir::currentPath()));
  } else if (form != CannotLocateForm::Brief) {
    msgBox(cannotLocateText(path, form), mb::OkOnly | mb::Critical, QDir::toNativeSeparators(QDir::currentPath()));
  } else {
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
    msgBox(cannotLocateText(path, form), mb::OkOnly | mb::Exclamation);
  }
  if (gui)
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void ShowCannotLocate(const QString &path) { ShowCannotLocate(path, programCannotLocateForm()); }

void ShowSettingsFileMissing(const QString &path, CannotLocateForm form) {
  const QString title = programTitle().isEmpty() ? QCoreApplication::applicationName() : programTitle();
  const bool brief = form == CannotLocateForm::Brief || form == CannotLocateForm::BriefInFolder;
  if (brief && qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
  msgBox(cannotLocateText(path, form), mb::OkOnly | (brief ? mb::Exclamation : mb::Critical), title);
  if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

namespace {
bool &bareNamesAsSuitePrograms() {
  static bool on = false;
  return on;
}
}  // namespace

void setBareNamesAsSuitePrograms(bool on) { bareNamesAsSuitePrograms() = on; }

ProgramLocation locateSuiteProgram(const QString &command, const QString &fallbackFolder) {
  const QString p = programCommandToNative(command);
  if (p.isEmpty()) return {};
  if (bareNamesAsSuitePrograms() && !command.contains(QLatin1Char('\\')) && !command.contains(QLatin1Char('/'))) {
    QString stem = command;
    if (stem.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) stem.chop(4);
    const QString inSuite = defaultProgramPath(QStringLiteral("C:\\Drive_G\\Varnholt\\") + stem + QLatin1Char('\\') + command);
    if (isFile(inSuite)) return {inSuite, true};
  }
  // A user's setting may name a program by a path that begins at no root:
  // it is never looked for in the current folder, whose files anyone who
  // hands us a folder may have put there.  A bare name is looked for on
  // PATH once the suite's own folders have no program of that name.
  const bool relative = !QDir::isAbsolutePath(p);
  if (!relative && isFile(p)) return {p, true};
  if (relative && p.contains(QLatin1Char('/'))) return {p, false};
  const QString name = QFileInfo(p).fileName();

  const QString flat = flatInstallFolder();
  if (!flat.isEmpty() && isFile(joinDrivePath(flat, name))) return {joinDrivePath(flat, name), true};

  const std::optional<DrivePathParts> own = splitDrivePath(p);
  if (own) {
    for (const Drive &d : driveTable()) {
      if (!mayHoldPrograms(d)) continue;
      const QString c = driveFolderPath(d, own->letter, own->rest);
      if (isFile(c)) return {c, true};
    }
    Drive home;
    if (pathBelowDrive(programFolder(), &home)) {
      const QString c = driveFolderPath(home, own->letter, own->rest);
      if (isFile(c)) return {c, true};
    }
  }
  if (!fallbackFolder.isEmpty()) {
    const QString c = joinDrivePath(toNative(fallbackFolder), name);
    if (isFile(c)) return {c, true};
  }
  const QString last = joinDrivePath(programFolder(), name);
  if (isFile(last) || !relative) return {last, isFile(last)};
  const QString onPath = QStandardPaths::findExecutable(p);
  return onPath.isEmpty() ? ProgramLocation{last, false} : ProgramLocation{onPath, true};
}

namespace {
bool runSuiteProgram(const QString &command, const QString &fileArg, const QString &flag,
                     const LaunchOptions &options);
}  // namespace

bool RunUsersBrowser(const QString &fileArg) {
  return RunSuiteProgram(Host::current().keptValue(QStringLiteral("BrowserProgram")).toString(), fileArg);
}

bool RunSuiteProgram(const QString &command, const QString &fileArg, const QString &flag) {
  return runSuiteProgram(command, fileArg, flag, LaunchOptions());
}

bool RunSuiteProgram(const QString &command, const QString &fileArg, const LaunchOptions &options) {
  return runSuiteProgram(command, fileArg, QString(), options);
}

namespace {
bool runSuiteProgram(const QString &command, const QString &fileArg, const QString &flag,
                     const LaunchOptions &options) {
  // Only a pair of quotes around the whole argument is the caller's
  // quoting; a quote inside a name belongs to the name.
  QString arg = fileArg;
  QStringList switches;
  if (options.switchesAfterQuotedArgument) {
    const QuotedArgument split = splitQuotedArgument(arg);
    arg = split.path;
    switches = split.switches;
  } else if (arg.size() >= 2 && arg.startsWith(QLatin1Char('"')) && arg.endsWith(QLatin1Char('"'))) {
    arg = arg.mid(1, arg.size() - 2);
  }

  if (command.trimmed().isEmpty()) {
    ShowCannotLocate(QString());
    return false;
  }
  const ProgramLocation program = locateSuiteProgram(command, options.fallbackFolder);
  if (!program.found) {
    ShowCannotLocate(program.path);
    return false;
  }
  const QString p = program.path;

  if (flag == QLatin1String("IsDir")) {
    // A folder named the native way keeps a backslash of its name.
    const QString folder = nativeFormPath(arg);
    return start(p, folder.isEmpty() ? QStringList() : QStringList{folder});
  }

  if (arg.isEmpty() && options.bringRunningCopyToFront) {
    QString name = QFileInfo(p).fileName();
    if (name.endsWith(QLatin1String(".exe"))) name.chop(4);
    if (bringRunningCopyToFront(name)) return true;
  }

  // A file named the native way is handed as it is named: a backslash, or
  // a blank at either end, belongs to its name.
  if (!arg.startsWith(QLatin1Char('/')) || !exists(arg)) arg = toNative(arg.trimmed());
  const QString argumentFolder =
      options.argumentFolder.isEmpty() ? QDir::currentPath() : toNative(options.argumentFolder);
  if (arg.size() > 1 && !isAbsoluteListPath(arg) && !isSwitch(arg) && !looksLikeUrl(arg))
    arg = joinDrivePath(argumentFolder, arg);

  const QString trimmed = exists(arg) ? arg : arg.trimmed();
  if (trimmed.trimmed().isEmpty()) return start(p, {});

  QString handed = trimmed;
  if (!exists(handed) && handed.startsWith(QLatin1Char('/')) && !splitDriveFolderForm(handed)) {
    if (const std::optional<DrivePathParts> part = splitDrivePath(handed)) {
      for (const Drive &d : driveTable()) {
        const QString c = driveFolderPath(d, part->letter, part->rest);
        if (exists(c)) {
          handed = c;
          break;
        }
      }
    }
  }
  if (!options.argumentFolder.isEmpty() && !exists(handed) && handed.startsWith(QLatin1Char('/')))
    handed = joinDrivePath(argumentFolder, QFileInfo(handed).fileName());
  return start(p, QStringList{handed} + switches);
}
}  // namespace

QuotedArgument splitQuotedArgument(const QString &argument) {
  const QString a = argument.trimmed();
  const qsizetype last = a.lastIndexOf(QLatin1Char('"'));
  if (!a.startsWith(QLatin1Char('"')) || last <= 0) return {argument, {}};
  return {a.mid(1, last - 1), a.mid(last + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)};
}

namespace {
// Asks xdg-mime, briefly, which program the desktop keeps for a MIME type;
// empty when none (or no xdg-mime).
QString desktopDefaultFor(const QString &mimeType) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return QString();
  QProcess query;
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
  if (!query.waitForFinished(3000)) {
    query.kill();
    query.waitForFinished(500);
    return QString();
  }
  return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

bool tellNoFileManager(const QString &what, QWidget *parent) {
  msgBox(joinLines({QStringLiteral("No file manager could be started for this folder:"), QString(),
                    QDir::toNativeSeparators(what), QString(),
                    QStringLiteral("Install a file manager (for example Thunar, Nautilus or Dolphin)"),
                    QStringLiteral("and make it the desktop's program for folders.")}),
         mb::OkOnly | mb::Exclamation, QString(), parent);
  return false;
}

QString homeTrashFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
}
}  // namespace

bool DesktopHasFileManager() {
  if (urlOpener()) return true;
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) return false;
  return !desktopDefaultFor(QStringLiteral("inode/directory")).isEmpty();
}

bool DesktopHasMailProgram() {
  if (urlOpener()) return true;
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) return false;
  return !desktopDefaultFor(QStringLiteral("x-scheme-handler/mailto")).isEmpty();
}

bool ExploreFolder(const QString &folder, QWidget *parent) {
  // A file stands for the folder that holds it.
  QString target = QDir::currentPath();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) target = folder;
  else if (!folder.isEmpty() && QFileInfo(folder).isFile()) target = QFileInfo(folder).absolutePath();
  // xdg-open starts even where nothing can show a folder and only writes
  // to stderr then, so the desktop is asked first.
  if (!DesktopHasFileManager() || !openWithDesktop(QUrl::fromLocalFile(target)))
    return tellNoFileManager(target, parent);
  return true;
}

bool ShowRecycleBin(QWidget *parent) {
  const QString folder = homeTrashFolder();
  if (!urlOpener() && !desktopDefaultFor(QStringLiteral("x-scheme-handler/trash")).isEmpty() &&
      !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() &&
      openWithDesktop(QUrl(QStringLiteral("trash:///"))))
    return true;
  // Without a trash viewer the trash's own folder is the next best view.
  QDir().mkpath(folder);
  if (!DesktopHasFileManager() || !openWithDesktop(QUrl::fromLocalFile(folder)))
    return tellNoFileManager(folder, parent);
  return true;
}

bool OpenWebmail() {
  Host &host = Host::current();
  const QString kept = host.keptValue(QStringLiteral("WebmailAddress")).toString();
  const std::optional<QString> answer = inputBox(QStringLiteral("Enter URL for webmail interface."), QString(), kept);
  if (!answer || answer->trimmed().isEmpty()) return false;
  host.keepValue(QStringLiteral("WebmailAddress"), *answer);
  return RunProgramWithAddress(host.keptValue(QStringLiteral("BrowserProgram")).toString(), *answer);
}

bool RunProgramWithAddress(const QString &program, const QString &address) {
  return RunProgramWithAddress(program, address, LaunchOptions());
}

bool RunProgramWithAddress(const QString &program, const QString &address, const LaunchOptions &options) {
  const QString a = address.trimmed();
  if (AddressRefused(a)) return false;
  return RunSuiteProgram(program, a, options);
}

bool AddressRefused(const QString &address) {
  const QString a = address.trimmed();
  if (!a.startsWith(QLatin1Char('-'))) return false;
  msgBox(joinLines({QStringLiteral("This address cannot be opened:"), QString(), a, QString(),
                    QStringLiteral("An address must not begin with a hyphen.")}),
         mb::OkOnly | mb::Exclamation);
  return true;
}

QString QuoteIfHasSpace(const QString &text) {
  if (text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('"')) && !text.trimmed().isEmpty())
    return QLatin1Char('"') + text + QLatin1Char('"');
  return text;
}

QString FindDriveLetterForPath(const QString &tail) {
  QString rest = tail;
  if (rest.startsWith(QLatin1Char(':'))) rest.remove(0, 1);
  rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
  QString candidate;
  for (const Drive &d : driveTable()) {
    candidate = joinDrivePath(d.root, rest);
    const QString found = resolvePathCase(candidate);
    if (exists(found)) return found;
  }
  return candidate;
}

QString MapDriveFolderPath(const QString &path) {
  if (!isAbsoluteListPath(path)) return path;
  const QString native = toNative(path);
  QString candidate;
  if (const std::optional<DrivePathParts> form = splitDriveFolderForm(native)) {
    if (const std::optional<Drive> d = driveForLetter(form->letter))
      candidate = resolvePathCase(joinDrivePath(d->root, form->rest));
  } else if (const std::optional<DrivePathParts> part = splitDrivePath(native)) {
    candidate = FindDriveLetterForPath(QStringLiteral("/Drive_") + part->letter + QLatin1Char('/') + part->rest);
  }
  return exists(candidate) ? candidate : path;
}

QString LocateFileOnAnyDrive(QString &path) {
  if (path.size() > 1 && !isAbsoluteListPath(path)) path = joinDrivePath(programFolder(), path);
  QString native = toNative(path);
  QString result = native;
  if (!exists(native)) {
    if (const std::optional<DrivePathParts> form = splitDriveFolderForm(native))
      if (const std::optional<Drive> d = driveForLetter(form->letter))
        result = resolvePathCase(joinDrivePath(d->root, form->rest));
  }
  if (!exists(result)) {
    path = result;
    native = result;
    if (const std::optional<DrivePathParts> part = splitDrivePath(native)) {
      for (const Drive &d : driveTable()) {
        result = resolvePathCase(driveFolderPath(d, part->letter, part->rest));
        if (exists(result)) break;
      }
    }
  }
  if (!exists(result) && !isAbsoluteListPath(path)) result = joinDrivePath(QDir::currentPath(), path);
  return result;
}

bool RunUnicodeFileExplorer(const QString &folderPath) {
  const QString first = defaultProgramPath(QStringLiteral("C:\\Drive_G\\Varnholt\\GlyphAtlas\\GlyphAtlas.exe"));
  const QString second = joinDrivePath(programFolder(), QStringLiteral("GlyphAtlas"));
  const QString folder = toNative(folderPath);
  const QStringList args = folder.isEmpty() ? QStringList() : QStringList{folder};
  if (isFile(first)) return start(first, args);
  if (isFile(second)) return start(second, args);
  ShowCannotLocate(second);
  return false;
}

bool RunClipboardViewer() {
  return RunSuiteProgram(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Snipwatch\\VH_Snipwatch.exe"));
}

bool RunTextEditor(const QString &file) {
  return RunSuiteProgram(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Workbench\\VH_Workbench.exe"), file);
}

bool RunSmallExplorer(const QString &folder) {
  return RunSuiteProgram(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Shelver\\SmallExplorer\\SmallExplorer.exe"), folder,
                         QStringLiteral("IsDir"));
}

bool OpenCommandPrompt(const QString &folder) {
  QString program = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
  QStringList arguments;
  if (program.isEmpty()) {
    // $TERMINAL may carry its own switches.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("TERMINAL"));
    if (!command.isEmpty()) {
      program = QStandardPaths::findExecutable(command.takeFirst());
      arguments = command;
    }
  }
  if (program.isEmpty()) {
    ShowCannotLocate(QStringLiteral("x-terminal-emulator"));
    return false;
  }
  // The terminal opens in the folder it is started in; one that will not
  // start says why.
  ProgramStart start{program, arguments, !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString()};
  return startProgramOrTell(start);
}

bool OpenFileWithChosenProgram(const QString &file, const std::function<void()> &show) {
  Host &host = Host::current();
  const QString kept = QDir::currentPath();
  const int result = host.DialogResult;
  host.setValue(QStringLiteral("OpenWithFile"), file);
  host.DialogResult = 0;
  show ? show() : host.showOpenWithDialog();
  QCoreApplication::processEvents();
  const bool started = StartOpenWithChoice(file);
  host.DialogResult = result;
  QDir::setCurrent(kept);
  return started;
}

bool StartOpenWithChoice(const QString &file) {
  Host &host = Host::current();
  const QString command = host.value(QStringLiteral("OpenWithCommand")).toString();
  if (host.DialogResult == 1) {
    if (startProgram(command, {file})) return true;
    ShowCannotLocate(command);
    return false;
  }
  if (host.DialogResult == 3) {
    // An Outlook entry takes the file behind its "/f" switch.
    if (startProgram(command, {QStringLiteral("/f"), file})) return true;
    ShowCannotLocate(command);
    return false;
  }
  if (host.DialogResult != 2) return false;
  // The entry's program, its own arguments, then the file.
  QStringList words = QProcess::splitCommand(command);
  if (words.isEmpty()) return false;
  const QString program = words.takeFirst();
  if (startProgram(program, words << file)) return true;
  ShowCannotLocate(program);
  return false;
}

}  // namespace vh
