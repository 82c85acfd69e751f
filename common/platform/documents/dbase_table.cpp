#include "common/platform/documents/dbase_table.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/platform/system/ansi.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh::dbase {

namespace {

constexpr int kDescriptorSize = 32;
constexpr unsigned char kHeaderEnd = 0x0D;
constexpr unsigned char kFileEnd = 0x1A;
constexpr int kMemoPointerLength = 10;
// dBASE IV memo blocks start with this mark and the block's length.
constexpr int kMemo4HeaderSize = 8;
// A memo of more than this is taken for a damaged length, not read.
constexpr qint64 kMaxMemoBytes = qint64(1) << 30;

quint32 le32(const unsigned char *p) { return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24; }
int le16(const unsigned char *p) { return int(p[0]) | int(p[1]) << 8; }

void putLe32(QByteArray &b, int at, quint32 v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}
void putLe16(QByteArray &b, int at, int v) {
  b[at] = char(v & 0xFF);
  b[at + 1] = char((v >> 8) & 0xFF);
}

Problem problemOf(Error e, const QString &detail = QString()) { return Problem{e, detail}; }

void setProblem(Problem *out, Error e, const QString &detail = QString()) {
  if (out) *out = problemOf(e, detail);
}

bool knownOtherVersion(unsigned char v) {
  switch (v) {
    case 0x02: case 0x04: case 0x05: case 0x07: case 0x30: case 0x31: case 0x32: case 0x43: case 0x63:
    case 0x7B: case 0x87: case 0x8C: case 0x8E: case 0xB3: case 0xCB: case 0xE5: case 0xF5: case 0xFB:
      return true;
    default:
      return false;
  }
}


// The memo file beside a table: its name with ".dbt" in either case, and
// whether that is a file (not a folder or a device).  One status read
// answers both for the usual names; only a table whose memo file has none
// of them has its folder listed.
QString companionMemoPath(const QString &path, bool *isFile) {
  const QFileInfo info(path);
  const QString base = info.completeBaseName();
  const QDir dir = info.absoluteDir();
  for (const QString &ext : {QStringLiteral(".dbt"), QStringLiteral(".DBT"), QStringLiteral(".Dbt")}) {
    const QString candidate = dir.filePath(base + ext);
    struct stat st {};
    if (::stat(QFile::encodeName(candidate).constData(), &st) == 0) {
      *isFile = S_ISREG(st.st_mode);
      return candidate;
    }
  }
  QString found = dir.filePath(base + QStringLiteral(".dbt"));
  const QStringList all = dir.entryList(QDir::Files);
  for (const QString &name : all)
    if (name.compare(base + QStringLiteral(".dbt"), Qt::CaseInsensitive) == 0) {
      found = dir.filePath(name);
      break;
    }
  *isFile = QFileInfo(found).isFile();
  return found;
}

// A number as a numeric field of `decimals` decimals stores it, worked out
// on the typed digits: a double holds some 16 of them and would quietly
// change the others of a field up to 20 wide.  Rounds half away from zero;
// empty when the text is no number (an exponent past what a double holds
// included, as before).
QString numberText(const QString &text, int decimals) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  const auto digitAt = [&t](qsizetype at) { return at < t.size() && t[at] >= QLatin1Char('0') && t[at] <= QLatin1Char('9'); };
  bool negative = false;
  if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) negative = t[i++] == QLatin1Char('-');
  QString digits;
  qsizetype point = -1;  // digits before the decimal point
  for (; i < t.size(); ++i) {
    if (digitAt(i)) digits += t[i];
    else if (t[i] == QLatin1Char('.') && point < 0) point = digits.size();
    else break;
  }
  if (digits.isEmpty()) return QString();
  if (point < 0) point = digits.size();
  if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
    ++i;
    bool down = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) down = t[i++] == QLatin1Char('-');
    if (!digitAt(i)) return QString();
    qint64 exponent = 0;
    for (; digitAt(i); ++i) exponent = std::min<qint64>(exponent * 10 + (t[i].unicode() - '0'), 100000);
    if (!down && exponent > 308) return QString();
    point += down ? -std::min<qint64>(exponent, 400) : exponent;
  }
  if (i != t.size()) return QString();
  // The whole digits and the decimals, the point put where it belongs.
  QString whole, fraction;
  if (point <= 0) {
    fraction = QString(-point, QLatin1Char('0')) + digits;
  } else if (point >= digits.size()) {
    whole = digits + QString(point - digits.size(), QLatin1Char('0'));
  } else {
    whole = digits.left(point);
    fraction = digits.mid(point);
  }
  const bool roundUp = fraction.size() > decimals && fraction[decimals] >= QLatin1Char('5');
  fraction = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
  QString kept = whole + fraction;
  if (roundUp) {
    qsizetype at = kept.size() - 1;
    for (; at >= 0 && kept[at] == QLatin1Char('9'); --at) kept[at] = QLatin1Char('0');
    if (at >= 0) kept[at] = QChar(kept[at].unicode() + 1);
    else kept.prepend(QLatin1Char('1'));
  }
  whole = kept.left(kept.size() - decimals);
  fraction = kept.right(decimals);
  qsizetype lead = 0;
  while (lead < whole.size() - 1 && whole[lead] == QLatin1Char('0')) ++lead;
  whole = whole.isEmpty() ? QStringLiteral("0") : whole.mid(lead);
  const bool zero = std::all_of(kept.cbegin(), kept.cend(), [](QChar c) { return c == QLatin1Char('0'); });
  QString out = (negative && !zero ? QStringLiteral("-") : QString()) + whole;
  if (decimals > 0) out += QLatin1Char('.') + fraction;
  return out;
}

// The first character of `text` that Windows-1252 lacks (a pair of
// surrogates as one), or a check that fits.
ValueCheck firstUnencodable(const QString &text) {
  ValueCheck c;
  c.character = firstCharacterAnsiLacks(text);
  if (!c.character.isEmpty()) c.kind = ValueCheck::Unencodable;
  return c;
}

}  // namespace

bool validFieldShape(char type, int length, int decimals) {
  switch (type) {
    case 'C': return length >= 1 && length <= 254;
    case 'N':
    case 'F': return length >= 1 && length <= 20 && decimals >= 0 && (decimals == 0 || decimals < length - 1);
    case 'D': return length == 8;
    case 'L': return length == 1;
    case 'M': return length == kMemoPointerLength;
    default: return false;
  }
}

