#include "common/platform/system/ansi.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(Ansi, HighRangeDiffersFromLatin1) {
  struct Case { unsigned char byte; char16_t unicode; };
  const Case cases[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x92, 0x2019}, {0x96, 0x2013},
                        {0x9F, 0x0178}, {0x81, 0x0081}, {0xA0, 0x00A0}, {0xE9, 0x00E9},
                        {0x41, 0x0041}, {0x00, 0x0000}};
  for (const Case &c : cases) {
    EXPECT_EQ(ansiToUnicode(c.byte), c.unicode) << int(c.byte);
    EXPECT_EQ(unicodeToAnsi(c.unicode), c.byte) << int(c.byte);
  }
}

TEST(Ansi, EveryByteRoundTrips) {
  QByteArray all;
  for (int i = 0; i < 256; ++i) all.append(char(i));
  EXPECT_EQ(toAnsi(fromAnsi(all)), all);
}

TEST(Ansi, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
  const QString text = QStringLiteral("a\u0100b") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("c");
  EXPECT_EQ(toAnsi(text), QByteArray("a?b?c"));
  EXPECT_FALSE(ansiCanHold(text));
  EXPECT_TRUE(ansiCanHold(QStringLiteral("caf\u00e9 \u20ac")));
}

}  // namespace
}  // namespace vh
