// Feeds arbitrary text to the reference collector: collect (both modes),
// find with a start string and an end marker, rearrange and remove.  Each
// locating string must lie in the text; a rearranged list is sorted and
// holds each entry once, none empty.

#include <QByteArray>
#include <QSet>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "text_tool/analysis/reference_collect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::workbench;
  if (size < 2) return 0;
  const int context = int(data[0]) - 64;
  const int marker = int(data[1] % 9) - 1;
  const QByteArray rest(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
  const qsizetype zero = rest.indexOf('\0');
  const QString start = QString::fromUtf8(zero < 0 ? QByteArray() : rest.left(zero));
  const QString text = QString::fromUtf8(zero < 0 ? rest : rest.mid(zero + 1));
  for (bool left : {true, false}) {
    const QList<ReferenceItem> items = collectReferences(text, context, left);
    for (const ReferenceItem &i : items)
      if (!text.contains(i.locate)) abort();
    const QList<ReferenceItem> r = rearrangeReferences(items);
    QSet<QString> seen;
    for (qsizetype k = 0; k < r.size(); ++k) {
      if (r[k].text.isEmpty() || seen.contains(r[k].text)) abort();
      seen.insert(r[k].text);
      if (k > 0 && r[k - 1].text.compare(r[k].text, Qt::CaseInsensitive) > 0) abort();
    }
    // Rearranged again (an item cut four times keeps its further ";" in
    // its first piece, so a second run may cut more): sorted and unique.
    const QList<ReferenceItem> again = rearrangeReferences(r);
    for (qsizetype k = 1; k < again.size(); ++k)
      if (again[k - 1].text.compare(again[k].text, Qt::CaseInsensitive) > 0) abort();
    removeReferences(r, {0, 2, int(r.size())});
  }
  const QList<ReferenceItem> found = findReferences(text, start, marker);
  for (const ReferenceItem &i : found)
    if (!i.text.startsWith(start) || !text.contains(i.locate)) abort();
  contextSizeOf(start);
  return 0;
}
