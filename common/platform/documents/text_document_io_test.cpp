#include "common/platform/documents/text_document_io.h"

#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/text_format.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTextImageFormat>
#include <QUrl>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <atomic>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/platform/documents/test_office_stand_in.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/test_write_limit.h"

namespace vh {
namespace {

QByteArray readAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class OfficeLookupGuard {
 public:
  explicit OfficeLookupGuard(QString program) {
    setOfficeProgramLookup([program] { return program; });
  }
  ~OfficeLookupGuard() { setOfficeProgramLookup(nullptr); }
};

struct EncodingCase {
  const char *name;
  QByteArray bytes;
  QString text;
  TextEncoding encoding;
};

const EncodingCase kEncodings[] = {
    {"UTF-8 without mark", QByteArray("caf\xC3\xA9 \xE2\x82\xAC\r\nz\r\n"), QStringLiteral("caf\u00e9 \u20ac\r\nz\r\n"),
     TextEncoding::Utf8},
    {"UTF-8 with mark", QByteArray("\xEF\xBB\xBFq\xC3\xA9\r\n"), QStringLiteral("q\u00e9\r\n"), TextEncoding::Utf8Bom},
    {"UTF-16 LE", QByteArray("\xFF\xFE" "a\x00\x00\x01\r\x00\n\x00", 10), QStringLiteral("a\u0100\r\n"),
     TextEncoding::Utf16LE},
    {"UTF-16 BE", QByteArray("\xFE\xFF\x00" "a\xD8\x3D\xDE\x00", 8), QStringLiteral("a") + QString::fromUcs4(U"\U0001F600"),
     TextEncoding::Utf16BE},
    {"Windows-1252", QByteArray("caf\xE9 \x80\x93\r\n"), QStringLiteral("caf\u00e9 \u20ac\u201c\r\n"),
     TextEncoding::Ansi},
    {"plain ASCII counts as Windows-1252", QByteArray("abc\r\n"), QStringLiteral("abc\r\n"), TextEncoding::Ansi},
    {"empty", QByteArray(), QString(), TextEncoding::Ansi},
};

TEST(TextFormatFromExtension, EndingsDecideInBothModes) {
  struct Case {
    const char *name;
    int normal, strict, strictFormFiles;
  };
  const Case cases[] = {
      {"report.docx", 13, 13, 13}, {"report.doc", 9, 9, 9},   {"page.xhtml", 4, 4, 4},   {"page.htm", 4, 4, 4},
      {"NOTES.Rtf", 5, 5, 5},      {"MYRTF", 5, 5, 5},        {"data.xlsx", 15, 15, 15}, {"a.xml", 10, 10, 10},
      {"a.css", 11, 11, 11},       {"a.pdf", 12, 12, 12},     {"list.lst", 1, 1, 1},     {"x.TXT", 1, 1, 1},
      {"image.png", 1, -1, -1},    {"prog.frm", 1, -1, 1},    {"proj.vbp", 1, -1, 1},    {"", 1, -1, -1},
      {"noext", 1, -1, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextFormatFromExtension(c.name, 0), c.normal);
    EXPECT_EQ(TextFormatFromExtension(c.name, 1), c.strict);
    EXPECT_EQ(TextFormatFromExtension(c.name, 1, TextFormatVariant::AlsoFormFiles), c.strictFormFiles);
  }
}

TEST(TextFormatFromExtension, TheTextToolTakesProgramSourcesForText) {
  const struct {
    const char *name;
    int strict;
  } cases[] = {{"main.frm", 1}, {"module.BAS", 1}, {"proj.vbp", 1}, {"class.cls", 1},  {"notes.txt", 1},
               {"a.rtf", 5},    {"a.doc", -1},     {"image.png", -1}, {"prog.exe", -1}, {"a.htm", -1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextFormatFromExtension(c.name, 1, TextFormatVariant::AlsoProgramSources), c.strict);
  }
  // The other programs still refuse Basic sources in strict mode, and in
  // the ordinary mode the endings decide as for everyone.
  EXPECT_EQ(TextFormatFromExtension("module.bas", 1, TextFormatVariant::AlsoFormFiles), -1);
  EXPECT_EQ(TextFormatFromExtension("a.doc", 0, TextFormatVariant::AlsoProgramSources), 9);
}

TEST(TextFormatFromWholeExtension, OnlyAWholeKnownExtensionDecides) {
  const struct {
    const char *name;
    int format;
  } cases[] = {{"report.docx", 13}, {"report.DOC", 9}, {"page.xhtml", 4},     {"page.Htm", 4},
               {"page.html", 4},    {"a.rtf", 5},      {"data.xlsx", 15},     {"a.xml", 10},
               {"a.css", 11},       {"a.pdf", 12},     {"notes.adoc", 1},     {"draftrtf", 1},
               {"index.shtm", 1},   {"noext", 1},      {"books.rtf/notes", 1}, {"", 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextFormatFromWholeExtension(c.name), c.format);
  }
}

// A pipe or a device is refused at once, in every format read as bytes:
// the pipe's writer here keeps it open for a second and then gives a text,
// which a load that waited for it would take for a file.
TEST(TextDocumentIo, APipeOrADeviceIsRefusedWithoutWaiting) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("pipe.rtf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  std::thread writer([&fifo] {
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR);
    if (fd < 0) return;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    (void)!::write(fd, "words", 5);
    ::close(fd);
  });
  for (const int format : {textformat::Plain, textformat::Rtf, textformat::Html}) {
    for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
      SCOPED_TRACE(qPrintable(path + " " + QString::number(format)));
      QTextDocument into;
      const IoResult r = loadTextDocument(path, format, &into);
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.errorNumber, textioerror::CannotRead);
      EXPECT_TRUE(r.error.contains(notAFileReason())) << qPrintable(r.error);
    }
  }
  writer.join();
}

