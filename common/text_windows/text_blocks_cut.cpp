#include "common/text_windows/text_blocks_cut.h"

#include <algorithm>

namespace vh {

QString textBlockMarkersProblem(const QString &begin, const QString &end) {
  if (begin.isEmpty() && end.isEmpty()) return QStringLiteral("Type the marker of the block beginning and of the block end first.");
  if (begin.isEmpty()) return QStringLiteral("Type the marker of the block beginning first.");
  if (end.isEmpty()) return QStringLiteral("Type the marker of the block end first.");
  return QString();
}

QList<TextBlockSpan> findTextBlocks(const QString &text, int from, const QString &begin, const QString &end,
                                    bool withMarkers, bool cut) {
  QList<TextBlockSpan> spans;
  if (!textBlockMarkersProblem(begin, end).isEmpty()) return spans;
  // The cut text is never built here: a cut moves what follows back by
  // the block's length, which `removed` keeps.
  qsizetype at = std::clamp<qsizetype>(from, 0, text.size());
  int removed = 0;
  for (;;) {
    const qsizetype b = text.indexOf(begin, at);
    if (b < 0) break;
    const qsizetype e = text.indexOf(end, b + begin.size());
    if (e < 0) break;
    TextBlockSpan s;
    s.marker = int(b) - removed;
    if (withMarkers) {
      s.start = s.marker;
      s.length = int(e + end.size() - b);
    } else {
      s.start = s.marker + int(begin.size());
      s.length = int(e - b - begin.size());
    }
    spans.append(s);
    at = e + end.size();
    if (cut) removed += s.length;
  }
  return spans;
}

QString cutTextBlocks(QString text, const QList<TextBlockSpan> &spans) {
  for (const TextBlockSpan &s : spans) {
    if (s.start < 0 || s.length < 0 || s.start + s.length > text.size()) break;
    text.remove(s.start, s.length);
  }
  return text;
}

}  // namespace vh
