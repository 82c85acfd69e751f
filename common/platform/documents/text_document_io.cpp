#include "common/platform/documents/text_document_io.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QBuffer>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <QScopeGuard>
#include <memory>
#include <optional>
#include <vector>

#include "common/platform/documents/office_apart.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {

// Longest first: the UTF-32 LE mark begins with the UTF-16 LE one.
constexpr ByteOrderMark kBoms[] = {
    {QByteArrayView("\xFF\xFE\x00\x00", 4), TextEncoding::Utf32LE, QStringConverter::Utf32LE, 4},
    {QByteArrayView("\x00\x00\xFE\xFF", 4), TextEncoding::Utf32BE, QStringConverter::Utf32BE, 4},
    {QByteArrayView("\xEF\xBB\xBF", 3), TextEncoding::Utf8Bom, QStringConverter::Utf8, 1},
    {QByteArrayView("\xFF\xFE", 2), TextEncoding::Utf16LE, QStringConverter::Utf16LE, 2},
    {QByteArrayView("\xFE\xFF", 2), TextEncoding::Utf16BE, QStringConverter::Utf16BE, 2},
};

using Bom = ByteOrderMark;

const Bom *bomOf(TextEncoding encoding) {
  for (const Bom &bom : kBoms)
    if (bom.encoding == encoding) return &bom;
  return nullptr;
}

std::optional<QString> decodeUtf8Strictly(const QByteArray &bytes) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = decoder(bytes);
  if (decoder.hasError()) return std::nullopt;
  return text;
}

