// Feeds arbitrary text to the splitting of composite files: no crash, the
// parts lie inside the text in order, and every part name that passes the
// plain-name test names a file of the folder itself, never one elsewhere.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/core/composite_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  // Bytes 1 and 2 stand for the two markers, so that short inputs reach
  // headers, half headers and names of every kind.
  text.replace(QChar(1), vh::kCompositeStartMarker);
  text.replace(QChar(2), vh::kCompositeEndMarker);
  const QString folder = QStringLiteral("/composite/folder");
  qsizetype last = -1;
  for (const vh::CompositePart &part : vh::compositeParts(text)) {
    if (part.headerStart <= last) abort();
    last = part.headerStart;
    if (!(part.headerStart <= part.start && part.start <= part.end && part.end <= part.nextHeader &&
          part.nextHeader <= text.size()))
      abort();
    if (part.name != part.name.trimmed()) abort();
    if (!vh::isPlainPartName(part.name)) continue;
    const QFileInfo target(QDir(folder).filePath(part.name));
    if (target.absolutePath() != folder || target.fileName() != part.name) abort();
  }
  return 0;
}
