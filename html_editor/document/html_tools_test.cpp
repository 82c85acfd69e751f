#include "html_editor/document/html_tools.h"

#include <gtest/gtest.h>

namespace vh::pagewright {
namespace {

const QString CRLF = QStringLiteral("\r\n");

TEST(HtmlToolsTest, BodyIsCutBetweenTheBodyTags) {
  struct Case {
    const char *html, *body;
  } cases[] = {
      {"<html><body style=\"x\">\n<p>a</p></body></html>", "\n<p>a</p>\r\n"},
      {"<p>no body</p>", "no body</p>\r\n"},
      {"<body>open to the end", "open to the end\r\n"},
      {"", "\r\n"},
  };
  for (const Case &c : cases) EXPECT_EQ(cutHtmlBody(QString::fromUtf8(c.html)), QString::fromUtf8(c.body)) << c.html;
}

TEST(HtmlToolsTest, MarkersAreExpanded) {
  struct Case {
    const char *in;
    bool hardSpace;
    const char *out;
  } cases[] = {
      {"<p>one</p><p>#bar</p><p>two</p>", false, "<p>one</p><p><HR></p><p>two</p>"},
      {"#back: pic.jpg#", false, "<body background=\"pic.jpg\">"},
      {"x #image: logo.gif# y", false, "x <img src=\"logo.gif\"> y"},
      {"#image: a.gif# and #image: b.gif#", false, "<img src=\"a.gif\"> and <img src=\"b.gif\">"},
      // Without its closing "#" the marker stays as typed.
      {"#image: open.gif and more", false, "#image: open.gif and more"},
      {"#back: x.jpg", false, "#back: x.jpg"},
      // A quote in a name cannot end the value.
      {"#image: a\"b.gif#", false, "<img src=\"a&quot;b.gif\">"},
      {"a&middot;b", false, "a&middot;b"},
      {"a&middot;b", true, "a&nbsp;b"},
      {"#bar#bar", false, "<HR><HR>"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(expandPadMarkers(QString::fromUtf8(c.in), c.hardSpace), QString::fromUtf8(c.out)) << c.in;
}

TEST(HtmlToolsTest, TheMiddleDotAndCharactersOutsideOneCodePageAreKept) {
  const QString html = QStringLiteral("<body><p>\u00B7 \u0416\u4E2D \U0001F600</p></body>");
  EXPECT_EQ(padHtmlForClipboard(html, false), QStringLiteral("<p>&middot; \u0416\u4E2D \U0001F600</p>") + CRLF);
  EXPECT_EQ(padHtmlForClipboard(html, true), QStringLiteral("<p>&nbsp; \u0416\u4E2D \U0001F600</p>") + CRLF);
  EXPECT_EQ(padHtmlSavedText(false),
            QStringLiteral("Current selection saved to Windows clipboard as HTML text.\r\n\r\nThis can be retrieved into the unfiltered text tab"));
}

TEST(HtmlToolsTest, PairListsReadInFileOrder) {
  struct Case {
    const char *bytes;
    QList<ListPair> entries;
  } cases[] = {
      {"; only a comment\r\n\r\n;another\r\n", {}},
      {"Bold\r\n<B></B>\r\nItalic\r\n<I></I>\r\n", {{"Bold", "<B></B>"}, {"Italic", "<I></I>"}}},
      {"Bold\r\n<B></B>\r\nLonely\r\n", {{"Bold", "<B></B>"}, {"Lonely", ""}}},
      {"; c\r\nA\r\n\r\n1\r\n", {{"A", "1"}}},
      {"A\n1\nB\r2\r", {{"A", "1"}, {"B", "2"}}},
  };
  for (const Case &c : cases) EXPECT_EQ(readPairList(QByteArray(c.bytes)), c.entries) << c.bytes;
}

TEST(HtmlToolsTest, PairListsWrittenReadBackTheSame) {
  const QList<ListPair> entries{{"Bold", "<B></B>"}, {"Umlaut \u00E4", "&auml;"}, {"Han \u4E2D", "<p>\u4E2D</p>"}};
  const QByteArray bytes = [&] {
    QByteArray b;
    for (const QString &line : pairListLines(entries)) b += line.toUtf8() + "\r\n";
    return b;
  }();
  EXPECT_EQ(readPairList(bytes), entries);
  EXPECT_TRUE(pairListProblem(entries).isEmpty());
  // An entry without code reads back only as the last one.
  const QList<ListPair> lastLonely{{"Bold", "<B></B>"}, {"Lonely", ""}};
  EXPECT_TRUE(pairListProblem(lastLonely).isEmpty());
  EXPECT_EQ(pairListLines(lastLonely), QStringList({"Bold", "<B></B>", "Lonely"}));
  EXPECT_EQ(readPairList("Bold\r\n<B></B>\r\nLonely\r\n"), lastLonely);
  EXPECT_FALSE(pairListProblem({{"Lonely", ""}, {"Bold", "<B></B>"}}).isEmpty());
  EXPECT_FALSE(pairListProblem({{"", "<B></B>"}}).isEmpty());
  EXPECT_FALSE(pairListProblem({{";looks like a comment", "x"}}).isEmpty());
  EXPECT_FALSE(pairListProblem({{"two\r\nlines", "x"}}).isEmpty());
}

TEST(HtmlToolsTest, TagsSplitAtTheirFirstGreaterSign) {
  EXPECT_EQ(splitTagPair(QStringLiteral("<B></B>")).open, QStringLiteral("<B>"));
  EXPECT_EQ(splitTagPair(QStringLiteral("<B></B>")).close, QStringLiteral("</B>"));
  EXPECT_EQ(splitTagPair(QStringLiteral("<BR>")).close, QString());
  EXPECT_TRUE(splitTagPair(QStringLiteral("&nbsp;")).open.isEmpty());
}

TEST(HtmlToolsTest, FontTagsByAttribute) {
  struct Case {
    bool useColour;
    long colour;
    int attribute;
    const char *open, *close;
  } cases[] = {
      {false, 0, 2, "<FONT STYLE=\"font-family:'Arial';font-size:12pt;\"><B>", "</B></FONT>"},
      {true, 0x0000FF, 1, "<FONT STYLE=\"font-family:'Arial';font-size:12pt;\" COLOR=#FF0000>", "</FONT>"},
      {true, 0xFF0000, 8, "<FONT STYLE=\"font-family:'Arial';font-size:12pt;\" COLOR=#0000FF><SUP>", "</SUP></FONT>"},
      {true, 0x800000, 9, "<FONT STYLE=\"font-family:'Arial';font-size:12pt;\" COLOR=#000080><SUB>", "</SUB></FONT>"},
      {false, 0, 7, "<FONT STYLE=\"font-family:'Arial';font-size:12pt;\">", "</FONT>"},
  };
  for (const Case &c : cases) {
    const TagPair t = fontTags(QStringLiteral("Arial"), 12, c.useColour, c.colour, c.attribute);
    EXPECT_EQ(t.open, QString::fromUtf8(c.open));
    EXPECT_EQ(t.close, QString::fromUtf8(c.close));
  }
  const TagPair s = simpleFontTags(QStringLiteral("Verdana"), 2, 2);
  EXPECT_EQ(s.open + QStringLiteral("x") + s.close, QStringLiteral("<FONT face=Verdana><H2><I>x</I></H2></FONT>"));
}

TEST(HtmlToolsTest, ColoursAsHtml) {
  EXPECT_EQ(htmlColour(0, 0, 0), QStringLiteral("#000000"));
  EXPECT_EQ(htmlColour(10, 255, 192), QStringLiteral("#0AFFC0"));
  EXPECT_EQ(hexRgb(0x00C0C0), QStringLiteral("C0C000"));
}

TEST(HtmlToolsTest, LinksAndAnchors) {
  EXPECT_EQ(webLink(QStringLiteral("https://www.x.org"), QString()), QStringLiteral("<a href=\"https://www.x.org\"></a>"));
  EXPECT_EQ(webLink(QStringLiteral("a\"b"), QStringLiteral("t")), QStringLiteral("<a href=\"a&quot;b\">t</a>"));
  EXPECT_EQ(emailLink(QStringLiteral("me@x.org"), QStringLiteral("Me")), QStringLiteral("<a href=\"mailto:me@x.org\">Me</a>"));
  // The list's "Copy to text" form: the link takes the address alone.
  EXPECT_EQ(emailLink(QStringLiteral("\"Ann Lee\" <ann@x.org>"), QStringLiteral("Ann")),
            QStringLiteral("<a href=\"mailto:ann@x.org\">Ann</a>"));
  EXPECT_EQ(anchorPair(QStringLiteral("top"), QStringLiteral("Go up"), QStringLiteral("Top")),
            QStringLiteral("<a HREF=\"#top\">Go up</a>\r\n\r\n<a NAME=\"top\">Top</a>\r\n"));
}

TEST(HtmlToolsTest, AnchorListEntriesAndInsertion) {
  EXPECT_EQ(anchorListEntry(QStringLiteral("page.htm"), QStringLiteral("<a NAME=\"sec1\">One</a>")),
            QStringLiteral("<A HREF=\"page.htm#sec1\">sec1</A>"));
  EXPECT_EQ(anchorListEntry(QStringLiteral("p.htm"), QStringLiteral("x\"rest")), QStringLiteral("<A HREF=\"p.htm#rest\">rest</A>"));
  EXPECT_EQ(anchorListEntry(QStringLiteral("p.htm"), QStringLiteral("plain")), QStringLiteral("<A HREF=\"p.htm#plain\">plain</A>"));
  // A name cut at the 128th character keeps a character of two code units whole.
  const QString clef = QString::fromUcs4(U"\U0001D11E");
  struct Cut {
    QString selection, name;
  };
  for (const Cut &c : {Cut{QString(127, u'x') + clef + QStringLiteral("tail"), QString(127, u'x') + clef},
                       Cut{QString(126, u'x') + clef + QStringLiteral("tail"), QString(126, u'x') + clef},
                       Cut{QString(128, u'x') + clef, QString(128, u'x')}}) {
    EXPECT_EQ(anchorListEntry(QStringLiteral("p.htm"), c.selection),
              QStringLiteral("<A HREF=\"p.htm#%1\">%1</A>").arg(c.name));
  }
  EXPECT_EQ(anchorListEntries(QStringLiteral("a\rb\ra\rtail")), (QStringList{"a", "b"}));
  EXPECT_EQ(anchorListInsertion({QStringLiteral("a")}), QStringLiteral("a<BR>"));
  EXPECT_EQ(anchorListInsertion({"a", "b", "c"}), QStringLiteral("a<BR>\r\nb<BR>\r\nc<BR>\r\n"));
  EXPECT_EQ(anchorListInsertion({}), QString());
}

TEST(HtmlToolsTest, FileNamesInAddressesLeadToTheFileItself) {
  // "#", "?" and "%" would start a place, a query or an escape in the
  // address; the alternative text and the link text keep the name as it is.
  struct Case {
    const char *name, *address, *text;
  };
  for (const Case &c : {Case{"plain.gif", "plain.gif", "plain.gif"},
                        Case{"a#1.gif", "a%231.gif", "a#1.gif"},
                        Case{"50%.gif", "50%25.gif", "50%.gif"},
                        Case{"x%20y.gif", "x%2520y.gif", "x%20y.gif"},
                        Case{"why?.gif", "why%3F.gif", "why?.gif"},
                        Case{"m\xC3\xBC de & \xF0\x9F\x98\x80.gif", "m\xC3\xBC de &amp; \xF0\x9F\x98\x80.gif",
                             "m\xC3\xBC de &amp; \xF0\x9F\x98\x80.gif"}}) {
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(imageElement(name, QStringLiteral("9")),
              QStringLiteral("\r\n<img src=\"%1\" border=0 alt=\"%2\" height=\"9\" >\r\n")
                  .arg(QString::fromUtf8(c.address), QString::fromUtf8(c.text)))
        << c.name;
    EXPECT_EQ(anchorListEntry(name, QStringLiteral("top")),
              QStringLiteral("<A HREF=\"%1#top\">top</A>").arg(QString::fromUtf8(c.address)))
        << c.name;
    EXPECT_TRUE(backgroundImageBody(name).startsWith(
        QStringLiteral("<BODY BACKGROUND=\"%1\">").arg(QString::fromUtf8(c.address))))
        << c.name;
  }
}

TEST(HtmlToolsTest, PictureBodyDivisionRuleBanner) {
  EXPECT_EQ(imageElement(QStringLiteral("a.jpg"), QStringLiteral("450")),
            QStringLiteral("\r\n<img src=\"a.jpg\" border=0 alt=\"a.jpg\" height=\"450\" >\r\n"));
  EXPECT_EQ(imageElement(QStringLiteral("x\"<&.gif"), QString()),
            QStringLiteral("\r\n<img src=\"x&quot;&lt;&amp;.gif\" border=0 alt=\"x&quot;&lt;&amp;.gif\" height=\"\" >\r\n"));
  EXPECT_EQ(bodyTag({}), QStringLiteral("<body bgcolor=White text=Black link=Blue vlink=Navy alink=DodgeBlue>"));
  BodyColours c;
  c.image = QStringLiteral("bg.gif");
  c.background = QStringLiteral("#FFFF00");
  EXPECT_EQ(bodyTag(c), QStringLiteral("<body background=bg.gif bgcolor=#FFFF00 text=Black link=Blue vlink=Navy alink=DodgeBlue>"));
  // A picture's name with a blank or a quote is quoted, so the tag keeps its attributes.
  for (const auto &[in, out] : {std::pair{"my photo.jpg", "\"my photo.jpg\""},
                                {"a\"b.gif", "\"a&quot;b.gif\""},
                                {"x>y.gif", "\"x>y.gif\""},
                                {"\"kept as typed.gif\"", "\"kept as typed.gif\""},
                                {"C:\\pics\\bg.gif", "C:\\pics\\bg.gif"}}) {
    c.image = QString::fromUtf8(in);
    EXPECT_EQ(bodyTag(c), QStringLiteral("<body background=") + QString::fromUtf8(out) +
                              QStringLiteral(" bgcolor=#FFFF00 text=Black link=Blue vlink=Navy alink=DodgeBlue>"))
        << in;
  }
  EXPECT_EQ(divisionTags(QStringLiteral("Justify")).open + divisionTags(QStringLiteral("Justify")).close,
            QStringLiteral("<div align=Justify></div>"));
  EXPECT_EQ(ruleTag("50%", "8", "Black", false, "Center"), QStringLiteral("<hr width=50% size=8 color=Black align=Center>"));
  EXPECT_EQ(ruleTag("50%", "8", "Black", true, "Left"), QStringLiteral("<hr width=50% size=8 color=Black noshade align=Left>"));
  for (const auto &[in, out] : {std::pair{"0", "1"}, {"12", "9"}, {"abc", "1"}, {"6", "6"}, {"2.5", "2.5"}, {"", "1"},
                                         // Words the number reader takes are no numbers of a size.
                                         {"nan", "1"}, {"NaN", "1"}, {"inf", "1"}, {"-infinity", "1"}})
    EXPECT_EQ(bannerFontSize(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(HtmlToolsTest, SelectionsReadAsTables) {
  struct Case {
    const char *selection;
    int rows, columns;
    std::vector<std::vector<const char *>> cells;
  } cases[] = {
      {"a\t\tb\r\nc\td\r\n", 2, 2, {{"a", "b"}, {"c", "d"}}},
      // The last line without its line end is a row too.
      {"a\tb\r\nc\td", 2, 2, {{"a", "b"}, {"c", "d"}}},
      {"one line", 1, 1, {{"one line"}}},
      // A later row keeps as many cells as the first.
      {"a\tb\r\nc\td\te\r\n", 2, 2, {{"a", "b"}, {"c", "d"}}},
      {"", 0, 1, {}},
  };
  for (const Case &c : cases) {
    const SelectionTable t = readSelectionTable(QString::fromUtf8(c.selection));
    EXPECT_EQ(t.rows, c.rows) << c.selection;
    EXPECT_EQ(t.columns, c.columns) << c.selection;
    for (size_t r = 0; r < c.cells.size(); ++r)
      for (size_t k = 0; k < c.cells[r].size(); ++k)
        EXPECT_EQ(t.cell(int(r) + 1, int(k) + 1), QString::fromUtf8(c.cells[r][k])) << c.selection;
    // Cells outside the read table are empty.
    EXPECT_EQ(t.cell(99, 99), QString());
    EXPECT_EQ(t.cell(0, 1), QString());
  }
  const SelectionTable wide = readSelectionTable(QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\r\n"));
  EXPECT_EQ(wide.columns, 14);
}

TEST(HtmlToolsTest, TablesAreBuilt) {
  TableLayout layout;
  layout.rows = 2;
  layout.columns = 1;
  EXPECT_EQ(htmlTable(layout, nullptr),
            QStringLiteral("<TABLE FONT STYLE=\"font-family:'Arial';font-size:10pt;\" cellpadding=1 border=1>\r\n"
                           "<TR>\r\n\t<TD>\r\n\t\t&mdash;\r\n\t</TD>\r\n</TR>\r\n"
                           "<TR>\r\n\t<TD>\r\n\t\t&mdash;\r\n\t</TD>\r\n</TR>\r\n</TABLE>\r\n"));
  const SelectionTable t = readSelectionTable(QStringLiteral("a\tb\r\n"));
  layout.rows = 2;
  layout.columns = 3;
  const QString html = htmlTable(layout, &t);
  EXPECT_TRUE(html.contains(QStringLiteral("\t\ta\r\n")));
  EXPECT_TRUE(html.contains(QStringLiteral("\t\tb\r\n")));
  EXPECT_EQ(html.count(QStringLiteral("<TD>")), 6);
  EXPECT_EQ(html.count(QStringLiteral("\t\t\r\n")), 4);  // cells outside the selection
}

}  // namespace
}  // namespace vh::pagewright