bool isAscii(const QByteArray &bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

QString describe(const QString &text, int number) {
  return text + QStringLiteral(" (error %1)").arg(number, 0, 16);
}

IoResult failure(int number, const QString &text) {
  IoResult result;
  result.ok = false;
  result.errorNumber = number;
  result.error = describe(text, number);
  return result;
}

IoResult readFile(const QString &path, QByteArray &bytes) {
  const QFileInfo info(path);
  if (!info.exists())
    return failure(textioerror::CannotRead, QStringLiteral("The file \"%1\" does not exist.").arg(path));
  if (info.isFile() && info.size() > kLargestTextFileBytes)
    return failure(textioerror::CannotRead,
                   QStringLiteral("The file \"%1\" could not be read: %2").arg(path, tooLargeTextReason()));
  // A pipe would hold the window until someone writes to it, a device
  // such as /dev/zero never ends.
  if (!info.isFile() && !info.isDir())
    return failure(textioerror::CannotRead,
                   QStringLiteral("The file \"%1\" could not be read: %2").arg(path, notAFileReason()));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return failure(textioerror::CannotRead,
                   QStringLiteral("The file \"%1\" could not be read: %2").arg(path, file.errorString()));
  bytes = file.readAll();
  // A read that failed part way would give a text cut short, which a save
  // would then put over the whole file.
  if (file.error() != QFileDevice::NoError)
    return failure(textioerror::CannotRead,
                   QStringLiteral("The file \"%1\" could not be read: %2").arg(path, file.errorString()));
  return {};
}

IoResult writeFileWhole(const QString &path, const QByteArray &bytes) {
  // The suite's one whole-file writer: a disk that fills up during the
  // write is a failure, never a cut file put in the old one's place.
  QString error;
  if (writeWholeFile(path, bytes, &error)) return {};
  return failure(textioerror::CannotWrite, cannotWriteText(path, error));
}

rtf::PageSetup pageSetupOf(const PageAttributes &page) {
  rtf::PageSetup setup;
  auto take = [](int value, int &into) {
    if (value > 0) into = value;
  };
  take(page.width, setup.paperWidth);
  take(page.height, setup.paperHeight);
  take(page.marginLeft, setup.marginLeft);
  take(page.marginTop, setup.marginTop);
  take(page.marginRight, setup.marginRight);
  take(page.marginBottom, setup.marginBottom);
  setup.present = true;
  return setup;
}

PageAttributes pageAttributesOf(const rtf::PageSetup &setup) {
  if (!setup.present) return {};
  return {setup.paperWidth, setup.paperHeight, setup.marginLeft, setup.marginTop, setup.marginRight,
          setup.marginBottom};
}

// A page names its pictures (src, background, CSS url()), and the document
// reads each by that name, relative names from the current folder.  A pipe
// or a device under such a name would hold the read for ever (a pipe waits
// for a writer, /dev/zero never ends): it is given a see-through point of
// its own beforehand, so nothing is read from it.
void coverPicturesThatAreNoFiles(QTextDocument *into, const QString &html, const QString &pagePath) {
  static const QRegularExpression named(
      QStringLiteral(R"re((?:\b(?:src|background)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))|)re"
                     R"re((?:\burl\(\s*(?:"([^"]*)"|'([^']*)'|([^)\s'"]*))\s*\)))re"),
      QRegularExpression::CaseInsensitiveOption);
  QImage point(1, 1, QImage::Format_ARGB32);
  point.fill(Qt::transparent);
  const QUrl pageFolder = QUrl::fromLocalFile(QFileInfo(pagePath).absolutePath() + QLatin1Char('/'));
  for (auto it = named.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString name;
    for (int group = 1; group <= 6 && name.isEmpty(); ++group) name = m.captured(group);
    if (name.isEmpty()) continue;
    const QUrl url(name);
    if (!url.isLocalFile() && !url.scheme().isEmpty()) continue;
    // Looked up as written (from the current folder), and from the page's
    // own folder where its view takes that as the pictures' folder.
    const QUrl fromPage = pageFolder.resolved(url);
    for (const QUrl &key : {url, fromPage}) {
      const QString local = key.isLocalFile() ? key.toLocalFile() : key.path();
      const QFileInfo info(local);
      if (!local.isEmpty() && info.exists() && !info.isFile()) into->addResource(QTextDocument::ImageResource, key, point);
    }
  }
}

void setHtmlOf(QTextDocument *into, const QString &html, const QString &pagePath) {
  coverPicturesThatAreNoFiles(into, html, pagePath);
  into->setHtml(html);
}

// An HTML file's own charset where it names one we know, else by content.
QString decodeHtml(const QByteArray &bytes) {
  if (const Bom *bom = byteOrderMarkOf(bytes)) return QStringDecoder(bom->converter)(bytes.mid(bom->bytes.size()));
  const QByteArray head = bytes.left(2048).toLower();
  const qsizetype at = head.indexOf("charset=");
  if (at >= 0) {
    const QByteArray name = head.mid(at + 8, 16);
    if (name.contains("1252") || name.contains("8859-1") || name.contains("latin1") ||
        name.contains("latin-1"))
      return fromAnsi(bytes);
  }
  if (auto text = decodeUtf8Strictly(bytes)) return *text;
  return fromAnsi(bytes);
}

IoResult loadPlain(const QByteArray &bytes, QTextDocument *into) {
  const DecodedText decoded = decodePlainText(bytes);
  setDocumentPlainText(into, decoded.text);
  IoResult result;
  result.encoding = decoded.encoding;
  if (const QString end = plainTextLineEnd(decoded.text); end != QLatin1String("\r\n")) result.lineEnd = end;
  return result;
}

IoResult loadRtf(const QByteArray &bytes, QTextDocument *into, const QString &path) {
  // A file named .rtf that holds plain text is shown as that text rather
  // than refused, so nothing in it is hidden from the user.
  if (!rtf::looksLikeRtf(bytes)) return loadPlain(bytes, into);
  const rtf::ReadResult read = rtf::read(bytes, into);
  if (!read.ok)
    return failure(textioerror::BadContent,
                   QStringLiteral("The rich text of \"%1\" could not be read: %2").arg(path, read.error));
  IoResult result;
  result.page = pageAttributesOf(read.page);
  result.droppedContent = read.droppedContent;
  if (!read.warning.isEmpty())
    result.warning = describe(
        QStringLiteral("\"%1\" was loaded as far as it could be read. %2").arg(path, read.warning),
        textioerror::BadContent);
  return result;
}

// LibreOffice converts apart from the user's copy (office_apart.h).  A
// profile serves one office at a time and setting one up costs a start, so
// the process's conversions share one, set up once, and run one after the
// other.
struct OfficeProfile {
  QMutex lock;
  std::unique_ptr<OfficeApart> office;
  QString setUpFor;  // the program that set the profile up
};

OfficeProfile &officeProfile() {
  static OfficeProfile profile;
  return profile;
}

// The shared office, set up for `program`; null when it could not be made
// or set up, with the reason.
const OfficeApart *preparedOffice(OfficeProfile &profile, const QString &program, const OfficeKeepGoing &keepGoing,
                                  QString *reason, bool *stopped) {
  if (!profile.office || !profile.office->isValid()) {
    profile.office = std::make_unique<OfficeApart>();
    profile.setUpFor.clear();
    if (!profile.office->isValid()) {
      *reason = profile.office->errorString();
      profile.office.reset();
      return nullptr;
    }
  }
  if (profile.setUpFor != program) {
    QString error;
    if (!profile.office->prepare(program, &error, keepGoing)) {
      *stopped = keepGoing && !keepGoing();
      *reason = QStringLiteral("its profile could not be set up: ") + error;
      profile.office.reset();
      return nullptr;
    }
    profile.setUpFor = program;
  }
  return profile.office.get();
}

IoResult runOffice(const QTemporaryDir &work, const QStringList &conversion, const QString &input,
                   const QString &expectedOutput) {
  const QString program = officeProgram();
  if (program.isEmpty())
    return failure(textioerror::ConverterMissing,
                   QStringLiteral("LibreOffice (the program soffice) was not found. It is needed to open and "
                                  "save DOC, DOCX and XLSX files; please install it."));
  const OfficeRun run = runOfficeApart(program, conversion, work.filePath(QStringLiteral("out")), {input});
  if (!run.ok || !QFileInfo::exists(expectedOutput))
    return failure(textioerror::ConversionFailed,
                   QStringLiteral("LibreOffice could not convert the file: %1").arg(run.reason));
  return {};
}

IoResult loadConverted(const QString &path, int format, QTextDocument *into) {
  QTemporaryDir work;
  if (!work.isValid())
    return failure(textioerror::ConversionFailed,
                   QStringLiteral("No temporary folder for the conversion: %1").arg(work.errorString()));
  // A plain copy of the file spares LibreOffice unusual characters in names.
  const QString suffix = QFileInfo(path).suffix().toLower();
  const QString input = work.filePath(QStringLiteral("input.") + suffix);
  if (!QFile::copy(path, input))
    return failure(textioerror::CannotRead, QStringLiteral("The file \"%1\" could not be read.").arg(path));
  const bool sheet = format == textformat::Xlsx;
  const QString target = sheet ? QStringLiteral("html") : QStringLiteral("rtf");
  const QString output = work.filePath(QStringLiteral("out/input.") + target);
  IoResult converted = runOffice(work, {QStringLiteral("--convert-to"), target}, input, output);
  if (!converted.ok) return converted;
  QByteArray bytes;
  IoResult read = readFile(output, bytes);
  if (!read.ok) return read;
  if (sheet) {
    setHtmlOf(into, decodeHtml(bytes), path);
    return {};
  }
  return loadRtf(bytes, into, path);
}

// A link field keeps its target in the field's own properties, which
// toHtml() knows nothing of: written as they stand, the page would hold the
// label and lose the link. A copy with each such run made an anchor keeps it,
// and the user's document is never touched.
QString documentHtml(const QTextDocument &document) {
  struct Run {
    int from;
    int to;
    QString target;
  };
  std::vector<Run> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (format.intProperty(rtf::kFieldTypeProperty) != 1 || format.isAnchor()) continue;
      const QString target = format.stringProperty(rtf::kFieldTypeDataProperty);
      if (!target.isEmpty())
        runs.push_back({fragment.position(), fragment.position() + fragment.length(), target});
    }
  if (runs.empty()) return document.toHtml();
  std::unique_ptr<QTextDocument> copy(document.clone());
  QTextCursor cursor(copy.get());
  for (const Run &run : runs) {
    cursor.setPosition(run.from);
    cursor.setPosition(run.to, QTextCursor::KeepAnchor);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(run.target);
    cursor.mergeCharFormat(link);
  }
  return copy->toHtml();
}

