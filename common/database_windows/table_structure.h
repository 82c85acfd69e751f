#pragma once
// The field descriptors of a dBASE table read byte by byte from its
// header, as the structure list of the table viewer and the model table of
// the report-form generator read them: the field count from the header
// length (bytes 8 and 9), n = (length - 33) / 32 rounded half to even, and
// for field k the descriptor at offset 32 k (name in bytes 0 to 9 up to the
// first zero byte, type at 11, length at 16, decimals at 17).

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace vh {

struct HeaderField {
  QString name;
  QString type;
  int length = 0;
  int decimals = 0;
  friend bool operator==(const HeaderField &, const HeaderField &) = default;
};

struct TableHeader {
  enum Status {
    Ok,
    Unreadable,  // the file could not be opened or read (error says why)
    TooShort,    // the header or a descriptor reaches past the end of the file
    Damaged,     // (checked reading) the header does not fit the file, names more
                 // fields than a table can have, or its descriptors do not end
                 // at the terminator byte 0x0D
  };
  Status status = Ok;
  QString error;
  int headerLength = 0;
  int fieldCount = 0;  // n as the header length gives it
  QList<HeaderField> fields;
};

// n from the header length.
int fieldCountOfHeaderLength(int headerLength);

// The descriptors from a header's bytes (the whole file or its start).
// With at most `maxFields` given (>= 0), a larger n reads no descriptor.
TableHeader parseTableHeader(const QByteArray &bytes, int maxFields = -1);
// The same from a file; only the header is read.
TableHeader readTableHeader(const QString &path, int maxFields = -1);

// The checked reading of a table's header for a program that trusts
// nothing of a file it did not write: besides the above, the header length
// must fit the file (fileSize), n must lie between 1 and the format's 255
// fields, and the byte after the last descriptor must be the terminator.
TableHeader parseCheckedTableHeader(const QByteArray &bytes, qint64 fileSize);
TableHeader readCheckedTableHeader(const QString &path);

// Why a typed field name cannot be written into a table's header: empty,
// longer than ten bytes, or holding a character the code page cannot hold
// or a control character; "" when it can.
QString fieldNameProblem(const QString &name);
// Why a field of this type, length and decimals cannot be stored (decimals
// count for N and F only); "" when it can.
QString fieldShapeProblem(const QString &type, int length, int decimals);
// Why these fields cannot make a table, naming the field (its number from
// 1 and its name): a name fieldNameProblem refuses, two names equal but for
// case, a type, length or decimal count the dBASE codec cannot store, or
// more than 255 fields (255 fields of 254 bytes still fit a record's
// length); "" when they can.
QString tableFieldsProblem(const QList<HeaderField> &fields);

// An empty dBASE III table with these fields, byte by byte: version 3,
// the date of `today` (two-digit year, month, day), no records, header
// length 32 n + 34, record length 1 + the field lengths, one descriptor per
// field (the name without trailing blanks zero-padded to 11 bytes, the type
// letter, the length, the decimals for N and F only), then 0x0D, 0 and 0x1A.
// A name longer than ten bytes is cut to ten.  With an M field the version
// is 0x83, a dBASE III table with a memo file.
QByteArray emptyTableBytes(const QList<HeaderField> &fields, const QDate &today);
// Writes it whole or not at all (an existing file is replaced), and with an
// M field an empty memo file (".dbt") beside it, also whole; when the table
// cannot be written, a memo file this call made is taken away again.
// A table some program holds open (its lock) is not replaced.
bool writeEmptyTable(const QString &path, const QList<HeaderField> &fields, QString *error = nullptr);

}  // namespace vh
