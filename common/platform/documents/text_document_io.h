#pragma once
// Loading and saving a QTextDocument by the suite's text format codes,
// without a widget: plain-text encodings, HTML, RTF, PDF output, and the
// word-processor and spreadsheet formats through LibreOffice.

#include <QByteArray>
#include <QByteArrayView>
#include <QStringConverter>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/platform/documents/rtf_codec.h"

class QTextDocument;

namespace vh {

// Text format codes, as the programs choose them from a file's extension;
// stored by callers, so the numbers are fixed.  NotText answers a strict
// question for a name that is no text.
namespace textformat {
inline constexpr int NotText = -1, Plain = 1, Html = 4, Rtf = 5, Doc = 9, Xml = 10, Css = 11, Pdf = 12, Docx = 13, Xlsx = 15;
}

// Error numbers of loads and saves; each description ends with the number
// in hexadecimal, e.g. "(error 1d09)".
namespace textioerror {
inline constexpr int CannotRead = 0x1d08;        // missing or unreadable file
inline constexpr int CannotWrite = 0x1d09;       // the file could not be written
inline constexpr int UnknownFormat = 0x1d0a;     // no such format code, or not for this direction
inline constexpr int BadContent = 0x1d0b;        // the file is not what its format says
inline constexpr int ConverterMissing = 0x1d0c;  // LibreOffice is not installed
inline constexpr int ConversionFailed = 0x1d0d;  // LibreOffice gave no result
}

// The largest file read as a text: its text is held several times over
// (the bytes, the characters, the document's blocks), so a larger one
// would take more memory than a program has and end it.  Such a file is
// refused before it is read, with tooLargeTextReason().
inline constexpr qint64 kLargestTextFileBytes = qint64(256) * 1024 * 1024;
QString tooLargeTextReason();

// How a plain text came in, so that it is saved the same way.
enum class TextEncoding { Ansi, Utf8, Utf8Bom, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

struct DecodedText {
  QString text;
  TextEncoding encoding = TextEncoding::Ansi;
};

// A byte-order mark and what it stands for.
struct ByteOrderMark {
  QByteArrayView bytes;
  TextEncoding encoding;
  QStringConverter::Encoding converter;
  int unitBytes;  // of a code unit of its encoding
};

// The mark `bytes` begin with, or null.
const ByteOrderMark *byteOrderMarkOf(QByteArrayView bytes);

// By byte-order mark; else UTF-8 when the bytes are valid UTF-8 and not
// plain ASCII; else Windows-1252 (plain ASCII counts as Windows-1252, the
// code page of a new text).
DecodedText decodePlainText(const QByteArray &bytes);

// The text in the given encoding, byte-order mark included.  When the
// encoding is Windows-1252 and the text holds a character it cannot, the
// text is written as UTF-8 instead and `encoding` says so.
QByteArray encodePlainText(const QString &text, TextEncoding &encoding);

// Whether `decoded`, the decoding of `bytes`, is written back as exactly
// those bytes in the same encoding; anything else would be saved changed.
bool plainTextReadsBackExactly(const QByteArray &bytes, const DecodedText &decoded);
// Whether a text window showing `decoded`, the decoding of the file's
// `bytes`, may write it back over the file without changing more than its
// line ends: no zero byte anywhere in the file (the first bytes looked at
// are not the file), no control character but TAB and the line ends (the
// text control does not keep them), one kind of line end throughout, and
// an encoding that gives back the same bytes.  A file that fails it is no
// text the window holds whole.
bool plainTextWritesBackAsRead(const QByteArray &bytes, const DecodedText &decoded);

// The form of a file's bytes: rich text, plain text, or something that is
// no text at all (zero bytes without a UTF-16 or UTF-32 byte-order mark,
// or a zero character with one).  A program that shows or saves text
// refuses Binary: it could neither show such a file nor write it back.
enum class TextFileKind { Plain, Rtf, Binary };
TextFileKind textFileKind(const QByteArray &bytes);
// The kind of the file's first 64 KiB; Plain for a file that cannot be
// read (the load that follows says why).
TextFileKind fileTextKind(const QString &path);
// Whether a file of the format is read as its own bytes, not through a
// converter: one of them whose bytes are Binary is no such file at all.
bool formatReadsOwnBytes(int format);
// The line end a plain text's bytes use throughout: a line feed alone, a
// carriage return alone, else (CR LF, mixed ends, or a text marked as two
// or four bytes a character) CR LF.
QString plainBytesLineEnd(const QByteArray &bytes);

// Line ends: CR LF, a lone CR and a lone LF each end a paragraph.
void setDocumentPlainText(QTextDocument *document, const QString &text);
// Paragraphs joined by CR LF; a soft line break becomes CR LF as well.
QString documentPlainText(const QTextDocument &document);
// The line end a plain text uses throughout: a line feed alone, a carriage
// return alone, else CR LF (also for a text of mixed ends, which then is
// not given back as it was).
QString plainTextLineEnd(const QString &text);
// Whether a plain text ends its lines in more than one way (CR LF, a line
// feed or a carriage return alone): written back, they all end alike.
bool mixesLineEnds(const QString &text);
// The bytes a document's plain text is written as, with that line end, in
// the encoding (as encodePlainText, which may change it).
QByteArray documentPlainBytes(const QTextDocument &document, const QString &lineEnd, TextEncoding &encoding);

// The page attributes of a load or save (twips); 0 for a value that the
// file does not carry.
struct PageAttributes {
  int width = 0, height = 0, marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
};

// `page` when it names a page size, else A4 with margins of an inch, the
// page a converted document that brings none of its own is written on.
PageAttributes pageOrA4(const PageAttributes &page);

struct IoResult {
  bool ok = true;
  int errorNumber = 0;
  QString error;
  // A load that succeeded with a damaged file (a cut-off RTF file): what
  // could be read is in the document, and this tells the user so; it ends
  // with the number of BadContent.
  QString warning;
  PageAttributes page;                            // of a load
  TextEncoding encoding = TextEncoding::Ansi;     // of a plain-text load or save
  // Of a plain-text load: the line end the file uses throughout (a line
  // feed alone, a carriage return alone), empty for CR LF or mixed ends.
  QString lineEnd;
  // Of a rich-text load: the file holds pictures or objects the document
  // could not take (rtf::ReadResult::droppedContent).
  bool droppedContent = false;
};

// Fills `into` (which should be empty and not shown) from the file.  On
// failure `into` may hold anything; the caller keeps its own document.
IoResult loadTextDocument(const QString &path, int format, QTextDocument *into);

// Writes the whole document or nothing.  `page` values of 0 take the
// defaults (US Letter, RTF's default margins); `encoding` and `lineEnd`
// (empty: CR LF) apply to plain text.
IoResult saveTextDocument(const QString &path, int format, const QTextDocument &document,
                          const PageAttributes &page, TextEncoding encoding = TextEncoding::Ansi,
                          const QString &lineEnd = QString());

// The bytes a document is saved as in a format written straight to its
// file (plain text, XML, CSS, HTML, RTF), as saveTextDocument writes them,
// so a caller can put them in a file its own way (many files through one
// WholeFileBatch); `encoding` as for saveTextDocument.  False for the
// formats made by another program (PDF, Word, Excel) or unknown.
bool documentFileBytes(int format, const QTextDocument &document, const PageAttributes &page,
                       TextEncoding &encoding, QByteArray *bytes);
// The reason a save gives when its file could not be written: `why` is the
// writer's own account.
QString cannotWriteText(const QString &path, const QString &why);

// The LibreOffice program: soffice on PATH.  Tests replace the lookup;
// an empty result means LibreOffice is not installed.
using OfficeProgramLookup = std::function<QString()>;
void setOfficeProgramLookup(OfficeProgramLookup lookup);  // nullptr restores PATH
QString officeProgram();

// Every LibreOffice conversion of the process: headless, in one profile
// apart from the user's office (office_apart.h) that is set up once and
// again after a start that failed, one conversion at a time; a set-up that
// failed or hung is the run's failure, said with its reason, and nothing is
// converted then.  Runs `program` with `conversion` (e.g. --convert-to
// docx), --outdir `outputFolder` and the `inputs`; the caller looks for its
// outputs.  Waits at most `timeoutMs`, or when that is 0
// kOfficeSecondsPerDocument for each input; `keepGoing`, asked at least
// every 100 ms while it waits (for the office, or for another thread's
// conversion), ends the office when it answers false (a search thread
// stops through it).
inline constexpr int kOfficeSecondsPerDocument = 300;
struct OfficeRun {
  bool ok = false;       // the office ended well
  bool stopped = false;  // keepGoing ended it
  // Ended before it was done (out of time, stopped, killed): the output
  // it was writing may be cut short.
  bool cutShort = false;
  QString reason;        // else why not, for a message
  QString said;          // what the office wrote
};
OfficeRun runOfficeApart(const QString &program, const QStringList &conversion, const QString &outputFolder,
                         const QStringList &inputs, const std::function<bool()> &keepGoing = {},
                         int timeoutMs = 0);

}  // namespace vh