IoResult saveConverted(const QString &path, int format, const QTextDocument &document,
                       const rtf::PageSetup &page) {
  QTemporaryDir work;
  if (!work.isValid())
    return failure(textioerror::ConversionFailed,
                   QStringLiteral("No temporary folder for the conversion: %1").arg(work.errorString()));
  QStringList conversion;
  QString input;
  QString output;
  if (format == textformat::Xlsx) {
    input = work.filePath(QStringLiteral("output.html"));
    IoResult written = writeFileWhole(input, documentHtml(document).toUtf8());
    if (!written.ok) return written;
    conversion = {QStringLiteral("--infilter=HTML (StarCalc)"), QStringLiteral("--convert-to"),
                  QStringLiteral("xlsx:Calc MS Excel 2007 XML")};
    output = work.filePath(QStringLiteral("out/output.xlsx"));
  } else {
    input = work.filePath(QStringLiteral("output.rtf"));
    IoResult written = writeFileWhole(input, rtf::write(document, page));
    if (!written.ok) return written;
    const bool doc = format == textformat::Doc;
    conversion = {QStringLiteral("--convert-to"),
                  doc ? QStringLiteral("doc:MS Word 97") : QStringLiteral("docx:MS Word 2007 XML")};
    output = work.filePath(doc ? QStringLiteral("out/output.doc") : QStringLiteral("out/output.docx"));
  }
  IoResult converted = runOffice(work, conversion, input, output);
  if (!converted.ok) return converted;
  QByteArray bytes;
  IoResult read = readFile(output, bytes);
  if (!read.ok) return read;
  return writeFileWhole(path, bytes);
}

