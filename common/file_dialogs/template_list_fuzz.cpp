// Feeds arbitrary bytes to the template list, the pattern list and the
// custom program list readers: what each reads is written and read back
// as the same list (template entries the writer refuses aside); a file of
// any name added to a template list gets a description the list can hold.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/core/custom_program_list.h"
#include "common/file_dialogs/templates.h"
#include "common/platform/system/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QStringList lines = vh::splitListLines(bytes);

  // Templates: pairs of description and path.
  const QList<vh::TemplateEntry> entries = vh::templateEntriesFromLines(lines);
  for (const vh::TemplateEntry &e : entries)
    if (e.description.isEmpty() || e.description.startsWith(QLatin1Char(';'))) abort();
  const QList<vh::TemplateEntry> again =
      vh::templateEntriesFromLines(vh::splitListLines(vh::joinListLines(vh::templateListLines(entries, "x.lst"))));
  bool writable = true;
  for (qsizetype i = 0; i < entries.size(); ++i)
    if (entries[i].path.isEmpty() && i + 1 < entries.size()) writable = false;
  if (writable) {
    if (again.size() != entries.size()) abort();
    for (qsizetype i = 0; i < entries.size(); ++i)
      if (again[i].description != entries[i].description || again[i].path != entries[i].path) abort();
  }

  // A file of any name added to the list gets a description the list can
  // hold; a path of the list is found beside the list or where it says.
  const QString anyPath = QString::fromUtf8(bytes);
  if (!vh::templateDescriptionProblem(vh::templateDescriptionOf(anyPath)).isEmpty()) abort();
  for (const vh::TemplateEntry &e : entries) {
    const QString found = vh::templateFilePath(e.path, QStringLiteral("/lists/x.lst"));
    if (!e.path.isEmpty() && !found.endsWith(e.path)) abort();
  }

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
