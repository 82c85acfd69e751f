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

TEST(Ansi, ABytePeculiarToTheCodePageDecodesAtEveryPlaceOfALongText) {
  // Plain text passes in blocks: the euro sign at every place of the
  // first blocks and in a tail shorter than one, alone and two in a block.
  for (const int length : {15, 16, 17, 40, 67}) {
    for (int at = 0; at < length; ++at) {
      QByteArray bytes(length, 'a');
      bytes[at] = char(0x80);
      QString expected(length, QLatin1Char('a'));
      expected[at] = QChar(0x20AC);
      if (at + 17 < length) {
        bytes[at + 17] = char(0x9F);
        expected[at + 17] = QChar(0x0178);
      }
      EXPECT_EQ(fromAnsi(bytes), expected) << length << " " << at;
    }
  }
}

TEST(Ansi, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
  const QString text = QStringLiteral("a\u0100b") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("c");
  EXPECT_EQ(toAnsi(text), QByteArray("a?b?c"));
  EXPECT_FALSE(ansiCanHold(text));
  EXPECT_TRUE(ansiCanHold(QStringLiteral("caf\u00e9 \u20ac")));
  // The first one named whole, after an ASCII run longer than a step.
  const QString emoji = QString::fromUcs4(U"\U0001F600");
  EXPECT_EQ(firstCharacterAnsiLacks(text), QStringLiteral("\u0100"));
  EXPECT_EQ(firstCharacterAnsiLacks(QStringLiteral("0123456789 caf\u00e9 ") + emoji + QStringLiteral("\u0100")), emoji);
  EXPECT_EQ(firstCharacterAnsiLacks(QStringLiteral("caf\u00e9 \u20ac")), QString());
}

TEST(Ansi, IntoAKeptBufferEveryCharacterSitsWhereItStood) {
  // Runs of ASCII go in blocks: a character outside ASCII at every place
  // of a block, a surrogate pair across two blocks, a tail shorter than one.
  const QString emoji = QString::fromUcs4(U"\U0001F600");
  struct Case {
    QString text;
    QByteArray bytes;
  };
  const Case cases[] = {
      {QStringLiteral("abcdefgh"), "abcdefgh"},
      {QStringLiteral("\u00e9bcdefgh"), "\xE9" "bcdefgh"},
      {QStringLiteral("abc\u20acefgh"), "abc\x80" "efgh"},
      {QStringLiteral("abcd\u0100fghi"), "abcd?fghi"},
      {QStringLiteral("abc") + emoji + QStringLiteral("fghij"), "abc?fghij"},
      {QStringLiteral("ab"), "ab"},
      {QString(), ""},
  };
  QByteArray kept;
  for (const Case &c : cases) {
    toAnsi(c.text, kept);
    EXPECT_EQ(kept, c.bytes) << c.bytes.toStdString();
    EXPECT_EQ(toAnsi(c.text), c.bytes) << c.bytes.toStdString();
  }
  // A buffer shared with another array is not written through.
  QByteArray other = QByteArray("unchanged");
  QByteArray shared = other;
  toAnsi(QStringLiteral("new text"), shared);
  EXPECT_EQ(shared, QByteArray("new text"));
  EXPECT_EQ(other, QByteArray("unchanged"));
}

}  // namespace
}  // namespace vh
