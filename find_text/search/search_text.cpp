#include "find_text/search/search_text.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <algorithm>
#include <cstring>
#include <memory>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/widgets/text_control_positions.h"

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vh::seeker {

namespace {

constexpr char16_t kLineSeparator = 0x2028;

// Characters the document takes for the end of a paragraph besides CR and LF.
constexpr bool endsParagraph(char32_t c) { return c == 0x2029 || c == 0xFDD0 || c == 0xFDD1; }

// --- Reading a file by its descriptor, without Qt's buffering ---

#if defined(Q_OS_UNIX)
int openForReading(const QString &path, qint64 &size, QString *reason) {
  // A pseudo-file that waits for data (/proc/kmsg) fails its read instead
  // of holding the search beyond any stop.
  return openRegularFileForReading(path, reason, &size);
}
void closeFile(int fd) { ::close(fd); }
// Reads up to size bytes at offset; the bytes read, -1 on an error.
qint64 readAt(int fd, qint64 offset, char *into, qint64 size) {
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, into + done, size_t(size - done), off_t(offset + done));
    if (n < 0) return -1;
    if (n == 0) break;
    done += n;
  }
  return done;
}
QString lastError() { return QString::fromLocal8Bit(std::strerror(errno)); }
#else
// Elsewhere through Qt: the descriptor is an index into open files.
std::vector<std::unique_ptr<QFile>> &openFiles() {
  thread_local std::vector<std::unique_ptr<QFile>> files;
  return files;
}
int openForReading(const QString &path, qint64 &size, QString *reason) {
  *reason = QStringLiteral("read error");
  auto file = std::make_unique<QFile>(path);
  if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return -1;
  size = file->size();
  openFiles().push_back(std::move(file));
  return int(openFiles().size()) - 1;
}
void closeFile(int fd) { openFiles()[size_t(fd)].reset(); }
qint64 readAt(int fd, qint64 offset, char *into, qint64 size) {
  QFile &f = *openFiles()[size_t(fd)];
  if (!f.seek(offset)) return -1;
  return f.read(into, size);
}
QString lastError() { return QStringLiteral("read error"); }
#endif

struct FileCloser {
  int fd;
  ~FileCloser() {
    if (fd >= 0) closeFile(fd);
  }
};

TextFind unreadable(const QString &reason) {
  TextFind f;
  f.status = TextFind::Unreadable;
  f.reason = reason;
  return f;
}

TextFind tooLarge() {
  TextFind f;
  f.status = TextFind::TooLarge;
  f.reason = QStringLiteral("too large to be searched");
  return f;
}

TextFind foundAt(qint64 zeroBased) {
  TextFind f;
  if (zeroBased < 0) return f;
  f.status = TextFind::Found;
  f.position = zeroBased + 1;
  return f;
}

// The byte-order marks that make a file UTF-16 or UTF-32.
bool wideByteOrderMark(const char *data, qsizetype size) {
  auto starts = [&](const char *mark, qsizetype n) { return size >= n && std::memcmp(data, mark, size_t(n)) == 0; };
  return starts("\xFF\xFE", 2) || starts("\xFE\xFF", 2) || starts("\x00\x00\xFE\xFF", 4);
}

// Control positions of Windows-1252 bytes (one a byte, line ends as the
// document makes them).
class AnsiPositionCounter {
 public:
  void add(const char *data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
      const char b = data[i];
      if (b == '\r') {
        count_ += 2;
        afterCr_ = true;
      } else {
        count_ += (b == '\n' && afterCr_) ? 0 : (b == '\n' ? 2 : 1);
        afterCr_ = false;
      }
    }
  }
  qint64 count() const { return count_; }

 private:
  qint64 count_ = 0;
  bool afterCr_ = false;
};

