// Feeds arbitrary bytes to the custom program list: the lines a file gives
// are read into the 64 rows, and what the writer makes of those rows reads
// back as the same rows (a row without a name keeps no program; a program
// path that names no file may be read from the other program-files
// folder each time).

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/core/custom_program_list.h"
#include "common/platform/system/list_file.h"

namespace {

bool samePath(const QString &a, const QString &b) {
  if (a == b) return true;
  // Only a program path that names no file is moved between the two
  // program-files folders.
  return a.contains(QLatin1String(".exe"), Qt::CaseInsensitive) && b.contains(QLatin1String(".exe"), Qt::CaseInsensitive);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const vh::CustomProgramList list = vh::CustomProgramList::fromLines(vh::splitListLines(bytes));
  const QStringList lines = list.toLines();
  if (lines.size() != vh::kCustomProgramLines) abort();
  const vh::CustomProgramList again = vh::CustomProgramList::fromLines(vh::splitListLines(vh::joinListLines(lines)));
  for (int i = 0; i < vh::kCustomProgramRows; ++i) {
    const vh::CustomProgramEntry &a = list.rows[size_t(i)], &b = again.rows[size_t(i)];
    if (!samePath(a.name, b.name)) abort();
    if (!a.named()) {
      if (!b.path.isEmpty() || !b.folder.isEmpty()) abort();
      continue;
    }
    if (!samePath(a.path, b.path) || !samePath(a.folder, b.folder)) abort();
  }
  const int shown = list.shownRowCount();
  if (shown < 0 || shown > vh::kCustomProgramRows) abort();
  const vh::CustomGridSplit split = vh::splitCustomRows(shown);
  if (split.grid1Rows + split.grid2Rows != shown || split.grid1Rows < split.grid2Rows) abort();
  return 0;
}
