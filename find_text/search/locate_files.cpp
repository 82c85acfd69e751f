#include "find_text/search/locate_files.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextDocument>
#include <algorithm>
#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include <QThread>

#include "common/core/folder_walk.h"
#include "common/core/ordered_work.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/ascii_scan.h"
#include "common/text_windows/byte_search.h"
#include "find_text/search/locate_reading.h"
#include "find_text/search/search_text.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vh::seeker {

namespace {

constexpr int kMaxFlank = 10000;
// The delimiters of a whole word, fixed for the locate.
const QString kLocateDelimiters = QStringLiteral("'\",.;:#/()[]{}");

// Plain ASCII whose line ends are CR LF (or none) and that holds no zero
// byte is its own text: its bytes are searched as they are, without
// decoding.
bool plain(const AsciiLineEnds &scan) { return scan.ascii && scan.paired && scan.zeroFree; }
bool isPlainAsciiText(const QByteArray &bytes, const AsciiLineEnds &scan) {
  return plain(scan) && !bytes.startsWith("{\\rtf");
}

// The first read of a plain file asks this much at least: a buffer kept
// from file to file this large takes nearly every text in one read.
constexpr qsizetype kFirstReadBytes = qsizetype(256) << 10;

// A folder a thread reads files of, opened once for its files: each file
// is then opened by its name alone, and the kernel need not walk the whole
// path again for every file (a tenth of the locate's system time).
class FolderHandle {
 public:
  FolderHandle() = default;
  FolderHandle(const FolderHandle &) = delete;
  FolderHandle &operator=(const FolderHandle &) = delete;
  ~FolderHandle() { release(); }
  // The folder's descriptor, or -1 where it cannot be opened (the file is
  // then opened by its path, which gives its own error).
  int of(qsizetype folder, const QString &path) {
    if (folder != folder_) {
      release();
      folder_ = folder;
      fd_ = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    return fd_;
  }
  // The descriptor went with the thread's own table (see ownDescriptorTable):
  // its number may name another file in the caller's, so it is not closed.
  void forget() {
    fd_ = -1;
    folder_ = -1;
  }

 private:
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    folder_ = -1;
  }
  qsizetype folder_ = -1;
  int fd_ = -1;
};

}  // namespace

// Every read of a listed file is non-blocking, so that a FIFO or terminal
// put in its place since the walk is neither waited on to open nor read
// from until it has input (Stop is only asked between files), and never
// made the process's terminal.
bool readPlainBytes(const FilePlace &file, QByteArray *buffer, QString *problem) {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = file.folderFd >= 0 ? ::openat(file.folderFd, QFile::encodeName(file.name).constData(), kFlags)
                                    : ::open(QFile::encodeName(file.path).constData(), kFlags);
  if (fd < 0) {
    *problem = qt_error_string(errno);
    return false;
  }
  // What stands in the file's place when it is not a regular file, or an
  // empty text where it is one.
  auto notRegular = [&](struct stat *st) -> QString {
    if (::fstat(fd, st) != 0) return qt_error_string(errno);
    if (S_ISREG(st->st_mode)) return QString();
    return S_ISDIR(st->st_mode) ? QStringLiteral("file to open is a directory") : QStringLiteral("not a regular file");
  };
  auto fail = [&](const QString &why) {
    *problem = why;
    ::close(fd);
    return false;
  };
  ssize_t (*const hook)(int, void *, size_t) = test::plainRead.load(std::memory_order_relaxed);
  // Most texts are smaller than the buffer kept from the file before: they
  // take one read and the read that returns nothing, as rg's do, and need
  // no fstat.  A read that leaves the buffer unfilled is no end (file
  // systems may serve a file in pieces); only a read that returns nothing
  // is.  The size is asked of a file that fills the buffer, and of one whose
  // first read gives nothing or fails, since a FIFO, a terminal or a device
  // gives exactly that there.
  if (buffer->capacity() < kFirstReadBytes) buffer->reserve(kFirstReadBytes);
  buffer->resize(buffer->capacity());
  qsizetype done = 0;
  bool sized = false;
  while (true) {
    if (done == buffer->size()) {
      if (!sized) {
        struct stat st {};
        const QString refused = notRegular(&st);
        if (!refused.isEmpty()) return fail(refused);
        if (st.st_size > kMaxDecodedPlainBytes) return fail(QStringLiteral("too large"));
        // One byte more than the size, so the read that ends the file has room.
        buffer->resize(std::max(qsizetype(st.st_size) + 1, done + 1));
        sized = true;
      } else {
        // More than the size said: a file growing while it is read, or a
        // pseudo-file sized 0, is held to the cap a sized file is.
        if (done > kMaxDecodedPlainBytes) return fail(QStringLiteral("too large"));
        buffer->resize(std::min<qsizetype>(done + std::max<qsizetype>(done, 4096), kMaxDecodedPlainBytes + 1));
      }
    }
    const size_t room = size_t(buffer->size() - done);
    const ssize_t got = hook ? hook(fd, buffer->data() + done, room) : ::read(fd, buffer->data() + done, room);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // A folder fails with EISDIR, a FIFO or terminal without input with
      // EAGAIN: each is named as what it is.
      const int error = errno;
      struct stat st {};
      const QString refused = notRegular(&st);
      return fail(refused.isEmpty() ? qt_error_string(error) : refused);
    }
    if (got == 0) {
      if (done == 0 && !sized) {
        struct stat st {};
        const QString refused = notRegular(&st);
        if (!refused.isEmpty()) return fail(refused);
      }
      break;
    }
    done += got;
  }
  ::close(fd);
  buffer->resize(done);
  return true;
}

