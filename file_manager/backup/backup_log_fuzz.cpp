// Feeds arbitrary bytes to the reading back of the backup log: a path
// written into a file line is among the paths the line is read as (the
// first one unless the path ends in a blank), through the log's own
// encoding; and any line at all is read without a crash.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "file_manager/backup/backup_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::shelver;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  // Any line of a log read back.
  (void)logFilePaths(bytes, [](const QString &) { return true; });
  if (size < 6) return 0;

  // The first bytes choose the size, date and date style; the rest is the path.
  const qint64 fileSize = (qint64(data[0]) << 24 | qint64(data[1]) << 16 | qint64(data[2]) << 8 | data[3]) + 1;
  const QDateTime when = QDateTime::fromSecsSinceEpoch(qint64(data[4]) * 86400 * 300 + 60 * data[5]);
  QString path = QString::fromUtf8(bytes.mid(6));
  path.remove(QLatin1Char('\r'));
  path.remove(QLatin1Char('\n'));
  path = QLatin1Char('/') + path;
  const QString line = logFileLine(path, fileSize, when, (data[5] & 1) != 0);
  const QString back = decodeLogLine(encodeLogLine(line));
  if (back != line) std::abort();
  const QStringList readings = logLinePathCandidates(back);
  if (!readings.contains(path)) std::abort();
  if (!path.endsWith(QLatin1Char(' ')) && readings.first() != path) std::abort();
  return 0;
}
