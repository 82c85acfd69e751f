#pragma once
// Large buffers on large pages.  A word list or a search over a big corpus
// fills tens of megabytes at once, and the system hands out memory a page
// at a time, each first touch a trip into the kernel: in 4 KB pages that is
// thousands of trips (on some virtual machines each costs tens of
// microseconds), in 2 MB pages a few dozen.  Where the system has
// transparent large pages (Linux), buffers of a few megabytes ask for
// them; elsewhere, or when none are free, they are ordinary memory.

#include <cstddef>
#include <new>

namespace vh {

inline constexpr std::size_t kLargePage = std::size_t(2) << 20;

// Asks for large pages behind [data, data + bytes); only whole large pages
// inside the range can get one.  A hint: nothing changes when it is refused.
void adviseLargePages(void *data, std::size_t bytes);

// Memory for a buffer of `bytes`: from a large-page boundary and advised so
// when it spans a large page, else from operator new.  Give it back with
// releaseBuffer and the same size.
void *allocateBuffer(std::size_t bytes);
void releaseBuffer(void *data, std::size_t bytes) noexcept;

// For std::vector and the other standard containers.
template <typename T>
struct LargePageAllocator {
  using value_type = T;
  LargePageAllocator() = default;
  template <typename U>
  LargePageAllocator(const LargePageAllocator<U> &) noexcept {}
  T *allocate(std::size_t n) { return static_cast<T *>(allocateBuffer(n * sizeof(T))); }
  void deallocate(T *p, std::size_t n) noexcept { releaseBuffer(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const LargePageAllocator<U> &) const noexcept { return true; }
};

}  // namespace vh
