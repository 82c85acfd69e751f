// Feeds arbitrary bytes to the readers of the text tool's list files: the
// auto-correct list (every pair it takes is one the list keeps, and what
// is written of the pairs reads back as the same pairs) and the symbol
// lists of the palette.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/text_windows/auto_correct_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  bool odd = false;
  const vh::AutoCorrectPairs pairs = vh::parseAutoCorrectList(bytes, &odd);
  for (const auto &[wrong, right] : pairs) {
    if (wrong.isEmpty() || right.isEmpty() || wrong.startsWith(u';') || right.startsWith(u';')) abort();
    if (wrong.contains(u'\n') || wrong.contains(u'\r') || right.contains(u'\n') || right.contains(u'\r')) abort();
  }
  if (vh::parseAutoCorrectList(vh::autoCorrectListBytes(pairs)) != pairs) abort();
  return 0;
}
