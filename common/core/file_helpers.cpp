#include "common/core/file_helpers.h"

#include "common/core/folder_browser.h"

#include <cmath>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QStringDecoder>

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/vb_format.h"

namespace vh {
namespace {

FileDialogHook &dialogHook() {
  static FileDialogHook h;
  return h;
}

std::function<void(const QString &)> &helpTreeHandler() {
  static std::function<void(const QString &)> h;
  return h;
}

void beep() {
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
}

// The patterns Qt's file dialog reads from a filter, as its documentation
// gives them: those in the brackets that end it (the whole text when it
// ends in none), split at blanks.
QStringList qtFilterPatterns(const QString &filter) {
  const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
  const QString patterns =
      filter.endsWith(QLatin1Char(')')) && open >= 0 ? filter.mid(open + 1, filter.size() - open - 2) : filter;
  return patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// "*.*" takes every file on Windows, also one without a dot; in Qt that is "*".
QString qtPattern(const QString &pattern) { return pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern; }

// A filter in the suite's Windows form for Qt's dialog: the patterns in its
// last brackets set apart by blanks, not semicolons ("(*.htm;*.html)" would
// be one pattern that no name matches), each in Qt's form.
QString qtDialogFilter(const QString &filter) {
  const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
  if (!filter.endsWith(QLatin1Char(')')) || open < 0) return filter;
  QStringList patterns;
  for (const QString &apart : qtFilterPatterns(filter))
    for (const QString &p : apart.split(QLatin1Char(';'), Qt::SkipEmptyParts)) patterns << qtPattern(p);
  return filter.left(open + 1) + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

bool listsAsProgram(const QFileInfo &entry) { return entry.isDir() || (entry.isFile() && entry.isExecutable()); }

// The list of a program choice: folders to go through, and the files that
// can be run.  (The dialog's own executable filter also hides whatever the
// user may read or write, which is nearly everything.)
class ProgramsOnlyModel : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool filterAcceptsRow(int row, const QModelIndex &parent) const override {
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    return !files || listsAsProgram(files->fileInfo(files->index(row, 0, parent)));
  }
};

// "###,###": digits grouped by three, nothing for zero.
QString groupedThousands(qint64 value) { return value == 0 ? QString() : digitsInThousands(value); }

std::optional<QString> runDialog(const FileDialogRequest &r) {
  if (dialogHook()) return dialogHook()(r);
  QWidget *owner = Host::current().mainWindow();
  QString chosen;
  if (r.kind == FileDialogRequest::Folder) {
    // The suite's folder browser: file-system folders, the whole tree.
    FolderBrowser browser;
    browser.Title = r.title;
    browser.Owner = owner;
    browser.InitialDir = r.initialFolder;
    browser.FileSystemOnly = true;
    chosen = browser.BrowseForFolder();
  } else {
    const QString start = r.initialFolder.isEmpty()
                              ? r.fileName
                              : joinDrivePath(r.initialFolder, QFileInfo(r.fileName).fileName());
    QStringList filters;
    for (const QString &f : r.filters) filters << qtDialogFilter(f);
    const QString filter = filters.join(QStringLiteral(";;"));
    if (r.kind == FileDialogRequest::OpenMany) {
      const QStringList files = QFileDialog::getOpenFileNames(owner, r.title, start, filter);
      if (files.size() == 1) chosen = files.first();
      if (files.size() > 1) {
        QStringList parts{QFileInfo(files.first()).absolutePath()};
        for (const QString &f : files) parts << QFileInfo(f).fileName();
        chosen = parts.join(QChar(0));
      }
    } else if ((r.kind == FileDialogRequest::Save && !r.defaultSuffix.isEmpty()) || r.centredOnScreen ||
               r.executablesOnly) {
      // Only a dialog object adds the suffix before it asks about replacing,
      // and only one can be placed before it opens.
      QFileDialog dialog(owner, r.title, start, filter);
      if (r.kind == FileDialogRequest::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(r.defaultSuffix);
      } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
      }
      if (r.centredOnScreen) CentreFormOnScreen(&dialog, owner);
      if (r.executablesOnly) {
        // The desktop's own dialog knows no such filter.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setProxyModel(new ProgramsOnlyModel(&dialog));
      }
      if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().first();
    } else {
      chosen = r.kind == FileDialogRequest::Save ? QFileDialog::getSaveFileName(owner, r.title, start, filter)
                                                  : QFileDialog::getOpenFileName(owner, r.title, start, filter);
    }
  }
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

QString folderOf(const QString &path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : path.left(slash + 1);
}

QString decodeUserText(const QByteArray &bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  return utf8.hasError() ? fromAnsi(bytes) : text;
}

}  // namespace

bool mayReplaceRenamed(const QString &chosen, const QString &written, QWidget *parent) {
  // A link whose target is gone is no file, but the save would make one
  // wherever it points.
  if (written == chosen || (!QFileInfo::exists(written) && !QFileInfo(written).isSymLink())) return true;
  return msgBox(QStringLiteral("This file already exists. Overwrite it?\r\n\r\n") + written,
                mb::YesNo | mb::Question | mb::DefaultButton2, QString(), parent) == mb::Yes;
}

bool mayWriteThroughDanglingLink(const QString &chosen, QWidget *parent) {
  const QFileInfo info(chosen);
  return !info.isSymLink() || info.exists() || mayReplaceRenamed(QString(), chosen, parent);
}

bool takeJpegEnding(QString &name, QWidget *parent) {
  const QString jpeg = name + QStringLiteral(".jpg");
  if (!mayReplaceRenamed(name, jpeg, parent)) return false;
  name = jpeg;
  return true;
}

namespace {
FailureWording &programFailureWording() {
  static FailureWording wording = FailureWording::Short;
  return wording;
}
}  // namespace

void setProgramFailureWording(FailureWording wording) {
  programFailureWording() = wording == FailureWording::ProgramWording ? FailureWording::Short : wording;
}

QString saveDeleteFailureText(const QString &path, bool deleting, const QString &errorDescription,
                              FailureWording wording) {
  if (wording == FailureWording::ProgramWording) wording = programFailureWording();
  const QString shown =
      path.trimmed().isEmpty() ? QStringLiteral("( no name specified or name is empty ! )") : path;
  const QString description =
      errorDescription.isEmpty() ? QStringLiteral("(unknown)") : QLatin1Char('"') + errorDescription + QLatin1Char('"');
  QString reason;
  switch (wording) {
    case FailureWording::Short: reason = QStringLiteral("Error: ") + description; break;
    case FailureWording::ReasonSentence:
      reason = QStringLiteral("The error was probably triggered for the following reason : \r\n\r\n") + description;
      break;
    case FailureWording::PossibleReason: reason = QStringLiteral("Possible reason :  ") + description; break;
    case FailureWording::ProgramWording: break;
  }
  return joinLines({QStringLiteral("Cannot ") + (deleting ? QStringLiteral("delete") : QStringLiteral("save")) +
                        QStringLiteral(" this file :"),
                    QString(), shown, QString(), reason}) +
         QStringLiteral("\r\n");
}

void ReportSaveDeleteFailure(const QString &path, bool deleting, const QString &errorDescription,
                             FailureWording wording) {
  beep();
  msgBox(saveDeleteFailureText(path, deleting, errorDescription, wording), mb::OkOnly | mb::Critical);
}

bool AskWriteOverUnreadBoxFile(const QString &path, int box, const QString &loaded, QWidget *owner) {
  return msgBox(QDir::toNativeSeparators(path) + kCrLf + kCrLf + QStringLiteral("could not be read whole when ") + loaded +
                    QStringLiteral(" were loaded.") + kCrLf + kCrLf + QStringLiteral("Write box ") + QString::number(box) +
                    QStringLiteral(" over it ?"),
                mb::YesNo | mb::Exclamation | mb::DefaultButton2, QString(), owner) == mb::Yes;
}

bool KillFileIfPresent(const QString &path, int mode) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) return true;
  QCoreApplication::processEvents();
  QFile file(path);
  if (file.remove()) return true;
  if (mode != 99) ReportSaveDeleteFailure(path, true, file.errorString());
  return false;
}

