// Feeds arbitrary bytes to the reader of auto-replace lists: no entry holds
// a line break, every list the writer accepts reads back as the same
// pairs, and a list it refuses is told why.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/text_windows/auto_replace_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QList<vh::ReplacementPair> pairs = vh::readReplacementList(bytes);
  for (const vh::ReplacementPair &p : pairs) {
    for (const QString *s : {&p.find, &p.insert})
      if (s->contains(QLatin1Char('\r')) || s->contains(QLatin1Char('\n'))) abort();
    if (p.find.startsWith(QLatin1Char(';'))) abort();
  }
  QString problem;
  const std::optional<QByteArray> written = vh::replacementListBytes(pairs, QStringLiteral("list.lst"), &problem);
  if (!written) {
    // A UTF-8 list may hold letters the ANSI code page lacks; the refusal
    // says which entry.
    if (problem.isEmpty()) abort();
    return 0;
  }
  if (vh::readReplacementList(*written) != pairs) abort();
  return 0;
}
