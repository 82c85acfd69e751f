// Feeds arbitrary bytes to the readers of the Alt-key macro list and the
// find history: the list always gives ten texts, its file always ten
// lines, and a list written and read back gives the same ten texts; the
// history's rows never hold a line feed.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/ansi.h"
#include "word_processor/editing_aids/alt_macro_window.h"
#include "word_processor/editing_aids/find_string_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  using namespace vh::scribe;

  const QStringList texts = readAltMacroList(bytes);
  if (texts.size() != 10) abort();
  const QByteArray written = altMacroListBytes(texts);
  if (written.count("\r\n") != 10) abort();
  const QStringList again = readAltMacroList(written);
  // What the code page can hold comes back as it went.
  for (int i = 0; i < 10; ++i)
    if (vh::fromAnsi(vh::toAnsi(texts[i])) == texts[i] && again[i] != texts[i]) abort();
  // A second round changes nothing.
  if (altMacroListBytes(again) != written) abort();

  const QStringList rows = historyFromText(vh::fromAnsi(bytes));
  for (const QString &r : rows)
    if (r.contains(QLatin1Char('\n'))) abort();
  historyFileIsForeign(bytes);
  return 0;
}
