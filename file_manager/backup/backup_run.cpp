#include "file_manager/backup/backup_run.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QHash>
#include <QStorageInfo>

#include <cerrno>
#include <climits>
#include <vector>
#include <optional>
#include <set>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "common/core/file_helpers.h"
#include "common/core/folder_walk.h"
#include "common/core/recycle_bin.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/backup/backup_log.h"
#include "common/core/whole_copy.h"

namespace vh::shelver {

// What the run knows of a target file (named, as the run keeps them).
namespace backupfacts {

struct FileFacts {
  bool exists = false;
  qint64 size = 0;
  qint64 seconds = 0;  // modified, since the epoch
};

// Whole minutes since the epoch: a file changed within the same minute is
// not newer.
qint64 wholeMinutes(qint64 seconds) { return seconds >= 0 ? seconds / 60 : -((59 - seconds) / 60); }

FileFacts factsOf(const QString &path) {
  FileFacts f;
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return f;
  f.exists = true;
  f.size = qint64(st.st_size);
  f.seconds = qint64(st.st_mtim.tv_sec);
  return f;
}

}  // namespace backupfacts

using backupfacts::FileFacts;
using backupfacts::factsOf;
using backupfacts::wholeMinutes;

namespace {

const QString kSizePicture = QStringLiteral("###,###,###");
const QString kCountPicture = QStringLiteral("###,###");
const QString kDrivePicture = QStringLiteral("###,###,###,###");
const QStringList kMonthNames = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                                 QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                                 QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                                 QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};



QString withSlash(const QString &folder) { return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'); }

// A file of a scanned folder; the root folder is the only one that ends
// with its separator.
QString scannedFilePath(const QString &folder, const QString &name) {
  return folder == QLatin1String("/") ? QString(QLatin1Char('/') + name) : QString(folder + QLatin1Char('/') + name);
}

bool isSameOrBelow(const QString &path, const QString &folder) {
  const QString p = QDir::cleanPath(path), f = QDir::cleanPath(folder);
  return p == f || p.startsWith(withSlash(f));
}

QString driveRootOf(const QString &path) {
  const std::optional<Drive> d = driveOfPath(path);
  return d ? d->root : QStringLiteral("/");
}

QString labelOf(const QString &path) {
  const std::optional<Drive> d = driveOfPath(path);
  return d ? d->label : QString();
}

// The drive as the log and the boxes name it: "E: [ label ] ", else "E:".
QString driveText(const QString &path, bool bracketed) {
  const std::optional<Drive> d = driveOfPath(path);
  if (!d) return path;
  const QString letter = QString(d->letter) + QLatin1Char(':');
  if (d->name.isEmpty()) return letter;
  return bracketed ? QString(letter + QStringLiteral(" [ ") + d->name + QStringLiteral(" ] "))
                   : QString(letter + QStringLiteral(" - ") + d->name);
}

int nameMax(const QString &folder) {
  const long n = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
  return n > 0 ? int(n) : 255;
}

// The folders of a path as the user's tree has them: the mount path
// stands for a drive letter, so "/tmp/usb" is no temporary folder.
QString belowDrive(const QString &path) {
  const std::optional<QString> rest = pathBelowDrive(path);
  return rest ? *rest : path;
}

}  // namespace

bool isUserDataDrive(const Drive &drive, const QList<Drive> &table) {
  const QString root = QDir::cleanPath(drive.root);
  if (root == QLatin1String("/")) return false;
  if (drive.type == DriveType::CdRom || drive.type == DriveType::RamDisk) return false;
  for (const Drive &other : table)
    if (QDir::cleanPath(other.root) == QLatin1String("/") && !other.device.isEmpty() && other.device == drive.device)
      return false;
  static const QStringList systemFolders = {
      QStringLiteral("/boot"), QStringLiteral("/efi"),  QStringLiteral("/recovery"), QStringLiteral("/usr"),
      QStringLiteral("/var"),  QStringLiteral("/opt"),  QStringLiteral("/srv"),      QStringLiteral("/etc"),
      QStringLiteral("/root"), QStringLiteral("/bin"),  QStringLiteral("/sbin"),     QStringLiteral("/lib"),
      QStringLiteral("/lib32"), QStringLiteral("/lib64"), QStringLiteral("/libx32"), QStringLiteral("/nix"),
      QStringLiteral("/snap"), QStringLiteral("/gnu"),  QStringLiteral("/proc"),     QStringLiteral("/sys"),
      QStringLiteral("/dev"),  QStringLiteral("/run")};
  for (const QString &f : systemFolders)
    if (isSameOrBelow(root, f)) return false;
  const QString label = drive.label + QLatin1Char(' ') + drive.name;
  if (label.contains(QLatin1String("system"), Qt::CaseInsensitive) ||
      label.contains(QLatin1String("Reserv"), Qt::CaseInsensitive))
    return false;
  const QFileInfo mounted(root);
  return !mounted.exists() || mounted.isDir();
}

bool targetIsReadOnly(const QString &targetPath) {
  if (const std::optional<Drive> d = driveOfPath(targetPath); d && d->readOnly) return true;
  // The nearest folder that is there; access() refuses even root on a
  // read-only mount.
  const QString folder = nearestExistingFolder(targetPath);
  return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK) != 0 && errno == EROFS;
}

QString readOnlyTargetText(const QString &targetPath) {
  const std::optional<Drive> d = driveOfPath(targetPath);
  const QString drive = d ? QString(d->letter) + QStringLiteral(":  ") + d->root : targetPath;
  return QStringLiteral("The target drive is read-only:\r\n\r\n") + drive +
         QStringLiteral("\r\n\r\nNothing can be copied to it.  Choose another target drive.");
}

QString targetUnavailableText(const QString &targetPath) {
  return QStringLiteral("The following backup target drive is not available:\r\n\r\n") + targetPath +
         QStringLiteral("\r\n\r\nYou must now select a new target drive.");
}

namespace {

struct ScannedFolder {
  QString path;
  QList<WalkedFile> files;
};

}  // namespace

bool holdsTempName(const QString &text) {
  return text.contains(QLatin1String("temp"), Qt::CaseInsensitive) ||
         text.contains(QLatin1String("tmp"), Qt::CaseInsensitive);
}