namespace {

// Whether `name` holds, at `dot`, `part` (ASCII, in small letters, its
// first character the dot) in any case.  No character beyond ASCII folds
// to one of the small letters of the parts asked for here, so the ASCII
// fold gives what Qt's case-insensitive contains gives, without its fold
// of every character of every name.
bool holdsAsciiNoCase(QStringView name, qsizetype dot, std::string_view part) {
  const auto m = qsizetype(part.size());
  if (dot + m > name.size()) return false;
  for (qsizetype k = 1; k < m; ++k) {
    const char16_t c = name[dot + k].unicode();
    const char16_t small = c >= u'A' && c <= u'Z' ? char16_t(c | 0x20) : c;
    if (small != char16_t(static_cast<unsigned char>(part[size_t(k)]))) return false;
  }
  return true;
}

// The format a file is read in by its name: 0 for plain text.
// A name holding ".rtf" anywhere is RTF, else one holding ".docx", else
// one holding ".doc"; the parts open with a dot, so only the dots are
// looked at, in one pass over the name.
int formatByName(const QString &name) {
  bool rtf = false, docx = false, doc = false;
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (name[i] != QLatin1Char('.')) continue;
    rtf = rtf || holdsAsciiNoCase(name, i, ".rtf");
    doc = doc || holdsAsciiNoCase(name, i, ".doc");
    docx = docx || holdsAsciiNoCase(name, i, ".docx");
  }
  return rtf ? textformat::Rtf : docx ? textformat::Docx : doc ? textformat::Doc : 0;
}

// A rich text's text (or a plain file's that holds RTF).
bool readDocumentText(const QString &path, int format, QString *text, QString *problem) {
  if (QFileInfo(path).size() > kMaxDocumentBytes) {
    *problem = QStringLiteral("too large");
    return false;
  }
  if (void (*const told)(const QString &) = test::documentRead.load(std::memory_order_relaxed)) told(path);
  QTextDocument document;
  const IoResult loaded = loadTextDocument(path, format, &document);
  if (!loaded.ok) {
    *problem = loaded.error;
    return false;
  }
  *text = documentPlainText(document);
  return true;
}

// The text of a plain file's bytes that are not their own text: decoded,
// or read as RTF where they hold it.
bool textOfPlainBytes(const QString &path, const QByteArray &bytes, TextFileKind kind, QString *text,
                      QString *problem) {
  if (kind == TextFileKind::Binary) {
    *problem = QStringLiteral("not a text file");
    return false;
  }
  if (kind != TextFileKind::Rtf) {
    *text = controlTextOfPlain(decodePlainText(bytes).text);
    return true;
  }
  return readDocumentText(path, textformat::Rtf, text, problem);
}

}  // namespace

