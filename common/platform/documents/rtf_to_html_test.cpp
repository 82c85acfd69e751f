#include "common/platform/documents/rtf_to_html.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

QByteArray rtf(const QByteArray &body, const QByteArray &tables = "{\\fonttbl{\\f0 Arial;}}") {
  return "{\\rtf1\\ansi\\deff0" + tables + body + "}";
}

HtmlConversionOptions noFonts() {
  HtmlConversionOptions o;
  o.fontNames = false;
  o.defaultSize = 12;
  return o;
}

TEST(RtfToHtml, CharactersComeThroughWholeAndMarkupIsEscaped) {
  struct Case {
    QByteArray body;
    QString html;
  };
  for (const Case &c : {
           Case{"\\pard a < b & c > d\\par", QStringLiteral("a &lt; b &amp; c &gt; d\r\n")},
           Case{"\\pard caf\\'E9 caf\\'e9\\par", QStringLiteral("caf&eacute; caf&eacute;\r\n")},
           Case{"\\pard \\'a0x\\'ae\\'80\\'85\\par", QStringLiteral("&nbsp;x&reg;&euro;...\r\n")},
           Case{"\\pard \\'a1\\'a9\\'c4\\'d7\\'df\\'f7\\'ff\\par",
                QStringLiteral("&iexcl;&copy;&Auml;&times;&szlig;&divide;&yuml;\r\n")},
           Case{"\\pard \\'93q\\'94 \\'96 \\'97\\par", QStringLiteral("\u201Cq\u201D \u2013 \u2014\r\n")},
           Case{"\\pard \\uc1\\u8364?\\u1078?\\par", QStringLiteral("&euro;\u0436\r\n")},
           Case{"\\pard a{\\pict\\wmetafile8 0102}b{\\*\\bkmkstart x}c{\\*\\unknown zz}\\par", QStringLiteral("abc\r\n")},
           Case{"\\pard \\\\ \\{ \\}\\par", QStringLiteral("\\ { }\r\n")},
       }) {
    EXPECT_EQ(rtfToHtml(rtf(c.body), noFonts()), c.html) << c.body.constData();
  }
  EXPECT_EQ(rtfToHtml("{\\rtf1}"), QStringLiteral("\r\n"));
  EXPECT_EQ(rtfToHtml(QByteArray()), QStringLiteral("\r\n"));
}

TEST(RtfToHtml, FormattingNestsAndParagraphsBreak) {
  const HtmlConversionOptions o = noFonts();
  EXPECT_EQ(rtfToHtml(rtf("\\pard \\b\\i x\\i0 y\\b0\\par"), o), QStringLiteral("<b><i>x</i>y</b>\r\n"));
  EXPECT_EQ(rtfToHtml(rtf("\\pard {\\b bold} after\\par"), o), QStringLiteral("<b>bold</b> after\r\n"));
  EXPECT_EQ(rtfToHtml(rtf("\\pard x\\par\\pard y\\par"), o), QStringLiteral("x<br>\r\ny\r\n"));
  EXPECT_EQ(rtfToHtml(rtf("\\pard\\qr right\\par\\pard left\\par"), o),
            QStringLiteral("<table width=100%><tr><td align=\"right\">right</td></tr></table><br>\r\nleft\r\n"));
  EXPECT_EQ(rtfToHtml(rtf("\\pard x{\\super 2}{\\sub i}{\\strike s}{\\ul u}\\par"), o),
            QStringLiteral("x<sup>2</sup><sub>i</sub><s>s</s><u>u</u>\r\n"));
  EXPECT_EQ(rtfToHtml(rtf("\\pard    lead\\par"), o), QStringLiteral("&nbsp;&nbsp;&nbsp;lead\r\n"));
}

TEST(RtfToHtml, FontsByNumberColoursAndSizes) {
  // Font numbers with a gap, as other writers give them.
  const QByteArray tables = "{\\fonttbl{\\f0 Arial;}{\\f3 Courier New;}}{\\colortbl ;\\red255\\green0\\blue0;}";
  HtmlConversionOptions o;
  EXPECT_EQ(rtfToHtml(rtf("\\pard\\f3\\fs20 x\\par", tables), o),
            QStringLiteral("<span style=\"font-family:Courier New; font-size:10pt;\">x</span>\r\n"));
  o.spanNotFont = false;
  EXPECT_EQ(rtfToHtml(rtf("\\pard\\f3\\fs20 x\\par", tables), o),
            QStringLiteral("<font style=\"font-family:Courier New; font-size:10pt;\">x</font>\r\n"));
  HtmlConversionOptions plain = noFonts();
  plain.defaultSize = 10;
  EXPECT_EQ(rtfToHtml(rtf("\\pard\\fs20 a \\cf1 red\\cf0  b\\par", tables), plain),
            QStringLiteral("a <span style=\"color:#FF0000; \">red</span> b\r\n"));
  HtmlConversionOptions header = noFonts();
  header.addHeader = true;
  EXPECT_EQ(rtfToHtml(rtf("\\pard x\\par"), header),
            QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n<TITLE></TITLE>\r\n"
                           "</HEAD>\r\n<BODY>\r\nx\r\n</BODY>\r\n</HTML>\r\n"));
}

TEST(RtfToHtml, RichEditListParagraphsBecomeListItems) {
  // The bullet list as the rich-edit box writes it: the bullet and its tab
  // are the list's own, not text; a later item repeats only the bullet.
  const QByteArray bullets =
      "\\pard x\\par\r\n{\\pntext\\f0\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'B7}}"
      "\\fi-720\\li720 one\\par\r\n{\\pntext\\f0\\'B7\\tab}two\\par\r\n\\pard after\\par";
  EXPECT_EQ(rtfToHtml(rtf(bullets), noFonts()), QStringLiteral("x<br>\r\n<li>one</li>\r\n<li>two</li>\r\nafter\r\n"));
  const QByteArray numbers =
      "{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent0{\\pntxta .}}first\\par\r\n"
      "{\\pntext 2.\\tab}second\\par";
  EXPECT_EQ(rtfToHtml(rtf(numbers), noFonts()), QStringLiteral("<li>first</li>\r\n<li>second</li>\r\n"));
}

TEST(RtfToHtml, PostProcessingOfBreaksAndQuotes) {
  EXPECT_EQ(doubleBreaksToParagraphs(QStringLiteral("a<br>\r\n<br>\r\nb")), QStringLiteral("a\r\n<p>\r\nb"));
  EXPECT_EQ(straightToSmartQuotes(QStringLiteral("\"a\" it's <span style=\"x\">'b'</span>")),
            QStringLiteral("&ldquo;a&rdquo; it&rsquo;s <span style=\"x\">&lsquo;b&rsquo;</span>"));
  EXPECT_EQ(straightToSmartQuotes(QStringLiteral("x=\"y\">")), QStringLiteral("x=\"y\">"));
}

}  // namespace
}  // namespace vh