QByteArray emptyMemoFileBytes(unsigned char version, const QString &tablePath) {
  QByteArray m(kMemoBlockSize, '\0');
  putLe32(m, 0, 1);
  if (version == kVersionDbase4Memo) {
    const QByteArray base = toAnsi(QFileInfo(tablePath).completeBaseName().toUpper()).left(8);
    std::memcpy(m.data() + 8, base.constData(), size_t(base.size()));
    putLe16(m, 20, kMemoBlockSize);
  }
  return m;
}

QString memoPathOf(const QString &tablePath) {
  const QFileInfo info(tablePath);
  return info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".dbt"));
}

QString existingMemoPathOf(const QString &tablePath) {
  bool isFile = false;
  const QString found = companionMemoPath(tablePath, &isFile);
  return isFile ? found : QString();
}

QString leadingNumberText(const QString &value) {
  qsizetype i = 0;
  while (i < value.size() && (value[i] == QLatin1Char(' ') || value[i] == QLatin1Char('\t'))) ++i;
  QString sign;
  if (i < value.size() && (value[i] == QLatin1Char('-') || value[i] == QLatin1Char('+'))) {
    if (value[i] == QLatin1Char('-')) sign = QStringLiteral("-");
    ++i;
  }
  QString digits, decimals;
  while (i < value.size() && value[i].isDigit() && value[i].unicode() < 128) digits += value[i++];
  if (i < value.size() && value[i] == QLatin1Char('.')) {
    ++i;
    while (i < value.size() && value[i].isDigit() && value[i].unicode() < 128) decimals += value[i++];
  }
  if (digits.isEmpty() && decimals.isEmpty()) return QStringLiteral("0");
  if (digits.isEmpty()) digits = QStringLiteral("0");
  QString number = digits;
  if (!decimals.isEmpty()) number += QLatin1Char('.') + decimals;
  // "-0" is no number a field shows.
  const bool zero = number.count(QLatin1Char('0')) + number.count(QLatin1Char('.')) == number.size();
  return zero ? number : sign + number;
}

QDate parseDate(const QString &typed) {
  const QString t = typed.trimmed();
  QDate d;
  if (t.size() == 8 && t.toLongLong() > 0 && !t.contains(QLatin1Char('-'))) d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
  if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
  if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
  if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("M/d/yyyy"));
  if (d.isValid() && (d.year() < 1 || d.year() > 9999)) return QDate();
  return d;
}

Table::Table() = default;

Table::~Table() {
  if (map_) munmap(map_, size_t(size_));
  if (memoMap_) munmap(memoMap_, size_t(memoSize_));
  for (int fd : {fd_, memoFd_, readFd_, memoReadFd_})
    if (fd >= 0) ::close(fd);
}

std::unique_ptr<Table> Table::fromBytes(const QByteArray &dbf, const QByteArray &dbt, Problem *problem) {
  std::unique_ptr<Table> t(new Table);
  t->ownDbf_ = dbf;
  t->ownDbt_ = dbt;
  t->base_ = reinterpret_cast<const unsigned char *>(t->ownDbf_.constData());
  t->size_ = t->ownDbf_.size();
  if (!dbt.isNull()) {
    t->memoBase_ = reinterpret_cast<const unsigned char *>(t->ownDbt_.constData());
    t->memoSize_ = t->ownDbt_.size();
  }
  Problem p;
  if (!t->parse(&p) || !t->parseMemoHeader(&p)) {
    if (problem) *problem = p;
    return nullptr;
  }
  if (problem) *problem = Problem{};
  return t;
}

ReplaceLock::ReplaceLock(const QString &path) {
  if (!QFileInfo(path).isFile()) return;
  const QByteArray native = QFile::encodeName(QFileInfo(path).absoluteFilePath());
  fd_ = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
  if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(fd_);
    fd_ = -1;
    setProblem(&refused_, why == EWOULDBLOCK ? Error::InUse : Error::NoAccess, QString::fromLocal8Bit(strerror(why)));
  }
}

ReplaceLock::~ReplaceLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool ReplaceLock::taken(Problem *problem) const {
  if (problem) *problem = refused_;
  return !refused_;
}

std::unique_ptr<Table> Table::open(const QString &path, Mode mode, Problem *problem) {
  std::unique_ptr<Table> t(new Table);
  t->path_ = QFileInfo(path).absoluteFilePath();
  const QByteArray native = QFile::encodeName(t->path_);
  const QFileInfo info(t->path_);
  if (!info.isFile()) {
    // A folder, a pipe or a device is there, but it is no table: "does not
    // exist" would send the user looking for a file that is in its place.
    if (!info.exists()) setProblem(problem, Error::NotFound);
    else setProblem(problem, Error::NoAccess, notAFileReason(info));
    return nullptr;
  }
  const bool exclusive = mode == Mode::Exclusive;
  const int fd = ::open(native.constData(), (exclusive ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) {
    setProblem(problem, Error::NoAccess, QString::fromLocal8Bit(strerror(errno)));
    return nullptr;
  }
  (exclusive ? t->fd_ : t->readFd_) = fd;
  if (flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    setProblem(problem, errno == EWOULDBLOCK ? Error::InUse : Error::NoAccess, QString::fromLocal8Bit(strerror(errno)));
    return nullptr;
  }
  Problem p;
  // A table held for writing is read into memory too: a mapping would end
  // the program (SIGBUS) when another program cuts the file short while it
  // is shown.  Its own writes go to both.
  const bool copy = mode == Mode::ReadOnlyCopy || exclusive;
  // Taken before the read: a write of another program during it shows.
  t->noteStamp(t->fd_);
  if (!(copy ? t->copyFile(fd, &t->ownDbf_, &t->map_, &t->base_, &t->size_, &p) : t->mapFiles(&p)) || !t->parse(&p)) {
    if (problem) *problem = p;
    return nullptr;
  }
  t->dbfHeld_ = exclusive && !t->map_;
  // The memo file is looked for only once the table says it needs one.
  if (t->memoRequired_ || t->version_ == kVersionDbase3Memo || t->version_ == kVersionDbase4Memo) {
    bool memoIsFile = false;
    t->memoPath_ = companionMemoPath(t->path_, &memoIsFile);
    if (!memoIsFile) {
      if (t->memoRequired_) {
        setProblem(problem, Error::MissingMemoFile, t->memoPath_);
        return nullptr;
      }
      t->memoPath_.clear();
    } else {
      const QByteArray memoNative = QFile::encodeName(t->memoPath_);
      const int mfd = ::open(memoNative.constData(), (exclusive ? O_RDWR : O_RDONLY) | O_CLOEXEC);
      if (mfd < 0) {
        setProblem(problem, Error::NoAccess, t->memoPath_ + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)));
        return nullptr;
      }
      (exclusive ? t->memoFd_ : t->memoReadFd_) = mfd;
      t->noteStamp(t->memoFd_);
      if (!(copy ? t->copyFile(mfd, &t->ownDbt_, &t->memoMap_, &t->memoBase_, &t->memoSize_, &p) : t->mapFiles(&p)) ||
          !t->parseMemoHeader(&p)) {
        if (problem) *problem = p;
        return nullptr;
      }
      t->dbtHeld_ = exclusive && !t->memoMap_;
    }
  }
  if (problem) *problem = Problem{};
  return t;
}