IoResult savePdf(const QString &path, const QTextDocument &document, const rtf::PageSetup &page) {
  // Made in memory, then written whole like every other format.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(QFileInfo(path).completeBaseName());
    const QPageSize size(QSizeF(page.paperWidth / 20.0, page.paperHeight / 20.0), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    const QMarginsF margins(page.marginLeft / 20.0, page.marginTop / 20.0, page.marginRight / 20.0,
                            page.marginBottom / 20.0);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Point));
    document.print(&writer);
  }
  buffer.close();
  return writeFileWhole(path, bytes);
}

OfficeProgramLookup &officeLookup() {
  static OfficeProgramLookup lookup;
  return lookup;
}

}  // namespace

// Half of a surrogate pair on its own (from a UTF-16 or UTF-32 file that is
// damaged) cannot be written back by any encoder: it is shown as the
// replacement character it would be saved as, so a save changes nothing.
static QString withoutLoneSurrogates(QString text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;
    } else if (c.isSurrogate()) {
      text[i] = QChar::ReplacementCharacter;
    }
  }
  return text;
}

const ByteOrderMark *byteOrderMarkOf(QByteArrayView bytes) {
  for (const Bom &bom : kBoms)
    if (bytes.startsWith(bom.bytes)) return &bom;
  return nullptr;
}

DecodedText decodePlainText(const QByteArray &bytes) {
  // The mark itself is cut off here; a second one behind it is a character
  // of the text (the decoder would drop it, and every save would lose one).
  // Stateless: a character cut off at the end of the file becomes a
  // replacement character instead of waiting for bytes that never come.
  if (const Bom *bom = byteOrderMarkOf(bytes))
    return {withoutLoneSurrogates(QStringDecoder(bom->converter, QStringConverter::Flag::ConvertInitialBom |
                                                                     QStringConverter::Flag::Stateless)(
                bytes.mid(bom->bytes.size()))),
            bom->encoding};
  if (!isAscii(bytes))
    if (auto text = decodeUtf8Strictly(bytes)) return {*text, TextEncoding::Utf8};
  return {fromAnsi(bytes), TextEncoding::Ansi};
}

QByteArray encodePlainText(const QString &text, TextEncoding &encoding) {
  if (encoding == TextEncoding::Ansi) {
    if (ansiCanHold(text)) return toAnsi(text);
    encoding = TextEncoding::Utf8;  // nothing typed may be lost
  }
  if (encoding == TextEncoding::Utf8) return text.toUtf8();
  const Bom *bom = bomOf(encoding);
  return bom->bytes.toByteArray() + QByteArray(QStringEncoder(bom->converter)(text));
}

