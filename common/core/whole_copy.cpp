#include "common/core/whole_copy.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"

namespace vh {

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

qint64 processId() {
  static const qint64 id = ::getpid();
  return id;
}

// The target's own name with a dot before it: one name for each target,
// which the callers never copy to twice at once.  A name too long for that
// (a long name in a script of several bytes a character) is cut to its
// beginning and told apart from other names alike in it by a hash of the
// whole name.
QString temporaryBeside(const QString &target) {
  const QFileInfo info(target);
  const QString suffix = QStringLiteral(".vhcopy-%1").arg(processId());
  QString stem = info.fileName();
  if (QFile::encodeName(QLatin1Char('.') + stem + suffix).size() > 250) {
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(stem), QCryptographicHash::Sha1).toHex().left(16));
    while (QFile::encodeName(stem).size() > 120)
      stem.chop(stem.size() > 1 && stem.at(stem.size() - 1).isLowSurrogate() ? 2 : 1);
    stem += QLatin1Char('~') + hash;
  }
  return info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + stem + suffix;
}

// Files made without a name are given one through /proc/self/fd.
bool unnamedFilesLinkable() {
  static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
  return linkable;
}

// Gives the unnamed file `fd` the name `to`: straight from the descriptor
// where the process may (it needs the right to search every folder), which
// spares the look-up of /proc/self/fd/N, else through that path.
int linkUnnamed(int fd, const char *to) {
  static std::atomic<bool> direct{true};
  if (direct.load(std::memory_order_relaxed)) {
    if (::linkat(fd, "", AT_FDCWD, to, AT_EMPTY_PATH) == 0) return 0;
    if (errno != ENOENT && errno != EPERM) return -1;
  }
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
  const int rc = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, to, AT_SYMLINK_FOLLOW);
  // The path linked where the descriptor could not: the right is missing.
  if (rc == 0) direct.store(false, std::memory_order_relaxed);
  return rc;
}

// The folder part of an encoded path, as open() takes it.
QByteArray folderOf(const QByteArray &path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

bool sameTime(const struct stat &a, const struct stat &b) {
  return a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_size == b.st_size;
}

}  // namespace