// Maps (or maps again, after the files grew) the table and memo file.
bool Table::mapFiles(Problem *problem) {
  refreshHeld();
  auto mapOne = [problem](int fd, void *&map, const unsigned char *&base, qint64 &size) {
    if (fd < 0) return true;
    struct stat st {};
    if (fstat(fd, &st) != 0) {
      setProblem(problem, Error::NoAccess, QString::fromLocal8Bit(strerror(errno)));
      return false;
    }
    // A shared mapping shows what was written since, so a file of the same
    // size keeps its mapping: opening a table with a memo file maps the
    // table once, not again when the memo file is mapped.
    if (map && st.st_size == size) return true;
    if (map) munmap(map, size_t(size));
    map = nullptr;
    base = nullptr;
    size = st.st_size;
    return mapWhole(fd, &map, &base, &size, problem);
  };
  return (dbfHeld_ || mapOne(fd_ >= 0 ? fd_ : readFd_, map_, base_, size_)) &&
         (dbtHeld_ || mapOne(memoFd_ >= 0 ? memoFd_ : memoReadFd_, memoMap_, memoBase_, memoSize_));
}

bool Table::mapWhole(int fd, void **map, const unsigned char **base, qint64 *size, Problem *problem) {
  if (*size == 0) return true;
  void *m = mmap(nullptr, size_t(*size), PROT_READ, MAP_SHARED, fd, 0);
  if (m == MAP_FAILED) {
    setProblem(problem, Error::NoAccess, QString::fromLocal8Bit(strerror(errno)));
    *size = 0;
    return false;
  }
  *map = m;
  *base = static_cast<const unsigned char *>(m);
  return true;
}

bool Table::copyFile(int fd, QByteArray *own, void **map, const unsigned char **base, qint64 *size,
                     Problem *problem) {
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    setProblem(problem, Error::NoAccess, QString::fromLocal8Bit(strerror(errno)));
    return false;
  }
  *size = st.st_size;
  // A file too large to hold twice in memory is mapped after all.
  if (*size > kCopyLimit) return mapWhole(fd, map, base, size, problem);
  if (*size == 0) return true;
  *own = QByteArray(*size, Qt::Uninitialized);
  qint64 got = 0;
  while (got < *size) {
    const ssize_t n = ::read(fd, own->data() + got, size_t(*size - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      setProblem(problem, Error::NoAccess, QString::fromLocal8Bit(strerror(errno)));
      *size = 0;
      return false;
    }
    if (n == 0) break;  // it shrank since: what is there is the table
    got += n;
  }
  own->truncate(got);
  *size = got;
  if (got > 0) *base = reinterpret_cast<const unsigned char *>(own->constData());
  return true;
}

bool Table::parse(Problem *problem) {
  if (size_ < kDescriptorSize + 1 || !base_) {
    setProblem(problem, Error::NotDbase);
    return false;
  }
  version_ = base_[0];
  if (version_ != kVersionDbase3 && version_ != kVersionDbase3Memo && version_ != kVersionDbase4Memo) {
    setProblem(problem, knownOtherVersion(version_) ? Error::UnsupportedVersion : Error::NotDbase,
               QStringLiteral("0x") + QString::number(version_, 16).rightJustified(2, QLatin1Char('0')).toUpper());
    return false;
  }
  recordCount_ = le32(base_ + 4);
  headerLength_ = le16(base_ + 8);
  recordLength_ = le16(base_ + 10);
  if (headerLength_ > size_ || headerLength_ < 2 * kDescriptorSize + 1) {
    setProblem(problem, Error::BadStructure);
    return false;
  }
  fields_.clear();
  int offset = 1;
  int at = kDescriptorSize;
  for (;; at += kDescriptorSize) {
    if (at >= headerLength_) {  // no end mark inside the header
      setProblem(problem, Error::BadStructure);
      return false;
    }
    if (base_[at] == kHeaderEnd) break;
    if (at + kDescriptorSize > headerLength_ || int(fields_.size()) >= kMaxFields) {
      setProblem(problem, Error::BadStructure);
      return false;
    }
    const unsigned char *d = base_ + at;
    Field f;
    const void *nul = memchr(d, 0, 11);
    const int nameLength = nul ? int(static_cast<const unsigned char *>(nul) - d) : 11;
    f.name = fromAnsi(reinterpret_cast<const char *>(d), nameLength).trimmed();
    f.type = char(d[11]);
    f.length = d[16];
    f.decimals = d[17];
    f.offset = offset;
    if (f.type != 'C' && f.type != 'N' && f.type != 'F' && f.type != 'D' && f.type != 'L' && f.type != 'M') {
      setProblem(problem, Error::UnknownFieldType, QString(QChar(ansiToUnicode(d[11]))));
      return false;
    }
    if (!validFieldShape(f.type, f.length, f.decimals)) {
      setProblem(problem, Error::BadStructure);
      return false;
    }
    if (f.type == 'M') memoRequired_ = true;
    offset += f.length;
    fields_.push_back(f);
  }
  if (fields_.isEmpty() || offset != recordLength_ ||
      qint64(headerLength_) + qint64(recordCount_) * recordLength_ > size_) {
    setProblem(problem, Error::BadStructure);
    return false;
  }
  if (memoRequired_ && version_ == kVersionDbase3) version_ = kVersionDbase3Memo;
  return true;
}

