// Feeds arbitrary bytes to the readers of VH_Shelver's small lists: the
// template list (odd pairs, the divider, comments), the log of opened
// files (lines without " | ", control characters, lines of any length)
// and the group file of the sets of lists.  Nothing crashes; each list
// that was read is written as the program writes it and reads back equal.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/file_dialogs/templates.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "file_manager/core/access_log.h"
#include "file_manager/lists/sets_of_lists.h"

namespace {

using namespace vh::shelver;

// A text the list files hold as it is (the code page or UTF-8).
bool smallListKeeps(const QString &text) { return vh::decodeFileLine(vh::encodeFileLine(text)) == text; }

void templateListRound(const QByteArray &bytes) {
  const QList<vh::TemplateEntry> read = vh::templateEntriesFromLines(vh::splitListLines(bytes));
  if (!vh::templateListProblem(read).isEmpty()) return;
  for (const vh::TemplateEntry &e : read)
    if (!smallListKeeps(e.description) || !smallListKeeps(e.path)) return;
  const QList<vh::TemplateEntry> back = vh::templateEntriesFromLines(
      vh::splitListLines(vh::joinListLines(vh::templateListLines(read, QStringLiteral("/p/Templates.lst")))));
  if (back.size() != read.size()) abort();
  for (qsizetype i = 0; i < read.size(); ++i)
    if (back[i].description != read[i].description || back[i].path != read[i].path) abort();
}

void accessLogRound(const QByteArray &bytes) {
  AccessLog read;
  read.parse(bytes);
  // The log window's rows: the path (its folder and name) and the time,
  // taken back into the log as the window does.
  AccessLog shown;
  QList<AccessLogParts> parts;
  for (const QString &entry : read.entries) {
    const AccessLogParts p = splitAccessLogEntry(entry);
    if (p.path.isEmpty() && p.time.isEmpty()) continue;  // a blank line
    // No entry of a line is read as nothing, and none holds a line end.
    if (p.path.contains(u'\n') || p.time.contains(u'\n')) abort();
    if (!smallListKeeps(p.path) || !smallListKeeps(p.time)) return;
    parts << p;
    shown.entries << joinAccessLogEntry(p.path, p.time);
  }
  AccessLog back;
  back.parse(shown.serialize());
  if (back.entries.size() != parts.size()) abort();
  for (qsizetype i = 0; i < parts.size(); ++i)
    if (splitAccessLogEntry(back.entries[i]) != parts[i]) abort();
}

void groupFileRound(const QByteArray &bytes) {
  const QStringList paths = parseGroupFile(bytes);
  for (const QString &p : paths)
    if (!smallListKeeps(p)) return;
  if (parseGroupFile(groupFileBytes(paths)) != paths) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  templateListRound(bytes);
  accessLogRound(bytes);
  groupFileRound(bytes);
  return 0;
}