namespace {
// The drive that holds what the path names: a folder linked from another
// drive is on its own drive, whatever the path's letters say.  A path that
// leads nowhere (yet) is on the drive of the nearest folder above it.
std::optional<Drive> driveHolding(const QString &path) {
  const QString native = nativeListPath(path);
  const QString real = QFileInfo(nearestExistingFolder(native)).canonicalFilePath();
  if (!real.isEmpty())
    if (std::optional<Drive> d = driveOfPath(real)) return d;
  return driveOfPath(native);
}
}  // namespace

QString GetVolumeLabel(const QString &path) {
  const std::optional<Drive> d = driveHolding(path);
  return d ? d->name : QString();
}

QString GetShortPath(const QString &path) { return path; }

QString GetShortFileName(const QString &path) {
  const QFileInfo info(path);
  return !path.isEmpty() && info.isFile() ? info.fileName() : QString();
}

QString cannotLoadFileText(const QString &path, const QString &secondLine) {
  QStringList lines{QStringLiteral("Cannot load the following file:"), QString(), path};
  if (!secondLine.isEmpty()) lines << QString() << secondLine;
  lines << QString() << QStringLiteral("Current dir.: ") + QDir::toNativeSeparators(QDir::currentPath());
  return joinLines(lines);
}

void ShowCannotLoadFile(const QString &path, const QString &secondLine) {
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
  msgBox(cannotLoadFileText(path, secondLine), mb::OkOnly | mb::Exclamation);
}

