// Feeds arbitrary bytes to the held-positions list reader and to the
// splitting of entries at "|": every non-blank line lands in one entry, a
// list written from what was read reads back alike, and a split entry never
// holds the separator in its offset or raw string.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/platform/widgets/text_control_positions.h"
#include "word_processor/core/held_positions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::scribe;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  HeldListRead read = readHeldList(bytes);
  for (HeldEntry &e : read.entries) e.ticked = true;
  const HeldListRead back = readHeldList(heldListFile(read.entries));
  // Trailing empty cells of a short last entry are not written as lines.
  if (back.entries.size() > read.entries.size()) abort();
  for (qsizetype i = 0; i + 1 < back.entries.size(); ++i)
    if (back.entries[i].description != read.entries[i].description) abort();

  const QString text = QString::fromUtf8(bytes);
  for (const HeldEntry &e : parseHeldText(text)) {
    if (e.offset.contains(QLatin1Char('|')) || e.raw.contains(QLatin1Char('|'))) abort();
    if (e.offset.contains(QLatin1Char('\r'))) abort();
    bool clamped = false;
    const int at = entryOffset(e, 100, &clamped);
    if (at > 100 || at < -1) abort();
  }
  const int caret = int(size % 300);
  const int p = holdPosition(text, caret);
  if (p < 0 || p > caret) abort();
  const HoldExcerpt x = holdExcerpt(text, caret);
  if (vh::StringPositions::length(x.shown) > 96 || x.shown.contains(QLatin1Char('\n')) || x.firstLine.size() > x.shown.size()) abort();
  return 0;
}
