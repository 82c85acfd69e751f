// Feeds arbitrary bytes to the word list's reader of list files: every
// entry it takes is one the list keeps (no line break, not a comment), and
// what the list writes of its entries reads back as the same entries; a
// sort keeps them all, in the order of their folded characters.

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/platform/documents/text_document_io.h"
#include "common/text_windows/held_word_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList entries = vh::readHeldWordListBytes(bytes);
  for (const QString &e : entries) {
    if (!vh::heldEntryProblem(e).isEmpty() && !e.trimmed().isEmpty()) abort();
    if (e.isEmpty() || e.startsWith(QLatin1Char(';'))) abort();
    if (e.contains(QLatin1Char('\r')) || e.contains(QLatin1Char('\n'))) abort();
  }
  if (vh::readHeldWordListBytes(vh::heldWordListBytes(entries)) != entries) abort();
  QStringList sorted = entries;
  vh::sortHeldEntries(sorted);
  if (sorted.size() != entries.size()) abort();
  // The order is the folded characters' order, equal entries as they came.
  QStringList expected = entries;
  std::stable_sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
    return a.toCaseFolded().toUtf8() < b.toCaseFolded().toUtf8();
  });
  if (sorted != expected) abort();
  // Lines handed over join the list only where the file would keep them.
  QStringList joined;
  vh::addWaitingLines(joined, QString::fromLatin1(bytes));
  for (const QString &e : joined)
    if (!vh::heldEntryProblem(e).isEmpty()) abort();
  // Appending to the bytes as a file: never a text that holds NUL,
  // and what comes out is longer by the item at least.
  if (const std::optional<QByteArray> out = vh::appendedListBytes(bytes, {QStringLiteral("item")}, size % 2 == 0)) {
    if (vh::decodePlainText(bytes).text.contains(QChar(0))) abort();
    if (out->size() < bytes.size() + 4) abort();
  }
  return 0;
}
