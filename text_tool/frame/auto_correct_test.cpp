#include "text_tool/frame/auto_correct.h"

#include <gtest/gtest.h>

namespace vh::workbench {
namespace {

TEST(AutoCorrect, TheListSkipsBlankAndCommentLines) {
  const AutoCorrections pairs = parseAutoCorrectList("; typing errors\r\nteh\r\nthe\r\n\r\n;x\r\nadn\nand\n\nodd\n");
  ASSERT_EQ(pairs.size(), 2);
  EXPECT_EQ(pairs[0], (QPair<QString, QString>{"teh", "the"}));
  EXPECT_EQ(pairs[1], (QPair<QString, QString>{"adn", "and"}));
}

TEST(AutoCorrect, OnlyTheWholeWordIsCorrected) {
  const AutoCorrections pairs{{"teh", "the"}, {"", "never"}, {"Teh", "The"}};
  EXPECT_EQ(correctionOf(QStringLiteral("teh"), pairs), QStringLiteral("the"));
  EXPECT_EQ(correctionOf(QStringLiteral("Teh"), pairs), QStringLiteral("The"));
  EXPECT_FALSE(correctionOf(QStringLiteral("tehx"), pairs).has_value());
  EXPECT_FALSE(correctionOf(QStringLiteral("te"), pairs).has_value());
  EXPECT_FALSE(correctionOf(QString(), pairs).has_value());
  EXPECT_EQ(typedWordStart(QStringLiteral("say teh"), 7, QStringLiteral(".,")), 4);
  EXPECT_EQ(typedWordStart(QStringLiteral("(teh"), 4, QStringLiteral("(")), 1);
  EXPECT_EQ(typedWordStart(QStringLiteral("teh"), 3, QString()), 0);
}

}  // namespace
}  // namespace vh::workbench
