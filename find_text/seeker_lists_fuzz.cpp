// Feeds arbitrary bytes to the readers of the find-text program's lists:
// an .fts file gives back its values after a round trip, the list pairs of
// a find list (separate or combined) never hold a tab in a find string, and
// a history line survives being written and read again.

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"
#include "find_text/search/list_replace.h"
#include "find_text/strings_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList lines = vh::splitListLines(bytes);
  // .fts: the values read come back the same from the bytes written.
  const vh::seeker::SearchStrings values = vh::seeker::ftsFromLines(lines);
  const QStringList again = vh::splitListLines(vh::seeker::ftsFileBytes(values));
  const bool linesHoldNoBreak = !values.find.contains(QLatin1Char('\r')) && !values.find.contains(QLatin1Char('\n'));
  if (linesHoldNoBreak && !(vh::seeker::ftsFromLines(again) == values)) abort();
  // Find and replace lists.
  vh::ListFileOptions options;
  options.skipComments = true;
  options.dropEmptyLines = true;
  const QStringList items = vh::splitListLines(bytes, options);
  QList<int> all;
  for (int i = 0; i < items.size(); ++i) all << i;
  for (const bool combined : {false, true}) {
    const QList<vh::seeker::ReplacePair> pairs = vh::seeker::chosenPairs(items, items, all, combined);
    if (pairs.size() != items.size()) abort();
    for (const vh::seeker::ReplacePair &p : pairs)
      if (combined && (p.find.contains(QLatin1Char('\t')) || p.replace.contains(QLatin1Char('\t')))) abort();
  }
  // History: every line written is read back.
  if (vh::splitListLines(vh::joinListLines(items)) != items) abort();
  return 0;
}