bool isValidLocateString(const QString &pattern) {
  return !pattern.isEmpty() && pattern[0] != QLatin1Char('*') && pattern[0] != QLatin1Char('?');
}

int clampLeftSize(qint64 size) { return int(std::clamp<qint64>(size, 1, kMaxFlank)); }
int clampRightSize(qint64 size) { return int(std::clamp<qint64>(size, 0, kMaxFlank)); }

namespace {
// Reading is half the time, and the kernel copies each thread's files at
// once; a thread of its own pays for 64 files.  Two at most, the count it
// was measured with.
constexpr WorkShare kLocateShare{64, 2};
// A thread's read buffer is kept for its next file, but not one this large:
// each thread would hold its largest file's bytes to the end of the run.
constexpr qsizetype kKeptBufferBytes = qsizetype(64) << 20;
}  // namespace

int locateThreadCount() { return usableThreads(kLocateShare.mostThreads); }

// A helper thread's reads and opens take and drop a reference on each file
// while another thread shares the descriptor table (and a read the file
// position's lock), about a thirtieth of the locate's processor time on two
// threads.  The helper takes a table of its own as it starts, in one call
// that copies only 0-2 into it: a copy of the whole table would hold every
// file open at that moment until the run ends, so a pipe's write end closed
// meanwhile would give its reader no end (a process being started would not
// be seen to start) and a flock'd file closed meanwhile would stay locked.
// Where the system refuses the call (before Linux 5.9, a sandbox), the table
// stays shared; a bare unshare would bring that copy back.  So nothing the
// helper runs may use a descriptor opened before the run, nor open one it
// keeps for the process (a log, a library's socket): the one would be gone
// or another file, the other would go with the helper.  It opens only the
// plain files it reads and its folders, and closes the files itself; the
// document readers may start processes or keep what they open, so the
// documents are left to the caller's thread.
int takeOwnDescriptorTable() { return ::close_range(3, ~0U, CLOSE_RANGE_UNSHARE); }

namespace {
bool ownDescriptorTable() {
  int (*const hook)() = test::ownDescriptorTable.load(std::memory_order_relaxed);
  return (hook ? hook() : takeOwnDescriptorTable()) == 0;
}
}  // namespace

