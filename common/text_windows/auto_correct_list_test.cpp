// The auto-correct list codec: what a list file reads as, and that every
// pair written reads back as it was.

#include <gtest/gtest.h>

#include "common/text_windows/auto_correct_list.h"

namespace vh {
namespace {

TEST(AutoCorrectList, ReadsPairsPastEmptyAndCommentLinesInEveryLineEnd) {
  const struct {
    QByteArray bytes;
    AutoCorrectPairs pairs;
    bool odd;
  } cases[] = {
      {"", {}, false},
      {"; typing errors\r\nteh\r\nthe\r\n\r\n;x\r\nadn\nand\n\n", {{"teh", "the"}, {"adn", "and"}}, false},
      {"teh\rthe\r", {{"teh", "the"}}, false},
      {"teh\r\nthe\r\nodd\r\n", {{"teh", "the"}}, true},
      {"caf\xe9\r\ncaf\xc3\xa9\r\n", {{QStringLiteral("caf\u00e9"), QStringLiteral("caf\u00e9")}}, false},
  };
  for (const auto &c : cases) {
    bool odd = !c.odd;
    EXPECT_EQ(parseAutoCorrectList(c.bytes, &odd), c.pairs) << c.bytes.toStdString();
    EXPECT_EQ(odd, c.odd) << c.bytes.toStdString();
  }
}

TEST(AutoCorrectList, WritesAnEmptyLineAfterEveryPairAndReadsItBack) {
  const AutoCorrectPairs pairs = {{"teh", "the"}, {QStringLiteral("na\u00efve"), QStringLiteral("\u0142\u00f3d\u017a")}};
  const QByteArray bytes = autoCorrectListBytes(pairs);
  EXPECT_TRUE(bytes.startsWith("teh\r\nthe\r\n\r\n"));
  EXPECT_EQ(parseAutoCorrectList(bytes), pairs);
}

TEST(AutoCorrectList, WrittenWithWhatTheGridDoesNotShowTheFileReadsAsBefore) {
  const struct {
    QByteArray bytes;
    QStringList comments;
    QString unpaired;
  } cases[] = {
      {"teh\r\nthe\r\n", {}, ""},
      {"; a\r\nteh\r\n;b\r\nthe\r\n", {"; a", ";b"}, ""},
      {"teh\r\nthe\r\n\r\nodd\r\n; last\r\n", {"; last"}, "odd"},
      {"odd", {}, "odd"},
  };
  for (const auto &c : cases) {
    const AutoCorrectListRest rest = autoCorrectListRest(c.bytes);
    EXPECT_EQ(rest.comments, c.comments) << c.bytes.toStdString();
    EXPECT_EQ(rest.unpaired, c.unpaired) << c.bytes.toStdString();
    const QByteArray again = autoCorrectListBytes(parseAutoCorrectList(c.bytes), rest);
    EXPECT_EQ(parseAutoCorrectList(again), parseAutoCorrectList(c.bytes)) << c.bytes.toStdString();
    const AutoCorrectListRest back = autoCorrectListRest(again);
    EXPECT_EQ(back.comments, c.comments) << c.bytes.toStdString();
    EXPECT_EQ(back.unpaired, c.unpaired) << c.bytes.toStdString();
  }
}

TEST(AutoCorrectList, RefusesWhatWouldNotReadBack) {
  EXPECT_FALSE(autoCorrectEntryProblem(QString(), true).isEmpty());
  EXPECT_FALSE(autoCorrectEntryProblem(QStringLiteral(";x"), false).isEmpty());
  EXPECT_FALSE(autoCorrectEntryProblem(QStringLiteral("a\nb"), false).isEmpty());
  EXPECT_FALSE(autoCorrectEntryProblem(QStringLiteral("---"), false).isEmpty());
  EXPECT_TRUE(autoCorrectEntryProblem(QStringLiteral("teh"), false).isEmpty());
}

}  // namespace
}  // namespace vh
