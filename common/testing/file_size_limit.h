#pragma once
// A writer that fails part-way: while it lives, the process may write no
// file longer than the limit (root is held to it too), so writes past it
// stop with an error instead of the signal that would end the test.

#include <sys/resource.h>

#include <csignal>

namespace vh::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = before_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

 private:
  struct rlimit before_ {};
  void (*previous_)(int) = nullptr;
};

}  // namespace vh::test
