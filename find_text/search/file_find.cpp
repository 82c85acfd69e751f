#include "find_text/search/file_find.h"

#include <QFile>
#include <QFileInfo>

#include "common/core/folder_walk.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/vb_format.h"

namespace vh::seeker {

FileFindOutcome findFiles(const FileFindRequest &request, const std::atomic<bool> *stop,
                          const std::function<void(qint64 found)> &progress) {
  FileFindOutcome out;
  const QString part = request.partOfName;
  const bool byPart = !part.trimmed().isEmpty();
  FolderWalkOptions walk;
  walk.templates = byPart ? QStringLiteral("*.*") : request.templates;
  walk.subfolderOrder = SubfolderOrder::NameDescending;
  walk.filesOrder = FilesOrder::AfterSubfolders;
  walk.fileDetails = true;
  // The local time of each file costs the time zone's look-up each time:
  // the date is kept in UTC and shown in local time.
  walk.secondsOnly = true;
  walk.stop = stop;
  const FolderWalkResult walked = walkFolderTree(request.startFolder, walk, [&](const WalkedFolder &folder) {
    const QString prefix = folder.path.endsWith(QLatin1Char('/')) ? folder.path : folder.path + QLatin1Char('/');
    for (const WalkedFile &file : folder.files) {
      if (byPart && !file.name.contains(part, Qt::CaseInsensitive)) continue;
      if (request.sizeLimitOn && file.size > request.sizeLimit) continue;
      out.files << FoundFile{file.name, prefix, QDateTime::fromSecsSinceEpoch(file.modifiedSeconds, Qt::UTC),
                             file.size};
    }
    if (progress) progress(out.files.size());
    return !(stop && stop->load());
  });
  out.unreadableFolders = walked.unreadableFolders;
  out.stopped = walked.stopped || (stop && stop->load());
  return out;
}

QStringList filesOfFolder(const QString &folder, const QString &templates) {
  QStringList names;
  if (folder.isEmpty()) return names;
  FolderWalkOptions options;
  options.recurse = false;
  options.templates = templates;
  walkFolderTree(folder, options, [&](const WalkedFolder &listed) {
    for (const WalkedFile &f : listed.files) names << f.name;
    return true;
  });
  return names;
}

const QList<SizeLimit> &sizeLimits() {
  static const QList<SizeLimit> limits = {
      {QStringLiteral("   10   KB"), 10000},     {QStringLiteral("   20   KB"), 20000},
      {QStringLiteral("   50   KB"), 50000},     {QStringLiteral("  100   KB"), 100000},
      {QStringLiteral("  250   KB"), 250000},    {QStringLiteral("  500   KB"), 500000},
      {QStringLiteral("    1   MB"), 1000000},   {QStringLiteral("    2.5 MB"), 2500000},
      {QStringLiteral("    5   MB"), 5000000},   {QStringLiteral("   10   MB"), 10000000},
      {QStringLiteral("   25   MB"), 25000000},  {QStringLiteral("   50   MB"), 50000000},
      {QStringLiteral("  100   MB"), 100000000}};
  return limits;
}

QString foundDateText(const QDateTime &when) {
  return formatDateTime(when.toLocalTime(), QStringLiteral("mm/dd/yyyy  hh:mm"));
}

QString foundSizeText(qint64 size) {
  return size == 0 ? QStringLiteral("0") : formatNumber(double(size), QStringLiteral("###,###,###"));
}

QByteArray fileListBytes(const QList<FoundFile> &files) {
  QStringList lines{QString()};
  for (const FoundFile &f : files) {
    if (f.gone()) continue;
    lines << listFieldText(f.name) + QStringLiteral("\t\t") + listFieldText(f.folder);
  }
  return joinListLines(lines);
}

void deleteFoundFiles(QList<FoundFile> &files, const QList<int> &rows, QStringList *failed) {
  for (const int row : rows) {
    if (row < 0 || row >= files.size() || files[row].gone()) continue;
    FoundFile &f = files[row];
    const QString path = f.folder + f.name;
    QFile file(path);
    if (QFileInfo::exists(path) && !file.remove()) {
      if (failed) *failed << path + QStringLiteral("   (") + file.errorString() + QLatin1Char(')');
      continue;
    }
    if (QFileInfo::exists(path)) continue;
    f.name = QStringLiteral("- - -");
    f.folder.clear();
    f.modified = QDateTime();
  }
}

ViewRoute viewRouteOf(const QString &path) {
  const QString lower = path.toLower();
  for (const char *e : {".lnk", ".url", ".pbk", ".desktop"})
    if (lower.endsWith(QLatin1String(e))) return ViewRoute::Shortcut;
  for (const char *e : {".exe", ".com", ".bat"})
    if (lower.endsWith(QLatin1String(e))) {
      const QFileInfo info(path);
      return info.isFile() && info.isExecutable() ? ViewRoute::Program : ViewRoute::NotAProgram;
    }
  return ViewRoute::Routine;
}

}  // namespace vh::seeker
