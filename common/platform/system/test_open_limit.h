#pragma once
// While it lives, this process opens no further file, as when every file
// descriptor is taken; the administrator is held to the limit as much as
// anyone, so a test can check what a program does with a file it cannot
// read whoever runs it.  Keep it to the call under test: the message loop
// and other threads cannot open files meanwhile either.

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace vh::test {

class OpenLimit {
 public:
  OpenLimit() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    // A new descriptor takes the lowest free number; with the limit at that
    // number every opening fails, however many lie open above it.
    const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (lowest < 0) return;
    ::close(lowest);
    rlimit limited = saved_;
    limited.rlim_cur = rlim_t(lowest);
    active_ = setrlimit(RLIMIT_NOFILE, &limited) == 0;
  }
  ~OpenLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }
  OpenLimit(const OpenLimit &) = delete;
  OpenLimit &operator=(const OpenLimit &) = delete;
  bool active() const { return active_; }

 private:
  rlimit saved_{};
  bool active_ = false;
};

}  // namespace vh::test
#endif