void SetShortPathPair(const QString &path1, const QString &path2) {
  Host::current().setValue(QStringLiteral("ShortPath1"), GetShortPath(path1));
  Host::current().setValue(QStringLiteral("ShortPath2"), GetShortPath(path2));
}

QString EnsureTrailingBackslash(const QString &path) {
  if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) return path;
  return path + QLatin1Char('/');
}

bool FolderHasEntries(const QString &folder) {
  const QDir dir(nativeListPath(folder));
  if (!dir.exists()) return false;
  return !dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

QString nearestExistingFolder(QString folder) {
  folder = QDir::cleanPath(folder);
  while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
    const QString up = QFileInfo(folder).path();
    if (up == folder) return QString();
    folder = up;
  }
  return folder;
}

QString largeFileQuestionText(const QString &path, qint64 size) {
  // Halves go to the even neighbour: 1,000,500 bytes are 1,000 KB.
  const QString kb = groupedThousands(qint64(std::nearbyint(double(size) / 1000.0))) + QStringLiteral(" KB");
  return joinLines({QStringLiteral("File name: ") + QFileInfo(path).fileName() + QLatin1Char('\t'), QString(),
                    QStringLiteral("File size:    ") + kb, QString(), QStringLiteral("View this large file ?")});
}

bool ConfirmLargeFileView(const QString &path) {
  const qint64 size = QFileInfo(path).size();
  if (size <= 1000000) return true;
  return msgBox(largeFileQuestionText(path, size), mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
}

DriveSpace GetDriveSpace(const QString &path) {
  DriveSpace space;
  if (const std::optional<Drive> d = driveHolding(path)) space = {d->totalBytes, d->freeBytes};
  Host::current().setValue(QStringLiteral("DriveTotalSize"), space.totalBytes);
  Host::current().setValue(QStringLiteral("DriveFreeSpace"), space.freeBytes);
  return space;
}

DriveTypeAndLabel GetDriveTypeAndLabel(const QString &drive) {
  std::optional<Drive> d;
  if (drive.size() >= 2 && drive[1] == QLatin1Char(':'))
    d = driveForLetter(drive[0]);
  else
    d = driveOfPath(drive);
  DriveTypeAndLabel result{QStringLiteral("Fixed"), QStringLiteral("no label")};
  if (d) result = {driveTypeText(d->type), d->label};
  Host::current().setValue(QStringLiteral("DriveTypeText"), result.typeText);
  Host::current().setValue(QStringLiteral("DriveLabel"), result.label);
  return result;
}

void setFileDialogHook(FileDialogHook hook) { dialogHook() = std::move(hook); }

QStringList dialogFilters(const QString &filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    name.replace(QLatin1String("(*.*)"), QLatin1String("(*)"));
    QStringList patterns;
    for (const QString &p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString pattern = p.trimmed();
      if (!pattern.isEmpty()) patterns << qtPattern(pattern);
    }
    // Qt's dialog lists by the patterns in the caption's last brackets, set
    // apart by blanks: "(*.jpg;*.png)" would be one pattern that no name
    // matches.  Where the caption does not give the patterns so, they
    // follow it in Qt's form.
    if (!patterns.isEmpty() && qtFilterPatterns(name) != patterns)
      name += QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    out << name;
  }
  return out;
}