// A page whose pictures are named after a pipe or a device: laid out, it
// reads nothing from them (a pipe would wait for a writer, /dev/zero never
// ends), while a real picture beside them is shown.
TEST(TextDocumentIo, APagesPicturesThatAreAPipeOrADeviceAreNeverRead) {
  QTemporaryDir dir;
  const QString kept = QDir::currentPath();
  const auto back = qScopeGuard([&] { QDir::setCurrent(kept); });
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  ASSERT_EQ(::mkfifo("pipe.jpg", 0600), 0);
  QImage real(8, 4, QImage::Format_RGB32);
  real.fill(Qt::red);
  ASSERT_TRUE(real.save(dir.filePath("real.png")));
  const char *pages[] = {
      "<p>Hello</p><img src=\"pipe.jpg\"><img src='real.png'>",
      "<body background=pipe.jpg><p>Hello</p></body>",
      "<table><tr><td background=\"pipe.jpg\">Hello</td></tr></table>",
      "<p style=\"background-image: url('pipe.jpg')\">Hello</p>",
      "<p>Hello</p><img src=\"/dev/zero\"><img src=\"file:///dev/zero\">",
  };
  for (const char *page : pages) {
    SCOPED_TRACE(page);
    QFile f(dir.filePath("page.htm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(page);
    f.close();
    QTextDocument into;
    ASSERT_TRUE(loadTextDocument(dir.filePath("page.htm"), textformat::Html, &into).ok);
    into.setTextWidth(400);
    EXPECT_GT(into.size().height(), 0);  // the layout reads every picture
    EXPECT_TRUE(into.toPlainText().contains("Hello"));
  }
  QTextDocument shown;
  QFile f(dir.filePath("page.htm"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(pages[0]);
  f.close();
  ASSERT_TRUE(loadTextDocument(dir.filePath("page.htm"), textformat::Html, &shown).ok);
  EXPECT_EQ(qvariant_cast<QImage>(shown.resource(QTextDocument::ImageResource, QUrl("real.png"))).size(), QSize(8, 4));
}

TEST(TextDocumentIo, PlainTextDecodesAndEncodesBackByteForByte) {
  for (const EncodingCase &c : kEncodings) {
    SCOPED_TRACE(c.name);
    const DecodedText decoded = decodePlainText(c.bytes);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.encoding, c.encoding);
    TextEncoding encoding = decoded.encoding;
    EXPECT_EQ(encodePlainText(decoded.text, encoding), c.bytes);
    EXPECT_EQ(encoding, c.encoding);
  }
}

TEST(TextDocumentIo, ReadsBackExactlyOnlyWhatASaveWritesAsItWas) {
  for (const EncodingCase &c : kEncodings) {
    SCOPED_TRACE(c.name);
    const DecodedText decoded = decodePlainText(c.bytes);
    EXPECT_TRUE(plainTextReadsBackExactly(c.bytes, decoded));
    DecodedText changed = decoded;
    changed.text += QLatin1Char('x');
    EXPECT_FALSE(plainTextReadsBackExactly(c.bytes, changed));
    DecodedText otherEncoding = decoded;
    otherEncoding.encoding = decoded.encoding == TextEncoding::Utf16BE ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
    if (!c.bytes.isEmpty()) {
      EXPECT_FALSE(plainTextReadsBackExactly(c.bytes, otherEncoding));
    }
  }
}

TEST(TextDocumentIo, DamagedUtf16AndUtf32ReadAsWhatASaveWrites) {
  const QByteArray cases[] = {
      QByteArray("\xFF\xFE" "a\x00\x00\xDC" "b\x00", 8),             // a lone low surrogate
      QByteArray("\xFE\xFF\xD8\x00\x00" "a", 6),                      // a high surrogate without its partner
      QByteArray("\x00\x00\xFE\xFF\xE7\xE6\xE6\xE6\x00\x00\x00" "a", 12),  // beyond the last code point
  };
  for (const QByteArray &bytes : cases) {
    const DecodedText decoded = decodePlainText(bytes);
    EXPECT_TRUE(decoded.text.isValidUtf16()) << bytes.toHex().toStdString();
    TextEncoding encoding = decoded.encoding;
    EXPECT_EQ(decodePlainText(encodePlainText(decoded.text, encoding)).text, decoded.text) << bytes.toHex().toStdString();
  }
}

// A file cut off inside its last character (a copy that stopped short)
// must not lose that character silently: it reads as a replacement
// character, which the user sees and a save keeps in its place.
TEST(TextDocumentIo, ACutOffLastCharacterIsShownNotDropped) {
  const QByteArray cases[] = {
      QByteArray("\xEF\xBB\xBF" "ab\xC3", 6),               // UTF-8 with its mark, half an e-acute
      QByteArray("\xEF\xBB\xBF" "ab\xE4\xB8", 7),          // two bytes of a three-byte character
      QByteArray("\xFF\xFE" "a\x00" "b\x00\x63", 7),       // UTF-16 with an odd last byte
      QByteArray("\x00\x00\xFE\xFF\x00\x00\x00" "a\x00\x00", 10),  // UTF-32 two bytes short
  };
  for (const QByteArray &bytes : cases) {
    const DecodedText decoded = decodePlainText(bytes);
    EXPECT_TRUE(decoded.text.startsWith(QStringLiteral("a"))) << bytes.toHex().toStdString();
    EXPECT_TRUE(decoded.text.endsWith(QChar(QChar::ReplacementCharacter))) << bytes.toHex().toStdString();
  }
}

TEST(TextDocumentIo, AMarkBehindTheByteOrderMarkIsKept) {
  const QByteArray cases[] = {
      QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a", 7),
      QByteArray("\xFF\xFE\xFF\xFE" "a\x00", 6),
      QByteArray("\xFE\xFF\xFE\xFF\x00" "a", 6),
  };
  for (const QByteArray &bytes : cases) {
    const DecodedText decoded = decodePlainText(bytes);
    EXPECT_EQ(decoded.text, QStringLiteral("\uFEFFa")) << bytes.toHex().toStdString();
    TextEncoding encoding = decoded.encoding;
    EXPECT_EQ(encodePlainText(decoded.text, encoding), bytes) << bytes.toHex().toStdString();
  }
}

TEST(TextDocumentIo, PlainFilesLoadAndSaveBackIdentical) {
  QTemporaryDir dir;
  for (const EncodingCase &c : kEncodings) {
    SCOPED_TRACE(c.name);
    const QString in = dir.filePath(QStringLiteral("in.txt")), out = dir.filePath(QStringLiteral("out.txt"));
    writeAll(in, c.bytes);
    QTextDocument doc;
    const IoResult loaded = loadTextDocument(in, textformat::Plain, &doc);
    ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    ASSERT_TRUE(saveTextDocument(out, textformat::Plain, doc, {}, loaded.encoding).ok);
    EXPECT_EQ(readAll(out), c.bytes);
  }
}

// A character the code page cannot hold moves the text to UTF-8 rather
// than becoming "?".
TEST(TextDocumentIo, AnsiTextWithAForeignCharacterIsSavedAsUtf8) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.txt"));
  QTextDocument doc;
  setDocumentPlainText(&doc, QStringLiteral("caf\u00e9 \u4e2d"));
  const IoResult saved = saveTextDocument(path, textformat::Plain, doc, {}, TextEncoding::Ansi);
  ASSERT_TRUE(saved.ok);
  EXPECT_EQ(saved.encoding, TextEncoding::Utf8);
  EXPECT_EQ(decodePlainText(readAll(path)).text, QStringLiteral("caf\u00e9 \u4e2d"));
}

// A picture has no form in a plain file: the text around it is saved in
// its own encoding, without the picture's stand-in mark; a U+FFFC that is
// text stays.
TEST(TextDocumentIo, APlainSaveLeavesOutAPicturesMarkAndKeepsItsEncoding) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.txt"));
  QTextDocument doc;
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("p.png")), picture);
  QTextCursor c(&doc);
  c.insertText(QString::fromUtf8("Gr\u00fc\u00dfe "));
  QTextImageFormat image;
  image.setName(QStringLiteral("p.png"));
  c.insertImage(image);
  c.insertText(QString::fromUtf8(" \uFFFC end"));
  const IoResult saved = saveTextDocument(path, textformat::Plain, doc, {}, TextEncoding::Ansi);
  ASSERT_TRUE(saved.ok);
  EXPECT_EQ(saved.encoding, TextEncoding::Utf8);  // the text's own U+FFFC needs it
  EXPECT_EQ(decodePlainText(readAll(path)).text, QString::fromUtf8("Gr\u00fc\u00dfe  \uFFFC end"));
  // Without a U+FFFC of its own, the text keeps Windows-1252.
  QTextDocument only;
  QTextCursor o(&only);
  o.insertText(QString::fromUtf8("Gr\u00fc\u00dfe "));
  o.insertImage(image);
  const IoResult ansi = saveTextDocument(path, textformat::Plain, only, {}, TextEncoding::Ansi);
  ASSERT_TRUE(ansi.ok);
  EXPECT_EQ(ansi.encoding, TextEncoding::Ansi);
  EXPECT_EQ(readAll(path), QByteArray("Gr\xfc\xdf" "e "));
}

