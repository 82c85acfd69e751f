#include "word_processor/core/headings.h"

#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"

namespace vh::scribe {
namespace {

TEST(Headings, AHeadingFontFileOverTheValuesThereWere) {
  HeadingFontSet set;
  set.fonts[1].size = 14;
  set.fonts[2].size = 12;
  // Heading 2's size is letters and heading 3's is 0: both keep the size
  // they had; a file of 12 lines leaves the rest alone.
  const QByteArray file = "Arial\r\n16\r\n1\r\n0\r\n255\r\nTimes\r\nbig\r\n0\r\n1\r\n0\r\nMono\r\n0\r\n";
  ASSERT_TRUE(parseHeadingFontFile(file, set));
  EXPECT_EQ(set.fonts[0].name, QStringLiteral("Arial"));
  EXPECT_EQ(set.fonts[0].size, 16);
  EXPECT_EQ(set.fonts[0].bold, 1);
  EXPECT_EQ(set.fonts[0].colour, 255);
  EXPECT_EQ(set.fonts[1].name, QStringLiteral("Times"));
  EXPECT_EQ(set.fonts[1].size, 14);
  EXPECT_EQ(set.fonts[1].italic, 1);
  EXPECT_EQ(set.fonts[2].name, QStringLiteral("Mono"));
  EXPECT_EQ(set.fonts[2].size, 12);
  EXPECT_EQ(set.tocWithHeading, 0);
  // An empty file and one with zero bytes are no heading-font file.
  HeadingFontSet untouched = set;
  EXPECT_FALSE(parseHeadingFontFile(QByteArray(), untouched));
  EXPECT_FALSE(parseHeadingFontFile(QByteArray("Arial\0\r\n12", 10), untouched));
  EXPECT_EQ(untouched.fonts[0].name, QStringLiteral("Arial"));
}

// Lone CRs, lone LFs and CR LF all end a line of either file.
TEST(Headings, EveryLineEndSplitsTheFilesIntoTheirValues) {
  const char *const files[] = {"Arial\r16\r1\r0\r255\rTimes\r14\r", "Arial\n16\n1\n0\n255\nTimes\n14\n",
                               "Arial\r\n16\r\n1\r\n0\r\n255\r\nTimes\r\n14\r\n", "Arial\r16\n1\r\n0\r255\nTimes\r14"};
  for (const char *file : files) {
    HeadingFontSet set;
    ASSERT_TRUE(parseHeadingFontFile(file, set)) << file;
    EXPECT_EQ(set.fonts[0].name, QStringLiteral("Arial")) << file;
    EXPECT_EQ(set.fonts[0].size, 16) << file;
    EXPECT_EQ(set.fonts[0].colour, 255) << file;
    EXPECT_EQ(set.fonts[1].name, QStringLiteral("Times")) << file;
    EXPECT_EQ(set.fonts[1].size, 14) << file;
    const QStringList sheet = parseStyleSheet(file);
    EXPECT_EQ(sheet[1], QStringLiteral("Arial")) << file;
    EXPECT_EQ(sheet[6], QStringLiteral("Times")) << file;
    EXPECT_EQ(sheet[7], QStringLiteral("14")) << file;
  }
  // Empty lines keep their places.
  EXPECT_EQ(parseStyleSheet("a\r\rc\r")[3], QStringLiteral("c"));
}

// A font name or marker holding a line break would move every later value.
TEST(Headings, ALineBreakInANameDoesNotShiftTheHeadingFontFile) {
  HeadingFontSet set;
  for (int i = 0; i < 4; ++i) set.fonts[i] = {QStringLiteral("Font %1").arg(i), 10 + i, 0, 0, 0};
  set.fonts[0].name = QStringLiteral("Two\r\nlines");
  set.plainMarker = QStringLiteral("*\n*");
  const QByteArray bytes = headingFontFileBytes(set);
  EXPECT_EQ(bytes.count('\n'), 35);
  EXPECT_EQ(bytes.count('\r'), 35);
  HeadingFontSet read;
  ASSERT_TRUE(parseHeadingFontFile(bytes, read));
  EXPECT_EQ(read.fonts[0].name, QStringLiteral("Twolines"));
  EXPECT_EQ(read.fonts[0].size, 10);
  EXPECT_EQ(read.fonts[1].name, QStringLiteral("Font 1"));
  EXPECT_EQ(read.plainMarker, QStringLiteral("**"));
}

TEST(Headings, TheFileWrittenIsReadBackAsItWas) {
  HeadingFontSet set;
  for (int i = 0; i < 4; ++i) set.fonts[i] = {QStringLiteral("Font %1").arg(i), 10 + i, i % 2, 1 - i % 2, 100L * i};
  set.tocWithHeading = 1;
  set.closingMarker = 1;
  set.spacingBefore = 2.5;
  set.spacingAfter = 1;
  set.plainMarker = QStringLiteral("##");
  HeadingFontSet read;
  ASSERT_TRUE(parseHeadingFontFile(headingFontFileBytes(set), read));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(read.fonts[i].name, set.fonts[i].name);
    EXPECT_EQ(read.fonts[i].size, set.fonts[i].size);
    EXPECT_EQ(read.fonts[i].colour, set.fonts[i].colour);
  }
  EXPECT_EQ(read.tocWithHeading, 1);
  EXPECT_EQ(read.closingMarker, 1);
  EXPECT_EQ(read.spacingBefore, 2.5);
  EXPECT_EQ(read.plainMarker, QStringLiteral("##"));
}

TEST(Headings, AFileOfOddLinesIsReadWrittenAndReadBackTheSame) {
  const QByteArray odd = QByteArray::fromBase64("BisKCgoKCgoKCgoKMAosMGqgLjBqCgoKCgoKCgoKCgoKCgowMAouMWoKLmoKn30=");
  HeadingFontSet set;
  for (HeadingFont &f : set.fonts) f.size = 12;
  ASSERT_TRUE(parseHeadingFontFile(odd, set));
  HeadingFontSet again;
  ASSERT_TRUE(parseHeadingFontFile(headingFontFileBytes(set), again));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(again.fonts[i].size, set.fonts[i].size) << i;
}

TEST(Headings, TheStyleSheetsParagraphLines) {
  auto sheet = [](const char *spacing, const char *align, const char *tab) {
    QStringList s(31);
    s[25] = QStringLiteral("120");
    s[27] = QString::fromUtf8(spacing);
    s[28] = QString::fromUtf8(align);
    s[29] = QString::fromUtf8(tab);
    return s;
  };
  struct Case {
    const char *spacing, *align, *tab;
    int percent;
    std::optional<int> twips;
    std::optional<int> alignment;
    int tabTwips;
  };
  const Case cases[] = {
      {" Single line spacing", " Left align text", " 1½ cm", 100, std::nullopt, 0, 851},
      {" One and a half", " Right align text", " ½ cm", 150, std::nullopt, 1, 284},
      {" Double", " Center text", " 2 ins", 200, std::nullopt, 2, 2880},
      {"240", " Justify text", "3 furlongs", 0, 240, 3, 0},
      // No number (or 0): the text's spacing stays.
      {" Exact line spacing", "", "", 0, std::nullopt, std::nullopt, 0},
      {"0", "", "", 0, std::nullopt, std::nullopt, 0},
      {".1j", "", "", 0, std::nullopt, std::nullopt, 0},
  };
  for (const Case &c : cases) {
    const StylePresets p = stylePresets(sheet(c.spacing, c.align, c.tab));
    EXPECT_EQ(p.lineSpacingPercent, c.percent) << c.spacing;
    EXPECT_EQ(p.lineSpacingTwips, c.twips) << c.spacing;
    EXPECT_EQ(p.alignment, c.alignment) << c.align;
    EXPECT_EQ(p.tabTwips, c.tabTwips) << c.tab;
    EXPECT_EQ(p.spacingBefore, 120.0);
    EXPECT_EQ(p.spacingAfter, 0.0);
  }
  // A short sheet: the lines it lacks are empty.
  const QStringList shortSheet = parseStyleSheet("Arial\r\n14\r\n");
  ASSERT_EQ(shortSheet.size(), 31);
  EXPECT_EQ(shortSheet[1], QStringLiteral("Arial"));
  EXPECT_EQ(shortSheet[2], QStringLiteral("14"));
  EXPECT_TRUE(shortSheet[29].isEmpty());
}

HeadingOptions markerOptions() {
  HeadingOptions o;
  o.marker1 = QStringLiteral("\u00A7");
  o.marker2 = QStringLiteral("#");
  o.tocWithHeading = true;
  o.closingMarker = true;
  return o;
}

TEST(Headings, PressedTwiceTheHeadingKeepsOnePairOfMarkers) {
  TextControl t;
  t.setText(QStringLiteral("intro\r\nChapter one\r\nbody"));
  t.setSelStart(10);
  const HeadingFont font{QStringLiteral("Serif"), 18, 1, 0, 0x0000FF};
  applyHeadingLevel(t, 2, true, font, markerOptions());
  EXPECT_EQ(t.text(), QStringLiteral("intro\r\n\u00A72Chapter one\u00A7\r\nbody"));
  EXPECT_EQ(t.selStart(), 7);
  t.setSelStart(12);
  applyHeadingLevel(t, 5, true, font, markerOptions());
  EXPECT_EQ(t.text(), QStringLiteral("intro\r\n\u00A75Chapter one\u00A7\r\nbody"));
  t.setSelStart(9);
  t.setSelLength(7);
  EXPECT_EQ(t.fontSize(), 18);
  EXPECT_EQ(t.fontBold(), 1);
  EXPECT_EQ(t.foreColor(), 0x0000FF);
  EXPECT_EQ(t.fontName(), QStringLiteral("Serif"));
}

TEST(Headings, WithoutMarkersNothingButTheFontChanges) {
  TextControl t;
  // A "²" the user typed just before the caret stays.
  t.setText(QStringLiteral("x\u00B2 title\r\nnext"));
  t.setSelStart(2);
  HeadingOptions o = markerOptions();
  o.closingMarker = false;
  applyHeadingLevel(t, 1, false, {QStringLiteral("Serif"), 16, 0, 1, 0}, o);
  EXPECT_EQ(t.text(), QStringLiteral("x\u00B2 title\r\nnext"));
  t.setSelStart(0);
  t.setSelLength(4);
  EXPECT_EQ(t.fontItalic(), 1);
  // With markers asked for but "Always enter ToC marker" off: no marker.
  o.tocWithHeading = false;
  t.setSelStart(13);
  applyHeadingLevel(t, 3, true, {QStringLiteral("Serif"), 14, 1, 0, 0}, o);
  EXPECT_EQ(t.text(), QStringLiteral("x\u00B2 title\r\nnext"));
  // The first paragraph starts at 0; an empty text takes no heading.
  TextControl empty;
  applyHeadingLevel(empty, 1, true, {QStringLiteral("Serif"), 16, 1, 0, 0}, markerOptions());
  EXPECT_EQ(empty.text(), QStringLiteral("\u00A71\u00A7"));
}

TEST(Headings, WithMarkersOnTheHeadingTakesSingleSpacingAlsoWithoutAnOpeningMarker) {
  TextControl t;
  t.setText(QStringLiteral("Title\r\nbody"));
  t.setSelStart(0);
  t.setLineSpacing(200);
  HeadingOptions o = markerOptions();
  o.closingMarker = false;
  // Ctrl+Alt+digit: no opening marker, but markers go with headings.
  applyHeadingLevel(t, 1, false, {QStringLiteral("Serif"), 16, 1, 0, 0}, o);
  EXPECT_EQ(t.text(), QStringLiteral("Title\r\nbody"));
  t.setSelStart(2);
  EXPECT_EQ(t.lineSpacing(), 100);
  // Without markers the spacing stays the paragraph's own.
  t.setLineSpacing(200);
  o.tocWithHeading = false;
  applyHeadingLevel(t, 1, false, {QStringLiteral("Serif"), 16, 1, 0, 0}, o);
  t.setSelStart(2);
  EXPECT_EQ(t.lineSpacing(), 200);
}

TEST(Headings, WithChangesTrackedTheOldMarkersStillGoAndTrackingStaysOn) {
  TextControl t;
  t.setText(QStringLiteral("intro\r\nChapter one\r\nbody"));
  t.setTrackChangesEnabled(true);
  t.setSelStart(10);
  const HeadingFont font{QStringLiteral("Serif"), 18, 1, 0, 0};
  applyHeadingLevel(t, 2, true, font, markerOptions());
  t.setSelStart(12);
  applyHeadingLevel(t, 3, true, font, markerOptions());
  // Recorded as deletions the old markers would stay in the text.
  EXPECT_EQ(t.text(), QStringLiteral("intro\r\n\u00A73Chapter one\u00A7\r\nbody"));
  EXPECT_EQ(t.trackChangeCount(), 0);
  EXPECT_TRUE(t.isTrackChangesEnabled());
}

TEST(Headings, AStyleSheetWrittenReadsBackAsItsTwentyNineValues) {
  QStringList sheet(31);
  for (int i = 1; i <= 29; ++i) sheet[i] = QStringLiteral("value %1").arg(i);
  sheet[17] = QStringLiteral("Caf\u00e9 Sans");
  const QByteArray bytes = styleSheetBytes(sheet);
  EXPECT_EQ(bytes.count("\r\n"), 29);
  EXPECT_EQ(parseStyleSheet(bytes), sheet);
  // A line break inside a value does not shift the lines after it; a file
  // of 31 lines is read as its first 29.
  QStringList broken = sheet;
  broken[3] = QStringLiteral("two\r\nlines");
  EXPECT_EQ(parseStyleSheet(styleSheetBytes(broken)).at(4), QStringLiteral("value 4"));
  EXPECT_EQ(parseStyleSheet(bytes + "thirty\r\nthirty-one\r\n"), sheet);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// Font names and markers that Windows-1252 holds stay in it; any other
// character goes back into the program as it came out.
TEST(HeadingFiles, NamesBeyondTheCodePageAreReadBackAsTheyWereWritten) {
  const QString cjk = QStringLiteral("\u6587\u6cc9\u9a7f\u5fae\u7c73\u9ed1");
  HeadingFontSet set;
  for (int i = 0; i < 4; ++i) set.fonts[i] = {QStringLiteral("Caf\u00e9 %1").arg(i), 12, 0, 0, 0};
  set.fonts[2].name = cjk;
  set.plain.name = QStringLiteral("Plain");
  set.plainMarker = QStringLiteral("\u25A0");  // a black square
  const QByteArray bytes = headingFontFileBytes(set);
  // The lines the code page holds are still Windows-1252.
  EXPECT_TRUE(bytes.startsWith("Caf\xe9 0\r\n"));
  HeadingFontSet read;
  ASSERT_TRUE(parseHeadingFontFile(bytes, read));
  EXPECT_EQ(read.fonts[0].name, QStringLiteral("Caf\u00e9 0"));
  EXPECT_EQ(read.fonts[2].name, cjk);
  EXPECT_EQ(read.plainMarker, QStringLiteral("\u25A0"));
  EXPECT_TRUE(headingFontFileIsWhole(bytes));

  QStringList sheet(31);
  for (int i = 1; i <= 29; ++i) sheet[i] = QString::number(i);
  sheet[1] = cjk;
  sheet[21] = QStringLiteral("Caf\u00e9");
  const QByteArray sheetBytes = styleSheetBytes(sheet);
  EXPECT_NE(sheetBytes.indexOf("\r\nCaf\xe9\r\n"), -1);
  EXPECT_EQ(parseStyleSheet(sheetBytes), sheet);
}

}  // namespace
}  // namespace vh::scribe
