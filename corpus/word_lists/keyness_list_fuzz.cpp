// Feeds arbitrary bytes to the keyness window's reader of word-list files,
// compares what was read with itself and writes the outputs.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "corpus/word_lists/keyness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::corpus;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const KeynessInput in = readKeynessList(bytes, size % 3 == 0 ? QString() : QStringLiteral(";"));
  for (const KeynessEntry &e : in.rows)
    if (e.word.contains(u'\t') || e.frequency.contains(u'\t') || e.word.contains(u'\n')) abort();
  const QList<KeynessEntry> reference = in.rows.mid(0, in.rows.size() / 2);
  const KeynessOutcome out = buildKeynessList(in.rows, reference);
  // Every target row and every reference row not paired appears at least
  // once; nothing else.
  if (out.rows.size() < in.rows.size() || out.rows.size() > in.rows.size() + reference.size()) abort();
  for (const KeynessRow &r : out.rows) {
    if (!r.difference12.isEmpty() && !keynessNumber(r.difference12)) abort();
    if (!r.difference21.isEmpty() && !keynessNumber(r.difference21)) abort();
  }
  const QString text = keynessText(out.rows);
  if (!text.startsWith(QStringLiteral("Word\t"))) abort();
  const QByteArray table = keynessTableBytes(out.rows, {}, QDate(2026, 3, 5));
  if (table.size() != 194 + out.rows.size() * 113 + 1) abort();
  QList<QStringList> rows;
  for (const KeynessRow &r : out.rows) rows << r.cells();
  sortKeynessRows(rows, int(size % 5), size % 2 == 0, size % 4 == 0);
  return 0;
}
