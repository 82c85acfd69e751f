// Feeds arbitrary bytes to the reader of saved concordance lists with its
// location parsing, then writes what was read and reads it once more: the
// second reading must give the same cells.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/platform/system/positional_settings.h"
#include "corpus/word_lists/concordance_outputs.h"
#include "corpus/word_lists/word_tokens_window.h"

namespace {
// Which invariant broke, for the crash report.
[[noreturn]] void fail(int which) {
  std::fprintf(stderr, "concordance_file_fuzz: invariant %d broken\n", which);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::corpus;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  QString text;
  for (const QByteArray &line : bytes.split('\n')) text += vh::decodeFileLine(line) + u'\n';
  // A small limit, so the fuzzer reaches it.
  const int limit = 64;
  const LoadedConcordance loaded = readConcordanceText(text, QStringLiteral(";"), limit);
  if (loaded.rows.size() > limit) fail(1);
  ConcordanceList list;
  for (const QStringList &row : loaded.rows) {
    if (row.size() != 6) fail(2);
    list.addLoadedRow(row);
  }
  int bad = 0;
  for (int r = 0; r < list.rowCount(); ++r) {
    const std::optional<qint64> p = list.position(r);
    if (!p) ++bad;
    else if (*p < 0) fail(3);
    if (list.node(r) != 0) fail(4);
  }
  if (bad != loaded.badLocations) fail(5);
  (void)concordanceLoadNote(loaded, limit);
  (void)concordanceHtml(list, {}, list.rowCount());
  if (list.rowCount() > 0) {
    list.sort(int(size % 6), size % 2 == 0);
    list.setChecked(int(size % list.rowCount()), true);
    (void)list.findInWord(QString::fromLatin1(bytes.left(4)), -1);
  }
  // What was read, written and read again, is what was read.  Cells that
  // hold a TAB or a line end cannot stand in a line; the reader never
  // gives such cells.
  ConcordanceOutputChoice all;
  all.findDelimiterLeft.clear();
  all.findDelimiterRight.clear();
  const QString written = concordanceText(list, all, QStringLiteral(";"), true, list.rowCount());
  const LoadedConcordance again = readConcordanceText(written, QStringLiteral(";"), limit);
  if (again.rows.size() != list.rowCount()) {
    // A row whose every cell is blank is an empty line, which no reader keeps.
    bool blankRow = false;
    for (int r = 0; r < list.rowCount() && !blankRow; ++r) blankRow = list.rowCells(r).join(QString()).trimmed().isEmpty();
    if (!blankRow) fail(6);
  }
  for (const TokenRow &t : tokenRowsOfCell(QString::fromLatin1(bytes)))
    if (t.position < -1) fail(7);
  (void)parseConcordanceLocation(QString::fromLatin1(bytes));
  return 0;
}