TEST(TextDocumentIo, LineEndsOfEveryKindStartParagraphsAndAreWrittenAsCrLf) {
  QTextDocument doc;
  setDocumentPlainText(&doc, QStringLiteral("a\nb\rc\r\nd"));
  EXPECT_EQ(doc.blockCount(), 4);
  QTextCursor(&doc).insertText(QStringLiteral("x\u2028"));
  EXPECT_EQ(documentPlainText(doc), QStringLiteral("x\r\na\r\nb\r\nc\r\nd"));
}

// A text with no table reads in one pass, one with a table paragraph by
// paragraph: the paragraphs and line breaks come out the same either way.
TEST(TextDocumentIo, PlainTextReadsTheSameWithAndWithoutATable) {
  const struct {
    QString in, out;
  } cases[] = {
      {QString(), QString()},
      {QStringLiteral("one"), QStringLiteral("one")},
      {QStringLiteral("a\r\n\r\nb\r\n"), QStringLiteral("a\r\n\r\nb\r\n")},
      {QStringLiteral("line\u2028break\r\nnext"), QStringLiteral("line\r\nbreak\r\nnext")},
      {QStringLiteral("\U0001F600 \uFFFC end"), QStringLiteral("\U0001F600 \uFFFC end")},
  };
  for (const auto &c : cases) {
    QTextDocument plain, withTable;
    QTextCursor(&plain).insertText(c.in);
    QTextCursor(&withTable).insertText(c.in);
    EXPECT_EQ(documentPlainText(plain), c.out) << qPrintable(c.in);
    QTextCursor end(&withTable);
    end.movePosition(QTextCursor::End);
    end.insertTable(1, 2);
    end.insertText(QStringLiteral("cell"));
    const QString read = documentPlainText(withTable);
    EXPECT_TRUE(read.startsWith(c.out)) << qPrintable(read);
    EXPECT_TRUE(read.contains(QStringLiteral("cell"))) << qPrintable(read);
  }
}

