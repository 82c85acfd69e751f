#pragma once
// The text a search looks at and where its first find lies.
//
// A find's position counts as the text windows count it: in the plain text
// of the loaded document, where every paragraph ends with CR LF (two
// positions).  For a plain file that means: CR LF, a lone CR and a lone LF
// each end a paragraph (2); the paragraph separators U+2029, U+FDD0 and
// U+FDD1 end one too (2); a line separator U+2028 is one position; a
// character outside the Basic Multilingual Plane is one.
//
// Plain files are read straight, in chunks, and a search string of ASCII
// characters is looked for in the file's own bytes, which works alike for
// Windows-1252 and UTF-8 texts; only a file with a find is decoded, to
// count its position.  Other strings, UTF-16 and UTF-32 files are decoded
// first.  Rich text and HTML go through the document model.
//
// Case is ignored by the letters of Windows-1252 (a string with other
// characters: by Unicode's case rules).  "?" in a string matches only a
// real "?", never a character that Windows-1252 cannot hold.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <vector>

#include "common/platform/system/byte_matcher.h"

class QTextDocument;

namespace vh::seeker {

// --- The control text of a plain text ---

// The decoded text as the text windows hold it.
QString controlTextOfPlain(const QString &decoded);

// Counts control positions of a decoded text given piece by piece.
class ControlPositionCounter {
 public:
  void add(QStringView text);
  qint64 count() const { return count_; }

 private:
  qint64 count_ = 0;
  bool afterCr_ = false;
  bool afterHigh_ = false;
};

// Control positions of a QString index in a control text (the characters
// before it, a surrogate pair counting once).
qint64 controlPositionOfIndex(const QString &controlText, qsizetype index);

// --- The search string ---

// Its line ends, of whatever kind, stand as CR LF.
class SearchPattern {
 public:
  SearchPattern() = default;
  SearchPattern(const QString &text, bool caseSensitive);

  const QString &text() const { return text_; }
  bool isEmpty() const { return text_.isEmpty(); }
  bool caseSensitive() const { return caseSensitive_; }
  // Windows-1252 holds every character: it is compared as bytes.
  bool holdable() const { return holdable_; }
  const QByteArray &ansi() const { return ansi_; }
  // ASCII without line ends: the raw bytes of a file can be searched.
  bool rawSearchable() const { return raw_; }
  bytematch::Fold fold() const { return caseSensitive_ ? bytematch::Fold::Exact : bytematch::Fold::Text; }
  // Offsets of the "?" in the pattern's bytes.
  const std::vector<int> &questionMarks() const { return questionMarks_; }

 private:
  QString text_;
  bool caseSensitive_ = false;
  bool holdable_ = true;
  bool raw_ = false;
  QByteArray ansi_;
  std::vector<int> questionMarks_;
};

// --- Control text as bytes ---

// One Windows-1252 byte a control position ("?" for a character the code
// page cannot hold, a surrogate pair once), with those positions marked.
struct ControlBytes {
  QByteArray bytes;
  std::vector<bool> foreign;  // empty when there is none
};
ControlBytes controlBytesOf(const QString &controlText);

// The first occurrence of the pattern's bytes at or after start that is a
// real find ("?" not standing on a foreign character); -1 when none.
qint64 findInControlBytes(const ControlBytes &text, qint64 start, const SearchPattern &pattern);

// 0-based control position of the first find in a control text, -1 when
// there is none.  An empty pattern finds position 0 of a text that is not
// empty.
qint64 findInControlText(const QString &controlText, const SearchPattern &pattern);

// --- Files ---

struct TextFind {
  enum Status { Found, NotFound, Unreadable, TooLarge, BadContent, Stopped };
  Status status = NotFound;
  qint64 position = 0;  // 1-based, when found
  QString reason;       // why the file could not be searched
};

// Files larger than these are not searched, but named.  A plain file with
// a string of ASCII characters is searched at any size.
inline constexpr qint64 kMaxDecodedPlainBytes = qint64(512) * 1024 * 1024;
inline constexpr qint64 kMaxDocumentBytes = qint64(64) * 1024 * 1024;

// Searches one plain file.  One object per thread: it keeps its buffer.
class PlainFileSearcher {
 public:
  explicit PlainFileSearcher(qsizetype chunkBytes = qsizetype(4) * 1024 * 1024);
  TextFind search(const QString &path, const SearchPattern &pattern, const std::atomic<bool> *stop = nullptr);

 private:
  TextFind searchRaw(int fd, qint64 size, const SearchPattern &pattern, const std::atomic<bool> *stop);
  TextFind searchDecoded(int fd, qint64 size, const SearchPattern &pattern);
  qint64 positionOfRawOffset(int fd, qint64 size, qint64 bomBytes, qint64 offset);

  qsizetype chunk_;
  QByteArray buffer_;
};

// Rich text (our codec) or HTML (the document model): the document's
// control text.  False with the reason when the file cannot be read.
bool loadDocumentControlText(const QString &path, bool html, QString &controlText, QString &reason);
TextFind searchDocumentFile(const QString &path, bool html, const SearchPattern &pattern);

// The position of a whole plain file's decoding: decodePlainText's choice,
// then the control text.  For tests and the fuzz target: the slow and
// exact way a plain file's find is found.
TextFind searchDecodedBytes(const QByteArray &bytes, const SearchPattern &pattern);

// Strict UTF-8 (no overlong forms, surrogates or values past U+10FFFF),
// as the plain-text loader decides it.  Streams: feed pieces, then finish.
class Utf8Validator {
 public:
  void add(const unsigned char *data, qsizetype size);
  bool valid() const { return !error_ && pending_ == 0; }
  bool sawNonAscii() const { return nonAscii_; }

 private:
  int pending_ = 0;        // continuation bytes still expected
  unsigned char low_ = 0x80, high_ = 0xBF;  // range of the next continuation byte
  bool error_ = false;
  bool nonAscii_ = false;
};

}  // namespace vh::seeker