namespace {

// The row of a find at `at` in `text`, which may be only a stretch of the
// file's text: `position` is the find's place in the whole text.  The
// stretch must hold the row's window (see contextStretch).
QString rowOf(const QString &text, qint64 at, qint64 length, qint64 position, const LocateRequest &request,
              const QString &fileName) {
  const qint64 fl = clampLeftSize(request.leftSize);
  const qint64 fr = clampRightSize(request.rightSize);
  const qint64 dl = request.leftDelimiter.size(), dr = request.rightDelimiter.size();
  auto blanked = [](QString s) {
    for (QChar &c : s)
      if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\f')) c = QLatin1Char(' ');
    return s;
  };
  const qint64 start = at + 1 - fl > 0 ? at + 1 - fl : 0;
  const QString left = blanked(text.mid(start, start > 0 ? fl - 1 : at));
  const qint64 width = std::max<qint64>(1, length + fl + fr - dl - dr + 1);
  const QString window = blanked(text.mid(start, width));
  const qint64 behind = left.size() + length;
  const QString rest = behind < window.size() ? window.mid(behind) : QString();
  return left + request.leftDelimiter + blanked(text.mid(at, length)) + request.rightDelimiter + rest +
         QStringLiteral("  ( ") + QString::number(position + 1) + QStringLiteral(" )  |  ") + fileName;
}

// The part [first, end) of a text of `size` characters that a find's row
// reads: from the first character of its left context to the end of its
// window or of the find, whichever is further.
std::pair<qint64, qint64> contextStretch(qint64 at, qint64 length, qint64 size, const LocateRequest &request) {
  const qint64 fl = clampLeftSize(request.leftSize);
  const qint64 fr = clampRightSize(request.rightSize);
  const qint64 dl = request.leftDelimiter.size(), dr = request.rightDelimiter.size();
  const qint64 first = std::max<qint64>(0, at + 1 - fl);
  const qint64 width = std::max<qint64>(1, length + fl + fr - dl - dr + 1);
  return {first, std::min(size, std::max(first + width, at + length))};
}

// The locate's search, set up once for a run and used on text after text.
class LocateSearch {
 public:
  explicit LocateSearch(const LocateRequest &request)
      : valid_(isValidLocateString(request.pattern)),
        pattern_(ansiBytes(request.pattern)),
        wildcard_(request.pattern.contains(QLatin1Char('*')) || request.pattern.contains(QLatin1Char('?'))),
        ignoreCase_(request.caseSensitive ? 0 : 1),
        wholeWord_(request.wholeWord) {
    strings_.BuildWordDelimiterTable(kLocateDelimiters, QString());
    // The string's characters outside the code page are "?" bytes, as are
    // the text's and its question marks: up to its first "*", where each
    // byte of a find stands for one of the string, they are checked by
    // the text's own characters.
    for (qsizetype k = 0; k < request.pattern.size(); ++k) {
      const QChar ch = request.pattern[k];
      if (wildcard_ && ch == QLatin1Char('*')) break;
      if (unicodeToAnsi(ch.unicode()) < 0) foreign_.push_back({k, ch});
    }
    // The wildcard match tries every place where the pattern's first two
    // bytes stand, and after a failed try goes on at the byte that failed
    // it.  Where the pattern's literal front is longer than two bytes and
    // its first byte (under the fold) comes back nowhere in it, a place
    // that failed inside the front can hide no other whole front, so the
    // places to try can be narrowed to those where the front's first and
    // last bytes both stand: the match is then asked from there and finds
    // what it would have found from further back.
    if (!valid_ || !wildcard_) return;
    qsizetype front = 0;
    while (front < pattern_.size() && pattern_[front] != '*' && pattern_[front] != '?') ++front;
    const auto how = ignoreCase_ ? bytematch::Fold::EveryByte : bytematch::Fold::Exact;
    auto folded = [&](char c) { return ignoreCase_ ? bytesearch::fold(static_cast<unsigned char>(c)) : static_cast<unsigned char>(c); };
    bool distinct = front >= 3;
    for (qsizetype k = 1; distinct && k < front; ++k) distinct = folded(pattern_[k]) != folded(pattern_[0]);
    if (!distinct || pattern_[0] == 0) return;
    frontLength_ = front;
    firstProbe_ = bytematch::ByteProbe::forPattern(static_cast<unsigned char>(pattern_[0]), how);
    lastProbe_ = bytematch::ByteProbe::forPattern(static_cast<unsigned char>(pattern_[front - 1]), how);
  }

