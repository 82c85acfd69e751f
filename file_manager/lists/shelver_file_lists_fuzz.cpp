// Feeds arbitrary bytes to the readers of the file-list files and the
// set-of-files files (lines of any length, CR, LF or both, bytes that are
// not UTF-8, comments, zero bytes, markers out of place).  Nothing crashes;
// a list or a set that was read is written back and reads back the same.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"
#include "file_manager/lists/file_list.h"
#include "file_manager/lists/sets_of_files.h"

namespace {

using namespace vh::shelver;

void fileListRound(const QByteArray &bytes) {
  const FileListRead read = parseFileList(bytes);
  if (!read.problem.isEmpty()) {
    if (!read.rows.isEmpty()) abort();
    return;
  }
  if (!fileListRowsProblem(read.rows, true).isEmpty()) return;
  const FileListRead again = parseFileList(vh::joinListLines(fullFormLines(read.rows)));
  if (!again.problem.isEmpty() || again.rows.size() != read.rows.size()) abort();
  for (qsizetype i = 0; i < read.rows.size(); ++i) {
    const FileListRow &a = read.rows[i], &b = again.rows[i];
    if (a.name != b.name || a.folder != b.folder || a.size != b.size || a.type != b.type || a.date != b.date) abort();
  }
}

void setsOfFilesRound(const QByteArray &bytes) {
  const SetsOfFilesRead read = parseSetsOfFiles(bytes);
  if (!read.problem.isEmpty()) {
    if (!read.rows.isEmpty()) abort();
    return;
  }
  if (!setsOfFilesProblem(read.rows).isEmpty()) return;
  const SetsOfFilesRead again = parseSetsOfFiles(vh::joinListLines(setsOfFilesLines(read.rows)));
  if (!again.problem.isEmpty() || again.rows.size() != read.rows.size()) abort();
  for (qsizetype i = 0; i < read.rows.size(); ++i) {
    // Each cell is written without its leading and trailing blanks.
    const FileSet &a = read.rows[i];
    const FileSet trimmed{a.title.trimmed(), a.files.trimmed(), a.paths.trimmed(), a.program.trimmed()};
    if (again.rows[i] != trimmed) abort();
  }
  for (const FileSet &row : read.rows) (void)pairedPaths(row, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  fileListRound(bytes);
  setsOfFilesRound(bytes);
  // Pasted text: entries never hold a line end.
  for (const QString &entry : clipboardEntries(QString::fromUtf8(bytes)))
    if (entry.contains(u'\r') || entry.contains(u'\n') || entry.trimmed().isEmpty()) abort();
  return 0;
}
