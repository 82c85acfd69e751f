// Feeds arbitrary bytes to the reader of the web-page history: whatever it
// takes must be written and read back as the same entries (with line
// breaks inside a value turned to blanks), and deleted entries never come
// back.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/file_dialogs/web_history.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  QList<vh::WebHistoryEntry> entries = vh::parseWebHistory(bytes);
  QList<vh::WebHistoryEntry> kept;
  for (const vh::WebHistoryEntry &e : entries)
    if (e.address != vh::kDeletedHistoryEntry)
      kept << vh::WebHistoryEntry{vh::webHistoryLine(e.address), vh::webHistoryLine(e.lastAccessed),
                                  vh::webHistoryLine(e.comment)};
  const QList<vh::WebHistoryEntry> again = vh::parseWebHistory(vh::serializeWebHistory(entries));
  if (again.size() != kept.size()) abort();
  // Text the list's code page keeps as it is comes back unchanged (a
  // Windows-1252 line that happens to be valid UTF-8 reads back as UTF-8,
  // as every list of the suite does).
  bool ascii = true;
  for (char c : bytes) ascii &= static_cast<unsigned char>(c) < 0x80;
  if (ascii && again != kept) abort();
  // A note with line breaks stays on its line.
  if (!entries.isEmpty()) {
    entries.first().comment = QStringLiteral("one\r\ntwo\nthree");
    if (vh::parseWebHistory(vh::serializeWebHistory(entries)).size() != kept.size()) abort();
  }
  return 0;
}
