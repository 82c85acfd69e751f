#include "database_editor/sort_delete.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "common/database_windows/table_messages.h"
#include "common/platform/system/ansi.h"

namespace vh::vault {

namespace {

// Code page 850's letters at the bytes that hold them.
struct Cp850Letter {
  unsigned char byte;
  char16_t letter;
};
constexpr Cp850Letter kCp850Letters[] = {
    {128, u'Ç'}, {129, u'ü'}, {130, u'é'}, {131, u'â'}, {132, u'ä'}, {133, u'à'}, {134, u'å'}, {135, u'ç'},
    {136, u'ê'}, {138, u'è'}, {140, u'î'}, {141, u'ì'}, {142, u'Ä'}, {143, u'Å'}, {144, u'É'}, {145, u'æ'},
    {146, u'Æ'}, {147, u'ô'}, {148, u'ö'}, {149, u'ò'}, {150, u'û'}, {151, u'ù'}, {152, u'ÿ'}, {153, u'Ö'},
    {154, u'Ü'}, {155, u'ø'}, {157, u'Ø'}, {160, u'á'}, {161, u'í'}, {162, u'ó'}, {163, u'ú'}, {164, u'ñ'},
    {165, u'Ñ'}, {181, u'Á'}, {182, u'Â'}, {183, u'À'}, {198, u'ã'}, {199, u'Ã'}, {208, u'ð'}, {209, u'Ð'},
    {210, u'Ê'}, {212, u'È'}, {214, u'Í'}, {215, u'Î'}, {222, u'Ì'}, {224, u'Ó'}, {225, u'ß'}, {226, u'Ô'},
    {227, u'Ò'}, {231, u'þ'}, {232, u'Þ'}, {233, u'Ú'}, {234, u'Û'}, {235, u'Ù'}, {236, u'ý'}, {237, u'Ý'},
};

const std::array<char16_t, 256> &keyCharacters() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = (b >= 32 && b <= 126) ? char16_t(b) : u' ';
    for (const Cp850Letter &l : kCp850Letters) t[l.byte] = l.letter;
    return t;
  }();
  return table;
}

bool sameFields(const QList<dbase::Field> &a, const QList<dbase::Field> &b) {
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i) {
    const dbase::Field &x = a[i], &y = b[i];
    if (x.name.compare(y.name, Qt::CaseInsensitive) != 0 || x.type != y.type || x.length != y.length ||
        x.decimals != y.decimals)
      return false;
  }
  return true;
}

struct RecordCounts {
  quint32 reported = 0, held = 0;
};

// The header's count and the whole records the file's length holds, when
// the file is shorter than its count says.
std::optional<RecordCounts> recordsMissing(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray head = file.read(12);
  if (head.size() < 12) return std::nullopt;
  const auto byte = [&](int i) { return quint32(static_cast<unsigned char>(head[i])); };
  const quint32 reported = byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24;
  const quint32 headerLength = byte(8) | byte(9) << 8, recordLength = byte(10) | byte(11) << 8;
  if (recordLength == 0 || file.size() < qint64(headerLength)) return std::nullopt;
  const quint64 held = quint64(file.size() - headerLength) / recordLength;
  if (held >= reported) return std::nullopt;
  return RecordCounts{reported, quint32(held)};
}

QString damagedTableText(const QString &path, const RecordCounts &counts, bool sorting) {
  QString text = QStringLiteral("This database is corrupt:   ") + path +
                 QStringLiteral("\r\n\r\nNumber of records as reported by header:  ") + QString::number(counts.reported) +
                 QStringLiteral("\r\nNumber of records as read from file:  ") + QString::number(counts.held) +
                 QStringLiteral("\r\n\r\n");
  text += sorting ? QStringLiteral("The sorting operation will be aborted now.")
                  : QStringLiteral("No record deletion carried out.");
  return text + QStringLiteral(
                    " It is suggested that you examine this database.\r\n"
                    "If the contents are displayed normally on screen then you should copy the database\r\n"
                    "to a delimited text and then import the delimited text file into a empty (shell) database\r\n"
                    "(the relevant options are in the Copy menu on the main level).\r\n\r\n"
                    "You can then sort this new database on the current level.");
}

QByteArray trimmedRight(QByteArray bytes) {
  while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\0')) bytes.chop(1);
  return bytes;
}

}  // namespace

QString normaliseSortKey(const QByteArray &bytes) {
  const auto &map = keyCharacters();
  QString key(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) key[i] = QChar(map[static_cast<unsigned char>(bytes[i])]);
  return key;
}