  // The finds in `bytes`; with `scan`, also the bytes' scanAsciiLineEnds,
  // taken on the way where the search passes the bytes itself, and then no
  // finds at all where the scan has them not plain: their text is decoded
  // and searched instead, and a search on to the end would be thrown away.
  // `text`, when given, is the text the bytes were made from (one byte
  // per UTF-16 unit); without it each byte is its own character.
  QList<std::pair<qint64, qint64>> finds(const QByteArray &bytes, AsciiLineEnds *scan = nullptr,
                                         const QString *text = nullptr) {
    QList<std::pair<qint64, qint64>> found;
    const qsizetype n = bytes.size();
    const char *raw = bytes.constData();
    const auto *data = reinterpret_cast<const unsigned char *>(raw);
    // [0, scanned) is scanned; the rest is scanned behind the search.
    qsizetype scanned = 0;
    if (scan) *scan = AsciiLineEnds{};
    if (scan && !(valid_ && wildcard_ && frontLength_ > 0)) {
      *scan = scanAsciiLineEnds(raw, n);
      scanned = n;
      if (!plain(*scan)) return found;
    }
    auto scanUpTo = [&](qsizetype end) {
      if (scan && end > scanned) *scan = bothParts(*scan, scanAsciiLineEndsPart(raw, scanned, end, n));
      scanned = std::max(scanned, end);
    };
    if (!valid_) return found;
    strings_.TextBytes = bytes;
    int start = 0;
    while (start < n) {
      int at;
      if (!wildcard_) {
        at = strings_.FindInByteBuffer(start, pattern_, ignoreCase_);
      } else if (frontLength_ > 0) {
        if (start > n - frontLength_) break;
        qsizetype c;
        if (scan) {
          scanUpTo(start);
          qsizetype passed = start;
          c = bytematch::nextCandidateScanning(data, start, n - frontLength_, firstProbe_, frontLength_ - 1, lastProbe_,
                                              scan, &passed);
          scanned = std::max(scanned, passed);
          if (!plain(*scan)) {
            found.clear();
            break;
          }
        } else {
          c = bytematch::nextCandidate(data, start, n - frontLength_, firstProbe_, frontLength_ - 1, lastProbe_);
        }
        if (c < 0) break;
        // Only this place is tried: the match's own look for its next
        // place would walk on by the front's first two bytes, far more
        // common than the candidates, to the next find or the text's end.
        int failed = int(c);
        const int tried = strings_.TryWildcardMatchAt(int(c), pattern_, ignoreCase_, &failed);
        if (tried < 0) break;
        if (tried == 0) {
          start = std::max(failed, int(c) + 1);
          continue;
        }
        at = int(c);
      } else {
        at = strings_.FindWildcardMatch(start, pattern_, ignoreCase_);
      }
      if (at < 0) break;
      if (!sameForeignCharacters(at, bytes, text)) {
        start = at + 1;
        continue;
      }
      const int length = wildcard_ ? std::max(1, strings_.FindTextLength) : int(pattern_.size());
      const bool whole = !wholeWord_ ||
                         strings_.IsWholeWordMatch(at - 1, QByteArrayView(strings_.TextBytes).sliced(at, length), 1);
      if (whole) found << std::pair<qint64, qint64>(at, length);
      start = at + length;
    }
    strings_.TextBytes = QByteArray();
    scanUpTo(n);
    if (scan && !plain(*scan)) found.clear();
    return found;
  }

 private:
  bool sameForeignCharacters(qsizetype at, const QByteArray &bytes, const QString *text) const {
    for (const auto &[k, ch] : foreign_) {
      const qsizetype i = at + k;
      if (i >= bytes.size()) return false;
      const QChar there = text ? text->at(i) : QChar(static_cast<unsigned char>(bytes[i]));
      if (there != ch && !(ignoreCase_ == 1 && there.toCaseFolded() == ch.toCaseFolded())) return false;
    }
    return true;
  }

  Strings strings_;
  std::vector<std::pair<qsizetype, QChar>> foreign_;
  bool valid_;
  QByteArray pattern_;
  bool wildcard_;
  int ignoreCase_;
  bool wholeWord_;
  qsizetype frontLength_ = 0;  // 0: the match looks for its own places
  bytematch::ByteProbe firstProbe_, lastProbe_;
};

}  // namespace

QString locateRow(const QString &text, qint64 position, qint64 length, const LocateRequest &request,
                  const QString &fileName) {
  return rowOf(text, position, length, position, request, fileName);
}

QList<std::pair<qint64, qint64>> locateInBytes(const QByteArray &bytes, const LocateRequest &request) {
  return LocateSearch(request).finds(bytes);
}

namespace {
// The finds of a plain file's bytes, searched as their own text, and whether
// they are: the locate's and the tests' one way.
QList<std::pair<qint64, qint64>> plainAsciiFinds(LocateSearch &search, const QByteArray &bytes, bool *plainAscii) {
  AsciiLineEnds scan;
  auto found = search.finds(bytes, &scan);
  *plainAscii = isPlainAsciiText(bytes, scan);
  return found;
}
}  // namespace

