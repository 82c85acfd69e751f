// Feeds arbitrary bytes to the pattern list and the custom program list
// readers: what each reads is written and read back as the same list.
// The template list's own reader is fuzzed with the other insertion lists
// (html_editor/document/insert_lists_fuzz.cpp).

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/core/custom_program_list.h"
#include "common/platform/system/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList lines = vh::splitListLines(bytes);

  // Patterns: every line as it is (lines of plain ASCII; other bytes may
  // read back in the other code page).
  bool ascii = true;
  for (const QString &l : lines)
    for (QChar c : l)
      if (c.unicode() > 0x7e || c.unicode() < 0x20) ascii = false;
  if (ascii && vh::splitListLines(vh::joinListLines(lines)) != lines) abort();

  // Custom programs: 64 rows that read back the same.
  const vh::CustomProgramList list = vh::CustomProgramList::fromLines(lines);
  if (list.toLines().size() != vh::kCustomProgramLines) abort();
  const vh::CustomProgramList list2 = vh::CustomProgramList::fromLines(vh::splitListLines(vh::joinListLines(list.toLines())));
  for (int i = 0; i < vh::kCustomProgramRows; ++i)
    if (list.rows[size_t(i)].named() != list2.rows[size_t(i)].named()) abort();
  return 0;
}
