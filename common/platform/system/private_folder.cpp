#include "common/platform/system/private_folder.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vh {

namespace {

std::function<bool(uid_t)> &ownerCheck() {
  static std::function<bool(uid_t)> check;
  return check;
}

bool ownedByUs(uid_t owner) { return ownerCheck() ? ownerCheck()(owner) : owner == geteuid(); }

bool refuse(QString *message, const QString &path, const QString &why) {
  if (message)
    *message = QStringLiteral("The folder for the exported document cannot be used, so nothing was written:\r\n\r\n") +
               path + QStringLiteral("\r\n\r\n") + why;
  return false;
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Takes out of the folder open as `fd` every entry that is not a plain
// file of ours with no other name: a link, a folder, a pipe, someone
// else's file, or a second name of a file kept elsewhere.  Each goes by
// its name in this folder (unlinkat), never by a path that could lead
// elsewhere.  False with the reason, the entry named, when one cannot go.
bool takeOutPlanted(int fd, QString *why) {
  const int listed = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!dir) {
    const int error = errno;
    if (listed >= 0) ::close(listed);
    *why = systemReason(error);
    return false;
  }
  // The names first: what readdir gives while entries go is unspecified.
  QList<QByteArray> names;
  while (const dirent *entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names << name;
  }
  ::closedir(dir);
  for (const QByteArray &name : std::as_const(names)) {
    struct stat st {};
    int done = ::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW);
    if (done == 0 && S_ISREG(st.st_mode) && ownedByUs(st.st_uid) && st.st_nlink == 1) continue;
    if (done == 0) done = ::unlinkat(fd, name.constData(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0);
    if (done != 0 && errno != ENOENT) {
      const int error = errno;
      *why = QFile::decodeName(name) + QStringLiteral(": ") + systemReason(error);
      return false;
    }
  }
  return true;
}

}  // namespace

void setPrivateFolderOwnerCheck(std::function<bool(uid_t owner)> check) { ownerCheck() = std::move(check); }

bool takePrivateFolder(const QString &path, QString *message) {
  const QByteArray name = QFile::encodeName(path);
  if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
    return refuse(message, path, systemReason(errno));
  // Opened without following a link, the checks and the narrowing are all
  // on the one folder found, whatever is renamed around it meanwhile.
  const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ELOOP || error == ENOTDIR)
      return refuse(message, path, QStringLiteral("Another file or a link has that name; it is not a folder of yours."));
    return refuse(message, path, systemReason(error));
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  const int statError = errno;
  if (!ok) {
    ::close(fd);
    return refuse(message, path, systemReason(statError));
  }
  if (!ownedByUs(st.st_uid)) {
    ::close(fd);
    return refuse(message, path, QStringLiteral("The folder belongs to another user."));
  }
  if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
    const int error = errno;
    ::close(fd);
    return refuse(message, path, QStringLiteral("Other users can reach it, and it cannot be closed to them: ") +
                                     systemReason(error));
  }
  // Others could write to it, so what it holds may be theirs: a link named
  // as the export's file would have the save or the office write through
  // it to wherever it leads.  Closed to them now, nothing new can come in.
  if ((st.st_mode & 022) != 0) {
    QString why;
    if (!takeOutPlanted(fd, &why)) {
      ::close(fd);
      return refuse(message, path,
                    QStringLiteral("Other users could write to it, and what is in it cannot all be taken out: ") + why);
    }
  }
  ::close(fd);
  return true;
}

}  // namespace vh
