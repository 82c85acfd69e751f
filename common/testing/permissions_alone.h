#pragma once
// While it lives, this thread reads and writes files by their permissions
// alone, as every user but the administrator does: tests that make a file
// or folder unreadable run the same way as root, where CI runs.  active()
// is false where the capabilities cannot be lowered.

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace vh::test {

class PermissionsAlone {
 public:
  PermissionsAlone() {
#if defined(Q_OS_LINUX)
    if (::geteuid() != 0) {
      active_ = true;
      return;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    if (::syscall(SYS_capget, &header, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    header = {_LINUX_CAPABILITY_VERSION_3, 0};
    dropped_ = active_ = ::syscall(SYS_capset, &header, lowered) == 0;
#endif
  }
  ~PermissionsAlone() {
#if defined(Q_OS_LINUX)
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    if (dropped_) ::syscall(SYS_capset, &header, saved_);
#endif
  }
  PermissionsAlone(const PermissionsAlone &) = delete;
  PermissionsAlone &operator=(const PermissionsAlone &) = delete;
  bool active() const { return active_; }

 private:
  bool active_ = false;
  bool dropped_ = false;
#if defined(Q_OS_LINUX)
  __user_cap_data_struct saved_[2] = {};
#endif
};

}  // namespace vh::test
