// Feeds arbitrary pair lists and texts to the pair reader and to a tagging
// or normalising run on a text held in memory.  First byte: the options;
// then the list up to the first zero byte, then the text.  The run must
// end, count no more changes than it made room for, and leave a tagging
// run's text holding the original one in order.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "text_tool/analysis/pair_tagging.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::workbench;
  if (size < 2 || size > 4096) return 0;
  PairRunOptions options;
  options.normalise = data[0] & 1;
  options.wordsOnly = data[0] & 2;
  options.heedCase = data[0] & 4;
  options.trimBothEnds = data[0] & 8;
  options.boundaries = QStringLiteral(".,;:!?\t\n\f\r ");
  // A list whose tags hold its forms grows the text form by form.
  options.maxLength = 1 << 14;
  const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  const qsizetype zero = rest.indexOf('\0');
  const QList<TagPair> pairs = tagPairsFromBytes(zero < 0 ? rest : rest.left(zero));
  for (const TagPair &p : pairs) {
    if (p.tag.isEmpty() && !p.forms.isEmpty()) abort();  // a pair always has its first line
    for (const QString &form : splitTagForms(p.forms, options.trimBothEnds))
      if (form.isEmpty() || form.startsWith(QLatin1Char(' '))) abort();
  }
  const QString text = QString::fromUtf8(zero < 0 ? QByteArray() : rest.mid(zero + 1));
  qint64 count = 0;
  const QString out = tagPairsInText(text, pairs, options, &count);
  if (count < 0) abort();
  // The run one place at a time, as with questions, gives the same text.
  bool bmp = true;
  for (QChar c : text) bmp = bmp && !c.isSurrogate();
  if (bmp && text.size() < 512) {
    QString one = text;
    QList<int> rows;
    for (int i = 0; i < pairs.size(); ++i) rows << i;
    PairRunHooks hooks;
    hooks.text = [&one] { return one; };
    hooks.put = [&one](qsizetype at, qsizetype n, const QString &with) { one.replace(at, n, with); };
    hooks.confirm = [](qsizetype, const QString &, const QString &) { return PairAnswer::Yes; };
    const PairRunResult r = runTagPairs(pairs, rows, options, hooks);
    // At the length bound the place-by-place run has put in part of the
    // last form, the one-pass run none of it.
    if (!r.tooLong && (r.count != count || one != out)) abort();
  }
  if (!options.normalise) {
    // Tags only go in: the original characters remain, in order.
    qsizetype at = 0;
    for (QChar c : text) {
      at = out.indexOf(c, at, Qt::CaseSensitive);
      if (at < 0) abort();
      ++at;
    }
    if (count == 0 && out != text) abort();
  }
  return 0;
}