TEST(TextDocumentIo, HtmlKeepsTextAndFormat) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.htm"));
  QTextDocument doc;
  QTextCursor cursor(&doc);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText(QStringLiteral("plain "));
  cursor.insertText(QStringLiteral("f\u00e9t \u4e2d"), bold);
  ASSERT_TRUE(saveTextDocument(path, textformat::Html, doc, {}).ok);
  QTextDocument back;
  ASSERT_TRUE(loadTextDocument(path, textformat::Html, &back).ok);
  EXPECT_EQ(back.toPlainText(), QStringLiteral("plain f\u00e9t \u4e2d"));
  QTextCursor at(&back);
  at.setPosition(8);
  EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
}

TEST(TextDocumentIo, HtmlKeepsTheTargetOfALinkFieldAndLeavesTheDocumentAlone) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.html"));
  QTextDocument doc;
  QTextCursor cursor(&doc);
  cursor.insertText(QStringLiteral("see "));
  QTextCharFormat field;
  field.setProperty(rtf::kFieldIdProperty, 7);
  field.setProperty(rtf::kFieldTypeProperty, 1);
  field.setProperty(rtf::kFieldTypeDataProperty, QStringLiteral("https://example.org/a?b=\"c\""));
  cursor.insertText(QStringLiteral("the harbour"), field);
  cursor.insertText(QStringLiteral(" today"), QTextCharFormat());
  ASSERT_TRUE(saveTextDocument(path, textformat::Html, doc, {}).ok);

  QTextCursor at(&doc);
  at.setPosition(6);
  EXPECT_FALSE(at.charFormat().isAnchor()) << "the user's document stays as it was";

  QTextDocument back;
  ASSERT_TRUE(loadTextDocument(path, textformat::Html, &back).ok);
  EXPECT_EQ(back.toPlainText(), QStringLiteral("see the harbour today"));
  QTextCursor link(&back);
  link.setPosition(6);
  EXPECT_TRUE(link.charFormat().isAnchor());
  EXPECT_EQ(link.charFormat().anchorHref(), QStringLiteral("https://example.org/a?b=\"c\""));
  link.setPosition(18);
  EXPECT_FALSE(link.charFormat().isAnchor()) << "the text after the field is no link";
}