bool Table::parseMemoHeader(Problem *problem) {
  if (!memoBase_) {
    if (memoRequired_ && path_.isEmpty() && ownDbt_.isNull()) {
      setProblem(problem, Error::MissingMemoFile);
      return false;
    }
    return true;
  }
  if (memoSize_ < 4) {
    setProblem(problem, Error::BadMemoFile, memoPath_);
    return false;
  }
  nextMemoBlock_ = le32(memoBase_);
  memoBlockSize_ = kMemoBlockSize;
  if (version_ == kVersionDbase4Memo && memoSize_ >= 22) {
    const int size = le16(memoBase_ + 20);
    if (size >= 64 && size % 64 == 0) memoBlockSize_ = size;
  }
  return true;
}

int Table::fieldIndex(const QString &name) const {
  for (int i = 0; i < fields_.size(); ++i)
    if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QDate Table::lastUpdate() const {
  if (!base_) return QDate();
  return QDate(1900 + base_[1], base_[2], base_[3]);
}

const unsigned char *Table::recordBase(quint32 record) const {
  if (record >= recordCount_) return nullptr;
  return base_ + headerLength_ + qint64(record) * recordLength_;
}

bool Table::isDeleted(quint32 record) const {
  const unsigned char *r = recordBase(record);
  return r && r[0] == '*';
}

QByteArray Table::rawValue(quint32 record, int field) const {
  const unsigned char *r = recordBase(record);
  if (!r || field < 0 || field >= fields_.size()) return QByteArray();
  const Field &f = fields_[field];
  return QByteArray(reinterpret_cast<const char *>(r + f.offset), f.length);
}

QByteArrayView Table::memoFileBytes() const {
  return memoBase_ ? QByteArrayView(reinterpret_cast<const char *>(memoBase_), memoSize_) : QByteArrayView();
}

QByteArrayView Table::recordBytes() const {
  if (!base_ || recordCount_ == 0) return {};
  // parse() has made sure the counted records lie inside the file.
  return QByteArrayView(reinterpret_cast<const char *>(base_) + headerLength_, qint64(recordCount_) * recordLength_);
}

QString Table::value(quint32 record, int field) const {
  const unsigned char *r = recordBase(record);
  if (!r || field < 0 || field >= fields_.size()) return QString();
  const Field &f = fields_[field];
  const char *p = reinterpret_cast<const char *>(r + f.offset);
  switch (f.type) {
    case 'C': {
      int n = f.length;
      while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\0')) --n;
      return fromAnsi(p, n);
    }
    case 'N':
    case 'F':
      return fromAnsi(p, f.length).trimmed();
    case 'D': {
      // yyyymmdd as yyyy-mm-dd; anything else as it stands.
      bool digits = true;
      for (int i = 0; i < 8; ++i) digits = digits && p[i] >= '0' && p[i] <= '9';
      if (digits) {
        const int year = (p[0] - '0') * 1000 + (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0');
        const int month = (p[4] - '0') * 10 + (p[5] - '0'), day = (p[6] - '0') * 10 + (p[7] - '0');
        if (QDate::isValid(year, month, day)) {
          const char iso[10] = {p[0], p[1], p[2], p[3], '-', p[4], p[5], '-', p[6], p[7]};
          return QString::fromLatin1(iso, 10);
        }
      }
      return fromAnsi(p, 8).trimmed();
    }
    case 'L': {
      const char c = p[0];
      if (c == '?' || c == ' ' || c == '\0') return QString();
      return QString(QChar(ansiToUnicode(static_cast<unsigned char>(c)))).toUpper();
    }
    case 'M':
      return memo(record, field);
    default:
      return QString();
  }
}

bool Table::memoSpan(quint32 record, int field, const unsigned char **text, qint64 *length) const {
  *text = nullptr;
  *length = 0;
  const unsigned char *r = recordBase(record);
  if (!r || field < 0 || field >= fields_.size() || fields_[field].type != 'M') return true;
  const char *p = reinterpret_cast<const char *>(r + fields_[field].offset);
  quint64 block = 0;
  bool any = false;
  for (int i = 0; i < kMemoPointerLength; ++i) {
    const char c = p[i];
    if (c >= '0' && c <= '9') {
      block = block * 10 + quint64(c - '0');
      any = true;
    } else if (c != ' ' && c != '\0') {
      return false;
    }
  }
  if (!any || block == 0) return true;
  const quint64 start = block * quint64(memoBlockSize_);
  if (!memoBase_ || start >= quint64(memoSize_)) return false;
  const unsigned char *m = memoBase_ + start;
  const qint64 left = memoSize_ - qint64(start);
  if (version_ == kVersionDbase4Memo) {
    if (left < kMemo4HeaderSize) return false;
    const qint64 n = qint64(le32(m + 4)) - kMemo4HeaderSize;
    if (n < 0 || n > left - kMemo4HeaderSize || n > kMaxMemoBytes) return false;
    *text = m + kMemo4HeaderSize;
    *length = n;
    return true;
  }
  // dBASE III: the text runs to its end mark (written twice), or to the
  // end of the file.
  const void *end = memchr(m, kFileEnd, size_t(left));
  *text = m;
  *length = end ? static_cast<const unsigned char *>(end) - m : left;
  return true;
}

QByteArray Table::memoBytes(quint32 record, int field, bool *ok) const {
  const unsigned char *text = nullptr;
  qint64 length = 0;
  const bool fine = memoSpan(record, field, &text, &length);
  if (ok) *ok = fine;
  return text ? QByteArray(reinterpret_cast<const char *>(text), length) : QByteArray();
}

QString Table::memo(quint32 record, int field, bool *ok) const {
  const unsigned char *text = nullptr;
  qint64 length = 0;
  const bool fine = memoSpan(record, field, &text, &length);
  if (ok) *ok = fine;
  return text ? fromAnsi(reinterpret_cast<const char *>(text), length) : QString();
}

ValueCheck Table::check(int field, const QString &text) const {
  ValueCheck c;
  if (field < 0 || field >= fields_.size()) return c;
  const Field &f = fields_[field];
  c = firstUnencodable(text);
  if (!c.fits()) return c;
  // A dBASE III memo ends at its first end mark: a text holding one
  // would be read back cut there.
  if (f.type == 'M' && version_ != kVersionDbase4Memo && text.contains(QChar(kFileEnd))) {
    c.kind = ValueCheck::Unencodable;
    c.character = QString(QChar(kFileEnd));
    return c;
  }
  switch (f.type) {
    case 'C':
      if (text.size() > f.length) {
        c.kind = ValueCheck::TooLong;
        c.length = int(text.size());
      }
      break;
    case 'N':
    case 'F': {
      if (text.trimmed().isEmpty()) break;
      const QString n = numberText(text, f.decimals);
      if (n.isEmpty()) {
        c.kind = ValueCheck::NotNumber;
      } else if (n.size() > f.length) {
        c.kind = ValueCheck::TooLong;
        c.length = int(n.size());
      }
      break;
    }
    case 'D':
      if (!text.trimmed().isEmpty() && !parseDate(text).isValid()) c.kind = ValueCheck::BadDate;
      break;
    case 'L': {
      const QString t = text.trimmed().toUpper();
      if (!t.isEmpty() && t != QLatin1String("T") && t != QLatin1String("F") && t != QLatin1String("Y") &&
          t != QLatin1String("N") && t != QLatin1String("?"))
        c.kind = ValueCheck::BadLogical;
      break;
    }
    default:
      break;
  }
  return c;
}

std::optional<QByteArray> Table::encode(int field, const QString &text) const {
  if (field < 0 || field >= fields_.size() || !check(field, text).fits()) return std::nullopt;
  const Field &f = fields_[field];
  QByteArray out(f.length, ' ');
  switch (f.type) {
    case 'C': {
      const QByteArray b = toAnsi(text);
      std::memcpy(out.data(), b.constData(), size_t(b.size()));
      break;
    }
    case 'N':
    case 'F': {
      if (text.trimmed().isEmpty()) break;
      const QByteArray b = numberText(text, f.decimals).toLatin1();
      std::memcpy(out.data() + (f.length - b.size()), b.constData(), size_t(b.size()));
      break;
    }
    case 'D':
      if (!text.trimmed().isEmpty()) out = parseDate(text).toString(QStringLiteral("yyyyMMdd")).toLatin1();
      break;
    case 'L': {
      const QString t = text.trimmed().toUpper();
      out[0] = t.isEmpty() ? '?' : char(t[0].unicode());
      break;
    }
    case 'M':
      return std::nullopt;  // a memo is written by its pointer
  }
  return out;
}

void Table::refreshHeld() {
  if (dbfHeld_) {
    base_ = ownDbf_.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(ownDbf_.constData());
    size_ = ownDbf_.size();
  }
  if (dbtHeld_) {
    memoBase_ = ownDbt_.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(ownDbt_.constData());
    memoSize_ = ownDbt_.size();
  }
}

QByteArray *Table::heldBytesOf(int fd) {
  if (fd >= 0 && fd == fd_ && dbfHeld_) return &ownDbf_;
  if (fd >= 0 && fd == memoFd_ && dbtHeld_) return &ownDbt_;
  return nullptr;
}

bool Table::writeAt(int fd, qint64 offset, const QByteArray &bytes, Problem *problem) {
  qint64 done = 0;
  QByteArray *held = heldBytesOf(fd);
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      setProblem(problem, Error::WriteFailed, QString::fromLocal8Bit(strerror(errno)));
      if (held) refreshHeld();
      noteStamp(fd);
      return false;
    }
    // What reached the file, so the bytes held show the file as it is.
    if (held) {
      const qint64 end = offset + done + n;
      if (held->size() < end) held->append(QByteArray(end - held->size(), '\0'));
      std::memcpy(held->data() + offset + done, bytes.constData() + done, size_t(n));
    }
    done += n;
  }
  if (held) refreshHeld();
  noteStamp(fd);
  return true;
}