bool plainTextReadsBackExactly(const QByteArray &bytes, const DecodedText &decoded) {
  TextEncoding again = decoded.encoding;
  return encodePlainText(decoded.text, again) == bytes && again == decoded.encoding;
}

bool plainTextWritesBackAsRead(const QByteArray &bytes, const DecodedText &decoded) {
  // A zero byte of a narrow file, or a zero character of a wide one, is
  // among the control characters the decoded text is searched for.
  for (const QChar c : decoded.text)
    if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n')) return false;
  return !mixesLineEnds(decoded.text) && plainTextReadsBackExactly(bytes, decoded);
}

TextFileKind textFileKind(const QByteArray &bytes) {
  if (rtf::looksLikeRtf(bytes)) return TextFileKind::Rtf;
  if (startsWithWideMark(bytes)) {
    // Zero bytes are part of UTF-16 and UTF-32, a zero character is not
    // text; and a UTF-16 text beginning with one would be saved as the mark
    // of UTF-32 and read back as something else.
    return decodePlainText(bytes).text.contains(QChar(0)) ? TextFileKind::Binary : TextFileKind::Plain;
  }
  if (bytes.contains('\0')) return TextFileKind::Binary;
  return TextFileKind::Plain;
}

TextFileKind fileTextKind(const QString &path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return TextFileKind::Plain;
  return textFileKind(file.read(64 * 1024));
}

bool formatReadsOwnBytes(int format) {
  return format == textformat::Plain || format == textformat::Html || format == textformat::Rtf ||
         format == textformat::Xml || format == textformat::Css;
}

QString plainBytesLineEnd(const QByteArray &bytes) {
  // Without a byte-order mark a line feed byte is a line feed.
  if (startsWithWideMark(bytes)) return QStringLiteral("\r\n");
  const bool cr = bytes.contains('\r'), lf = bytes.contains('\n');
  if (lf && !cr) return QStringLiteral("\n");
  if (cr && !lf) return QStringLiteral("\r");
  return QStringLiteral("\r\n");
}

void setDocumentPlainText(QTextDocument *document, const QString &text) {
  // Qt itself ends a paragraph at CR LF, a lone CR and a lone LF; the text
  // goes in without a copy.
  document->setPlainText(text);
}

QString documentPlainText(const QTextDocument &document) {
  if (document.rootFrame()->childFrames().isEmpty()) {
    // Without tables and frames the raw text is the paragraphs with one
    // paragraph end between each two: written out in one pass.
    const QString raw = document.toRawText();
    const QChar *from = raw.constData(), *end = from + raw.size();
    qsizetype breaks = 0;
    for (const QChar *c = from; c < end; ++c)
      if (*c == QChar::ParagraphSeparator || *c == QChar::LineSeparator) ++breaks;
    if (breaks == 0) return raw;
    QString out(raw.size() + breaks, Qt::Uninitialized);
    QChar *to = out.data();
    for (const QChar *c = from; c < end; ++c) {
      if (*c == QChar::ParagraphSeparator || *c == QChar::LineSeparator) {
        *to++ = u'\r';
        *to++ = u'\n';
      } else {
        *to++ = *c;
      }
    }
    return out;
  }
  QString out;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) out += QStringLiteral("\r\n");
    QString line = block.text();
    line.replace(QChar(0x2028), QStringLiteral("\r\n"));
    out += line;
  }
  return out;
}

QString plainTextLineEnd(const QString &text) {
  const bool cr = text.contains(QLatin1Char('\r')), lf = text.contains(QLatin1Char('\n'));
  if (lf && !cr) return QStringLiteral("\n");
  if (cr && !lf) return QStringLiteral("\r");
  return QStringLiteral("\r\n");
}

bool mixesLineEnds(const QString &text) {
  bool crlf = false, cr = false, lf = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\r')) {
      const bool pair = i + 1 < text.size() && text[i + 1] == QLatin1Char('\n');
      (pair ? crlf : cr) = true;
      i += pair;
    } else if (text[i] == QLatin1Char('\n')) {
      lf = true;
    }
  }
  return int(crlf) + int(cr) + int(lf) > 1;
}