std::vector<quint32> sortedRecordOrder(const dbase::Table &table, QList<int> keyFields,
                                       const std::function<bool(quint32)> &step, bool *stopped) {
  if (stopped) *stopped = false;
  std::sort(keyFields.begin(), keyFields.end());
  keyFields.erase(std::unique(keyFields.begin(), keyFields.end()), keyFields.end());
  keyFields.removeIf([&](int f) { return f < 0 || f >= table.fieldCount(); });
  if (keyFields.size() > kMaxSortFields) keyFields.resize(kMaxSortFields);
  const quint32 n = table.recordCount();
  std::vector<quint32> order(n);
  for (quint32 r = 0; r < n; ++r) order[r] = r;
  if (keyFields.isEmpty()) return order;
  // Folded first: not every collation the system offers can ignore case.
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<QCollatorSortKey> keys;
  keys.reserve(n);
  const auto &map = keyCharacters();
  QString key;
  for (quint32 r = 0; r < n; ++r) {
    // The normalised key, folded as it is built.
    key.resize(0);
    for (int f : keyFields) {
      const QByteArray raw = table.rawValue(r, f);
      qsizetype end = raw.size();
      while (end > 0 && (raw[end - 1] == ' ' || raw[end - 1] == '\0')) --end;
      for (qsizetype i = 0; i < end; ++i) key += QChar(map[static_cast<unsigned char>(raw[i])]).toCaseFolded();
      key += QLatin1Char(' ');
    }
    keys.push_back(collator.sortKey(key));
    if (step && (r + 1) % 20 == 0 && !step(r + 1)) {
      if (stopped) *stopped = true;
      return {};
    }
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](quint32 a, quint32 b) { return keys[a].compare(keys[b]) < 0; });
  return order;
}

QString rewriteRefusalText(const QString &path, const dbase::Problem &problem, bool sorting) {
  if (problem.error == dbase::Error::BadStructure)
    if (const auto counts = recordsMissing(path)) return damagedTableText(path, *counts, sorting);
  if (problem.error == dbase::Error::InUse)
    return path + QStringLiteral(": it is open in another program; close it there first.");
  if (problem.error == dbase::Error::WriteFailed)
    return path + QStringLiteral(": it could not be written (") + problem.detail +
           QStringLiteral("); the table is as it was.");
  return openFailureText(path, problem);
}

bool tableMissesRecords(const QString &path) { return recordsMissing(path).has_value(); }

SortOutcome sortTables(const QStringList &paths, const QList<int> &keyFields,
                       const std::function<bool(const QString &, quint32)> &progress) {
  SortOutcome out;
  QList<dbase::Field> firstFields;
  QString firstPath;
  for (const QString &path : paths) {
    if (progress && !progress(path, 0)) break;
    dbase::Problem problem;
    auto table = dbase::Table::open(path, dbase::Table::Mode::Exclusive, &problem);
    if (!table) {
      out.refused.push_back(rewriteRefusalText(path, problem));
      continue;
    }
    if (firstPath.isEmpty()) {
      firstPath = path;
      firstFields = table->fields();
    } else if (!sameFields(firstFields, table->fields())) {
      out.refused.push_back(path + QStringLiteral(": its fields differ from those of ") + firstPath +
                            QStringLiteral("; it was not sorted."));
      continue;
    }
    bool stopped = false;
    const std::vector<quint32> order = sortedRecordOrder(
        *table, keyFields, progress ? [&](quint32 done) { return progress(path, done); } : std::function<bool(quint32)>(),
        &stopped);
    if (stopped) break;
    if (!table->replaceFile(order, false, &problem)) {
      out.refused.push_back(rewriteRefusalText(path, problem));
      continue;
    }
    out.sorted.push_back(path);
    if (progress) progress(path, table->recordCount());
  }
  return out;
}

QString purgeListLine(const dbase::Table &table, quint32 record) {
  QString line;
  const int shown = std::min(12, table.fieldCount());
  for (int f = 0; f < shown; ++f) {
    QByteArray raw = table.rawValue(record, f);
    for (char &c : raw)
      if (static_cast<unsigned char>(c) < 32) c = ' ';
    const QString text = fromAnsi(trimmedRight(raw));
    if (!text.trimmed().isEmpty()) line += text + QStringLiteral("; ");
  }
  return line;
}

bool isEmptyRecordLine(const QString &line) {
  for (QChar c : line)
    if (c != QLatin1Char(' ') && c != QLatin1Char('0') && c != QLatin1Char(';')) return false;
  return true;
}

bool purgeTable(const QString &path, const QSet<quint32> &remove, dbase::Problem *problem) {
  auto table = dbase::Table::open(path, dbase::Table::Mode::Exclusive, problem);
  if (!table) return false;
  std::vector<quint32> kept;
  kept.reserve(table->recordCount());
  for (quint32 r = 0; r < table->recordCount(); ++r)
    if (!remove.contains(r)) kept.push_back(r);
  return table->replaceFile(kept, true, problem);
}

}  // namespace vh::vault
