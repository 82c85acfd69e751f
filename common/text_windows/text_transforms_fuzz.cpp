// Feeds arbitrary texts and markers to the text transformations.

#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/text_windows/text_blocks_cut.h"

namespace {

// Block cutting: the first two bytes give the lengths of the begin and end
// markers taken from the front, the third the place the search starts;
// the rest is the text.  The search ends; every block lies inside the text
// as it stands at its cut, after the place; the text outside the blocks
// keeps its characters in order; and a search that does not cut finds the
// same blocks at the same places before the cuts.
void fuzzBlockCutting(const uint8_t *data, size_t size) {
  if (size < 3) return;
  const size_t lb = data[0] % 8, le = data[1] % 8;
  const int from = data[2];
  data += 3, size -= 3;
  if (size < lb + le) return;
  auto chars = [](const uint8_t *p, size_t n) {
    QString s;
    for (size_t i = 0; i < n; ++i) s += QChar(u"ab#\r\n[]x"[p[i] % 8]);
    return s;
  };
  const QString begin = chars(data, lb), end = chars(data + lb, le), text = chars(data + lb + le, size - lb - le);
  for (const bool withMarkers : {false, true}) {
    const QList<vh::TextBlockSpan> cut = vh::findTextBlocks(text, from, begin, end, withMarkers, true);
    const QList<vh::TextBlockSpan> kept = vh::findTextBlocks(text, from, begin, end, withMarkers, false);
    if (cut.size() != kept.size()) abort();
    if (!vh::textBlockMarkersProblem(begin, end).isEmpty() && !cut.isEmpty()) abort();
    QString outside;
    qsizetype last = 0;
    for (const vh::TextBlockSpan &s : kept) {
      if (s.start < std::min<int>(from, int(text.size())) || s.length < 0 || s.start + s.length > text.size() ||
          s.start < last)
        abort();
      outside += text.mid(last, s.start - last);
      last = s.start + s.length;
    }
    outside += text.mid(last);
    if (vh::cutTextBlocks(text, cut) != outside) abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzzBlockCutting(data, size);
  return 0;
}