namespace {

// The document's text as a plain file holds it: a picture, a bookmark or a
// form field stands in the text as U+FFFC, which a plain file has no form
// for (an invisible character there, and one Windows-1252 lacks, so the
// whole file would go to UTF-8).  A U+FFFC that is text, as a plain file
// read it, stays.
QString plainTextToSave(const QTextDocument &document) {
  QString text = documentPlainText(document);
  if (!text.contains(QChar::ObjectReplacementCharacter)) return text;
  // The marks in the order the text has them, each an object or not.
  std::vector<bool> object;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const qsizetype marks = f.text().count(QChar::ObjectReplacementCharacter);
      const bool isObject = f.charFormat().objectType() != QTextFormat::NoObject;
      object.insert(object.end(), size_t(marks), isObject);
    }
  QString out;
  out.reserve(text.size());
  size_t k = 0;
  for (const QChar c : std::as_const(text)) {
    if (c == QChar::ObjectReplacementCharacter && k < object.size() && object[k++]) continue;
    out += c;
  }
  return out;
}

}  // namespace

QByteArray documentPlainBytes(const QTextDocument &document, const QString &lineEnd, TextEncoding &encoding) {
  QString text = plainTextToSave(document);
  if (lineEnd != QLatin1String("\r\n")) text.replace(QStringLiteral("\r\n"), lineEnd);
  return encodePlainText(text, encoding);
}

QString tooLargeTextReason() {
  return QStringLiteral("It is larger than %1 MB, more than a text window can hold.")
      .arg(kLargestTextFileBytes / (1024 * 1024));
}

IoResult loadTextDocument(const QString &path, int format, QTextDocument *into) {
  switch (format) {
    case textformat::Doc:
    case textformat::Docx:
    case textformat::Xlsx:
      if (!QFileInfo::exists(path))
        return failure(textioerror::CannotRead, QStringLiteral("The file \"%1\" does not exist.").arg(path));
      return loadConverted(path, format, into);
    case textformat::Plain:
    case textformat::Html:
    case textformat::Rtf:
    case textformat::Xml:
    case textformat::Css:
      break;
    case textformat::Pdf:
      return failure(textioerror::UnknownFormat,
                     QStringLiteral("PDF files can be saved but not opened here: \"%1\"").arg(path));
    default:
      return failure(textioerror::UnknownFormat, QStringLiteral("Unknown text format %1.").arg(format));
  }
  QByteArray bytes;
  IoResult read = readFile(path, bytes);
  if (!read.ok) return read;
  if (format == textformat::Html) {
    setHtmlOf(into, decodeHtml(bytes), path);
    return {};
  }
  if (format == textformat::Rtf) return loadRtf(bytes, into, path);
  return loadPlain(bytes, into);
}

bool documentFileBytes(int format, const QTextDocument &document, const PageAttributes &page,
                       TextEncoding &encoding, QByteArray *bytes) {
  switch (format) {
    case textformat::Plain:
    case textformat::Xml:
    case textformat::Css:
      *bytes = encodePlainText(plainTextToSave(document), encoding);
      return true;
    case textformat::Html:
      *bytes = documentHtml(document).toUtf8();
      return true;
    case textformat::Rtf:
      *bytes = rtf::write(document, pageSetupOf(page));
      return true;
    default:
      return false;
  }
}

QString cannotWriteText(const QString &path, const QString &why) {
  return QStringLiteral("The file \"%1\" could not be written: %2").arg(path, why);
}

IoResult saveTextDocument(const QString &path, int format, const QTextDocument &document,
                          const PageAttributes &page, TextEncoding encoding, const QString &lineEnd) {
  QByteArray bytes;
  const bool plain = format == textformat::Plain || format == textformat::Xml || format == textformat::Css;
  // A text read with line feeds alone goes back with them, as it came.
  const bool ownLineEnd = plain && !lineEnd.isEmpty();
  if (ownLineEnd) bytes = documentPlainBytes(document, lineEnd, encoding);
  if (ownLineEnd || documentFileBytes(format, document, page, encoding, &bytes)) {
    IoResult result = writeFileWhole(path, bytes);
    if (plain) result.encoding = encoding;
    return result;
  }
  const rtf::PageSetup setup = pageSetupOf(page);
  switch (format) {
    case textformat::Pdf:
      return savePdf(path, document, setup);
    case textformat::Doc:
    case textformat::Docx:
    case textformat::Xlsx:
      return saveConverted(path, format, document, setup);
    default:
      return failure(textioerror::UnknownFormat, QStringLiteral("Unknown text format %1.").arg(format));
  }
}