std::optional<QString> RunFileDialog(const FileDialogRequest &request) { return runDialog(request); }

QString lineBreakInPathText(const QString &path) {
  QString shown = path;
  shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return joinLines({QStringLiteral("This path holds a line break and cannot be kept in the settings file:"),
                    QString(), shown});
}

std::optional<QString> ChooseSettingsPath(const FileDialogRequest &request) {
  const std::optional<QString> chosen = runDialog(request);
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  if (chosen->contains(QLatin1Char('\r')) || chosen->contains(QLatin1Char('\n'))) {
    msgBox(lineBreakInPathText(*chosen), mb::OkOnly | mb::Exclamation);
    return std::nullopt;
  }
  return chosen;
}

std::optional<QString> ChooseBrowserProgram(const QString &current) {
  FileDialogRequest request;
  request.fileName = current;
  request.title = QStringLiteral("Get viewer for internet files (.HTM(L), etc.)");
  // Programs here have no extension of their own.
  request.filters = {QStringLiteral("Programs (*)")};
  request.executablesOnly = true;
  return ChooseSettingsPath(request);
}

QString BrowseForFolderPath(const QString &title) {
  FileDialogRequest r;
  r.kind = FileDialogRequest::Folder;
  r.title = title;
  return runDialog(r).value_or(QString());
}

CommonDialogResult ShowWindowsFileDialog(const QString &pattern, const QString &title, const QString &fileName,
                                         QString &initDir, int saveMode) {
  // Names kept in settings and lists are often in Windows form ("C:\texts\a.rtf"):
  // the dialog opens where the drive table puts them, not on a name that
  // holds backslashes in the current folder.
  const QString name = hasWindowsDriveForm(fileName) ? nativeFormPath(fileName) : fileName;
  if (hasWindowsDriveForm(initDir)) initDir = EnsureTrailingBackslash(nativeFormPath(initDir));
  if (initDir.isEmpty() && name.contains(QLatin1Char('/'))) initDir = folderOf(name);
  FileDialogRequest r;
  r.kind = saveMode != 0 ? FileDialogRequest::Save : FileDialogRequest::Open;
  r.title = title;
  r.fileName = name;
  r.initialFolder = initDir;
  QString patterns = pattern;
  patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
  r.filters = {QStringLiteral("Template: %1 (%2)").arg(pattern, patterns), QStringLiteral("All files (*)")};

  Host &host = Host::current();
  CommonDialogResult result;
  result.folder = host.value(QStringLiteral("CommonDialogFolder")).toString();
  std::optional<QString> chosen = runDialog(r);
  // The save dialog asks about a file of the chosen name only; a link whose
  // target is gone would have the save make a file wherever it points.
  if (chosen && !chosen->isEmpty() && saveMode != 0 && !mayWriteThroughDanglingLink(*chosen, host.mainWindow()))
    chosen.reset();
  if (chosen && !chosen->isEmpty()) {
    result = {*chosen, folderOf(*chosen), 1};
  } else if (chosen) {
    result = {};
  }
  // A cancel leaves the folder of the last choice but never a success flag
  // that a caller would take for a fresh choice.
  host.setValue(QStringLiteral("CommonDialogFile"), result.file);
  host.setValue(QStringLiteral("CommonDialogFolder"), result.folder);
  host.setValue(QStringLiteral("CommonDialogSuccess"), result.success);
  return result;
}

