#include "common/text_windows/auto_replace_list.h"

#include <QTreeWidget>

#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {

using AutoReplaceListTest = test::HostedTest<>;
using Pairs = QList<ReplacementPair>;

TEST_F(AutoReplaceListTest, ReadsPairsAroundCommentsAndKeepsEmptyLinesAsValues) {
  struct Case {
    const char *what;
    QByteArray bytes;
    Pairs expected;
  };
  const Case cases[] = {
      {"comments only", ";\r\n; File: x\r\n;\r\n", {}},
      {"an empty file", "", {}},
      {"a comment between a pair", "teh\r\n; note\r\nthe\r\n", {{"teh", "the"}}},
      {"odd count: the last has nothing to insert", "a\r\nb\r\nc\r\n", {{"a", "b"}, {"c", ""}}},
      {"odd count without a final line end", "a\r\nb\r\nc", {{"a", "b"}, {"c", ""}}},
      {"an empty string to insert shifts nothing", "a\r\n\r\nb\r\nB\r\n", {{"a", ""}, {"b", "B"}}},
      {"LF only", "a\nA\nb\nB\n", {{"a", "A"}, {"b", "B"}}},
      {"CR only", "a\rA\r", {{"a", "A"}}},
      {"a ';' later in a line is no comment", "x;y\r\nz\r\n", {{"x;y", "z"}}},
      {"ANSI bytes", "caf\xe9\r\n\x93q\x94\r\n", {{QStringLiteral("caf\u00e9"), QStringLiteral("\u201cq\u201d")}}},
  };
  for (const Case &c : cases) EXPECT_EQ(readReplacementList(c.bytes), c.expected) << c.what;
}

TEST_F(AutoReplaceListTest, WritesWhatReadsBackAndRefusesWhatCannot) {
  const Pairs pairs = {{"teh", "the"}, {"x", ""}, {"", "empty find"}, {QStringLiteral("\u00e9"), "e"}};
  QString problem;
  const std::optional<QByteArray> bytes = replacementListBytes(pairs, QStringLiteral("C:\\L\\auto.lst"), &problem);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(bytes->startsWith(";\r\n; File: C:\\L\\auto.lst\r\n"));
  EXPECT_EQ(readReplacementList(*bytes), pairs);
  struct Bad {
    const char *what;
    ReplacementPair pair;
  };
  const Bad bad[] = {{"a line break", {"a\r\nb", "c"}},
                     {"a comment-looking find", {";x", "y"}},
                     {"outside the code page", {QStringLiteral("\u0416"), "zh"}}};
  for (const Bad &b : bad) {
    problem.clear();
    EXPECT_FALSE(replacementListBytes({{"ok", "fine"}, b.pair}, "p", &problem)) << b.what;
    EXPECT_TRUE(problem.startsWith("Entry 2")) << b.what << ": " << problem.toStdString();
  }
}

TEST_F(AutoReplaceListTest, LoadFillsTheListWithKeysAndSelectsTheFirst) {
  QTreeWidget list;
  SetReplacementListColumns(list);
  ShowListGridLines(list);
  SetListFullRowSelect(list);
  const QString file = writeFile("auto.lst", "; header\r\nteh\r\nthe\r\nadn\r\nand\r\nrecieve\r\n");
  ASSERT_TRUE(LoadReplacementList(list, file));
  ASSERT_EQ(list.topLevelItemCount(), 3);
  EXPECT_EQ(list.headerItem()->text(0), "String to find");
  EXPECT_EQ(list.headerItem()->text(1), "String to insert");
  EXPECT_EQ(list.topLevelItem(2)->text(0), "recieve");
  EXPECT_EQ(list.topLevelItem(2)->text(1), "");
  EXPECT_EQ(list.topLevelItem(2)->data(0, Qt::UserRole + 1).toString(), "K_ 3");
  EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
  SelectAllReplacements(list);
  EXPECT_EQ(list.selectedItems().size(), 3);
  EXPECT_EQ(replacementEntries(list).first(), (ReplacementPair{"teh", "the"}));
}

TEST_F(AutoReplaceListTest, AFileThatCannotBeReadSaysSoAndLeavesTheList) {
  QTreeWidget list;
  FillReplacementList(list, {{"keep", "me"}});
  writeFile("plain", "x");
  const QString cases[] = {path("missing.lst"), folder(), path("plain/under.lst")};
  for (const QString &p : cases) {
    prompts().clear();
    EXPECT_FALSE(LoadReplacementList(list, p));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Can't open file: " + p);
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(0), "keep");
  }
}

TEST_F(AutoReplaceListTest, AMegabyteLineIsOneValue) {
  const QByteArray big(1 << 20, 'w');
  const Pairs pairs = readReplacementList(big + "\r\nshort\r\n");
  ASSERT_EQ(pairs.size(), 1);
  EXPECT_EQ(pairs[0].find.size(), big.size());
  EXPECT_EQ(pairs[0].insert, "short");
}

}  // namespace
}  // namespace vh
