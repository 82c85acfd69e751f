#include "common/platform/system/ascii_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace vh {
namespace {

// The scan's wide steps (16 and 64 bytes) against the plain reading of
// the same bytes: each kind of byte at every place of texts on both sides
// of the steps' edges, and the byte before it a CR or not.
TEST(AsciiScan, TheWideStepsReadAsTheBytesOneByOne) {
  const auto expected = [](const std::string &t) {
    AsciiLineEnds e;
    for (size_t i = 0; i < t.size(); ++i) {
      const auto b = static_cast<unsigned char>(t[i]);
      e.ascii = e.ascii && b < 0x80;
      e.zeroFree = e.zeroFree && b != 0;
      const bool crBefore = i > 0 && t[i - 1] == '\r';
      if ((b == '\n') != crBefore) e.paired = false;
    }
    if (!t.empty() && t.back() == '\r') e.paired = false;
    return e;
  };
  int checked = 0;
  for (const size_t length : {0, 1, 15, 16, 17, 31, 63, 64, 65, 127, 128, 129, 200}) {
    for (const char odd : {'\r', '\n', '\0', char(0x80), char(0xFF)}) {
      for (size_t at = 0; at < std::max<size_t>(length, 1); ++at) {
        for (const bool pairFirst : {false, true}) {
          std::string t(length, 'a');
          if (pairFirst && length >= 2) t.replace(0, 2, "\r\n");
          if (at < length) t[at] = odd;
          const AsciiLineEnds got = scanAsciiLineEnds(t.data(), qsizetype(t.size()));
          const AsciiLineEnds want = expected(t);
          ASSERT_EQ(got.ascii, want.ascii) << length << " " << at << " " << int(odd);
          ASSERT_EQ(got.paired, want.paired) << length << " " << at << " " << int(odd);
          ASSERT_EQ(got.zeroFree, want.zeroFree) << length << " " << at << " " << int(odd);
          ++checked;
        }
      }
    }
  }
  // CR LF pairs across the 16- and 64-byte edges stay pairs.
  for (const size_t crAt : {15, 31, 63, 64, 127}) {
    std::string t(200, 'a');
    t[crAt] = '\r';
    t[crAt + 1] = '\n';
    EXPECT_TRUE(scanAsciiLineEnds(t.data(), qsizetype(t.size())).paired) << crAt;
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace vh