WholeCopyResult copyWholeFile(const QString &source, const QString &target) {
  WholeCopyResult r;
  const QByteArray from = QFile::encodeName(source);
  const QByteArray to = QFile::encodeName(target);
  // Made only where a named temporary is needed (a link, an existing target).
  QByteArray temporary;
  auto temporaryName = [&]() -> const QByteArray & {
    if (temporary.isEmpty()) temporary = QFile::encodeName(temporaryBeside(target));
    return temporary;
  };
  struct stat before {};
  if (::lstat(from.constData(), &before) != 0) {
    r.vanished = errno == ENOENT;
    r.error = systemError(errno);
    return r;
  }
  r.sourceSize = qint64(before.st_size);

  if (S_ISLNK(before.st_mode)) {
    QByteArray link(qsizetype(before.st_size) + 1, '\0');
    const ssize_t n = ::readlink(from.constData(), link.data(), size_t(link.size()));
    if (n < 0) {
      r.error = systemError(errno);
      return r;
    }
    link.truncate(qsizetype(n));
    ::unlink(temporaryName().constData());
    if (::symlink(link.constData(), temporary.constData()) != 0) {
      r.error = systemError(errno);
      return r;
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ::utimensat(AT_FDCWD, temporary.constData(), times, AT_SYMLINK_NOFOLLOW);
    r.copiedSize = r.sourceSize;
  } else {
    if (!S_ISREG(before.st_mode)) {
      r.error = QStringLiteral("This is no regular file (a device, pipe or socket).");
      return r;
    }
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
      r.vanished = errno == ENOENT;
      r.error = systemError(errno);
      return r;
    }
    // The copy is made in a file without a name in the target's folder,
    // which gets the target's name only once it is complete: one entry is
    // made in the folder and none renamed, and nothing half-written ever
    // shows.  Whether a target is there already is not asked first (a look-up
    // of its path for every file): the naming tells, and an existing target
    // is then replaced by the whole copy, named beside it first.
    int out = -1;
    bool unnamed = false;
    if (unnamedFilesLinkable()) {
      out = ::open(folderOf(to).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, before.st_mode & 07777);
      unnamed = out >= 0;
    }
    if (out < 0) out = ::open(temporaryName().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, before.st_mode & 07777);
    if (out < 0) {
      r.error = systemError(errno);
      ::close(in);
      return r;
    }
    auto fail = [&](const QString &why) {
      r.error = why;
      ::close(in);
      ::close(out);
      if (!unnamed) ::unlink(temporary.constData());
      return r;
    };
    qint64 copied = 0;
    bool kernelCopy = true;
    QByteArray buffer;
    for (;;) {
      ssize_t n = -1;
      if (kernelCopy) {
        n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
        if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
          kernelCopy = false;
          buffer.resize(1 << 20);
          continue;
        }
      } else {
        n = ::read(in, buffer.data(), size_t(buffer.size()));
        if (n > 0) {
          for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer.constData() + done, size_t(n - done));
            if (w < 0) {
              if (errno == EINTR) continue;
              return fail(systemError(errno));
            }
            done += w;
          }
        }
      }
      if (n < 0) {
        if (errno == EINTR) continue;
        return fail(systemError(errno));
      }
      if (n == 0) break;
      copied += n;
    }
    r.copiedSize = copied;
    struct stat after {};
    if (::fstat(in, &after) != 0 || !sameTime(before, after) || after.st_nlink == 0)
      return fail(QStringLiteral("The file changed or vanished while it was copied; the target is left as it was."));
    if (copied < r.sourceSize) {
      r.tooSmall = true;
      return fail(QStringLiteral("File on target is smaller than on source drive."));
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    if (::futimens(out, times) != 0) return fail(systemError(errno));
    if (unnamed) {
      if (linkUnnamed(out, to.constData()) == 0) {
        ::close(in);
        if (::close(out) != 0) {
          r.error = systemError(errno);
          ::unlink(to.constData());
          return r;
        }
        r.ok = true;
        return r;
      }
      // An existing target: the copy takes its name beside it and then
      // its place.  (A temporary of an earlier copy that stopped half-way
      // is put aside first.)
      if (errno != EEXIST) return fail(systemError(errno));
      ::unlink(temporaryName().constData());
      if (linkUnnamed(out, temporary.constData()) != 0) return fail(systemError(errno));
      unnamed = false;
    }
    ::close(in);
    if (::close(out) != 0) {
      r.error = systemError(errno);
      ::unlink(temporary.constData());
      return r;
    }
  }
  if (::rename(temporary.constData(), to.constData()) != 0) {
    r.error = systemError(errno);
    ::unlink(temporary.constData());
    return r;
  }
  r.ok = true;
  return r;
}

QString copyTooSmallText(const QString &source, qint64 sourceSize, const QString &target, qint64 targetSize) {
  const QString picture = QStringLiteral("###,###,###");
  return joinLines({QStringLiteral("Copy operation failed ! "), QString(),
                    QStringLiteral("File on target is smaller than on source drive."), QString(),
                    QStringLiteral("Source: ") + source + QStringLiteral("  (") + formatNumber(double(sourceSize), picture) +
                        QStringLiteral(" bytes)"),
                    QStringLiteral("Target: ") + target + QStringLiteral("  (") + formatNumber(double(targetSize), picture) +
                        QStringLiteral(" bytes)"),
                    QString(), QStringLiteral("Tip: Try using \"CHKDSK /F\" to check the source/target medium.")});
}

void ReportCopyTooSmall(const QString &source, qint64 sourceSize, const QString &target, qint64 targetSize) {
  QApplication::beep();
  msgBox(copyTooSmallText(source, sourceSize, target, targetSize), mb::OkOnly | mb::Critical);
}

}  // namespace vh