FilterDate backupFilterDate(const QDate &today, int preset) {
  // The length of February follows the current year, also for a date that
  // falls into the year before (the days of December do not need it).
  const int y0 = today.year();
  const int leap = (y0 % 4 != 0 || (y0 % 100 == 0 && y0 % 400 != 0)) ? 0 : 1;
  int day = today.day(), month = today.month(), year = y0;
  switch (preset) {
    case 1: day -= 1; break;
    case 2: day -= 3; break;
    case 3: day -= 5; break;
    case 4: day -= 7; break;
    case 5: day -= 14; break;
    case 6: month -= 1; break;
    case 7: month -= 2; break;
    case 8: month -= 3; break;
    case 9: month -= 6; break;
    case 10: day = 1; month = 1; break;
    case 11: year -= 1; break;
    default: break;
  }
  if (day <= 0) month -= 1;
  if (month <= 0) {
    month += 12;
    year -= 1;
  }
  if (preset > 5 && preset <= 11) {
    day = 1;
  } else if (day <= 0) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    day += lengths[month - 1] + (month == 2 ? leap : 0);
  }
  return {day, kMonthNames.value(month - 1), year};
}

QString onDriveOfLetter(const QString &path, QChar letter) {
  const std::optional<Drive> drive = driveForLetter(letter.toUpper());
  const std::optional<QString> below = pathBelowDrive(path);
  if (!drive || !below) return QString();
  return below->isEmpty() ? drive->root : joinDrivePath(drive->root, *below);
}

QString continueBatchText(const QString &nextSource) {
  return QStringLiteral("Continue with batch backup ?\r\n\r\nNext drive/directory      ") + nextSource + QStringLiteral("\r\n");
}

qint64 minuteNumber(const QDateTime &when) {
  const QDateTime t = when.toLocalTime();
  const QDate d = t.date();
  const QTime h = t.time();
  return ((qint64(d.year()) * 100 + d.month()) * 100 + d.day()) * 10000 + h.hour() * 100 + h.minute();
}

QString targetFolderFor(const QString &sourceFolder, const QString &targetPath, bool ignoreFirstFolder,
                        const QString &startParent, const QString &sourceRoot) {
  QString below;
  if (!startParent.isEmpty() && isSameOrBelow(sourceFolder, startParent)) {
    below = QDir(startParent).relativeFilePath(sourceFolder);
  } else {
    if (!sourceRoot.isEmpty() && isSameOrBelow(sourceFolder, sourceRoot)) {
      below = sourceFolder.mid(sourceRoot.size()).mid(sourceRoot.endsWith(QLatin1Char('/')) ? 0 : 1);
    } else {
      const std::optional<QString> rest = pathBelowDrive(sourceFolder);
      below = rest ? *rest : QDir::cleanPath(sourceFolder).mid(1);
    }
    if (ignoreFirstFolder) {
      const int slash = int(below.indexOf(QLatin1Char('/')));
      below = slash < 0 ? QString() : below.mid(slash + 1);
    }
  }
  if (below == QLatin1String(".")) below.clear();
  return below.isEmpty() ? QDir::cleanPath(targetPath) : joinDrivePath(QDir::cleanPath(targetPath), below);
}

QString confirmOverwriteText(const QString &source, const QString &target) {
  auto block = [](const QString &heading, const QString &path, bool leadingBreak) -> QString {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return QString();
    QString t;
    if (leadingBreak) t += QStringLiteral("\r\n");
    t += heading + QStringLiteral("\r\n\r\n");
    t += QStringLiteral("Path: ") + withSlash(info.absolutePath()) + QStringLiteral("\r\n\r\n");
    t += QStringLiteral("File: ") + info.fileName() + QStringLiteral("\r\n\r\n");
    t += QString(10, QLatin1Char(' ')) + QStringLiteral("Size:  ") + formatCount(double(info.size()), kSizePicture) +
         QStringLiteral("    Modified:  ") + formatDateTime(info.lastModified(), QStringLiteral("dd mmm yyyy  hh:mm")) +
         QStringLiteral("\t\r\n\r\n\r\n");
    return t;
  };
  return block(QStringLiteral("SOURCE (file to be copied) :"), source, true) +
         block(QStringLiteral("TARGET (file to be overwritten) :"), target, false) +
         QStringLiteral("Overwrite existing file ?\r\n");
}

int ConfirmOverwrite(const QString &source, const QString &target) {
  const int answer = msgBox(confirmOverwriteText(source, target), mb::YesNoCancel | mb::Question | mb::DefaultButton2);
  return answer == mb::Yes ? 1 : answer == mb::No ? 0 : -1;
}

