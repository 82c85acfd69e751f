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

AsciiLineEnds both(AsciiLineEnds a, AsciiLineEnds b) { return bothParts(a, b); }
bool same(AsciiLineEnds a, AsciiLineEnds b) {
  return a.ascii == b.ascii && a.paired == b.paired && a.zeroFree == b.zeroFree;
}

// A text scanned in two or three parts, cut on both sides of the steps'
// edges, gives what the whole scan gives, with each kind of byte (a lone
// CR or LF, a zero, a byte beyond ASCII, a CR LF split by the cut) just
// before, at and after the cut; parts that overlap give the same.
TEST(AsciiScan, PartsTogetherReadAsTheWholeText) {
  int checked = 0;
  for (const size_t length : {1, 2, 63, 64, 65, 130, 200}) {
    for (const char *odd : {"\r", "\n", "\r\n", std::string("\0", 1).c_str(), "\x80", "\xE9"}) {
      for (size_t cut = 0; cut <= length; ++cut) {
        for (const int shift : {-1, 0, 1}) {
          std::string t(length, 'a');
          const std::string o = std::string(odd, std::max<size_t>(1, std::char_traits<char>::length(odd)));
          const long at = long(cut) + shift;
          if (at >= 0 && size_t(at) + o.size() <= length) t.replace(size_t(at), o.size(), o);
          const auto n = qsizetype(t.size());
          const AsciiLineEnds whole = scanAsciiLineEnds(t.data(), n);
          const auto c = qsizetype(cut);
          const AsciiLineEnds two = both(scanAsciiLineEndsPart(t.data(), 0, c, n), scanAsciiLineEndsPart(t.data(), c, n, n));
          ASSERT_TRUE(same(two, whole)) << length << " " << cut << " " << shift << " " << int(o[0]);
          const qsizetype mid = c + (n - c) / 2;
          const AsciiLineEnds three = both(both(scanAsciiLineEndsPart(t.data(), mid, n, n), scanAsciiLineEndsPart(t.data(), 0, c, n)),
                                           scanAsciiLineEndsPart(t.data(), c, mid, n));
          ASSERT_TRUE(same(three, whole)) << length << " " << cut << " " << shift;
          const AsciiLineEnds overlapping =
              both(scanAsciiLineEndsPart(t.data(), 0, std::min(n, c + 5), n), scanAsciiLineEndsPart(t.data(), c, n, n));
          ASSERT_TRUE(same(overlapping, whole)) << length << " " << cut << " " << shift;
          ++checked;
        }
      }
    }
  }
  // A CR that ends a part is judged by the part behind it; only the text's
  // end leaves it alone.
  const std::string t = "ab\rcd";
  EXPECT_TRUE(scanAsciiLineEndsPart(t.data(), 0, 3, 5).paired);
  EXPECT_FALSE(scanAsciiLineEndsPart(t.data(), 3, 5, 5).paired);
  EXPECT_FALSE(scanAsciiLineEndsPart(t.data(), 0, 3, 3).paired);
  EXPECT_FALSE(scanAsciiLineEndsPart(t.data(), 3, 3, 3).paired) << "an empty last part after a CR";
  EXPECT_TRUE(scanAsciiLineEndsPart(t.data(), 0, 0, 0).paired);
  EXPECT_GT(checked, 5000);
}

}  // namespace
}  // namespace vh