// Control positions of valid UTF-8, decoded on the fly.
class Utf8PositionCounter {
 public:
  void add(const char *data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
      const auto b = static_cast<unsigned char>(data[i]);
      if (need_ == 0) {
        if (b < 0x80) {
          character(b);
        } else if (b >= 0xF0) {
          cp_ = b & 0x07;
          need_ = 3;
        } else if (b >= 0xE0) {
          cp_ = b & 0x0F;
          need_ = 2;
        } else {
          cp_ = b & 0x1F;
          need_ = 1;
        }
      } else {
        cp_ = (cp_ << 6) | (b & 0x3F);
        if (--need_ == 0) character(cp_);
      }
    }
  }
  qint64 count() const { return count_; }

 private:
  void character(char32_t c) {
    if (c == '\r') {
      count_ += 2;
      afterCr_ = true;
      return;
    }
    if (c == '\n') count_ += afterCr_ ? 0 : 2;
    else if (endsParagraph(c)) count_ += 2;
    else count_ += 1;
    afterCr_ = false;
  }
  qint64 count_ = 0;
  bool afterCr_ = false;
  int need_ = 0;
  char32_t cp_ = 0;
};

// Whether the document-model text of a loaded document is there.
QString documentControlText(QTextDocument &document) { return TextPositions(&document).text(); }

}  // namespace

// --- Control text ---

QString controlTextOfPlain(const QString &decoded) {
  QString out;
  out.reserve(decoded.size() + decoded.size() / 32);
  const qsizetype n = decoded.size();
  const QChar *d = decoded.constData();
  // The characters between two line ends are taken as one run: one
  // append a line, not one a character.
  qsizetype run = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = d[i].unicode();
    const bool lineEnd = u == u'\r' || u == u'\n' || endsParagraph(u);
    if (!lineEnd && u != kLineSeparator) continue;
    out.append(d + run, i - run);
    if (u == kLineSeparator) {
      out += QLatin1Char('\n');
    } else {
      out += QStringLiteral("\r\n");
      if (u == u'\r' && i + 1 < n && d[i + 1] == QLatin1Char('\n')) ++i;
    }
    run = i + 1;
  }
  out.append(d + run, n - run);
  return out;
}

void ControlPositionCounter::add(QStringView text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    const bool secondHalf = c.isLowSurrogate() && afterHigh_;
    afterHigh_ = c.isHighSurrogate();
    if (u == u'\r') {
      count_ += 2;
      afterCr_ = true;
      continue;
    }
    if (u == u'\n') count_ += afterCr_ ? 0 : 2;
    else if (endsParagraph(u)) count_ += 2;
    else if (!secondHalf) count_ += 1;  // a pair is one position, a lone half one too
    afterCr_ = false;
  }
}

qint64 controlPositionOfIndex(const QString &controlText, qsizetype index) {
  qint64 secondHalves = 0;
  const qsizetype end = std::min(index, controlText.size());
  for (qsizetype i = 1; i < end; ++i)
    if (controlText[i].isLowSurrogate() && controlText[i - 1].isHighSurrogate()) {
      ++secondHalves;
      ++i;
    }
  return qint64(index) - secondHalves;
}

// --- The pattern ---

SearchPattern::SearchPattern(const QString &text, bool caseSensitive)
    // A line end in the string (pasted as LF, typed as CR) is matched as
    // the searched text holds every line end: CR LF.
    : text_(controlTextOfPlain(text)), caseSensitive_(caseSensitive), holdable_(ansiCanHold(text_)) {
  if (holdable_) ansi_ = toAnsi(text_);
  raw_ = !text_.isEmpty();
  for (const QChar c : text_)
    if (c.unicode() == 0 || c.unicode() > 0x7F || c == QLatin1Char('\r') || c == QLatin1Char('\n')) raw_ = false;
  for (int i = 0; i < ansi_.size(); ++i)
    if (ansi_[i] == '?') questionMarks_.push_back(i);
}

// --- Control bytes ---

ControlBytes controlBytesOf(const QString &controlText) {
  ControlBytes out;
  out.bytes.reserve(controlText.size());
  const qsizetype n = controlText.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = controlText[i];
    int b = unicodeToAnsi(c.unicode());
    if (c.isHighSurrogate() && i + 1 < n && controlText[i + 1].isLowSurrogate()) {
      ++i;
      b = -1;
    }
    if (b < 0) {
      if (out.foreign.empty()) out.foreign.assign(size_t(controlText.size()), false);
      out.foreign[size_t(out.bytes.size())] = true;
      out.bytes.append(kAnsiReplacement);
    } else {
      out.bytes.append(char(b));
    }
  }
  if (!out.foreign.empty()) out.foreign.resize(size_t(out.bytes.size()));
  return out;
}