namespace {

// A line in Windows form in its other form under the drive-folder rule,
// read from the text as it stands, so that it serves also where the drive
// it names is not mounted here: X:\Drive_Y\rest -> Y:\rest, Y:\rest ->
// C:\Drive_Y\rest.
std::optional<QString> otherDriveFolderForm(const QString &line) {
  static const QRegularExpression windowsForm(QStringLiteral("^([A-Za-z]):[\\\\/](.*)$"));
  static const QRegularExpression driveFolder(QStringLiteral("^Drive_([A-Za-z])(?:[\\\\/](.*))?$"));
  const QRegularExpressionMatch m = windowsForm.match(line);
  if (!m.hasMatch()) return std::nullopt;
  const QString rest = m.captured(2);
  if (const QRegularExpressionMatch f = driveFolder.match(rest); f.hasMatch())
    return f.captured(1).toUpper() + QStringLiteral(":\\") + f.captured(2);
  return QStringLiteral("C:\\Drive_") + m.captured(1).toUpper() + QLatin1Char('\\') + rest;
}

}  // namespace

bool TakeFavouriteFolder(const QString &folder) {
  if (folder.trimmed().isEmpty() || folder.startsWith(QLatin1Char('-'))) return false;
  // A folder in this machine's own form keeps a backslash of its name.
  const QString native = nativeFormPath(folder);
  auto take = [](const QString &f) {
    Host::current().setValue(QStringLiteral("ChosenFavouriteFolder"), f);
    return true;
  };
  // A line that names no folder from the root would be looked for in
  // whatever folder the program is in: it names no location.
  if (QDir::isAbsolutePath(native) && QFileInfo(native).isDir()) return take(native);

  QString converted = native;
  if (const std::optional<QString> other = otherDriveFolderForm(folder)) {
    converted = nativeListPath(*other);
  } else if (const std::optional<DrivePathParts> form = splitDriveFolderForm(native)) {
    if (const std::optional<Drive> d = driveForLetter(form->letter)) converted = joinDrivePath(d->root, form->rest);
  } else if (const std::optional<DrivePathParts> part = splitDrivePath(native)) {
    const QList<Drive> drives = driveTable();
    if (!drives.isEmpty()) converted = driveFolderPath(drives.front(), part->letter, part->rest);
  }
  converted = resolvePathCase(converted);
  if (QDir::isAbsolutePath(converted) && QFileInfo(converted).isDir()) return take(converted);
  beep();
  msgBox(joinLines({QStringLiteral("Cannot locate this directory:"), QString(), converted}), mb::OkOnly | mb::Critical);
  return false;
}

QString userFolder(UserFolder which) {
  static const char *const kValues[] = {"DocumentsFolder", "DownloadsFolder", "DesktopFolder"};
  static const QStandardPaths::StandardLocation kPlaces[] = {
      QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation, QStandardPaths::DesktopLocation};
  const int i = int(which);
  QString folder = Host::current().value(QString::fromLatin1(kValues[i])).toString();
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(kPlaces[i]);
  return EnsureTrailingBackslash(folder);
}

void ReadEmailTextFile() {
  Host &host = Host::current();
  // Settings files come from Windows as often as not: "C:\..." is read
  // through the drive table.
  const QString path = nativeFormPath(host.setting(QStringLiteral("EmailTextFile")).toString());
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QString text = decodeUserText(file.readAll());
  // A line ends at CR LF, LF or a CR alone, as a line read from a text file
  // always did.
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = text.split(lineEnd);
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  QString email;
  for (const QString &line : lines) email += line + QStringLiteral("\r\n");
  host.setValue(QStringLiteral("EmailText"), email);
}

bool NameTakenInFolder(const QString &folder, const QString &name) {
  const QDir dir(folder);
  if (QFileInfo::exists(dir.filePath(name))) return true;
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString &entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool putNewFileInPlace(const QString &made, const QString &target, QString *error, bool *taken) {
  const QByteArray from = QFile::encodeName(made), to = QFile::encodeName(target);
  const auto fail = [&](int code) {
    if (error) *error = qt_error_string(code);
    if (taken) *taken = code == EEXIST;
    return false;
  };
  if (taken) *taken = false;
#if defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return fail(errno);
#endif
  // A file system without that rename: a second name made for the file
  // fails where the name is taken as well.
  if (::link(from.constData(), to.constData()) == 0) {
    ::unlink(from.constData());
    return true;
  }
  if (errno == EEXIST) return fail(EEXIST);
  // Neither (vfat, some network shares): the last look as close to the
  // move as it can be.
  struct stat st {};
  if (::lstat(to.constData(), &st) == 0) return fail(EEXIST);
  if (::rename(from.constData(), to.constData()) == 0) return true;
  return fail(errno);
}

QString newFileWorkName(const QString &target) {
  const QFileInfo info(target);
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  for (int i = 0;; ++i) {
    const QString name = QStringLiteral(".~new-") + QString::number(QCoreApplication::applicationPid()) +
                         QLatin1Char('-') + QString::number(i) + suffix;
    const QString candidate = QDir(info.absolutePath()).filePath(name);
    if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) return candidate;
  }
}