bool Table::cutFile(int fd, qint64 size) {
  const bool cut = ::ftruncate(fd, off_t(size)) == 0;
  noteStamp(fd);
  if (!cut) return false;
  if (QByteArray *held = heldBytesOf(fd); held && held->size() > size) {
    held->truncate(size);
    refreshHeld();
  }
  return true;
}

std::optional<QByteArray> Table::appendMemo(const QByteArray &text, Problem *problem) {
  if (memoFd_ < 0) {
    setProblem(problem, Error::MissingMemoFile, memoPath_);
    return std::nullopt;
  }
  if (text.isEmpty()) return QByteArray(kMemoPointerLength, ' ');
  // Never below the file's end: a header that lags behind must not make a
  // new memo overwrite older ones.
  const qint64 memoSizeBefore = memoSize_;
  const quint64 endBlock = (quint64(memoSize_) + quint64(memoBlockSize_) - 1) / quint64(memoBlockSize_);
  const quint64 block = std::max<quint64>({quint64(nextMemoBlock_), endBlock, 1});
  QByteArray data;
  if (version_ == kVersionDbase4Memo) {
    data = QByteArray(kMemo4HeaderSize, '\0');
    data[0] = char(0xFF);
    data[1] = char(0xFF);
    data[2] = char(0x08);
    putLe32(data, 4, quint32(text.size() + kMemo4HeaderSize));
    data += text;
    data += char(0x1F);  // readers that look for an end mark stop here
  } else {
    data = text;
    data += char(kFileEnd);
    data += char(kFileEnd);
  }
  const qint64 blocks = (data.size() + memoBlockSize_ - 1) / memoBlockSize_;
  data.append(QByteArray(int(blocks * memoBlockSize_ - data.size()), '\0'));
  const quint64 next = block + quint64(blocks);
  if (next > 0xFFFFFFFFull || block > 9999999999ull) {
    setProblem(problem, Error::WriteFailed, QStringLiteral("memo file full"));
    return std::nullopt;
  }
  // The reason names the memo file: it, not the table, could not grow.
  const auto memoFailed = [this, problem] {
    if (problem) problem->detail = memoPath_ + QStringLiteral(": ") + problem->detail;
    return std::nullopt;
  };
  if (!writeAt(memoFd_, qint64(block) * memoBlockSize_, data, problem)) {
    // Blocks half written past the old end would only be room lost.
    if (qint64(block) * memoBlockSize_ >= memoSizeBefore) cutFile(memoFd_, memoSizeBefore);
    return memoFailed();
  }
  QByteArray head(4, '\0');
  putLe32(head, 0, quint32(next));
  if (!writeAt(memoFd_, 0, head, problem)) return memoFailed();
  nextMemoBlock_ = quint32(next);
  if (!mapFiles(problem)) return std::nullopt;
  return QByteArray::number(block).rightJustified(kMemoPointerLength, ' ');
}

