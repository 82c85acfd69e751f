// The colours and capitals of HTML source, for a whole document and for a
// piece's rich text.

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "html_editor/frame/html_colour.h"

namespace vh::pagewright {
namespace {

// One digit per character: the colour number it is shown in.
QString colourMask(const ColouredText &c) {
  QString mask;
  for (const ColourRun &r : c.runs) mask += QString(r.length, QLatin1Char(char('0' + r.colour)));
  return mask;
}

// The exact character format a colour number stands for.
QTextCharFormat formatOf(int colour, bool grey) {
  QTextCharFormat f;
  const long value = colourValue(colour, grey);
  if (value >= 0) f.setForeground(QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)));
  return f;
}

// The colour number of each character of a document as its formats give
// it, paragraph ends included (a paragraph end's format is the next
// paragraph's character format); '?' for any other format.
// The grey table shows tags and values alike: a value's digit is then 1.
QChar digitOf(const QTextCharFormat &f, bool grey) {
  for (int colour = 0; colour < 4; ++colour)
    if (f == formatOf(colour, grey)) return QLatin1Char(char('0' + colour));
  return QLatin1Char('?');
}
QString documentMask(const QTextDocument &doc, bool grey) {
  const auto digit = [&](const QTextCharFormat &f) { return digitOf(f, grey); };
  QString mask;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    if (block != doc.begin()) mask += digit(block.charFormat());
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
      mask += QString(it.fragment().length(), digit(it.fragment().charFormat()));
  }
  return mask;
}

struct PassCase {
  const char *source;
  bool capitals;
  const char *text;  // as written back
  const char *mask;  // colour of each character
};

TEST(HtmlColourPass, ColoursAndCapitalsOfTheDocumentPass) {
  const PassCase cases[] = {
      // Tag and attribute names in capitals; the quoted address keeps its
      // case and is blue with its quotes.
      {"<a href=\"page.htm\">Link</a>", true, "<A HREF=\"page.htm\">Link</A>", "111111112222222222100001111"},
      // An unquoted value keeps its case: it is a value, not a name.
      {"<p class=intro>Text", true, "<P CLASS=intro>Text", "1111111111111110000"},
      {"<img src='Pic.PNG' alt=Photo>", true, "<IMG SRC='Pic.PNG' ALT=Photo>", "11111111111111111111111111111"},
      {"<Div Class=\"Box\">", true, "<DIV CLASS=\"Box\">", "11111111111222221"},
      // Entities green up to their ";"; a ";" in text changes nothing.
      {"a&nbsp;b", true, "a&nbsp;b", "03333330"},
      {"a;b", true, "a;b", "000"},
      // A quoted phrase in the page text is blue with its quotes.
      {"say \"hi\" now", true, "say \"hi\" now", "000022220000"},
      // A ">" inside a quoted value ends the tag; the closing quote then
      // opens a new quoted passage.
      {"<a title=\"x>y\">", true, "<A TITLE=\"x>y\">", "11111111122202 2"},
      // Comments and declarations are coloured but keep their letters.
      {"<!-- hello -->", true, "<!-- hello -->", "11111111111111"},
      {"<!DOCTYPE html>", true, "<!DOCTYPE html>", "111111111111111"},
      // Inside a script nothing is capitalised; its end tag is.
      {"<script type=x>if (a < b) c;</script>", true, "<script type=x>if (a < b) c;</SCRIPT>",
       "111111111111111000000 1111111111111111"},
      // Processing instructions and a "<" before a blank open no names.
      {"<?php echo $name; ?>", true, "<?php echo $name; ?>", "11111111111111111000"},
      {"x < y", true, "x < y", "00111"},
      // Not an HTML page: every letter as it was.
      {"<item id=a>", false, "<item id=a>", "11111111111"},
      // A tag over two lines keeps its line break.
      {"<a\nhref=\"x\">", true, "<A\nHREF=\"x\">", "111111112221"},
  };
  for (const PassCase &c : cases) {
    const ColouredText out = colourHtmlSource(QString::fromUtf8(c.source), c.capitals);
    EXPECT_EQ(out.text, QString::fromUtf8(c.text)) << c.source;
    QString mask = QString::fromLatin1(c.mask);
    mask.remove(QLatin1Char(' '));
    EXPECT_EQ(colourMask(out), mask) << c.source;
  }
}

