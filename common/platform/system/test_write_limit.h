#pragma once
// While it lives, every file write of this process fails past a few bytes,
// as on a full disk, so a test can check that a failed save leaves the old
// file as it was.  AddressSpaceLimit does the same for memory.

#include <QFile>
#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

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

// While it lives, the process may map only `headroom` bytes more than it
// has mapped now: an allocation beyond fails as when memory runs out, which
// root cannot bypass either.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(qint64 headroom) {
    getrlimit(RLIMIT_AS, &saved_);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return;
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
    rlimit limited = saved_;
    limited.rlim_cur = rlim_t(pages * sysconf(_SC_PAGESIZE) + headroom);
    active_ = pages > 0 && setrlimit(RLIMIT_AS, &limited) == 0;
  }
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }
  AddressSpaceLimit(const AddressSpaceLimit &) = delete;
  AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;
  bool active() const { return active_; }

 private:
  rlimit saved_{};
  bool active_ = false;
};

}  // namespace vh::test
#endif
