#include "corpus/search/cocoa_filter.h"

#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"

namespace vh::corpus {
namespace {

TEST(CocoaHeader, ReadsTagsAtLineStartsOnly) {
  const CocoaStrings h = readCocoaHeader("<B x.txt>\r\n  <Q not a tag>\r\n<N name> tail <A me>\r\n<A  author >\r\ntext");
  EXPECT_EQ(h[0], "<B x.txt>");
  EXPECT_EQ(h[1], "<N name>");
  EXPECT_EQ(h[2], "<A  author >");
  EXPECT_TRUE(h[3].isEmpty());
}

TEST(CocoaHeader, StopsAfter26TagsAndPastPosition2048) {
  QString many;
  for (int k = 0; k < 30; ++k)
    many += QStringLiteral("<T%1>\r\n").arg(k);
  const CocoaStrings h = readCocoaHeader(many);
  EXPECT_EQ(h[25], "<T25>");

  const QString filler = QString(2040, u'x');
  // Tags starting at positions 2,048 and 2,050 (1-based): only the first is read.
  const CocoaStrings late = readCocoaHeader(QStringLiteral("<A a>\r\n") + filler.left(2047 - 7 - 2) +
                                            QStringLiteral("\r\n<B b>\r\n<C c>"));
  EXPECT_EQ(late[0], "<A a>");
  EXPECT_EQ(late[1], "<B b>");
  EXPECT_TRUE(late[2].isEmpty());
}

TEST(CocoaFilter, Rule) {
  CocoaStrings values;
  CocoaStrings header = readCocoaHeader("<B f>\r\n<Q 1>\r\n<N n>\r\n<A Chaucer>\r\n");
  EXPECT_TRUE(passesCocoaFilter(true, values, header, CocoaTrim::BothEnds));  // nothing entered
  values[3] = "<a CHAUCER>";
  EXPECT_TRUE(passesCocoaFilter(true, values, header, CocoaTrim::BothEnds));
  EXPECT_TRUE(passesCocoaFilter(false, values, CocoaStrings(), CocoaTrim::BothEnds));
  // The author tag is fifth when one tag before it is missing.
  const CocoaStrings shifted = readCocoaHeader("<B f>\r\n<Q 1>\r\n<N n>\r\n<C c>\r\n<A Chaucer>\r\n");
  EXPECT_FALSE(passesCocoaFilter(true, values, shifted, CocoaTrim::BothEnds));
  EXPECT_FALSE(passesCocoaFilter(true, values, CocoaStrings(), CocoaTrim::BothEnds));  // no header
  // A value with leading blanks: only the quick search trims them away.
  values[3] = "  <A Chaucer>";
  EXPECT_TRUE(passesCocoaFilter(true, values, header, CocoaTrim::BothEnds));
  EXPECT_FALSE(passesCocoaFilter(true, values, header, CocoaTrim::RightOnly));
}

TEST(CocoaFilter, ParameterItems) {
  const QStringList items = cocoaParameterItems();
  ASSERT_EQ(items.size(), 26);
  EXPECT_EQ(items[0], "1  <B = 'name of text file'>");
  EXPECT_EQ(items[9], "10 <V = 'verse' or 'prose'>");
  EXPECT_EQ(items[25], "26 <R = 'record'>");
}

using CocoaValuesFile = vh::test::ProgramFolderTest;

TEST_F(CocoaValuesFile, SaveAndLoadRoundTrip) {
  CocoaStrings values;
  values[0] = "<B a.txt>";
  values[25] = "<R 3>";
  ASSERT_TRUE(saveCocoaValues(path("COCOA.LST"), values));
  const QByteArray bytes = readFile("COCOA.LST");
  EXPECT_TRUE(bytes.startsWith("<B a.txt>\r\n\r\n"));
  EXPECT_EQ(bytes.count("\r\n"), 26);
  CocoaStrings loaded;
  loaded[5] = "stale";
  ASSERT_TRUE(loadCocoaValues(path("COCOA.LST"), loaded));
  EXPECT_EQ(loaded, values);
}

TEST_F(CocoaValuesFile, LoadReadsAtMost26LinesAndKeepsValuesWhenMissing) {
  QByteArray lines;
  for (int k = 1; k <= 30; ++k)
    lines += "v" + QByteArray::number(k) + "\r\n";
  CocoaStrings values;
  ASSERT_TRUE(loadCocoaValues(writeFile("COCOA.LST", lines), values));
  EXPECT_EQ(values[25], "v26");
  values[0] = "kept";
  EXPECT_FALSE(loadCocoaValues(path("none.lst"), values));
  EXPECT_EQ(values[0], "kept");
}

}  // namespace
}  // namespace vh::corpus
