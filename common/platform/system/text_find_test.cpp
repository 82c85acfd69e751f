#include "common/platform/system/text_find.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace vh {
namespace {

// Qt's find with case ignored, which the finder must agree with (from a
// start clamped to the text's, as the finder takes a negative one).
qsizetype qtFinds(const QString &text, qsizetype from, const QString &needle) {
  return text.indexOf(needle, std::max<qsizetype>(0, from), Qt::CaseInsensitive);
}

TEST(CaseIgnoringFinder, FindsWhatQtFinds) {
  const QString kelvin(QChar(0x212A)), longS(QChar(0x017F)), pair = QString::fromUcs4(U"\U0001F600");
  struct Case {
    QString text, needle;
    qsizetype from, expected;
  };
  const Case cases[] = {
      {QStringLiteral("the NEEDLE and the needle"), QStringLiteral("needle"), 0, 4},
      {QStringLiteral("the NEEDLE and the needle"), QStringLiteral("Needle"), 5, 19},
      {QStringLiteral("abc"), QStringLiteral("abcd"), 0, -1},
      {QStringLiteral("abc"), QString(), 2, 2},
      {QStringLiteral("abc"), QStringLiteral("c"), -4, 2},
      {QStringLiteral("abc"), QStringLiteral("a"), 4, -1},
      // The Kelvin sign folds to k and the long s to s, as Qt folds them.
      {QStringLiteral("o") + kelvin + QStringLiteral(" ok"), QStringLiteral("OK"), 0, 0},
      {QStringLiteral("mi") + longS + QStringLiteral("t"), QStringLiteral("MIST"), 0, 0},
      // Not letters: '@' is no '`', '[' no '{'.
      {QStringLiteral("@[x `{x"), QStringLiteral("`{"), 0, 4},
      // A surrogate half never folds to ASCII.
      {pair + QStringLiteral("ab"), QStringLiteral("AB"), 0, 2},
      {QStringLiteral("CAF\u00C9 caf\u00E9"), QStringLiteral("caf\u00E9"), 1, 5},
      // Every unit of a fold class: theta's four, iota's four (the
      // ypogegrammeni among them), te's with its two old forms.
      {QStringLiteral("x\u03F4\u03D1 \u0398\u03B8"), QStringLiteral("\u03B8\u03B8"), 0, 1},
      {QStringLiteral("x\u03D1\u03F4"), QStringLiteral("\u0398\u03D1"), 0, 1},
      {QStringLiteral("ab\u0345\u1FBE\u0399"), QStringLiteral("\u03B9\u03B9\u03B9"), 0, 2},
      {QStringLiteral("\u0442\u0442\u0442\u0442\u0442\u0442\u0442\u0442\u1C84\u0445\u1C85"),
       QStringLiteral("\u0422\u0425\u0442"), 0, 8},
      // A needle beyond the first plane, and a half of a pair alone, which
      // QString::indexOf finds inside a pair where Qt's matcher does not.
      {QStringLiteral("a") + pair + QStringLiteral("b") + pair, pair + QStringLiteral("B"), 0, 1},
      {QStringLiteral("a") + pair + QStringLiteral("b"), QString(pair.at(1)), 0, 2},
      {QStringLiteral("a") + pair + QStringLiteral("b"), QString(pair.at(0)) + QStringLiteral("x"), 0, -1},
      {QStringLiteral("ab") + pair.at(0), QStringLiteral("B") + pair.at(0), 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(qPrintable(c.text + QStringLiteral(" / ") + c.needle));
    EXPECT_EQ(CaseIgnoringFinder(c.needle).indexIn(c.text, c.from), c.expected);
    EXPECT_EQ(qtFinds(c.text, c.from, c.needle), c.expected);
  }
}

// Long texts over an alphabet of units that fold alike or nearly so, the
// finds at every distance from the eight-unit steps: each find from every
// start is Qt's.
TEST(CaseIgnoringFinder, AgreesWithQtOverLongTexts) {
  const char16_t alphabet[] = {u'k', u'K', 0x212A, u's', u'S', 0x017F, u'a', u'A', u'@', u'`', u'1', 0xE9,
                               0xC9, 0xD83D, 0xDE00, u' '};
  const QString needles[] = {QStringLiteral("k"),  QStringLiteral("Ks"), QStringLiteral("sAk"), QStringLiteral("a@1"),
                             QStringLiteral("`a"), QStringLiteral("kaSk sa"), QStringLiteral("\u00e9a"),
                             QString(QChar(0xDE00)), QStringLiteral("a") + QChar(0xD83D),
                             QStringLiteral("\u00c9") + QChar(0xD83D) + QChar(0xDE00)};
  std::mt19937 random(11);
  for (int round = 0; round < 40; ++round) {
    QString text;
    const int size = 1 + int(random() % 300);
    for (int i = 0; i < size; ++i) text += QChar(alphabet[random() % std::size(alphabet)]);
    for (const QString &needle : needles) {
      const CaseIgnoringFinder finder(needle);
      for (qsizetype from = 0; from <= text.size(); ++from)
        ASSERT_EQ(finder.indexIn(text, from), qtFinds(text, from, needle))
            << "round " << round << ", needle " << qPrintable(needle) << ", from " << from;
    }
  }
}

}  // namespace
}  // namespace vh
