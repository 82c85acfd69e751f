// Feeds arbitrary text and patterns to the locate window's wildcard search.
// First byte: the flags; then the pattern up to the first zero byte, then
// the text.  A find must lie in the text, begin at or behind the start and
// match again where it was found.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "text_tool/analysis/star_search.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::workbench;
  if (size < 2) return 0;
  const bool ignoreCase = data[0] & 1, wholeWord = data[0] & 2;
  const qsizetype start = (data[0] >> 2) - 8;
  const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  const qsizetype zero = rest.indexOf('\0');
  const QString pattern = QString::fromUtf8(zero < 0 ? rest : rest.left(zero));
  const QString text = QString::fromUtf8(zero < 0 ? QByteArray() : rest.mid(zero + 1));
  const StarMatch m = findStarPattern(text, start, pattern, ignoreCase, wholeWord);
  if (m.start == -1) return 0;
  if (m.start < std::max<qsizetype>(0, start) || m.length < 1 || m.start + m.length > text.size()) abort();
  if (m.captured.size() > kStarCaptureLimit) abort();
  const StarMatch again = findStarPattern(text, m.start, pattern, ignoreCase, wholeWord);
  if (again.start != m.start || again.length != m.length) abort();
  isWholeWordAt(text, m.start, m.length, pattern);
  return 0;
}
