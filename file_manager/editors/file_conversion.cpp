#include "file_manager/editors/file_conversion.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_module.h"
#include "file_manager/editors/pdf_text_module.h"

namespace vh::shelver {
namespace {

using namespace conversion;

QString extensionOf(const QString &path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

bool isRtf(const QString &e) { return e == QLatin1String("rtf"); }
bool isWord(const QString &e) { return e == QLatin1String("doc") || e == QLatin1String("docx"); }
bool isHtml(const QString &e) {
  return e == QLatin1String("htm") || e == QLatin1String("html") || e == QLatin1String("xhtml");
}

// The group of inputs a code takes: 0 text, 1 RTF, 2 HTML, 3 Word, 4 XML, 5 PDF.
int inputGroup(int code) { return code <= TextToHtml ? 0 : code <= RtfToHtml ? 1 : code <= HtmlToWord ? 2 : code <= WordToHtml ? 3 : code == XmlToText ? 4 : 5; }
// What the code makes of the text: 0 text, 1 Word, 2 HTML, 3 RTF.
int outputKind(int code) {
  switch (code) {
    case TextToRtf: case HtmlToRtf: case WordToRtf: return 3;
    case TextToWord: case RtfToWord: case HtmlToWord: return 1;
    case TextToHtml: case RtfToHtml: case WordToHtml: return 2;
    default: return 0;
  }
}

QString entityText(const QString &name) {
  if (name.startsWith(QLatin1Char('#'))) {
    bool ok = false;
    const uint value = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'))
                           ? name.mid(2).toUInt(&ok, 16)
                           : name.mid(1).toUInt(&ok, 10);
    if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return QString();
    const char32_t c = char32_t(value);
    return QString::fromUcs4(&c, 1);
  }
  static const std::pair<const char *, char16_t> named[] = {
      {"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}, {"nbsp", u'\u00A0'}};
  for (const auto &[n, c] : named)
    if (name == QLatin1String(n)) return QString(QChar(c));
  return QString();
}

// Characters that do not read back as the same bytes (a cut-off or damaged
// encoding) would be converted as characters the input never held.
bool decodeTextInput(const QByteArray &bytes, DecodedText &decoded, QString &error) {
  decoded = decodePlainText(bytes);
  if (plainTextReadsBackExactly(bytes, decoded)) return true;
  error = QStringLiteral("its characters cannot be read faithfully (a damaged or cut-off encoding)");
  return false;
}

// The input's own bytes as text, or why they cannot be converted: a file
// with zero bytes is no text.
bool readTextInput(const QString &path, bool plain, QByteArray &bytes, DecodedText &decoded, QString &error) {
  if (readListFileBytes(path, &bytes, &error) != ListFileStatus::Ok) return false;
  if (textFileKind(bytes) == TextFileKind::Binary) {
    error = QStringLiteral("it is not a text file (it holds zero bytes)");
    return false;
  }
  return !plain || decodeTextInput(bytes, decoded, error);
}

// Whether a Word input is one the converter reads as a document: a zip
// (DOCX), a compound file (DOC) or a text (RTF or plain text saved under a
// Word name).  Anything else the converter would take in as text, and the
// output would be its bytes as characters.
bool readWordInput(const QString &path, QString &error) {
  QByteArray bytes;
  if (readListFileBytes(path, &bytes, &error) != ListFileStatus::Ok) return false;
  static const QByteArray zip("PK\x03\x04", 4), compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  if (bytes.startsWith(zip) || bytes.startsWith(compound) || textFileKind(bytes) != TextFileKind::Binary) return true;
  error = QStringLiteral("it is not a Word document that can be read");
  return false;
}

bool writeIfAbsent(const QString &output, int format, const QTextDocument &document, const PageAttributes &page,
                   QString &error) {
  const IoResult saved = saveTextDocument(output, format, document, pageOrA4(page));
  if (!saved.ok) error = saved.error;
  return saved.ok;
}

}  // namespace

QString conversionCaption(int code) {
  static const char *captions[Count] = {
      "From Text to RTF",  "From Text to Word", "From Text to HTML", "From RTF to Text",  "From RTF to Word",
      "From RTF to HTML",  "From HTML to Text", "From HTML to RTF",  "From HTML to Word", "From Word to Text",
      "From Word to RTF",  "From Word to HTML", "From XML to Text",  "From PDF to Text"};
  return code >= 0 && code < Count ? QString::fromLatin1(captions[code]) : QString();
}

bool conversionTakes(int code, const QString &path) {
  const QString e = extensionOf(path);
  switch (inputGroup(code)) {
    case 0: return !isRtf(e) && !isWord(e) && !isHtml(e);
    case 1: return isRtf(e);
    case 2: return isHtml(e);
    case 3: return isWord(e);
    case 4: return e == QLatin1String("xml");
    default: return e == QLatin1String("pdf");
  }
}

int conversionInputFormat(int code, const QString &path) {
  switch (inputGroup(code)) {
    case 0: return textformat::Plain;
    case 1: return textformat::Rtf;
    case 2: return textformat::Html;
    case 3: return extensionOf(path) == QLatin1String("docx") ? textformat::Docx : textformat::Doc;
    default: return 0;
  }
}

QString conversionOutputExtension(int code, bool docx) {
  switch (outputKind(code)) {
    case 3: return QStringLiteral("rtf");
    case 1: return docx ? QStringLiteral("docx") : QStringLiteral("doc");
    case 2: return QStringLiteral("html");
    default: return QStringLiteral("txt");
  }
}

int conversionOutputFormat(int code, bool docx) {
  switch (outputKind(code)) {
    case 3: return textformat::Rtf;
    case 1: return docx ? textformat::Docx : textformat::Doc;
    case 2: return textformat::Html;
    default: return textformat::Plain;
  }
}

QString conversionOutputPath(const QString &input, int code, bool docx) {
  const QString ext = conversionOutputExtension(code, docx);
  // The dot is looked for in the name alone: a dotted folder is no extension.
  const qsizetype nameStart = input.lastIndexOf(QLatin1Char('/')) + 1;
  const qsizetype dot = input.lastIndexOf(QLatin1Char('.'));
  if (dot < nameStart) return input + QLatin1Char('.') + ext;
  return input.left(dot + 1) + ext;
}

int preselectedConversion(const QString &firstFile, int lastCode) {
  const QString e = extensionOf(firstFile);
  const auto within = [lastCode](int from, int to) { return lastCode >= from && lastCode <= to ? lastCode : from; };
  if (e == QLatin1String("xml")) return XmlToText;
  if (e == QLatin1String("pdf")) return PdfToText;
  if (isRtf(e)) return within(RtfToText, RtfToHtml);
  if (isWord(e)) return within(WordToText, WordToHtml);
  if (isHtml(e)) return within(HtmlToText, HtmlToWord);
  return within(TextToRtf, TextToHtml);
}

QString stripXmlMarkup(const QString &xml) {
  QString out;
  out.reserve(xml.size());
  const qsizetype n = xml.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = xml.at(i);
    if (c == QLatin1Char('<')) {
      const qsizetype close = xml.indexOf(QLatin1Char('>'), i + 1);
      if (close < 0) break;  // a tag never closed: the rest is markup
      i = close;
      continue;
    }
    if (c == QLatin1Char('&')) {
      const qsizetype semi = xml.indexOf(QLatin1Char(';'), i + 1);
      // An entity name is short; a lone "&" in the text stays as written.
      if (semi > i + 1 && semi - i <= 12) {
        const QString decoded = entityText(xml.mid(i + 1, semi - i - 1));
        if (!decoded.isEmpty()) {
          out += decoded;
          i = semi;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

QString pdfConversionText(const QStringList &pages, bool markers, bool removeLineEnds) {
  const QString crlf = QStringLiteral("\r\n");
  QString text = crlf;
  for (qsizetype p = 0; p < pages.size(); ++p) {
    text += pages.at(p);
    if (markers && p + 1 < pages.size())
      text += crlf + crlf + QStringLiteral("[ Page ") + QString::number(p + 2) + QStringLiteral(" ] ") +
              QString(6, QChar(0x2014)) + crlf + crlf;
    else
      text += crlf;
  }
  if (!removeLineEnds) return text;
  // Walked from the third character to the last but one, as the marker's
  // own line ends must stay.
  const QString dashes(6, QChar(0x2014));
  for (qsizetype i = 2; i + 1 < text.size(); ++i) {
    // A line end that another one follows ends a paragraph, in CR LF text
    // as in bare line feeds.
    const QStringView after = QStringView(text).mid(i + 1);
    if (text.at(i) == QLatin1Char('\n') && !after.startsWith(QLatin1Char('\n')) &&
        !after.startsWith(QLatin1String("\r\n")) && !after.startsWith(QLatin1String("[ Page"))) {
      // A CR before the line feed goes with it, so the joined lines read as
      // one line.
      text[i] = QLatin1Char(' ');
      if (text.at(i - 1) == QLatin1Char('\r')) text[i - 1] = QLatin1Char(' ');
    }
    if (markers && QStringView(text).mid(i).startsWith(dashes)) {
      text[i + 5] = QLatin1Char('\n');
      i += 5;
    }
  }
  return text;
}

bool readPdfPages(const QString &path, QStringList &pages, QString &error) {
  QString why;
  const auto read = suiteModuleFunctionAs<pdf_text_module::PageTexts>(QString::fromLatin1(pdf_text_module::kModule),
                                                                      pdf_text_module::kPageTexts, &why);
  if (!read) {
    error = QStringLiteral("the PDF text reader cannot be loaded: ") + why;
    return false;
  }
  pages.clear();
  if (!read(path, &pages)) {
    error = QStringLiteral("not a PDF file that can be read");
    return false;
  }
  return true;
}

QString undecodableNameReason() {
  return QStringLiteral("its name holds bytes that are no characters, so it cannot be opened by that name "
                        "(rename it first)");
}

ConversionResult runConversion(const QStringList &files, const ConversionOptions &options,
                               const ConversionProgress &progress, const std::function<bool()> &stopAsked) {
  ConversionResult result;
  int index = 0;
  for (const QString &input : files) {
    if (stopAsked && stopAsked()) {
      result.stopped = true;
      break;
    }
    const QFileInfo inputInfo(input);
    if (!inputInfo.isFile()) {
      // A pipe or a device is never read: it may never end.
      // A name shown with replacement characters stands for bytes that are
      // no UTF-8: the file is there, but not under the name given.
      const bool undecodable = !inputInfo.exists() && !inputInfo.isSymLink() &&
                               inputInfo.fileName().contains(QChar::ReplacementCharacter);
      result.notConverted << input + QStringLiteral(": ") +
                                 (undecodable          ? undecodableNameReason()
                                  : !inputInfo.exists() ? QStringLiteral("not found")
                                  : inputInfo.isDir() ? QStringLiteral("a folder, not a file")
                                                      : notAFileReason());
      continue;
    }
    if (!conversionTakes(options.code, input)) continue;
    const QString output = conversionOutputPath(input, options.code, options.docx);
    // A link whose target is missing is there too: a write would go through it.
    if (QFileInfo::exists(output) || QFileInfo(output).isSymLink()) {
      // Nothing is written over: the user removes the outputs first.
      result.existingOutput = output;
      break;
    }
    if (progress && !progress(++index, output)) {
      result.stopped = true;
      break;
    }
    QTextDocument document;
    QString error;
    bool read = true;
    PageAttributes page;
    if (options.code == conversion::XmlToText || options.code == conversion::PdfToText) {
      // Plain text in, plain text out: no document between them.
      QString text;
      if (options.code == conversion::XmlToText) {
        QByteArray bytes;
        DecodedText decoded;
        read = readTextInput(input, true, bytes, decoded, error);
        if (read) text = stripXmlMarkup(decoded.text);
      } else {
        QStringList pages;
        read = readPdfPages(input, pages, error);
        if (read) text = pdfConversionText(pages, options.pageMarkers, options.removeLineEnds);
      }
      // Windows-1252 where it holds every character, else UTF-8.
      TextEncoding encoding = TextEncoding::Ansi;
      if (read && writeWholeFile(output, encodePlainText(text, encoding), &error)) {
        ++result.written;
        continue;
      }
      result.notConverted << input + QStringLiteral(": ") + error;
      continue;
    } else {
      const int format = conversionInputFormat(options.code, input);
      QByteArray bytes;
      DecodedText decoded;
      if (format == textformat::Plain) {
        read = readTextInput(input, true, bytes, decoded, error);
        if (read) setDocumentPlainText(&document, decoded.text);
      } else {
        // RTF and HTML are read as their own bytes; a Word file by its converter.
        read = formatReadsOwnBytes(format) ? readTextInput(input, false, bytes, decoded, error)
                                           : readWordInput(input, error);
        // A file named .rtf that holds plain text is read as that text.
        if (read && format == textformat::Rtf && !rtf::looksLikeRtf(bytes))
          read = decodeTextInput(bytes, decoded, error);
        if (read) {
          const IoResult loaded = loadTextDocument(input, format, &document);
          read = loaded.ok;
          error = loaded.ok ? loaded.warning : loaded.error;
          // A rich text read only in part would be converted as if whole.
          if (!loaded.warning.isEmpty()) read = false;
          page = loaded.page;
        }
      }
    }
    // An input that could not be read writes no output at all.
    if (read && writeIfAbsent(output, conversionOutputFormat(options.code, options.docx), document, page, error)) {
      ++result.written;
      continue;
    }
    result.notConverted << input + QStringLiteral(": ") + error;
  }
  return result;
}

QString conversionSummary(const ConversionResult &result) {
  QString text = QString::number(result.written) + QStringLiteral(" files converted.\r\n");
  if (!result.notConverted.isEmpty())
    text += QStringLiteral("\r\nNot converted:\r\n") + result.notConverted.join(QStringLiteral("\r\n"));
  return text;
}

}  // namespace vh::shelver
