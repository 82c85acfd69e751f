// The readers of the word processor's small style files over any bytes:
// the style sheet (.sty), the heading-font file, the favourite-font list
// and the symbol-set list.  Nothing crashes, and what is read, written and
// read again gives the same values.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "common/core/symbol_palette.h"
#include "word_processor/core/headings.h"
#include "word_processor/editing_aids/force_font_window.h"

namespace {

// Plain ASCII without line ends: values every reader gives back exactly.
// Other text may change once on the way through the code page (a file
// line is UTF-8 where it is valid UTF-8, else ANSI), but never again.
bool ansiSafe(const QStringList &values) {
  for (const QString &v : values)
    for (const QChar c : v)
      if (c.unicode() >= 0x80 || c == QLatin1Char('\r') || c == QLatin1Char('\n')) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  using namespace vh::scribe;

  // Style sheet: always 29 values (and the unused element 0), at most 29
  // lines read; written and read again, the same values.
  const QStringList sheet = parseStyleSheet(bytes);
  if (sheet.size() != 31) __builtin_trap();
  const QStringList again = parseStyleSheet(styleSheetBytes(sheet));
  if (again.size() != 31) __builtin_trap();
  if (ansiSafe(sheet) && again.mid(1, 29) != sheet.mid(1, 29)) __builtin_trap();
  if (parseStyleSheet(styleSheetBytes(again)) != again) __builtin_trap();
  // A sheet the window may write over stays one after writing.
  if (styleSheetIsWhole(bytes) && !styleSheetIsWhole(styleSheetBytes(sheet))) __builtin_trap();
  const StylePresets presets = stylePresets(sheet);
  if (presets.tabTwips < 0) __builtin_trap();
  if (presets.lineSpacingTwips && *presets.lineSpacingTwips <= 0) __builtin_trap();

  // Heading-font file: sizes stay whole points; written and read again the
  // same fonts.
  HeadingFontSet set;
  for (HeadingFont &f : set.fonts) f.size = 12;
  if (parseHeadingFontFile(bytes, set)) {
    HeadingFontSet back;
    if (!parseHeadingFontFile(headingFontFileBytes(set), back)) __builtin_trap();
    // What the window writes it reads again as its own, whole file.
    if (headingFontFileIsWhole(bytes) && !headingFontFileIsWhole(headingFontFileBytes(set))) __builtin_trap();
    for (int i = 0; i < 4; ++i) {
      if (back.fonts[i].size != set.fonts[i].size && set.fonts[i].size != 0) __builtin_trap();
      if (ansiSafe({set.fonts[i].name}) && !set.fonts[i].name.isEmpty() && back.fonts[i].name != set.fonts[i].name)
        __builtin_trap();
    }
  }

  // Favourite-font list: no empty and no "--------" entries; the same
  // list after writing and reading.
  const QStringList fonts = readFontList(bytes);
  for (const QString &f : fonts)
    if (f.isEmpty() || f == QLatin1String("--------")) __builtin_trap();
  const QStringList fontsAgain = readFontList(fontListBytes(fonts));
  if (ansiSafe(fonts) && fontsAgain != fonts) __builtin_trap();
  if (readFontList(fontListBytes(fontsAgain)) != fontsAgain) __builtin_trap();

  // Symbol-set list: one character (or one surrogate pair) a symbol; the
  // same symbols after writing and reading.
  const QStringList symbols = vh::ReadSymbolFile(bytes);
  for (const QString &s : symbols)
    if (s.size() > 2) __builtin_trap();
  const QStringList symbolsAgain = vh::ReadSymbolFile(vh::symbolFileBytes(symbols));
  if (ansiSafe(symbols) && symbolsAgain != symbols) __builtin_trap();
  if (vh::ReadSymbolFile(vh::symbolFileBytes(symbolsAgain)) != symbolsAgain) __builtin_trap();
  return 0;
}
