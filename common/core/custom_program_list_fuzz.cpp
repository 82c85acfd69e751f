// Feeds arbitrary bytes to the custom program list's reader: a list read
// always has its 64 rows and is written as 192 lines that read back as the
// same lines; bytes holding a NUL are refused and change nothing.

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/core/custom_program_list.h"
#include "common/platform/system/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList lines = vh::splitListLines(bytes);
  vh::CustomProgramList list;
  list.rows[0].name = QStringLiteral("untouched");
  const vh::CustomListRead result = vh::customListFromLines(lines, list);
  if (result == vh::CustomListRead::Damaged) {
    if (!bytes.contains('\0') || list.rows[0].name != QLatin1String("untouched")) abort();
    return 0;
  }
  const QStringList written = list.toLines();
  if (written.size() != 192) abort();
  // A row without a name keeps no program.
  for (int i = 0; i < vh::kCustomProgramRows; ++i)
    if (written[i].trimmed().isEmpty() && (!written[64 + i].isEmpty() || !written[128 + i].isEmpty())) abort();
  if (vh::splitListLines(vh::joinListLines(written)) != written) abort();
  vh::CustomProgramList again;
  if (vh::customListFromLines(written, again) != vh::CustomListRead::Read) abort();
  (void)list.switchX86();
  return 0;
}