TEST(TextDocumentIo, PdfIsWrittenWithThePageSizeAndCannotBeLoaded) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.pdf"));
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("page text"));
  const PageAttributes a4{11906, 16838, 1134, 1134, 1134, 1134};
  ASSERT_TRUE(saveTextDocument(path, textformat::Pdf, doc, a4).ok);
  const QByteArray pdf = readAll(path);
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595.000000 842.000000]")) << "A4 in whole points";
  QTextDocument back;
  const IoResult loaded = loadTextDocument(path, textformat::Pdf, &back);
  EXPECT_FALSE(loaded.ok);
  EXPECT_EQ(loaded.errorNumber, textioerror::UnknownFormat);
}

TEST(TextDocumentIo, FailuresAreNumberedAndLeaveFilesAlone) {
  QTemporaryDir dir;
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("x"));
  const struct {
    const char *name;
    std::function<IoResult()> run;
    int number;
  } cases[] = {
      {"missing file", [&] { return loadTextDocument(dir.filePath(QStringLiteral("none.txt")), textformat::Plain, &doc); },
       textioerror::CannotRead},
      {"folder missing", [&] { return saveTextDocument(dir.filePath(QStringLiteral("no/t.txt")), textformat::Plain, doc, {}); },
       textioerror::CannotWrite},
      {"unknown code", [&] { return saveTextDocument(dir.filePath(QStringLiteral("t.x")), 7, doc, {}); },
       textioerror::UnknownFormat},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const IoResult result = c.run();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorNumber, c.number);
    EXPECT_TRUE(result.error.contains(QString::number(c.number, 16))) << result.error.toStdString();
  }
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("t.x"))));
}

