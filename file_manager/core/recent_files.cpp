#include "file_manager/core/recent_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/suite_paths.h"

namespace vh::shelver {

namespace {

bool breaksALine(const QString &text) {
  return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

}  // namespace

RecentFiles::RecentFiles() : RecentPaths(kRecentSlots), RecentTimes(kRecentSlots) {}

QString RecentFiles::defaultPath() { return QDir(programFolder()).filePath(QStringLiteral("VH_Shelver.rec")); }

QString RecentFiles::parse(const QByteArray &bytes) {
  RecentPaths = QStringList(kRecentSlots);
  RecentTimes = QStringList(kRecentSlots);
  const QStringList lines = splitListLines(bytes);
  QStringList problems;
  if (lines.size() > 2 * kRecentSlots)
    problems << QStringLiteral("It holds %1 lines; only the first %2 (360 entries) are kept, and the rest are not "
                               "written back when the program closes.")
                    .arg(lines.size())
                    .arg(2 * kRecentSlots);
  int leftOut = 0;
  for (int i = 0; i < kRecentSlots && 2 * i < lines.size(); ++i) {
    const QString path = lines.at(2 * i);
    const QString time = 2 * i + 1 < lines.size() ? lines.at(2 * i + 1) : QString();
    // A zero byte makes no path; such an entry is left out rather than
    // written back as something else.
    if (breaksALine(path) || breaksALine(time)) {
      ++leftOut;
      continue;
    }
    // A record kept on Windows names its files "C:\\..."; they are found
    // through the drive table, as the program's other lists do.
    RecentPaths[i] = nativeFormPath(path);
    RecentTimes[i] = time;
  }
  if (leftOut > 0) problems << QStringLiteral("%1 entries that are no paths were left out.").arg(leftOut);
  return problems.join(QLatin1Char(' '));
}

QString RecentFiles::read(const QString &path) {
  QByteArray bytes;
  QString error;
  // A record an editor saved as UTF-16 comes as its characters; a file
  // with zero bytes is no record, and would be written back empty.
  const ListFileStatus status =
      readListBytes(path, &bytes, &error, QStringLiteral("It holds zero bytes: it is no list of recent files."));
  if (status == ListFileStatus::Missing) {
    *this = RecentFiles();
    return {};
  }
  if (status == ListFileStatus::ReadError) {
    unreadPath_ = path;
    return QStringLiteral("The list of recent files cannot be read:\r\n\r\n") + QDir::toNativeSeparators(path) +
           QStringLiteral("\r\n\r\n") + error +
           QStringLiteral("\r\n\r\nIt is left as it is: the files opened now are not kept in it.");
  }
  unreadPath_.clear();
  const QString problem = parse(bytes);
  if (problem.isEmpty()) return {};
  return QStringLiteral("The list of recent files is not as this program writes it:\r\n\r\n") +
         QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + problem;
}

QStringList RecentFiles::recordLines() const {
  QStringList lines;
  for (int i = 0; i < kRecentSlots; ++i) {
    const bool usable = !breaksALine(RecentPaths.value(i)) && !breaksALine(RecentTimes.value(i));
    lines << (usable ? RecentPaths.value(i) : QString()) << (usable ? RecentTimes.value(i) : QString());
  }
  return lines;
}

QByteArray RecentFiles::serialize() const { return joinListLines(recordLines()); }

bool RecentFiles::write(const QString &path, QString *error) const {
  if (!unreadPath_.isEmpty() && QFileInfo(path) == QFileInfo(unreadPath_)) {
    if (error) *error = QStringLiteral("The record could not be read when the program started; it is left as it is.");
    return false;
  }
  return writeListFile(path, recordLines(), error);
}

bool RecentFiles::add(const QString &given, const QDateTime &now) {
  if (given.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) return false;
  QString path = given;
  if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
    path = path.mid(1, path.lastIndexOf(QLatin1Char('"')) - 1).trimmed();
  if (path.trimmed().isEmpty() || breaksALine(path)) return false;
  // A name whose bytes the system's encoding could not give back reaches
  // here with the replacement character in their place: that path names
  // another file or none.  A file whose name holds the character itself is
  // there under it.
  if (path.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(path)) return false;
  const QString stamp = now.toString(QStringLiteral("yyyy.MM.dd HH:mm"));
  const qsizetype found = RecentPaths.indexOf(path);
  if (found >= 0) {
    RecentTimes[found] = stamp;
    return true;
  }
  for (int i = 0; i < kRecentSlots; ++i) {
    if (!RecentPaths.at(i).trimmed().isEmpty()) continue;
    RecentPaths[i] = path;
    RecentTimes[i] = stamp;
    return true;
  }
  return false;
}

}  // namespace vh::shelver
