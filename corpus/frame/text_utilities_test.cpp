#include "corpus/frame/text_utilities.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "common/platform/documents/rtf_codec.h"

namespace vh::corpus {
namespace {

TEST(TextUtilities, FindDelimitersColoursAndPaths) {
  EXPECT_EQ(stripFindDelimiters("a [find] b", "[", "]"), "a find b");
  EXPECT_EQ(stripFindDelimiters("x<<B>>y<<b>>", "<<b>>", ""), "xy");
  EXPECT_EQ(stripFindDelimiters("keep", "", ""), "keep");
  EXPECT_EQ(colourToHtmlHex(255), "#FF0000");
  EXPECT_EQ(colourToHtmlHex(4660), "#341200");
  EXPECT_EQ(colourToHtmlHex(2748), "#BC0A00");
  EXPECT_EQ(collapseDoubleBackslashes("C:\\Texts\\\\a.txt"), "C:\\Texts\\a.txt");
  EXPECT_EQ(collapseDoubleBackslashes("\\\\server\\share"), "\\server\\share");
}

QColor colourAt(QTextDocument &d, int position) {
  QTextCursor c(&d);
  c.setPosition(position + 1);
  return c.charFormat().foreground().color();
}

// The text stays as it was, whatever characters it holds; only the
// markup's characters change colour.
TEST(TextUtilities, MarkupIsColouredWithoutChangingTheText) {
  const QString text = "a; \"b\" <p class=\"x;y\">&amp; c & d</p> {\\rtf1;}";
  QTextDocument d;
  d.setPlainText(text);
  const QByteArray before = rtf::write(d);
  colourMarkup(d);
  EXPECT_EQ(d.toPlainText(), text);
  const QColor plain = colourAt(d, 0);
  EXPECT_EQ(colourAt(d, int(text.indexOf("\"b\""))), plain);        // a quote outside a tag
  EXPECT_EQ(colourAt(d, int(text.indexOf("<p"))), QColor(255, 0, 0));
  EXPECT_EQ(colourAt(d, int(text.indexOf("class"))), QColor(255, 0, 0));
  EXPECT_EQ(colourAt(d, int(text.indexOf("x;y"))), QColor(0, 0, 255));
  EXPECT_EQ(colourAt(d, int(text.indexOf("amp"))), QColor(0, 160, 0));
  EXPECT_EQ(colourAt(d, int(text.indexOf(" c "))), plain);
  EXPECT_EQ(colourAt(d, int(text.indexOf("rtf1"))), plain);
  EXPECT_NE(rtf::write(d), before);
}

}  // namespace
}  // namespace vh::corpus