QList<std::pair<qint64, qint64>> locateInPlainAscii(const QByteArray &bytes, const LocateRequest &request,
                                                    bool *plainAscii) {
  LocateSearch search(request);
  return plainAsciiFinds(search, bytes, plainAscii);
}

QList<std::pair<qint64, qint64>> locateInText(const QString &text, const LocateRequest &request) {
  return LocateSearch(request).finds(ansiBytes(text), nullptr, &text);
}

LocateOutcome runLocate(const LocateRequest &request, const std::atomic<bool> *stop,
                        const std::function<void(const QString &file, qint64 finds)> &progress,
                        const std::function<void(const QString &folder)> &folderEntered) {
  LocateOutcome out;
  QList<WalkedFolder> folders;
  FolderWalkOptions walk;
  walk.templates = request.templates.trimmed().isEmpty() ? QStringLiteral("*.*") : request.templates;
  if (request.exclusionsOn) walk.excludedEndings = request.exclusions;
  walk.stop = stop;
  const FolderWalkResult walked = walkFolderTree(request.startFolder, walk, [&](const WalkedFolder &folder) {
    folders << folder;
    if (progress) progress(folder.path, 0);
    return !(stop && stop->load());
  });
  out.folders = walked.foldersVisited;
  if (walked.stopped || (stop && stop->load())) {
    out.stopped = true;
    return out;
  }
  std::sort(folders.begin(), folders.end(),
            [](const WalkedFolder &a, const WalkedFolder &b) { return folderListLess(a.path, b.path); });
  // A file's whole path is made as it is searched, not for every file up
  // front: the list's first touch of that many fresh pages cost more than
  // the join.
  struct Item {
    QString name;
    qsizetype folder;
  };
  std::vector<Item> items;
  QStringList prefixes;
  for (qsizetype d = 0; d < folders.size(); ++d) {
    const WalkedFolder &folder = folders[d];
    prefixes << (folder.path.endsWith(QLatin1Char('/')) ? folder.path : folder.path + QLatin1Char('/'));
    for (const WalkedFile &file : folder.files) items.push_back({file.name, d});
  }
  const qsizetype count = qsizetype(items.size());
  // Each file is read and searched by whichever thread is free; its finds
  // wait in its own place and are joined in the files' order.
  const int threads = workThreads(count, kLocateShare);
  struct Worker {
    explicit Worker(const LocateRequest &request) : search(request) {}
    LocateSearch search;
    QByteArray buffer;
    FolderHandle folder;
    bool tableAsked = false;
    bool ownTable = false;  // reads only plain files (ownDescriptorTable)
  };
  std::vector<std::unique_ptr<Worker>> workers;
  for (int t = 0; t < threads; ++t) workers.push_back(std::make_unique<Worker>(request));
  struct Found {
    QList<LocateFind> finds;
    QString unreadable;
    bool toCaller = false;  // a document met on a thread with its own table
  };
  std::vector<Found> found(static_cast<size_t>(count));
  // Set once a helper has ended with the file: its Found is complete.
  std::vector<std::atomic<bool>> helperDone(static_cast<size_t>(count));
  std::atomic<qint64> findsSoFar{0};
  auto searchFile = [&](qsizetype i, int t) {
    const Item &item = items[size_t(i)];
    const QString path = prefixes[item.folder] + item.name;
    Worker &w = *workers[size_t(t)];
    Found &f = found[size_t(i)];
    const auto ended = qScopeGuard([&] {
      if (t != 0) helperDone[size_t(i)].store(true, std::memory_order_release);
    });
    if (t != 0 && !w.tableAsked) {
      w.tableAsked = true;
      w.ownTable = ownDescriptorTable();
    }
    auto leftToCaller = [&] { f.toCaller = true; };
    QString text, problem;
    const FilePlace place{path, item.name, w.folder.of(item.folder, folders[item.folder].path)};
    auto unreadable = [&] { f.unreadable = path + QStringLiteral("   (") + problem + QLatin1Char(')'); };
    const int format = formatByName(item.name);
    bool plainAscii = false;
    if (format == 0) {
      const auto dropLarge = qScopeGuard([&w] {
        if (w.buffer.capacity() > kKeptBufferBytes) w.buffer = QByteArray();
      });
      if (!readPlainBytes(place, &w.buffer, &problem)) return unreadable();
      // The search runs first and scans the bytes on its way; its finds
      // stand where the bytes are their own text.
      const auto finds = plainAsciiFinds(w.search, w.buffer, &plainAscii);
      if (plainAscii) {
        // Plain ASCII: only the stretch each row reads is made a text.
        const QByteArray &ascii = w.buffer;
        for (const auto &[at, length] : finds) {
          const auto [first, end] = contextStretch(at, length, ascii.size(), request);
          const QString stretch = QString::fromLatin1(ascii.constData() + first, end - first);
          f.finds << LocateFind{rowOf(stretch, at - first, length, at, request, item.name), at,
                                stretch.mid(at - first, length), path};
        }
      } else {
        const TextFileKind kind = textFileKind(w.buffer);
        if (kind == TextFileKind::Rtf && w.ownTable) return leftToCaller();
        if (!textOfPlainBytes(path, w.buffer, kind, &text, &problem)) return unreadable();
      }
    } else if (w.ownTable) {
      return leftToCaller();
    } else if (!readDocumentText(path, format, &text, &problem)) {
      return unreadable();
    }
    if (!plainAscii) {
      for (const auto &[at, length] : w.search.finds(ansiBytes(text), nullptr, &text))
        f.finds << LocateFind{locateRow(text, at, length, request, item.name), at, text.mid(at, length), path};
    }
    findsSoFar.fetch_add(f.finds.size(), std::memory_order_relaxed);
  };
  // Stop is pressed inside progress, and its notice may stand for a while:
  // every thread asks before its next file.
  auto stopped = [stop] { return stop && stop->load(); };
  // The documents a helper left are read on the caller's thread, in order,
  // each told by its whole path as it is read (the window is painted and
  // Stop seen only in progress; a helper may have passed many).  A stop cuts
  // the run at the first of them not yet told, so every file told is
  // searched and the rows are still the first files' as one thread gives
  // them.
  qsizetype told = 0;
  auto cutHere = [&](qsizetype i) { return i >= told && stopped(); };
  qsizetype entered = -1;  // the last folder told to folderEntered
  // False where a stop cuts the run before the document.
  auto readLeft = [&](qsizetype i) {
    if (!found[size_t(i)].toCaller) return true;
    if (cutHere(i)) return false;
    if (progress)
      progress(prefixes[items[size_t(i)].folder] + items[size_t(i)].name, findsSoFar.load(std::memory_order_relaxed));
    if (cutHere(i)) return false;
    found[size_t(i)] = Found{};
    searchFile(i, 0);
    return true;
  };
  // One a helper has left by the time its turn is told is read then: the
  // caller may tell far past it while a helper runs on, and a stop could not
  // end the run before files already told.  A stop as one is read ends the
  // telling there, and the run at it.  A stop while the caller tells files a
  // helper has long searched ends the telling too: those files stand
  // searched, but are not each shown any more.
  bool toldCut = false;
  const qsizetype searched = workInOrder(
      count, kLocateShare, searchFile,
      [&](qsizetype i) {
        if (toldCut || (toldCut = stopped())) return;
        if (folderEntered)
          while (entered < items[size_t(i)].folder) folderEntered(folders[++entered].path);
        if (helperDone[size_t(i)].load(std::memory_order_acquire) && !readLeft(i)) {
          toldCut = true;
          return;
        }
        told = i + 1;
        if (progress) progress(items[size_t(i)].name, findsSoFar.load(std::memory_order_relaxed));
      },
      [] { return true; }, stopped,
      readLeft);
  for (const auto &w : workers)
    if (w->ownTable) w->folder.forget();
  out.filesSearched = searched;
  for (qsizetype i = 0; i < searched; ++i) {
    Found &f = found[size_t(i)];
    if (!f.unreadable.isEmpty()) out.unreadable << f.unreadable;
    out.finds += std::move(f.finds);
  }
  out.stopped = searched < count;
  return out;
}

}  // namespace vh::seeker
