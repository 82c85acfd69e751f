#pragma once

#include <QtGlobal>

#include <type_traits>
#include <vector>

#if defined(Q_OS_UNIX)
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace vh {

// Hands each entry of an open folder to `take` (name and the kind the
// listing gives, DT_UNKNOWN where the file system gives none; a `take` of
// three arguments also gets the inode number the listing gives), as the
// file system lists them, "." and ".." included. A `take` that returns
// bool stops the reading with false. The folder stays open and is not
// rewound.
template <typename Take>
void forEachFolderEntry(int fd, std::vector<char> &buffer, Take take) {
  const auto call = [&](const char *name, unsigned char type, quint64 inode) {
    if constexpr (std::is_invocable_v<Take &, const char *, unsigned char, quint64>)
      return take(name, type, inode);
    else
      return take(name, type);
  };
  const auto goOn = [&](const char *name, unsigned char type, quint64 inode) {
    if constexpr (std::is_void_v<decltype(call(name, type, inode))>) {
      call(name, type, inode);
      return true;
    } else {
      return bool(call(name, type, inode));
    }
  };
#if defined(Q_OS_LINUX)
  // Read straight into one large buffer: no directory stream to set up for
  // a folder, and a folder of thousands of names in a few reads.
  if (buffer.size() < 4096) buffer.resize(32768);
  for (;;) {
    const ssize_t got = ::getdents64(fd, buffer.data(), buffer.size());
    if (got <= 0) return;
    for (ssize_t at = 0; at < got;) {
      const auto *entry = reinterpret_cast<const struct dirent64 *>(buffer.data() + at);
      at += entry->d_reclen;
      if (!goOn(entry->d_name, entry->d_type, quint64(entry->d_ino))) return;
    }
  }
#else
  const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  DIR *dir = own < 0 ? nullptr : ::fdopendir(own);
  if (!dir) {
    if (own >= 0) ::close(own);
    return;
  }
  while (const dirent *entry = ::readdir(dir))
    if (!goOn(entry->d_name, entry->d_type, quint64(entry->d_ino))) break;
  ::closedir(dir);
#endif
}

}  // namespace vh
#endif
