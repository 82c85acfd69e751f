#pragma once
// The field descriptors of a dBASE table read byte by byte from its
// header, as the structure list of the table viewer and the model table of
// the report-form generator read them: the field count from the header
// length (bytes 8 and 9), n = (length - 33) / 32 rounded half to even, and
// for field k the descriptor at offset 32 k (name in bytes 0 to 9 up to the
// first zero byte, type at 11, length at 16, decimals at 17).

#include <QByteArray>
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

}  // namespace vh