BackupParams BackupParams::fromSettings(const ShelverSettings &s, QStringList *problems) {
  using namespace backupline;
  BackupParams p;
  auto on = [&](int line) { return s.text(line).trimmed() == QLatin1String("1"); };
  p.deleteSources = on(DeleteSources);
  p.createLog = on(CreateLog);
  p.onlyLog = on(OnlyLog);
  p.dateFilter = on(UseDateFilter);
  p.onlyUpdate = on(OnlyUpdate);
  p.onlyBranch = on(OnlyBranch);
  p.useExclusions = on(UseExclusions);
  p.logOnSource = on(LogOnSource);
  p.logOnTarget = on(LogOnTarget);
  p.startAtRightFolder = on(StartAtRightFolder);
  p.confirmCopy = on(ConfirmCopy);
  p.tempInFiles = on(TempInFiles);
  p.tempInFolders = on(TempInFolders);
  p.excludeImageFolders = on(ExcludeImageFolders);
  p.ignoreFirstFolder = on(IgnoreFirstFolder);
  p.doublePass = on(DoublePass);
  p.dayFirst = s.text(line::DayFirst).trimmed() != QLatin1String("0");
  bool ok = false;
  const QString typeText = s.text(UpdateType).trimmed();
  const int type = typeText.isEmpty() ? 0 : typeText.toInt(&ok);
  p.updateType = (typeText.isEmpty() || (ok && type >= 0 && type <= 2)) ? type : 0;
  if (!typeText.isEmpty() && p.updateType != type && problems)
    *problems << QStringLiteral("The stored type of update (\"%1\") is not 0, 1 or 2; both newer and missing files are taken.")
                     .arg(typeText);
  p.logPath = s.text(LogPath);
  p.fileTemplate = s.text(Template).trimmed().isEmpty() ? QStringLiteral("*.*") : s.text(Template).trimmed();
  for (int l = FirstExclusion; l <= LastExclusion; ++l) {
    // An entry is compared with the end of a path: line breaks and
    // surrounding blanks cannot end one.
    QString e = s.text(l);
    e.remove(QLatin1Char('\r'));
    e.remove(QLatin1Char('\n'));
    p.exclusions << e.trimmed();
  }
  p.day = s.text(Day).trimmed();
  p.monthName = s.text(MonthName).trimmed();
  p.year = s.text(Year).trimmed();
  bool dayOk = false, yearOk = false;
  const int d = p.day.toInt(&dayOk), y = p.year.toInt(&yearOk);
  int month = int(kMonthNames.indexOf(p.monthName)) + 1;
  if (month == 0) {
    bool monthOk = false;
    month = s.text(MonthNumber).trimmed().toInt(&monthOk);
    if (!monthOk) month = 0;
  }
  p.filterDate = (dayOk && yearOk) ? QDate(y, month, d) : QDate();
  if (p.dateFilter && !p.filterDate.isValid()) {
    if (problems)
      *problems << QStringLiteral("The date of the date filter (%1 %2 %3) is no date.").arg(p.day, p.monthName, p.year);
  }
  return p;
}

// --- The run ---

struct BackupRun::Impl {
  BackupRun &run;
  BackupParams &p;
  BackupHooks &h;
  BackupResult r;
  BackupLogWriter log;
  qint64 threshold = 0;  // seconds since the epoch of the filter's day
  bool useThreshold = false;
  QString startParent;
  QString sourceRoot;  // the mount of the current item's drive
  QList<Drive> itemDrives;  // the drive table as the current item began
  // The folders of the current item's source as the file system knows
  // them (device and inode), whatever path leads to them: a second mount
  // (a bind mount) shows a source folder under another drive's path, which
  // neither the path nor its links give away.
  std::set<std::pair<dev_t, ino_t>> sourceFolderIds;
  QHash<QString, bool> reachesSource;  // target folders (and their parents) looked at
  QString lastSourceFile, lastTargetFile;
  // Per source item.
  int itemFiles = 0;
  qint64 itemSize = 0;
  int itemIgnored = 0;
  QHash<QString, int> completeCopies;  // source -> targets that hold its complete copy
  // The counting pass's decision on each file of each folder (0 left out,
  // 1 taken, 2 left out by the exclusion list) and the target's facts, so
  // the copying pass looks at nothing twice.
  std::vector<std::vector<char>> decided;
  std::vector<std::vector<FileFacts>> targetFacts;
  QElapsedTimer sinceYield;
  int targetsCopied = 0;
  QString caption;  // the progress frame's caption
  bool endRun = false;  // the run ends at once, the window stays open

  Impl(BackupRun &owner) : run(owner), p(owner.p_), h(owner.h_) {}

  bool stop() const { return run.breakKey == 27; }
  // The folders of a path as the user's tree has them (see belowDrive),
  // without a look at the mounts for every file.
  QString belowSourceDrive(const QString &path) const {
    if (!sourceRoot.isEmpty() && isSameOrBelow(path, sourceRoot)) return path.mid(sourceRoot.size());
    return belowDrive(path);
  }
  // The window answers within a few milliseconds; letting its events run
  // after every small file would cost more than the copy.
  void yield() {
    if (!h.yield) return;
    if (sinceYield.isValid() && sinceYield.elapsed() < 8) return;
    h.yield();
    sinceYield.start();
  }
  bool logOn() const { return p.createLog && log.isOpen(); }
  bool copying() const { return !p.onlyLog && !p.listOnly; }
  QString kind() const {
    return p.onlyLog ? QStringLiteral("Log file") : p.listOnly ? QStringLiteral("File list") : QStringLiteral("Backup");
  }

  // The copied-files box's heading of a source and its target.
  void boxHeading(const QString &source, const QString &target) {
    if (!h.boxText) return;
    h.boxText(QStringLiteral("\r\n") + (p.onlyLog ? QStringLiteral("Creating log file for ") : QStringLiteral("Backing up files from ")) +
              driveText(source, true) + QStringLiteral("\r\n -  starting at folder ") + source +
              QStringLiteral("     ( target: ") + target + QStringLiteral(" )\r\n\r\n"));
  }

  void endOpen() {
    r.endedWithWindowOpen = true;
    endRun = true;
  }

  void writeHeading() {
    if (!logOn()) return;
    const QDateTime now = QDateTime::currentDateTime();
    log.line();
    log.line(kind() + QStringLiteral(" made on ") + formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy")) +
             QLatin1Char(' ') + formatTime(now.time(), QStringLiteral("hh:mm")));
    if (!p.onlyLog) r.lastBackupDate = formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy"));
    log.line();
    static const QStringList types = {QStringLiteral("Both more recent and non-existent"),
                                      QStringLiteral("Only those newer than on target"),
                                      QStringLiteral("Only those not existing on target")};
    log.line(QStringLiteral("File control:  ") + types.value(p.updateType));
    if (p.useExclusions) {
      QStringList used;
      for (const QString &e : std::as_const(p.exclusions))
        if (!e.isEmpty()) used << e;
      log.line(QStringLiteral("Exclusion list used:  Yes ( ") + (used.isEmpty() ? QStringLiteral(" ") : used.join(QLatin1Char(','))) +
               QStringLiteral(" )"));
    } else {
      log.line(QStringLiteral("Exclusion list used:  No"));
    }
    log.line(QStringLiteral("Ignore \"temp/tmp\" in files:  ") + (p.tempInFiles ? QStringLiteral("Yes") : QStringLiteral("No")));
    log.line(QStringLiteral("Ignore \"temp/tmp\" in folders:  ") + (p.tempInFolders ? QStringLiteral("Yes") : QStringLiteral("No")));
    log.line();
    if (p.dateFilter) {
      const QString date = p.day + QLatin1Char(' ') + p.monthName + QLatin1Char(' ') + p.year;
      log.line(p.archive ? QStringLiteral("Date filter, BEFORE: ") + date + QStringLiteral("  ( ARCHIVING )")
                         : QStringLiteral("Date filter, ON / AFTER: ") + date + QStringLiteral("  ( BACKUP )"));
    }
  }