bool RefusedFolderAsSaveTarget(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isDir()) return false;
  msgBox(joinLines({QStringLiteral("A folder of this name exists:"), QString(), QDir::toNativeSeparators(path), QString(),
                    QStringLiteral("Enter another name for the file.")}),
         mb::OkOnly | mb::Exclamation);
  return true;
}

namespace {
// The two tests of pathsReachOneFile: the same path, or the same file
// (device and inode) of one that is there.
QString reachedName(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

std::optional<QPair<quint64, quint64>> reachedFile(const QString &path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
  return QPair<quint64, quint64>(quint64(st.st_dev), quint64(st.st_ino));
}
}  // namespace

bool pathsReachOneFile(const QString &a, const QString &b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  if (reachedName(a) == reachedName(b)) return true;
  const auto fa = reachedFile(a);
  return fa && fa == reachedFile(b);
}

FilesReached::FilesReached(const QSet<QString> &paths) {
  for (const QString &path : paths) add(path);
}

void FilesReached::add(const QString &path) {
  if (path.isEmpty()) return;
  names_.insert(reachedName(path));
  if (const auto file = reachedFile(path)) files_.insert(*file);
}

bool FilesReached::reaches(const QString &path) const {
  if (path.isEmpty()) return false;
  if (names_.contains(reachedName(path))) return true;
  const auto file = reachedFile(path);
  return file && files_.contains(*file);
}

bool NameTakenByOtherEntry(const QString &folder, const QString &name, const QString &own) {
  const QDir dir(folder);
  const QFileInfo target(dir.filePath(name));
  if (target.exists() || target.isSymLink()) {
    // On a file system that ignores case the name may lead to the entry itself.
    struct stat a {}, b {};
    const bool same = ::lstat(QFile::encodeName(target.filePath()).constData(), &a) == 0 &&
                      ::lstat(QFile::encodeName(dir.filePath(own)).constData(), &b) == 0 && a.st_dev == b.st_dev &&
                      a.st_ino == b.st_ino;
    if (!same) return true;
  }
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString &entry : entries)
    if (entry != own && entry.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString cannotChangeDirectoryText(const QString &folder) {
  return joinLines({QStringLiteral("Cannot change to the following directory:"), QString(), folder, QString(),
                    QStringLiteral("Current dir.: ") + QDir::currentPath()}) +
         QStringLiteral("\r\n");
}

void ShowCannotChangeDirectory(const QString &folder) {
  beep();
  msgBox(cannotChangeDirectoryText(folder), mb::OkOnly | mb::Exclamation);
}

void setHelpTreeHandler(std::function<void(const QString &)> handler) { helpTreeHandler() = std::move(handler); }

void ShowHelpTree() {
  Host &host = Host::current();
  const QString role = QStringLiteral("HelpTreeFile");
  // A program that keeps no settings line for its help file names it as a
  // host value.
  const QString named = host.hasSetting(role) ? host.setting(role).toString() : host.value(role).toString();
  const QString path = nativeFormPath(named);
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(named);
    return;
  }
  if (helpTreeHandler())
    helpTreeHandler()(path);
  else
    Host::current().showOptionUnavailable();
}

void ReadSettingsOrSayMissing(PositionalSettings &settings, const QString &path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    ShowSettingsFileMissing(path, CannotLocateForm::Short);
    return;
  }
  settings.readFile(path);
}

bool WriteSettingsOrReport(const PositionalSettings &settings, const QString &path, FailureWording wording) {
  QString error;
  if (settings.writeFile(path, &error)) return true;
  ReportSaveDeleteFailure(path, false, error, wording);
  return false;
}

}  // namespace vh
