#pragma once
// Fixture pieces of the find-files tests: files with a given size and
// date, and folders nested beyond the longest path the system opens.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <memory>

#include "common/core/host.h"
#include "common/testing/qt_print.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_main_window.h"
#include "find_files/hunter_settings.h"

namespace vh::hunter::test {

// The main window started on `folder` with its host installed, shown and
// active; false when it did not become active.
inline bool startActive(frmHunter &w, std::unique_ptr<HunterHost> &host, const QString &folder) {
  host = std::make_unique<HunterHost>(w);
  Host::install(host.get());
  w.startUp({folder});
  w.show();
  w.activateWindow();
  return QTest::qWaitForWindowActive(&w);
}

// A settings file of the given lines, every other line empty.
inline QByteArray settingsFileBytes(const QMap<int, QString> &values) {
  QByteArray bytes;
  for (int n = 1; n <= kSettingsLines; ++n) bytes += values.value(n).toUtf8() + "\r\n";
  return bytes;
}

// A file of `size` bytes last written at `when` (local time).
inline bool makeFile(const QString &path, qint64 size, const QDateTime &when) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (size > 0 && f.write(QByteArray(size, 'x')) != size) return false;
  f.close();
  if (!f.open(QIODevice::ReadWrite)) return false;
  return f.setFileTime(when, QFileDevice::FileModificationTime);
}

// Creates folders of 200-byte names below `base`, each inside the last,
// until the chain's path is at least `bytes` long; returns the descriptor
// of the deepest folder (the caller closes it) and its path.  Paths longer
// than the system's limit can only be made step by step.
inline int makeDeepChain(const QString &base, int bytes, QString *deepest) {
  int fd = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY);
  QString path = base;
  const QByteArray name(200, 'd');
  while (fd >= 0 && QFile::encodeName(path).size() < bytes) {
    ::mkdirat(fd, name.constData(), 0755);
    const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
    ::close(fd);
    fd = next;
    path += QLatin1Char('/') + QString::fromLatin1(name);
  }
  if (deepest) *deepest = path;
  return fd;
}

// A file made inside an open folder, by its name alone.
inline bool makeFileAt(int folderFd, const QByteArray &name, const QByteArray &content = "x") {
  const int fd = ::openat(folderFd, name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
  ::close(fd);
  return ok;
}

// Removes what lies inside an open folder, however deep, by names alone
// (a temporary folder's own clean-up goes by whole paths, which fail below
// the system's limit).  The descriptor is closed.
inline void removeContentsAt(int folderFd) {
  DIR *dir = ::fdopendir(folderFd);
  if (!dir) {
    ::close(folderFd);
    return;
  }
  while (const dirent *e = ::readdir(dir)) {
    const char *n = e->d_name;
    if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), n, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      const int child = ::openat(::dirfd(dir), n, O_RDONLY | O_DIRECTORY);
      if (child >= 0) removeContentsAt(child);
      ::unlinkat(::dirfd(dir), n, AT_REMOVEDIR);
    } else {
      ::unlinkat(::dirfd(dir), n, 0);
    }
  }
  ::closedir(dir);
}

inline void removeTree(const QString &folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) removeContentsAt(fd);
  ::rmdir(QFile::encodeName(folder).constData());
}

}  // namespace vh::hunter::test
