// The returns-file reader on arbitrary bytes: every line that is no mark,
// comment or empty line becomes one row, a mark ticks at most the row
// before it, and no input makes the reader fail.  A difference aborts.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "corpus/search/quick_returns.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::corpus;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const LoadedReturns loaded = parseReturnsFile(bytes, QStringLiteral(";"), QStringLiteral("["), QStringLiteral("]"));
  if (!loaded.ok || loaded.rows.size() != loaded.ticked.size())
    std::abort();
  qsizetype lines = 0;
  for (const QByteArray &line : bytes.split('\n')) {
    QByteArray l = line;
    if (l.endsWith('\r'))
      l.chop(1);
    if (!l.isEmpty() && !l.startsWith("###:") && !l.startsWith(';'))
      ++lines;
  }
  if (loaded.rows.size() != lines)
    std::abort();
  for (const QuickReturn &r : loaded.rows)
    if (r.text.isEmpty() || r.node < 0)
      std::abort();
  return 0;
}
