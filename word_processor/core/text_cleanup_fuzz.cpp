// Feeds arbitrary text to the clean-ups and the line sort: every edit
// stays inside the range it was given, edits never overlap, the text
// before the range is never touched, and a sort keeps every non-blank line.

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "word_processor/core/text_cleanup.h"

namespace {

using namespace vh::scribe::cleanup;

void checkEdits(const QString &text, const QList<Edit> &edits, qsizetype from, qsizetype to, bool endsInRange) {
  qsizetype last = 0;
  for (const Edit &e : edits) {
    if (e.start < from || e.start < last || e.length < 0 || e.start + e.length > text.size()) abort();
    if (e.start >= std::max(to, from + 1)) abort();
    if (endsInRange && e.start + e.length > to) abort();
    last = e.start + e.length;
  }
  const QString out = applyEdits(text, edits);
  if (out.left(from) != text.left(from)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 4) return 0;
  // The first bytes choose the range and the marker; the rest is the text,
  // whose control bytes stand for paragraph ends and soft breaks.
  QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + 4, qsizetype(size) - 4);
  for (QChar &c : text) {
    if (c == QLatin1Char('\n')) c = kParagraphEnd;
    if (c == QLatin1Char('\v')) c = kSoftBreak;
    if (c == QLatin1Char('\f')) c = kFixedBreak;
  }
  const qsizetype n = text.size();
  qsizetype from = n ? data[0] % (n + 1) : 0;
  qsizetype to = n ? data[1] % (n + 1) : 0;
  if (from > to) std::swap(from, to);
  const QString marker = data[2] % 4 == 0 ? QString() : QString(QChar(u";#\u00A7*"[data[2] % 4]));
  const int rangeEntry = data[3] % 5;

  checkEdits(text, emptyLinePass(text, from, to), from, to, true);
  checkEdits(text, commentedLines(text, from, to, marker).edits, from, to, false);
  checkEdits(text, markerOccurrences(text, from, to, marker).edits, from, to, true);
  checkEdits(text, tocMarkers(text, from, to, marker, rangeEntry).edits, from, to, false);
  if (marker.isEmpty() && !commentedLines(text, from, to, marker).edits.isEmpty()) abort();
  // No clean-up touches a fixed break.
  for (const QList<Edit> &edits : {emptyLinePass(text, from, to), commentedLines(text, from, to, marker).edits})
    for (const Edit &e : edits)
      if (text.mid(e.start, e.length).contains(kFixedBreak)) abort();

  const QString selection = text.mid(from, to - from);
  const QString sorted = sortLines(selection, data[3] & 1, data[3] & 2);
  qsizetype kept = 0;
  for (const QString &line : selection.split(QRegularExpression(QStringLiteral("[\u2028\u2029]"))))
    if (!line.trimmed().isEmpty()) ++kept;
  const qsizetype lines = sorted.isEmpty() ? 0 : sorted.count(kParagraphEnd) + 1;
  if (lines != kept) abort();
  return 0;
}