  // Decides whether the file is taken; ignored tells that the exclusion
  // list left it out.
  bool selected(const QString &folder, const WalkedFile &f, const QString &targetFile, bool *ignored, FileFacts *t) {
    *ignored = false;
    const QString source = folder + QLatin1Char('/') + f.name;
    const qint64 seconds = f.modifiedSeconds;
    if (useThreshold) {
      if (!p.archive && seconds < threshold) return false;
      if (p.archive && seconds >= threshold) return false;
    }
    if (!p.listOnly) {
      const bool updating = p.onlyUpdate || p.onlyLog;
      if (updating || p.updateType == 1) *t = factsOf(targetFile);
      if (!updating) {
        if (p.updateType == 1 && !t->exists) return false;
      } else {
        const bool newer = !t->exists || wholeMinutes(seconds) > wholeMinutes(t->seconds);
        if (p.updateType == 0 && t->exists && !newer) return false;
        if (p.updateType == 1 && !(t->exists && newer)) return false;
        if (p.updateType == 2 && t->exists) return false;
      }
    }
    if (f.size == 0) return false;
    if (source.compare(p.logPath, Qt::CaseInsensitive) == 0) return false;
    if (!p.ownProgram.isEmpty() && source.compare(p.ownProgram, Qt::CaseInsensitive) == 0) return false;
    if (p.useExclusions) {
      const QString upper = source.toUpper();
      for (const QString &e : std::as_const(p.exclusions))
        if (!e.isEmpty() && upper.endsWith(e)) {
          *ignored = true;
          return false;
        }
    }
    if (p.tempInFiles && holdsTempName(f.name)) return false;
    if (p.tempInFolders && holdsTempName(belowSourceDrive(withSlash(folder)))) return false;
    return true;
  }

  // What the copies ahead of file `first` of the folder may take of the
  // files after it that the run is about to copy between the held folders:
  // as much as the free space left (after the first file's and those
  // planned ahead already) allows.  A file the run then passes over after
  // all only costs its copy, given up.
  CopiesAhead::Plan aheadPlan(const ScannedFolder &folder, const QString &targetFolder, const std::vector<char> &decisions,
                              qsizetype first, qint64 freeSpace, int nameLimit) const {
    return [&folder, &decisions, targetFolder, first, freeSpace, nameLimit](qsizetype j) mutable {
      CopiesAhead::Planned p;
      if (j >= folder.files.size()) return p;
      const WalkedFile &f = folder.files[j];
      p = {CopiesAhead::Planned::Take, f.name, QString(), f.size};
      if (j == first) return p;
      if (decisions[size_t(j)] != 1 || QFile::encodeName(f.name).size() > nameLimit ||
          QFile::encodeName(targetFolder + QLatin1Char('/') + f.name).size() >= PATH_MAX) {
        p.kind = CopiesAhead::Planned::PassOver;
        return p;
      }
      // A copy made ahead holds its whole size until it is named over the
      // old target, which only then frees its own: the run counts the
      // difference, the copies ahead the whole, so that together they never
      // fill the drive the log is written to as well.
      if (f.size + 4096 >= freeSpace) {
        p.kind = CopiesAhead::Planned::End;
        return p;
      }
      freeSpace -= f.size;
      return p;
    };
  }

  void noteSourceFolders(const QList<ScannedFolder> &folders) {
    sourceFolderIds.clear();
    reachesSource.clear();
    if (!copying()) return;
    for (const ScannedFolder &f : folders) {
      struct stat st {};
      if (::stat(QFile::encodeName(f.path).constData(), &st) == 0) sourceFolderIds.insert({st.st_dev, st.st_ino});
    }
  }