qint64 findInControlBytes(const ControlBytes &text, qint64 start, const SearchPattern &pattern) {
  const QByteArray &p = pattern.ansi();
  if (p.isEmpty()) return -1;
  for (qint64 from = start;;) {
    const qint64 at = bytematch::find(text.bytes.constData(), text.bytes.size(), from, p, pattern.fold());
    if (at < 0 || text.foreign.empty()) return at;
    bool real = true;
    for (const int q : pattern.questionMarks())
      if (text.foreign[size_t(at + q)]) {
        real = false;
        break;
      }
    if (real) return at;
    from = at + 1;
  }
}

qint64 findInControlText(const QString &controlText, const SearchPattern &pattern) {
  if (pattern.isEmpty()) return controlText.isEmpty() ? -1 : 0;
  if (pattern.holdable()) return findInControlBytes(controlBytesOf(controlText), 0, pattern);
  const qsizetype at =
      controlText.indexOf(pattern.text(), 0, pattern.caseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive);
  return at < 0 ? -1 : controlPositionOfIndex(controlText, at);
}

TextFind searchDecodedBytes(const QByteArray &bytes, const SearchPattern &pattern) {
  return foundAt(findInControlText(controlTextOfPlain(decodePlainText(bytes).text), pattern));
}

// --- UTF-8 validity ---

void Utf8Validator::add(const unsigned char *data, qsizetype size) {
  if (error_) return;
  for (qsizetype i = 0; i < size; ++i) {
    const unsigned char b = data[i];
    if (pending_ > 0) {
      if (b < low_ || b > high_) {
        error_ = true;
        return;
      }
      low_ = 0x80;
      high_ = 0xBF;
      --pending_;
      continue;
    }
    if (b < 0x80) continue;
    nonAscii_ = true;
    if (b >= 0xC2 && b <= 0xDF) {
      pending_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      pending_ = 2;
      if (b == 0xE0) low_ = 0xA0;
      if (b == 0xED) high_ = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      pending_ = 3;
      if (b == 0xF0) low_ = 0x90;
      if (b == 0xF4) high_ = 0x8F;  // nothing past U+10FFFF
    } else {
      error_ = true;
      return;
    }
  }
}

// --- Plain files ---

PlainFileSearcher::PlainFileSearcher(qsizetype chunkBytes) : chunk_(std::max<qsizetype>(chunkBytes, 4096)) {}

TextFind PlainFileSearcher::search(const QString &path, const SearchPattern &pattern,
                                   const std::atomic<bool> *stop) {
  qint64 size = 0;
  QString reason;
  const int fd = openForReading(path, size, &reason);
  if (fd < 0) return unreadable(reason);
  FileCloser closer{fd};
  char head[4] = {0, 0, 0, 0};
  const qint64 headSize = readAt(fd, 0, head, 4);
  if (headSize < 0) return unreadable(lastError());
  if (pattern.rawSearchable() && !wideByteOrderMark(head, headSize)) return searchRaw(fd, size, pattern, stop);
  if (pattern.isEmpty() && !wideByteOrderMark(head, headSize)) {
    // Any byte but a byte-order mark is text; only marks count nothing.
    const qint64 bom = (headSize >= 3 && std::memcmp(head, "\xEF\xBB\xBF", 3) == 0) ? 3 : 0;
    if (size <= bom) return {};
    if (size - bom < 3 || std::memcmp(head + bom, "\xEF\xBB\xBF", size_t(std::min<qint64>(3, headSize - bom))) != 0)
      return foundAt(0);
  }
  return searchDecoded(fd, size, pattern);
}

