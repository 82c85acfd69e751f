#pragma once
// An XML file's bytes as text and back: decoded by its byte-order mark,
// else by the encoding its declaration names, else as UTF-8 (XML's
// default), and written back in the encoding, mark and line ends it came
// with, so that opening and saving loses no character.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class QIODevice;

namespace vh::xml {

enum class XmlEncoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Latin1, Windows1252 };
enum class LineEnds { CrLf, Lf, Cr };

struct XmlFileFormat {
  XmlEncoding encoding = XmlEncoding::Utf8;
  bool byteOrderMark = false;
  LineEnds lineEnds = LineEnds::CrLf;
  // The encoding the declaration named when the bytes were read, "" when
  // there was none.
  QString declared;
};

struct DecodedXml {
  QString text;
  XmlFileFormat format;
  // Said to the user when the bytes did not fit what the file declares
  // (and were read another way that keeps every byte).
  QString notice;
  // The parser may read the bytes themselves (UTF-8 without a mark): the
  // offsets it gives then count in `text`.
  bool parseBytes = false;
};

// The encoding named in "<?xml ... encoding="..."?>" at the start, "" when none.
QString declaredEncoding(const QByteArray &bytes);
// The encoding's name in messages ("UTF-8", "windows-1252", ...).
QString encodingName(XmlEncoding encoding);

DecodedXml decodeXml(const QByteArray &bytes);

// The common case read piece by piece from the device's start: a file
// without a mark that declares UTF-8 or nothing, and whose bytes are UTF-8,
// decoded as decodeXml would, without its bytes ever held whole beside the
// text.  Nothing for any other file (read it whole with decodeXml then).
std::optional<DecodedXml> decodeUtf8Stream(QIODevice &device);

// The text as the file's bytes.  The text control ends paragraphs with
// CR LF; they are written with the file's own line ends.  Nothing when
// the encoding cannot hold a character of the text (the reason in *error).
std::optional<QByteArray> encodeXml(const QString &text, const XmlFileFormat &format, QString *error = nullptr);

// The form a text read in `read` is written in: the same, unless the text
// has no byte-order mark and its declaration now names another 8-bit
// encoding (or none, which is UTF-8) than it did on reading; then that one,
// so that the file reads back as the text that was saved.
XmlFileFormat formatForSaving(const QString &text, const XmlFileFormat &read);

// Why the text pane would not give the text back as it came, "" when it
// would: the pane ends every line alike (with `ends`), and takes a line or
// paragraph separator, and the noncharacters U+FDD0 and U+FDD1, for a line end.
QString paneAltersText(const QString &text, LineEnds ends);

// Offsets in the decoded text -> positions in the text control, where
// every line end counts two (CR LF).  The text is shared, not copied; the
// lone line ends are counted once a block, and within the block when asked
// (a count a line would cost as much as a table row for every line).
class PanePositions {
 public:
  PanePositions() = default;
  explicit PanePositions(const QString &text);
  qint64 toPane(qint64 offset) const;

 private:
  static constexpr qsizetype kBlock = 4096;
  // A line end of one character at i: a CR without an LF after it, an LF
  // without a CR before it.
  bool loneEndAt(qsizetype i) const;
  QString text_;
  std::vector<int> loneBefore_;  // lone ends before each block's start, and all of them
};

}  // namespace vh::xml
