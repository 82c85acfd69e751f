// The splitting of composite files on arbitrary text: every part lies
// inside the text and after the one before, a name that passes the
// plain-name test has no folder part, and a composite joined from plain
// names and marker-free contents splits back into exactly those names.
// A difference aborts.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/ansi.h"
#include "corpus/file_interface/composite_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh;
  using namespace vh::corpus;
  const QString text = fromAnsi(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

  qsizetype previousEnd = 0;
  for (const CompositePart &part : compositeParts(text)) {
    if (part.start < previousEnd || part.start > part.end || part.end > text.size()) std::abort();
    previousEnd = part.end;
    if (isPlainPartName(part.name) &&
        (part.name.contains(QLatin1Char('/')) || part.name.contains(QLatin1Char('\\')) || part.name == QLatin1String("..")))
      std::abort();
  }

  // The input cut at "\x01" gives name, content, name, content, ...
  const QStringList pieces = text.split(QChar(1));
  QStringList names;
  QString joined;
  for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
    const QString name = pieces[i].trimmed();
    QString content = pieces[i + 1];
    if (!isPlainPartName(name) || name.contains(QChar(0xA7)) || content.contains(QChar(0xA7))) continue;
    if (joined.size() > 0 && !joined.endsWith(QLatin1Char('\n'))) joined += QStringLiteral("\r\n");
    joined += compositeHeaderLine(name) + content;
    names << name;
  }
  QStringList split;
  for (const CompositePart &part : compositeParts(joined)) split << part.name;
  if (split != names) std::abort();
  return 0;
}
