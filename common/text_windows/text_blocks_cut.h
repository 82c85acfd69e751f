#pragma once
// The text blocks a text marks with a begin and an end marker text: found
// one after the other from a place on, each either with its markers or
// only what stands between them, and, when they are moved, cut out of the
// text.  The search works on plain text in the caller's positions, so the
// window that shows the blocks selects and cuts them in its control by
// the same numbers.

#include <QList>
#include <QString>

namespace vh {

struct TextBlockSpan {
  int marker = 0;  // where the begin marker stands (after earlier cuts)
  int start = 0;   // the block as taken: with or without its markers
  int length = 0;
};

// Why these markers cannot mark blocks ("" when they can): an empty marker
// would match at every position, so every character would be a block.
QString textBlockMarkersProblem(const QString &begin, const QString &end);

// The blocks from `from` on, in order.  A block runs from a begin marker to
// the first end marker after the begin marker's end (so a marker that is
// both begins and ends blocks in turn); the next search goes on after that
// end marker.  With `cut` each block is taken out before the next search,
// and the positions are those of the text as it stands then.  A begin
// marker without an end marker after it ends the search.  Nothing for
// markers textBlockMarkersProblem refuses.
QList<TextBlockSpan> findTextBlocks(const QString &text, int from, const QString &begin, const QString &end,
                                    bool withMarkers, bool cut);

// The text with the spans of a cutting search taken out, one after the
// other as the search found them.
QString cutTextBlocks(QString text, const QList<TextBlockSpan> &spans);

}  // namespace vh