  // True when the target folder, or a folder above it up to the target's
  // drive, is one of the source's folders reached another way: copies made
  // there would land on the sources themselves.
  bool folderReachesSource(const QString &folder, const QString &targetRoot) {
    if (sourceFolderIds.empty()) return false;
    const auto known = reachesSource.constFind(folder);
    if (known != reachesSource.constEnd()) return known.value();
    bool reaches = false;
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) == 0)
      reaches = sourceFolderIds.count({st.st_dev, st.st_ino}) > 0;
    const QString parent = QFileInfo(folder).path();
    if (!reaches && !isSameOrBelow(targetRoot, folder) && parent != folder) reaches = folderReachesSource(parent, targetRoot);
    reachesSource.insert(folder, reaches);
    return reaches;
  }

  QList<ScannedFolder> scan(const QString &branch, const QStringList &targetFolders) {
    QList<ScannedFolder> folders;
    FolderWalkOptions o;
    o.templates = p.fileTemplate == QLatin1String("*.*") ? QString() : p.fileTemplate;
    o.includeHidden = true;
    o.fileDetails = true;
    o.secondsOnly = true;
    o.keepLinks = true;
    o.oneFileSystem = true;
    o.enterFolder = [&](const QString &folder) {
      for (const QString &t : targetFolders)
        if (!t.isEmpty() && isSameOrBelow(folder, t)) return false;
      return true;
    };
    const FolderWalkResult walked = walkFolderTree(branch, o, [&](const WalkedFolder &f) {
      folders.append({f.path, f.files});
      if ((folders.size() & 63) == 0) yield();
      return !stop();
    });
    r.skippedFolders << walked.unreadableFolders << walked.unreadableNames;
    r.specialEntries << walked.specialEntries;
    return folders;
  }

  void copyTarget(const QString &item, const QList<ScannedFolder> &folders, const QString &targetPath, int pass,
                  int *selectedCount) {
    BackupProgress progress;
    progress.counting = pass == 0;
    progress.maximum = *selectedCount;
    const QString targetRoot = driveRootOf(targetPath);
    const QStorageInfo storage(targetRoot);
    progress.targetTotal = storage.bytesTotal();
    progress.freeSpace = storage.bytesAvailable();
    progress.targetText = driveText(targetPath, false);
    const int nameLimit = copying() ? nameMax(targetRoot) : INT_MAX;
    if (pass == 1 && logOn()) {
      log.line();
      log.line(logSeparator());
      log.line(QStringLiteral("Source: ") + item);
      if (!p.listOnly) log.line(QStringLiteral("Target: ") + targetPath + QStringLiteral(" [") + labelOf(targetPath) + QLatin1Char(']'));
    }
    if (pass == 1) {
      ++targetsCopied;
      if (h.progress) h.progress(progress);
    }
    int count = 0;
    bool endTarget = false;
    // Where the copying to this target broke off for want of space or with
    // a failed copy: that file and the chosen ones after it are named.
    qsizetype unfinishedFolder = -1, unfinishedFile = 0;
    QString madeFolder;
    // The folders copied between stay open: each file is then found by its
    // name in them, not along its whole path at every step of its copy.
    CopyFolders copyFolders;
    if (pass == 0) {
      decided.assign(size_t(folders.size()), {});
      targetFacts.assign(size_t(folders.size()), {});
    }
    for (qsizetype fi = 0; fi < folders.size(); ++fi) {
      const ScannedFolder &folder = folders[fi];
      if (stop() || endTarget || endRun) break;
      yield();
      // A log run compares with the target as a backup would.
      const QString targetFolder =
          p.listOnly ? QString() : targetFolderFor(folder.path, targetPath, p.ignoreFirstFolder, startParent, sourceRoot);
      // A folder the target does not have yet holds none of the files: one
      // look at the folder spares a look at each of its files.
      const bool freshFolder = pass == 1 && copying() && !targetFolder.isEmpty() &&
                               ::access(QFile::encodeName(targetFolder).constData(), F_OK) != 0 && errno == ENOENT;
      // A target folder that a link on the target leads back onto the
      // source drive would take the copies over the sources themselves (or
      // over other files of the source), and "Delete source files" would
      // then put the only copy in the trash.
      if (pass == 1 && copying() && !targetFolder.isEmpty() && !sourceRoot.isEmpty() &&
          (staysOnDrive(targetFolder, sourceRoot, itemDrives) || folderReachesSource(targetFolder, targetRoot))) {
        r.ontoSourceDrive << targetFolder;
        continue;
      }
      if (pass == 1 && copying() && useThreshold && folder.path.size() > 1 &&
          !(p.tempInFolders && holdsTempName(belowSourceDrive(folder.path))) &&
          !(p.excludeImageFolders && folder.path.contains(QLatin1String("_Images"), Qt::CaseInsensitive))) {
        const QFileInfo info(folder.path);
        const QDateTime made = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
        const qint64 m = made.toSecsSinceEpoch();
        if (p.archive ? m < threshold : m >= threshold) QDir().mkpath(targetFolder);
      }
      bool blankWritten = false;
      std::vector<char> &decisions = decided[size_t(fi)];
      std::vector<FileFacts> &facts = targetFacts[size_t(fi)];
      const bool known = pass == 1 && decisions.size() == size_t(folder.files.size());
      // A run that asks before each copy copies nothing ahead of its answer.
      const bool aheadAllowed = pass == 1 && known && copying() && !p.confirmCopy;
      // A copy made ahead takes its name only when the run reaches its file
      // and logs it: a stop or an error before that gives it up, and no file
      // stands in the target that the log does not name, nor the other way
      // round.
      CopiesAhead ahead;
      if (pass == 0) {
        decisions.assign(size_t(folder.files.size()), 0);
        facts.assign(size_t(folder.files.size()), FileFacts{});
      }
      for (qsizetype k = 0; k < folder.files.size(); ++k) {
        const WalkedFile &f = folder.files[k];
        if (stop() || endTarget || endRun) break;
        const QString source = scannedFilePath(folder.path, f.name);
        const QString target = targetFolder.isEmpty() ? QString() : targetFolder + QLatin1Char('/') + f.name;
        bool ignored = false;
        bool taken = false;
        FileFacts targetKnown;
        if (known) {
          taken = decisions[size_t(k)] == 1;
          ignored = decisions[size_t(k)] == 2;
          targetKnown = facts[size_t(k)];
        } else {
          taken = selected(folder.path, f, target, &ignored, &targetKnown);
          if (pass == 0) {
            decisions[size_t(k)] = taken ? 1 : ignored ? 2 : 0;
            facts[size_t(k)] = targetKnown;
          }
        }
        if (!taken) {
          if (ignored && pass == 1) {
            r.ignoredFiles << source;
            ++r.ignoredCount;
            ++itemIgnored;
          }
          continue;
        }
        if (pass == 0) {
          ++count;
          continue;
        }
        if (p.confirmCopy && !p.listOnly) {
          const int answer = h.confirmCopy ? h.confirmCopy(source, target) : ConfirmOverwrite(source, target);
          if (answer < 0) {
            endTarget = true;
            break;
          }
          if (answer == 0) continue;
        }
        if (logOn() && !blankWritten) {
          log.line();
          blankWritten = true;
        }
        const bool updating = p.onlyUpdate || p.onlyLog || p.updateType == 1;
        const FileFacts before =
            target.isEmpty() || freshFolder ? FileFacts{} : (known && updating) ? targetKnown : factsOf(target);
        if (copying()) {
          yield();
          const qint64 needed = !before.exists ? f.size : before.size < f.size ? f.size - before.size : 0;
          if (needed + 4096 >= progress.freeSpace) {
            ahead.giveUp();
            QApplication::beep();
            msgBox(QStringLiteral("Not enough space on target for copy !\r\n\r\nTarget drive\t") + targetRoot +
                       QStringLiteral("\r\nTotal space\t") + formatCount(double(progress.targetTotal), kSizePicture) +
                       QStringLiteral("\r\nFree space\t") + formatCount(double(progress.freeSpace), kSizePicture) +
                       QStringLiteral("\r\n\r\nHalted at\t") + source + QStringLiteral("\r\nSize\t") +
                       formatCount(double(f.size), kSizePicture),
                   mb::OkOnly | mb::Exclamation);
            endTarget = true;
            unfinishedFolder = fi;
            unfinishedFile = k;
            break;
          }
          progress.freeSpace -= needed;
        }
        if (before.exists)
          ++progress.updatedFiles;
        else
          ++progress.newFiles;
        progress.currentFile = f.name;
        progress.currentFolder = folder.path;
        // Kept in UTC: the log's date field takes the local time itself.
        // Made once for the box, the results and the log line alike.
        const QString dateField = logDateField(qint64(f.modifiedSeconds), p.dayFirst);
        const QString dateText = dateField.trimmed();
        const QString sizeText = logSizeText(f.size);
        if (h.boxText)
          h.boxText(source + QStringLiteral("     [ ") + formatCount(double(f.size), kSizePicture) + QStringLiteral(", ") +
                    dateText + QStringLiteral(" ]\r\n"));
        bool done = true;
        if (copying()) {
          const QByteArray nameBytes = QFile::encodeName(f.name);
          if (nameBytes.size() > nameLimit || QFile::encodeName(target).size() >= PATH_MAX) {
            r.longTargetPaths << target;
            continue;
          }
          if (madeFolder != targetFolder && !QDir().mkpath(targetFolder)) {
            ahead.giveUp();
            if (msgBox(QStringLiteral("Target directory does not exist!\r\n\r\n") + targetFolder +
                           QStringLiteral("\r\n\r\nContinue with backup anyway?"),
                       mb::YesNo | mb::Exclamation) != mb::Yes) {
              endOpen();
              break;
            }
          }
          madeFolder = targetFolder;
          copyFolders.setSource(folder.path);
          copyFolders.setTarget(targetFolder);
          const WholeCopyResult copied =
              aheadAllowed ? ahead.copyAtTurn(copyFolders, k, f.name, f.name,
                                              aheadPlan(folder, targetFolder, decisions, k,
                                                        progress.freeSpace - ahead.bytesAhead(), nameLimit))
                           : copyWholeFile(copyFolders, f.name);
          // Nothing is copied ahead while the run waits for an answer.
          if (!copied.ok) ahead.giveUp();
          if (copied.vanished) {
            if (msgBox(QStringLiteral("Cannot find this file:\r\n\r\n") + source +
                           QStringLiteral("\r\n\r\nContinue with backup anyway?"),
                       mb::YesNo | mb::Exclamation) != mb::Yes)
              endOpen();
            continue;
          }
          if (!copied.ok) {
            if (copied.tooSmall)
              ReportCopyTooSmall(source, copied.sourceSize, target, copied.copiedSize);
            else
              msgBox(QStringLiteral("Source: ") + source + QStringLiteral("\r\n\r\nTarget: ") + target +
                         QStringLiteral("\r\n\r\n") + copied.error + QStringLiteral("\r\n"),
                     mb::OkOnly | mb::Critical);
            msgBox(QStringLiteral("\tA major error has occurred during backup.\r\n\r\nUnfortunately, the operation cannot be continued.\t"),
                   mb::OkOnly | mb::Critical);
            r.majorError = true;
            endOpen();
            unfinishedFolder = fi;
            unfinishedFile = k;
            break;
          }
          if (p.deleteSources) ++completeCopies[source];
          lastTargetFile = target;
          done = true;
        }
        lastSourceFile = source;
        ++progress.filesDone;
        if (h.progress) h.progress(progress);
        if (done) r.rows.append({source, sizeText, dateText, target});
        if (logOn()) log.line(logFileLine(source, sizeText, dateField));
        ++itemFiles;
        itemSize += f.size;
      }
    }
    if (pass == 0) *selectedCount = count;
    if (unfinishedFolder >= 0) noteNotCopied(folders, unfinishedFolder, unfinishedFile, targetPath);
  }

  void noteNotCopied(const QList<ScannedFolder> &folders, qsizetype fromFolder, qsizetype fromFile, const QString &targetPath) {
    for (qsizetype fi = fromFolder; fi < folders.size() && size_t(fi) < decided.size(); ++fi) {
      const ScannedFolder &folder = folders[fi];
      const std::vector<char> &decisions = decided[size_t(fi)];
      if (decisions.size() != size_t(folder.files.size())) continue;
      const QString targetFolder = targetFolderFor(folder.path, targetPath, p.ignoreFirstFolder, startParent, sourceRoot);
      for (qsizetype k = fi == fromFolder ? fromFile : 0; k < folder.files.size(); ++k) {
        if (decisions[size_t(k)] != 1) continue;
        const QString &name = folder.files[k].name;
        r.notCopied << scannedFilePath(folder.path, name) + QStringLiteral("  ->  ") + targetFolder + QLatin1Char('/') + name;
      }
    }
  }

  void writeSummary(const QString &targetPath, int examined) {
    if (!logOn()) return;
    const QStorageInfo storage(driveRootOf(targetPath.isEmpty() ? QStringLiteral("/") : targetPath));
    log.line();
    log.line(QStringLiteral("Files found :  ") + formatCount(itemFiles, kCountPicture));
    log.line();
    log.line(QStringLiteral("Total size  :  ") + formatCount(double(itemSize), kSizePicture));
    log.line();
    log.line(QStringLiteral("Source directories examined :  ") + formatCount(examined, kCountPicture));
    log.line();
    log.line(QStringLiteral("Total size of target :  ") + formatCount(double(storage.bytesTotal()), kDrivePicture));
    log.line();
    log.line(QStringLiteral("Free space on target :  ") + formatCount(double(storage.bytesAvailable()), kDrivePicture));
    log.line();
    if (itemIgnored > 0) {
      log.line(QStringLiteral("[ Files ignored when ") + (p.onlyLog ? QStringLiteral("making log") : QStringLiteral("doing backup")) +
               QStringLiteral(": ") + formatCount(itemIgnored, kDrivePicture) + QStringLiteral(". Click \"Ignored files\" to view. ]"));
      log.line();
    }
    log.line(logSeparator());
  }

  void writeFooter() {
    if (!logOn()) return;
    const int drives = int(p.targetDrives.size());
    log.line(logSeparator());
    log.line();
    log.line(QStringLiteral("No. of target drives used for backup :   ") + QString::number(drives >= 2 ? drives : 0));
    log.line();
    log.line(logSeparator());
    log.line(logSeparator());
  }

  // The copied sources go to the trash once every target that was copied
  // to holds a complete copy.
  void trashSources() {
    if (!p.deleteSources || !copying() || targetsCopied == 0) return;
    for (auto it = completeCopies.constBegin(); it != completeCopies.constEnd(); ++it) {
      if (it.value() < targetsCopied) continue;
      QString reason;
      if (!moveToRecycleBin(it.key(), &reason)) r.notTrashed << it.key() + QStringLiteral("  (") + reason + QLatin1Char(')');
    }
  }

  void copyLogTo(const QString &path) {
    if (path.isEmpty()) return;
    const QString root = driveRootOf(path);
    if (root == driveRootOf(p.logPath)) return;
    const QString copy = joinDrivePath(root, QFileInfo(p.logPath).fileName());
    if (!QFileInfo(p.logPath).isFile()) return;
    const qint64 length = QFileInfo(p.logPath).size();
    if (length + 4096 > QStorageInfo(root).bytesAvailable()) return;
    const WholeCopyResult c = copyWholeFile(p.logPath, copy);
    if (!c.ok) {
      ReportCopyTooSmall(p.logPath, length, copy, QFileInfo(copy).size());
      endOpen();
    }
  }

  void repetition() {
    if (!p.listOnly && p.deleteSources) {
      if (msgBox(QStringLiteral("You have chosen to delete source files during this backup operation\r\n\r\nAre you sure you want to continue?\r\n"),
                 mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
        endOpen();
        return;
      }
    }
    r.ignoredFiles.clear();
    r.ignoredCount = 0;
    r.rows.clear();
    r.notCopied.clear();
    r.totalSize = 0;
    r.filesFound = 0;
    r.foldersExamined = 0;
    if (p.createLog) {
      QString error;
      if (!log.open(p.logPath, &error)) {
        msgBox(QStringLiteral("Error creating log file!\r\n\r\n") + error);
        QApplication::beep();
        p.createLog = false;
        r.logSwitchedOff = true;
      }
    }
    const bool batch = !p.itemTargets.isEmpty();
    const QStringList letters = batch && !p.driveLetters.isEmpty() ? p.driveLetters : QStringList{QString()};
    for (const QString &letter : letters) {
      if (endRun || stop()) break;
      QStringList itemTargets = p.itemTargets;
      if (!letter.isEmpty()) {
        for (QString &t : itemTargets)
          if (!t.trimmed().isEmpty()) t = onDriveOfLetter(t, letter.at(0));
        const std::optional<Drive> drive = driveForLetter(letter.at(0).toUpper());
        if (drive && h.targetStarted) h.targetStarted(drive->root);
      }
      for (qsizetype item = 0; item < p.sources.size(); ++item) {
        const QString &entry = p.sources.at(item);
        if (endRun || stop()) break;
        if (entry.trimmed().isEmpty()) continue;
        if (!QFileInfo(entry).isDir()) {
          msgBox(QStringLiteral("Cannot change to this location\r\n\r\n") + entry + QStringLiteral("\r\n"), mb::OkOnly | mb::Exclamation);
          continue;
        }
        const QString source = QDir::cleanPath(QFileInfo(entry).absoluteFilePath());
        QStringList targets;
        if (!p.listOnly) {
          // A batch item's own target must be there; another run's target
          // folder was checked before the run.
          const QString itemTarget = batch ? itemTargets.value(item) : QString();
          if (batch && (itemTarget.trimmed().isEmpty() || !QFileInfo(itemTarget).isDir())) {
            msgBox(QStringLiteral("Cannot change to this location\r\n\r\n") + itemTarget + QStringLiteral("\r\n"),
                   mb::OkOnly | mb::Exclamation);
            endOpen();
            return;
          }
          const QStringList drives = !batch && p.targetDrives.size() >= 2 ? p.targetDrives : QStringList{QString()};
          for (const QString &d : drives) {
            QString t = batch ? itemTarget : p.targetPath;
            if (!d.isEmpty()) {
              const std::optional<QString> below = pathBelowDrive(p.targetPath);
              t = below && !below->isEmpty() ? joinDrivePath(d, *below) : d;
            }
            targets << QDir::cleanPath(t);
            if (driveRootOf(t) == driveRootOf(source)) {
              msgBox(QStringLiteral("Backup is only possible with a different drive as target!"), mb::OkOnly | mb::Exclamation);
              endOpen();
              return;
            }
          }
          // A target that takes nothing is said to be read-only, once, and
          // left out; with none left the window stays open for another.
          if (copying()) {
            QStringList writable;
            for (const QString &t : std::as_const(targets)) {
              if (targetIsReadOnly(t)) {
                msgBox(readOnlyTargetText(t), mb::OkOnly | mb::Exclamation);
                continue;
              }
              writable << t;
            }
            if (writable.isEmpty()) {
              endOpen();
              return;
            }
            targets = writable;
          }
        } else {
          targets << QString();
        }
        itemFiles = 0;
        itemSize = 0;
        itemIgnored = 0;
        completeCopies.clear();
        targetsCopied = 0;
        writeHeading();
        // One reading of the drives serves the whole item.
        itemDrives = driveTable();
        const std::optional<Drive> sourceDrive = driveOfPath(source, itemDrives);
        sourceRoot = sourceDrive ? sourceDrive->root : QStringLiteral("/");
        // The whole drive is the source only on a volume of the user's own: a
        // folder of the root file system is backed up within itself, not with
        // the system around it.
        const bool wholeDrive = !p.onlyBranch && sourceDrive && isUserDataDrive(*sourceDrive, itemDrives);
        const QString branch = wholeDrive ? sourceRoot : source;
        if (p.startAtRightFolder && !p.ignoreFirstFolder) startParent = QFileInfo(source).absolutePath();
        caption = QStringLiteral(" Examining source drive  ") + driveText(source, true).trimmed();
        if (h.caption) h.caption(caption);
        if (targets.size() < 2) boxHeading(source, p.listOnly ? p.targetPath : targets.constFirst());
        const QList<ScannedFolder> folders = scan(branch, targets);
        noteSourceFolders(folders);
        for (const QString &target : std::as_const(targets)) {
          if (endRun || stop()) break;
          if (targets.size() >= 2) {
            if (h.targetStarted) h.targetStarted(driveRootOf(target));
            boxHeading(source, target);
          }
          int selectedCount = 0;
          bool skip = false;
          for (int pass = 0; pass < 2 && !skip && !endRun && !stop(); ++pass) {
            if (!p.listOnly) {
              const QString label = labelOf(target);
              if (label.isEmpty() || label.contains(QLatin1String("no label"), Qt::CaseInsensitive)) {
                const std::optional<Drive> d = driveOfPath(target);
                const int answer = h.faultyDrive ? h.faultyDrive(d ? QString(d->letter) + QLatin1Char(':') : target, label) : 1;
                if (answer == 0) {
                  run.breakKey = 27;
                  break;
                }
                if (answer == 2) {
                  skip = true;
                  break;
                }
              }
            }
            if (!p.listOnly && !caption.contains(QLatin1String("Checking"))) {
              caption += QStringLiteral(";  Checking target drive  ") + driveText(target, false) + QLatin1Char(' ');
              if (h.caption) h.caption(caption);
            }
            copyTarget(branch, folders, target, pass, &selectedCount);
          }
        }
        trashSources();
        r.totalSize += itemSize;
        r.filesFound += itemFiles;
        if (!stop() && !endRun) {
          int examined = 0;
          for (const ScannedFolder &f : folders)
            if (QFileInfo(f.path).isDir()) ++examined;
          r.foldersExamined += examined;
          writeSummary(targets.constLast(), examined);
        }
        if (!r.ignoredFiles.isEmpty()) r.ignoredFiles << QStringLiteral("+ ").repeated(80);
        if (stop()) {
          r.stopped = true;
          if (h.stopped) h.stopped();
        }
        writeFooter();
        if (batch && p.pauseBetweenItems && !endRun && !stop()) {
          qsizetype next = item + 1;
          while (next < p.sources.size() && p.sources.at(next).trimmed().isEmpty()) ++next;
          if (next < p.sources.size()) {
            QApplication::beep();
            if (msgBox(continueBatchText(p.sources.at(next)), mb::YesNo | mb::Question) != mb::Yes) break;
          }
        }
      }
    }
    if (log.isOpen()) {
      r.logWritten = log.close();
      r.logFailed = !r.logWritten;
      r.logError = log.error();
    }
    // A log that could not be written leaves the old one, which no copy
    // may pass off as this run's.
    if (p.createLog && !endRun && r.logWritten) {
      if (p.logOnSource) copyLogTo(lastSourceFile);
      if (p.logOnTarget && !endRun) copyLogTo(lastTargetFile);
    }
  }
};