bool Table::touchHeader(Problem *problem) {
  const QDate today = QDate::currentDate();
  QByteArray b(7, '\0');
  b[0] = char(std::clamp(today.year() - 1900, 0, 255));
  b[1] = char(today.month());
  b[2] = char(today.day());
  putLe32(b, 3, recordCount_);
  return writeAt(fd_, 1, b, problem);
}

Table::Stamp Table::stampOf(int fd) {
  Stamp s;
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0) return s;
  s.known = true;
  s.size = st.st_size;
  s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return s;
}

void Table::noteStamp(int fd) {
  const int saved = errno;  // the caller may still tell the write's own reason
  if (fd >= 0 && fd == fd_) stamp_ = stampOf(fd);
  else if (fd >= 0 && fd == memoFd_) memoStamp_ = stampOf(fd);
  errno = saved;
}

bool Table::stillInPlace(Problem *problem) const {
  // A table deleted, or replaced by another file, since it was opened goes
  // on taking writes into a file no longer there: each would pass for
  // stored and be lost when the window lets it go.
  for (const int fd : {fd_, memoFd_}) {
    if (fd < 0) continue;
    const QString &path = fd == fd_ ? path_ : memoPath_;
    struct stat st {}, there {};
    if (fstat(fd, &st) != 0) continue;
    const bool gone = st.st_nlink == 0 || ::stat(QFile::encodeName(path).constData(), &there) != 0 ||
                      there.st_dev != st.st_dev || there.st_ino != st.st_ino;
    if (gone) {
      setProblem(problem, Error::WriteFailed,
                 path + QStringLiteral(" was deleted or replaced by another file since it was opened; "
                                       "close the window and open the table again."));
      return false;
    }
    // Another program's write (the lock binds only those that ask for it)
    // is in the file, not in what this object read: a record or a header
    // written from that would take back the other's records and values.
    const Stamp &known = fd == fd_ ? stamp_ : memoStamp_;
    const Stamp now = stampOf(fd);
    if (known.known && now.known &&
        (now.size != known.size || now.mtimeNs != known.mtimeNs)) {
      setProblem(problem, Error::WriteFailed,
                 path + QStringLiteral(" was changed by another program since it was read here; nothing was "
                                       "written over it. Close the window and open the table again."));
      return false;
    }
  }
  return true;
}

bool Table::writeRecord(quint32 record, const QHash<int, QString> &values, Problem *problem) {
  if (fd_ < 0 || record >= recordCount_) {
    setProblem(problem, Error::WriteFailed);
    return false;
  }
  if (!stillInPlace(problem)) return false;
  QByteArray bytes(reinterpret_cast<const char *>(recordBase(record)), recordLength_);
  // Every value is checked before anything is written.
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (it.key() < 0 || it.key() >= fields_.size() || !check(it.key(), it.value()).fits()) {
      setProblem(problem, Error::BadValue, it.key() >= 0 && it.key() < fields_.size() ? fields_[it.key()].name : QString());
      return false;
    }
  }
  for (auto it = values.begin(); it != values.end(); ++it) {
    const Field &f = fields_[it.key()];
    QByteArray stored;
    if (f.type == 'M') {
      if (toAnsi(it.value()) == memoBytes(record, it.key())) continue;
      const auto pointer = appendMemo(toAnsi(it.value()), problem);
      if (!pointer) return false;
      stored = *pointer;
    } else {
      stored = *encode(it.key(), it.value());
    }
    bytes.replace(f.offset, f.length, stored);
  }
  if (!writeAt(fd_, headerLength_ + qint64(record) * recordLength_, bytes, problem)) return false;
  return touchHeader(problem);
}

bool Table::appendRecord(const QStringList &values, quint32 *record, Problem *problem) {
  if (fd_ < 0) {
    setProblem(problem, Error::WriteFailed);
    return false;
  }
  if (!stillInPlace(problem)) return false;
  // A new record goes where the header's count ends: records a writer left
  // beyond it would be overwritten, so nothing is added to such a file.
  if (holdsUncountedRecords()) {
    setProblem(problem, Error::UncountedRecords,
               QStringLiteral("This database holds more records than its header counts; it is damaged."));
    return false;
  }
  for (int i = 0; i < values.size() && i < fields_.size(); ++i) {
    if (!check(i, values[i]).fits()) {
      setProblem(problem, Error::BadValue, fields_[i].name);
      return false;
    }
  }
  const quint32 at = recordCount_;
  const qint64 offset = headerLength_ + qint64(at) * recordLength_;
  // A record the disk cannot take whole (a full disk) is taken back: both
  // files end as they did, and the half-written bytes never make a later
  // reader take the table for one with uncounted records.
  const qint64 sizeBefore = size_, memoSizeBefore = memoSize_;
  const quint32 nextBlockBefore = nextMemoBlock_;
  const QByteArray tailBefore =
      offset < size_ ? QByteArray(reinterpret_cast<const char *>(base_ + offset), size_ - offset) : QByteArray();
  auto takeBack = [&] {
    if (memoFd_ >= 0 && nextMemoBlock_ != nextBlockBefore) {
      QByteArray head(4, '\0');
      putLe32(head, 0, nextBlockBefore);
      if (cutFile(memoFd_, memoSizeBefore) && writeAt(memoFd_, 0, head, nullptr))
        nextMemoBlock_ = nextBlockBefore;
    }
    if (cutFile(fd_, sizeBefore) && !tailBefore.isEmpty())
      writeAt(fd_, offset, tailBefore, nullptr);
    mapFiles(nullptr);
    return false;
  };
  QByteArray bytes(recordLength_, ' ');
  for (int i = 0; i < fields_.size(); ++i) {
    const Field &f = fields_[i];
    const QString v = i < values.size() ? values[i] : QString();
    QByteArray stored;
    if (f.type == 'M') {
      const auto pointer = appendMemo(toAnsi(v), problem);
      if (!pointer) return takeBack();
      stored = *pointer;
    } else {
      stored = *encode(i, v);
    }
    bytes.replace(f.offset, f.length, stored);
  }
  bytes += char(kFileEnd);
  if (!writeAt(fd_, offset, bytes, problem)) return takeBack();
  ++recordCount_;
  if (!touchHeader(problem) || !mapFiles(problem)) return false;
  if (record) *record = at;
  return true;
}

