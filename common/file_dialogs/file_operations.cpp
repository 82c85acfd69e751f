#include "common/file_dialogs/file_operations.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "common/core/file_helpers.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"

namespace vh {

QString deleteFilesQuestion(const QStringList &names, const QString &oneFileLead) {
  const QString note = QStringLiteral("\r\n\r\nNote: Deleted files can be retrieved from the Windows Recycle Bin as\r\n"
                                      "long as they stem from a fixed drive, i.e. the hard disk of your computer.");
  if (names.size() == 1)
    return oneFileLead + QStringLiteral("\r\n\r\n") + names.first() + note;
  return QStringLiteral("Delete   >   ") + QString::number(names.size()) + QStringLiteral("   <   files ?") + note;
}

namespace {

QString notDeletedText(const QStringList &entries, const QString &closing) {
  QStringList lines{QStringLiteral("These files were not deleted:"), QString()};
  lines += entries;
  lines << QString() << closing;
  return joinLines(lines);
}

}  // namespace

QString filesNotFoundForDeleteText(const QStringList &names) {
  return notDeletedText(names, QStringLiteral("The folder holds no file by that name: it is gone, or its name is not "
                                              "text the programs can hand on (rename it in a file manager)."));
}

QString filesNotDeletedText(const QStringList &failures) {
  return notDeletedText(failures, QStringLiteral("They stay where they are."));
}

QString quickViewActiveText() { return QStringLiteral("Files cannot be moved, renamed or deleted with QuickView active."); }

QStringList monthNames() {
  return {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),     QStringLiteral("April"),
          QStringLiteral("May"),     QStringLiteral("June"),     QStringLiteral("July"),      QStringLiteral("August"),
          QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
}

QDate stampDate(int month, int day, int year) { return QDate(year, month, day); }

QString impossibleDayText(int month, int day, int year) {
  const QString monthName = month >= 1 && month <= 12 ? monthNames().at(month - 1) : QString::number(month);
  return QStringLiteral("There is no ") + QString::number(day) + QLatin1Char(' ') + monthName + QLatin1Char(' ') +
         QString::number(year) + QStringLiteral(".\r\n\r\nPlease choose a day the month has.");
}

QString stampFileDate(const QString &path, const QDate &day, const QTime &now) {
  if (!day.isValid()) return QStringLiteral("no such day");
  const QFileInfo info(path);
  // The date would go to the file the link leads to, which was not marked.
  if (info.isSymLink()) return QStringLiteral("a link (the file it leads to was not marked)");
  if (!info.exists()) return QStringLiteral("no longer there");
  if (info.isDir()) return QStringLiteral("a folder");
  // Opening a pipe waits for a program to write into it; a device has no
  // date of its own to give.
  if (!info.isFile()) return QStringLiteral("no ordinary file");
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return f.errorString();
  const QDateTime when(day, QTime(now.hour(), now.minute(), now.second()));
  if (!f.setFileTime(when, QFileDevice::FileModificationTime)) return f.errorString();
  return QString();
}

QString unstampedFilesText(const QStringList &failures) {
  QStringList lines{QStringLiteral("These files kept their dates:"), QString()};
  lines += failures;
  return joinLines(lines);
}

bool isMountPoint(const QString &folder) {
  const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
    if (QDir::cleanPath(volume.rootPath()) == clean) return true;
  return false;
}

bool isRootFolder(const QString &folder) {
  // Every volume's root counts, whether or not the drive table names it.
  return folder.isEmpty() || isDriveRoot(QDir::cleanPath(folder)) || QDir::cleanPath(folder) == QLatin1String("/") ||
         isMountPoint(folder);
}

QString folderRemovalProblem(const QString &folder) {
  if (isRootFolder(folder)) return QStringLiteral("Can't delete the root folder!");
  if (FolderHasEntries(folder)) return QStringLiteral("Folder not empty!");
  return QString();
}

QString removeEmptyFolder(const QString &folder) {
  // rmdir removes nothing but an empty folder: whatever appeared in it
  // since the test stays where it is.
  if (::rmdir(QFile::encodeName(folder).constData()) == 0) return QString();
  return QString::fromLocal8Bit(std::strerror(errno));
}

QString folderRemovalErrorText(const QString &folder, const QString &reason) {
  QStringList lines{QStringLiteral("Error removing folder:"), QString(), folder, QString()};
  if (!reason.isEmpty()) lines << reason << QString();
  lines << QStringLiteral("Maybe not a terminal node in tree ?");
  return joinLines(lines) + QStringLiteral("\r\n");
}

QString parentFolderOf(const QString &folder) {
  const QString clean = QDir::cleanPath(folder);
  if (clean == QLatin1String("/") || isDriveRoot(clean)) return clean;
  const QString parent = QFileInfo(clean).path();
  return parent.isEmpty() ? clean : parent;
}

}  // namespace vh
