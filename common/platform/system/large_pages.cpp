#include "common/platform/system/large_pages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vh {

void adviseLargePages(void *data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t from = (begin + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t to = (begin + bytes) & ~(kLargePage - 1);
  if (to > from)
    madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

void *allocateBuffer(std::size_t bytes) {
  if (bytes < kLargePage)
    return ::operator new(bytes);
  const std::size_t rounded = (bytes + kLargePage - 1) & ~(kLargePage - 1);
  void *data = std::aligned_alloc(kLargePage, rounded);
  if (!data)
    throw std::bad_alloc();
  adviseLargePages(data, rounded);
  return data;
}

void releaseBuffer(void *data, std::size_t bytes) noexcept {
  if (bytes < kLargePage)
    ::operator delete(data);
  else
    std::free(data);
}

}  // namespace vh