TEST(HtmlColourPass, EveryCharacterOfTheDocumentGetsItsRunsFormat) {
  // Runs across paragraph ends, neighbouring tags and entities, a value
  // over two lines, a stray CR, empty and plain texts.
  const char *const sources[] = {
      "<p>\r\n<a href=\"x\r\ny\">&euro;&nbsp;a;b</a></td><td>\r\n\r\n\"q\"",
      "<TABLE>\r<tr>\n<td>&amp;</td></tr>",
      "<script>\r\nif (a < b && c > d) x = \"<\";\r\n</script>",
      "",
      "plain text\r\nand more",
      "&\r\n;<\r\n>\"\r\n\"",
  };
  for (const char *source : sources) {
    for (const bool grey : {false, true}) {
      QTextDocument doc;
      setDocumentPlainText(&doc, QString::fromUtf8(source));
      const ColouredText coloured = colourHtmlSource(rawText(doc), true);
      applyColouredText(doc, coloured, grey);
      EXPECT_EQ(rawText(doc), coloured.text) << source;
      QString expected = colourMask(coloured);
      for (QChar &c : expected) c = digitOf(formatOf(c.unicode() - '0', grey), grey);
      EXPECT_EQ(documentMask(doc, grey), expected) << source << " grey " << grey;
      // Neighbouring runs differ in colour: each is one stretch of format.
      for (qsizetype i = 1; i < coloured.runs.size(); ++i)
        EXPECT_NE(coloured.runs[i].colour, coloured.runs[i - 1].colour) << source;
    }
  }
}

// The colouring rewrites the text only: the document's own settings stay
// as they were.
TEST(HtmlColourPass, ColouringKeepsTheDocumentsSettings) {
  {
    QTextDocument doc;
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(13);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(7);
    doc.setIndentWidth(33);
    doc.setTextWidth(500);
    doc.setUseDesignMetrics(true);
    setDocumentPlainText(&doc, QStringLiteral("<p>one</p>\r\n<p>two</p>"));
    doc.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("page"));
    doc.setMetaInformation(QTextDocument::DocumentUrl, QStringLiteral("file:///page.htm"));
    applyColouredText(doc, colourHtmlSource(rawText(doc), true), false);
    EXPECT_EQ(doc.defaultFont(), font);
    EXPECT_EQ(doc.documentMargin(), 7);
    EXPECT_EQ(doc.indentWidth(), 33);
    EXPECT_EQ(doc.textWidth(), 500);
    EXPECT_TRUE(doc.useDesignMetrics());
    EXPECT_EQ(doc.metaInformation(QTextDocument::DocumentTitle), u"page");
    EXPECT_EQ(doc.metaInformation(QTextDocument::DocumentUrl), u"file:///page.htm");
    EXPECT_EQ(rawText(doc), QStringLiteral("<P>one</P>\u2029<P>two</P>"));
    EXPECT_FALSE(doc.isUndoAvailable());
  }
}

TEST(HtmlColourPass, OnlyHtmlPagesGetCapitals) {
  for (const char *name : {"a.htm", "B.HTML", "c:\\web\\page.Htm", "Untitled_1.htm"})
    EXPECT_TRUE(capitalisesTags(QString::fromLatin1(name))) << name;
  for (const char *name : {"a.xhtml", "b.xml", "c.php", "d.js", "e.css", "f.rtf", "g.htm.bak", ""})
    EXPECT_FALSE(capitalisesTags(QString::fromLatin1(name))) << name;
}

