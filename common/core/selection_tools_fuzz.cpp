// Feeds arbitrary text to the two tools that work on a text's selection:
// title case keeps the length and changes nothing but the case of letters,
// and the web address taken from a selection lies inside it.

#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/core/link_helpers.h"
#include "common/core/text_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the character before the selection.
  const QString before = data[0] % 3 == 0 ? QString() : data[0] % 3 == 1 ? QStringLiteral(" ") : QStringLiteral("x");
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  const QString cased = vh::TitleCaseText(text, before);
  if (cased.size() != text.size()) abort();
  for (qsizetype i = 0; i < text.size(); ++i)
    if (cased[i] != text[i] && cased[i] != text[i].toUpper()) abort();
  const QString address = vh::urlInSelection(text);
  if (!address.isEmpty() && !text.contains(address)) abort();
  if (!address.isEmpty() && !address.startsWith(QStringLiteral("https://")) && !address.startsWith(QStringLiteral("www.")))
    abort();
  return 0;
}
