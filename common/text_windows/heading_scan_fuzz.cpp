// The heading scan over any text and markers: every node has a level from
// 1 to 6, a marker inside the text and a parent before it.
#include <cstddef>
#include <cstdint>

#include <QString>

#include "common/text_windows/heading_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 3) return 0;
  const QString m1 = QString(QChar(char16_t(data[0] | 0x20)));
  const QString m2 = data[1] & 1 ? QString() : QStringLiteral("#");
  const int selection = 1 + data[2] % 3;
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));
  // Both programs' rules: VH_Scribe's and VH_Shelver's.
  for (const vh::HeadingRules &rules : {vh::HeadingRules{}, vh::shelverHeadingRules()}) {
    const vh::HeadingScan scan = vh::scanHeadings(text, m1, m2, selection, rules);
    for (qsizetype i = 0; i < scan.nodes.size(); ++i) {
      const vh::Heading &h = scan.nodes[i];
      if (h.level < 1 || h.level > 6 || h.position < 1 || h.position > text.size() || h.parent >= i) __builtin_trap();
    }
    for (int caret = 0; caret <= text.size() + 1; caret += 7) vh::headingAtCaret(text, caret, m1, rules);
  }
  return 0;
}
