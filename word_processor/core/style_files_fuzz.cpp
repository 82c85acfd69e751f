// The readers of the heading-font file, the style sheet and the
// auto-correction list over any bytes: sizes stay whole points, the style
// sheet keeps its 31 elements, and every correction has its partner.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "word_processor/core/auto_correction.h"
#include "word_processor/core/headings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  vh::scribe::HeadingFontSet set;
  for (vh::scribe::HeadingFont &f : set.fonts) f.size = 12;
  if (vh::scribe::parseHeadingFontFile(bytes, set)) {
    for (const vh::scribe::HeadingFont &f : set.fonts) {
      if (f.size < 1 || f.size > 1638) __builtin_trap();
    }
    // What was read is written and read back the same.
    vh::scribe::HeadingFontSet again;
    if (!vh::scribe::parseHeadingFontFile(vh::scribe::headingFontFileBytes(set), again)) __builtin_trap();
    for (int i = 0; i < 4; ++i) {
      if (again.fonts[i].size != set.fonts[i].size && set.fonts[i].size != 0) __builtin_trap();
    }
  }
  const QStringList sheet = vh::scribe::parseStyleSheet(bytes);
  if (sheet.size() != 31) __builtin_trap();
  const vh::scribe::StylePresets p = vh::scribe::stylePresets(sheet);
  if (p.lineSpacingTwips && *p.lineSpacingTwips <= 0) __builtin_trap();
  if (p.tabTwips < 0) __builtin_trap();
  const vh::scribe::AutoCorrectionList list =
      vh::scribe::parseAutoCorrectionList(QString::fromLatin1(bytes).split(QStringLiteral("\n")));
  if (list.wrong.size() != list.right.size()) __builtin_trap();
  return 0;
}
