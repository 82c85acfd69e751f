#include "common/database_windows/table_structure.h"

#include <QFile>
#include <cmath>

#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {
// The most fields a dBASE table can describe.
constexpr int kMaxTableFields = 255;
}  // namespace

int fieldCountOfHeaderLength(int headerLength) {
  return int(roundHalfEven((headerLength - 33) / 32.0));
}

TableHeader parseTableHeader(const QByteArray &bytes, int maxFields) {
  TableHeader h;
  if (bytes.size() < 10) {
    h.status = TableHeader::TooShort;
    return h;
  }
  const auto byte = [&bytes](qsizetype at) { return int(static_cast<unsigned char>(bytes[at])); };
  h.headerLength = byte(8) + 256 * byte(9);
  h.fieldCount = fieldCountOfHeaderLength(h.headerLength);
  if (h.fieldCount <= 0) return h;
  if (maxFields >= 0 && h.fieldCount > maxFields) return h;
  for (int k = 1; k <= h.fieldCount; ++k) {
    const qsizetype at = 32 * qsizetype(k);
    if (at + 18 > bytes.size()) {
      h.status = TableHeader::TooShort;
      return h;
    }
    HeaderField f;
    int n = 0;
    while (n < 10 && bytes[at + n] != '\0') ++n;
    f.name = fromAnsi(bytes.constData() + at, n);
    f.type = QString(QChar(ansiToUnicode(static_cast<unsigned char>(bytes[at + 11]))));
    f.length = byte(at + 16);
    f.decimals = byte(at + 17);
    h.fields.push_back(f);
  }
  return h;
}

TableHeader readTableHeader(const QString &path, int maxFields) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    TableHeader h;
    h.status = TableHeader::Unreadable;
    h.error = file.errorString();
    return h;
  }
  // The longest header two length bytes can name, and its descriptors.
  const QByteArray bytes = file.read(65535 + 32 * 3);
  if (file.error() != QFileDevice::NoError) {
    TableHeader h;
    h.status = TableHeader::Unreadable;
    h.error = file.errorString();
    return h;
  }
  return parseTableHeader(bytes, maxFields);
}

TableHeader parseCheckedTableHeader(const QByteArray &bytes, qint64 fileSize) {
  TableHeader h = parseTableHeader(bytes);
  if (h.status != TableHeader::Ok) {
    h.fields.clear();
    return h;
  }
  const qsizetype terminator = 32 * qsizetype(h.fieldCount + 1);
  if (h.headerLength > fileSize || h.fieldCount < 1 || h.fieldCount > kMaxTableFields ||
      terminator >= bytes.size() || terminator >= h.headerLength || bytes[terminator] != '\x0D') {
    h.status = TableHeader::Damaged;
    h.fields.clear();
  }
  return h;
}

TableHeader readCheckedTableHeader(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    TableHeader h;
    h.status = TableHeader::Unreadable;
    h.error = file.errorString();
    return h;
  }
  const QByteArray bytes = file.read(32 * (kMaxTableFields + 1) + 2);
  if (file.error() != QFileDevice::NoError) {
    TableHeader h;
    h.status = TableHeader::Unreadable;
    h.error = file.errorString();
    return h;
  }
  return parseCheckedTableHeader(bytes, file.size());
}

QByteArray emptyTableBytes(const QList<HeaderField> &fields, const QDate &today) {
  const int n = int(fields.size());
  int recordLength = 1;
  for (const HeaderField &f : fields) recordLength += f.length;
  const int headerLength = 32 * n + 34;
  QByteArray out(32, '\0');
  out[0] = char(3);
  out[1] = char(today.year() % 100);
  out[2] = char(today.month());
  out[3] = char(today.day());
  out[8] = char(headerLength & 0xFF);
  out[9] = char((headerLength >> 8) & 0xFF);
  out[10] = char(recordLength & 0xFF);
  out[11] = char((recordLength >> 8) & 0xFF);
  for (const HeaderField &f : fields) {
    QByteArray d(32, '\0');
    QString name = f.name;
    while (name.endsWith(QLatin1Char(' '))) name.chop(1);
    const QByteArray bytes = toAnsi(name).left(10);
    d.replace(0, bytes.size(), bytes);
    const QByteArray type = toAnsi(f.type.left(1));
    d[11] = type.isEmpty() ? 'C' : type[0];
    d[16] = char(f.length & 0xFF);
    d[17] = char(f.type == QLatin1String("N") ? f.decimals & 0xFF : 0);
    out += d;
  }
  out += QByteArray("\x0D\x00\x1A", 3);
  return out;
}

bool writeEmptyTable(const QString &path, const QList<HeaderField> &fields, QString *error) {
  return writeWholeFile(path, emptyTableBytes(fields, QDate::currentDate()), error);
}

}  // namespace vh