// A disk that fills during a save fails it, and the old file stays whole
// rather than being replaced by the part that was written.
TEST(TextDocumentIo, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
  QTemporaryDir dir;
  QTextDocument doc;
  doc.setPlainText(QString(400, QLatin1Char('n')));
  const QByteArray old("old bytes");
  const struct {
    const char *file;
    int format;
  } cases[] = {{"t.txt", textformat::Plain}, {"t.htm", textformat::Html}, {"t.rtf", textformat::Rtf},
               {"t.pdf", textformat::Pdf}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = dir.filePath(QString::fromLatin1(c.file));
    writeAll(path, old);
    IoResult saved;
    {
      test::WriteLimit full(64);
      ASSERT_TRUE(full.active());
      saved = saveTextDocument(path, c.format, doc, {});
    }
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.errorNumber, textioerror::CannotWrite);
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no piece of the new file is left";
    QFile::remove(path);
  }
}

// A cut-off RTF file loads what it holds, and the result says it is
// incomplete, so that the program can tell the user.
TEST(TextDocumentIo, CutOffRtfLoadsWhatItHoldsAndSaysSo) {
  const QString path = QStringLiteral(VH_SOURCE_DIR "/testdata/rtf/truncated.rtf");
  QTextDocument doc;
  const IoResult loaded = loadTextDocument(path, textformat::Rtf, &doc);
  ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
  EXPECT_TRUE(loaded.warning.contains(path)) << loaded.warning.toStdString();
  EXPECT_TRUE(loaded.warning.contains(QStringLiteral("incomplete"))) << loaded.warning.toStdString();
  EXPECT_TRUE(loaded.warning.endsWith(QStringLiteral("(error 1d0b)"))) << loaded.warning.toStdString();
  EXPECT_TRUE(doc.toPlainText().endsWith(QStringLiteral("Second paragraph that is cut")));

  QTextDocument whole;
  const QString complete = QStringLiteral(VH_SOURCE_DIR "/testdata/rtf/table.rtf");
  EXPECT_TRUE(loadTextDocument(complete, textformat::Rtf, &whole).warning.isEmpty());
}

TEST(TextDocumentIo, WithoutLibreOfficeOfficeFormatsFailAndWriteNothing) {
  OfficeLookupGuard none{QString()};
  QTemporaryDir dir;
  const QString existing = dir.filePath(QStringLiteral("old.docx"));
  writeAll(existing, "old bytes");
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("new"));
  for (int format : {textformat::Doc, textformat::Docx, textformat::Xlsx}) {
    SCOPED_TRACE(format);
    const IoResult saved = saveTextDocument(existing, format, doc, {});
    EXPECT_EQ(saved.errorNumber, textioerror::ConverterMissing);
    EXPECT_TRUE(saved.error.contains(QStringLiteral("LibreOffice")));
    EXPECT_EQ(readAll(existing), QByteArray("old bytes"));
    EXPECT_EQ(loadTextDocument(existing, format, &doc).errorNumber, textioerror::ConverterMissing);
  }
}

