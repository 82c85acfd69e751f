#pragma once
// The backup engine: walks the folders of a source, decides file by file
// what to copy by date filter, template, update rule and exclusions, copies
// each chosen file whole to one or several target drives, writes the log,
// keeps the result lists and can move the copied sources to the trash.
// No widgets: the window hands in its settings and hooks for progress,
// questions and the yield that keeps it responsive.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/platform/system/drives.h"
#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {

// Lines of VH_Shelver.ini the backup keeps.
namespace backupline {
inline constexpr int DeleteSources = 12, CreateLog = 13, LogPath = 14, OnlyLog = 15, UseDateFilter = 16,
                     OnlyUpdate = 17, OnlyBranch = 18, MonthName = 19, MonthNumber = 20, Day = 21, Year = 22,
                     TargetDrive = 23, Template = 24, FirstExclusion = 25, LastExclusion = 40, UseExclusions = 41, PauseAfterItem = 65, ManyDrives = 117,
                     LogOnSource = 67, LogOnTarget = 68, TargetPath = 69, StartAtRightFolder = 82,
                     ConfirmCopy = 88, UpdateType = 100, TempInFiles = 113, TempInFolders = 116,
                     ExcludeImageFolders = 151, IgnoreFirstFolder = 158, LastBackupDate = 330, WindowColour = 511,
                     Top = 539, Left = 540, Height = 541, Width = 542, AskLogRunFirst = 562, AutoUseFilter = 574, ButtonsInColour = 705, Windows10Style = 706,
                     FilterChoice = 575, DoublePass = 701;
}  // namespace backupline

struct BackupParams {
  bool deleteSources = false, createLog = false, onlyLog = false, dateFilter = false, onlyUpdate = false,
       onlyBranch = false, useExclusions = false, logOnSource = false, logOnTarget = false,
       startAtRightFolder = false, confirmCopy = false, tempInFiles = false, tempInFolders = false,
       excludeImageFolders = false, ignoreFirstFolder = false, doublePass = false;
  int updateType = 0;  // 0 newer and missing, 1 only newer, 2 only missing
  QString logPath;
  QString fileTemplate = QStringLiteral("*.*");
  QStringList exclusions;  // 16 entries, blanks kept
  // The date filter's texts as stored; the date they give (invalid when
  // they give none).
  QString day, monthName, year;
  QDate filterDate;
  bool dayFirst = true;  // dates in the log: dd.mm.yyyy, else mm/dd/yyyy

  bool archive = false;   // keep files older than the date
  bool listOnly = false;  // "Just list files"
  QStringList sources;    // one item per entry (blank entries are passed over)
  QString targetPath;     // folder on the target drive (its root: the whole drive)
  QStringList targetDrives;  // roots of the chosen drives; two or more: the same folder on each
  // A batch: the target folder of each source item, in step with sources;
  // empty for every other run.  With drive letters the whole list of items
  // runs once per letter, each target moved to that letter's drive.
  QStringList itemTargets;
  QStringList driveLetters;
  bool pauseBetweenItems = false;  // ask before each next batch item
  QString ownProgram;        // never copied

  // The settings' values, with their faults named in problems (one message
  // each): an update type outside 0-2 counts as 0, a date that is no date
  // switches the filter off.
  static BackupParams fromSettings(const ShelverSettings &settings, QStringList *problems = nullptr);
};

struct BackupRow {
  QString source;
  QString sizeText;
  QString dateText;
  QString target;
};

struct BackupProgress {
  int filesDone = 0;
  int maximum = 0;
  int newFiles = 0;
  int updatedFiles = 0;
  QString currentFile, currentFolder;
  QString targetText;
  qint64 targetTotal = 0;
  qint64 freeSpace = 0;
  bool counting = false;
};

