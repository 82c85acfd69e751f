#pragma once
// The descriptors this process has open, the one the look itself takes
// left out: a test compares them before and after a piece of work to show
// that the work leaves none of its own open.

#include <QSet>

#include <cstdlib>
#include <dirent.h>

namespace vh::test {

inline QSet<int> openDescriptors() {
  QSet<int> fds;
  DIR *listing = ::opendir("/proc/self/fd");
  if (!listing) return fds;
  while (const dirent *e = ::readdir(listing))
    if (e->d_name[0] != '.' && std::atoi(e->d_name) != ::dirfd(listing)) fds << std::atoi(e->d_name);
  ::closedir(listing);
  return fds;
}

}  // namespace vh::test
