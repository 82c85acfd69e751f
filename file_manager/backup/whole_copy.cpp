#include "file_manager/backup/whole_copy.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"

namespace vh::shelver {

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

QString temporaryBeside(const QString &target) {
  const QFileInfo info(target);
  return info.absolutePath() + QStringLiteral("/.") + info.fileName().left(200) +
         QStringLiteral(".vhcopy-%1").arg(::getpid());
}

bool sameTime(const struct stat &a, const struct stat &b) {
  return a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_size == b.st_size;
}

}  // namespace

WholeCopyResult copyWholeFile(const QString &source, const QString &target) {
  WholeCopyResult r;
  const QByteArray from = QFile::encodeName(source);
  const QByteArray to = QFile::encodeName(target);
  const QByteArray temporary = QFile::encodeName(temporaryBeside(target));
  struct stat before {};
  if (::lstat(from.constData(), &before) != 0) {
    r.error = systemError(errno);
    return r;
  }
  r.sourceSize = qint64(before.st_size);
  ::unlink(temporary.constData());

  if (S_ISLNK(before.st_mode)) {
    QByteArray link(qsizetype(before.st_size) + 1, '\0');
    const ssize_t n = ::readlink(from.constData(), link.data(), size_t(link.size()));
    if (n < 0) {
      r.error = systemError(errno);
      return r;
    }
    link.truncate(qsizetype(n));
    if (::symlink(link.constData(), temporary.constData()) != 0) {
      r.error = systemError(errno);
      return r;
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ::utimensat(AT_FDCWD, temporary.constData(), times, AT_SYMLINK_NOFOLLOW);
  } else {
    if (!S_ISREG(before.st_mode)) {
      r.error = QStringLiteral("This is no regular file (a device, pipe or socket).");
      return r;
    }
    std::error_code ec;
    std::filesystem::copy_file(std::filesystem::path(from.toStdString()), std::filesystem::path(temporary.toStdString()),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      ::unlink(temporary.constData());
      r.error = QString::fromLocal8Bit(ec.message().c_str());
      return r;
    }
    struct stat after {};
    struct stat copied {};
    if (::stat(temporary.constData(), &copied) != 0) {
      r.error = systemError(errno);
      ::unlink(temporary.constData());
      return r;
    }
    r.copiedSize = qint64(copied.st_size);
    if (::lstat(from.constData(), &after) != 0 || !sameTime(before, after)) {
      ::unlink(temporary.constData());
      r.error = QStringLiteral("The file changed or vanished while it was copied; the target is left as it was.");
      return r;
    }
    if (r.copiedSize < r.sourceSize) {
      ::unlink(temporary.constData());
      r.tooSmall = true;
      r.error = QStringLiteral("File on target is smaller than on source drive.");
      return r;
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    if (::utimensat(AT_FDCWD, temporary.constData(), times, 0) != 0) {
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
  if (S_ISLNK(before.st_mode)) r.copiedSize = r.sourceSize;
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

}  // namespace vh::shelver