void setOfficeProgramLookup(OfficeProgramLookup lookup) { officeLookup() = std::move(lookup); }

QString officeProgram() {
  if (officeLookup()) return officeLookup()();
  return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

constexpr int kOfficeLockPollMs = 50;

OfficeRun runOfficeApart(const QString &program, const QStringList &conversion, const QString &outputFolder,
                         const QStringList &inputs, const std::function<bool()> &keepGoing, int timeoutMs) {
  OfficeRun run;
  OfficeProfile &profile = officeProfile();
  // A window's wait lets its events run, and one of them may convert too:
  // that one gets an office of its own rather than waiting for the lock its
  // own thread holds.
  static thread_local bool converting = false;
  const bool nested = converting;
  bool locked = false;
  if (!nested) {
    // Another thread (VH_Seeker's search) may hold the profile for a whole
    // batch: a window waiting for it still paints, and Esc stops the wait.
    if (!keepGoing) profile.lock.lock();
    while (keepGoing && !profile.lock.tryLock(kOfficeLockPollMs)) {
      if (!keepGoing()) {
        run.stopped = true;
        run.reason = QStringLiteral("stopped");
        return run;
      }
    }
    locked = true;
  }
  const auto oneAtATime = qScopeGuard([&profile, locked] {
    if (locked) profile.lock.unlock();
  });
  converting = true;
  const auto done = qScopeGuard([nested] { converting = nested; });
  QString setUpError;
  OfficeProfile ownProfile;
  OfficeProfile &used = nested ? ownProfile : profile;
  const OfficeApart *office = preparedOffice(used, program, keepGoing, &setUpError, &run.stopped);
  if (run.stopped) {
    run.reason = QStringLiteral("stopped");
    return run;
  }
  // No try in a profile that was not set up: its first start is the set-up
  // that just failed or hung, and then the restart that hangs (office_apart.h),
  // so the user would wait the set-up's time and the conversion's for the
  // same failure.
  if (!office) {
    run.reason = setUpError;
    return run;
  }
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  if (!office->start(process, program, QStringList(conversion) << QStringLiteral("--outdir") << outputFolder << inputs,
                     &run.reason))
    return run;
  if (timeoutMs <= 0) timeoutMs = kOfficeSecondsPerDocument * 1000 * int(std::max<qsizetype>(1, inputs.size()));
  const OfficeWait waited = OfficeApart::wait(process, timeoutMs, keepGoing);
  run.said = QString::fromLocal8Bit(process.readAll()).trimmed();
  run.ok = waited == OfficeWait::Finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  run.cutShort = waited == OfficeWait::TimedOut || waited == OfficeWait::Stopped ||
                 (waited == OfficeWait::Finished && process.exitStatus() == QProcess::CrashExit);
  if (run.ok) return run;
  // An office that failed or was ended may have left the profile locked
  // or half written: the next conversion sets up a new one.
  used.office.reset();
  run.stopped = waited == OfficeWait::Stopped;
  switch (waited) {
    case OfficeWait::Stopped: run.reason = QStringLiteral("stopped"); break;
    case OfficeWait::TimedOut:
      run.reason = timeoutMs < 60000 ? QStringLiteral("no answer in %1 seconds").arg(timeoutMs / 1000)
                                     : QStringLiteral("no answer in %1 minutes").arg(timeoutMs / 60000);
      break;
    case OfficeWait::NotStarted: run.reason = QStringLiteral("it could not be started: ") + process.errorString(); break;
    case OfficeWait::Finished:
      run.reason = run.said;
      if (run.reason.isEmpty()) run.reason = process.errorString();
      break;
  }
  return run;
}

PageAttributes pageOrA4(const PageAttributes &page) {
  if (page.width > 0 && page.height > 0) return page;
  return PageAttributes{11906, 16837, 1440, 1440, 1440, 1440};
}

}  // namespace vh
