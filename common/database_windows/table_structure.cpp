#include "common/database_windows/table_structure.h"

#include <QFile>
#include <cmath>

#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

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

}  // namespace vh
