#include "common/text_windows/toc_numbering.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

const QString kText = QStringLiteral("\u00A71Intro\r\n\u00A72Scope\r\n\u00A72Terms\r\n\u00A71Method\r\n\u00A73Detail");

TocScanOptions options(TocScanOptions::Mode mode) {
  TocScanOptions o;
  o.marker1 = QStringLiteral("\u00A7");
  o.marker2 = QStringLiteral("#");
  o.mode = mode;
  return o;
}

TEST(TocNumbering, ListsInLayersAndSkippedLevelsShowNought) {
  const TocScan scan = scanTocEntries(kText, options(TocScanOptions::Mode::List));
  EXPECT_EQ(scan.rows, (QStringList{"  1  Intro", "      1.1  Scope", "      1.2  Terms", "  2  Method",
                                    "          2.0.1  Detail"}));
  EXPECT_EQ(scan.locations, (QList<int>{0, 9, 18, 27, 37}));
  EXPECT_TRUE(scan.rewrites.isEmpty());
}

TEST(TocNumbering, RedoIsStableAndRemoveGivesTheTextBack) {
  const TocScan redo = scanTocEntries(kText, options(TocScanOptions::Mode::Redo));
  const QString numbered = applyTocRewrites(kText, redo.rewrites);
  EXPECT_EQ(numbered, QStringLiteral("\u00A711  Intro\r\n\u00A721.1  Scope\r\n\u00A721.2  Terms\r\n\u00A712  Method\r\n"
                                     "\u00A732.0.1  Detail"));
  // The rows go to the markers of the numbered text.
  for (int i = 0; i < redo.locations.size(); ++i) {
    EXPECT_EQ(numbered[redo.locations[i]], QChar(0x00A7)) << i;
  }
  EXPECT_TRUE(scanTocEntries(numbered, options(TocScanOptions::Mode::Redo)).rewrites.isEmpty());
  const TocScan remove = scanTocEntries(numbered, options(TocScanOptions::Mode::Remove));
  EXPECT_EQ(applyTocRewrites(numbered, remove.rewrites), kText);
}

TEST(TocNumbering, AHeadingThatBeginsWithDigitsKeepsThem) {
  const QString text = QStringLiteral("\u00A712024 Budget\n\u00A723 items\n\u00A71x.5  notanumber");
  const TocScan remove = scanTocEntries(text, options(TocScanOptions::Mode::Remove));
  EXPECT_EQ(applyTocRewrites(text, remove.rewrites), text);
  const TocScan redo = scanTocEntries(text, options(TocScanOptions::Mode::Redo));
  EXPECT_EQ(applyTocRewrites(text, redo.rewrites),
            QStringLiteral("\u00A711  2024 Budget\n\u00A721.1  3 items\n\u00A712  x.5  notanumber"));
}

TEST(TocNumbering, LettersFiltersOddLevelsLongHeadingsAndManyEntries) {
  TocScanOptions o = options(TocScanOptions::Mode::List);
  EXPECT_EQ(scanTocEntries(QStringLiteral("\u00A7aOne\n\u00A7bTwo"), o).rows, (QStringList{"  1  One", "      1.1  Two"}));
  EXPECT_EQ(scanTocEntries(QStringLiteral("\u00A7xOdd\n\u00A71One"), o).rows, (QStringList{"Odd", "  1  One"}));
  EXPECT_TRUE(scanTocEntries(QStringLiteral("\u00A7xOdd"), options(TocScanOptions::Mode::Remove)).rows.isEmpty());
  o.levelFilter = 1;
  EXPECT_EQ(scanTocEntries(kText, o).locations, (QList<int>{0, 27}));
  o.levelFilter = 0;
  o.startValue = 0;
  EXPECT_EQ(scanTocEntries(kText, o).rows.front(), QStringLiteral("  0  Intro"));
  // A long heading is cut in the list only; every entry is numbered.
  const QString longHeading(300, QLatin1Char('h'));
  QString many;
  for (int i = 0; i < 1030; ++i) many += QStringLiteral("\u00A71") + longHeading + QStringLiteral("\r\n");
  const TocScan redo = scanTocEntries(many, options(TocScanOptions::Mode::Redo));
  EXPECT_EQ(redo.rows.size(), 1030);
  EXPECT_EQ(redo.rows.back().size(), 256);
  const QString numbered = applyTocRewrites(many, redo.rewrites);
  EXPECT_TRUE(numbered.contains(QStringLiteral("\u00A711030  ") + longHeading + QStringLiteral("\r\n")));
  // Markers at the very end, and empty markers, find nothing more.
  EXPECT_TRUE(scanTocEntries(QStringLiteral("text \u00A7"), options(TocScanOptions::Mode::Redo)).rows.isEmpty());
  TocScanOptions none = options(TocScanOptions::Mode::List);
  none.marker1.clear();
  EXPECT_TRUE(scanTocEntries(kText, none).rows.isEmpty());
}

TEST(TocNumbering, TheOutlineTakesLetterLevelsAsTheDigits) {
  const QList<OutlineEntry> entries =
      outlineEntries(QStringLiteral("\u00A71Intro\u00A7\r\nx\r\n\u00A7bScope\ttab\n\u00A7fDeep"), QStringLiteral("\u00A7"));
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(entries[0].display, QStringLiteral("Intro"));
  EXPECT_EQ(entries[0].location, 2);
  EXPECT_EQ(entries[1].level, 2);
  EXPECT_EQ(entries[1].display, QStringLiteral("   Scope    tab"));
  EXPECT_EQ(entries[0].length, 5);
  EXPECT_EQ(entries[1].length, 9);
  EXPECT_EQ(entries[2].level, 6);
  EXPECT_EQ(entries[2].display, QStringLiteral("               Deep"));
  EXPECT_TRUE(outlineEntries(QStringLiteral("\u00A7"), QString()).isEmpty());
  EXPECT_EQ(outlineEntries(QStringLiteral("end \u00A7"), QStringLiteral("\u00A7")).size(), 1);
}

}  // namespace
}  // namespace vh
