// The conversion's rules and its run over real files: what each code
// takes, the names it writes, XML and PDF text, and the files not
// converted named with their reasons.

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/suite_module.h"
#include "common/text_windows/pdf_encryption.h"
#include "file_manager/editors/file_conversion.h"
#include "file_manager/editors/pdf_text_module.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

using namespace conversion;

TEST(FileConversion, InputsOutputNamesAndTheFirstChoice) {
  struct Case {
    int code;
    const char *input;
    bool takes;
    const char *output;
  };
  const Case cases[] = {{RtfToText, "/t/a.b.rtf", true, "/t/a.b.txt"},  {RtfToText, "/t/b.txt", false, "/t/b.txt"},
                        {TextToWord, "/t/README", true, "/t/README.doc"}, {TextToRtf, "/t/x.HTML", false, "/t/x.rtf"},
                        {TextToHtml, "/t.d/README", true, "/t.d/README.html"}, {HtmlToRtf, "/t/p.XHTML", true, "/t/p.rtf"},
                        {WordToText, "/t/r.DOCX", true, "/t/r.txt"},      {XmlToText, "/t/d.xml", true, "/t/d.txt"},
                        {PdfToText, "/t/p.pdf", true, "/t/p.txt"},        {PdfToText, "/t/p.xml", false, "/t/p.txt"}};
  for (const Case &c : cases) {
    EXPECT_EQ(conversionTakes(c.code, c.input), c.takes) << c.input;
    EXPECT_EQ(conversionOutputPath(c.input, c.code, false), QString::fromLatin1(c.output)) << c.input;
  }
  EXPECT_EQ(conversionOutputPath("/t/README", TextToWord, true), "/t/README.docx");
  EXPECT_EQ(conversionInputFormat(WordToRtf, "a.docx"), 13);
  EXPECT_EQ(conversionInputFormat(WordToRtf, "a.doc"), 9);
  EXPECT_EQ(preselectedConversion("a.htm", 8), HtmlToWord);
  EXPECT_EQ(preselectedConversion("a.htm", 2), HtmlToText);
  EXPECT_EQ(preselectedConversion("a.rtf", 5), RtfToHtml);
  EXPECT_EQ(preselectedConversion("a.txt", 9), TextToRtf);
  EXPECT_EQ(preselectedConversion("a.PDF", 0), PdfToText);
  EXPECT_EQ(conversionCaption(RtfToText), "From RTF to Text");
}

TEST(FileConversion, XmlStrippingDecodesEntitiesAndKeepsEveryCharacter) {
  EXPECT_EQ(stripXmlMarkup("<a>A &amp; B</a>"), "A & B");
  EXPECT_EQ(stripXmlMarkup("<p>&lt;x&gt; &#233;&#x4E2D; \u0416</p>"), QString::fromUtf8("<x> é中 Ж"));
  EXPECT_EQ(stripXmlMarkup("fish & chips; <b>ok</b>"), "fish & chips; ok");
  EXPECT_EQ(stripXmlMarkup("&unknown; stays"), "&unknown; stays");
  EXPECT_EQ(stripXmlMarkup("kept <never closed"), "kept ");
}

TEST(FileConversion, PdfPagesWithMarkersAndJoinedLines) {
  const QString dashes(6, QChar(0x2014));
  EXPECT_EQ(pdfConversionText({"one", "two", "three"}, true, false),
            "\r\none\r\n\r\n[ Page 2 ] " + dashes + "\r\n\r\ntwo\r\n\r\n[ Page 3 ] " + dashes + "\r\n\r\nthree\r\n");
  EXPECT_EQ(pdfConversionText({"a", "b"}, false, false), "\r\na\r\nb\r\n");
  const QString joined = pdfConversionText({"line one\nline two"}, false, true);
  EXPECT_EQ(joined.size(), pdfConversionText({"line one\nline two"}, false, false).size());
  EXPECT_TRUE(joined.contains("line one line two"));
  // An empty line between paragraphs keeps one line end, whichever line
  // ends the page text uses; the lines within a paragraph are joined.
  struct Case {
    QString page, expected;
  };
  const Case cases[] = {{"a\r\nb\r\n\r\nc\r\nd", "\r\na  b\r\n  c  d\r\n"}, {"a\nb\n\nc", "\r\na b\n c\r\n"}};
  for (const Case &c : cases) {
    const QString out = pdfConversionText({c.page}, false, true);
    EXPECT_EQ(out.size(), pdfConversionText({c.page}, false, false).size());
    EXPECT_EQ(out, c.expected) << qPrintable(c.page);
  }
}

