#include "common/platform/system/large_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace vh {
namespace {

// Small and large buffers hold what is put in them; a large one starts on
// a large-page boundary so that all of it can get large pages.
TEST(LargePages, BuffersOfEverySizeHoldTheirContents) {
  for (const std::size_t bytes : {std::size_t(1), std::size_t(4096), kLargePage - 1, kLargePage, 3 * kLargePage + 17}) {
    SCOPED_TRACE(bytes);
    auto *p = static_cast<unsigned char *>(allocateBuffer(bytes));
    ASSERT_NE(p, nullptr);
    if (bytes >= kLargePage) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % kLargePage, 0u);
    }
    for (std::size_t i = 0; i < bytes; ++i)
      p[i] = static_cast<unsigned char>(i * 7);
    bool same = true;
    for (std::size_t i = 0; i < bytes; ++i)
      same = same && p[i] == static_cast<unsigned char>(i * 7);
    EXPECT_TRUE(same);
    releaseBuffer(p, bytes);
  }
  adviseLargePages(nullptr, 0);  // a range without a whole large page asks for nothing
}

TEST(LargePages, AVectorGrowsAcrossTheThresholdAndKeepsItsElements) {
  std::vector<std::uint64_t, LargePageAllocator<std::uint64_t>> v;
  for (std::uint64_t i = 0; i < 2 * kLargePage / sizeof(std::uint64_t); ++i)
    v.push_back(i);
  std::uint64_t expected = 0;
  for (std::uint64_t i = 0; i < v.size(); ++i)
    expected += i;
  EXPECT_EQ(std::accumulate(v.begin(), v.end(), std::uint64_t(0)), expected);
  EXPECT_EQ(v.back(), v.size() - 1);
}

}  // namespace
}  // namespace vh
