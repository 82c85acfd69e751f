#include "common/text_windows/auto_replace_list.h"

#include <QTreeWidget>

#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {

using AutoReplaceListTest = test::HostedTest<>;
using Pairs = QList<ReplacementPair>;

// Each pair in turn over the whole text, as the run is defined.
QString pairsOneAfterAnother(const QString &text, const Pairs &pairs, qsizetype from, qsizetype *count,
                             Qt::CaseSensitivity cs = Qt::CaseSensitive) {
  QString out = text.mid(from);
  *count = 0;
  for (const ReplacementPair &p : pairs) {
    const QList<qsizetype> finds = replacementFinds(out, p.find, 0, cs);
    *count += finds.size();
    out = replacedAt(out, finds, p.find.size(), p.insert);
  }
  return text.left(from) + out;
}

TEST(ReplacePairs, GivesWhatEachPairInTurnOverTheWholeTextGives) {
  const QString longLine = QString(u'x').repeated(700) + QStringLiteral("ab") + QString(u'y').repeated(300);
  const QString surrogates = QStringLiteral("\U0001F600a\U0001F601");
  QString manyChanges;  // one line that each of twenty pairs changes
  Pairs chain;
  for (int i = 0; i < 12; ++i) {
    manyChanges += QStringLiteral("k%1 ").arg(i);
    chain.append({QStringLiteral("k%1 ").arg(i), QStringLiteral("k%1 k%2 ").arg(i + 1).arg(i + 1)});
  }
  Pairs steps;  // each pair changes what the one before it put in
  for (int i = 0; i < 12; ++i) steps.append({QStringLiteral("n%1 ").arg(i), QStringLiteral("n%1 ").arg(i + 1)});
  Pairs prefixes;  // keys of the same first units, longer than a key
  for (int i = 0; i < 40; ++i) prefixes.append({QStringLiteral("wq%1x").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("<%1>").arg(i)});
  prefixes.append({QStringLiteral("abcdefghijk"), QStringLiteral("L")});
  prefixes.append({QStringLiteral("abcdefghijZ"), QStringLiteral("M")});
  struct Case {
    QString text;
    Pairs pairs;
    qsizetype from;
  } cases[] = {
      {QStringLiteral("aaxy a\r\nxy"), {{"a", "b"}, {"xy", "z"}, {"bz", "Q"}}, 0},
      // A later pair meets what an earlier one put in; an earlier pair never
      // meets what a later one put in.
      {QStringLiteral("cat dog"), {{"dog", "cat"}, {"cat", "dog"}, {"dogdog", "X"}}, 0},
      {QStringLiteral("ab\r\nab\nab\rab"), {{"b", "a\r\nb"}, {"aa", "c"}, {"a", "d"}}, 3},
      {longLine + QStringLiteral("\r\n") + longLine, {{"ab", "ba"}, {"xb", "!"}, {"a", "ab"}, {"yy", ""}}, 0},
      {surrogates + surrogates, {{surrogates, "s"}, {"\U0001F601", "t"}, {"ta", "u"}}, 0},
      {manyChanges + QStringLiteral("\r\n") + manyChanges, chain, 0},
      // Most pieces changed by many pairs: the rest of the text goes the
      // plain way.
      {QStringLiteral("n0 \r\nnone n5 \r\n").repeated(300) + QStringLiteral("n11 n3 x"), steps, 1},
      {QStringLiteral("wq001x wq039xabcdefghijk abcdefghijZ wq0 abcdefghij"), prefixes, 2},
      {QStringLiteral("no finds at all\r\n"), prefixes, 0},
      {QStringLiteral("empty strings"), {{"", "x"}, {"s", ""}, {"", ""}}, 0},
      {QString(), {{"a", "b"}}, 0},
  };
  for (const Case &c : cases) {
    qsizetype want = 0, got = -1;
    const QString expected = pairsOneAfterAnother(c.text, c.pairs, c.from, &want);
    EXPECT_EQ(replacePairs(c.text, c.pairs, c.from, Qt::CaseSensitive, &got), expected) << c.text.left(80).toStdString();
    EXPECT_EQ(got, want) << c.text.left(80).toStdString();
  }
}