class ConversionRunTest : public ::testing::Test {
 protected:
  QString file(const char *name, const QByteArray &bytes) {
    const QString p = dir.filePath(QString::fromLatin1(name));
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return p;
  }
  QByteArray read(const char *name) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  void TearDown() override { setOfficeProgramLookup(nullptr); }
  QTemporaryDir dir;
};

TEST_F(ConversionRunTest, RtfToTextWritesOnlyWhatItTakesAndCountsIt) {
  const QStringList files{file("a.rtf", "{\\rtf1\\ansi Hello \\b world\\b0\\par}"), file("b.txt", "plain")};
  int seen = 0;
  const ConversionResult r = runConversion(files, {RtfToText}, [&](int index, const QString &output) {
    seen = index;
    EXPECT_EQ(output, dir.filePath("a.txt"));
    return true;
  });
  EXPECT_EQ(r.written, 1);
  EXPECT_EQ(seen, 1);
  EXPECT_TRUE(r.notConverted.isEmpty());
  EXPECT_TRUE(read("a.txt").startsWith("Hello world"));
  EXPECT_FALSE(QFile::exists(dir.filePath("b.rtf")));
  EXPECT_EQ(conversionSummary(r), "1 files converted.\r\n");
}

TEST_F(ConversionRunTest, AnExistingOutputEndsTheRunAndIsKept) {
  const QStringList files{file("a.rtf", "{\\rtf1 x\\par}"), file("a.txt", "keep me")};
  const ConversionResult r = runConversion(files, {RtfToText});
  EXPECT_EQ(r.written, 0);
  EXPECT_EQ(r.existingOutput, dir.filePath("a.txt"));
  EXPECT_EQ(read("a.txt"), "keep me");
}

TEST_F(ConversionRunTest, FilesNotConvertedAreNamedAndNotCounted) {
  setOfficeProgramLookup([] { return QString(); });  // no LibreOffice
  const QStringList files{file("r.doc", "word bytes"), dir.filePath("gone.doc"), file("s.docx", "more")};
  const ConversionResult r = runConversion(files, {WordToText});
  EXPECT_EQ(r.written, 0);
  ASSERT_EQ(r.notConverted.size(), 3);
  EXPECT_TRUE(r.notConverted.at(0).startsWith(dir.filePath("r.doc") + ": "));
  EXPECT_TRUE(r.notConverted.at(1).startsWith(dir.filePath("gone.doc")));
  EXPECT_FALSE(QFile::exists(dir.filePath("r.txt")));
  EXPECT_TRUE(conversionSummary(r).startsWith("0 files converted.\r\n\r\nNot converted:\r\n"));
}

TEST_F(ConversionRunTest, XmlAndPdfTextKeepTheirCharacters) {
  const QStringList xml{file("d.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>A &amp; B \xe4\xb8\xad</r>")};
  EXPECT_EQ(runConversion(xml, {XmlToText}).written, 1);
  EXPECT_EQ(QString::fromUtf8(read("d.txt")).trimmed(), QString::fromUtf8("A & B 中"));

  const QString pdf = dir.filePath("p.pdf");
  {
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.drawText(200, 400, QStringLiteral("First page"));
    writer.newPage();
    painter.drawText(200, 400, QStringLiteral("Second page"));
  }
  ConversionOptions o{PdfToText};
  o.pageMarkers = true;
  const ConversionResult r = runConversion({pdf, file("broken.pdf", "%PDF-1.4 nothing")}, o);
  EXPECT_EQ(r.written, 1);
  ASSERT_EQ(r.notConverted.size(), 1);
  const QString text = QString::fromUtf8(read("p.txt"));
  EXPECT_TRUE(text.contains("First page")) << qPrintable(text);
  EXPECT_TRUE(text.contains("[ Page 2 ]"));
  EXPECT_TRUE(text.contains("Second page"));
  EXPECT_FALSE(QFile::exists(dir.filePath("broken.txt")));
}

