// Feeds arbitrary bytes to the readers of the topical list, the current
// files and the open-with program list; what the topical writer makes of
// a list read must read back as the same list, and bytes holding a NUL are
// no list.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/topical_list.h"
#include "common/platform/system/list_file.h"
#include "common/viewer_dialogs/open_with.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  // Binary data is no list; text always is one.
  if (vh::topicalListDamage(bytes).isEmpty() == bytes.contains('\0')) abort();
  const QList<vh::TopicalEntry> entries = vh::parseTopicalList(bytes);
  if (!entries.isEmpty() && entries.last().name.trimmed().isEmpty()) abort();
  QStringList lines;
  bool writable = true;
  for (const vh::TopicalEntry &e : entries) {
    lines << e.name << e.folder;
    // A name starting with ";" would read back as a comment; such a list
    // is not one the writer is asked to keep unchanged.
    if (e.name.startsWith(QLatin1Char(';')) || e.folder.startsWith(QLatin1Char(';'))) writable = false;
  }
  if (writable) {
    const QList<vh::TopicalEntry> again = vh::parseTopicalList(vh::joinListLines(lines));
    if (again.size() != entries.size()) abort();
    for (qsizetype i = 0; i < again.size(); ++i)
      if (again[i].name != entries[i].name || again[i].folder != entries[i].folder) abort();
  }
  (void)vh::topicalNotePath(QString::fromUtf8(bytes.left(200)));
  (void)vh::topicalViewerFor(QString::fromUtf8(bytes.left(200)));
  if (vh::parseCurrentFiles(bytes).size() != vh::kCurrentFilePlaces) abort();
  const QList<vh::OpenWithProgram> programs = vh::parseOpenWithPrograms(bytes);
  const int row = vh::preselectProgramForType(QString::fromUtf8(bytes.left(100)), programs, -1);
  if (row < -1 || row >= programs.size()) abort();
  return 0;
}
