// Collecting, finding, rearranging and removing references without the
// window.

#include <gtest/gtest.h>

#include "text_tool/analysis/reference_collect.h"

namespace vh::workbench {
namespace {

QStringList texts(const QList<ReferenceItem> &items) {
  QStringList out;
  for (const ReferenceItem &i : items) out << i.text;
  return out;
}

TEST(ReferenceCollect, BracketsWithDigitsAndTheirLeftContext) {
  const QString t = QStringLiteral("as shown by Smith and Jones (1998: 23) in (12) and (abc) and (see below); "
                                   "also (Smith 1998; Jones 2001).");
  const QList<ReferenceItem> ticked = collectReferences(t, 32, true);
  EXPECT_EQ(texts(ticked), (QStringList{"as shown by Smith and Jones (1998: 23)", "(Smith 1998; Jones 2001)"}));
  // Fewer than 32 characters before the first bracket: its locating string
  // is the bracket alone; a ")" nearer than 32 characters cuts the context.
  EXPECT_EQ(ticked[0].locate, "(1998: 23)");
  EXPECT_EQ(texts(collectReferences(QStringLiteral("x (one) then Brown (2004)"), 32, true)),
            (QStringList{"then Brown (2004)"}));
  for (const char *size : {"abc", "0", "-5"})
    EXPECT_EQ(texts(collectReferences(QStringLiteral("Brown (2004)"), contextSizeOf(size), true)),
              (QStringList{"(2004)"}))
        << size;
  const QList<ReferenceItem> words = collectReferences(
      QStringLiteral("(1999) at start, Smith & Jones (1998), x Smith (1997) and (Smith 1996)"), 32, false);
  EXPECT_EQ(texts(words), (QStringList{"(1999)", "Smith & Jones (1998)", "Smith (1997)", "(Smith 1996)"}));
  EXPECT_EQ(words[1].locate, "Smith & Jones (1998)");
}

// The context is counted in characters: one beyond the Basic Multilingual
// Plane is never cut in half at the context's left edge.
TEST(ReferenceCollect, TheLeftContextTakesWholeCharacters) {
  const QString emoji = QStringLiteral("\U0001F600");
  const QString t = emoji.repeated(10) + QStringLiteral(" M\u00FCller (1998)");
  const QList<ReferenceItem> items = collectReferences(t, 11, true);
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0].text, emoji.repeated(3) + QStringLiteral(" M\u00FCller (1998)"));
  EXPECT_EQ(items[0].locate, emoji.repeated(3) + QStringLiteral(" M\u00FCller (1998)"));
  // Fewer characters before the bracket than the context: the bracket alone
  // locates it, though the string units would be enough.
  const QList<ReferenceItem> short_ = collectReferences(emoji.repeated(3) + QStringLiteral("(1998)"), 4, true);
  ASSERT_EQ(short_.size(), 1);
  EXPECT_EQ(short_[0].text, emoji.repeated(3) + QStringLiteral("(1998)"));
  EXPECT_EQ(short_[0].locate, QStringLiteral("(1998)"));
}

TEST(ReferenceCollect, RearrangeCleansCutsAndSortsOnceEach) {
  const QList<ReferenceItem> items = {{"Smith (1998: 23)", "a"},
                                      {"(Smith 1998; Jones 2001)", "b"},
                                      {"as shown by Smith (1998 : 4)", "c"},
                                      {"no capital here", "d"}};
  const QList<ReferenceItem> r = rearrangeReferences(items);
  EXPECT_EQ(texts(r), (QStringList{"Jones 2001", "Smith 1998"}));
  EXPECT_EQ(r[0].locate, "b");
  EXPECT_EQ(r[1].locate, "a");
  EXPECT_EQ(rearrangeReferences(r), r);
  EXPECT_EQ(texts(removeReferences(r, {0})), (QStringList{"Smith 1998"}));
  EXPECT_EQ(texts(removeReferences({{"b", ""}, {"A", ""}}, {})), (QStringList{"A", "b"}));
}

TEST(ReferenceCollect, FindRunsFromTheStartStringThroughTheEndMarker) {
  const QString t = QStringLiteral("Smith, J. 1998. Title.\r\nSmith and Brown 2000 here");
  EXPECT_EQ(texts(findReferences(t, "Smith", 5)), (QStringList{"Smith, J.", "Smith and Brown 2000 here"}.mid(0, 1)));
  EXPECT_EQ(texts(findReferences(t, "Smith", 0)), (QStringList{"Smith, J. 1998. Title.\r"}));
  EXPECT_EQ(texts(findReferences(t, "Smith", 3)), (QStringList{"Smith, J. ", "Smith and "}));
  EXPECT_TRUE(findReferences(t, QString(), 5).isEmpty());
  EXPECT_TRUE(findReferences(t, "Smith", -1).isEmpty());
  // The end marker is looked for behind the start string, so a start
  // string that holds it is never cut.
  EXPECT_EQ(texts(findReferences(QStringLiteral("a.b.c."), ".", 5)), (QStringList{".b.", ".c."}));
  EXPECT_EQ(texts(findReferences(QStringLiteral("x\n\ny\n"), "\n\n", 1)), (QStringList{"\n\ny\n"}));
}

TEST(ReferenceCollect, SpacingIsNormalised) {
  EXPECT_EQ(NormaliseSpacing(QStringLiteral("\t a\r\n\fb   c \n")), "a b c");
}

}  // namespace
}  // namespace vh::workbench
