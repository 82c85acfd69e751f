#include "list_processor/item_list.h"

#include <gtest/gtest.h>

namespace vh::roster {
namespace {

TEST(ItemList, EveryTextReadsBackAsGiven) {
  const QString loneHigh(QChar(char16_t(0xD800))), loneLow(QChar(char16_t(0xDC00)));
  const struct {
    const char *name;
    QString text;
  } cases[] = {
      {"empty", QString()},
      {"plain", QStringLiteral("apple pie")},
      {"Latin", QStringLiteral("caf\u00e9 stra\u00dfe")},
      {"three bytes", QStringLiteral("\u65e5\u672c \uffe5")},
      {"beyond the first plane", QStringLiteral("\U0001F600x\U00010428")},
      {"lone high surrogate at the end", QStringLiteral("a") + loneHigh},
      {"lone low surrogate first", loneLow + QStringLiteral("b")},
      {"surrogates the wrong way round", loneLow + loneHigh},
      {"a zero character", QString(QStringLiteral("a%1b")).arg(QChar(u'\0'))},
  };
  ItemList list;
  for (const auto &c : cases) list.append(c.text);
  ASSERT_EQ(list.size(), qsizetype(std::size(cases)));
  for (qsizetype i = 0; i < list.size(); ++i) EXPECT_EQ(list.at(i), cases[i].text) << cases[i].name;
  QStringList texts;
  for (const auto &c : cases) texts << c.text;
  EXPECT_EQ(ItemList(texts).toStringList(), texts);
  EXPECT_EQ(ItemList(texts), list);
}

TEST(ItemList, PlainAsciiIsStoredAsItselfAndOthersAsUtf8) {
  const ItemList list{QStringLiteral("Apple"), QString(), QStringLiteral("\u00e9\U0001F600")};
  EXPECT_EQ(list.bytes(0), QByteArrayView("Apple"));
  EXPECT_TRUE(list.bytes(1).isEmpty());
  EXPECT_EQ(list.bytes(2), QByteArrayView("\xc3\xa9\xf0\x9f\x98\x80"));
}

TEST(ItemList, TheShownPartStopsAtTheLimitWithoutDecodingTheRest) {
  const QString accented(3000, QChar(u'\u00e9'));
  const QString emoji = QString(QStringLiteral("\U0001F600")).repeated(1500);
  const ItemList list{accented, emoji, QStringLiteral("short")};
  EXPECT_EQ(list.leftOf(0, 2000), accented.left(2000));
  EXPECT_EQ(list.leftOf(1, 2000), emoji.left(2000));
  EXPECT_EQ(list.leftOf(1, 2001), emoji.left(2001));
  EXPECT_EQ(list.leftOf(2, 2000), QStringLiteral("short"));
}

TEST(ItemList, RowsAreTakenInTheOrderGiven) {
  const ItemList list{QStringLiteral("a"), QStringLiteral("\u00e9"), QStringLiteral("c")};
  EXPECT_EQ(list.rows(QList<qsizetype>{2, 0, 2}).toStringList(), (QStringList{"c", "a", "c"}));
  EXPECT_TRUE(list.rows(QList<qsizetype>{}).isEmpty());
}

TEST(ItemList, ControlCodesThatNoTextLineHoldsAreFound) {
  const ItemList list{QStringLiteral("a\tb\fc"), QStringLiteral("a\x01"), QStringLiteral("\u00e9\u0085"),
                      QStringLiteral("x\x7f"), QStringLiteral("\u00e9t\u00e9")};
  EXPECT_EQ(firstNonTextCodeAt(list, 0), -1);
  EXPECT_EQ(firstNonTextCodeAt(list, 1), 1);
  EXPECT_EQ(firstNonTextCodeAt(list, 2), 0x85);
  EXPECT_EQ(firstNonTextCodeAt(list, 3), 0x7f);
  EXPECT_EQ(firstNonTextCodeAt(list, 4), -1);
}

}  // namespace
}  // namespace vh::roster