TEST(HtmlColourPass, AppliedRunsKeepTheTextAndSurviveARichTextSave) {
  QTextDocument doc;
  setDocumentPlainText(&doc, QStringLiteral("<b>caf\u00e9 &amp;\r\n\"x\"</b>"));
  const ColouredText coloured = colourHtmlSource(rawText(doc), true);
  applyColouredText(doc, coloured, false);
  EXPECT_EQ(documentPlainText(doc), QStringLiteral("<B>caf\u00e9 &amp;\r\n\"x\"</B>"));
  QTextDocument back;
  ASSERT_TRUE(rtf::read(rtf::write(doc), &back).ok);
  const auto colourAt = [&](int position) {
    QTextCursor c(&back);
    c.setPosition(position + 1);
    return c.charFormat().foreground().color();
  };
  EXPECT_EQ(colourAt(0), QColor(255, 0, 0));     // "<"
  EXPECT_EQ(colourAt(8), QColor(0, 160, 0));     // "&"
  EXPECT_EQ(colourAt(14), QColor(0, 0, 255));    // the quote on the second line
  EXPECT_EQ(documentPlainText(back), documentPlainText(doc));
}

TEST(HtmlColourPass, GreyColouringUsesThePaleTable) {
  EXPECT_EQ(colourValue(hc::Tag, true), 0xF5F5F5);
  EXPECT_EQ(colourValue(hc::Entity, true), 0x9E9E9E);
  EXPECT_EQ(colourValue(hc::Value, false), 0xFF0000);  // blue, as 0x00BBGGRR
  EXPECT_EQ(colourValue(hc::Plain, false), -1);
}

TEST(HtmlColourAsRtf, ColourTableAndSwitchesOfAnAnchor) {
  const QByteArray rtf = colourHtmlAsRtf(QStringLiteral("<a href=\"x\">link</a>"), QStringLiteral("Courier New"), 9, true);
  EXPECT_EQ(rtf.count("{\\colortbl"), 1);
  // The scan runs over the tables too: their ";" are followed by \cf0.
  EXPECT_TRUE(rtf.contains("}}\r{\\colortbl ;\\cf0 \\red255\\green0\\blue0;\\cf0 \\red0\\green0\\blue255;\\cf0 "
                           "\\red0\\green160\\blue;\\cf0 }"))
      << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\cf1 <a href=\\cf2 \"x\"\\cf1 >\\cf0 link\\cf1 </a>\\cf0 ")) << rtf.constData();
  EXPECT_FALSE(rtf.endsWith(' '));
  // Read back: the tag red, the value blue, the link text in the automatic colour.
  QTextDocument back;
  ASSERT_TRUE(rtf::read(rtf, &back).ok);
  EXPECT_EQ(documentPlainText(back), QStringLiteral("<a href=\"x\">link</a>"));
  QTextCursor c(&back);
  c.setPosition(1);
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
  c.setPosition(10);
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 255));
  c.setPosition(14);
  EXPECT_FALSE(c.charFormat().hasProperty(QTextFormat::ForegroundBrush) &&
               c.charFormat().foreground().color() != QColor(Qt::black));
}

TEST(HtmlColourAsRtf, EntitiesQuotesAndColouringOff) {
  const QByteArray entity = colourHtmlAsRtf(QStringLiteral("a &amp; b; \"q\""), QStringLiteral("Arial"), 10, true);
  EXPECT_TRUE(entity.contains("\\cf3 &amp;\\cf0 ")) << entity.constData();
  EXPECT_TRUE(entity.contains("\\cf2 \"q\"\\cf0 ")) << entity.constData();
  const QByteArray off = colourHtmlAsRtf(QStringLiteral("<p>x</p>"), QStringLiteral("Arial"), 10, false);
  EXPECT_FALSE(off.contains("\\colortbl"));
  EXPECT_FALSE(off.contains("\\cf"));
  EXPECT_TRUE(off.endsWith('}')) << off.constData();
  const QByteArray empty = colourHtmlAsRtf(QString(), QStringLiteral("Arial"), 10, true);
  EXPECT_TRUE(empty.contains("{\\colortbl ;\\cf0 \\red255")) << empty.constData();
  QTextDocument back;
  EXPECT_TRUE(rtf::read(empty, &back).ok);
  EXPECT_TRUE(documentPlainText(back).isEmpty());
}