Table::End Table::end() const {
  End e;
  e.records = recordCount_;
  e.size = size_;
  e.memoSize = memoSize_;
  e.nextMemoBlock = nextMemoBlock_;
  if (base_ && size_ >= 8) e.header = QByteArray(reinterpret_cast<const char *>(base_ + 1), 7);
  const qint64 offset = headerLength_ + qint64(recordCount_) * recordLength_;
  if (base_ && offset < size_) e.tail = QByteArray(reinterpret_cast<const char *>(base_ + offset), size_ - offset);
  return e;
}

bool Table::takeBackTo(const End &e, Problem *problem) {
  if (fd_ < 0 || e.records > recordCount_ || e.header.size() != 7) {
    setProblem(problem, Error::WriteFailed);
    return false;
  }
  // The memo file first: a table cut back while its memo file is not
  // still reads, where the other way round a record could point past it.
  // Once a file is cut, its old mapping reaches past its end, and a read
  // there would end the program: a failure after a cut maps the files
  // again before it is told.
  bool cut = false;
  const auto fail = [this, &cut] {
    if (cut) {
      Problem ignored;
      mapFiles(&ignored);
    }
    return false;
  };
  if (memoFd_ >= 0 && nextMemoBlock_ != e.nextMemoBlock) {
    QByteArray head(4, '\0');
    putLe32(head, 0, e.nextMemoBlock);
    if (!cutFile(memoFd_, e.memoSize)) {
      setProblem(problem, Error::WriteFailed, QString::fromLocal8Bit(strerror(errno)));
      return false;
    }
    cut = true;
    if (!writeAt(memoFd_, 0, head, problem)) return fail();
    nextMemoBlock_ = e.nextMemoBlock;
  }
  if (!cutFile(fd_, e.size)) {
    setProblem(problem, Error::WriteFailed, QString::fromLocal8Bit(strerror(errno)));
    return fail();
  }
  cut = true;
  recordCount_ = e.records;
  const qint64 offset = headerLength_ + qint64(e.records) * recordLength_;
  if (!e.tail.isEmpty() && !writeAt(fd_, offset, e.tail, problem)) return fail();
  if (!writeAt(fd_, 1, e.header, problem)) return fail();
  return mapFiles(problem);
}

bool Table::setDeleted(quint32 record, bool deleted, Problem *problem) {
  if (fd_ < 0 || record >= recordCount_) {
    setProblem(problem, Error::WriteFailed);
    return false;
  }
  if (!stillInPlace(problem)) return false;
  if (!writeAt(fd_, headerLength_ + qint64(record) * recordLength_, QByteArray(1, deleted ? '*' : ' '), problem))
    return false;
  return touchHeader(problem);
}

bool Table::create(const QString &path, const QList<Field> &fields, unsigned char version, Problem *problem) {
  bool memo = false;
  int recordLength = 1;
  if (fields.isEmpty() || fields.size() > kMaxFields) {
    setProblem(problem, Error::BadStructure);
    return false;
  }
  for (const Field &f : fields) {
    if (!validFieldShape(f.type, f.length, f.decimals) || f.name.isEmpty() || toAnsi(f.name).size() > 10) {
      setProblem(problem, Error::BadStructure, f.name);
      return false;
    }
    memo = memo || f.type == 'M';
    recordLength += f.length;
  }
  if (recordLength > 65535) {
    setProblem(problem, Error::BadStructure);
    return false;
  }
  if (version == 0) version = memo ? kVersionDbase3Memo : kVersionDbase3;
  if (memo && version == kVersionDbase3) version = kVersionDbase3Memo;
  const int headerLength = kDescriptorSize * (int(fields.size()) + 1) + 1;
  QByteArray h(headerLength, '\0');
  h[0] = char(version);
  const QDate today = QDate::currentDate();
  h[1] = char(std::clamp(today.year() - 1900, 0, 255));
  h[2] = char(today.month());
  h[3] = char(today.day());
  putLe16(h, 8, headerLength);
  putLe16(h, 10, recordLength);
  h[29] = 0x03;  // Windows ANSI
  for (int i = 0; i < fields.size(); ++i) {
    const Field &f = fields[i];
    const int at = kDescriptorSize * (i + 1);
    const QByteArray name = toAnsi(f.name.toUpper());
    std::memcpy(h.data() + at, name.constData(), size_t(name.size()));
    h[at + 11] = f.type;
    h[at + 16] = char(f.length);
    h[at + 17] = char(f.type == 'N' || f.type == 'F' ? f.decimals : 0);
  }
  h[headerLength - 1] = char(kHeaderEnd);
  h += char(kFileEnd);
  // A table that is open here or in another program is not emptied under
  // its holder.  The lock is kept while the file is laid.
  const ReplaceLock held(path);
  if (!held.taken(problem)) return false;
  // Both files are written out before either is put in place: a table
  // without its memo file is no table, and an older table emptied while
  // its memo file stayed would be reported as not written at all.  The
  // table goes in place first, so that a memo file emptied before it could
  // never leave old records pointing into nothing.
  QString error;
  WholeFileBatch files;
  if (!files.add(path, h, &error) ||
      (memo && !files.add(memoPathOf(path), emptyMemoFileBytes(version, path), &error))) {
    setProblem(problem, Error::WriteFailed, error);
    return false;
  }
  for (const QString &why : files.commit()) {
    if (why.isEmpty()) continue;
    setProblem(problem, Error::WriteFailed, why);
    return false;
  }
  if (problem) *problem = Problem{};
  return true;
}

