#include "common/core/recycle_bin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"

namespace vh {

QString recycleBinQuestionText(const QString &path) {
  return joinLines({QStringLiteral("Are you sure you want to move this item to the Recycle Bin?"), QString(),
                    QDir::toNativeSeparators(path)});
}

QString recycleBinFailureText(const QString &path, const QString &reason) {
  return joinLines({QStringLiteral("Cannot move the following item to the Recycle Bin:"), QString(),
                    path.isEmpty() ? QStringLiteral("( no name specified or name is empty ! )")
                                   : QDir::toNativeSeparators(path),
                    QString(), QStringLiteral("Error: \"") + reason + QLatin1Char('"'), QString(),
                    QStringLiteral("Nothing was deleted.")});
}

namespace {
// The one home trash: the folder items go to and the first one listed.
QString homeTrashFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
}

// A link moved into the home trash as the link itself.  Qt's own move looks
// at what the link leads to: a link that leads nowhere "does not exist"
// for it, and one that leads onto another drive is sent to that drive's
// trash, where the link cannot be renamed to.  The trash's note is made
// first and claims the name, as the trash's readers expect.
bool moveLinkToHomeTrash(const QFileInfo &link, const QString &homeTrash, QString *why) {
  struct stat folder {}, trash {};
  const QByteArray files = QFile::encodeName(homeTrash + QStringLiteral("/files"));
  if (::stat(QFile::encodeName(link.absolutePath()).constData(), &folder) != 0 || ::stat(files.constData(), &trash) != 0 ||
      folder.st_dev != trash.st_dev) {
    *why = QStringLiteral("The Recycle Bin is on another drive than the link.");
    return false;
  }
  const QString name = link.fileName();
  for (int n = 1; n < 10000; ++n) {
    const QString taken = n == 1 ? name : name + QLatin1Char('.') + QString::number(n);
    const QByteArray target = files + '/' + QFile::encodeName(taken);
    const QByteArray note = QFile::encodeName(homeTrash + QStringLiteral("/info/") + taken + QStringLiteral(".trashinfo"));
    struct stat there {};
    if (::lstat(target.constData(), &there) == 0) continue;
    const int fd = ::open(note.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      *why = QString::fromLocal8Bit(std::strerror(errno));
      return false;
    }
    const QByteArray text = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(link.absoluteFilePath(), "/") +
                            "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + '\n';
    const bool noted = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    const bool closed = ::close(fd) == 0;
    // Never over another item that took the name meanwhile.
    if (noted && closed &&
        ::renameat2(AT_FDCWD, QFile::encodeName(link.absoluteFilePath()).constData(), AT_FDCWD, target.constData(),
                    RENAME_NOREPLACE) == 0)
      return true;
    *why = QString::fromLocal8Bit(std::strerror(errno));
    ::unlink(note.constData());
    return false;
  }
  *why = QStringLiteral("No free name in the Recycle Bin.");
  return false;
}
}  // namespace

bool moveToRecycleBin(const QString &path, QString *reason) {
  const QFileInfo info(path);
  const auto fail = [reason](const QString &why) {
    if (reason) *reason = why;
    return false;
  };
  if (path.isEmpty() || (!info.exists() && !info.isSymLink())) return fail(QStringLiteral("The item does not exist."));
  // Qt moves an item of the home file system into a "files" folder below
  // the current one when the home trash cannot be made; the trash must
  // stand before the move.
  const QString homeTrash = homeTrashFolder();
  if (QStorageInfo(info.absolutePath()).rootPath() == QStorageInfo(QDir::homePath()).rootPath()) {
    QDir().mkpath(homeTrash + QStringLiteral("/files"));
    QDir().mkpath(homeTrash + QStringLiteral("/info"));
    if (!QFileInfo(homeTrash + QStringLiteral("/files")).isDir() || !QFileInfo(homeTrash + QStringLiteral("/info")).isDir())
      return fail(QStringLiteral("The Recycle Bin (") + homeTrash + QStringLiteral(") cannot be made."));
  }
  QFile item(path);
  if (item.moveToTrash()) return true;
  QString why;
  if (info.isSymLink() && QFileInfo(homeTrash + QStringLiteral("/info")).isDir() && moveLinkToHomeTrash(info, homeTrash, &why))
    return true;
  if (!why.isEmpty()) return fail(why);
  return fail(item.errorString().isEmpty() ? QStringLiteral("(unknown)") : item.errorString());
}

