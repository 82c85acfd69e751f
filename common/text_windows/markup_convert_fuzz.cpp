// Both markup scans over any text: every step lies inside the text as it
// stands, only codes are taken out, and the text outside the codes is
// kept in order.
#include <cstddef>
#include <cstdint>

#include <QString>

#include "common/text_windows/markup_convert.h"

namespace {

void check(const QString &source, bool onePass) {
  QString t = source;
  QString removed;
  const vh::MarkupSink sink = [&](const vh::MarkupStep &s) {
    if (s.position < 0 || s.length < 0 || s.position + s.length > t.size()) __builtin_trap();
    if (s.kind < 0 || s.kind >= vh::kMarkupKinds) __builtin_trap();
    if (s.what == vh::MarkupStep::Format) return;
    const QString code = t.mid(s.position, s.length);
    const QString expected = s.what == vh::MarkupStep::RemoveOpening ? vh::markupOpeningCode(s.kind)
                                                                       : vh::markupClosingCode(s.kind);
    if (code != expected) __builtin_trap();
    t.remove(s.position, s.length);
  };
  if (onePass) vh::scanMarkupOnePass(source, sink);
  else vh::scanMarkupPairByPair(source, 0, vh::kMarkupKinds - 1, [](int start, int) { return start % 3 == 0 ? 0 : 1; }, sink);
  // What is left is the source less some of its characters, in order.
  qsizetype j = 0;
  for (qsizetype i = 0; i < source.size() && j < t.size(); ++i) {
    if (source.at(i) == t.at(j)) ++j;
  }
  if (j != t.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  check(text, true);
  check(text, false);
  return 0;
}
