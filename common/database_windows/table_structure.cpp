#include "common/database_windows/table_structure.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cmath>

#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/not_a_file.h"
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
  // A pipe would hold the reader until another program writes to it, and a
  // device would give bytes without end: neither is a table.
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    TableHeader h;
    h.status = TableHeader::Unreadable;
    h.error = notAFileReason(info);
    return h;
  }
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
  bool memo = false;
  for (const HeaderField &f : fields) memo = memo || f.type == QLatin1String("M");
  QByteArray out(32, '\0');
  out[0] = char(memo ? dbase::kVersionDbase3Memo : dbase::kVersionDbase3);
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
    // A float field has its decimals as a numeric one does; a model's F
    // field keeps them.
    d[17] = char(f.type == QLatin1String("N") || f.type == QLatin1String("F") ? f.decimals & 0xFF : 0);
    out += d;
  }
  out += QByteArray("\x0D\x00\x1A", 3);
  return out;
}

bool writeEmptyTable(const QString &path, const QList<HeaderField> &fields, QString *error) {
  const QByteArray table = emptyTableBytes(fields, QDate::currentDate());
  const auto version = static_cast<unsigned char>(table[0]);
  const QString memoPath = dbase::memoPathOf(path);
  // A table open in a window here or in another program would go on being
  // edited in the file this one replaces, and every later edit be lost.
  const dbase::ReplaceLock held(path);
  if (!held.taken()) {
    if (error) *error = QStringLiteral("The table is open in a program (this one or another); close it there first.");
    return false;
  }
  if (version != dbase::kVersionDbase3Memo) {
    const bool replacing = QFileInfo(path).isFile();
    if (!writeWholeFile(path, table, error)) return false;
    // The memo file of the table this one replaced belongs to no table now.
    if (replacing && QFileInfo(memoPath).isFile()) QFile::remove(memoPath);
    return true;
  }
  // A table with memo fields cannot be opened without its memo file; an
  // old memo file would hand its texts to the new table's first memos.
  // The memo file of the table being replaced is moved aside, not
  // overwritten: when the new table cannot be written, the old table gets
  // its memo texts back.
  QString aside;
  if (QFileInfo(memoPath).isFile()) {
    for (int n = 0; aside.isEmpty() || QFileInfo::exists(aside); ++n)
      aside = memoPath + QStringLiteral(".old%1").arg(n);
    if (!QFile::rename(memoPath, aside)) {
      if (error) *error = QStringLiteral("The memo file %1 cannot be replaced.").arg(memoPath);
      return false;
    }
  }
  // Only a memo file this call wrote is taken away: what stood there and
  // was refused (a pipe, a folder) is not this call's to remove.
  bool memoWritten = false;
  const auto restore = [&] {
    if (memoWritten) QFile::remove(memoPath);
    if (!aside.isEmpty()) QFile::rename(aside, memoPath);
  };
  if (!writeWholeFile(memoPath, dbase::emptyMemoFileBytes(version, path), error)) {
    restore();
    return false;
  }
  memoWritten = true;
  if (!writeWholeFile(path, table, error)) {
    restore();
    return false;
  }
  if (!aside.isEmpty()) QFile::remove(aside);
  return true;
}

QString fieldNameProblem(const QString &name) {
  if (name.trimmed().isEmpty()) return QStringLiteral("The field name is empty.");
  for (const QChar c : name) {
    const QString one(c);
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSurrogate() || fromAnsi(toAnsi(one)) != one)
      return QStringLiteral("The field name holds a character that a dBASE table cannot store: \"") +
             (c.unicode() < 0x20 ? QStringLiteral("code %1").arg(c.unicode()) : one) + QStringLiteral("\".");
  }
  if (toAnsi(name).size() > 10) return QStringLiteral("Field name cannot be longer than 10 characters.");
  return QString();
}

QString fieldShapeProblem(const QString &type, int length, int decimals) {
  const QByteArray letter = toAnsi(type.trimmed());
  const int counted = letter == "N" || letter == "F" ? decimals : 0;
  if (letter.size() == 1 && dbase::validFieldShape(letter[0], length, counted)) return QString();
  return QStringLiteral("type \"%1\", length %2, decimals %3 cannot be stored.  C fields are 1 to 254 long, "
                        "N and F fields 1 to 20 with at least two places more than their decimals, D fields 8, "
                        "L fields 1 and M fields 10.")
      .arg(type.trimmed())
      .arg(length)
      .arg(decimals);
}

QString tableFieldsProblem(const QList<HeaderField> &fields) {
  if (fields.size() > kMaxTableFields)
    return QStringLiteral("A dBASE table holds at most %1 fields; these are %2.").arg(kMaxTableFields).arg(fields.size());
  const auto named = [](int k, const HeaderField &f) {
    return QStringLiteral("Field %1 (\"%2\")").arg(k).arg(f.name.trimmed());
  };
  QHash<QString, int> seen;
  for (int i = 0; i < fields.size(); ++i) {
    const HeaderField &f = fields[i];
    QString name = f.name;
    while (name.endsWith(QLatin1Char(' '))) name.chop(1);
    const QString nameProblem = fieldNameProblem(name);
    if (!nameProblem.isEmpty()) return named(i + 1, f) + QStringLiteral(": ") + nameProblem;
    const QString key = name.toUpper();
    if (seen.contains(key))
      return QStringLiteral("Fields %1 and %2 have the same name \"%3\" (case does not count in a dBASE table).")
          .arg(seen.value(key))
          .arg(i + 1)
          .arg(name);
    seen.insert(key, i + 1);
    const QString shape = fieldShapeProblem(f.type, f.length, f.decimals);
    if (!shape.isEmpty()) return named(i + 1, f) + QStringLiteral(": ") + shape;
  }
  return QString();
}

}  // namespace vh