TEST(HtmlColourPiece, APieceKeepsItsLettersAndFollowsThePieceRules) {
  const ColouredText piece = colourHtmlPiece(QStringLiteral("<!-- a \"b\" -->"));
  EXPECT_EQ(piece.text, QStringLiteral("<!-- a \"b\" -->"));
  // In a piece every "<" opens a tag: the closing quote returns to red.
  EXPECT_EQ(colourMask(piece), QStringLiteral("11111112221111"));
}

}  // namespace
}  // namespace vh::pagewright

namespace vh::pagewright {
namespace {

TEST(HtmlColourPass, ControlCharactersStayInTheSourceBox) {
  // The source box keeps them; rich text has no room for them.
  const QString text = QStringLiteral("<a\x1c>\x01\tb");
  QTextDocument doc;
  applyColouredText(doc, colourHtmlSource(text, true), false);
  EXPECT_EQ(rawText(doc), QStringLiteral("<A\x1c>\x01\tb"));
  QTextDocument piece;
  ASSERT_TRUE(rtf::read(colourHtmlAsRtf(text, QStringLiteral("Arial"), 9, true), &piece).ok);
  EXPECT_EQ(documentPlainText(piece), QStringLiteral("<a>\tb"));
}

TEST(HtmlColourPass, BinaryBytesKeepTheirText) {
  for (const QByteArray &bytes :
       {QByteArray("<script>i\0" "0*a < b) x;</script><\xff\xff\xff\xff" "as\xbd\x91\x8d\x8bsio>\"q\"", 47),
        QByteArray::fromBase64("/v88NCk7cnNzczs7PC9zY2lwdD5pKCEg//////////////////////9hKGY="),
        QByteArray::fromBase64("//4AAP7/CgAAAAAAAAD/tf8Bc2NyaXB0c3J0YSA8LmEgdHNznNZpZnNzAXM="),
        QByteArray::fromBase64("/v/8/PwKpqampqb+//z8/Ar8/P8pDgAAAAAAAAAA/wAAePz8/yn/Yv///yBiAAD/AAB4"),
        QByteArray::fromBase64("/v87L/39/f39/f39/f39/f39/f39/f39/f39/f39/f39/f3Z2dkAAA==")}) {
  QTextDocument source;
  setDocumentPlainText(&source, decodePlainText(bytes).text);
  const QString raw = rawText(source);
  const ColouredText coloured = colourHtmlSource(raw, true);
  // Only the script's end tag is a tag with names.
  QString expected = raw;
  expected.replace(QStringLiteral("</script>"), QStringLiteral("</SCRIPT>"));
  EXPECT_EQ(coloured.text, expected);

  QTextDocument doc;
  applyColouredText(doc, coloured, true);
  EXPECT_EQ(rawText(doc), coloured.text);
  const auto withoutNul = [](const QString &text) { return richTextCharacters(text); };
  QTextDocument again;
  ASSERT_TRUE(rtf::read(rtf::write(doc), &again).ok);
  EXPECT_EQ(withoutNul(documentPlainText(again)), withoutNul(documentPlainText(doc)));
  const QString plain = documentPlainText(source);
  for (const bool colouring : {false, true}) {
    QTextDocument back;
    ASSERT_TRUE(rtf::read(colourHtmlAsRtf(plain, QStringLiteral("Courier New"), 9, colouring), &back).ok);
    EXPECT_EQ(withoutNul(documentPlainText(back)), withoutNul(plain)) << colouring;
  }
  }
}

}  // namespace
}  // namespace vh::pagewright
