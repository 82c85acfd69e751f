#include "common/platform/system/private_folder.h"

#include <QFile>
#include <cerrno>
#include <cstring>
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
  ::close(fd);
  return true;
}

}  // namespace vh
