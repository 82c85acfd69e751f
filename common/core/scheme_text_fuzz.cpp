// The scheme reader over any text: it either refuses it or gives a scheme
// whose values lie in their ranges; and every scheme it gives, written out
// again, reads back as the same scheme.
#include <cstddef>
#include <cstdint>

#include <QString>

#include "common/platform/system/ansi.h"
#include "common/core/appearance_scheme.h"

namespace {

void check(const QString &text, bool treeFont) {
  QString why;
  const std::optional<vh::AppearanceScheme> s = vh::readAppearanceScheme(text, treeFont, &why);
  if (!s) {
    if (why.isEmpty()) __builtin_trap();
    return;
  }
  if (s->buttonSize < 0 || s->buttonSize > 4) __builtin_trap();
  if (s->menuFontSize < 1 || s->menuFontSize > 1638) __builtin_trap();
  if (s->menuFontName.trimmed().isEmpty()) __builtin_trap();
  if (treeFont && (s->treeFontSize < 1 || s->treeFontName.trimmed().isEmpty())) __builtin_trap();
  // A name with a line end in it cannot be one line of the file; the
  // reader never gives one, so what it gives survives the round trip.
  if (s->menuFontName.contains(u'\n') || s->menuFontName.contains(u'\r')) __builtin_trap();
  const QString written = vh::appearanceSchemeText(*s);
  const std::optional<vh::AppearanceScheme> again =
      vh::readAppearanceScheme(vh::fromAnsi(vh::toAnsi(written)), treeFont);
  // Characters the code page lacks may change on the way through the file;
  // the rest of the scheme must come back whole.
  if (!again) __builtin_trap();
  if (vh::ansiCanHold(written) && !(*again == *s)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString text = vh::fromAnsi(reinterpret_cast<const char *>(data), qsizetype(size));
  check(text, false);
  check(text, true);
  return 0;
}
