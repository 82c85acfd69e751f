#include <gtest/gtest.h>

#include "common/platform/system/special_codes.h"

namespace vh {
namespace {

TEST(SpecialCodes, ExpandedLeftToRightInTheCaseEachProgramReads) {
  struct Case {
    const char *text, *sensitive, *insensitive;
  } cases[] = {
      {"a^p b", "a\r\n b", "a\r\n b"},
      {"a^pb", "a\f", "a\f"},
      {"^P^L^C^T^VT^PB", "^P^L^C^T^VT^PB", "\r\n\n\r\t\v\f"},
      {"^l^c^t^vt", "\n\r\t\v", "\n\r\t\v"},
      {"50^ of^", "50^ of^", "50^ of^"},
      {"", "", ""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(expandSpecialCodes(QString::fromLatin1(c.text)), QString::fromLatin1(c.sensitive)) << c.text;
    EXPECT_EQ(expandSpecialCodes(QString::fromLatin1(c.text), Qt::CaseInsensitive), QString::fromLatin1(c.insensitive))
        << c.text;
  }
}

}  // namespace
}  // namespace vh
