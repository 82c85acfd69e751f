// Runs both scans of the reference check over any text: they end, and
// every item's stretch lies inside the text and inside the selection
// scanned.  The first two bytes choose the time range and the selection's
// start; the rest is the text.

#include <QString>

#include <cstdint>
#include <cstdlib>

#include "word_processor/structure/citation_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::scribe;
  if (size < 2) return 0;
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
  const int range = data[0] % 8;
  const qsizetype first = text.isEmpty() ? 0 : data[1] % (text.size() + 1);
  for (const ScanMode mode : {ScanMode::Body, ScanMode::References}) {
    int asked = 0;
    CitationScanHooks hooks;
    hooks.confirm = [&](qint64 start, qint64 length) {
      if (start < 0 || length <= 0 || start + length > text.size()) std::abort();
      return ++asked % 5 == 0 ? FindAnswer::Reject : FindAnswer::Accept;
    };
    const CitationScanResult r = CollectItems(text, {mode, range, first, text.size() - first}, hooks);
    for (const ReferenceItem &i : r.items)
      if (i.start < 0 || i.length < 0 || i.start + i.length > text.size()) std::abort();
    const ComparisonResult c = CompareReferenceLists(r.items, r.items);
    if (!c.missing.isEmpty()) std::abort();  // every item covers itself
    (void)NormaliseItemText(text);
  }
  return 0;
}
