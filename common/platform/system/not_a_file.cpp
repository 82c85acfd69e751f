#include "common/platform/system/not_a_file.h"

#include <QFile>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vh {

#ifdef Q_OS_UNIX
int openRegularFileForReading(const QString &path, QString *reason, qint64 *size) {
  const auto fail = [reason](const QString &why) {
    if (reason) *reason = why;
    return -1;
  };
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(QString::fromLocal8Bit(std::strerror(error)));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(S_ISDIR(st.st_mode) ? QStringLiteral("It is a folder.") : notAFileReason());
  }
  if (size) *size = qint64(st.st_size);
  return fd;
}
#endif

bool openRegularFile(QFile &file, const QString &path, QString *reason) {
#ifdef Q_OS_UNIX
  const int fd = openRegularFileForReading(path, reason);
  if (fd < 0) return false;
  if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
  ::close(fd);
#else
  file.setFileName(path);
  if (file.open(QIODevice::ReadOnly)) return true;
#endif
  if (reason) *reason = file.errorString();
  return false;
}

}  // namespace vh