// Without regard to case the one scan of a piece compares folded text:
// what it lets pass must be what the matcher finds, for letters whose
// folding is not a simple lower case too.
TEST(ReplacePairs, WithoutRegardToCaseGivesWhatEachPairInTurnGives) {
  const QString deseret = QStringLiteral("\U00010400\U00010428");  // a capital and its small letter
  Pairs overlapping = {{"BCD", "x"}, {"abc", "Y"}, {"cdE", "z"}, {"yX", "w"}, {"XZ", "v"}};
  Pairs folding = {{"STRASSE", "road"}, {"\u00DF", "ss"}, {"\u03A3\u039F\u03A6", "sophia"}, {"\u03C3", "s"},
                   {"\u0130", "I"}, {"\u212A", "k"}, {"\u00B5", "micro"}};
  Pairs surrogates = {{deseret.left(2), "d"}, {"d\U00010428", "e"}, {"E", "f"}};
  Pairs many;  // more strings than the first units tell apart
  for (int i = 0; i < 300; ++i) many.append({QStringLiteral("Wq%1").arg(i), QStringLiteral("<%1>").arg(i % 7)});
  many.append({QStringLiteral("<3>wQ1"), QStringLiteral("!")});
  struct Case {
    QString text;
    Pairs pairs;
  } cases[] = {
      {QStringLiteral("ABCDE abcde aBcDe\r\nbcde ABC\r\n").repeated(40), overlapping},
      {QStringLiteral("Stra\u00DFe STRASSE stra\u00DFe \u03C3\u03BF\u03C6 \u03A3\u03BF\u03C2 \u0130i \u212A k K \u00B5 \u039C\r\n")
           .repeated(30),
       folding},
      {QString(deseret + QStringLiteral(" \U00010428\U00010400 d\U00010400 \r\n")).repeated(30), surrogates},
      {QStringLiteral("wq1 WQ12 wq299 Wq3wq1 wq30wq\r\n").repeated(50), many},
  };
  for (const Case &c : cases) {
    for (const qsizetype from : {qsizetype(0), qsizetype(7)}) {
      qsizetype want = 0, got = -1;
      const QString expected = pairsOneAfterAnother(c.text, c.pairs, from, &want, Qt::CaseInsensitive);
      EXPECT_EQ(replacePairs(c.text, c.pairs, from, Qt::CaseInsensitive, &got), expected)
          << c.text.left(40).toStdString();
      EXPECT_EQ(got, want) << c.text.left(40).toStdString();
      EXPECT_GT(want, 0);
    }
  }
}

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
      {"UTF-8 bytes", "caf\xc3\xa9\r\n\xe2\x80\x9cq\xe2\x80\x9d\r\n",
       {{QStringLiteral("caf\u00e9"), QStringLiteral("\u201cq\u201d")}}},
      {"UTF-16 with its mark", QByteArray("\xff\xfe" "a\0\r\0\n\0\x16\x04\r\0\n\0", 14),
       {{QStringLiteral("a"), QStringLiteral("\u0416")}}},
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
  // ANSI bytes that are also UTF-8 come back as the letters written.
  const Pairs mojibake = {{QStringLiteral("\u00c3\u00a9"), "e"}};
  const std::optional<QByteArray> marked = replacementListBytes(mojibake, QStringLiteral("m.lst"), &problem);
  ASSERT_TRUE(marked);
  EXPECT_EQ(readReplacementList(*marked), mojibake);
  struct Bad {
    const char *what;
    ReplacementPair pair;
  };
  // Letters ANSI lacks, in an entry or in the path, go behind UTF-8's mark
  // and come back as written.
  const Pairs cyrillic = {{"ok", "fine"}, {QStringLiteral("\u0416"), "zh"}};
  const std::optional<QByteArray> wide = replacementListBytes(cyrillic, QStringLiteral("/\u0421/p.lst"), &problem);
  ASSERT_TRUE(wide);
  EXPECT_TRUE(wide->startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(readReplacementList(*wide), cyrillic);
  const Bad bad[] = {{"a line break", {"a\r\nb", "c"}}, {"a comment-looking find", {";x", "y"}},
                     {"a comment-looking string to insert", {":-(", ";-)"}}};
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
