// Feeds arbitrary bytes to the finds-list reader: every line becomes a row,
// a row with a folder came from a line with its three tabs, and a row that
// may stand in a list is read back as it was written.

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"
#include "find_text/finds_rows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  vh::ListFileOptions options;
  options.dropEmptyLines = true;
  for (const QString &line : vh::splitListLines(bytes, options)) {
    const vh::seeker::FindsRow row = vh::seeker::parseFindsListLine(line);
    if (!row.folder.isEmpty() && line.count(QLatin1Char('\t')) < 3) abort();
    const QString path = vh::seeker::rowPath(row.name, row.folder);
    if (!path.isEmpty() && (row.folder.isEmpty() || row.name.trimmed().isEmpty())) abort();
    if (!vh::seeker::fitsFindsList(row)) continue;
    const vh::seeker::FindsRow back = vh::seeker::parseFindsListLine(vh::seeker::findsListLine(row));
    if (back.name != row.name || back.folder != row.folder || back.date != row.date || back.location != row.location)
      abort();
  }
  return 0;
}
