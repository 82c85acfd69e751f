// Feeds arbitrary bytes to the open-with program list: the reader pairs
// lines into programs, the writer either refuses a value no list line can
// hold or writes a file that reads back as the same programs, and the
// program chosen for a file's type is one of the list's rows.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/core/custom_program_list.h"
#include "common/viewer_dialogs/open_with.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QList<vh::OpenWithProgram> programs = vh::parseOpenWithPrograms(bytes);
  QString problem;
  const QByteArray written = vh::serializeOpenWithPrograms(programs, &problem);
  if (problem.isEmpty()) {
    // What the writer keeps: every program not deleted, in order.
    QList<vh::OpenWithProgram> kept;
    for (const vh::OpenWithProgram &p : programs)
      if (p.name != QLatin1String("---")) kept.append(p);
    const QList<vh::OpenWithProgram> again = vh::parseOpenWithPrograms(written);
    if (again.size() != kept.size()) abort();
    for (qsizetype i = 0; i < kept.size(); ++i)
      if (again[i].name != kept[i].name.trimmed() || again[i].folder != kept[i].folder.trimmed()) abort();
  } else if (!written.isEmpty()) {
    abort();
  }
  const int row = vh::preselectProgramForType(QString::fromUtf8(bytes.left(100)), programs, -1);
  if (row < -1 || row >= programs.size()) abort();
  for (const vh::OpenWithProgram &p : programs) (void)vh::switchedX86Path(p.folder);
  return 0;
}