QByteArray characterTableBytes(const QStringList &names, const QList<int> &widths, const QList<QStringList> &records,
                               const QDate &date) {
  const int fieldCount = int(std::min(names.size(), widths.size()));
  QList<int> w;
  int recordLength = 1;
  for (int f = 0; f < fieldCount; ++f) {
    w << std::clamp(widths[f], 1, 254);
    recordLength += w.last();
  }
  const int headerLength = kDescriptorSize * fieldCount + kDescriptorSize + 2;
  QByteArray out;
  out.reserve(headerLength + qsizetype(records.size()) * recordLength + 1);
  auto put16 = [&out](int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
  };
  out.append(char(kVersionDbase3));
  out.append(char(date.year() % 100));
  out.append(char(date.month()));
  out.append(char(date.day()));
  const quint32 count = quint32(records.size());
  for (int b = 0; b < 4; ++b) out.append(char((count >> (8 * b)) & 0xFF));
  put16(headerLength);
  put16(recordLength);
  out.append(QByteArray(20, '\0'));
  // The values are Windows-1252: a reader told nothing takes them for
  // ASCII and stops at the first umlaut.
  out[29] = char(0x03);
  for (int f = 0; f < fieldCount; ++f) {
    QByteArray descriptor(kDescriptorSize, '\0');
    const QByteArray name = toAnsi(names[f]).left(10);
    std::memcpy(descriptor.data(), name.constData(), size_t(name.size()));
    descriptor[11] = 'C';
    descriptor[16] = char(w[f]);
    out.append(descriptor);
  }
  out.append(char(kHeaderEnd));
  out.append('\0');
  for (const QStringList &record : records) {
    out.append(' ');
    for (int f = 0; f < fieldCount; ++f) {
      QByteArray value = toAnsi(f < record.size() ? record[f].trimmed() : QString()).left(w[f]);
      value.append(QByteArray(w[f] - value.size(), ' '));
      out.append(value);
    }
  }
  out.append(char(kFileEnd));
  return out;
}

QByteArray Table::rewrittenBytes(const std::vector<quint32> &order, bool unmark, const QDate &today) const {
  QByteArray out;
  if (!base_) return out;
  out.reserve(qsizetype(headerLength_) + qsizetype(order.size()) * recordLength_ + 1);
  out.append(reinterpret_cast<const char *>(base_), headerLength_);
  out[1] = char(today.year() % 100);
  out[2] = char(today.month());
  out[3] = char(today.day());
  quint32 written = 0;
  for (quint32 r : order) {
    const unsigned char *rec = recordBase(r);
    if (!rec) continue;
    const qsizetype at = out.size();
    out.append(reinterpret_cast<const char *>(rec), recordLength_);
    if (unmark) out[at] = ' ';
    ++written;
  }
  for (int i = 0; i < 4; ++i) out[4 + i] = char((written >> (8 * i)) & 0xFF);
  out.append(char(kFileEnd));
  return out;
}

bool Table::holdsUncountedRecords() const {
  if (!base_) return false;
  const qint64 end = qint64(headerLength_) + qint64(recordCount_) * recordLength_;
  for (qint64 at = end; at < size_; ++at)
    if (base_[at] != kFileEnd && base_[at] != 0) return true;
  return false;
}

bool Table::replaceFile(const std::vector<quint32> &order, bool unmark, Problem *problem) {
  if (path_.isEmpty() || fd_ < 0) {
    setProblem(problem, Error::WriteFailed);
    return false;
  }
  if (holdsUncountedRecords()) {
    setProblem(problem, Error::UncountedRecords);
    return false;
  }
  if (!stillInPlace(problem)) return false;
  QString error;
  if (!writeWholeFile(path_, rewrittenBytes(order, unmark, QDate::currentDate()), &error)) {
    setProblem(problem, Error::WriteFailed, error);
    return false;
  }
  return true;
}

namespace {

// Why a trimmed value cannot stand in its field as it is, the way
// characterTableBytes writes it: a character Windows-1252 lacks (written
// "?"), else more characters than the field has bytes (cut).
ValueCheck characterFieldMisfit(int width, const QString &cell) {
  const QString value = cell.trimmed();
  ValueCheck c = firstUnencodable(value);
  // One byte a character once every character has its byte.
  if (c.fits() && value.size() > std::clamp(width, 1, 254)) {
    c.kind = ValueCheck::TooLong;
    c.length = int(value.size());
  }
  return c;
}

bool recordFitsCharacterTable(const QList<int> &widths, const QStringList &record) {
  for (int f = 0; f < widths.size() && f < record.size(); ++f)
    if (!characterFieldMisfit(widths[f], record[f]).fits()) return false;
  return true;
}

}  // namespace

qsizetype recordsCharacterTableCannotHold(const QList<int> &widths, const QList<QStringList> &records) {
  return std::count_if(records.begin(), records.end(),
                       [&](const QStringList &record) { return !recordFitsCharacterTable(widths, record); });
}

QString characterTableLostLettersText(qsizetype lost, const QString &path) {
  return QStringLiteral("Rows holding letters outside Windows-1252, or words longer than their field, "
                        "which a dBASE table cannot hold:") +
         QLatin1Char(' ') + QString::number(lost) +
         QStringLiteral("\r\n\r\nThese letters are written as \"?\" and the long words cut in\r\n\r\n") + path +
         QStringLiteral("\r\n\r\nThe word list file (\"Save as word list\") keeps them whole.");
}

bool writeCharacterTable(const QString &path, const QStringList &names, const QList<int> &widths,
                         const QList<QStringList> &records, QString *error) {
  // A table open in a window here or in another program would go on being
  // edited in the file this one replaces, and every later edit be lost.
  const ReplaceLock held(path);
  if (Problem refused; !held.taken(&refused)) {
    if (error)
      *error = refused.error == Error::InUse
                   ? QStringLiteral("The table is open in a program (this one or another); close it there first.")
                   : refused.detail;
    return false;
  }
  return writeWholeFile(path, characterTableBytes(names, widths, records, QDate::currentDate()), error);
}

CharacterMisfit firstCharacterMisfit(const QList<int> &widths, const QList<QStringList> &records) {
  CharacterMisfit out;
  for (int r = 0; r < records.size(); ++r) {
    const QStringList &record = records[r];
    for (int f = 0; f < widths.size() && f < record.size(); ++f) {
      if (const ValueCheck c = characterFieldMisfit(widths[f], record[f]); !c.fits()) {
        out.record = r;
        out.field = f;
        out.check = c;
        return out;
      }
    }
  }
  return out;
}

}  // namespace vh::dbase
