#include "xml_viewer/viewer/xml_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "xml_viewer/viewer/large_text_view.h"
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

// A text whose lines end alike, as the pane writes them back, saves as it
// came; any other would be written changed.
TEST(XmlText, ATextThePaneWouldChangeIsToldApart) {
  const struct {
    const char *name;
    QString text;
    LineEnds ends;
    bool alters;
  } cases[] = {
      {"no line end", QStringLiteral("<r/>"), LineEnds::CrLf, false},
      {"LF throughout", QStringLiteral("<r>\n<a/>\n</r>\n"), LineEnds::Lf, false},
      {"CR LF throughout", QStringLiteral("<r>\r\n<a/>\r\n"), LineEnds::CrLf, false},
      {"CR throughout", QStringLiteral("<r>\r<a/>\r"), LineEnds::Cr, false},
      {"one CR LF among LF", QStringLiteral("<r>\n<a/>\r\n</r>\n"), LineEnds::Lf, true},
      {"a lone CR among CR LF", QStringLiteral("<r>a\rb</r>\r\n"), LineEnds::CrLf, true},
      {"a lone LF at the end of CR LF", QStringLiteral("<r>\r\n</r>\n"), LineEnds::CrLf, true},
      {"a line separator", QStringLiteral("<r>a\u2028b</r>"), LineEnds::CrLf, true},
      {"a paragraph separator", QStringLiteral("<r>a\u2029b</r>\n"), LineEnds::Lf, true},
      {"the frame mark U+FDD0", QStringLiteral("<r>a\uFDD0b</r>\n"), LineEnds::Lf, true},
      {"the frame mark U+FDD1", QStringLiteral("<r>a\uFDD1b</r>"), LineEnds::CrLf, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(!paneAltersText(c.text, c.ends).isEmpty(), c.alters);
    // The pane's form of the text written back in those line ends is the
    // text itself exactly when nothing is told.
    if (!c.alters) {
      XmlFileFormat format;
      format.lineEnds = c.ends;
      EXPECT_EQ(encodeXml(paneForm(c.text), format), c.text.toUtf8());
    }
  }
}

// A declaration changed in the text decides the encoding it is saved in, so
// that the file reads back as the text; an unchanged one keeps the form the
// bytes were read in, also where they did not fit it.
TEST(XmlText, TheEncodingAChangedDeclarationNamesIsTheOneSavedIn) {
  const QString latin = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>Caf\u00e9</r>");
  const struct {
    const char *name;
    QByteArray bytes;
    QString text;  // as saved
    QByteArray saved;
  } cases[] = {
      {"UTF-8 declared ISO-8859-1 now", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r/>", latin,
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>Caf\xE9</r>"},
      {"no declaration, one for windows-1252 now", "<r/>",
       QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\u20ac</r>"),
       "<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\x80</r>"},
      {"ISO-8859-1 declared, the declaration taken away", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r/>",
       QStringLiteral("<r>Caf\u00e9</r>"), "<r>Caf\xC3\xA9</r>"},
      {"the same encoding by another name", "<?xml version=\"1.0\" encoding=\"latin1\"?><r/>", latin,
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>Caf\xE9</r>"},
      {"declared UTF-8 but read as windows-1252, unchanged", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xE9</r>",
       QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\u00e9\u00e9</r>"),
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xE9\xE9</r>"},
      {"an encoding not known here", "<?xml version=\"1.0\"?><r/>",
       QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r>\u00e9</r>"),
       "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r>\xC3\xA9</r>"},
      {"a byte-order mark decides", "\xEF\xBB\xBF<r/>", latin,
       "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>Caf\xC3\xA9</r>"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const XmlFileFormat format = formatForSaving(c.text, decodeXml(c.bytes).format);
    const std::optional<QByteArray> saved = encodeXml(c.text, format);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, c.saved);
    EXPECT_EQ(decodeXml(*saved).text, c.text);
  }
}

// A file read from disk gives the text, format, notice and table that its
// bytes give when decoded and parsed whole, also where a character or a
// fault falls on the edge of the pieces the file is read in.
TEST(XmlText, AFileReadFromDiskIsReadAsItsWholeBytesAre) {
  QByteArray big = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r>";
  while (big.size() < (1 << 20) - 9) big += "<w>a</w>";
  big += QByteArray((1 << 20) - 1 - big.size(), ' ');
  big += "\xE2\x82\xAC<w>\xCE\xBB</w>";  // the euro sign spans the first megabyte's end
  for (int i = 0; i < 20000; ++i) big += "<v>\xC3\xA9</v>";
  QByteArray bigFault = big;
  bigFault.insert(bigFault.size() - 10, '\xE9');  // a lone Latin-1 byte after the first piece
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"UTF-8 without declaration", QByteArray("<r>\xCE\xB1\xC3\xA9</r>\n")},
      {"declared us-ascii", QByteArray("<?xml version='1.0' encoding='US-ASCII'?><r>a</r>")},
      {"UTF-8 with a mark", QByteArray("\xEF\xBB\xBF<r>\xC3\xA9</r>\r\n")},
      {"declared windows-1252", QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\x80\xE9</r>")},
      {"says UTF-8, is not", QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xE9\x81</r>")},
      {"ends inside a character", QByteArray("<r>a</r>\xE2\x82")},
      {"binary", QByteArray("\x00\x01\xFF\xFE\x00\x9D", 6)},
      {"two pieces", big},
      {"two pieces, a fault in the second", bigFault},
  };
  QTemporaryDir dir;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    {
      QFile out(path);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(c.bytes);
    }
    const XmlFile f = readXmlFile(path);
    const DecodedXml whole = decodeXml(c.bytes);
    // Every plain UTF-8 file is read piece by piece, none other.
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(decodeUtf8Stream(in).has_value(), whole.parseBytes);
    EXPECT_TRUE(f.readError.isEmpty());
    EXPECT_TRUE(f.decoded.text == whole.text);
    EXPECT_EQ(f.decoded.format.encoding, whole.format.encoding);
    EXPECT_EQ(f.decoded.format.byteOrderMark, whole.format.byteOrderMark);
    EXPECT_EQ(f.decoded.format.lineEnds, whole.format.lineEnds);
    EXPECT_EQ(f.decoded.notice, whole.notice);
    const NodeTable table = NodeTable::parse(whole.text, whole.parseBytes ? &c.bytes : nullptr);
    ASSERT_EQ(f.table->count(), table.count());
    EXPECT_EQ(f.table->error().message, table.error().message);
    for (int n = 0; n < table.count(); n += std::max(1, table.count() / 50)) {
      EXPECT_EQ(f.table->start(n), table.start(n));
      EXPECT_EQ(f.table->end(n), table.end(n));
    }
  }
}

// A device or a folder is not read: it gives the reason and an empty tree.
TEST(XmlText, OnlyAPlainFileIsRead) {
  QTemporaryDir dir;
  const struct {
    QString path;
    const char *reason;
  } cases[] = {
      {QStringLiteral("/dev/null"), "It is not a plain file (a device or a pipe), so it is not read."},
      {dir.path(), "It is a folder, not a file."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const XmlFile f = readXmlFile(c.path);
    EXPECT_EQ(f.readError, QLatin1String(c.reason));
    ASSERT_TRUE(f.table);
    EXPECT_EQ(f.table->count(), 0);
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

// A text without CR is scanned another way than one with: both must give
// every element the place it has in the pane's text (each line end CR LF).
TEST(XmlText, PanePositionsAndTheLargeViewPlaceEveryElementAsThePaneDoes) {
  const QString texts[] = {
      QStringLiteral("<a>\n<b/>\n\n<c>x</c>\n<d/></a>\n"),
      QStringLiteral("<a>\n<b/>\r\n<c>x</c>\r<d/></a>"),
      QStringLiteral("<a><b/><c>x</c><d/></a>"),
      QStringLiteral("\n\n<a>\n<b/><c>x</c>\n\n\n<d/></a>"),
  };
  for (const QString &text : texts) {
    SCOPED_TRACE(text.toStdString());
    const QString pane = paneForm(text);
    const PanePositions p(text);
    LargeTextView view;
    view.setText(text);
    EXPECT_EQ(view.lineCount(), pane.count(QLatin1String("\r\n")) + 1);
    EXPECT_EQ(view.controlText(), pane);
    for (const char *tag : {"<a>", "<b/>", "<c>", "<d/>"}) {
      const qsizetype at = text.indexOf(QLatin1String(tag)), inPane = pane.indexOf(QLatin1String(tag));
      EXPECT_EQ(p.toPane(at), inPane) << tag;
      view.setSelStart(int(inPane));
      view.setSelLength(int(qstrlen(tag)));
      EXPECT_EQ(view.selText(), QLatin1String(tag));
    }
  }
}

TEST(XmlText, VersionInfoIsTheDeclarationsInnerText) {
  EXPECT_EQ(xmlVersionInfo(QStringLiteral("<?xml version=\"1.0\"?><r/>")), u"xml version=\"1.0\"");
  EXPECT_EQ(xmlVersionInfo(QStringLiteral("abc<?xml version=\"1.0\"?><r/>")), u"xml version=\"1.0\"");
  EXPECT_EQ(xmlVersionInfo(QStringLiteral("<r/>")), u"");
  EXPECT_EQ(xmlVersionInfo(QStringLiteral("<?xml version=\"1.0\" <r/>")), u"");
}

// A file whose read fails (here at its first byte) is not read, where an
// empty text would stand for it.
TEST(XmlFileRead, AFileWhoseReadFailsIsNotRead) {
  const XmlFile f = readXmlFile(QStringLiteral("/proc/self/mem"));
  EXPECT_FALSE(f.readError.isEmpty());
}

}  // namespace
}  // namespace vh::xml
