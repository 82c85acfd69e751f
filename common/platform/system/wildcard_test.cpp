#include "common/platform/system/wildcard.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(Wildcard, MatchesOnePattern) {
  struct Case {
    const char *name;
    const char *pattern;
    bool match;
  };
  const Case cases[] = {
      {"Report.TXT", "*.txt", true},
      {"report.txt", "*.TXT", true},
      {"report.txt.bak", "*.txt", false},
      {"report.tx", "*.txt", false},
      {"README", "*.*", true},
      {"a.b.c", "*.*", true},
      {".hidden", "*.*", true},
      {"README", "readme.*", true},
      {"readme.md", "readme.*", true},
      {"readmex", "readme.*", false},
      {"README", "*.txt", false},
      {"ab.rtf", "??.rtf", true},
      {"abc.rtf", "??.rtf", false},
      {"a.rtf", "??.rtf", false},
      {"corpus_01.vhx", "corpus*01*.vhx", true},
      {"corpus_02.vhx", "corpus*01*.vhx", false},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*c", false},
      {"", "*", true},
      {"", "?", false},
      {"x", "", false},
      {"\u00c9T\u00c9.doc", "\u00e9t\u00e9.DOC", true},
      // Letters outside ASCII that fold onto ASCII ones, and ASCII signs
      // next to letters.
      {"\u212aey.txt", "key.TXT", true},
      {"KEY.txt", "\u212aey.txt", true},
      {"\u017ftop.txt", "STOP.txt", true},
      {"a@b.txt", "A`B.txt", false},
      {"a[b.txt", "A{B.txt", false},
      {"Z_1.TXT", "z_1.txt", true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(matchesPattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.match)
        << c.name << " ~ " << c.pattern;
}

TEST(Wildcard, SplitsAndMatchesAList) {
  EXPECT_EQ(splitPatterns(QStringLiteral(" *.rtf ;*.doc;;*.docx; ")),
            QStringList({QStringLiteral("*.rtf"), QStringLiteral("*.doc"), QStringLiteral("*.docx")}));
  EXPECT_TRUE(splitPatterns(QString()).isEmpty());

  const QString list = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
  EXPECT_TRUE(matchesPatternList(QStringLiteral("words.ASC"), list));
  EXPECT_TRUE(matchesPatternList(QStringLiteral("words.lst"), list));
  EXPECT_FALSE(matchesPatternList(QStringLiteral("words.rtf"), list));
  // No pattern at all lists every file, as "*.*" does.
  EXPECT_TRUE(matchesPatternList(QStringLiteral("anything"), QStringLiteral(" ; ")));
}

}  // namespace
}  // namespace vh
