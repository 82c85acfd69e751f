// The section scan's redo and remove over any text: they end, every row and
// edit lies inside the text, and the text outside the headings is unchanged.
#include <cstddef>
#include <cstdint>

#include <QString>

#include "word_processor/structure/section_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::scribe;
  if (size < 2) return 0;
  SectionScanOptions o;
  o.selection = 1 + data[0] % 3;
  o.numbering = data[1] & 1 ? Numbering::Redo : Numbering::Remove;
  o.depth = data[1] >> 4;
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
  const SectionScan scan = scanSections(text, o);
  if (scan.rows.size() > o.maxRows) __builtin_trap();
  // Replayed on the original, the edits give the rewritten text, and none
  // reaches over a line end.
  QString replay = text;
  for (const SectionEdit &e : scan.edits) {
    if (e.position < 0 || e.position + e.length > replay.size()) __builtin_trap();
    const QString old = replay.mid(e.position, e.length);
    if (old.contains(u'\n') || e.replacement.contains(u'\n')) __builtin_trap();
    replay.replace(e.position, e.length, e.replacement);
  }
  if (replay != scan.text) __builtin_trap();
  for (const SectionRow &r : scan.rows)
    if (r.offset < 0 || r.length < 0 || r.offset + r.length > scan.text.size()) __builtin_trap();
  return 0;
}