BackupRun::BackupRun(BackupParams params, BackupHooks hooks) : p_(std::move(params)), h_(std::move(hooks)) {}

BackupResult BackupRun::run() {
  Impl run(*this);
  breakKey = -1;
  BackupParams &p = p_;
  if (!p.listOnly) {
    if (p.ignoreFirstFolder) p.startAtRightFolder = false;
    const QString first = p.sources.value(0);
    if (!p.itemTargets.isEmpty() && p.targetPath.trimmed().isEmpty()) {
      p.targetPath = p.itemTargets.constFirst();
      if (!p.driveLetters.isEmpty()) p.targetPath = onDriveOfLetter(p.targetPath, p.driveLetters.constFirst().at(0));
    }
    if (p.targetPath.trimmed().isEmpty()) p.targetPath = driveRootOf(first);
    if (!QFileInfo(p.targetPath).isDir()) {
      msgBox(targetUnavailableText(p.targetPath), mb::OkOnly | mb::Critical);
      run.r.endedWithWindowOpen = true;
      return run.r;
    }
  }
  if (p.dateFilter && p.filterDate.isValid()) {
    run.threshold = p.filterDate.startOfDay().toSecsSinceEpoch();
    run.useThreshold = true;
  }
  if (p.deleteSources && p.doublePass) {
    msgBox(QStringLiteral("Double pass not performed when deleting source files."), mb::OkOnly | mb::Information);
    p.doublePass = false;
  }
  const int repetitions = p.doublePass ? 2 : 1;
  int firstFiles = 0;
  qint64 firstSize = 0;
  for (int rep = 0; rep < repetitions; ++rep) {
    run.repetition();
    if (run.endRun) break;
    if (rep == 0 && repetitions == 2) {
      firstFiles = run.r.filesFound;
      firstSize = run.r.totalSize;
      const QString picture = kSizePicture;
      if (msgBox(QStringLiteral("First pass of two yielded these results :\r\n\r\nFiles to copy\t") +
                     formatCount(firstFiles, picture) + QStringLiteral("\r\nTotal size\t\t") + formatCount(double(firstSize), picture) +
                     QStringLiteral("\r\n\r\nNo. of target drives\t") + QString::number(std::max<qsizetype>(1, p.targetDrives.size())) +
                     QStringLiteral("\r\n\r\nContinue to next pass?"),
                 mb::YesNo | mb::Question) != mb::Yes)
        break;
      breakKey = -1;
    } else if (rep == 1) {
      if (run.r.filesFound == firstFiles && run.r.totalSize == firstSize) {
        msgBox(QStringLiteral("Results of both passes the same."), mb::OkOnly | mb::Information);
      } else {
        const QString picture = kSizePicture;
        msgBox(QStringLiteral("Discrepancy between results from first and second pass:\r\n\r\nFirst pass:\r\nFiles to copy\t") +
                   formatCount(firstFiles, picture) + QStringLiteral("\r\nTotal size\t\t") + formatCount(double(firstSize), picture) +
                   QStringLiteral("\r\n\r\nSecond pass:\r\nFiles to copy\t") + formatCount(run.r.filesFound, picture) +
                   QStringLiteral("\r\nTotal size\t\t") + formatCount(double(run.r.totalSize), picture) +
                   QStringLiteral("\r\n\r\nRepeat backup procedure until results are the same."),
               mb::OkOnly | mb::Exclamation);
      }
    }
  }
  if (breakKey == 27) run.r.stopped = true;
  return run.r;
}

}  // namespace vh::shelver
