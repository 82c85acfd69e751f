#include "xml_viewer/viewer/xml_text.h"

#include <gtest/gtest.h>

#include "xml_viewer/viewer/xml_file.h"

namespace vh::xml {
namespace {

// Pane text: every line end CR LF, as the text control gives it.
QString paneForm(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

struct RoundTrip {
  const char *name;
  QByteArray bytes;
  XmlEncoding encoding;
  bool mark;
  bool notice;
};

TEST(XmlText, EveryFileIsSavedAsItCame) {
  const QString greek = QStringLiteral("<?xml version=\"1.0\"?>\n<r>\u03b1\u00e9\u20ac</r>\n");
  QByteArray utf16 = QByteArray("\xFF\xFE", 2);
  for (QChar c : QStringLiteral("<r>\u00e9\r\n</r>")) utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
  const RoundTrip cases[] = {
      {"UTF-8 without declaration, LF", greek.toUtf8(), XmlEncoding::Utf8, false, false},
      {"UTF-8 with a mark, CR LF", QByteArray("\xEF\xBB\xBF<r>\xC3\xA9</r>\r\n"), XmlEncoding::Utf8, true, false},
      {"declared windows-1252", QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\x80\xE9</r>"),
       XmlEncoding::Windows1252, false, false},
      {"declared ISO-8859-1, lone CR", QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>\r<r>\xE9</r>\r"),
       XmlEncoding::Latin1, false, false},
      {"UTF-16LE with a mark", utf16, XmlEncoding::Utf16LE, true, false},
      {"says UTF-8, is not", QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xE9\x81</r>"),
       XmlEncoding::Windows1252, false, true},
      {"unknown encoding", QByteArray("<?xml version=\"1.0\" encoding=\"x-none\"?><r>a</r>"), XmlEncoding::Utf8, false, true},
      {"says UTF-16 in 8 bits", QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16\"?><r>a</r>"), XmlEncoding::Utf8, false, true},
      {"binary", QByteArray("\x00\x01\xFF\xFE\x00\x9D", 6), XmlEncoding::Windows1252, false, true},
      {"a UTF-16 mark and an odd byte", QByteArray("\xFE\xFF\x84"), XmlEncoding::Windows1252, false, true},
      {"two UTF-16 marks", QByteArray("\xFF\xFE\xFF\xFE\x12\x06", 6), XmlEncoding::Utf16LE, true, false},
      {"two UTF-8 marks", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<r/>"), XmlEncoding::Utf8, true, false},
      {"a mark alone", QByteArray("\xEF\xBB\xBF"), XmlEncoding::Utf8, true, false},
      {"a UTF-32 mark before no character", QByteArray("\x00\x00\xFE\xFF\xC8\xC8\xC8\xCA", 8), XmlEncoding::Windows1252,
       false, true},
  };
  for (const RoundTrip &c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedXml d = decodeXml(c.bytes);
    EXPECT_EQ(d.format.encoding, c.encoding);
    EXPECT_EQ(d.format.byteOrderMark, c.mark);
    EXPECT_EQ(!d.notice.isEmpty(), c.notice);
    QString error;
    const std::optional<QByteArray> back = encodeXml(paneForm(d.text), d.format, &error);
    ASSERT_TRUE(back.has_value()) << error.toStdString();
    EXPECT_EQ(*back, c.bytes);
  }
}

TEST(XmlText, ACharacterTheEncodingCannotHoldIsNotWrittenAsAnother) {
  XmlFileFormat format;
  format.encoding = XmlEncoding::Windows1252;
  QString error;
  EXPECT_FALSE(encodeXml(QStringLiteral("<r>\u03b1</r>"), format, &error).has_value());
  EXPECT_TRUE(error.contains(QLatin1String("windows-1252")));
  format.encoding = XmlEncoding::Latin1;
  EXPECT_FALSE(encodeXml(QStringLiteral("<r>\u20ac</r>"), format, &error).has_value());
}

TEST(XmlText, PanePositionsCountEachLoneLineEndTwice) {
  const QString text = QStringLiteral("<a>\n<b/>\r\n<c/>\r<d/></a>");
  const PanePositions p(text);
  EXPECT_EQ(p.toPane(0), 0);
  EXPECT_EQ(p.toPane(text.indexOf(QLatin1String("<b/>"))), paneForm(text).indexOf(QLatin1String("<b/>")));
  EXPECT_EQ(p.toPane(text.indexOf(QLatin1String("<c/>"))), paneForm(text).indexOf(QLatin1String("<c/>")));
  EXPECT_EQ(p.toPane(text.indexOf(QLatin1String("<d/>"))), paneForm(text).indexOf(QLatin1String("<d/>")));
}

TEST(XmlText, VersionInfoIsTheDeclarationsInnerText) {
  EXPECT_EQ(xmlVersionInfo(QStringLiteral("<?xml version=\"1.0\"?><r/>")), u"xml version=\"1.0\"");
  EXPECT_EQ(xmlVersionInfo(QStringLiteral("abc<?xml version=\"1.0\"?><r/>")), u"xml version=\"1.0\"");
  EXPECT_EQ(xmlVersionInfo(QStringLiteral("<r/>")), u"");
  EXPECT_EQ(xmlVersionInfo(QStringLiteral("<?xml version=\"1.0\" <r/>")), u"");
}

}  // namespace
}  // namespace vh::xml
