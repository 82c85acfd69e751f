// Feeds arbitrary text, with an arbitrary colour mask, to the comment
// file's section search, entry insertion, renumbering and entry deletion:
// each ends, and text outside the numbered markers is left as it was.

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "word_processor/annotations/comment_file.h"

namespace {

using namespace vh::scribe;

// The text with the digits of every numbered marker taken out.
QString outsideMarkers(const CommentText &t, const CommentMarkerChars &chars) {
  QString text = t.text();
  QString out;
  int at = 0;
  for (;;) {
    const NumberedMarker m = nextNumberedMarker(t, at, int(text.size()), chars);
    if (!m.valid()) break;
    out += text.mid(at, m.start + 1 - at);
    at = m.start + m.length - 1;
  }
  return out + text.mid(at);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 3) return 0;
  const CommentMarkerChars chars{QStringLiteral("{"), QStringLiteral("}")};
  const int first = data[0] % 4;
  const int caret = data[1];
  const QString mask = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size)).left(int(size) / 2);
  QString raw = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
  for (QChar &c : raw)
    if (c == QLatin1Char('\r')) c = QLatin1Char('\n');
  QString m = mask;
  for (QChar &c : m) c = (c.unicode() & 1) ? u'm' : u't';

  // Section search never points outside the text.
  const int section = findCommentSection(raw, QStringLiteral("/texts/a.rtf"));
  if (section > raw.size()) abort();
  const int end = commentSectionEnd(raw, caret);
  if (end < std::min(caret, int(raw.size())) || end > raw.size()) abort();
  const int start = commentSectionStart(raw, caret);
  if (start < 0 || start > raw.size()) abort();

  // Renumbering changes the digits of numbered markers only.
  {
    PlainCommentText t(raw, m);
    const QString before = outsideMarkers(t, chars);
    renumberCommentMarkers(t, 0, int(raw.size()), chars, first);
    if (outsideMarkers(t, chars) != before) abort();
  }
  // A new entry leaves the text before it as it was and adds the entry.
  {
    PlainCommentText t(raw, m);
    const int pos = std::min(caret, int(raw.size()));
    const int at = insertCommentEntry(t, pos, chars, 1 + first, QStringLiteral("[ context... ]"));
    if (t.text().left(pos) != raw.left(pos)) abort();
    if (at < pos || at > t.text().size()) abort();
    if (!t.text().mid(pos).startsWith(QStringLiteral("{") + QString::number(1 + first) + QStringLiteral("}  [ context... ]\n\n")))
      abort();
  }
  // Deleting an entry removes its span only, and the text before it stays.
  {
    PlainCommentText t(raw, m);
    const NumberedMarker mk = nextNumberedMarker(t, std::min(caret, int(raw.size())), int(raw.size()), chars);
    if (mk.valid()) {
      const CommentEntrySpan span = commentEntrySpan(t, mk.start, chars);
      if (!span.valid() || span.end > raw.size()) abort();
      const int from = commentSectionStart(raw, span.start);
      deleteCommentEntry(t, span, chars);
      // Other sections are never renumbered.
      const QString after = raw.mid(commentSectionEnd(raw, span.start));
      if (!t.text().endsWith(after)) abort();
      if (t.text().left(from) != raw.left(from)) abort();
    }
  }
  markerTextAt(raw, caret, chars);
  markerNumberAt(raw, caret, chars);
  markerContext(raw, caret);
  return 0;
}
