// Feeds arbitrary bytes to what the branch windows read: a branch list file
// (lines of any length, CR, LF or both, bytes that are not UTF-8, comments,
// zero bytes) and the names the drive check tests for corrupt characters.
// Nothing crashes; a list written from what was read reads back the same;
// a row's folder and name give back the line; a name that passes the test
// holds only the characters the rule accepts.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/list_file.h"
#include "file_manager/two_drive/branch_files.h"
#include "file_manager/two_drive/branch_info.h"

namespace {
bool plain(QChar c) {
  const char16_t u = c.unicode();
  return u == ' ' || u == '.' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  using namespace vh::shelver;

  const BranchListContents list = parseBranchList(bytes);
  for (const QString &line : list.paths) {
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) abort();
    if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'))) abort();
    const BranchRow row = branchRowOfLine(line);
    if (row.path() != line) abort();
    if (row.name.contains(QLatin1Char('/'))) abort();
    if (!row.folder.isEmpty() && !row.folder.endsWith(QLatin1Char('/'))) abort();
    if (row.type() != branchFileType(row.name)) abort();
  }
  if (!branchListProblem(list.paths).isEmpty()) abort();
  if (parseBranchList(vh::joinListLines(list.paths)).paths != list.paths) abort();

  // The same bytes as a name and as a path, with the first few bytes as
  // the allowed characters.
  const QString text = QString::fromUtf8(bytes);
  const QString allowed = text.left(3);
  for (const NameRule rule : {NameRule::Name, NameRule::Path}) {
    if (IsCorruptName(text, rule, allowed)) continue;
    const QString tested = rule == NameRule::Name ? text.mid(text.lastIndexOf(QLatin1Char('/')) + 1) : text;
    for (const QChar c : tested)
      if (!plain(c) && !allowed.contains(c) && !(rule == NameRule::Path && (c == QLatin1Char('/') || c == QLatin1Char(':'))))
        abort();
  }
  if (pathOfCorruptEntry(zeroSizeEntry(text)) != text) abort();
  return 0;
}
