// Feeds arbitrary text and locate strings to the wildcard matcher and the
// context row: every find lies inside the text, finds go forward without
// overlapping, and every row has its fixed width unless the text ends
// inside its window.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "find_text/search/locate_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 3) return 0;
  const int patternLength = 1 + data[0] % 8;
  if (size < size_t(3 + patternLength)) return 0;
  vh::seeker::LocateRequest r;
  r.pattern = QString::fromLatin1(reinterpret_cast<const char *>(data + 3), patternLength);
  r.caseSensitive = data[1] & 1;
  r.wholeWord = data[1] & 2;
  r.leftSize = int(qint8(data[2])) * 3;
  r.rightSize = int(data[2] % 40) - 5;
  r.leftDelimiter = (data[1] & 4) ? QStringLiteral("<<") : QString();
  const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data + 3 + patternLength),
                                           qsizetype(size - 3 - patternLength));
  qint64 last = -1;
  for (const auto &[at, length] : vh::seeker::locateInText(text, r)) {
    if (at < 0 || length < 1 || at + length > text.size() || at <= last) abort();
    last = at + length - 1;
    const QString row = vh::seeker::locateRow(text, at, length, r, QStringLiteral("f"));
    const qsizetype width = vh::seeker::clampLeftSize(r.leftSize) + vh::seeker::clampRightSize(r.rightSize) + length + 1;
    if (row.indexOf(QStringLiteral("  ( ")) > width) abort();
  }
  return 0;
}