// The office starts once in a new profile to set it up, and the
// conversions that follow run in that profile, so that none of them meets
// the restart of a first start; after a failed conversion the next one
// sets up a new profile.  A stand-in office logs how it is started.
TEST(TextDocumentIo, OfficeConversionsShareAProfileSetUpOnce) {
  QTemporaryDir dir;
  const QString log = dir.filePath(QStringLiteral("office.log"));
  const QString office = test::writeOfficeStandIn(dir.path(), "cp \"$in\" \"$out/${b%.*}.$ext\"",
                                                  "echo \"$@\" >> '" + log.toUtf8() + "'\n"
                                                  "[ -n \"$OFFICE_STAND_IN_FAILS\" ] && exit 1\n");
  ASSERT_FALSE(office.isEmpty());
  OfficeLookupGuard standIn{office};
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("text"));
  const QString file = dir.filePath(QStringLiteral("t.docx"));
  auto starts = [&] { return QString::fromUtf8(readAll(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts); };
  auto profileOf = [](const QString &start) {
    static const QRegularExpression profile(QStringLiteral("-env:UserInstallation=(\\S+)"));
    return profile.match(start).captured(1);
  };

  ASSERT_TRUE(saveTextDocument(file, textformat::Docx, doc, {}).ok);
  QTextDocument back;
  ASSERT_TRUE(loadTextDocument(file, textformat::Docx, &back).ok);
  ASSERT_TRUE(saveTextDocument(file, textformat::Doc, doc, {}).ok);
  QStringList run = starts();
  ASSERT_EQ(run.size(), 4) << run.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(run[0].contains(QStringLiteral("--terminate_after_init")));
  EXPECT_FALSE(run[0].contains(QStringLiteral("--convert-to")));
  const QString profile = profileOf(run[0]);
  ASSERT_FALSE(profile.isEmpty());
  for (int i = 1; i < 4; ++i) {
    EXPECT_TRUE(run[i].contains(QStringLiteral("--convert-to"))) << i;
    EXPECT_EQ(profileOf(run[i]), profile) << i;
  }

  // A failed conversion: the next one sets up a new profile first.
  qputenv("OFFICE_STAND_IN_FAILS", "1");
  EXPECT_FALSE(saveTextDocument(file, textformat::Docx, doc, {}).ok);
  qunsetenv("OFFICE_STAND_IN_FAILS");
  ASSERT_TRUE(saveTextDocument(file, textformat::Docx, doc, {}).ok);
  run = starts();
  ASSERT_EQ(run.size(), 7);
  EXPECT_TRUE(run[5].contains(QStringLiteral("--terminate_after_init")));
  EXPECT_NE(profileOf(run[5]), profile);
  EXPECT_EQ(profileOf(run[6]), profileOf(run[5]));
}

