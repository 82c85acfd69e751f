#pragma once
// dBASE III and IV tables (.dbf) with their memo files (.dbt), read and
// written in place, the way the suite's database programs use them:
// records are read on demand, an edited record is written back where it
// stands, a changed memo is appended to the memo file, and records marked
// deleted ("*") stay in the file.  Text is Windows-1252.
//
// Versions: 0x03 (no memo), 0x83 (dBASE III with .dbt), 0x8B (dBASE IV
// with .dbt, memo blocks with a length header).  Field types C, N, F, D, L
// and M.  Anything else is refused when the table opens, as is a header
// whose lengths do not agree with each other or with the file's size, so a
// damaged file is never written to.

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace vh::dbase {

inline constexpr unsigned char kVersionDbase3 = 0x03;
inline constexpr unsigned char kVersionDbase3Memo = 0x83;
inline constexpr unsigned char kVersionDbase4Memo = 0x8B;
inline constexpr int kMemoBlockSize = 512;
inline constexpr int kMaxFields = 255;

// Whether a field of this type, length and decimals can be stored: C 1 to
// 254, N and F 1 to 20 with fewer decimals than the length less one, D 8,
// L 1, M 10.
bool validFieldShape(char type, int length, int decimals);
// An empty memo file of the version (next free block 1; dBASE IV also
// names the table and its block size).
QByteArray emptyMemoFileBytes(unsigned char version, const QString &tablePath);
// The memo file a new table of this path gets: its name with ".dbt".
QString memoPathOf(const QString &tablePath);
// The memo file beside an existing table (its name with ".dbt" in any
// letter case); empty when there is none.
QString existingMemoPathOf(const QString &tablePath);

struct Field {
  QString name;
  char type = 'C';  // C, N, F, D, L or M
  int length = 0;
  int decimals = 0;
  int offset = 0;  // of the field's first byte within a record (the deletion flag is byte 0)
};

// Why a table could not be opened, created or written.
enum class Error {
  None,
  NotFound,
  NoAccess,          // the system refused to open or lock the file
  InUse,             // another program holds the table
  NotDbase,          // too short, or a version byte of no dBASE table
  UnsupportedVersion,
  BadStructure,      // header length, field count, record length and file size disagree
  UnknownFieldType,
  MissingMemoFile,
  BadMemoFile,
  WriteFailed,
  BadValue,          // a value the field cannot hold
  UncountedRecords,  // the file holds records beyond its record count
};

struct Problem {
  Error error = Error::None;
  QString detail;  // the system's reason, the unknown type, the memo file's path ...
  explicit operator bool() const { return error != Error::None; }
};

// What is wrong with a value typed for a field.
struct ValueCheck {
  enum Kind { Fits, TooLong, NotNumber, BadDate, BadLogical, Unencodable };
  Kind kind = Fits;
  int length = 0;      // the encoded length, for TooLong
  QString character;   // the first character the code page cannot hold
  bool fits() const { return kind == Fits; }
};

// A table's lock, taken for the time a new file takes the table's place.
// A table open here or in another program holds its lock; replaced under
// its holder, the holder's later writes would go into a file no longer
// there and be lost.  With no file of the path there is nothing to hold.
class ReplaceLock {
 public:
  explicit ReplaceLock(const QString &path);
  ~ReplaceLock();
  ReplaceLock(const ReplaceLock &) = delete;
  ReplaceLock &operator=(const ReplaceLock &) = delete;
  // False when the table is held open (Error::InUse) or cannot be locked.
  bool taken(Problem *problem = nullptr) const;

 private:
  int fd_ = -1;
  Problem refused_;
};

class Table {
 public:
  // ReadOnlyCopy is ReadOnly for a table looked at once and let go (a
  // search over many tables): its files are read into memory rather than
  // mapped, which for a small file costs less than making and taking down
  // a mapping and its page faults, and what others write later is not
  // seen.  Files larger than kCopyLimit are mapped all the same.
  enum class Mode { ReadOnly, Exclusive, ReadOnlyCopy };
  static constexpr qint64 kCopyLimit = qint64(16) << 20;

  ~Table();
  Table(const Table &) = delete;
  Table &operator=(const Table &) = delete;

  // Opens a table and its memo file.  Exclusive opens for writing and holds
  // an advisory lock on the table while the object lives; another holder
  // of the lock gives Error::InUse.
  static std::unique_ptr<Table> open(const QString &path, Mode mode, Problem *problem = nullptr);
  // A read-only table over bytes in memory (tests and fuzzing).
  static std::unique_ptr<Table> fromBytes(const QByteArray &dbf, const QByteArray &dbt,
                                          Problem *problem = nullptr);
  // Writes an empty table (and an empty memo file when a field is M) whole
  // or not at all.  version 0 picks 0x83 with a memo field, else 0x03.
  // A table someone holds open (its lock) is left alone: Error::InUse.
  static bool create(const QString &path, const QList<Field> &fields, unsigned char version = 0,
                     Problem *problem = nullptr);

  QString path() const { return path_; }
  QString memoPath() const { return memoPath_; }
  unsigned char version() const { return version_; }
  bool hasMemo() const { return memoBase_ != nullptr || memoRequired_; }
  bool writable() const { return fd_ >= 0; }
  const QList<Field> &fields() const { return fields_; }
  int fieldCount() const { return int(fields_.size()); }
  int fieldIndex(const QString &name) const;  // -1 when none; ignores case
  int headerLength() const { return headerLength_; }
  int recordLength() const { return recordLength_; }
  // Every record in the file, the deleted ones included.
  quint32 recordCount() const { return recordCount_; }
  QDate lastUpdate() const;

  bool isDeleted(quint32 record) const;
  // The field's bytes as stored.
  QByteArray rawValue(quint32 record, int field) const;
  // Every counted record's bytes as stored, one after the other, each
  // recordLength() long with its deletion mark first: a search can pass
  // over the records whose bytes cannot hold what it looks for before it
  // decodes a value.
  QByteArrayView recordBytes() const;
  // The memo file's bytes as they stand, header and unused blocks too;
  // empty without a memo file.
  QByteArrayView memoFileBytes() const;
  // The value as shown: C without trailing blanks, N and F trimmed, D as
  // yyyy-mm-dd (empty when blank), L as its letter (empty for "?" or
  // blank), M the memo's text.
  QString value(quint32 record, int field) const;
  // A memo's text; ok false when its pointer leads past the memo file or
  // its length does not fit (the text is then empty).
  QString memo(quint32 record, int field, bool *ok = nullptr) const;
  QByteArray memoBytes(quint32 record, int field, bool *ok = nullptr) const;

  // Whether a value can be stored in the field as typed.
  ValueCheck check(int field, const QString &text) const;
  // The bytes a value is stored as (the memo pointer excepted); nullopt
  // when it does not fit.
  std::optional<QByteArray> encode(int field, const QString &text) const;

  // Writes the changed fields of one record in place; memos are appended
  // to the memo file.  Nothing is written unless every value fits.  The
  // header's date becomes today's.
  bool writeRecord(quint32 record, const QHash<int, QString> &values, Problem *problem = nullptr);
  // Appends a record (fields by position; missing ones blank).
  bool appendRecord(const QStringList &values, quint32 *record = nullptr, Problem *problem = nullptr);
  bool setDeleted(quint32 record, bool deleted, Problem *problem = nullptr);
  // Where both files end now: records appended afterwards (an import that
  // fails part way) can be taken back to leave the table as it was.
  struct End {
    quint32 records = 0;
    qint64 size = 0, memoSize = 0;
    quint32 nextMemoBlock = 0;
    QByteArray header;  // the date and the record count, as they stand
    QByteArray tail;    // what follows the last record (its end mark)
  };
  End end() const;
  // Cuts both files back to `end` and puts back its header bytes; false
  // when the records appended since could not all be taken back.
  bool takeBackTo(const End &end, Problem *problem = nullptr);

  // The table rewritten as sort and purge need it: the header as it
  // stands (version byte, every descriptor, the terminator and what
  // follows it) with the date of `today` and the new record count, then
  // the records named in `order`, each with its bytes unchanged (its memo
  // pointers too, so the memo file serves as it is), and the end mark.
  // With `unmark` every record is written without its deletion mark.
  QByteArray rewrittenBytes(const std::vector<quint32> &order, bool unmark, const QDate &today) const;
  // Writes that beside the table and puts it in the table's place when it
  // is whole; a failed write leaves the table as it was.  The object no
  // longer shows the file afterwards: let it go.
  // Refused (Error::UncountedRecords) when the file holds more than its
  // count says, for those records would be lost.
  bool replaceFile(const std::vector<quint32> &order, bool unmark, Problem *problem = nullptr);
  // Whether anything but end marks and zero bytes follows the counted
  // records: records a lower count leaves out.
  bool holdsUncountedRecords() const;

 private:
  Table();
  bool parse(Problem *problem);
  bool parseMemoHeader(Problem *problem);
  bool mapFiles(Problem *problem);
  // A file of *size bytes mapped whole; nothing for an empty file.
  static bool mapWhole(int fd, void **map, const unsigned char **base, qint64 *size, Problem *problem);
  // The file read into *own (or mapped, above kCopyLimit).
  static bool copyFile(int fd, QByteArray *own, void **map, const unsigned char **base, qint64 *size,
                       Problem *problem);
  bool writeAt(int fd, qint64 offset, const QByteArray &bytes, Problem *problem);
  // False (Error::WriteFailed) when the table or its memo file no longer
  // stands at its path (deleted, moved, or another file put in its place),
  // or another program wrote to it since this object last read or wrote
  // it: a write from what was read then would undo what the other wrote.
  bool stillInPlace(Problem *problem) const;
  // What a file written here looked like after this object's last read or
  // write of it, to tell another program's writes from its own.
  struct Stamp {
    bool known = false;
    qint64 size = 0, mtimeNs = 0;
  };
  static Stamp stampOf(int fd);
  void noteStamp(int fd);
  Stamp stamp_, memoStamp_;
  // Cuts a file written here back to `size` bytes, its held bytes too.
  bool cutFile(int fd, qint64 size);
  // The bytes held in memory for a file written here, or null when the
  // file is mapped.
  QByteArray *heldBytesOf(int fd);
  void refreshHeld();
  std::optional<QByteArray> appendMemo(const QByteArray &text, Problem *problem);
  bool touchHeader(Problem *problem);
  const unsigned char *recordBase(quint32 record) const;
  // Where a memo's text lies in the memo file; false when the pointer or
  // the length is damaged (the text is then empty).
  bool memoSpan(quint32 record, int field, const unsigned char **text, qint64 *length) const;

  QString path_, memoPath_;
  // The file's bytes: mapped from the file, or the caller's buffer.
  const unsigned char *base_ = nullptr;
  qint64 size_ = 0;
  const unsigned char *memoBase_ = nullptr;
  qint64 memoSize_ = 0;
  QByteArray ownDbf_, ownDbt_;
  void *map_ = nullptr, *memoMap_ = nullptr;
  // A file held for writing lies in ownDbf_ / ownDbt_ rather than mapped
  // (files above kCopyLimit stay mapped).
  bool dbfHeld_ = false, dbtHeld_ = false;
  int fd_ = -1, memoFd_ = -1;
  int readFd_ = -1, memoReadFd_ = -1;

  unsigned char version_ = 0;
  bool memoRequired_ = false;
  QList<Field> fields_;
  int headerLength_ = 0;
  int recordLength_ = 0;
  quint32 recordCount_ = 0;
  int memoBlockSize_ = kMemoBlockSize;
  quint32 nextMemoBlock_ = 1;
};

// A table of character fields written byte by byte, as the programs'
// exports make them: version 3, the given date, the record count in four
// bytes, the language byte of Windows ANSI (0x03, at offset 29), a header
// of 32 x fields + 34 bytes (its end mark followed by a
// zero byte), records of a blank and each value in Windows-1252, cut or
// padded with blanks to its field's width, and the end-of-file mark.
// Field names are cut to 10 bytes; widths to 1..254.
QByteArray characterTableBytes(const QStringList &names, const QList<int> &widths, const QList<QStringList> &records,
                               const QDate &date);
// The records characterTableBytes cannot write as they stand: one holding a
// letter Windows-1252 lacks (dBASE III names no UTF-8 code page and the
// suite's table reader reads Windows-1252, so it is written as "?") or a
// value longer than its field (cut).
qsizetype recordsCharacterTableCannotHold(const QList<int> &widths, const QList<QStringList> &records);
// The warning after a word list table was written with `lost` such rows.
QString characterTableLostLettersText(qsizetype lost, const QString &path);
// The same written whole or not at all; false with the reason.  A table
// held open (here or in another program, ReplaceLock) is not replaced.
bool writeCharacterTable(const QString &path, const QStringList &names, const QList<int> &widths,
                         const QList<QStringList> &records, QString *error = nullptr);
// The first value of such a table that its field cannot hold as it is
// (trimmed, as written): longer than the field's width, or holding a
// character Windows-1252 lacks, which characterTableBytes would cut or
// turn into "?".  An export that must not alter its words refuses it.
struct CharacterMisfit {
  int record = -1;  // -1: every value fits
  int field = -1;
  ValueCheck check;
  bool found() const { return record >= 0; }
};
CharacterMisfit firstCharacterMisfit(const QList<int> &widths, const QList<QStringList> &records);

// The number a text begins with, as the database programs read numbers
// from text for a numeric field: blanks skipped, a sign, digits with "."
// as the decimal point; "0" when it begins with none.  The digits are kept
// as they stand, however many there are.
QString leadingNumberText(const QString &text);

// Parses the date forms a user may type: yyyy-mm-dd, yyyymmdd, dd.mm.yyyy
// and mm/dd/yyyy.  An invalid date gives a null QDate.
QDate parseDate(const QString &text);

}  // namespace vh::dbase
