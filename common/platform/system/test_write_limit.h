#pragma once
// While it lives, every file write of this process fails past a few bytes,
// as on a full disk, so a test can check that a failed save leaves the old
// file as it was.

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>

namespace vh::test {

class WriteLimit {
 public:
  explicit WriteLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Past the limit the kernel sends SIGXFSZ, which would end the test.
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~WriteLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
  }
  WriteLimit(const WriteLimit &) = delete;
  WriteLimit &operator=(const WriteLimit &) = delete;
  bool active() const { return active_; }

 private:
  rlimit saved_{};
  void (*savedHandler_)(int) = nullptr;
  bool active_ = false;
};

}  // namespace vh::test
#endif