TextFind PlainFileSearcher::searchRaw(int fd, qint64 size, const SearchPattern &pattern,
                                      const std::atomic<bool> *stop) {
  const QByteArray &p = pattern.ansi();
  const qsizetype overlap = p.size() - 1;
  if (buffer_.size() < chunk_ + overlap) buffer_.resize(chunk_ + overlap);
  char *buf = buffer_.data();
  qint64 bom = 0;
  qint64 readFrom = 0;   // next file offset to read
  qint64 bufferAt = 0;   // file offset of buf[0]
  qsizetype kept = 0;    // bytes carried over from the chunk before
  for (bool first = true;; first = false) {
    if (stop && stop->load(std::memory_order_relaxed)) {
      TextFind f;
      f.status = TextFind::Stopped;
      return f;
    }
    const qint64 got = readAt(fd, readFrom, buf + kept, chunk_);
    if (got < 0) return unreadable(lastError());
    const qsizetype filled = kept + qsizetype(got);
    if (first) bom = (filled >= 3 && std::memcmp(buf, "\xEF\xBB\xBF", 3) == 0) ? 3 : 0;
    const qsizetype at = bytematch::find(buf, filled, bufferAt == 0 ? qsizetype(bom) : 0, p, pattern.fold());
    if (at >= 0) {
      const qint64 position = positionOfRawOffset(fd, size, bom, bufferAt + at);
      // A marked UTF-8 file with broken sequences counts as the loader
      // repairs it: decoded whole.
      return position >= 0 ? foundAt(position) : searchDecoded(fd, size, pattern);
    }
    readFrom += got;
    if (got < chunk_) break;
    // The last bytes may begin a find that the next chunk completes.
    const qsizetype carry = std::min<qsizetype>(overlap, filled);
    std::memmove(buf, buf + filled - carry, size_t(carry));
    bufferAt += filled - carry;
    kept = carry;
  }
  return {};
}

qint64 PlainFileSearcher::positionOfRawOffset(int fd, qint64 size, qint64 bom, qint64 offset) {
  // The file's decoding decides how the bytes before the find count: UTF-8
  // when the file has its mark or is valid UTF-8 with some non-ASCII byte,
  // else Windows-1252.
  Utf8Validator validator;
  AnsiPositionCounter ansi;
  Utf8PositionCounter utf8;
  qint64 at = bom;
  while (at < size) {
    const qint64 want = std::min<qint64>(chunk_, size - at);
    const qint64 got = readAt(fd, at, buffer_.data(), want);
    if (got <= 0) break;
    validator.add(reinterpret_cast<const unsigned char *>(buffer_.constData()), qsizetype(got));
    if (at < offset) {
      const qsizetype part = qsizetype(std::min<qint64>(got, offset - at));
      ansi.add(buffer_.constData(), part);
      utf8.add(buffer_.constData(), part);
    }
    at += got;
  }
  if (bom == 3 && !validator.valid()) return -1;
  const bool utf8Text = bom == 3 || (validator.valid() && validator.sawNonAscii());
  return utf8Text ? utf8.count() : ansi.count();
}

TextFind PlainFileSearcher::searchDecoded(int fd, qint64 size, const SearchPattern &pattern) {
  if (size > kMaxDecodedPlainBytes) return tooLarge();
  QByteArray bytes(qsizetype(size), Qt::Uninitialized);
  const qint64 got = readAt(fd, 0, bytes.data(), size);
  if (got < 0) return unreadable(lastError());
  bytes.truncate(qsizetype(got));
  return searchDecodedBytes(bytes, pattern);
}

// --- Documents ---

bool loadDocumentControlText(const QString &path, bool html, QString &controlText, QString &reason) {
  const QFileInfo info(path);
  if (info.size() > kMaxDocumentBytes) {
    reason = QStringLiteral("too large to be searched");
    return false;
  }
  QTextDocument document;
  const IoResult loaded = loadTextDocument(path, html ? textformat::Html : textformat::Rtf, &document);
  if (!loaded.ok) {
    reason = loaded.error;
    return false;
  }
  controlText = documentControlText(document);
  return true;
}

TextFind searchDocumentFile(const QString &path, bool html, const SearchPattern &pattern) {
  QString text;
  QString reason;
  if (!loadDocumentControlText(path, html, text, reason)) {
    TextFind f;
    f.status = QFileInfo(path).size() > kMaxDocumentBytes ? TextFind::TooLarge : TextFind::Unreadable;
    f.reason = reason;
    return f;
  }
  return foundAt(findInControlText(text, pattern));
}

}  // namespace vh::seeker