// A set-up that fails fails the save or the load at once, with what the
// office said: no conversion is tried in a profile that was not set up,
// whose first start would be the same set-up again.  The file stays.
TEST(TextDocumentIo, AFailedOfficeSetUpIsSaidAndNothingIsConverted) {
  QTemporaryDir dir;
  const QString log = dir.filePath(QStringLiteral("office.log"));
  const QString office = test::writeOfficeStandIn(
      dir.path(), "cp \"$in\" \"$out/${b%.*}.$ext\"",
      "echo \"$@\" >> '" + log.toUtf8() + "'\ncase \"$*\" in *terminate_after_init*) echo no profile; exit 2;; esac\n");
  ASSERT_FALSE(office.isEmpty());
  OfficeLookupGuard standIn{office};
  const QString file = dir.filePath(QStringLiteral("t.docx"));
  writeAll(file, "old bytes");
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("new"));
  const IoResult saved = saveTextDocument(file, textformat::Docx, doc, {});
  EXPECT_FALSE(saved.ok);
  const QString said = QStringLiteral("LibreOffice could not convert the file: its profile could not be set up: no profile");
  EXPECT_TRUE(saved.error.startsWith(said)) << saved.error.toStdString();
  EXPECT_EQ(readAll(file), QByteArray("old bytes"));
  const IoResult loaded = loadTextDocument(file, textformat::Docx, &doc);
  EXPECT_FALSE(loaded.ok);
  EXPECT_TRUE(loaded.error.startsWith(said)) << loaded.error.toStdString();
  const QStringList run = QString::fromUtf8(readAll(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(run.size(), 2) << run.join(QLatin1Char('\n')).toStdString();
  for (const QString &start : run) EXPECT_TRUE(start.contains(QStringLiteral("--terminate_after_init"))) << start.toStdString();
}

TEST(TextDocumentIo, SpreadsheetRoundTripThroughLibreOffice) {
  // LibreOffice with its spreadsheet part: the writer alone has no filter
  // for workbooks (./vh test installs both).
  ASSERT_FALSE(officeProgram().isEmpty()) << "LibreOffice (soffice) is not installed";
  const QString programFolder = QFileInfo(QFileInfo(officeProgram()).canonicalFilePath()).path();
  ASSERT_TRUE(QFileInfo::exists(programFolder + QStringLiteral("/libsclo.so"))) << "LibreOffice Calc is not installed";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.xlsx"));
  QTextDocument doc;
  doc.setHtml(QStringLiteral("<table><tr><td>alpha</td><td>42</td></tr><tr><td>b\u00e9ta</td><td>7</td></tr></table>"));
  const IoResult saved = saveTextDocument(path, textformat::Xlsx, doc, {});
  ASSERT_TRUE(saved.ok) << saved.error.toStdString();
  EXPECT_TRUE(readAll(path).startsWith("PK"));
  QTextDocument back;
  const IoResult loaded = loadTextDocument(path, textformat::Xlsx, &back);
  ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
  EXPECT_TRUE(back.toPlainText().contains(QStringLiteral("b\u00e9ta"))) << back.toPlainText().toStdString();
  EXPECT_TRUE(back.toPlainText().contains(QStringLiteral("42")));
}

// A conversion that waits for another thread's (a search's batch) is no
// block: keepGoing is asked meanwhile and a stop ends the wait at once.
TEST(TextDocumentIo, AWaitForAnotherThreadsConversionAsksKeepGoingAndStops) {
  QTemporaryDir dir;
  const QString pidFile = dir.filePath(QStringLiteral("office.pid"));
  const QString office =
      test::writeOfficeStandIn(dir.path(), "sleep 60 & echo $! > '" + pidFile.toUtf8() + "'; wait");
  ASSERT_FALSE(office.isEmpty());
  std::atomic<bool> stopOther{false};
  OfficeRun other;
  std::thread search([&] {
    other = runOfficeApart(office, {QStringLiteral("--convert-to"), QStringLiteral("txt")}, dir.filePath("a"),
                           {dir.filePath(QStringLiteral("a.doc"))}, [&] { return !stopOther.load(); });
  });
  const auto joined = qScopeGuard([&] {
    stopOther = true;
    search.join();
  });
  QElapsedTimer clock;
  clock.start();
  while (QFileInfo(pidFile).size() == 0 && clock.elapsed() < 30000) QThread::msleep(20);
  ASSERT_GT(QFileInfo(pidFile).size(), 0) << "the other conversion never started";
  int asked = 0;
  clock.start();
  const OfficeRun run = runOfficeApart(office, {QStringLiteral("--convert-to"), QStringLiteral("docx")},
                                       dir.filePath("b"), {dir.filePath(QStringLiteral("b.rtf"))},
                                       [&] { return ++asked < 5; });
  EXPECT_LT(clock.elapsed(), 10000);
  EXPECT_TRUE(run.stopped);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(asked, 5);
}

// A batch has the time it is given, not the time per document times the
// documents.
TEST(TextDocumentIo, ABatchEndsAtItsOwnTimeOut) {
  QTemporaryDir dir;
  const QString office = test::writeOfficeStandIn(dir.path(), "sleep 60 & wait");
  ASSERT_FALSE(office.isEmpty());
  QElapsedTimer clock;
  clock.start();
  const OfficeRun run =
      runOfficeApart(office, {QStringLiteral("--convert-to"), QStringLiteral("txt")}, dir.filePath("out"),
                     {dir.filePath("1.doc"), dir.filePath("2.doc"), dir.filePath("3.doc")}, {}, 2000);
  EXPECT_LT(clock.elapsed(), 20000);
  EXPECT_FALSE(run.ok);
  EXPECT_FALSE(run.stopped);
  EXPECT_TRUE(run.reason.contains(QStringLiteral("no answer in 2 seconds"))) << run.reason.toStdString();
}

TEST(TextDocumentIo, APageWithoutASizeBecomesA4WithInchMargins) {
  const PageAttributes own{12240, 15840, 720, 720, 720, 720};
  const PageAttributes kept = pageOrA4(own);
  EXPECT_EQ(kept.width, 12240);
  EXPECT_EQ(kept.marginLeft, 720);
  for (const PageAttributes &none : {PageAttributes{}, PageAttributes{12240, 0, 720, 720, 720, 720}}) {
    const PageAttributes a4 = pageOrA4(none);
    EXPECT_EQ(a4.width, 11906);
    EXPECT_EQ(a4.height, 16837);
    EXPECT_EQ(a4.marginLeft, 1440);
    EXPECT_EQ(a4.marginTop, 1440);
    EXPECT_EQ(a4.marginRight, 1440);
    EXPECT_EQ(a4.marginBottom, 1440);
  }
}

}  // namespace
}  // namespace vh
