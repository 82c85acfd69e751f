// Feeds arbitrary bytes to the reader of saved word lists and to the
// parser of "Location" cells, and writes what was read back out.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/positional_settings.h"
#include "corpus/word_lists/word_list_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::corpus;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  QString text;
  for (const QByteArray &line : bytes.split('\n')) text += vh::decodeFileLine(line) + u'\n';
  const LoadedWordList loaded = readWordListText(text, QStringLiteral(";"));
  if (loaded.titles.isEmpty() || loaded.rows.size() > kWordListRowLimit) abort();
  for (const QStringList &row : loaded.rows)
    if (row.size() > loaded.titles.size()) abort();

  WordListTable table;
  table.titles = loaded.titles;
  table.rows = loaded.rows;
  table.checked = QList<bool>(table.rows.size(), true);
  WordListOutputChoice choice;
  for (bool &f : choice.fields) f = true;
  (void)wordListText(table, choice, {}, QStringLiteral(";"), true);
  (void)wordListHtml(table, choice, {});
  (void)wordListDbf(table, choice);
  if (auto d = wordDividerOfIndex(size % 9)) (void)recomputeRelativeFrequency(table, *d);
  if (!table.rows.isEmpty()) sortWordListTable(table, int(size % table.titles.size()), size % 2 == 0);

  for (const TokenLocation &l : parseLocationCell(QString::fromLatin1(bytes)))
    if (l.text < 0 || l.position < 0) abort();
  return 0;
}
