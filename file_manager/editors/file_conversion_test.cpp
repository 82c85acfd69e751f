// The conversion's rules and its run over real files: what each code
// takes, the names it writes, XML and PDF text, and the files not
// converted named with their reasons.

#include <QDir>
#include <cstdio>
#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/positional_settings.h"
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

// Inputs that cannot be read whole and faithfully are named and leave no
// output: converted, they would be garbage or a part taken for the whole.
TEST_F(ConversionRunTest, AnInputThatCannotBeReadFaithfullyWritesNoOutput) {
  struct Case {
    const char *input;
    QByteArray bytes;
    int code;
    const char *output;
    const char *reason;
  } cases[] = {
      {"pic.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), TextToRtf, "pic.rtf", "not a text file"},
      {"bin.xml", QByteArray("<r>\0\0\x01</r>", 10), XmlToText, "bin.txt", "not a text file"},
      {"cut8.txt", "\xef\xbb\xbf" "abc \xc3", TextToHtml, "cut8.html", "cannot be read faithfully"},
      {"cut16.txt", QByteArray("\xff\xfe" "a\0b\0c", 7), TextToRtf, "cut16.rtf", "cannot be read faithfully"},
      {"plain.rtf", "\xef\xbb\xbf" "x\xc3", RtfToText, "plain.txt", "cannot be read faithfully"},
      {"cut.rtf", "{\\rtf1\\ansi Hello \\b wor", RtfToText, "cut.txt", "loaded as far as it could be read"},
      {"page.html", QByteArray("<p>a\0b</p>", 10), HtmlToText, "page.txt", "not a text file"},
      {"noise.docx", QByteArray("\x13\x8a\0\0\xfe\x01 noise", 12), WordToText, "noise.txt", "not a Word document"},
      {"noise.doc", QByteArray("\xd0\xcf\0\0 no compound", 15), WordToRtf, "noise.rtf", "not a Word document"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.input);
    const QString input = file(c.input, c.bytes);
    const ConversionResult r = runConversion({input}, {c.code});
    EXPECT_EQ(r.written, 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(c.output)));
    EXPECT_EQ(r.notConverted.size(), 1);
    if (r.notConverted.size() != 1) continue;
    EXPECT_TRUE(r.notConverted.at(0).startsWith(input + ": ")) << qPrintable(r.notConverted.at(0));
    EXPECT_TRUE(r.notConverted.at(0).contains(QLatin1String(c.reason))) << qPrintable(r.notConverted.at(0));
  }
}

TEST_F(ConversionRunTest, TextInEveryEncodingAndLineEndStillConverts) {
  const struct {
    const char *input;
    QByteArray bytes;
    const char *expected;  // the text output's start
  } cases[] = {
      {"w1252.txt", "Gr\xfc\xdf" "e\r\n\x81 x", "Gr\xc3\xbc\xc3\x9f" "e\r\n\xc2\x81 x"},
      {"cr.txt", "eins\rzwei", "eins\r\nzwei"},
      {"u16.txt", QByteArray("\xff\xfe\xe4\0\r\0\n\0b\0", 10), "\xc3\xa4\r\nb"},
      {"empty.txt", "", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.input);
    const QString input = file(c.input, c.bytes);
    const ConversionResult r = runConversion({input}, {TextToRtf});
    ASSERT_EQ(r.written, 1) << qPrintable(r.notConverted.join(QLatin1Char('\n')));
    const QString rtf = dir.filePath(QString::fromLatin1(c.input).replace(QLatin1String(".txt"), QLatin1String(".rtf")));
    QTextDocument d;
    ASSERT_TRUE(loadTextDocument(rtf, textformat::Rtf, &d).ok);
    EXPECT_TRUE(documentPlainText(d).startsWith(QString::fromUtf8(c.expected))) << qPrintable(documentPlainText(d));
  }
}

// A pipe is never read (it would hang the run) and a link standing at the
// output's name, its target missing, is an output that is there.
TEST_F(ConversionRunTest, APipeAsInputAndALinkAsOutputAreRefused) {
  const QString pipe = dir.filePath("fifo.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString rtf = file("linked.rtf", "{\\rtf1 kept\\par}");
  ASSERT_TRUE(QFile::link(dir.filePath("elsewhere/gone.txt"), dir.filePath("linked.txt")));
  QDir(dir.path()).mkdir("elsewhere");
  const ConversionResult piped = runConversion({pipe}, {TextToRtf});
  EXPECT_EQ(piped.written, 0);
  ASSERT_EQ(piped.notConverted.size(), 1);
  EXPECT_EQ(piped.notConverted.at(0), pipe + ": " + notAFileReason());
  EXPECT_FALSE(QFile::exists(dir.filePath("fifo.rtf")));
  const ConversionResult linked = runConversion({rtf}, {RtfToText});
  EXPECT_EQ(linked.written, 0);
  EXPECT_EQ(linked.existingOutput, dir.filePath("linked.txt"));
  EXPECT_FALSE(QFile::exists(dir.filePath("elsewhere/gone.txt")));
}

// A file whose name is not valid UTF-8 is there, but no program opens it
// by the name its list shows: the run says so instead of "not found", and
// writes nothing beside it.
TEST_F(ConversionRunTest, ANameThatIsNoValidUtf8IsSaidToBeUnreadableNotMissing) {
  const QByteArray raw = QFile::encodeName(dir.path()) + "/bad\xff name.txt";
  {
    FILE *f = std::fopen(raw.constData(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("kept\r\n", f);
    std::fclose(f);
  }
  const QString shown = QFile::decodeName(raw);
  const ConversionResult r = runConversion({shown}, {TextToRtf});
  EXPECT_EQ(r.written, 0);
  ASSERT_EQ(r.notConverted.size(), 1);
  EXPECT_EQ(r.notConverted.at(0), shown + ": " + undecodableNameReason()) << qPrintable(r.notConverted.at(0));
  EXPECT_FALSE(QFileInfo::exists(conversionOutputPath(shown, TextToRtf, false))) << "nothing written beside it";
}

// A stop asked for while a file was written ends the run before the next
// entry is looked at: neither an output already there nor inputs the
// conversion skips hide it.
TEST_F(ConversionRunTest, AStopAskedDuringAFileEndsTheRunBeforeTheNextEntry) {
  const QStringList files{file("a.rtf", "{\\rtf1 a\\par}"), file("b.txt", "skipped"), file("c.rtf", "{\\rtf1 c\\par}"),
                          file("c.txt", "keep")};
  bool stop = false;
  const ConversionResult r = runConversion(
      files, {RtfToText},
      [&stop](int, const QString &) {
        stop = true;  // Esc typed while this file is written
        return true;
      },
      [&stop] { return stop; });
  EXPECT_EQ(r.written, 1);
  EXPECT_TRUE(r.stopped);
  EXPECT_TRUE(r.existingOutput.isEmpty()) << qPrintable(r.existingOutput);
  EXPECT_EQ(read("c.txt"), "keep");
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