// Two pages: a paragraph of two lines and, well below it, one of its own;
// then a page of one line.
QByteArray twoPagePdf() {
  return pdfOfLines({{{400, "The boats came in late"}, {650, "and the quay smelled of tar"},
                      {3000, "A second paragraph, five fluffy offices"}},
                     {{400, "Second page"}}},
                    QFont(QStringLiteral("Liberation Serif"), 12));
}

TEST_F(ConversionRunTest, PdfTextIsReadInLinesAndBlocksWithCrLf) {
  // pdftotext's reading: a line end after each line, a blank line between
  // blocks, and no form feed; the conversion writes CR LF.
  const QString pdf = file("p.pdf", twoPagePdf());
  QStringList pages;
  QString error;
  ASSERT_TRUE(readPdfPages(pdf, pages, error));
  EXPECT_EQ(pages, QStringList({"The boats came in late\r\nand the quay smelled of tar\r\n\r\nA second paragraph, five fluffy offices",
                                "Second page"}));
  ASSERT_EQ(runConversion({pdf}, {PdfToText}).written, 1);
  EXPECT_EQ(read("p.txt"),
            "\r\nThe boats came in late\r\nand the quay smelled of tar\r\n\r\nA second paragraph, five fluffy offices\r\nSecond page\r\n");
  // Joining the lines of a paragraph keeps the paragraphs apart.
  QFile::remove(dir.filePath("p.txt"));
  ConversionOptions joined{PdfToText};
  joined.removeLineEnds = true;
  ASSERT_EQ(runConversion({pdf}, joined).written, 1);
  EXPECT_EQ(read("p.txt"),
            "\r\nThe boats came in late  and the quay smelled of tar\r\n  A second paragraph, five fluffy offices  Second page\r\n");
}

TEST_F(ConversionRunTest, APdfThatAsksForAPasswordIsNotConverted) {
  const std::optional<QByteArray> locked = EncryptPdf(twoPagePdf(), QStringLiteral("secret"));
  ASSERT_TRUE(locked.has_value());
  const QString pdf = file("locked.pdf", *locked);
  const ConversionResult r = runConversion({pdf, file("cut.pdf", twoPagePdf().left(300))}, {PdfToText});
  EXPECT_EQ(r.written, 0);
  EXPECT_EQ(r.notConverted, QStringList({pdf + ": not a PDF file that can be read",
                                         dir.filePath("cut.pdf") + ": not a PDF file that can be read"}));
  EXPECT_FALSE(QFile::exists(dir.filePath("locked.txt")));
  EXPECT_FALSE(QFile::exists(dir.filePath("cut.txt")));
}

TEST_F(ConversionRunTest, WithoutItsPdfReaderAPdfIsNamedWithTheReasonAndTheRunGoesOn) {
  const QString pdf = file("p.pdf", twoPagePdf());
  const QString xml = file("d.xml", "<r>kept</r>");
  setSuiteModuleForTests(QString::fromLatin1(pdf_text_module::kModule), dir.filePath("missing/vh_pdf_text.so"));
  const ConversionResult r = runConversion({pdf}, {PdfToText});
  const ConversionResult other = runConversion({xml}, {XmlToText});
  setSuiteModuleForTests(QString::fromLatin1(pdf_text_module::kModule), QString());
  EXPECT_EQ(r.written, 0);
  ASSERT_EQ(r.notConverted.size(), 1);
  EXPECT_TRUE(r.notConverted.at(0).startsWith(pdf + ": the PDF text reader cannot be loaded: ")) << qPrintable(r.notConverted.at(0));
  EXPECT_TRUE(r.notConverted.at(0).contains("missing/vh_pdf_text.so")) << qPrintable(r.notConverted.at(0));
  EXPECT_FALSE(QFile::exists(dir.filePath("p.txt")));
  EXPECT_EQ(other.written, 1);
  // With the module back, the same file converts.
  EXPECT_EQ(runConversion({pdf}, {PdfToText}).written, 1);
}

}  // namespace
}  // namespace vh::shelver
