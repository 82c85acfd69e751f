#include "file_manager/backup/batch_list.h"

#include <QStringList>
#include <optional>

#include "common/platform/system/positional_settings.h"

namespace vh::shelver {

namespace {
int batchFlagNumber(const QString &line) {
  // Leading blanks and trailing text as a number reader takes them.
  const QString t = line.trimmed();
  qsizetype n = 0;
  if (n < t.size() && (t.at(n) == QLatin1Char('-') || t.at(n) == QLatin1Char('+'))) ++n;
  while (n < t.size() && t.at(n).isDigit()) ++n;
  bool ok = false;
  const int v = t.left(n).toInt(&ok);
  return ok ? v : 0;
}
bool batchLinePassedOver(const QString &line) { return line.trimmed().isEmpty() || line.startsWith(QLatin1Char(';')); }
}  // namespace

BatchList parseBatchList(const QByteArray &bytes) {
  QStringList lines;
  for (QByteArray raw : bytes.split('\n')) {
    if (raw.endsWith('\r')) raw.chop(1);
    lines << decodeFileLine(raw);
  }
  if (bytes.endsWith('\n')) lines.removeLast();
  BatchList list;
  qsizetype at = 0;
  auto nextUsed = [&]() -> std::optional<QString> {
    while (at < lines.size() && batchLinePassedOver(lines.at(at))) ++at;
    if (at >= lines.size()) return std::nullopt;
    return lines.at(at++);
  };
  if (const auto first = nextUsed()) list.manyDrives = batchFlagNumber(*first);
  if (const auto second = nextUsed()) list.driveUtility = batchFlagNumber(*second);
  while (const auto source = nextUsed()) {
    BatchItem item;
    item.source = *source;
    item.selected = at < lines.size() && lines.at(at) == QLatin1String("1");
    if (at < lines.size()) ++at;
    if (at < lines.size()) item.target = lines.at(at++);
    list.items << item;
  }
  return list;
}

QByteArray batchListBytes(const BatchList &list) {
  QByteArray out;
  const auto line = [&out](const QString &text) { out += encodeFileLine(text) + "\r\n"; };
  line(QString::number(list.manyDrives != 0 ? 1 : 0));
  line(QString::number(list.driveUtility));
  for (const BatchItem &item : list.items) {
    line(item.source);
    line(item.selected ? QStringLiteral("1") : QStringLiteral("0"));
    line(item.target);
  }
  return out;
}

}  // namespace vh::shelver
