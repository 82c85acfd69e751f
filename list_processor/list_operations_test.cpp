#include "list_processor/list_operations.h"

#include <gtest/gtest.h>

namespace vh::roster {
namespace {

struct Flags {
  bool number = false, source = false, lower = false, exact = false;
};

QStringList run(ListAction action, const QStringList &in1, const QStringList &in2, Flags f = {}) {
  OperationOptions o;
  o.action = action;
  o.numberOutput = f.number;
  o.giveInputSource = f.source;
  o.outputToLowercase = f.lower;
  o.caseSensitive = f.exact;
  return runListOperation(in1, in2, o).output.toStringList();
}

struct Case {
  const char *name;
  QStringList in1, in2;
  Flags flags;
  QStringList expected;
};

TEST(ListOperations, UniqueListOfInput1) {
  const Case cases[] = {
      {"first occurrence keeps its own case", {"Apple", "apple", "APPLE", "pear"}, {}, {}, {"Apple", "pear"}},
      {"lower case after comparing", {"Apple", "apple", "APPLE", "pear"}, {}, {.lower = true}, {"apple", "pear"}},
      {"exact comparison keeps both", {"Apple", "apple"}, {}, {.exact = true}, {"Apple", "apple"}},
      {"exact then lower case shows both alike", {"Apple", "apple"}, {}, {.lower = true, .exact = true},
       {"apple", "apple"}},
      {"numbered by position in the working list", {"b", "a", "b"}, {}, {.number = true}, {"1:  b", "2:  a"}},
      {"never a source mark", {"x", "x"}, {}, {.source = true}, {"x"}},
      {"trailing blank makes another item", {"pear", "pear ", "pear"}, {}, {}, {"pear", "pear "}},
      {"inner tabs count", {"a\tb", "a b", "A\tB"}, {}, {}, {"a\tb", "a b"}},
      {"empty items never", {"", "a", "", "a"}, {}, {.number = true}, {"1:  a"}},
      {"input 2 unused", {"a"}, {"b", "c"}, {}, {"a"}},
      {"empty input", {}, {"b"}, {}, {}},
      {"semicolon is an item", {";x", ";X"}, {}, {}, {";x"}},
  };
  for (const Case &c : cases) EXPECT_EQ(run(ListAction::UniqueList, c.in1, c.in2, c.flags), c.expected) << c.name;
}

TEST(ListOperations, DifferenceOfBothInputs) {
  const Case cases[] = {
      {"repeats kept, input 1 first", {"a", "a", "b"}, {"b", "c"}, {.source = true}, {"a (1)", "a (1)", "c (2)"}},
      {"numbered across both passes", {"x"}, {"y"}, {.number = true, .source = true}, {"1:  x (1)", "2:  y (2)"}},
      {"case ignored by default", {"Cat", "dog"}, {"CAT", "Bird"}, {}, {"dog", "Bird"}},
      {"case counts when exact", {"Cat"}, {"CAT"}, {.exact = true}, {"Cat", "CAT"}},
      {"lower case with marks", {"ONE"}, {"Two"}, {.source = true, .lower = true}, {"one (1)", "two (2)"}},
      {"trailing blank differs", {"pear"}, {"pear "}, {}, {"pear", "pear "}},
      {"empty items never", {"", "a"}, {"", "b"}, {}, {"a", "b"}},
      {"two empty lists", {}, {}, {}, {}},
      {"equal lists", {"a", "B"}, {"b", "A"}, {}, {}},
  };
  for (const Case &c : cases) EXPECT_EQ(run(ListAction::Difference, c.in1, c.in2, c.flags), c.expected) << c.name;
}

TEST(ListOperations, MergeOfBothInputs) {
  const Case cases[] = {
      {"both holds input 2's copy", {"a", "b", "b"}, {"b", "c", "c"}, {.number = true, .source = true},
       {"1:  a (1)", "2:  b (2)", "3:  c (2)"}},
      {"undecorated", {"a", "b", "b"}, {"b", "c", "c"}, {}, {"a", "b", "c"}},
      {"input 1's repeats kept", {"a", "a"}, {"c"}, {}, {"a", "a", "c"}},
      {"input 2's first occurrence and case", {"x"}, {"Cat", "CAT", "cat"}, {}, {"x", "Cat"}},
      {"copy in both comes from input 2", {"Pear"}, {"PEAR"}, {.source = true}, {"PEAR (2)"}},
      {"exact and lower case", {}, {"Cat", "Cat"}, {.lower = true, .exact = true}, {"cat"}},
      {"exact keeps case variants", {}, {"Cat", "cat"}, {.exact = true}, {"Cat", "cat"}},
      {"empty items never", {""}, {"", "b", ""}, {}, {"b"}},
      {"two empty lists", {}, {}, {}, {}},
  };
  for (const Case &c : cases) EXPECT_EQ(run(ListAction::Merge, c.in1, c.in2, c.flags), c.expected) << c.name;
}

TEST(ListOperations, NoActionMakesNothing) {
  EXPECT_TRUE(run(ListAction::None, {"a"}, {"b"}).isEmpty());
}

TEST(ListOperations, ComparisonForm) {
  const struct {
    QString item, form;
  } cases[] = {
      {"abc", "ABC"},           {"ABC", "ABC"},         {"a1-b", "A1-B"},
      {"\u00e9t\u00e9", "\u00c9T\u00c9"},  {"stra\u00dfe", "STRA\u00dfE"},  // one character for one
      {"\U00010428", "\U00010400"},   // a letter beyond the first plane
      {"", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(comparisonForm(c.item, false), c.form) << c.item.toStdString();
  EXPECT_EQ(comparisonForm(QStringLiteral("abc"), true), QStringLiteral("abc"));
}

TEST(ListOperations, ItemsBeyondAsciiMatchByTheirUpperCaseForm) {
  const QStringList in1{"\u00e9t\u00e9", "\u00c9T\u00c9", "stra\u00dfe", "STRASSE", "\U00010428", "\U00010400",
                        "\u00c9t\u00e9 x"};
  EXPECT_EQ(run(ListAction::UniqueList, in1, {}),
            (QStringList{"\u00e9t\u00e9", "stra\u00dfe", "STRASSE", "\U00010428", "\u00c9t\u00e9 x"}));
  EXPECT_EQ(run(ListAction::UniqueList, in1, {}, {.lower = true}),
            (QStringList{"\u00e9t\u00e9", "stra\u00dfe", "strasse", "\U00010428", "\u00e9t\u00e9 x"}));
  EXPECT_EQ(run(ListAction::UniqueList, in1, {}, {.exact = true}), in1);
  EXPECT_EQ(run(ListAction::Difference, in1, {"\u00c9t\u00e9", "strasse", "\U00010428 "}, {.source = true}),
            (QStringList{"stra\u00dfe (1)", "\U00010428 (1)", "\U00010400 (1)", "\u00c9t\u00e9 x (1)",
                         "\U00010428  (2)"}));
}

TEST(ListOperations, LongListsKeepTheFirstOfEachItem) {
  // Enough distinct items that the lookup tables grow several times.
  QStringList in1, in2, unique;
  for (int i = 0; i < 20000; ++i) {
    in1 << QStringLiteral("Item %1").arg(i) << QStringLiteral("ITEM %1").arg(i / 2);
    if (i % 3 == 0) in2 << QStringLiteral("item %1").arg(i);
  }
  for (int i = 0; i < 20000; ++i) unique << QStringLiteral("Item %1").arg(i);
  EXPECT_EQ(run(ListAction::UniqueList, in1, {}), unique);
  QStringList difference;
  for (int i = 0; i < 20000; ++i) {
    if (i % 3 != 0) difference << QStringLiteral("Item %1").arg(i);
    if ((i / 2) % 3 != 0) difference << QStringLiteral("ITEM %1").arg(i / 2);
  }
  EXPECT_EQ(run(ListAction::Difference, in1, in2), difference);
}

TEST(ListOperations, ProgressIntervalFromInput1) {
  const struct {
    qsizetype count;
    int interval;
  } cases[] = {{0, 100},      {10000, 100},    {10001, 500},     {100000, 500},
               {100001, 1000}, {250000, 1000}, {250001, 5000}, {5000000, 5000}};
  for (const auto &c : cases) EXPECT_EQ(progressInterval(c.count), c.interval) << c.count;
}

QStringList numbered(int n, const char *prefix) {
  QStringList items;
  for (int i = 0; i < n; ++i) items << QString::fromLatin1(prefix) + QString::number(i);
  return items;
}

TEST(ListOperations, ProgressIsReportedEachPassAtMultiplesOfTheInterval) {
  struct PCase {
    const char *name;
    ListAction action;
    int n1, n2;
    QList<qsizetype> positions;
  };
  const PCase cases[] = {
      // Unique: the pass over input 1, then the pass over the working list.
      {"unique", ListAction::UniqueList, 250, 0, {100, 200, 100, 200}},
      {"difference", ListAction::Difference, 120, 230, {100, 100, 200}},
      {"merge", ListAction::Merge, 99, 100, {100}},
  };
  for (const PCase &c : cases) {
    OperationOptions o;
    o.action = c.action;
    QList<qsizetype> seen;
    runListOperation(numbered(c.n1, "a"), numbered(c.n2, "b"), o, 100, [&](qsizetype p) {
      seen << p;
      return true;
    });
    EXPECT_EQ(seen, c.positions) << c.name;
  }
}

TEST(ListOperations, AReportCanStopTheRun) {
  OperationOptions o;
  o.action = ListAction::Difference;
  int reports = 0;
  const OperationResult r = runListOperation(numbered(1000, "a"), numbered(1000, "b"), o, 100, [&](qsizetype p) {
    ++reports;
    return p < 300;
  });
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(reports, 3);
  EXPECT_EQ(r.output.size(), 299);  // the items before the stop
}

TEST(ListOperations, LargeListsGiveTheSameResultAsASearchFromTheStart) {
  // Mixed case, repeats and an overlap: checked against the plain searches.
  QStringList in1, in2;
  for (int i = 0; i < 1200; ++i) {
    in1 << (i % 3 ? QStringLiteral("Item%1").arg(i % 397) : QStringLiteral("ITEM%1").arg(i % 397));
    in2 << QStringLiteral("item%1").arg((i * 7) % 600);
  }
  auto holds = [](const QStringList &list, const QString &item) {
    for (const QString &x : list)
      if (x.toUpper() == item.toUpper()) return true;
    return false;
  };
  QStringList unique, difference, merge;
  for (const QString &x : in1)
    if (!holds(unique, x)) unique << x;
  for (const QString &x : in1)
    if (!holds(in2, x)) difference << x;
  merge = difference;
  for (const QString &x : in2)
    if (!holds(in1, x)) difference << x;
  QStringList fromInput2;
  for (const QString &x : in2)
    if (!holds(fromInput2, x)) fromInput2 << x;
  merge += fromInput2;
  EXPECT_EQ(run(ListAction::UniqueList, in1, in2), unique);
  EXPECT_EQ(run(ListAction::Difference, in1, in2), difference);
  EXPECT_EQ(run(ListAction::Merge, in1, in2), merge);
}

}  // namespace
}  // namespace vh::roster