struct BackupHooks {
  // Let pending events run (the stop button, a close of the window).
  std::function<void()> yield;
  std::function<void(const BackupProgress &)> progress;
  // A line (or heading) for the copied-files box.
  std::function<void(const QString &)> boxText;
  // The faulty-drive question: 1 go on, 2 skip this drive, 0 stop.
  std::function<int(const QString &drive, const QString &label)> faultyDrive;
  // The stop notice, shown once when the user stopped the run.
  std::function<void()> stopped;
  // The overwrite question: 1 copy, 0 skip the file, -1 end this target.
  std::function<int(const QString &source, const QString &target)> confirmCopy;
  // The progress frame's caption while the source is examined and the
  // target checked (the copy's own progress caption follows its files).
  std::function<void(const QString &)> caption;
  // A run to several drives reaches the next of them (its root).
  std::function<void(const QString &driveRoot)> targetStarted;
};

struct BackupResult {
  QList<BackupRow> rows;
  QStringList ignoredFiles;  // groups of source items end with the separator entry
  int ignoredCount = 0;
  QStringList longTargetPaths;
  // "source  ->  target" of each chosen file that a target did not get
  // because the copying to it broke off (no space left, a failed copy).
  QStringList notCopied;
  QStringList skippedFolders;   // folders that could not be read, and names that are no text
  QStringList specialEntries;   // devices, pipes and sockets, not copied
  QStringList notTrashed;       // copied sources the trash did not take
  QStringList ontoSourceDrive;     // target folders that links lead onto the source drive, not copied
  qint64 totalSize = 0;
  int filesFound = 0;
  int foldersExamined = 0;
  bool stopped = false;
  bool majorError = false;
  bool endedWithWindowOpen = false;  // refused or failed before its end
  bool logSwitchedOff = false;
  bool logWritten = false;   // the whole log is in place
  bool logFailed = false;    // begun, but not put in place whole
  QString logError;          // why not
  QString lastBackupDate;  // set by logged backups and file lists
};

// The date of a filter preset relative to today: 0 today, 1 yesterday,
// 2 three days, 3 five days, 4 a week, 5 two weeks, 6 a month, 7 two
// months, 8 three months, 9 six months ago, 10 the start of the year,
// 11 a year ago; the month and year presets give the first of a month.
// Any other preset keeps today.
struct FilterDate {
  int day = 0;
  QString monthName;
  int year = 0;
};
FilterDate backupFilterDate(const QDate &today, int preset);

// A volume a user keeps data on, and so may mean as a backup target or back
// up as a whole: a removable, network or fixed disk of its own; never the
// root file system "/" nor what is mounted for the system itself (a second
// mount of the root's device, a RAM disk, a CD-ROM, a mount below the
// system's folders, a single file mounted over another), nor a drive whose
// label says it is the system's or reserved.
bool isUserDataDrive(const Drive &drive, const QList<Drive> &table);
// A drive mounted read-only, or a target folder the system refuses to
// write in (which permissions alone do not refuse root).
bool targetIsReadOnly(const QString &targetPath);
// The message of a target nothing can be written to.
QString readOnlyTargetText(const QString &targetPath);
// The message of a target drive that is not there (any more).
QString targetUnavailableText(const QString &targetPath);

// "temp" or "tmp" in the text, any case.
bool holdsTempName(const QString &text);
// The folder on the target that mirrors a source folder; sourceRoot, when
// known, is the mount of the source's drive.
QString targetFolderFor(const QString &sourceFolder, const QString &targetPath, bool ignoreFirstFolder,
                        const QString &startParent, const QString &sourceRoot = QString());
// The same folder on the drive of another letter ("" when no drive has it).
QString onDriveOfLetter(const QString &path, QChar letter);
// The question between the items of a batch; also its text.
QString continueBatchText(const QString &nextSource);
// yyyymmddhhmm of a time, in local time.
qint64 minuteNumber(const QDateTime &when);
// The question before a file is copied over another; also its text.
int ConfirmOverwrite(const QString &source, const QString &target);
QString confirmOverwriteText(const QString &source, const QString &target);

class BackupRun {
 public:
  BackupRun(BackupParams params, BackupHooks hooks);
  // The whole run: every repetition, every source item and target.
  BackupResult run();
  // Set by the stop button and by closing the window: 27 stops.
  int breakKey = -1;
  const BackupParams &params() const { return p_; }

 private:
  struct Impl;
  BackupParams p_;
  BackupHooks h_;
};

}  // namespace vh::shelver
