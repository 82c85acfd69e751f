// Feeds arbitrary bytes to the word list window's readers and writers: the
// bytes as an input or a stop word list file (first byte: the flags), the
// rest also as the text counted, then the list file and the table written
// from the rows.  Counts stay consistent and the table keeps its layout.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/text_analysis/word_count.h"
#include "text_tool/analysis/word_list_outputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh;
  using namespace vh::workbench;
  if (size < 1) return 0;
  const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  const QStringList list = vh::splitListLines(bytes);
  WordListOptions o;
  o.heedCase = data[0] & 1;
  o.keepPunctuation = data[0] & 2;
  o.useInputWordList = data[0] & 4;
  o.useStopWordList = !o.useInputWordList && (data[0] & 8);
  o.punctuation = QStringLiteral(".,;:!?");
  o.inputWords = list;
  o.stopWords = list;
  const WordListResult r = buildWordList(vh::fromAnsi(bytes), o);
  if (r.rows.size() > r.tokens && !o.useInputWordList) abort();
  QList<WordListOutputRow> rows;
  for (const WordListRow &row : r.rows) rows.append({row.word, paddedCount(row.frequency), QString()});
  WordListFileTotals totals;
  totals.types = r.types;
  totals.tokens = r.tokens;
  totals.withInputList = o.useInputWordList;
  totals.inputList = list;
  const QByteArray file = wordListFileBytes(rows, totals);
  if (!file.contains("Total of unique words  ")) abort();
  QList<QStringList> records;
  for (const WordListOutputRow &row : rows) records.append(wordListTableRecord(row));
  const QByteArray table =
      vh::dbase::characterTableBytes(wordListTableFields(), wordListTableWidths(), records, QDate(2025, 3, 5));
  if (table.size() != 162 + qsizetype(records.size()) * 193 + 1) abort();
  if (table.at(table.size() - 1) != 0x1A) abort();
  return 0;
}
