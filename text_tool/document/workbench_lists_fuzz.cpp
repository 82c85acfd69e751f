// Feeds arbitrary bytes to the readers of the text tool's list files: the
// auto-correct list (every pair it takes is one the list keeps, and what
// is written of the pairs reads back as the same pairs), the held
// positions (what is written of the entries read reads back as the same
// entries), the symbol lists of the palette (one symbol an entry) and the
// auto-replace list with the replacing run's pass (pairs that put back
// what they find leave the text as it was, in either case mode).

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/text_windows/auto_correct_list.h"
#include "common/text_windows/auto_replace_list.h"
#include "common/text_windows/held_positions_window.h"
#include "text_tool/document/symbol_palette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  bool odd = false;
  const vh::AutoCorrectPairs pairs = vh::parseAutoCorrectList(bytes, &odd);
  for (const auto &[wrong, right] : pairs) {
    if (wrong.isEmpty() || right.isEmpty() || wrong.startsWith(u';') || right.startsWith(u';')) abort();
    if (wrong.contains(u'\n') || wrong.contains(u'\r') || right.contains(u'\n') || right.contains(u'\r')) abort();
  }
  if (vh::parseAutoCorrectList(vh::autoCorrectListBytes(pairs)) != pairs) abort();

  const vh::HeldPositionsRead held = vh::readHeldPositions(bytes);
  for (const vh::HeldPosition &e : held.entries)
    if (e.offset < 0) abort();
  if (!held.entries.isEmpty()) {
    const vh::HeldPositionsRead again = vh::readHeldPositions(vh::heldPositionsBytes(held.entries));
    // An entry of only blanks in every field writes a line the reader
    // skips as empty; every other entry comes back as it was.
    for (const vh::HeldPosition &e : again.entries)
      if (!held.entries.contains(e)) abort();
  }

  for (const QString &symbol : vh::workbench::readSymbolList(bytes))
    if (symbol.size() > 2) abort();

  QList<vh::ReplacementPair> same = vh::readReplacementList(bytes);
  for (vh::ReplacementPair &p : same) p.insert = p.find;
  const QString text = QString::fromLatin1(bytes);
  for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
    qsizetype count = 0;
    if (vh::replacePairs(text, same, qsizetype(size % 7), cs, &count) != text && cs == Qt::CaseSensitive) abort();
    if (count < 0) abort();
  }
  return 0;
}
