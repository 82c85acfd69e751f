// The reference check's list files and the reference manager's lines on
// any input: reading ends on any bytes; rows written and read again are
// the same rows; items tagged for italics lose nothing but gain whole tag
// pairs on each line.

#include <QString>

#include <cstdint>
#include <cstdlib>

#include "word_processor/structure/reference_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::scribe;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  // Any file reads; what it gives writes and reads back the same, but for
  // rows a reader never makes from a line of its own (a text beginning
  // with ";" is a comment).
  const QList<ReferenceItem> read = ReadReferenceListFile(bytes);
  QList<ReferenceItem> rows;
  for (const ReferenceItem &r : read) {
    ReferenceItem one = r;
    one.text = OneLineItem(r.text);
    if (one.text.startsWith(QLatin1Char(';'))) continue;
    rows << one;
  }
  if (ReadReferenceListFile(WriteReferenceListFile(rows)) != rows) std::abort();

  // The manager's list: the non-empty lines of any text, written and read.
  const QString text = QString::fromUtf8(bytes);
  const QStringList items = SplitReferenceLines(text);
  for (const QString &i : items)
    if (i.isEmpty() || i.contains(QLatin1Char('\n')) || i.contains(QLatin1Char('\r'))) std::abort();
  if (SplitReferenceLines(ReferenceListText(items)) != items) std::abort();

  // Italic stretches chosen by the bytes: the tags come out again to the
  // text itself, and every line holds whole pairs.
  QList<std::pair<int, int>> italic;
  int at = 0;
  for (size_t i = 0; i + 1 < size && at < text.size(); i += 2) {
    at += data[i] % 16;
    const int length = data[i + 1] % 16;
    if (at >= text.size()) break;
    italic.append({at, length});
    at += length;
  }
  const QString tagged = TagItalicRuns(text, italic);
  QString back = tagged;
  back.remove(QStringLiteral("</I>"));
  back.remove(QStringLiteral("<I>"));
  QString plain = text;
  plain.remove(QStringLiteral("</I>"));
  plain.remove(QStringLiteral("<I>"));
  if (back != plain) std::abort();
  if (!text.contains(QStringLiteral("<I>")) && !text.contains(QStringLiteral("</I>")))
    for (const QString &line : SplitReferenceLines(tagged))
      if (line.count(QStringLiteral("<I>")) != line.count(QStringLiteral("</I>"))) std::abort();
  return 0;
}