bool DeleteToRecycleBin(const QString &path, int confirm, int silent) {
  Q_UNUSED(silent);
  const QFileInfo info(path);
  if (path.isEmpty() || (!info.exists() && !info.isSymLink())) {
    msgBox(recycleBinFailureText(path, QStringLiteral("The item does not exist.")), mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (confirm == -1 && msgBox(recycleBinQuestionText(path), mb::YesNo | mb::Question) != mb::Yes) return false;
  // Deleting for good is never the fall-back: the user asked for a move
  // that can be undone.
  QString reason;
  if (moveToRecycleBin(path, &reason)) return true;
  msgBox(recycleBinFailureText(path, reason), mb::OkOnly | mb::Exclamation);
  return false;
}

int runTrashSteps(int count, int showFrom, QWidget *parent, const std::function<void(int item)> &step) {
  // Each move is quick: the window is brought up to date every 16 files.
  return runStepsWithProgress(count, showFrom, 16, kTrashProgressText, parent, step);
}

void WarnCannotDeleteRoot() {
  msgBox(QStringLiteral("You cannot delete the root directory!"), mb::OkOnly | mb::Critical);
}

}  // namespace vh

namespace vh {

std::optional<TrashInfo> parseTrashInfo(const QByteArray &bytes, const QString &topFolder) {
  bool inGroup = false;
  std::optional<TrashInfo> info;
  QDateTime deleted;
  for (QByteArray line : bytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    const QByteArray t = line.trimmed();
    if (t.startsWith('[')) {
      inGroup = t == "[Trash Info]";
      continue;
    }
    if (!inGroup) continue;
    const qsizetype eq = t.indexOf('=');
    if (eq <= 0) continue;
    const QByteArray key = t.left(eq).trimmed(), value = t.mid(eq + 1).trimmed();
    if (key == "Path" && !info) {
      QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(value));
      if (path.isEmpty()) continue;
      if (!QDir::isAbsolutePath(path)) {
        if (topFolder.isEmpty()) continue;
        path = QDir(topFolder).filePath(path);
      }
      info = TrashInfo{QDir::cleanPath(path), {}};
    } else if (key == "DeletionDate" && !deleted.isValid()) {
      deleted = QDateTime::fromString(QString::fromLatin1(value), Qt::ISODate);
    }
  }
  if (info) info->deleted = deleted;
  return info;
}

namespace {
QStringList &trashFoldersSlot() {
  static QStringList folders;
  return folders;
}
}  // namespace

void setTrashFolders(const QStringList &folders) { trashFoldersSlot() = folders; }

namespace {
// A real folder of this user, not a link, whose two parts are no links.
bool ownTrashFolder(const QString &folder) {
  const QFileInfo f(folder);
  if (f.isSymLink() || !f.isDir() || f.ownerId() != uint(getuid())) return false;
  for (const char *part : {"/files", "/info"}) {
    const QFileInfo p(folder + QLatin1String(part));
    if (p.isSymLink() || (p.exists() && !p.isDir())) return false;
  }
  return true;
}
}  // namespace

QStringList trashFoldersBelow(const QString &topFolder) {
  QStringList folders;
  const QString uid = QString::number(uint(getuid()));
  const QString own = QDir::cleanPath(topFolder + QStringLiteral("/.Trash-") + uid);
  if (ownTrashFolder(own)) folders << own;
  // The shared one is everybody's: only with the sticky bit may nobody
  // else have put or taken the user's folder in it.
  const QString shared = QDir::cleanPath(topFolder + QStringLiteral("/.Trash"));
  struct stat st {};
  if (::lstat(QFile::encodeName(shared).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
      (st.st_mode & S_ISVTX) && ownTrashFolder(shared + QLatin1Char('/') + uid))
    folders << shared + QLatin1Char('/') + uid;
  return folders;
}

QStringList trashFolders() {
  if (!trashFoldersSlot().isEmpty()) return trashFoldersSlot();
  QStringList folders;
  const QString home = homeTrashFolder();
  if (QFileInfo(home).isDir()) folders << home;
  for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    for (const QString &clean : trashFoldersBelow(volume.rootPath()))
      if (!folders.contains(clean) && QFileInfo(clean).canonicalFilePath() != QFileInfo(home).canonicalFilePath())
        folders << clean;
  }
  return folders;
}

namespace {

qint64 sizeOf(const QFileInfo &info) {
  if (info.isSymLink() || !info.isDir()) return info.isSymLink() ? 0 : info.size();
  qint64 total = 0;
  QDirIterator it(info.filePath(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) total += it.nextFileInfo().size();
  return total;
}

void noteIdentity(TrashItem &t) {
  struct stat st {};
  if (::lstat(QFile::encodeName(t.filesPath).constData(), &st) != 0) return;
  t.device = quint64(st.st_dev);
  t.inode = quint64(st.st_ino);
}

// The folder a mount's trash names its items relative to.
QString topFolderOf(const QString &trash) {
  const QString name = QFileInfo(trash).fileName();
  QDir d(trash);
  d.cdUp();
  if (!name.startsWith(QStringLiteral(".Trash-"))) d.cdUp();  // ".Trash/<uid>"
  return d.absolutePath();
}

}  // namespace

QList<TrashItem> listTrash(int *orphans) {
  QList<TrashItem> items;
  int gone = 0;
  for (const QString &trash : trashFolders()) {
    const QDir files(trash + QStringLiteral("/files")), info(trash + QStringLiteral("/info"));
    const QString top = QFileInfo(trash).fileName() == QLatin1String("Trash") ? QString() : topFolderOf(trash);
    QSet<QString> described;
    for (const QFileInfo &i : info.entryInfoList({QStringLiteral("*.trashinfo")}, QDir::Files | QDir::Hidden, QDir::Name)) {
      const QString name = i.completeBaseName().isEmpty() ? QString() : i.fileName().chopped(10);
      const QFileInfo item(files.filePath(name));
      if (name.isEmpty() || (!item.exists() && !item.isSymLink())) {
        ++gone;
        continue;
      }
      described.insert(name);
      TrashItem t;
      t.name = name;
      t.filesPath = item.filePath();
      t.infoPath = i.filePath();
      t.isFolder = item.isDir() && !item.isSymLink();
      t.size = sizeOf(item);
      noteIdentity(t);
      QFile f(i.filePath());
      // A huge or unreadable info file says nothing of the item; the item
      // is still listed.
      if (i.size() <= 64 * 1024 && f.open(QIODevice::ReadOnly))
        if (const std::optional<TrashInfo> parsed = parseTrashInfo(f.readAll(), top)) {
          t.originalPath = parsed->path;
          t.deleted = parsed->deleted;
        }
      items << t;
    }
    // An item without its info file is in the trash all the same.
    for (const QFileInfo &item : files.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                      QDir::Name)) {
      if (described.contains(item.fileName())) continue;
      TrashItem t;
      t.name = item.fileName();
      t.filesPath = item.filePath();
      t.isFolder = item.isDir() && !item.isSymLink();
      t.size = sizeOf(item);
      noteIdentity(t);
      items << t;
    }
  }
  if (orphans) *orphans = gone;
  return items;
}

QList<TrashItem> itemsStillInTrash(const QList<TrashItem> &listed) {
  const QList<TrashItem> now = listTrash();
  // Looked up by path: a full trash holds thousands of items.
  QHash<QString, qsizetype> at;
  at.reserve(now.size());
  for (qsizetype i = 0; i < now.size(); ++i)
    if (!at.contains(now[i].filesPath)) at.insert(now[i].filesPath, i);
  QList<TrashItem> still;
  for (const TrashItem &t : listed) {
    const auto found = at.constFind(t.filesPath);
    if (found == at.cend()) continue;
    const TrashItem &n = now[*found];
    if (n.infoPath == t.infoPath && n.originalPath == t.originalPath && n.deleted == t.deleted &&
        n.isFolder == t.isFolder && n.device == t.device && n.inode == t.inode)
      still << n;
  }
  return still;
}

bool emptyTrash(const QList<TrashItem> &items, QString *failure) {
  bool all = true;
  for (const TrashItem &t : items) {
    const QFileInfo item(t.filesPath);
    bool removed = true;
    if (item.isDir() && !item.isSymLink())
      removed = QDir(t.filesPath).removeRecursively();
    else if (item.exists() || item.isSymLink())
      removed = QFile::remove(t.filesPath);
    // The info file goes only with its item, so a half-removed item stays
    // listed with its origin.
    if (removed && !t.infoPath.isEmpty() && QFileInfo::exists(t.infoPath)) removed = QFile::remove(t.infoPath);
    if (!removed && all) {
      all = false;
      if (failure) *failure = t.filesPath;
    }
  }
  return all;
}

}  // namespace vh
